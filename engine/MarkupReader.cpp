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
    m_runText.resize(0);
    m_runWidth = 0;
    m_tagKeyword.resize(0);
    m_colorDigits.resize(0);
    m_runColor = 0;
}

void MarkupReader::RenderLine(QStringView line) {
    StartLine();
    const qsizetype length = line.size();
    for (qsizetype i = 0; i < length;) {
        if (m_tagState == TagState::PlainText) {
            const qsizetype end = PlainRunEnd(line, i);
            if (end > i) {
                ReadPlainRun(line.sliced(i, end - i));
                i = end;
                continue;
            }
        }
        if (!ReadChar(line[i])) return;
        ++i;
    }
    // A tag that never closed is dropped.
}

qsizetype MarkupReader::PlainRunEnd(QStringView line, qsizetype from) {
    return ScriptText::FindAnyOf<u'<', u'\\'>(reinterpret_cast<const char16_t*>(line.data()), from,
                                              line.size());
}

void MarkupReader::ReadPlainRun(QStringView chars) {
    m_pen.DrawCharacters(chars, PreviewColors::kWhite);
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
                ReadPlainRun(QStringView(&ch, 1));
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
        AppendToRun(ch);
    }
}

void MarkupReader::ReadAfterSlash(QChar ch) {
    if (ch == QLatin1Char('>')) {
        DrawPendingRun(m_runColor);
    } else if (ch == QLatin1Char('@')) {
        m_runColor = ColorPalette[kLinkColorCode];
    } else {
        // Only the two keywords are ever compared: one longer than both can stop growing.
        if (m_tagKeyword.size() <= kLongestKeyword) {
            if (ch.unicode() < 0x80)
                m_tagKeyword += ch >= QLatin1Char('a') && ch <= QLatin1Char('z')
                                    ? QChar(ch.unicode() - 0x20)
                                    : ch;
            else
                m_tagKeyword += QString(ch).toUpper();
        }
        if (m_tagKeyword == QLatin1String("AUTOCOLOR=")) m_tagState = TagState::InColorCode;
        if (m_tagKeyword == QLatin1String("SCOLOR=")) m_tagState = TagState::InColorCode;
    }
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
    if (ColorCode::LeadingValue(m_colorDigits) == 0) {
        DrawPendingRun(PreviewColors::kRed);
        m_messages.ShowMessage(ColorCode::kNoCodeMessage);
        return;
    }
    // The two faults below leave the tag open: what follows is read as more of the code.
    if (m_colorDigits.contains(QLatin1Char(' '))) {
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

void MarkupReader::AppendToRun(QChar ch) {
    const QString& text = ScriptText::CharText(ch);
    m_runText += text;
    m_runWidth += RoundHalfEven(m_pen.MeasureText(text));
}

void MarkupReader::DrawPendingRun(quint32 color) {
    m_pen.DrawRun(m_runText, m_pen.X(), m_pen.Y(), color);
    m_pen.Advance(m_runWidth);
    m_runText.resize(0);  // keeps its buffer for the next run
    m_runWidth = 0;
    m_tagState = TagState::PlainText;
}
