#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include "LinkTable.h"
#include "SourceMap.h"

class ListTarget;
class PrintTarget;

// One instance of the section engine: prints a section's raw text onto its picture box in one
// flow, letting the box advance its own print position, and records every link it prints.
class SectionPane : public QObject {
    Q_OBJECT
public:
    // linkList may be null: the pane then only remembers its link texts (LinkTexts).
    SectionPane(PrintTarget& picture, ListTarget* linkList);

    // Clears and redraws the picture, rebuilds the link table, lists each printed link.
    void RenderSectionText(const QString& sectionText);
    // RenderSectionText of a text PrepareText already gave.
    void RenderPreparedText(const QString& preparedText);
    void AddLink(qint32 x, qint32 y, qint32 width, qint32 height, const QString& target);

    const LinkTable& Links() const { return m_links; }
    // The texts of the links of the last drawing, in print order.
    const QStringList& LinkTexts() const { return m_linkTexts; }

    // The text as the engine reads it: every "#IF" CR LF "#say" removed, CR and LF removed, each
    // backslash turned into CR LF. With sourceMap, it tells where in sectionText each character
    // of the result came from (both characters of a CR LF from their backslash).
    static QString PrepareText(const QString& sectionText, SourceMap* sourceMap = nullptr);
    // While a drawing prints: the index, in the prepared text, of what is being printed (a
    // character, or the "<" of a tag). Tools that check scripts read it from the print target.
    qsizetype ReadingAt() const { return m_readingAt; }

signals:
    // A link was recorded.
    void LinkAdded(const LinkRecord& link);

private:
    class Drawing;
    void PrintTag(QStringView tag);
    void PrintLink(QStringView text, QStringView target);

    PrintTarget& m_picture;
    ListTarget* m_linkList;
    LinkTable m_links;
    QStringList m_linkTexts;
    qsizetype m_readingAt = 0;
};
