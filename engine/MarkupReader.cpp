/*
 * Reads one line's markup through a state machine. Plain text is drawn white as it comes, '<'
 * starts collecting a tag's text, '/' starts reading a keyword, and AUTOCOLOR= or SCOLOR= starts
 * reading a colour code. Closing the tag draws its collected text in one piece: in red, in the
 * link colour after '@', or in the palette colour its code names. A backslash starts a new visual
 * line in every state.
 */
#include "MarkupReader.h"

#include "ClassicPen.h"
#include "ColorCode.h"
#include "ColorPalette.h"
#include "MessageSink.h"
#include "PreviewColors.h"
#include "Rounding.h"
#include "ScriptText.h"

MarkupReader::MarkupReader(ClassicPen& pen, MessageSink& messages)
    : m_pen(pen), m_messages(messages) {}

void MarkupReader::StartLine() {
    m_tagState = TagState::PlainText;
    // Emptied, not freed: their buffers serve the next line.
    if (!m_runText.isEmpty()) m_runText.resize(0);
    m_runWidth = 0;
    if (!m_tagKeyword.isEmpty()) m_tagKeyword.resize(0);
    if (!m_colorDigits.isEmpty()) m_colorDigits.resize(0);
    m_runColor = 0;
}

void MarkupReader::RenderLine(QStringView line) {
    StartLine();
    const qsizetype length = line.size();
    // Runs that cannot change the state go to ReadRun in one call; only stop characters reach
    // ReadChar, and its false ends the line.
    for (qsizetype i = 0; i < length;) {
        const qsizetype end = RunEnd(line, i);
        if (end > i) {
            ReadRun(line.sliced(i, end - i));
            i = end;
            continue;
        }
        if (!ReadChar(line[i])) return;
        ++i;
    }
    // A tag that never closed is dropped.
}

qsizetype MarkupReader::RunEnd(QStringView line, qsizetype from) const {
    const auto* chars = reinterpret_cast<const char16_t*>(line.data());
    const qsizetype size = line.size();
    // Each state stops at the characters its ReadChar treats specially, plus the backslash that
    // every state handles.
    switch (m_tagState) {
        case TagState::PlainText:
            return ScriptText::FindAnyOf<u'<', u'\\'>(chars, from, size);
        case TagState::InTag:
            return ScriptText::FindAnyOf<u'>', u'/', u'\\'>(chars, from, size);
        case TagState::InColorCode:
            return ScriptText::FindAnyOf<u'>', u',', u'\\'>(chars, from, size);
        case TagState::AfterComma:
            return ScriptText::FindAnyOf<u'>', u'\\'>(chars, from, size);
        case TagState::AfterSlash:
            return ScriptText::FindAnyOf<u'>', u'@', u'=', u'\\'>(chars, from, size);
    }
    return from;
}

void MarkupReader::ReadRun(QStringView chars) {
    switch (m_tagState) {
        case TagState::PlainText:
            m_pen.DrawCharacters(chars, PreviewColors::kWhite);
            break;
        case TagState::InTag:
            AppendToRun(chars);
            break;
        case TagState::InColorCode:
            m_colorDigits += chars;
            break;
        case TagState::AfterComma:
            break;  // nothing after a comma is kept
        case TagState::AfterSlash:
            for (const QChar ch : chars)
                AppendToKeyword(ch);
            break;
    }
}

bool MarkupReader::ReadChar(QChar ch) {
    if (ch == QLatin1Char('\\')) {
        m_pen.NewLine();
        return true;
    }
    switch (m_tagState) {
        case TagState::PlainText:
            if (ch == QLatin1Char('<'))
                m_tagState = TagState::InTag;
            else
                m_pen.DrawCharacters(QStringView(&ch, 1), PreviewColors::kWhite);
            break;
        case TagState::InTag:
            ReadInTag(ch);
            break;
        case TagState::AfterSlash:
            ReadAfterSlash(ch);
            break;
        case TagState::InColorCode:
            ReadColorCode(ch);
            break;
        case TagState::AfterComma:
            // A colour code that had a comma draws the tag's text red and ends the line, so
            // nothing after this '>' is drawn.
            if (ch == QLatin1Char('>')) {
                DrawPendingRun(PreviewColors::kRed);
                return false;
            }
            break;
    }
    return true;
}

void MarkupReader::ReadInTag(QChar ch) {
    if (ch == QLatin1Char('>')) {
        DrawPendingRun(PreviewColors::kRed);
    } else if (ch == QLatin1Char('/')) {
        m_tagState = TagState::AfterSlash;
    } else {
        AppendToRun(QStringView(&ch, 1));
    }
}

void MarkupReader::ReadAfterSlash(QChar ch) {
    if (ch == QLatin1Char('>')) {
        // m_runColor is 0 unless an '@' or an earlier colour tag on this line set it.
        DrawPendingRun(m_runColor);
    } else if (ch == QLatin1Char('@')) {
        m_runColor = ColorPalette[kLinkColorCode];
    } else {
        AppendToKeyword(ch);
        // Both keywords end in "=": only then can the keyword have become one.
        if (ch == QLatin1Char('=') && (m_tagKeyword == QLatin1String("AUTOCOLOR=") ||
                                       m_tagKeyword == QLatin1String("SCOLOR=")))
            m_tagState = TagState::InColorCode;
    }
}

void MarkupReader::AppendToKeyword(QChar ch) {
    // Only the two keywords are ever compared: one longer than both can stop growing.
    if (m_tagKeyword.size() > kLongestKeyword) return;
    // ASCII letters are raised by hand; other characters go through toUpper, whose result can be
    // longer than one character.
    if (ch.unicode() < 0x80)
        m_tagKeyword +=
            ch >= QLatin1Char('a') && ch <= QLatin1Char('z') ? QChar(ch.unicode() - 0x20) : ch;
    else
        m_tagKeyword += QString(ch).toUpper();
}

void MarkupReader::ReadColorCode(QChar ch) {
    if (ch == QLatin1Char('>')) {
        CloseColorTag();
    } else if (ch == QLatin1Char(',')) {
        m_tagState = TagState::AfterComma;
    } else {
        m_colorDigits += ch;
    }
}

void MarkupReader::CloseColorTag() {
    // An empty code, "0" or a code with no leading number such as "abc" all give 0: the tag's text
    // is drawn red and the tag closes.
    if (ColorCode::LeadingValue(m_colorDigits) == 0) {
        DrawPendingRun(PreviewColors::kRed);
        m_messages.ShowMessage(ColorCode::kNoCodeMessage);
        return;
    }
    // The two faults below leave the tag open: what follows is read as more of the code.
    if (m_colorDigits.contains(QLatin1Char(' '))) {
        // The next '>' judges the digits read so far without spaces, together with any read after
        // this one.
        m_colorDigits.remove(QLatin1Char(' '));
        m_messages.ShowMessage(ColorCode::kSpaceMessage);
        return;
    }
    const auto index =
        m_colorDigits.size() <= 3 ? ColorCode::PaletteIndex(m_colorDigits) : std::nullopt;
    if (!index) {
        m_messages.ShowMessage(ColorCode::kRangeMessage);
        return;
    }
    m_runColor = ColorPalette[size_t(*index)];
    DrawPendingRun(m_runColor);
}

void MarkupReader::AppendToRun(QStringView chars) {
    m_runText += chars;
    // Measuring as characters arrive lets the closing draw move the pen without measuring the
    // whole run again.
    m_runWidth += m_pen.MeasureCharacters(chars);
}

void MarkupReader::DrawPendingRun(quint32 color) {
    // The pen moves by the summed per-character widths, not by the width of the run as drawn in
    // one piece.
    m_pen.DrawRun(m_runText, m_pen.X(), m_pen.Y(), color);
    m_pen.Advance(m_runWidth);
    m_runText.resize(0);  // keeps its buffer for the next run
    m_runWidth = 0;
    m_tagState = TagState::PlainText;
}
