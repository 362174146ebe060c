// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "NativePath.h"

#include "platform/Utf8.h"

#ifdef _WIN32
#include <windows.h>

#include <shellapi.h> // needs windows.h first
#endif

namespace evidor {

std::filesystem::path pathFromUtf8(std::string_view utf8)
{
    // Building from a u8string makes std::filesystem treat the bytes as UTF-8 on every platform.
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

std::string utf8FromPath(const std::filesystem::path& path)
{
    const std::u8string u8 = path.u8string();
    return std::string(u8.begin(), u8.end());
}

std::string withNativeSeparators(std::string path)
{
#ifdef _WIN32
    for (char& c : path)
        if (c == '/')
            c = '\\';
#endif
    return path;
}

#ifdef _WIN32
std::optional<std::wstring> wideFromUtf8(std::string_view utf8)
{
    if (utf8.empty())
        return std::wstring();
    // Empty text converts to an empty wide string rather than to nothing. An embedded NUL would
    // convert without error, so it is refused here before the conversion.
    if (!isValidUtf8(utf8) || utf8.find('\0') != std::string_view::npos)
        return std::nullopt;
    // The first call passes no buffer and only returns the length in UTF-16 units. The second call
    // fills a string of exactly that size.
    const int n = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(),
                                      static_cast<int>(utf8.size()), nullptr, 0);
    if (n <= 0)
        return std::nullopt;
    std::wstring out(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), static_cast<int>(utf8.size()), out.data(),
                        n);
    return out;
}

std::string utf8FromWide(std::wstring_view wide)
{
    if (wide.empty())
        return {};
    const int n = WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0,
                                      nullptr, nullptr);
    // If the size query fails (n <= 0), the result is an empty string, not an error.
    std::string out(static_cast<std::size_t>(n > 0 ? n : 0), '\0');
    if (n > 0)
        WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), out.data(), n, nullptr,
                            nullptr);
    return out;
}

std::vector<std::string> utf8Arguments(int argc, char** argv)
{
    int n = 0;
    LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &n);
    // If the wide command line splits into a different count than argv, the two lists cannot be
    // matched one to one, so the narrow argv is used as given. The wide array is freed in both
    // cases.
    if (!wide || n != argc) {
        if (wide)
            LocalFree(wide);
        return std::vector<std::string>(argv, argv + argc);
    }
    std::vector<std::string> args;
    for (int i = 0; i < n; ++i)
        args.push_back(utf8FromWide(wide[i]));
    LocalFree(wide);
    return args;
}

std::vector<FolderEntry> listFolder(const std::string& dir)
{
    std::vector<FolderEntry> entries;
    // An empty dir means the current folder.
    const auto wide = wideFromUtf8(dir.empty() ? "." : dir);
    if (!wide)
        return entries;
    std::wstring pattern = *wide;
    // The search pattern is the folder plus "*", with a separator added only when one is missing.
    // For example, "C:\logs" becomes "C:\logs\*" and "C:\" becomes "C:\*".
    if (pattern.back() != L'\\' && pattern.back() != L'/')
        pattern += L'\\';
    pattern += L'*';
    WIN32_FIND_DATAW found;
    HANDLE h = FindFirstFileExW(pattern.c_str(), FindExInfoBasic, &found, FindExSearchNameMatch, nullptr, 0);
    if (h == INVALID_HANDLE_VALUE)
        return entries;
    do {
        const std::wstring_view name = found.cFileName;
        if (name == L"." || name == L"..")
            continue;
        const DWORD a = found.dwFileAttributes;
        FolderEntry e;
        e.name = utf8FromWide(name);
        // A link is followed, as it is when the file is opened.
        if (a & FILE_ATTRIBUTE_REPARSE_POINT) {
            std::error_code ec;
            // The error code is ignored, so a link whose target cannot be reached counts as not a
            // regular file.
            e.regularFile = std::filesystem::is_regular_file(std::filesystem::path(*wide) / name, ec);
        } else {
            // Without a reparse point, the attributes decide: a regular file is anything that is
            // neither a folder nor a device.
            e.regularFile = (a & FILE_ATTRIBUTE_DIRECTORY) == 0 && (a & FILE_ATTRIBUTE_DEVICE) == 0;
        }
        e.hiddenOrSystem = (a & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM)) != 0;
        entries.push_back(std::move(e));
    } while (FindNextFileW(h, &found));
    FindClose(h);
    return entries;
}
#else
std::vector<std::string> utf8Arguments(int argc, char** argv)
{
    return std::vector<std::string>(argv, argv + argc);
}

std::vector<FolderEntry> listFolder(const std::string& dir)
{
    std::vector<FolderEntry> entries;
    std::error_code ec;
    // Iteration stops at the first error and keeps the entries gathered so far. A folder that
    // cannot be opened gives an empty list.
    for (std::filesystem::directory_iterator it(pathFromUtf8(dir), ec), end; !ec && it != end;
         it.increment(ec)) {
        FolderEntry e;
        e.name = utf8FromPath(it->path().filename());
        std::error_code fec;
        // If the type cannot be read, the entry counts as not a regular file.
        e.regularFile = it->is_regular_file(fec);
        e.hiddenOrSystem = e.name.starts_with('.');
        entries.push_back(std::move(e));
    }
    return entries;
}
#endif

} // namespace evidor
