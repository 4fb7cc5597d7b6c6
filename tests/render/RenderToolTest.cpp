/*
 * Runs the built render tool as a child process on GBK scripts written by the fixture, then checks
 * its standard output, its exit codes and the PNG pictures it writes. Each output line is one
 * drawing event (list, row, clear, text, link, label or message) with its pen position and hex
 * colour. The expected lists therefore pin down both the order of the events and where each one is
 * drawn. The first argument picks the pane, and --select, --follow, --png and --all-sections add
 * further drawing or files.
 */
#include <QImage>

#include "RenderToolFixture.h"

namespace {

using RenderToolTest = RenderToolFixture;

// --version and --help answer without a pane or a file.
TEST_F(RenderToolTest, VersionAndHelp) {
    const Result version = Run({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.lines, QStringList{QStringLiteral("veltrane-render " VELTRANE_VERSION)});
    const Result help = Run({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.lines.value(0).startsWith("usage: veltrane-render "))
        << help.lines.join('\n').toStdString();
}

TEST_F(RenderToolTest, ClassicEventsInOrderThenASelectedSection) {
    const QString file = Write("[@a]\r\n<x/@b>y\\z\r\n<t/AUTOCOLOR=0>\r\n[@中]\r\nq");
    const Result r = Run({"classic", file, "--select", "1"});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.lines, (QStringList{"list List1", "row List1 a", "row List1 中", "clear",
                                    "text 12 12 00E7F7 x", "text 18 12 FFFFFF y",
                                    "text 12 28 FFFFFF z", "text 18 28 0000FF t",
                                    "message “AUTOCOLOR或SCOLOR”没有输入颜色代码！请输入颜色代码！"
                                    "否则显示默认颜色。",
                                    "clear", "text 12 12 FFFFFF q"}));
}

TEST_F(RenderToolTest, NoticeLinesAndTitleLabelLines) {
    // The empty middle line prints nothing, and 中 lands 24 pixels below a.
    const Result notice = Run({"notice", Write("a\r\n\r\n中")});
    EXPECT_EQ(notice.exitCode, 0);
    EXPECT_EQ(notice.lines, (QStringList{"clear", "text 14 12 FFFFFF a", "text 14 36 FFFFFF 中"}));

    const QString png = m_dir.filePath("title.png");
    // Splitting on the backslashes gives a leading empty label. The fixture drops only empty
    // output lines, so "label " with its trailing space is kept.
    const Result title = Run({"title", Write("\\<★号令天下☆>\\B"), "--png", png});
    EXPECT_EQ(title.exitCode, 0);
    EXPECT_EQ(title.lines, (QStringList{"label ", "label <★号令天下☆>", "label B"}));
    EXPECT_EQ(QImage(png).size(), QSize(321, 377));

    // A title with no backslash gives a message and no labels.
    const Result plain = Run({"title", Write("AB")});
    EXPECT_EQ(plain.lines, (QStringList{"message 没有符号\\"}));
}

TEST_F(RenderToolTest, DragonLinksAndFollow) {
    const QString file = Write("[@main]\r\nhi<Go/@next>\r\n[@next]\r\n<Back/@main>");
    // Each character is printed on its own: h at 20, then i at 26. Link rectangles are measured
    // from the text origin (20, 20), so Go at x 32 gets link x 12 and a width of 2 × 6 = 12.
    // --follow 1 then draws section next, whose Back link is 4 × 6 = 24 wide.
    const Result r = Run({"dragon", file, "--follow", "1"});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(
        r.lines,
        (QStringList{"list List3", "clear", "text 20 20 FFFFFF h", "text 26 20 FFFFFF i",
                     "link next 12 0 12 12", "text 32 20 00FFFF Go", "row List3 Go", "list List3",
                     "clear", "link main 0 0 24 12", "text 20 20 00FFFF Back", "row List3 Back"}));
}

// A backslash inside a tag breaks the one print of the tag's text; what follows goes on after
// its last line.
TEST_F(RenderToolTest, TextAfterABrokenTagFollowsItsLastLine) {
    // ab and cd fall on two 12-pixel lines, so the link is 24 high. Z then continues after cd at x
    // 20 + 2 × 6 = 32, on y 20 + 12 = 32.
    const Result r = Run({"dragon", Write("[@main]\r\nx<ab\\cd/@t>Z")});
    EXPECT_EQ(r.exitCode, 0);
    ASSERT_EQ(r.lines.size(), 7) << r.lines.join('\n').toStdString();
    EXPECT_EQ(r.lines[2], "text 20 20 FFFFFF x");
    EXPECT_TRUE(r.lines[3].startsWith("link t 6 0 ")) << r.lines[3].toStdString();
    EXPECT_TRUE(r.lines[3].endsWith(" 24")) << r.lines[3].toStdString();  // two lines high
    EXPECT_EQ(r.lines[4], "text 26 20 00FFFF ab\\r\\ncd");
    EXPECT_EQ(r.lines[5], "row List3 ab\\r\\ncd");
    EXPECT_EQ(r.lines[6], "text 32 32 FFFFFF Z");
}

TEST_F(RenderToolTest, TaskPanesShareTheirLinkList) {
    const QString file = Write("[@main]\r\n<A/@x>\\<B/@y>");
    // The backslash between the tags puts B 12 pixels under A. Both links are listed in List4 only
    // after all the text is drawn.
    const Result r = Run({"task-desc", file});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.lines,
              (QStringList{"clear", "link x 0 0 6 12", "text 25 220 00FFFF A", "link y 0 12 6 12",
                           "text 25 232 00FFFF B", "list List4", "row List4 A", "row List4 B"}));
}

TEST_F(RenderToolTest, PngShowsThePreview) {
    const QString png = m_dir.filePath("out.png");
    const Result r = Run({"large", Write("[@a]\r\nhello"), "--png", png});
    EXPECT_EQ(r.exitCode, 0);
    const QImage image(png);
    EXPECT_EQ(image.size(), QSize(401, 347));
    // White text at the pen's start.
    bool white = false;
    // Scans the 6 by 12 box at (12, 12), where the first character h is drawn; one white pixel
    // there is enough.
    for (int y = 12; y < 24; ++y)
        for (int x = 12; x < 18; ++x)
            white |= (image.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF;
    EXPECT_TRUE(white);
}

TEST_F(RenderToolTest, BadArgumentsAndUnreadableFiles) {
    const QString file = Write("[@a]");
    // Code 2 marks a usage error and comes with the usage text on standard error. Code 1 marks
    // arguments that parse but a script or output folder that cannot be used. No case prints any
    // event line.
    const std::pair<QStringList, int> cases[] = {
        {{}, 2},
        {{"classic"}, 2},
        {{"sideways", file}, 2},
        {{"classic", file, "--select"}, 2},
        {{"classic", file, "--select", "x"}, 2},
        {{"classic", file, "--follow", "1"}, 2},
        {{"classic", file, "--bogus", "1"}, 2},
        {{"classic", file, "--png", "x.png", "--scale", "5"}, 2},
        {{"classic", file, "--png", "x.png", "--scale", "0"}, 2},
        {{"notice", file, "--all-sections", m_dir.filePath("n")}, 2},
        {{"classic", file, "--all-sections", m_dir.filePath("n"), "--select", "0"}, 2},
        {{"dragon", file, "--all-sections", m_dir.filePath("n"), "--follow", "1"}, 2},
        {{"classic", file, "--all-sections", ""}, 2},
        {{"classic", m_dir.filePath("missing.txt"), "--all-sections", m_dir.filePath("n")}, 1},
        {{"classic", file, "--all-sections", file}, 1},  // a file, not a folder
        {{"classic", m_dir.filePath("missing.txt")}, 1},
        {{"dragon", m_dir.path()}, 1},
    };
    for (const auto& [arguments, code] : cases) {
        const Result r = Run(arguments);
        EXPECT_EQ(r.exitCode, code) << arguments.join(' ').toStdString();
        EXPECT_TRUE(r.lines.isEmpty());
        if (code == 2) {
            EXPECT_TRUE(r.errors.contains("usage: veltrane-render")) << r.errors.toStdString();
        }
    }
}

TEST_F(RenderToolTest, VersionLine) {
    const Result r = Run({"--version"});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.lines, QStringList{"veltrane-render " VELTRANE_VERSION});
}

}  // namespace

namespace {

// The render tool reads files as the open action does: LF alone, CR LF and a mix of them draw
// the same preview.
TEST_F(RenderToolTest, LfLineEndsRenderAsCrLf) {
    // The CR LF script gives the reference lines; the LF-only and the mixed versions must print
    // the same events.
    const Result expected = Run({"classic", Write("[@main]\r\nhi\\there\r\n[@b]\r\nx")});
    ASSERT_EQ(expected.exitCode, 0);
    for (const QString& text : {QStringLiteral("[@main]\nhi\\there\n[@b]\nx"),
                                QStringLiteral("[@main]\r\nhi\\there\n[@b]\r\nx")}) {
        const Result r = Run({"classic", Write(text)});
        EXPECT_EQ(r.lines, expected.lines);
    }
}

}  // namespace
