// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AtomicFile.h"

#include "platform/Texts.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>

#ifdef _WIN32
#include "platform/NativePath.h"

#include <algorithm>
#include <atomic>
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace evidor {

std::string joinPath(const std::string& dir, const std::string& name)
{
#ifdef _WIN32
    constexpr char sep = '\\';
    const bool ends = !dir.empty() && (dir.back() == sep || dir.back() == '/');
#else
    constexpr char sep = '/';
    const bool ends = !dir.empty() && dir.back() == sep;
#endif
    if (dir.empty())
        return name;
    return ends ? dir + name : dir + sep + name;
}

namespace {

// The user reads these after the file's name; the system's reason follows in its own language.
constexpr const char* kCannotWrite = EVIDOR_TR("Evidor", "Súbor %1 sa nedá zapísať: %2");
constexpr const char* kCannotReplace = EVIDOR_TR("Evidor", "Súbor %1 sa nedá nahradiť novým: %2");

std::string readOnly(const std::string& path)
{
    return fillText(tx("Evidor", "Súbor %1 je len na čítanie"), {path});
}

WriteError fault(WriteFault kind, std::string text)
{
    return {kind, std::move(text)};
}

} // namespace

std::string writeFaultReason(const WriteError& error)
{
    switch (error.kind) {
    case WriteFault::FolderRefused:
        return fillText(tx("Evidor", "jeho priečinok neexistuje alebo doň nemožno zapisovať (%1)"),
                        {error.text});
    case WriteFault::TargetNotWritable:
        return fillText(tx("Evidor", "súbor je iba na čítanie (%1)"), {error.text});
    case WriteFault::NameTooLong:
        return fillText(tx("Evidor", "názov súboru je príliš dlhý (%1)"), {error.text});
    case WriteFault::WriteFailed:
        break;
    }
    return fillText(tx("Evidor", "zápis sa nedokončil, napríklad pre plný disk (%1)"), {error.text});
}

#ifdef _WIN32
namespace {

std::string systemText(DWORD code)
{
    wchar_t* text = nullptr;
    const DWORD n = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                       FORMAT_MESSAGE_IGNORE_INSERTS,
                                   nullptr, code, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::wstring w = n && text ? std::wstring(text, n) : L"error " + std::to_wstring(code);
    if (text)
        LocalFree(text);
    while (!w.empty() && (w.back() == L'\n' || w.back() == L'\r' || w.back() == L' ' || w.back() == L'.'))
        w.pop_back();
    return utf8FromWide(w);
}

// The read-only attribute is what Windows users set to protect a file; the replace would clear
// it silently. A folder in the file's place fails at the replace.
std::optional<WriteError> refusedTarget(const std::string& path, DWORD attributes)
{
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY))
        return std::nullopt;
    if (attributes & FILE_ATTRIBUTE_READONLY)
        return fault(WriteFault::TargetNotWritable, readOnly(path));
    return std::nullopt;
}

// A name of its own in the target's folder: two writers of one file (or of files whose names
// differ in letter case only) never share a temporary.
HANDLE createTemporary(const std::wstring& target, std::wstring& name)
{
    static std::atomic<unsigned> counter{0};
    const auto slash = target.find_last_of(L"\\/");
    const std::wstring folder = slash == std::wstring::npos ? std::wstring() : target.substr(0, slash + 1);
    const std::wstring file = slash == std::wstring::npos ? target : target.substr(slash + 1);
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = folder + L"." + file + L"." + std::to_wstring(GetCurrentProcessId()) + L"-" +
               std::to_wstring(counter++) + L"-" + std::to_wstring(GetTickCount64() & 0xFFFF) + L".tmp";
        HANDLE h =
            CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (h != INVALID_HANDLE_VALUE || GetLastError() != ERROR_FILE_EXISTS)
            return h;
    }
    return INVALID_HANDLE_VALUE;
}

// A symbolic link stays a link: the file it points to is what gets replaced, in its own folder.
std::wstring finalTarget(const std::wstring& path)
{
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_REPARSE_POINT))
        return path;
    const HANDLE h = CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                 nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return path;
    std::wstring out(MAX_PATH, L'\0');
    DWORD n = GetFinalPathNameByHandleW(h, out.data(), static_cast<DWORD>(out.size()), FILE_NAME_NORMALIZED);
    if (n >= out.size()) {
        out.resize(n + 1);
        n = GetFinalPathNameByHandleW(h, out.data(), static_cast<DWORD>(out.size()), FILE_NAME_NORMALIZED);
    }
    CloseHandle(h);
    if (n == 0 || n >= out.size())
        return path;
    out.resize(n);
    // "\\?\C:\..." is a plain path after its prefix; "\\?\UNC\server\..." a share's.
    if (out.rfind(L"\\\\?\\UNC\\", 0) == 0)
        return L"\\\\" + out.substr(8);
    if (out.rfind(L"\\\\?\\", 0) == 0)
        return out.substr(4);
    return out;
}

} // namespace

std::optional<WriteError> writeFileAtomically(const std::string& path, std::string_view bytes)
{
    const auto named = wideFromUtf8(path);
    if (!named || named->empty())
        return fault(WriteFault::FolderRefused,
                     fillText(tx("Evidor", "Súbor %1 sa nedá vytvoriť: názov súboru nie je platný"), {path}));
    const std::optional<std::wstring> target = finalTarget(*named);
    const DWORD attributes = GetFileAttributesW(target->c_str());
    if (auto refused = refusedTarget(path, attributes))
        return refused;

    std::wstring tmp;
    const HANDLE h = createTemporary(*target, tmp);
    if (h == INVALID_HANDLE_VALUE) {
        const DWORD code = GetLastError();
        return fault(code == ERROR_FILENAME_EXCED_RANGE ? WriteFault::NameTooLong : WriteFault::FolderRefused,
                     fillText(tx("Evidor", "Vedľa súboru %1 sa nedá vytvoriť dočasný súbor: %2"),
                              {path, systemText(code)}));
    }
    auto failed = [&](const char* what, DWORD code) {
        DeleteFileW(tmp.c_str());
        return fault(WriteFault::WriteFailed, fillText(tx(what), {path, systemText(code)}));
    };
    std::size_t done = 0;
    while (done < bytes.size()) {
        DWORD written = 0;
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, 1u << 30));
        if (!WriteFile(h, bytes.data() + done, chunk, &written, nullptr) || written == 0) {
            const DWORD code = GetLastError();
            CloseHandle(h);
            return failed(kCannotWrite, code);
        }
        done += written;
    }
    if (!FlushFileBuffers(h)) {
        const DWORD code = GetLastError();
        CloseHandle(h);
        return failed(kCannotWrite, code);
    }
    CloseHandle(h);
    // ReplaceFileW keeps the replaced file's attributes and permissions; a new file is moved.
    const bool replaced = attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY) &&
                          ReplaceFileW(target->c_str(), tmp.c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS,
                                       nullptr, nullptr);
    if (!replaced &&
        !MoveFileExW(tmp.c_str(), target->c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return failed(kCannotReplace, GetLastError());
    // Not every ReplaceFileW keeps the hidden and system attributes (Wine's does not).
    constexpr DWORD kept = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;
    if (attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY) &&
        (attributes & kept)) {
        const DWORD now = GetFileAttributesW(target->c_str());
        if (now != INVALID_FILE_ATTRIBUTES && (now & kept) != (attributes & kept))
            SetFileAttributesW(target->c_str(), (now & ~kept & ~FILE_ATTRIBUTE_NORMAL) | (attributes & kept));
    }
    return std::nullopt;
}
#else
namespace {

// The rename that replaces a file needs only the folder's permission, and root writes any file
// anyway, so the file's own permission bits are checked here, as an open for writing by its
// owner would honour them. A folder in the file's place fails at the rename.
std::optional<WriteError> refusedTarget(const std::string& path, const struct stat& st)
{
    if (S_ISDIR(st.st_mode))
        return std::nullopt;
    if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
        return fault(WriteFault::TargetNotWritable, readOnly(path));
    if (::access(path.c_str(), W_OK) != 0 && (errno == EACCES || errno == EROFS))
        return fault(WriteFault::TargetNotWritable,
                     fillText(tx("Evidor", "Súbor %1 sa nedá prepísať: %2"), {path, std::strerror(errno)}));
    return std::nullopt;
}

// A symbolic link stays a link: the file it points to (created when the link dangles) is what
// gets replaced, in its own folder. A loop of links is left to fail as the system reports it.
std::string finalTarget(std::string path)
{
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st
        {
        };
        if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            return path;
        std::string link(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 255) + 1, '\0');
        const ssize_t n = ::readlink(path.c_str(), link.data(), link.size());
        if (n <= 0 || static_cast<std::size_t>(n) >= link.size())
            return path;
        link.resize(static_cast<std::size_t>(n));
        if (link.front() == '/') {
            path = link;
        } else {
            const auto slash = path.rfind('/');
            path = slash == std::string::npos ? link : path.substr(0, slash + 1) + link;
        }
    }
    return path;
}

} // namespace

std::optional<WriteError> writeFileAtomically(const std::string& named, std::string_view bytes)
{
    const std::string path = finalTarget(named);
    struct stat old
    {
    };
    const bool exists = ::stat(path.c_str(), &old) == 0;
    if (exists)
        if (auto refused = refusedTarget(path, old))
            return refused;

    const auto slash = path.rfind('/');
    const std::string dir = slash == std::string::npos ? "." : path.substr(0, slash == 0 ? 1 : slash);
    std::string tmpl = (slash == std::string::npos ? std::string() : path.substr(0, slash + 1)) + "." +
                       path.substr(slash == std::string::npos ? 0 : slash + 1) + ".XXXXXX";
    const int fd = ::mkstemp(tmpl.data());
    if (fd < 0)
        return fault(
            errno == ENAMETOOLONG ? WriteFault::NameTooLong : WriteFault::FolderRefused,
            fillText(tx("Evidor", "V priečinku %1 sa nedá vytvoriť súbor: %2"), {dir, std::strerror(errno)}));
    // The replaced file keeps its permissions and, where the system lets us, its owner; a new
    // file gets the usual 0644.
    if (exists) {
        [[maybe_unused]] const int owned = ::fchown(fd, old.st_uid, old.st_gid);
        ::fchmod(fd, old.st_mode & 07777);
    } else {
        ::fchmod(fd, 0644);
    }
    auto failed = [&](const char* what) {
        const std::string err = std::strerror(errno);
        ::unlink(tmpl.c_str());
        return fault(WriteFault::WriteFailed, fillText(tx(what), {path, err}));
    };
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            const int err = errno;
            ::close(fd);
            errno = err;
            return failed(kCannotWrite);
        }
        done += static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0) {
        const int err = errno;
        ::close(fd);
        errno = err;
        return failed(kCannotWrite);
    }
    if (::close(fd) != 0)
        return failed(kCannotWrite);
    if (::rename(tmpl.c_str(), path.c_str()) != 0)
        return failed(kCannotReplace);
    return std::nullopt;
}
#endif

#ifdef _WIN32
bool fileNameFits(const std::string& dir, std::string_view name)
{
    // The temporary's name: ".", the name, ".", the process, "-", a counter, "-", a tick, ".tmp".
    constexpr std::size_t temporaryExtra = 1 + 1 + 10 + 1 + 10 + 1 + 5 + 4;
    const auto wideName = wideFromUtf8(std::string(name));
    const auto wideDir = wideFromUtf8(dir);
    if (!wideName || !wideDir)
        return false;
    // A name of a folder holds at most 255 characters, and a path without the long-path prefix
    // (as the meter opens it) fewer than MAX_PATH.
    const std::size_t longest = wideName->size() + temporaryExtra;
    return longest <= 255 && wideDir->size() + 1 + longest < MAX_PATH;
}
#else
bool fileNameFits(const std::string& dir, std::string_view name)
{
    // The temporary's name: ".", the name, ".XXXXXX".
    constexpr std::size_t temporaryExtra = 1 + 7;
    const long limit = ::pathconf(dir.empty() ? "." : dir.c_str(), _PC_NAME_MAX);
    const std::size_t longest = limit > 0 ? static_cast<std::size_t>(limit) : 255;
    return name.size() + temporaryExtra <= longest;
}
#endif

} // namespace evidor
