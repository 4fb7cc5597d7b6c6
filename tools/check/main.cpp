// veltrane-check: checks NPC dialogue scripts the way the previews read them, for editors and
// CI.
//
//   veltrane-check [OPTIONS] PATH...

#include <QGuiApplication>
#include <cstdio>

#include "CheckCommand.h"
#include "CheckRun.h"
#include "ClientPalette.h"
#include "FontSetup.h"
#include "Headless.h"
#include "ScriptFiles.h"

int main(int argc, char** argv) {
    // Font metrics need a GUI application, but no display.
    PrepareHeadless();
    QGuiApplication application(argc, argv);
    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();

    CheckCommand command;
    QString error;
    if (!CheckCommand::Parse(arguments, &command, &error)) {
        std::fprintf(stderr, "veltrane-check: %s\nTry 'veltrane-check --help'.\n",
                     qPrintable(error));
        return 2;
    }
    if (command.help) {
        std::fputs(qPrintable(CheckCommand::Usage()), stdout);
        return 0;
    }
    if (command.version) {
        std::puts("veltrane-check " VELTRANE_VERSION);
        return 0;
    }
    FontSetup::Install();
    ClientPalette::Fill();
    const QStringList files = CollectScriptFiles(command.paths, command.globs);
    const CheckRun::Result result = CheckRun(command, stdout, stderr).Run(files);
    if (result.anyUnreadable) return 2;
    return result.anyProblem ? 1 : 0;
}
