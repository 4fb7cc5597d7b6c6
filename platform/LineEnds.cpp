#include "LineEnds.h"

namespace LineEnds {

QString ToCrLf(const QString& text) {
    // Every file read goes through here: a plain walk, no call a line.
    const char16_t* chars = reinterpret_cast<const char16_t*>(text.constData());
    qsizetype bare = 0;
    for (qsizetype i = 0; i < text.size(); ++i)
        bare += chars[i] == u'\n' && (i == 0 || chars[i - 1] != u'\r');
    if (bare == 0) return text;
    QString result;
    result.reserve(text.size() + bare);
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\n' && (i == 0 || text[i - 1] != u'\r')) result += u'\r';
        result += text[i];
    }
    return result;
}

}  // namespace LineEnds
