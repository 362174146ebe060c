// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/NativePath.h"

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>

namespace evidor::test {

/// A fresh folder under the system's temporary directory, removed with everything in it.
class TempDir
{
public:
    TempDir() : TempDir(std::filesystem::temp_directory_path()) {}
    /// A fresh folder under `base`.
    explicit TempDir(const std::filesystem::path& base)
    {
        std::random_device rd;
        m_path = base / ("evidor-test-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(m_path);
    }
    /// A fresh folder in memory where the system has one (/dev/shm), for tests that write many
    /// files: each write is flushed to disk, which a disk makes slow.
    static TempDir inMemory()
    {
        std::error_code ec;
        if (std::filesystem::is_directory("/dev/shm", ec))
            return TempDir(std::filesystem::path("/dev/shm"));
        return TempDir();
    }
    ~TempDir()
    {
        std::error_code ec;
        std::filesystem::remove_all(m_path, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    /// Paths and names are UTF-8, as the program holds them.
    std::string path() const { return utf8FromPath(m_path); }
    std::string file(std::string_view name) const { return utf8FromPath(m_path / pathFromUtf8(name)); }
    void write(std::string_view name, std::string_view bytes) const
    {
        std::ofstream(m_path / pathFromUtf8(name), std::ios::binary)
            .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    std::string read(std::string_view name) const
    {
        std::ifstream in(m_path / pathFromUtf8(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

private:
    std::filesystem::path m_path;
};

/// The permissions a file shows after they were set to `p`: Windows keeps only whether it may
/// be written (the read-only attribute).
inline std::filesystem::perms keptPermissions(std::filesystem::perms p)
{
#ifdef _WIN32
    using P = std::filesystem::perms;
    const P read = P::owner_read | P::group_read | P::others_read;
    const P write = P::owner_write | P::group_write | P::others_write;
    return (p & write) == P::none ? read : read | write;
#else
    return p;
#endif
}

} // namespace evidor::test
