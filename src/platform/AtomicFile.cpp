#include "AtomicFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>

#ifdef _WIN32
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
#else
    constexpr char sep = '/';
#endif
    if (dir.empty())
        return name;
    return dir.back() == sep ? dir + name : dir + sep + name;
}

namespace {

WriteError fault(WriteFault kind, std::string text)
{
    return {kind, std::move(text)};
}

} // namespace

#ifdef _WIN32
namespace {

// The read-only attribute is what Windows users set to protect a file. A folder in the file's
// place fails at the rename.
std::optional<WriteError> refusedTarget(const std::string& path)
{
    const DWORD attributes = GetFileAttributesA(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY))
        return std::nullopt;
    if (attributes & FILE_ATTRIBUTE_READONLY)
        return fault(WriteFault::TargetNotWritable, path + " is read-only");
    return std::nullopt;
}

} // namespace

std::optional<WriteError> writeFileAtomically(const std::string& path, std::string_view bytes)
{
    if (auto refused = refusedTarget(path))
        return refused;
    const std::string tmp = path + ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        if (!out)
            return fault(WriteFault::FolderRefused, "Cannot create " + tmp);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.flush();
        if (!out) {
            out.close();
            std::remove(tmp.c_str());
            return fault(WriteFault::WriteFailed, "Cannot write " + tmp);
        }
    }
    if (!MoveFileExA(tmp.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        std::remove(tmp.c_str());
        return fault(WriteFault::WriteFailed, "Cannot replace " + path);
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
        return fault(WriteFault::TargetNotWritable, path + " is read-only");
    if (::access(path.c_str(), W_OK) != 0 && (errno == EACCES || errno == EROFS))
        return fault(WriteFault::TargetNotWritable, path + ": " + std::strerror(errno));
    return std::nullopt;
}

} // namespace

std::optional<WriteError> writeFileAtomically(const std::string& path, std::string_view bytes)
{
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
        return fault(WriteFault::FolderRefused,
                     "Cannot create a file in " + dir + ": " + std::strerror(errno));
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
        return fault(WriteFault::WriteFailed, what + path + ": " + err);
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
            return failed("Cannot write ");
        }
        done += static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0) {
        const int err = errno;
        ::close(fd);
        errno = err;
        return failed("Cannot write ");
    }
    if (::close(fd) != 0)
        return failed("Cannot write ");
    if (::rename(tmpl.c_str(), path.c_str()) != 0)
        return failed("Cannot replace ");
    return std::nullopt;
}
#endif

} // namespace evidor
