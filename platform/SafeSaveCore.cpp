#include "SafeSaveCore.h"

#include <charconv>
#include <optional>
#include <random>
#include <system_error>

#include "SafeSaveSystem.h"

namespace SafeSave {
namespace {

namespace fs = std::filesystem;

// As many links as the system itself follows before it gives up on a loop.
constexpr int kMaxLinkHops = 40;
constexpr int kNameAttempts = 16;
// The longest file name most file systems take (bytes here, UTF-16 units on Windows).
constexpr std::size_t kMaxNameLength = 255;

// The file a write to the path lands in, with every symbolic link followed.
std::optional<fs::path> ResolveLinks(const fs::path& path) {
    std::error_code error;
    fs::path current = fs::absolute(path, error).lexically_normal();
    if (error) return std::nullopt;
    for (int hop = 0; hop < kMaxLinkHops; ++hop) {
        if (!fs::is_symlink(fs::symlink_status(current, error))) return current;
        const fs::path target = fs::read_symlink(current, error);
        if (error) return std::nullopt;
        current =
            (target.is_absolute() ? target : current.parent_path() / target).lexically_normal();
    }
    return std::nullopt;
}

std::string RandomHex() {
    thread_local std::mt19937 generator{std::random_device{}()};
    char digits[8];
    const auto end = std::to_chars(digits, digits + sizeof digits, generator() & 0xFFFFFF, 16).ptr;
    return std::string(digits, end);
}

// A hidden name beside the target: ".NAME.RANDOM~", or ".save-RANDOM~" where the target's name
// is too long to take more.
fs::path CandidateName(const fs::path& target) {
    const std::string random = RandomHex();
    fs::path name(".");
    name += target.filename();
    name += "." + random + "~";
    if (name.native().size() > kMaxNameLength) name = ".save-" + random + "~";
    return target.parent_path() / name;
}

bool Create(System::TempFile& temp, const fs::path& target) {
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        switch (temp.Create(CandidateName(target))) {
            case System::Created::Done:
                return true;
            case System::Created::NameTaken:
                continue;
            case System::Created::Failed:
                return false;
        }
    }
    return false;
}

}  // namespace

bool ReplaceFile(const fs::path& path, std::string_view bytes) {
    if (path.empty()) return false;
    const std::optional<fs::path> target = ResolveLinks(path);
    if (!target) return false;
    const System::Target state = System::Inspect(*target);
    if (state == System::Target::Refused) return false;

    System::TempFile temp;
    if (!Create(temp, *target) || !temp.WriteAll(bytes.data(), bytes.size())) return false;
    if (state == System::Target::Replaceable && !temp.TakeOver(*target)) return false;
    if (!temp.Finish() || !temp.MoveOver(*target)) return false;
    System::SyncFolder(target->parent_path());
    return true;
}

}  // namespace SafeSave
