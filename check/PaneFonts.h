#pragma once

#include <map>
#include <memory>
#include <string>

#include "GlyphCache.h"
#include "PaneGeometry.h"

// The glyph metrics of the pane fonts, measured once and kept for every script a checker reads.
// One thread's: glyph caches are not shared between threads.
class PaneFonts {
public:
    GlyphCache& GlyphsOf(const PaneGeometry& geometry);

private:
    std::map<std::string, std::unique_ptr<GlyphCache>> m_caches;
};
