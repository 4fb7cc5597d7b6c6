#include <gtest/gtest.h>
#include <QFontMetricsF>

#include "FontSetup.h"
#include "GlyphCache.h"

namespace {

// Control characters have no glyph: Qt answers for them from whichever fallback font an earlier
// text happened to load (DEL and private-use characters load such fonts here), so without care
// the same script measured in another order, or on another thread, came out other widths.
TEST(GlyphCache, ControlCharactersMeasureTheSameWhateverCameBefore) {
    FontSetup::Install();
    for (const char* family : {"新宋体", "宋体"}) {
        const QFont font = FontSetup::MakeFont(QString::fromUtf8(family), 9);
        QFont alone = font;
        alone.setStyleStrategy(QFont::StyleStrategy(font.styleStrategy() | QFont::NoFontMerging));
        const QFontMetricsF fontAlone(alone);
        GlyphCache before(font);
        std::vector<double> first;
        for (char16_t ch = 0; ch < 0xA0; ++ch)
            first.push_back(before.CharAdvance(QChar(ch)));
        // Texts that load fallback fonts.
        QFontMetricsF merged(font);
        for (char16_t ch = 0x7F; ch < 0x100; ++ch)
            merged.horizontalAdvance(QString(QChar(ch)));
        for (char16_t ch = 0xE000; ch < 0xF900; ch += 0x40)
            merged.horizontalAdvance(QString(QChar(ch)));
        GlyphCache after(font);
        for (char16_t ch = 0; ch < 0xA0; ++ch) {
            EXPECT_EQ(after.CharAdvance(QChar(ch)), first[ch]) << family << " U+" << int(ch);
            if (ch < 0x20 && ch != u'\t' && ch != u'\n' && ch != u'\r') {
                EXPECT_EQ(first[ch], fontAlone.horizontalAdvance(QString(QChar(ch))));
            }
        }
        // A run with a control character in it measures as its pieces.
        const QString run = QStringLiteral("ab") + QChar(7) + QStringLiteral("c\td");
        EXPECT_DOUBLE_EQ(after.Advance(run), after.Advance(QStringLiteral("ab")) + first[7] +
                                                 after.Advance(QStringLiteral("c")) +
                                                 after.Advance(QStringLiteral("\t")) +
                                                 after.Advance(QStringLiteral("d")));
    }
}

}  // namespace
