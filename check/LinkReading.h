#pragma once

#include <QString>
#include <QStringView>
#include <vector>

// Every link of a script as the section engine reads it: its tags "<text/@target>", taken from
// the whole text, so links after a "[" that cuts a section are read too.
class LinkReading {
public:
    struct Link {
        qsizetype offset;    // of the tag's "<" in the text
        QStringView target;  // into the reading's own text: valid while the reading lives
    };

    explicit LinkReading(const QString& text);
    LinkReading(const LinkReading&) = delete;
    LinkReading& operator=(const LinkReading&) = delete;

    const std::vector<Link>& Links() const { return m_links; }

private:
    QString m_prepared;  // the text as the section engine reads it
    std::vector<Link> m_links;
};
