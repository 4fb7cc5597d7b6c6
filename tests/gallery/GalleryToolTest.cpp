#include <gtest/gtest.h>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

namespace {

class GalleryToolTest : public testing::Test {
protected:
    // Renders a control with the given input; the image it saved.
    QImage Render(const QString& control, const QString& props, const QStringList& actions) {
        const QString out = m_dir.filePath(QStringLiteral("out%1.png").arg(m_renders++));
        QStringList arguments = {QStringLiteral("render"), control,
                                 QStringLiteral(VELTRANE_GALLERY_DATA "/") + props, out};
        for (const QString& action : actions)
            arguments << QStringLiteral("--do") << action;
        QProcess process;
        process.start(QStringLiteral(VELTRANE_GALLERY_PATH), arguments);
        EXPECT_TRUE(process.waitForFinished(30000));
        EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
        return QImage(out).convertToFormat(QImage::Format_RGB32);
    }
    QTemporaryDir m_dir;
    int m_renders = 0;
};

// The image is taken after the control's first paint, also when no input came.
TEST_F(GalleryToolTest, ControlIsPaintedWithoutAnyInput) {
    const QImage image = Render(QStringLiteral("YCommand"), QStringLiteral("ycommand.props"), {});
    ASSERT_FALSE(image.isNull());
    int other = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255)) ++other;
    EXPECT_GT(other, image.width() * image.height() / 4);
}

// The pointer is where the last mouse action put it: a button held while the pointer went
// away looks pressed no longer once its leave timer finds the pointer outside.
TEST_F(GalleryToolTest, ControlsSeeThePointerWhereTheActionsPutIt) {
    const QString props = QStringLiteral("ycommand.props");
    const QImage pressed =
        Render(QStringLiteral("YCommand"), props, {"move 10 10", "press 10 10", "wait 300"});
    const QImage left = Render(QStringLiteral("YCommand"), props,
                               {"move 10 10", "press 10 10", "move 300 300", "wait 300"});
    const QImage back =
        Render(QStringLiteral("YCommand"), props,
               {"move 10 10", "press 10 10", "move 300 300", "move 10 10", "wait 300"});
    EXPECT_NE(left, pressed);
    EXPECT_EQ(back, pressed);
}

}  // namespace
