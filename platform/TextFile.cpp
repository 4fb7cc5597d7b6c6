/*
 * Whole-file ANSI text I/O. ReadAnsi reads the raw bytes and hands them to CodePage for
 * conversion. ReadAnsiText adds line-end normalisation on top of it, and OpenAnsiDocument adds the
 * open-or-create rule on top of that. WriteAnsiLine passes the encoded text to SafeSave.
 */
#include "TextFile.h"

#include <QFile>
#include <QFileInfo>

#include "CodePage.h"
#include "LineEnds.h"
#include "SafeSave.h"

namespace TextFile {

std::optional<QString> ReadAnsi(const QString& path, bool* onlyCodePage) {
    if (onlyCodePage) *onlyCodePage = false;
    if (path.isEmpty()) return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray bytes = file.readAll();
    // A read error after readAll counts as failure, so partial content is never returned as if it
    // were the whole file.
    if (file.error() != QFileDevice::NoError) return std::nullopt;
    return CodePage::ToUnicode(bytes, onlyCodePage);
}

std::optional<QString> ReadAnsiText(const QString& path, bool* onlyCodePage) {
    std::optional<QString> text = ReadAnsi(path, onlyCodePage);
    if (text) *text = LineEnds::ToCrLf(*text);
    return text;
}

std::optional<QString> OpenAnsiDocument(const QString& path) {
    if (path.isEmpty()) return std::nullopt;
    const QFileInfo info(path);
    if (info.isFile()) return ReadAnsiText(path);
    // Not a dangling link or anything else that exists: only a free name is created.
    if (info.exists() || info.isSymLink()) return std::nullopt;
    QFile file(path);
    // NewOnly makes the open fail if the name came into existence after the checks above.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return std::nullopt;
    return QString();
}

bool WriteAnsiLine(const QString& path, const QString& text) {
    return SafeSave::ReplaceContent(path, CodePage::FromUnicode(text) + QByteArrayLiteral("\r\n"));
}

}  // namespace TextFile
