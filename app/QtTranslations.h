#pragma once

#include <QString>

class QTranslator;

// Qt's own dialogs and prompts (file dialogs, "already exists", Yes/No, OK) speak the window's
// language, Chinese, whatever the system's language is.
namespace QtTranslations {

// Where the system keeps Qt's translations.
QString SystemFolder();

// Loads Qt's Chinese translations from folder into the running application and returns the
// translator it installed (owned by the application). Null, and the dialogs stay in English,
// when they are not there.
QTranslator* InstallChinese(const QString& folder = SystemFolder());

}  // namespace QtTranslations
