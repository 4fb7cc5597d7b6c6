#include "MeasuringTarget.h"

#include <cmath>

#include "Rounding.h"

MeasuringTarget::MeasuringTarget(GlyphCache& glyphs, QPoint origin, QSize visible)
    : m_glyphs(glyphs), m_lineHeight(m_glyphs.LineHeight()), m_origin(origin), m_visible(visible) {}

void MeasuringTarget::Cls() {
    m_x = 0;
    m_y = 0;
    // Every section prints afresh; a long script's odd texts would otherwise pile up.
    m_glyphs.Trim();
}

double MeasuringTarget::PrintLine(const QString& line) {
    const double width = m_glyphs.Advance(line);
    if (m_watcher && !line.isEmpty()) {
        // Where a picture box puts the text: rounded to its pixel, from the box's origin.
        const int left = m_origin.x() + RoundHalfEven(m_x);
        const int top = m_origin.y() + RoundHalfEven(m_y);
        const int right = int(std::ceil(left + width));
        const int bottom = int(std::ceil(top + m_lineHeight));
        const int pastRight = std::max(0, right - m_visible.width());
        const int pastBottom = std::max(0, bottom - m_visible.height());
        if (pastRight > 0 || pastBottom > 0) m_watcher(pastRight, pastBottom);
    }
    return width;
}

void MeasuringTarget::Print(const QString& text, bool keepLineOpen) {
    double width = 0;
    if (text.size() == 1 && text[0] != QLatin1Char('\n')) {
        // The classic engine prints a character at a time.
        width = PrintLine(text);
    } else if (!text.isEmpty()) {
        // A text with line breaks prints each further line at x = 0 one line lower.
        qsizetype start = 0;
        for (qsizetype end = text.indexOf(QLatin1Char('\n')); end >= 0;
             end = text.indexOf(QLatin1Char('\n'), start)) {
            PrintLine(text.mid(start, end - start));
            PrintNewLine();
            start = end + 1;
        }
        width = PrintLine(start == 0 ? text : text.mid(start));
    }
    if (keepLineOpen) {
        m_x += width;
    } else {
        PrintNewLine();
    }
}

void MeasuringTarget::PrintNewLine() {
    m_x = 0;
    m_y += m_lineHeight;
}

double MeasuringTarget::TextWidth(const QString& text) const {
    if (!text.contains(QLatin1Char('\n'))) return m_glyphs.Advance(text);
    double widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, m_glyphs.Advance(line));
    return widest;
}

double MeasuringTarget::TextHeight(const QString& text) const {
    return m_lineHeight * double(text.count(QLatin1Char('\n')) + 1);
}
