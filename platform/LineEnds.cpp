#include "LineEnds.h"

namespace LineEnds {

QString ToCrLf(const QString& text) {
    qsizetype bare = 0;
    for (qsizetype i = text.indexOf(u'\n'); i >= 0; i = text.indexOf(u'\n', i + 1))
        if (i == 0 || text[i - 1] != u'\r') ++bare;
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
