/*
 * Checks how the script highlighter colours editor text by reading the format ranges it leaves on
 * each block's layout. One helper turns the range covering one character into a foreground and
 * background pair, another picks palette entries that do or do not read on the editor's
 * background, and each case builds a fresh editor with its own highlighter before the text is set.
 */
#include "ScriptHighlighter.h"

#include <gtest/gtest.h>
#include <QSignalSpy>
#include <QTextBlock>
#include <QTextLayout>

#include "ColorListMod.h"
#include "ColorPalette.h"
#include "Colors.h"
#include "EditorColors.h"
#include "TextBox.h"

namespace {

// Colours read from one character's format range, where 0 in either field means the range sets no
// such brush; a character outside every range reads as both 0.
struct Shown {
    QRgb foreground = 0;  // 0: the editor's own text colour
    QRgb background = 0;  // 0: none
};

// How the character at column (from 0) of line (from 0) is shown.
Shown ShownAt(const TextBox& editor, int line, int column) {
    const QTextBlock block = editor.document()->findBlockByNumber(line);
    for (const QTextLayout::FormatRange& range : block.layout()->formats()) {
        // Ranges are half open: one starting at 3 with length 2 covers columns 3 and 4 only.
        if (column < range.start || column >= range.start + range.length) continue;
        Shown shown;
        if (range.format.hasProperty(QTextFormat::ForegroundBrush))
            shown.foreground = range.format.foreground().color().rgb();
        if (range.format.hasProperty(QTextFormat::BackgroundBrush))
            shown.background = range.format.background().color().rgb();
        return shown;
    }
    return {};
}

// The first palette entry (from 1) that reads on the editor's white, or that does not.
int FirstCode(bool reads) {
    // Entry 0 is skipped and the search stops at 255; -1 reports that no entry matched, which the
    // asserts in the test turn into a failure.
    for (int n = 1; n < 256; ++n)
        if (EditorColors::ReadsOnBackground(Colors::RgbToPixel(ColorPalette[size_t(n)])) == reads)
            return n;
    return -1;
}

class ScriptHighlighterTest : public testing::Test {
protected:
    void SetUp() override { ColorListMod::FillColorPalette(); }
};

TEST_F(ScriptHighlighterTest, LinesAndTagsTakeTheirColours) {
    using namespace EditorColors;
    const int readable = FirstCode(true);
    const int light = FirstCode(false);
    ASSERT_GT(readable, 0);
    ASSERT_GT(light, 0);
    const QRgb readableColor = Colors::RgbToPixel(ColorPalette[size_t(readable)]);
    const QRgb lightColor = Colors::RgbToPixel(ColorPalette[size_t(light)]);
    // Columns count from 0: in "<go/@main>" column 0 is the "<" and column 3 the slash, which
    // already takes the target colour, and in "<t/scolor=N>" column 10 is the first digit, drawn
    // as a swatch.
    const struct {
        QString line;
        int column;
        Shown shown;
    } cases[] = {
        {"[@main]", 0, {kLabel}},
        {"  [@小美之城]  ", 3, {kLabel}},
        {"#IF", 1, {kBlockMarker}},
        {"#elsesay", 4, {kBlockMarker}},
        {"}", 0, {kBrace}},
        {"(a remark)", 5, {kRemark}},
        {"(not closed", 5, {}},
        {"goto @main", 7, {kGoto}},
        {"a<red>b", 0, {}},
        {"a<red>b", 1, {kTagText}},
        {"a<red>b", 3, {kTagText}},
        {"a<red>b", 6, {}},
        {"<go/@main>", 1, {kLinkText}},
        {"<go/@main>", 0, {kLinkText}},
        {"<go/@main>", 3, {kLinkTarget}},
        {"<go/@main>", 6, {kLinkTarget}},
        {"a\\b", 1, {kLineEnd}},
        {"<a\\b>", 2, {kLineEnd}},
        {"abc<def", 5, {}},  // never closed: never drawn, and not coloured as a tag
        {QString("<t/AUTOCOLOR=%1>").arg(readable), 1, {readableColor}},
        {QString("<t/AUTOCOLOR=%1>").arg(readable), 4, {kTagMark}},
        {QString("<t/scolor=%1>").arg(light), 1, {}},
        {QString("<t/scolor=%1>").arg(light), 10, {qRgb(0, 0, 0), lightColor}},  // a swatch
        {"<t/AUTOCOLOR=1234>", 1, {kTagText}},
    };
    for (const auto& c : cases) {
        TextBox editor;
        new ScriptHighlighter(&editor);
        editor.SetText("x\r\n" + c.line);
        const Shown shown = ShownAt(editor, 1, c.column);
        EXPECT_EQ(shown.foreground, c.shown.foreground) << c.line.toStdString() << " @" << c.column;
        EXPECT_EQ(shown.background, c.shown.background) << c.line.toStdString() << " @" << c.column;
    }
}

TEST_F(ScriptHighlighterTest, EveryTextColourReadsOnTheEditor) {
    using namespace EditorColors;
    for (QRgb color : {kLabel, kBlockMarker, kBrace, kRemark, kGoto, kTagText, kLinkText,
                       kLinkTarget, kTagMark, kLineEnd})
        EXPECT_GE(ContrastRatio(color, kBackground), kReadableContrast) << std::hex << color;
    // Pins the scale of the ratio: black on white gives 21.
    EXPECT_NEAR(ContrastRatio(qRgb(0, 0, 0), qRgb(255, 255, 255)), 21.0, 1e-9);
}

// Put on an editor that holds text already, it colours that text without touching it: no
// change is raised and a lone CR survives.
TEST_F(ScriptHighlighterTest, AttachingToAFilledEditorLeavesItsTextAlone) {
    TextBox editor;
    const QString text = "[@main]\r\na\rb<x>";
    editor.SetText(text);
    QSignalSpy changes(&editor, &TextBox::Change);
    new ScriptHighlighter(&editor);
    // Lets any work the highlighter leaves to the event loop finish before the text and colours
    // are checked.
    QCoreApplication::processEvents();
    EXPECT_EQ(editor.Text(), text);
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(ShownAt(editor, 0, 2).foreground, EditorColors::kLabel);
    EXPECT_EQ(ShownAt(editor, 1, 4).foreground, EditorColors::kTagText);
}

// An edit re-colours its line as the user types.
TEST_F(ScriptHighlighterTest, TypingClosesATagAndColoursIt) {
    TextBox editor;
    new ScriptHighlighter(&editor);
    editor.SetText("[@a]\r\n<go/@a");
    // Before the closing ">" is typed the tag is unclosed and so carries no colour.
    EXPECT_EQ(ShownAt(editor, 1, 1).foreground, 0u);
    QTextCursor cursor(editor.document());
    cursor.movePosition(QTextCursor::End);
    editor.setTextCursor(cursor);
    editor.insertPlainText(">");
    EXPECT_EQ(ShownAt(editor, 1, 1).foreground, EditorColors::kLinkText);
    EXPECT_EQ(editor.Text(), "[@a]\r\n<go/@a>");
}

}  // namespace
