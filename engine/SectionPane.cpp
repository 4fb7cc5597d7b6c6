/*
 * Turns a section's raw text into the form the engine reads, then draws it onto the picture box
 * and records its links. RenderSectionText runs PrepareText and hands the result to
 * RenderPreparedText, which clears the picture and the link state before scanning with a Drawing
 * reader. Drawing stores the prepared-text index in m_readingAt before every print, so a print
 * target can ask ReadingAt what it is printing. Each tag goes to PrintTag: a link tag is measured,
 * recorded, signalled, listed and printed in yellow, and any other tag is printed in red.
 */
#include "SectionPane.h"

#include "ListTarget.h"
#include "PreviewColors.h"
#include "PrintTarget.h"
#include "Rounding.h"
#include "ScriptText.h"
#include "SectionScan.h"

SectionPane::SectionPane(PrintTarget& picture, ListTarget* linkList)
    : m_picture(picture), m_linkList(linkList) {}

QString SectionPane::PrepareText(const QString& sectionText, SourceMap* sourceMap) {
    // In one pass: every "#IF" CR LF "#say" goes (left to right, as found in the text), CR and
    // LF go, and each backslash becomes CR LF, the only line breaks from here on. Text between
    // those characters is copied as it stands.
    const QStringView ifSay = u"#IF\r\n#say";
    const QStringView text(sectionText);
    const auto* in = reinterpret_cast<const char16_t*>(text.data());
    const qsizetype size = text.size();
    // Room for the copy's blocks of eight.
    constexpr qsizetype kSlack = 8;
    // Every backslash grows from one character to two, and every other character yields at most
    // one. For example, "a\b" has size 3 and one backslash, so the buffer holds 4 + kSlack.
    QString s(size + ScriptText::CountOf<u'\\'>(in, size) + kSlack, Qt::Uninitialized);
    auto* const start = reinterpret_cast<char16_t*>(s.data());
    char16_t* out = start;
    if (sourceMap) sourceMap->Clear();
    for (qsizetype i = 0; i < size;) {
        const qsizetype runStart = i;
        const qsizetype madeStart = out - start;
        i = ScriptText::CopyUntilAnyOf<u'#', u'\r', u'\n', u'\\'>(in, i, size, &out);
        // Only runs that copied something are noted. SourceMap drops any note whose offset matches
        // the last one, so long plain runs cost nothing.
        if (sourceMap && i > runStart) sourceMap->Note(madeStart, runStart);
        if (i == size) break;
        const char16_t ch = in[i];
        // The check for 'I' rejects most '#' characters before the full startsWith comparison.
        if (ch == u'#' && i + 1 < size && in[i + 1] == u'I' && text.sliced(i).startsWith(ifSay)) {
            i += ifSay.size();
            continue;
        }
        if (ch == u'\r' || ch == u'\n') {
            // Mostly a CR LF pair: both go at once.
            i += ch == u'\r' && i + 1 < size && in[i + 1] == u'\n' ? 2 : 1;
            continue;
        }
        if (sourceMap) {
            sourceMap->Note(out - start, i);
            // For a backslash at source 5 written at output 3, Note(3, 5) and Note(4, 5) map both
            // the CR and the LF back to 5. The second note changes the shift, so it is kept.
            if (ch == u'\\') sourceMap->Note(out - start + 1, i);
        }
        if (ch == u'\\') {
            *out++ = u'\r';
            *out++ = u'\n';
        } else {
            *out++ = ch;
        }
        ++i;
    }
    // Drops the slack and the room that removed CR, LF and "#IF" sequences left unused.
    s.truncate(out - start);
    return s;
}

void SectionPane::RenderSectionText(const QString& sectionText) {
    RenderPreparedText(PrepareText(sectionText));
}

// Draws what the scan reads, noting where it reads for tools that follow the drawing.
class SectionPane::Drawing {
public:
    explicit Drawing(SectionPane& pane) : m_pane(pane), m_picture(pane.m_picture) {}
    void Header(qsizetype at) {
        m_pane.m_readingAt = at;
        m_picture.SetForeColor(PreviewColors::kWhite);
    }
    void Tag(qsizetype at, QStringView tag) {
        m_pane.m_readingAt = at;
        m_pane.PrintTag(tag);
        // Resets the colour so the text after a red or yellow tag prints white again.
        m_picture.SetForeColor(PreviewColors::kWhite);
    }
    void NewLine(qsizetype at) {
        m_pane.m_readingAt = at;
        m_picture.PrintNewLine();
    }
    void Text(qsizetype at, QStringView text) {
        for (qsizetype k = 0; k < text.size(); ++k) {
            m_pane.m_readingAt = at + k;
            m_picture.Print(ScriptText::CharText(text[k]), true);
        }
    }

private:
    SectionPane& m_pane;
    PrintTarget& m_picture;
};

void SectionPane::RenderPreparedText(const QString& s) {
    // Cls returns the print position to (0, 0), so link rectangles measured during this drawing
    // start from the box's origin.
    m_picture.Cls();
    m_links.Reset();
    m_linkTexts.clear();
    Drawing drawing(*this);
    ScanSectionText(s, drawing);
}

void SectionPane::PrintTag(QStringView tag) {
    QStringView text;
    QStringView target;
    if (SplitLinkTag(tag, &text, &target)) {
        PrintLink(text, target);
        return;
    }
    // A plain tag prints only its text before the first '@'; for example, "b@x" prints "b".
    const qsizetype at = tag.indexOf(QLatin1Char('@'));
    m_picture.SetForeColor(PreviewColors::kRed);
    m_picture.Print((at >= 0 ? tag.left(at) : tag).toString(), true);
}

void SectionPane::PrintLink(QStringView text, QStringView target) {
    const QString linkText = text.toString();
    // The rectangle is taken before Print, because Print with keepLineOpen moves the position to
    // the text's end.
    AddLink(RoundHalfEven(m_picture.CurrentX()), RoundHalfEven(m_picture.CurrentY()),
            RoundHalfEven(m_picture.TextWidth(linkText)),
            RoundHalfEven(m_picture.TextHeight(linkText)), target.toString());
    m_picture.SetForeColor(PreviewColors::kLinkYellow);
    m_picture.Print(linkText, true);
    m_linkTexts.append(linkText);
    if (m_linkList) m_linkList->AddItem(linkText);
}

void SectionPane::AddLink(qint32 x, qint32 y, qint32 width, qint32 height, const QString& target) {
    m_links.AddLink(x, y, width, height, target);
    emit LinkAdded(m_links[m_links.LastIndex()]);
}
