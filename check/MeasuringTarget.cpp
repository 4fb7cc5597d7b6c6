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
    const double width = line.size() == 1 ? m_glyphs.CharAdvance(line[0]) : m_glyphs.Advance(line);
    // Where a picture box puts the text: rounded to its pixel, from the box's origin.
    if (m_watcher && !line.isEmpty())
        CheckEdges(m_origin.x() + RoundHalfEven(m_x), m_origin.y() + RoundHalfEven(m_y), width, 0);
    return width;
}

void MeasuringTarget::CheckEdges(int left, int top, double width, qsizetype character) {
    const int right = int(std::ceil(left + width));
    const int bottom = int(std::ceil(top + m_lineHeight));
    const int pastRight = std::max(0, right - m_visible.width());
    const int pastBottom = std::max(0, bottom - m_visible.height());
    if (pastRight > 0 || pastBottom > 0) m_watcher(pastRight, pastBottom, character);
}

bool MeasuringTarget::PrintCharacters(QStringView chars, qint32 x, qint32 y, quint32,
                                      qint32* advance) {
    // What printing each character as a line at the pen and measuring it comes to, without
    // making a string of each.
    qint32 covered = 0;
    const int top = m_origin.y() + y;
    const bool pastBottom = std::ceil(top + m_lineHeight) > m_visible.height();
    for (qsizetype k = 0; k < chars.size(); ++k) {
        double width = 0;
        const qint32 step = CharacterStep(chars[k], &width);
        m_y = y;
        if (step < 0) {
            // Two empty lines, each printed at x = 0, and no width.
            m_y += m_lineHeight;
            continue;
        }
        const int left = m_origin.x() + x + covered;
        if (m_watcher && (pastBottom || std::ceil(left + width) > m_visible.width()))
            CheckEdges(left, top, width, k);
        covered += step;
    }
    // Where the last Print left the position: the start of the next line.
    m_x = 0;
    if (!chars.isEmpty()) m_y += m_lineHeight;
    *advance = covered;
    return true;
}

bool MeasuringTarget::MeasureCharacters(QStringView chars, qint32* width) const {
    qint32 total = 0;
    for (const QChar ch : chars) {
        double unused = 0;
        total += std::max(0, CharacterStep(ch, &unused));
    }
    *width = total;
    return true;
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
    if (text.size() == 1 && text[0] != QLatin1Char('\n')) return m_glyphs.CharAdvance(text[0]);
    if (!text.contains(QLatin1Char('\n'))) return m_glyphs.Advance(text);
    double widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, m_glyphs.Advance(line));
    return widest;
}

double MeasuringTarget::TextHeight(const QString& text) const {
    return m_lineHeight * double(text.count(QLatin1Char('\n')) + 1);
}
