#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QString>
#include <array>
#include <cmath>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

// Text of one font rendered once and kept as coverage masks, so drawing the same character again
// is a small blend instead of a trip through text layout. The previews print one character at a
// time, so this is what keeps a redraw on every keystroke cheap.
class GlyphCache {
public:
    explicit GlyphCache(const QFont& font);

    const QFont& Font() const { return m_font; }
    double Ascent() const { return m_ascent; }
    double LineHeight() const { return m_lineHeight; }

    struct Entry;

    // The cached form of a single-line text. It stays valid until Trim.
    Entry& Lookup(const QString& text);

    // Width of a single-line text, as the font's metrics give it.
    static double Advance(const Entry& entry) { return entry.advance; }
    double Advance(const QString& text) { return Lookup(text).advance; }
    // Advance of the one-character text ch, without a string: measuring goes a character at a
    // time. Kept apart from the entries, so it survives Trim.
    double CharAdvance(QChar ch) {
        std::unique_ptr<AdvancePage>& page = m_charAdvances[ch.unicode() >> 8];
        if (page) {
            const double advance = (*page)[ch.unicode() & 0xFF];
            if (!std::isnan(advance)) return advance;
        }
        return MeasureChar(ch);
    }

    // Where Draw writes: the pixels of an RGB32 image.
    struct Canvas {
        QRgb* bits;
        qsizetype stride;  // in pixels
        QRect rect;
    };
    static Canvas CanvasOf(QImage& image) {
        return {reinterpret_cast<QRgb*>(image.bits()), image.bytesPerLine() / 4, image.rect()};
    }

    // Draws a text with the top-left corner of its cell at `at`, in colour, over whatever the
    // canvas holds. Pixels outside it are skipped. Returns the part that received ink.
    QRect Draw(const Canvas& canvas, QPoint at, QRgb color, Entry& entry);

    // Where a text drawn at `at` puts ink: its ink bounds moved there.
    QRect InkRect(Entry& entry, QPoint at) const {
        if (!entry.rendered) Render(entry);
        return entry.bounds.translated(at);
    }

    // Starts afresh once the cache holds more texts than a script plausibly uses; true when it
    // did. Entries looked up before are invalid afterwards.
    bool Trim();

private:
    // One inked pixel, relative to the cell's top-left corner.
    // A horizontal run of inked pixels of one coverage, relative to the cell's top-left corner.
    struct Ink {
        qint16 dx;
        qint16 dy;
        qint16 length;
        quint8 alpha;
    };

public:
    struct Entry {
        QString text;
        double advance = 0;
        bool rendered = false;
        QRect bounds;  // of the ink, relative to the cell's top-left corner
        std::vector<Ink> ink;
    };

private:
    void Render(Entry& entry) const;
    // A text is measured and drawn in pieces where it holds tabs or control characters.
    enum class Piece { Plain, Tab, Control };
    static bool IsControl(QChar ch);
    template <typename Visit>
    static void ForEachPiece(const QString& text, Visit&& visit);
    double PieceAdvance(Piece kind, const QString& piece) const;
    double MeasureChar(QChar ch);
    double TextAdvance(const QString& text) const;

    QFont m_font;
    QFontMetricsF m_metrics;
    // The font without fallback fonts, for control characters.
    QFont m_controlFont;
    QFontMetricsF m_controlMetrics;
    double m_ascent;
    double m_lineHeight;
    double m_tabAdvance;
    // Node-based, so entries stay where they are while others are added.
    // A plain hash of the characters: the texts are the script's own, looked up for every run
    // drawn, and Qt's seeded hash costs more than the rest of a lookup.
    struct TextHash {
        size_t operator()(const QString& text) const {
            return std::hash<std::u16string_view>()(std::u16string_view(
                reinterpret_cast<const char16_t*>(text.constData()), size_t(text.size())));
        }
    };
    std::unordered_map<QString, Entry, TextHash> m_entries;
    // The previews print one character at a time: a direct-mapped shortcut for those.
    struct CharSlot {
        char16_t ch = 0;
        Entry* entry = nullptr;
    };
    std::array<CharSlot, 256> m_charSlots{};
    // CharAdvance's widths, a page of 256 characters at a time as scripts use them.
    using AdvancePage = std::array<double, 256>;
    std::array<std::unique_ptr<AdvancePage>, 256> m_charAdvances;
};
