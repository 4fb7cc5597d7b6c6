// veltrane-render: draws the preview of a script, notice or title headlessly and reports every
// drawing event.
//
//   veltrane-render PANE FILE [--select N] [--follow N] [--png OUT.png] [--scale N]
//   veltrane-render PANE FILE --all-sections DIR [--scale N]
//   veltrane-render --help | --version

#include <QApplication>
#include <QStringList>
#include <cstdio>
#include <cstring>

#include "AllSectionsSession.h"
#include "ColorListMod.h"
#include "FontSetup.h"
#include "Headless.h"
#include "RenderOptions.h"
#include "RenderSession.h"

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::printf("veltrane-render %s\n", VELTRANE_VERSION);
        return 0;
    }
    if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::printf("%s\n%s\n", qPrintable(RenderOptions::Usage()),
                    qPrintable(RenderOptions::Help()));
        return 0;
    }
    // No window and no display: the offscreen platform is all that is needed.
    PrepareHeadless();
    QApplication application(argc, argv);
    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();
    if (arguments == QStringList{QStringLiteral("--version")}) {
        std::printf("veltrane-render %s\n", VELTRANE_VERSION);
        return 0;
    }

    RenderOptions options;
    QString error;
    if (!RenderOptions::Parse(arguments, &options, &error)) {
        std::fprintf(stderr, "%s\n%s\n", qPrintable(error), qPrintable(RenderOptions::Usage()));
        return 2;
    }
    FontSetup::Install();
    ColorListMod::FillColorPalette();
    if (!options.allSections.isEmpty()) return AllSectionsSession(options).Run();
    return RenderSession(options).Run();
}
