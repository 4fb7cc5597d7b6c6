/*
 * Converts a Qt path and byte array into the standard types the Qt-free core takes, then hands the
 * whole replace to ReplaceFile.
 */
#include "SafeSave.h"

#include <filesystem>
#include <string_view>
#include <system_error>

#include "SafeSaveCore.h"

namespace SafeSave {

bool ReplaceContent(const QString& path, const QByteArray& bytes) {
    std::filesystem::path target;
    try {
        target = std::filesystem::path(path.toStdU16String());
    } catch (const std::system_error&) {
        return false;  // a name the system cannot spell
    }
    return ReplaceFile(target, std::string_view(bytes.constData(), std::size_t(bytes.size())));
}

}  // namespace SafeSave
