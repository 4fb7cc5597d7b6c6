// The safe save's file-system calls on POSIX systems: open with O_EXCL, write, fchown/fchmod,
// fsync, rename, and an fsync of the folder.
#include "SafeSaveSystem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstdio>

namespace SafeSave::System {

namespace fs = std::filesystem;

Target Inspect(const fs::path& target) {
    struct stat old {};
    if (::lstat(target.c_str(), &old) != 0)
        return errno == ENOENT ? Target::Missing : Target::Refused;
    if (!S_ISREG(old.st_mode)) return Target::Refused;
    // A file the saver may not write stays as it is, even where the folder would let a new file
    // take its place.
    if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) return Target::Refused;
    return Target::Replaceable;
}

struct TempFile::Handle {
    fs::path path;  // empty once moved into place
    int fd = -1;
};

TempFile::TempFile() : m_handle(std::make_unique<Handle>()) {}

TempFile::~TempFile() {
    if (m_handle->fd >= 0) ::close(m_handle->fd);
    if (!m_handle->path.empty()) ::unlink(m_handle->path.c_str());
}

// The file gets the permissions of a new file (0666 less the umask).
Created TempFile::Create(const fs::path& path) {
    m_handle->fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (m_handle->fd >= 0) {
        m_handle->path = path;
        return Created::Done;
    }
    return errno == EEXIST ? Created::NameTaken : Created::Failed;
}

bool TempFile::WriteAll(const char* data, std::size_t size) {
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::write(m_handle->fd, data + done, size - done);
        if (n < 0 && errno == EINTR) continue;
        // After a short write the next one reports why (a full disk, a file size limit).
        if (n <= 0) return false;
        done += std::size_t(n);
    }
    return true;
}

// The owner is kept only where the system allows it (otherwise the file stays the saver's, as a
// new one would), and set-id bits only together with it.
bool TempFile::TakeOver(const fs::path& target) {
    struct stat old {};
    if (::lstat(target.c_str(), &old) != 0) return errno == ENOENT;  // gone: a new file then
    mode_t mode = old.st_mode & 07777;
    if (::fchown(m_handle->fd, old.st_uid, old.st_gid) != 0) {
        mode &= ~mode_t(S_ISUID | S_ISGID);
        if (::fchown(m_handle->fd, uid_t(-1), old.st_gid) != 0) {
            // Not in that group either: the saver's group it is.
        }
    }
    // After the owner change, which clears the set-id bits.
    return ::fchmod(m_handle->fd, mode) == 0;
}

bool TempFile::Finish() {
    const bool synced = ::fsync(m_handle->fd) == 0;
    const bool closed = ::close(m_handle->fd) == 0;
    m_handle->fd = -1;
    return synced && closed;
}

bool TempFile::MoveOver(const fs::path& target) {
    if (::rename(m_handle->path.c_str(), target.c_str()) != 0) return false;
    m_handle->path.clear();
    return true;
}

void SyncFolder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    if (::fsync(fd) != 0) {
        // Nothing to undo: the new content is complete under the target's name already.
    }
    ::close(fd);
}

}  // namespace SafeSave::System
