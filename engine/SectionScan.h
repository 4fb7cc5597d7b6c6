#pragma once

#include <QStringView>

#include "ForwardSearch.h"
#include "ScriptText.h"

// How the section engine reads a prepared text (SectionPane::PrepareText), in one pass from the
// start: a section header "[@…]" prints nothing and swallows the line break right after it, a
// closed tag "<…>" is read whole, CR LF is a line break, the "<" or "[" of one never closed is
// skipped, and anything else is a character printed as it stands. The reader gets, in order:
//   Header(at)            a section header starting at at
//   Tag(at, tag)          the tag's text between "<" at at and its ">"
//   NewLine(at)           a line break at at
//   Text(at, text)        characters printed one by one from at
// The pane draws with it; tools that check scripts read the same tags without drawing.
template <typename Reader>
void ScanSectionText(QStringView text, Reader& reader) {
    ForwardSearch closeBracket(text, QLatin1Char(']'));
    ForwardSearch closeTag(text, QLatin1Char('>'));
    const auto* chars = reinterpret_cast<const char16_t*>(text.data());
    const qsizetype len = text.size();
    for (qsizetype i = 0; i < len;) {
        // Plain characters up to the next one that may start something else.
        const qsizetype special = ScriptText::FindAnyOf<u'[', u'<', u'\r'>(chars, i, len);
        if (special > i) {
            reader.Text(i, text.sliced(i, special - i));
            i = special;
            if (i == len) break;
        }
        const char16_t ch = chars[i];
        const char16_t next = i + 1 < len ? chars[i + 1] : u'\0';
        if (ch == u'[' && next == u'@') {
            // A section header prints nothing; a line break right after it is swallowed.
            const qsizetype close = closeBracket.From(i);
            if (close < 0) {
                ++i;
                continue;
            }
            reader.Header(i);
            i = close + 1;
            if (i < len && chars[i] == u'\r') i += 2;
        } else if (ch == u'<') {
            const qsizetype close = closeTag.From(i);
            if (close < 0) {
                ++i;
                continue;
            }
            reader.Tag(i, text.sliced(i + 1, close - i - 1));
            i = close + 1;
        } else if (ch == u'\r' && next == u'\n') {
            reader.NewLine(i);
            i += 2;
        } else {
            reader.Text(i, text.sliced(i, 1));
            ++i;
        }
    }
}

// Splits a tag that is a link, "text/@target", at its first "/@".
inline bool SplitLinkTag(QStringView tag, QStringView* text, QStringView* target) {
    for (qsizetype link = 0; link + 1 < tag.size(); ++link) {
        if (tag[link] != QLatin1Char('/') || tag[link + 1] != QLatin1Char('@')) continue;
        *text = tag.left(link);
        *target = tag.sliced(link + 2);
        return true;
    }
    return false;
}
