#pragma once

#include <QString>
#include <vector>

// Every link of a script as the section engine reads it: its tags "<text/@target>", taken from
// the whole text, so links after a "[" that cuts a section are read too.
struct ReadLink {
    qsizetype offset;  // of the tag's "<" in the text
    QString target;
};

std::vector<ReadLink> ReadLinks(const QString& text);
