/*
 * Tests the render tool's --all-sections mode, which writes one numbered picture per section of a
 * script, plus an index.html, into a folder. Render runs the tool into a folder under the
 * temporary directory and keeps its error output. Single runs the tool once with --png, so each
 * all-sections picture can be compared pixel for pixel with what a one-picture run draws. Pictures
 * are converted to RGB32 before comparing, so the stored format doesn't matter, and page checks
 * look for exact HTML fragments.
 */
#include <QDir>
#include <QFileInfo>
#include <QImage>

#include "RenderToolFixture.h"

namespace {

class AllSectionsTest : public RenderToolFixture {
protected:
    // Appends the output folder option, expects exit code 0, keeps the errors in m_errors and
    // returns the folder path.
    QString Render(const QStringList& arguments, const QString& folder) {
        const QString out = m_dir.filePath(folder);
        const Result r = Run(arguments + QStringList{"--all-sections", out});
        EXPECT_EQ(r.exitCode, 0) << r.errors.toStdString();
        m_errors = r.errors;
        return out;
    }
    // The picture a single run of the tool writes with the given clicks.
    QImage Single(const QStringList& arguments) {
        // A counter gives each run its own file, so an earlier picture is never overwritten.
        const QString png = m_dir.filePath(QStringLiteral("single%1.png").arg(m_singles++));
        EXPECT_EQ(Run(arguments + QStringList{"--png", png}).exitCode, 0);
        return QImage(png).convertToFormat(QImage::Format_RGB32);
    }
    static QImage Picture(const QString& folder, const QString& name) {
        const QImage image(QDir(folder).filePath(name));
        // A missing or unreadable picture fails the test and names the file.
        EXPECT_FALSE(image.isNull()) << name.toStdString();
        return image.convertToFormat(QImage::Format_RGB32);
    }
    static QString Page(const QString& folder) {
        QFile file(QDir(folder).filePath("index.html"));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return QString::fromUtf8(file.readAll());
    }

    QString m_errors;
    int m_singles = 0;
};

TEST_F(AllSectionsTest, FileNamesKeepTheOrderAndOnlySafeCharacters) {
    const QString file = Write(
        "[@main]\r\na\r\n[@中文]\r\nb\r\n[@a/b\\c]\r\nc\r\n[@]\r\nd\r\n"
        "[@..]\r\ne\r\n[@x:y*?\"<>|]\r\nf");
    const QStringList expected{"000-main.png", "001-中文.png",      "002-a_b_c.png", "003-.png",
                               "004-...png",   "005-x_y______.png", "index.html"};
    // The classic and dragon panes name their files alike.
    for (const char* pane : {"classic", "dragon"}) {
        const QString out = Render({pane, file}, pane);
        EXPECT_EQ(QDir(out).entryList(QDir::Files, QDir::Name), expected) << pane;
        // Nothing was written beside the folder.
        EXPECT_EQ(QDir(m_dir.path()).entryList({"*.png"}, QDir::Files), QStringList()) << pane;
    }
}

TEST_F(AllSectionsTest, ClassicPicturesEqualClickedRowsAndMessagesNameTheirSection) {
    const QString file = Write(
        "[@main]\r\nHello <Go/@next>\\\r\nGOTO @far\r\n[@next]\r\n<t/AUTOCOLOR=0>\\x\r\n"
        "[@next]\r\nsecond next\r\n[@far]\r\n远方");
    // Rows count every section in order, so the second [@next] is row 2 and picture 002.
    for (const char* pane : {"classic", "large"}) {
        const QString out = Render({pane, file}, pane);
        const QStringList names{"000-main.png", "001-next.png", "002-next.png", "003-far.png"};
        for (int row = 0; row < names.size(); ++row)
            EXPECT_EQ(Picture(out, names[row]),
                      Single({pane, file, "--select", QString::number(row)}))
                << pane << " row " << row;
        // There is only one message, for the missing colour code in section 001, and it is
        // prefixed with that section's index and name.
        EXPECT_EQ(m_errors,
                  "section 001 [@next]: “AUTOCOLOR或SCOLOR”没有输入颜色代码！请输入颜色代码！"
                  "否则显示默认颜色。\n");
    }
}

// A section of the section engines is drawn as the link list opens it.
TEST_F(AllSectionsTest, DragonPicturesEqualTheLinkWalk) {
    const QString file = Write(
        "[@main]\r\nhi <Go/@next>\r\n[@next]\r\n<On/@last><Back/@main>\r\n"
        "[@last]\r\nend <x/@Main>");
    const QString out = Render({"dragon", file}, "dragon");
    // Picture 000 matches a plain run, and 001 and 002 match runs given --follow 1 and --follow 2.
    EXPECT_EQ(Picture(out, "000-main.png"), Single({"dragon", file}));
    EXPECT_EQ(Picture(out, "001-next.png"), Single({"dragon", file, "--follow", "1"}));
    EXPECT_EQ(Picture(out, "002-last.png"), Single({"dragon", file, "--follow", "2"}));
    // The task panes draw their first section as the editor's change does.
    for (const char* pane : {"task-log", "task-desc"}) {
        const QString task = Render({pane, file}, pane);
        EXPECT_EQ(Picture(task, "000-main.png"), Single({pane, file})) << pane;
    }
}

TEST_F(AllSectionsTest, PageAnchorsMarkMissingSectionsAndEscapeLines) {
    const QString file = Write(
        "[@main]\r\n<Go/@next> <Lost/@nowhere> <Up/@NEXT>\r\n"
        "[@next]\r\nGOTO @gone\r\n[@a#b]\r\nx\r\n[@cut]\r\nsee [@x] here\r\n<After/@main>");
    const QString classic = Page(Render({"classic", file}, "classic"));
    // Fragments cover section anchors, missing targets, case-blind lookup, HTML-escaped line text,
    // a # in a name percent-encoded in the picture path, and the stop at a [@ inside a body.
    for (const char* part :
         {"<section id=\"s000\">", "<section id=\"s001\">", "<section id=\"s002\">",
          "<a href=\"#s001\">Go</a> → 001 [@next]",
          "Lost → <span class=\"missing\">missing section [@nowhere]</span>",
          // The classic panes find names whatever their letter case.
          "<a href=\"#s001\">Up</a> → 001 [@next]",
          "GOTO @gone → <span class=\"missing\">missing section [@gone]</span>",
          "<td class=\"n\">2</td><td class=\"t\">&lt;Go/@next&gt; &lt;Lost/@nowhere&gt;",
          "<img src=\"002-a%23b.png\" width=\"401\" height=\"177\"", "image-rendering: pixelated",
          // A "[@" inside a body ends the drawing: links after it are not the section's.
          "Line 8 holds “[@”: the preview stops there."})
        EXPECT_TRUE(classic.contains(QString::fromUtf8(part))) << part;
    EXPECT_FALSE(classic.contains("<script")) << "no script on the page";
    // The link after the [@ line is not listed.
    EXPECT_FALSE(classic.contains(">After</a>"));

    // The link walk matches names exactly.
    const QString dragon = Page(Render({"dragon", file}, "dragon"));
    // In the dragon pane, Up to @NEXT counts as missing because the letter case differs.
    for (const char* part : {"<a href=\"#s001\">Go</a> → 001 [@next]",
                             "Up → <span class=\"missing\">missing section [@NEXT]</span>"})
        EXPECT_TRUE(dragon.contains(QString::fromUtf8(part))) << part;
}

// The checker's findings, each in the section that holds its line, counted at the top.
TEST_F(AllSectionsTest, FindingsUnderTheirSections) {
    const QString file = Write("[@main]\r\nhi <Go/@shop>\r\n[@shop]\r\nok\\\r\n  <Buy/@nowhere>");
    for (const char* pane : {"classic", "dragon"}) {
        const QString page = Page(Render({pane, file}, pane));
        EXPECT_TRUE(page.contains("<p class=\"counts\">1 error, 0 warnings</p>")) << pane;
        const qsizetype finding = page.indexOf(QFileInfo(file).fileName() + ":5:3</a>: error:");
        EXPECT_GT(finding, page.indexOf("<section id=\"s001\">")) << pane;
        EXPECT_GT(page.indexOf("[missing-label]</li>", finding), finding) << pane;
        EXPECT_TRUE(page.contains("<tr id=\"s001-L5\" class=\"flagged\">")) << pane;
    }
}

TEST_F(AllSectionsTest, ScaleTwoMakesEveryPixelASquare) {
    const QString file = Write("[@main]\r\n<a/@b>中\\c");
    const QImage plain = Picture(Render({"classic", file}, "one"), "000-main.png");
    const QImage twice = Picture(Render({"classic", file, "--scale", "2"}, "two"), "000-main.png");
    // Scale 2 doubles both sides of the picture.
    ASSERT_EQ(twice.size(), plain.size() * 2);
    int differences = 0;
    for (int y = 0; y < twice.height(); ++y)
        for (int x = 0; x < twice.width(); ++x)
            differences += twice.pixel(x, y) != plain.pixel(x / 2, y / 2);
    EXPECT_EQ(differences, 0);
    // The page gives the picture's scaled width and height.
    EXPECT_TRUE(Page(m_dir.filePath("two")).contains("width=\"802\" height=\"354\""));
    // A single picture is scaled alike.
    EXPECT_EQ(Single({"classic", file, "--scale", "2"}), twice);
}

}  // namespace
