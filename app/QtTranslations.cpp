/*
 * Finds Qt's translation folder and installs the Chinese qtbase translator into the running
 * application.
 */
#include "QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace QtTranslations {

QString SystemFolder() {
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

QTranslator* InstallChinese(const QString& folder) {
    // The translator is parented to the application, so it lives until exit; if loading or
    // installing fails, it is deleted and null is returned.
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(QStringLiteral("qtbase_zh_CN"), folder) ||
        !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return nullptr;
    }
    return translator;
}

}  // namespace QtTranslations
