/*
 * Checks the HTML review page written by --all-sections as headless Chromium draws it, by
 * searching a screenshot for each section's PNG pixel for pixel. The test is skipped when no
 * chromium executable can be found.
 */
#include <QDir>
#include <QImage>
#include <QStandardPaths>
#include <QUrl>

#include "RenderToolFixture.h"

namespace {

// Where picture lies in screenshot, pixel for pixel, or (-1, -1).
QPoint Find(const QImage& screenshot, const QImage& picture) {
    // Tries every position row by row, left to right, so the first match returned is the topmost,
    // then the leftmost. The inner loops stop at the first pixel that differs.
    for (int y = 0; y + picture.height() <= screenshot.height(); ++y) {
        for (int x = 0; x + picture.width() <= screenshot.width(); ++x) {
            bool same = true;
            for (int py = 0; same && py < picture.height(); ++py)
                for (int px = 0; same && px < picture.width(); ++px)
                    same = screenshot.pixel(x + px, y + py) == picture.pixel(px, py);
            if (same) return {x, y};
        }
    }
    return {-1, -1};
}

using ReviewPageBrowserTest = RenderToolFixture;

// The review page as a reviewer sees it: printed by a real browser, each section's picture shown
// at its own size at the left margin, one under the other in dialogue order.
TEST_F(ReviewPageBrowserTest, ThePicturesAreOnThePrintedPage) {
    const QString chromium = QStandardPaths::findExecutable("chromium");
    if (chromium.isEmpty()) GTEST_SKIP() << "chromium is not installed: the page was not printed";

    const QString out = m_dir.filePath("review");
    // --all-sections writes index.html and one PNG per section, named by its zero-padded index and
    // section name, as in 000-main.png.
    const Result render =
        Run({"classic",
             Write("[@main]\r\n欢迎 <Shop/@shop>\r\n[@shop]\r\n<Buy/AUTOCOLOR=250>"
                   "\\\\<Back/@main>\r\n[@far]\r\nfar away"),
             "--all-sections", out});
    ASSERT_EQ(render.exitCode, 0) << render.errors.toStdString();

    const QTemporaryDir profile;
    const QString screenshot = m_dir.filePath("page.png");
    QProcess browser;
    // A scale factor of 1 keeps one page pixel per screenshot pixel, so the pictures can match
    // exactly. The temporary profile keeps the run apart from any existing browser profile.
    browser.start(chromium, {"--headless", "--no-sandbox", "--disable-gpu", "--disable-quic",
                             "--no-first-run", "--disable-background-networking",
                             "--disable-component-update", "--disable-sync",
                             "--force-device-scale-factor=1", "--user-data-dir=" + profile.path(),
                             "--screenshot=" + screenshot, "--window-size=640,1400",
                             QUrl::fromLocalFile(QDir(out).filePath("index.html")).toString()});
    ASSERT_TRUE(browser.waitForFinished(120000));
    ASSERT_EQ(browser.exitCode(), 0) << browser.readAllStandardError().toStdString();
    // Converting both images to RGB32 gives pixel() the same alpha for equal colours.
    const QImage page = QImage(screenshot).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(page.isNull());

    int previousBottom = 0;
    for (const char* name : {"000-main.png", "001-shop.png", "002-far.png"}) {
        const QImage picture =
            QImage(QDir(out).filePath(name)).convertToFormat(QImage::Format_RGB32);
        const QPoint at = Find(page, picture);
        EXPECT_EQ(at.x(), 16) << name << " at the page's left margin";
        // Each picture must start below the bottom of the one before it, and sit at x 16.
        EXPECT_GT(at.y(), previousBottom) << name << " below the one before";
        previousBottom = at.y() + picture.height();
    }
}

}  // namespace
