/*
 * Draws and measures plain characters for a classic pane's pen. The picture is asked first to
 * handle a whole run of characters; where it declines, each character is drawn or measured alone
 * as a shared one-character string.
 */
#include "ClassicPen.h"

#include "PrintTarget.h"
#include "Rounding.h"
#include "ScriptText.h"

void ClassicPen::DrawRun(const QString& text, int x, int y, quint32 color) {
    m_picture.SetCurrentX(x);
    m_picture.SetCurrentY(y);
    m_picture.SetForeColor(color);
    m_picture.Print(text, false);
}

void ClassicPen::DrawCharacters(QStringView chars, quint32 color) {
    // When the picture draws the run itself it reports the total advance, so the per-character
    // loop is skipped.
    if (qint32 advance = 0; m_picture.PrintCharacters(chars, m_x, m_y, color, &advance)) {
        m_x += advance;
        return;
    }
    for (const QChar ch : chars) {
        const QString& text = ScriptText::CharText(ch);
        DrawRun(text, m_x, m_y, color);
        // Each width is rounded half to even before the pen moves, the same way MeasureCharacters
        // adds them up.
        Advance(RoundHalfEven(MeasureText(text)));
    }
}

float ClassicPen::MeasureText(const QString& text) const {
    return float(m_picture.TextWidth(text));
}

qint32 ClassicPen::MeasureCharacters(QStringView chars) const {
    if (qint32 width = 0; m_picture.MeasureCharacters(chars, &width)) return width;
    qint32 width = 0;
    for (const QChar ch : chars)
        width += RoundHalfEven(MeasureText(ScriptText::CharText(ch)));
    return width;
}
