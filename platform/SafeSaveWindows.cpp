// The safe save's file-system calls on Windows: CreateFileW with CREATE_NEW, WriteFile,
// FlushFileBuffers, and ReplaceFileW (or MoveFileExW with write-through for a new file) in
// place of the POSIX rename.
#include "SafeSaveSystem.h"

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <algorithm>

namespace SafeSave::System {

namespace fs = std::filesystem;

namespace {

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
// The most one WriteFile call is asked to take.
constexpr std::size_t kMaxChunk = 1u << 30;

bool MoveNew(const fs::path& from, const fs::path& to) {
    return ::MoveFileExW(from.c_str(), to.c_str(),
                         MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

}  // namespace

// Opening the file for writing (without changing it) is the one check that covers what the
// replace needs: a file, not a folder or device, that is not read-only, that the saver's rights
// allow to write and that no program holds locked.
Target Inspect(const fs::path& target) {
    const HANDLE file = ::CreateFileW(target.c_str(), GENERIC_WRITE, kShareAll, nullptr,
                                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        const DWORD error = ::GetLastError();
        return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ? Target::Missing
                                                                              : Target::Refused;
    }
    BY_HANDLE_FILE_INFORMATION info{};
    const bool regular = ::GetFileType(file) == FILE_TYPE_DISK &&
                         ::GetFileInformationByHandle(file, &info) != 0 &&
                         (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
    ::CloseHandle(file);
    return regular ? Target::Replaceable : Target::Refused;
}

struct TempFile::Handle {
    fs::path path;  // empty once moved into place (or kept as the only copy of the content)
    HANDLE file = INVALID_HANDLE_VALUE;
};

TempFile::TempFile() : m_handle(std::make_unique<Handle>()) {}

TempFile::~TempFile() {
    if (m_handle->file != INVALID_HANDLE_VALUE) ::CloseHandle(m_handle->file);
    if (!m_handle->path.empty()) ::DeleteFileW(m_handle->path.c_str());
}

// The file gets the folder's inherited rights, as any new file does.
Created TempFile::Create(const fs::path& path) {
    m_handle->file = ::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                   FILE_ATTRIBUTE_NORMAL, nullptr);
    if (m_handle->file != INVALID_HANDLE_VALUE) {
        m_handle->path = path;
        return Created::Done;
    }
    const DWORD error = ::GetLastError();
    return error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS ? Created::NameTaken
                                                                       : Created::Failed;
}

bool TempFile::WriteAll(const char* data, std::size_t size) {
    std::size_t done = 0;
    while (done < size) {
        const DWORD chunk = DWORD(std::min(size - done, kMaxChunk));
        DWORD written = 0;
        if (!::WriteFile(m_handle->file, data + done, chunk, &written, nullptr) || written == 0)
            return false;
        done += written;
    }
    return true;
}

// ReplaceFileW itself gives the new file the replaced one's attributes, rights and creation
// time, so there is nothing to do beforehand.
bool TempFile::TakeOver(const fs::path&) {
    return true;
}

bool TempFile::Finish() {
    const bool flushed = ::FlushFileBuffers(m_handle->file) != 0;
    const bool closed = ::CloseHandle(m_handle->file) != 0;
    m_handle->file = INVALID_HANDLE_VALUE;
    return flushed && closed;
}

bool TempFile::MoveOver(const fs::path& target) {
    const DWORD flags = REPLACEFILE_IGNORE_MERGE_ERRORS | REPLACEFILE_IGNORE_ACL_ERRORS;
    if (::ReplaceFileW(target.c_str(), m_handle->path.c_str(), nullptr, flags, nullptr, nullptr)) {
        m_handle->path.clear();
        return true;
    }
    switch (::GetLastError()) {
        case ERROR_FILE_NOT_FOUND:
            // The target went meanwhile (or never was): a plain move creates it.
            if (!MoveNew(m_handle->path, target)) return false;
            break;
        case ERROR_UNABLE_TO_MOVE_REPLACEMENT:
            // The old file is gone already and the new content is only in the temporary file:
            // move it once more, and keep it where it is should that fail too.
            if (!MoveNew(m_handle->path, target)) {
                m_handle->path.clear();
                return false;
            }
            break;
        default:
            // Both files keep their names: the target is untouched.
            return false;
    }
    m_handle->path.clear();
    return true;
}

// NTFS journals the rename itself; the content was flushed before it.
void SyncFolder(const fs::path&) {}

}  // namespace SafeSave::System
