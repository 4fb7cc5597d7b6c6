#include <QApplication>

#include <cstdio>
#include <cstring>

#include "ColorListMod.h"
#include "FontSetup.h"
#include "QtTranslations.h"

namespace {

const char kUsage[] =
    "usage: veltrane [--help | --version] [Qt options]\n"
    "Opens the Veltrane window: NPC dialogue scripts beside their previews.\n"
    "  --help     print this text and exit\n"
    "  --version  print the version and exit\n";

}  // namespace

int main(int argc, char** argv) {
    // Answered before the application object exists, so they need no display.
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::printf("veltrane %s\n", VELTRANE_VERSION);
        return 0;
    }
    if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    QApplication application(argc, argv);
    // What About boxes show of the program.
    QApplication::setApplicationVersion(QStringLiteral(VELTRANE_VERSION));
    // Lets desktop shells match the window to its desktop entry (and so to its icon).
    QGuiApplication::setDesktopFileName(QStringLiteral("org.veltrane.Veltrane"));
    application.setProperty("legalNotice", QStringLiteral("Veltrane 版权所有，保留一切权利。"));
    QtTranslations::InstallChinese();
    FontSetup::Install();
    ColorListMod::Main();
    return application.exec();
}
