#include <gtest/gtest.h>
#include <QProcess>
#include <utility>

namespace {

// The program starts headless, shows its window and keeps running until it is closed.
TEST(Startup, ProgramRunsUntilClosed) {
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(VELTRANE_APP_PATH), {});
    ASSERT_TRUE(program.waitForStarted(10000));
    EXPECT_FALSE(program.waitForFinished(2000)) << program.readAllStandardError().toStdString();
    EXPECT_EQ(program.state(), QProcess::Running);
    program.kill();
    program.waitForFinished(5000);
}

// --version and --help print and end at once, before any window: with no usable display (a
// window would abort the program) they still work.
TEST(Startup, VersionAndHelpNeedNoDisplay) {
    const std::pair<const char*, const char*> cases[] = {
        {"--version", "veltrane " VELTRANE_VERSION "\n"},
        {"--help", "usage: veltrane "},
    };
    for (const auto& [argument, start] : cases) {
        SCOPED_TRACE(argument);
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "no-such-platform");
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(VELTRANE_APP_PATH), {QString::fromLatin1(argument)});
        ASSERT_TRUE(program.waitForFinished(10000));
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), 0);
        // Windows writes its line ends as CR LF.
        EXPECT_TRUE(program.readAllStandardOutput().replace("\r\n", "\n").startsWith(start));
    }
}

}  // namespace
