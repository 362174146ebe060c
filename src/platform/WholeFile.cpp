// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WholeFile.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <limits>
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
    return f;
}

// Reads an open file to its end and closes it.
WholeFile readOpenFile(int fd, std::size_t sizeHint, std::size_t padding)
{
    WholeFile out;
    // One byte more than the size, so a file that has not grown is read in one pass and seen to
    // end there.
    std::size_t capacity = sizeHint > 0 ? sizeHint + 1 : 4096;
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

WholeFile readFileBytes(const std::string& path, std::size_t padding)
{
    OpenedFile f = openPlainFile(path);
    if (f.failed)
        return std::move(*f.failed);
    return readOpenFile(f.fd, f.size, padding);
}

FileView::FileView(LargeChars bytes, std::size_t size, std::size_t readable)
    : m_data(bytes.get()), m_size(size), m_readable(readable), m_bytes(std::move(bytes))
{
}

FileView::FileView(FileView&& other) noexcept
    : m_data(std::exchange(other.m_data, nullptr)), m_size(std::exchange(other.m_size, 0)),
      m_readable(std::exchange(other.m_readable, 0)), m_bytes(std::move(other.m_bytes)),
      m_mapLength(std::exchange(other.m_mapLength, 0))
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
    m_size = m_readable = m_mapLength = 0;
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
