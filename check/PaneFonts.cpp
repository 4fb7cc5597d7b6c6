/*
 * Builds each font family's glyph cache on first request, then reuses it.
 */
#include "PaneFonts.h"

GlyphCache& PaneFonts::GlyphsOf(const PaneGeometry& geometry) {
    std::unique_ptr<GlyphCache>& cache = m_caches[geometry.fontFamily];
    if (!cache) cache = std::make_unique<GlyphCache>(geometry.Font());
    return *cache;
}
