#include "ScriptText.h"

#include <array>

namespace ScriptText {

char16_t UpperCase(char16_t ch) {
    return QChar(ch).toUpper().unicode();
}

QString ToUpper(QStringView text) {
    QString upper;
    ToUpper(text, &upper);
    return upper;
}

void ToUpper(QStringView text, QString* upper) {
    upper->resize(text.size());
    char16_t* out = reinterpret_cast<char16_t*>(upper->data());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t ch = text[i].unicode();
        if (ch >= 0x80) {
            *upper = text.toString().toUpper();
            return;
        }
        out[i] = ch >= u'a' && ch <= u'z' ? char16_t(ch - 32) : ch;
    }
}

const QString& CharText(QChar ch) {
    // Direct-mapped on the low bits, wide enough for the Chinese text of a dialogue to stay;
    // one table a thread, as a checker may read scripts on several threads at once.
    thread_local std::array<QString, 4096> recent;
    QString& slot = recent[ch.unicode() & 0xFFF];
    if (slot.size() != 1 || slot[0] != ch) slot = QString(ch);
    return slot;
}

}  // namespace ScriptText
