#pragma once

#include <QString>
#include <QStringView>
#include <vector>

// A link written in a dialogue line: a tag "<text/@target>", or a whole "GOTO @target" line.
struct MarkupLink {
    QString text;
    QString target;
    bool jump = false;
};

// The links of one line as a classic pane holds it (trimmed; blanked lines are empty): the jump
// of a "GOTO @" line, or else every link tag in the order written. A link's text is what the
// tag draws (up to its first "/"), backslashes left out.
std::vector<MarkupLink> ClassicLineLinks(QStringView line);
