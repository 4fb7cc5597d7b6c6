#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>

// The file-system calls the safe save stands on, one implementation per system
// (SafeSavePosix.cpp, SafeSaveWindows.cpp; the build picks one). Plain C++, without Qt.
namespace SafeSave::System {

// What stands at the path a save would replace.
enum class Target {
    Missing,      // nothing yet: the save creates the file
    Replaceable,  // a regular file the saver may write
    Refused,      // anything else: a folder, device or pipe, a file the saver may not write, or a
                  // path that cannot be looked at
};

Target Inspect(const std::filesystem::path& target);

enum class Created { Done, NameTaken, Failed };

// The new content's file beside the target. It is closed and removed again when the object
// goes, unless it was moved into the target's place.
class TempFile {
public:
    TempFile();
    ~TempFile();
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;

    // Creates the file under a name nothing has yet; it gets what any new file gets.
    Created Create(const std::filesystem::path& path);
    // Writes every byte, or fails.
    bool WriteAll(const char* data, std::size_t size);
    // Gives the file what the replaced file had that its users rely on (owner, group and
    // permission bits, where the system keeps them on the file itself).
    bool TakeOver(const std::filesystem::path& target);
    // Puts every byte on disk and closes the file; the system may report a full disk only here.
    bool Finish();
    // Puts the finished file in the target's place in one step.
    bool MoveOver(const std::filesystem::path& target);

private:
    struct Handle;
    std::unique_ptr<Handle> m_handle;
};

// Makes the move itself survive a power cut, where the system needs the folder synced for that.
// A failure here leaves a complete file either way, so there is nothing to report.
void SyncFolder(const std::filesystem::path& folder);

}  // namespace SafeSave::System
