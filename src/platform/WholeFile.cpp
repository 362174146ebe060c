#include "WholeFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>

#include <fcntl.h>
#include <sys/stat.h>
#ifdef _WIN32
#include "platform/NativePath.h"

#include <io.h>
#include <windows.h>
#else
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

WholeFile readFileBytes(const std::string& path, std::size_t padding)
{
    const int fd = openRead(path);
    if (fd < 0) {
        const int err = errno;
        if (err == ENOENT)
            return failure(ReadFault::Missing, err);
        return failure(err == EISDIR ? ReadFault::NotAFile : ReadFault::Unreadable, err);
    }
    StatBuf st{};
    if (statOf(fd, st) != 0) {
        const int err = errno;
        closeFile(fd);
        return failure(ReadFault::Unreadable, err);
    }
    // Only a plain file's size means anything: a folder opens on some systems and reports a size
    // no buffer could hold, a device or a pipe reports none.
    if (!isRegular(st)) {
        closeFile(fd);
        return failure(ReadFault::NotAFile, EISDIR);
    }
    WholeFile out;
    // One byte more than the size, so a file that has not grown is read in one pass and seen to
    // end there.
    std::size_t capacity = st.st_size > 0 ? static_cast<std::size_t>(st.st_size) + 1 : 4096;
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

std::optional<std::string> readWholeFile(const std::string& path)
{
    const WholeFile file = readFileBytes(path);
    if (!file)
        return std::nullopt;
    return std::string(file.view());
}

} // namespace evidor
