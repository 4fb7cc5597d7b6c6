#pragma once

#include <QPoint>
#include <QSize>
#include <functional>

#include "GlyphCache.h"
#include "PrintTarget.h"
#include "Rounding.h"

// A print target that draws nothing: it keeps the print position as a picture box in pixels
// does, measures text with the preview font's own glyph metrics, and tells a watcher about every
// printed line whose cell reaches past the right or bottom edge of the visible picture.
class MeasuringTarget : public PrintTarget {
public:
    // pastRight and pastBottom in pixels, 0 where that edge is not crossed; character is the
    // index of the line's text among characters printed at once (PrintCharacters), else 0.
    using Watcher = std::function<void(int pastRight, int pastBottom, qsizetype character)>;

    // The glyphs are the preview font's; they outlive the target.
    MeasuringTarget(GlyphCache& glyphs, QPoint origin, QSize visible);

    void SetWatcher(Watcher watcher) { m_watcher = std::move(watcher); }
    double LineHeight() const { return m_lineHeight; }

    void Cls() override;
    double CurrentX() const override { return m_x; }
    double CurrentY() const override { return m_y; }
    void SetCurrentX(double x) override { m_x = x; }
    void SetCurrentY(double y) override { m_y = y; }
    void SetForeColor(quint32) override {}
    void Print(const QString& text, bool keepLineOpen) override;
    void PrintNewLine() override;
    double TextWidth(const QString& text) const override;
    double TextHeight(const QString& text) const override;
    bool PrintCharacters(QStringView chars, qint32 x, qint32 y, quint32 color,
                         qint32* advance) override;
    bool MeasureCharacters(QStringView chars, qint32* width) const override;

private:
    // One line of text at the print position; returns its width.
    double PrintLine(const QString& line);
    // The whole pixels the classic pen moves on by after printing ch; -1 for a line break,
    // which prints two empty lines.
    qint32 CharacterStep(QChar ch, double* width) const {
        if (ch == QLatin1Char('\n')) return -1;
        *width = m_glyphs.CharAdvance(ch);
        return RoundHalfEven(float(*width));
    }
    // Tells the watcher about a line of the given width at (left, top) that crosses an edge.
    void CheckEdges(int left, int top, double width, qsizetype character);

    GlyphCache& m_glyphs;
    double m_lineHeight;
    QPoint m_origin;
    QSize m_visible;
    double m_x = 0;
    double m_y = 0;
    Watcher m_watcher;
};
