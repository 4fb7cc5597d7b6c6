#include "ColorListMod.h"

#include "ClientPalette.h"
#include "form1.h"

namespace ColorListMod {
namespace {

form1* g_mainWindow = nullptr;

}  // namespace

void FillColorPalette() {
    ClientPalette::Fill();
}

form1* MainWindow() {
    return g_mainWindow;
}

void Main() {
    // The palette comes first: showing the window draws every preview, and previews read it.
    FillColorPalette();
    if (!g_mainWindow) {
        g_mainWindow = new form1();
        g_mainWindow->setAttribute(Qt::WA_DeleteOnClose);
        QObject::connect(g_mainWindow, &QObject::destroyed, [] { g_mainWindow = nullptr; });
    }
    g_mainWindow->show();
}

}  // namespace ColorListMod
