#include "SectionFileName.h"

namespace {

// Control characters, path separators and what Windows refuses in a name. A name never stands
// alone (the row comes first), so "." and ".." need nothing.
bool Unsafe(QChar ch) {
    const char16_t c = ch.unicode();
    if (c < 0x20 || c == 0x7F) return true;
    return QStringView(u"/\\:*?\"<>|").contains(ch);
}

// File names are limited to 255 bytes; the row, the dash and ".png" need the rest.
constexpr qsizetype kMaxNameBytes = 200;

}  // namespace

QString SectionFileName(int row, int rowCount, const QString& name) {
    const int width = qMax(3, int(QString::number(qMax(rowCount - 1, 0)).size()));
    QString safe;
    qsizetype bytes = 0;
    for (qsizetype i = 0; i < name.size(); ++i) {
        // A character is a surrogate pair or one unit; a lone surrogate has no UTF-8 form.
        const bool pair =
            name[i].isHighSurrogate() && i + 1 < name.size() && name[i + 1].isLowSurrogate();
        QString ch = pair ? name.mid(i, 2) : QString(name[i]);
        if (pair) ++i;
        if (!pair && (Unsafe(ch[0]) || ch[0].isSurrogate())) ch = QStringLiteral("_");
        const qsizetype size = ch.toUtf8().size();
        if (bytes + size > kMaxNameBytes) break;
        bytes += size;
        safe += ch;
    }
    return QStringLiteral("%1-%2.png").arg(row, width, 10, QLatin1Char('0')).arg(safe);
}
