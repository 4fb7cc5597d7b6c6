#include "GlyphCache.h"

#include "Colors.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Enough for every character a script uses; beyond it the cache starts afresh.
constexpr qsizetype kMaxEntries = 8192;
// Bounds of a text's mask: ink may start a little before its cell, and no mask is wider or
// higher than what 16-bit ink offsets reach.
constexpr int kOverhang = 64;
constexpr int kMaxMaskSide = 32000;

}  // namespace

namespace {

QFont WithoutFallbacks(QFont font) {
    font.setStyleStrategy(QFont::StyleStrategy(font.styleStrategy() | QFont::NoFontMerging));
    return font;
}

}  // namespace

GlyphCache::GlyphCache(const QFont& font)
    : m_font(font),
      m_metrics(font),
      m_controlFont(WithoutFallbacks(font)),
      m_controlMetrics(m_controlFont),
      m_ascent(m_metrics.ascent()),
      m_lineHeight(m_metrics.height()),
      m_tabAdvance(m_metrics.horizontalAdvance(QStringLiteral("\t"))) {}

bool GlyphCache::IsControl(QChar ch) {
    return ch.category() == QChar::Other_Control && ch != QLatin1Char('\t') &&
           ch != QLatin1Char('\n') && ch != QLatin1Char('\r');
}

template <typename Visit>
void GlyphCache::ForEachPiece(const QString& text, Visit&& visit) {
    for (qsizetype start = 0; start < text.size();) {
        const QChar first = text[start];
        if (first == QLatin1Char('\t')) {
            visit(Piece::Tab, QString());
            ++start;
            continue;
        }
        const bool control = IsControl(first);
        qsizetype end = start + 1;
        while (end < text.size() && text[end] != QLatin1Char('\t') &&
               IsControl(text[end]) == control)
            ++end;
        visit(control ? Piece::Control : Piece::Plain, text.mid(start, end - start));
        start = end;
    }
}

double GlyphCache::PieceAdvance(Piece kind, const QString& piece) const {
    switch (kind) {
        case Piece::Tab:
            return m_tabAdvance;
        case Piece::Control:
            return m_controlMetrics.horizontalAdvance(piece);
        case Piece::Plain:
            break;
    }
    return m_metrics.horizontalAdvance(piece);
}

GlyphCache::Entry& GlyphCache::Lookup(const QString& text) {
    CharSlot* slot = nullptr;
    if (text.size() == 1) {
        const char16_t ch = text[0].unicode();
        slot = &m_charSlots[ch & 0xFF];
        if (slot->entry && slot->ch == ch) return *slot->entry;
    }
    auto it = m_entries.find(text);
    if (it == m_entries.end()) {
        Entry entry;
        entry.text = text;
        entry.advance = TextAdvance(text);
        it = m_entries.emplace(text, std::move(entry)).first;
    }
    if (slot) *slot = CharSlot{text[0].unicode(), &it->second};
    return it->second;
}

double GlyphCache::MeasureChar(QChar ch) {
    std::unique_ptr<AdvancePage>& page = m_charAdvances[ch.unicode() >> 8];
    if (!page) {
        page = std::make_unique<AdvancePage>();
        page->fill(std::numeric_limits<double>::quiet_NaN());
    }
    return (*page)[ch.unicode() & 0xFF] = Advance(QString(ch));
}

double GlyphCache::TextAdvance(const QString& text) const {
    if (!text.contains(QLatin1Char('\t')) && std::none_of(text.begin(), text.end(), IsControl))
        return m_metrics.horizontalAdvance(text);
    // Every tab the same width: the font's tab stops would make a tab's width depend on where
    // the text it is printed with starts. Control characters have no glyph; the font's own
    // answer for them, not a fallback font's, which Qt gives only when an earlier text happened
    // to load one, so the same text would measure differently in another order.
    double advance = 0;
    ForEachPiece(text,
                 [&](Piece kind, const QString& piece) { advance += PieceAdvance(kind, piece); });
    return advance;
}

bool GlyphCache::Trim() {
    if (m_entries.size() < size_t(kMaxEntries)) return false;
    m_entries.clear();
    m_charSlots.fill(CharSlot{});
    return true;
}

void GlyphCache::Render(Entry& entry) const {
    const QString& text = entry.text;
    entry.rendered = true;
    // The ink may reach outside the cell (overhangs), so the mask covers both. A text wider
    // than any picture keeps the part a picture can show; the ink offsets are 16-bit.
    const QRectF inkRect = m_metrics.boundingRect(text).translated(0, m_ascent);
    const QRect cell(0, 0, int(std::ceil(entry.advance)), int(std::ceil(m_lineHeight)));
    const QRect area = cell.united(inkRect.toAlignedRect())
                           .adjusted(-1, -1, 1, 1)
                           .intersected(QRect(-kOverhang, -kOverhang, kMaxMaskSide, kMaxMaskSide));
    if (area.isEmpty()) return;
    QImage mask(area.size(), QImage::Format_ARGB32_Premultiplied);
    mask.fill(Qt::transparent);
    QPainter painter(&mask);
    painter.setFont(m_font);
    painter.setPen(Qt::white);
    // A tab is drawn as the advance it is measured with, wherever it stands, so that drawing
    // a run whole and measuring it a character at a time agree; control characters with the
    // font alone, as they are measured.
    double x = 0;
    ForEachPiece(text, [&](Piece kind, const QString& piece) {
        if (kind != Piece::Tab && x - area.left() < mask.width()) {
            painter.setFont(kind == Piece::Control ? m_controlFont : m_font);
            painter.drawText(QPointF(x - area.left(), m_ascent - area.top()), piece);
        }
        x += PieceAdvance(kind, piece);
    });
    painter.end();
    for (int y = 0; y < mask.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(mask.constScanLine(y));
        for (int x = 0; x < mask.width();) {
            const int alpha = qAlpha(row[x]);
            int end = x + 1;
            while (end < mask.width() && qAlpha(row[end]) == alpha)
                ++end;
            if (alpha != 0) {
                const QPoint at = area.topLeft() + QPoint(x, y);
                entry.ink.push_back(
                    {qint16(at.x()), qint16(at.y()), qint16(end - x), quint8(alpha)});
                entry.bounds |= QRect(at, QSize(end - x, 1));
            }
            x = end;
        }
    }
}

QRect GlyphCache::Draw(const Canvas& canvas, QPoint at, QRgb color, Entry& entry) {
    if (!entry.rendered) Render(entry);
    const QRect placed = entry.bounds.translated(at);
    const QRect clip = placed.intersected(canvas.rect);
    if (clip.isEmpty()) return clip;
    const bool inside = clip == placed;
    for (const Ink& ink : entry.ink) {
        const int y = at.y() + ink.dy;
        int left = at.x() + ink.dx;
        int right = left + ink.length - 1;
        if (!inside) {
            if (y < clip.top() || y > clip.bottom()) continue;
            left = std::max(left, clip.left());
            right = std::min(right, clip.right());
            if (left > right) continue;  // the run lies beside the clip
        }
        QRgb* pixel = canvas.bits + y * canvas.stride;
        if (ink.alpha == 255) {
            std::fill(pixel + left, pixel + right + 1, color);
        } else {
            for (int x = left; x <= right; ++x)
                pixel[x] = Colors::AlphaBlend(color, pixel[x], ink.alpha);
        }
    }
    return clip;
}
