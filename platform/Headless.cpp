#include "Headless.h"

#include <QDir>
#include <QFile>

namespace {

QtMessageHandler g_nextHandler = nullptr;

// The offscreen platform says so at every capture: the widget still holds the capture, only
// the platform window has no pointer device to grab.
void DropGrabNotices(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith(QLatin1String("This plugin does not support grabbing"))) return;
    if (g_nextHandler) g_nextHandler(type, context, message);
}

}  // namespace

void PrepareHeadless() {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (!g_nextHandler) g_nextHandler = qInstallMessageHandler(DropGrabNotices);
    if (qEnvironmentVariableIsEmpty("LANG")) qputenv("LANG", "C.UTF-8");
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        const QString dir = QDir::tempPath() + QStringLiteral("/veltrane-runtime");
        QDir().mkpath(dir);
        QFile::setPermissions(
            dir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(dir));
    }
}
