// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WholeFile.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#ifdef _WIN32
#include "platform/NativePath.h"

#include <io.h>
#include <windows.h>
#else
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace evidor {

namespace {

#ifdef _WIN32
using StatBuf = struct _stat64;
int openRead(const std::string& path)
{
    const auto wide = wideFromUtf8(path);
    if (!wide) {
        errno = ENOENT; // no file can have that name
        return -1;
    }
    const int fd = ::_wopen(wide->c_str(), _O_RDONLY | _O_BINARY);
    // Windows refuses to open a folder with "access denied"; it is no file rather than locked.
    if (fd < 0 && errno == EACCES) {
        const DWORD attributes = GetFileAttributesW(wide->c_str());
        if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY))
            errno = EISDIR;
    }
    return fd;
}
int statOf(int fd, StatBuf& st)
{
    return ::_fstat64(fd, &st);
}
long long readSome(int fd, char* to, std::size_t n)
{
    return ::_read(fd, to, static_cast<unsigned>(std::min<std::size_t>(n, 1u << 30)));
}
void closeFile(int fd)
{
    ::_close(fd);
}
bool isRegular(const StatBuf& st)
{
    return (st.st_mode & _S_IFMT) == _S_IFREG;
}
bool seekTo(int fd, std::uint64_t offset)
{
    return ::_lseeki64(fd, static_cast<long long>(offset), SEEK_SET) >= 0;
}
// The volume and the file index of an open file (a stat's inode is always 0 on Windows).
FileIdentity identityOf(HANDLE handle, const StatBuf& st)
{
    FileIdentity id;
    id.size = st.st_size > 0 ? static_cast<std::uint64_t>(st.st_size) : 0;
    BY_HANDLE_FILE_INFORMATION info{};
    if (handle != INVALID_HANDLE_VALUE && GetFileInformationByHandle(handle, &info)) {
        id.device = info.dwVolumeSerialNumber;
        id.index = std::uint64_t{info.nFileIndexHigh} << 32 | info.nFileIndexLow;
    }
    return id;
}
FileIdentity identityOf(int fd, const StatBuf& st)
{
    return identityOf(reinterpret_cast<HANDLE>(::_get_osfhandle(fd)), st);
}
#else
using StatBuf = struct stat;
int openRead(const std::string& path)
{
    // Not blocking: a pipe of that name must not wait for a writer before it is refused.
    return ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
}
int statOf(int fd, StatBuf& st)
{
    return ::fstat(fd, &st);
}
long long readSome(int fd, char* to, std::size_t n)
{
    return ::read(fd, to, n);
}
void closeFile(int fd)
{
    ::close(fd);
}
bool isRegular(const StatBuf& st)
{
    return S_ISREG(st.st_mode);
}
bool seekTo(int fd, std::uint64_t offset)
{
    return ::lseek(fd, static_cast<off_t>(offset), SEEK_SET) >= 0;
}
FileIdentity identityOf(const StatBuf& st)
{
    FileIdentity id;
    id.device = static_cast<std::uint64_t>(st.st_dev);
    id.index = static_cast<std::uint64_t>(st.st_ino);
    id.size = st.st_size > 0 ? static_cast<std::uint64_t>(st.st_size) : 0;
    return id;
}
FileIdentity identityOf(int, const StatBuf& st)
{
    return identityOf(st);
}
#endif

WholeFile failure(ReadFault fault, int err)
{
    WholeFile f;
    f.fault = fault;
    f.error = std::strerror(err);
    return f;
}

} // namespace

namespace {

// Opens `path` as a plain file for a whole-file read, with its size; or the fault.
struct OpenedFile
{
    int fd = -1;
    std::size_t size = 0;
    FileIdentity identity;
    std::optional<WholeFile> failed;
};

OpenedFile openPlainFile(const std::string& path)
{
    OpenedFile f;
    f.fd = openRead(path);
    if (f.fd < 0) {
        const int err = errno;
        if (err == ENOENT)
            f.failed = failure(ReadFault::Missing, err);
        else
            f.failed = failure(err == EISDIR ? ReadFault::NotAFile : ReadFault::Unreadable, err);
        return f;
    }
    StatBuf st{};
    if (statOf(f.fd, st) != 0) {
        const int err = errno;
        closeFile(f.fd);
        f.failed = failure(ReadFault::Unreadable, err);
        return f;
    }
    // Only a plain file's size means anything: a folder opens on some systems and reports a size
    // no buffer could hold, a device or a pipe reports none.
    if (!isRegular(st)) {
        closeFile(f.fd);
        f.failed = failure(ReadFault::NotAFile, EISDIR);
        return f;
    }
    f.size = st.st_size > 0 ? static_cast<std::size_t>(st.st_size) : 0;
    f.identity = identityOf(f.fd, st);
    return f;
}

// Reads an open file from where it stands to its end and closes it.
WholeFile readOpenFile(int fd, std::size_t sizeHint, std::size_t padding, std::size_t spare = 0)
{
    WholeFile out;
    // One byte more than the size, so a file that has not grown is read in one pass and seen to
    // end there.
    std::size_t capacity = (sizeHint > 0 ? sizeHint + 1 : 4096) + spare;
    out.bytes.reset(static_cast<char*>(allocateLarge(capacity + padding)));
    for (;;) {
        if (out.size == capacity) {
            if (capacity > std::numeric_limits<std::size_t>::max() / 4) {
                closeFile(fd);
                return failure(ReadFault::Unreadable, EFBIG);
            }
            LargeChars bigger(static_cast<char*>(allocateLarge(capacity * 2 + padding)));
            std::memcpy(bigger.get(), out.bytes.get(), out.size);
            out.bytes = std::move(bigger);
            capacity *= 2;
        }
        const long long n = readSome(fd, out.bytes.get() + out.size, capacity - out.size);
        if (n < 0) {
            const int err = errno;
            if (err == EINTR)
                continue;
            closeFile(fd);
            return failure(ReadFault::Unreadable, err);
        }
        if (n == 0)
            break;
        out.size += static_cast<std::size_t>(n);
    }
    closeFile(fd);
    std::memset(out.bytes.get() + out.size, 0, padding);
    out.capacity = capacity;
    return out;
}

std::size_t pageSize()
{
#ifdef _WIN32
    SYSTEM_INFO info;
    GetSystemInfo(&info);
    return info.dwPageSize;
#else
    const long page = ::sysconf(_SC_PAGESIZE);
    return page > 0 ? static_cast<std::size_t>(page) : 4096;
#endif
}

// The first `size` bytes of an open file mapped read-only; nullptr when the system will not map it.
const char* mapOpenFile(int fd, std::size_t size, bool populate)
{
#ifdef _WIN32
    (void)populate;
    const auto handle = reinterpret_cast<HANDLE>(::_get_osfhandle(fd));
    if (handle == INVALID_HANDLE_VALUE)
        return nullptr;
    const auto length = static_cast<unsigned long long>(size);
    HANDLE section = CreateFileMappingW(handle, nullptr, PAGE_READONLY, static_cast<DWORD>(length >> 32),
                                        static_cast<DWORD>(length & 0xFFFFFFFFu), nullptr);
    if (!section)
        return nullptr;
    // The view keeps the section alive.
    void* view = MapViewOfFile(section, FILE_MAP_READ, 0, 0, size);
    CloseHandle(section);
    return static_cast<const char*>(view);
#else
    int flags = MAP_PRIVATE;
#ifdef MAP_POPULATE
    // Populated at once when every page is kept: one call is cheaper than a fault a page.
    if (populate)
        flags |= MAP_POPULATE;
#else
    (void)populate;
#endif
    void* p = ::mmap(nullptr, size, PROT_READ, flags, fd, 0);
    return p == MAP_FAILED ? nullptr : static_cast<const char*>(p);
#endif
}

void unmap(const char* data, std::size_t length) noexcept
{
#ifdef _WIN32
    (void)length;
    UnmapViewOfFile(data);
#else
    ::munmap(const_cast<char*>(data), length);
#endif
}

} // namespace

WholeFile readFileBytes(const std::string& path, std::size_t padding, std::size_t spare)
{
    OpenedFile f = openPlainFile(path);
    if (f.failed)
        return std::move(*f.failed);
    WholeFile out = readOpenFile(f.fd, f.size, padding, spare);
    if (out)
        out.identity = f.identity;
    return out;
}

WholeFile readFileFrom(const std::string& path, std::uint64_t offset, std::size_t padding)
{
    OpenedFile f = openPlainFile(path);
    if (f.failed)
        return std::move(*f.failed);
    WholeFile out;
    if (f.identity.size < offset) {
        // Cut below what was read before: nothing of it is wanted.
        closeFile(f.fd);
        out.bytes.reset(static_cast<char*>(allocateLarge(padding)));
        std::memset(out.bytes.get(), 0, padding);
    } else if (!seekTo(f.fd, offset)) {
        const int err = errno;
        closeFile(f.fd);
        return failure(ReadFault::Unreadable, err);
    } else {
        out = readOpenFile(f.fd, static_cast<std::size_t>(f.identity.size - offset), padding);
    }
    if (out)
        out.identity = f.identity;
    return out;
}

std::optional<FileIdentity> fileIdentity(const std::string& path)
{
#ifdef _WIN32
    const auto wide = wideFromUtf8(path);
    if (!wide)
        return std::nullopt;
    // Attributes only, shared in every way: the meter may write, rename or delete it meanwhile.
    HANDLE h = CreateFileW(wide->c_str(), FILE_READ_ATTRIBUTES,
                           FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                           FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return std::nullopt;
    BY_HANDLE_FILE_INFORMATION info{};
    const bool ok = GetFileInformationByHandle(h, &info) != 0;
    CloseHandle(h);
    if (!ok || (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
        return std::nullopt;
    FileIdentity id;
    id.device = info.dwVolumeSerialNumber;
    id.index = std::uint64_t{info.nFileIndexHigh} << 32 | info.nFileIndexLow;
    id.size = std::uint64_t{info.nFileSizeHigh} << 32 | info.nFileSizeLow;
    return id;
#else
    struct stat st
    {
    };
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return std::nullopt;
    return identityOf(st);
#endif
}

FileView::FileView(LargeChars bytes, std::size_t size, std::size_t readable, std::size_t allocated)
    : m_data(bytes.get()), m_size(size), m_readable(readable), m_bytes(std::move(bytes)),
      m_allocated(std::max(allocated, readable))
{
}

FileView::FileView(FileView&& other) noexcept
    : m_data(std::exchange(other.m_data, nullptr)), m_size(std::exchange(other.m_size, 0)),
      m_readable(std::exchange(other.m_readable, 0)), m_bytes(std::move(other.m_bytes)),
      m_allocated(std::exchange(other.m_allocated, 0)), m_mapLength(std::exchange(other.m_mapLength, 0))
{
}

FileView& FileView::operator=(FileView&& other) noexcept
{
    if (this != &other) {
        release();
        m_data = std::exchange(other.m_data, nullptr);
        m_size = std::exchange(other.m_size, 0);
        m_readable = std::exchange(other.m_readable, 0);
        m_bytes = std::move(other.m_bytes);
        m_allocated = std::exchange(other.m_allocated, 0);
        m_mapLength = std::exchange(other.m_mapLength, 0);
    }
    return *this;
}

FileView::~FileView()
{
    release();
}

void FileView::release() noexcept
{
    if (m_mapLength != 0)
        unmap(m_data, m_mapLength);
    m_bytes.reset();
    m_data = nullptr;
    m_size = m_readable = m_allocated = m_mapLength = 0;
}

void FileView::append(std::string_view more, std::size_t padding)
{
    if (m_mapLength != 0)
        throw std::logic_error("a mapped file cannot be appended to");
    padding = std::max(padding, m_readable - m_size);
    const std::size_t need = m_size + more.size() + padding;
    if (need > m_allocated || !m_bytes) {
        // Grown by half, so a long run of small appends copies the bytes a bounded number of times.
        const std::size_t allocated = std::max(need, m_allocated + m_allocated / 2);
        LargeChars bigger(static_cast<char*>(allocateLarge(allocated)));
        if (m_size > 0)
            std::memcpy(bigger.get(), m_bytes.get(), m_size);
        m_bytes = std::move(bigger);
        m_allocated = allocated;
        m_data = m_bytes.get();
    }
    if (!more.empty())
        std::memcpy(m_bytes.get() + m_size, more.data(), more.size());
    m_size += more.size();
    std::memset(m_bytes.get() + m_size, 0, padding);
    m_readable = m_size + padding;
}

void FileView::dropPages(std::size_t from, std::size_t to) const noexcept
{
#ifdef __linux__
    if (m_mapLength == 0)
        return;
    static const std::size_t page = pageSize();
    const auto begin = reinterpret_cast<std::uintptr_t>(m_data) + from;
    const std::uintptr_t first = (begin + page - 1) / page * page;
    const std::uintptr_t last =
        (reinterpret_cast<std::uintptr_t>(m_data) + std::min(to, m_mapLength)) / page * page;
    if (first < last)
        ::madvise(reinterpret_cast<void*>(first), last - first, MADV_DONTNEED);
#else
    // Elsewhere the pages stay until the view goes.
    (void)from;
    (void)to;
#endif
}

struct FileViewMaker
{
    static FileView mapping(const char* data, std::size_t size, std::size_t readable)
    {
        FileView v;
        v.m_data = data;
        v.m_size = size;
        v.m_readable = readable;
        v.m_mapLength = size;
        return v;
    }
};

MappedFile mapFileBytes(const std::string& path, std::size_t padding, bool keepsAll)
{
    MappedFile out;
    OpenedFile f = openPlainFile(path);
    if (f.failed) {
        out.fault = f.failed->fault;
        out.error = std::move(f.failed->error);
        return out;
    }
    // An empty file has nothing to map.
    if (f.size > 0) {
        if (const char* data = mapOpenFile(f.fd, f.size, keepsAll)) {
            closeFile(f.fd);
            const std::size_t page = pageSize();
            // The rest of the last page reads as zeros (or as what was appended since).
            out.bytes = FileViewMaker::mapping(data, f.size, (f.size + page - 1) / page * page);
            return out;
        }
    }
    WholeFile read = readOpenFile(f.fd, f.size, padding);
    if (!read) {
        out.fault = read.fault;
        out.error = std::move(read.error);
        return out;
    }
    out.bytes = FileView(std::move(read.bytes), read.size, read.size + padding);
    return out;
}

std::optional<std::string> readWholeFile(const std::string& path)
{
    const WholeFile file = readFileBytes(path);
    if (!file)
        return std::nullopt;
    return std::string(file.view());
}

} // namespace evidor
