#pragma once

#include <filesystem>
#include <string_view>

// The steps of a safe save, the same on every system (see SafeSave.h for what a save promises).
// Plain C++, without Qt.
namespace SafeSave {

bool ReplaceFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace SafeSave
