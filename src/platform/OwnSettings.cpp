// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "OwnSettings.h"

#include "platform/NativePath.h"

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <utility>

#ifndef _WIN32
#include <pwd.h>
#include <unistd.h>
#endif

namespace evidor {

namespace {

// These are the section name and key that programDir uses, and the key inside each "Folder N"
// section that names its folder.
constexpr std::string_view kGeneral = "General";
constexpr std::string_view kProgramDir = "programDir";
constexpr std::string_view kFolderDir = "dir";

// Only spaces and tabs are trimmed; CR is removed by read before this is called.
std::string trim(std::string_view s)
{
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    const auto last = s.find_last_not_of(" \t");
    return std::string(s.substr(first, last - first + 1));
}

// Encodes at most three bytes, which covers every value unescape can build from four hex digits
// (up to 0xFFFF). For example, 0x10D becomes C4 8D.
void appendCodePoint(std::string& out, std::uint32_t cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Reads both our own escapes and those of the Qt settings format the folder was kept in before.
std::string unescape(std::string_view raw)
{
    // Surrounding quotes are removed after trimming, so spaces inside them survive. For example,
    // `" a b "` gives ` a b `.
    std::string s = trim(raw);
    if (s.size() >= 2 && s.front() == '"' && s.back() == '"')
        s = s.substr(1, s.size() - 2);
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        // A backslash as the very last character has nothing to escape and is kept as it is.
        if (s[i] != '\\' || i + 1 == s.size()) {
            out += s[i];
            continue;
        }
        const char c = s[++i];
        switch (c) {
        case 'n':
            out += '\n';
            break;
        case 'r':
            out += '\r';
            break;
        case 't':
            out += '\t';
            break;
        // Reads up to four hex digits and stops early at a non-digit. For example, "\x10d" gives
        // U+010D. "\x" with no digits gives a NUL byte.
        case 'x': {
            std::uint32_t cp = 0;
            std::size_t digits = 0;
            while (digits < 4 && i + 1 < s.size() && std::isxdigit(static_cast<unsigned char>(s[i + 1]))) {
                cp = cp * 16 + static_cast<std::uint32_t>(std::stoul(std::string(1, s[++i]), nullptr, 16));
                ++digits;
            }
            appendCodePoint(out, cp);
            break;
        }
        // Any other escaped character stands for itself, so "\\" gives "\" and "\"" gives a quote.
        default:
            out += c;
        }
    }
    return out;
}

std::string escape(const std::string& value)
{
    std::string out;
    // A leading or trailing space forces quotes, because unescape would otherwise trim it away. A
    // comma or semicolon anywhere also forces quotes. Tabs are not escaped.
    bool quote = !value.empty() && (value.front() == ' ' || value.back() == ' ');
    for (char c : value) {
        switch (c) {
        case '\\':
            out += "\\\\";
            break;
        case '"':
            out += "\\\"";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case ',':
        case ';':
            quote = true;
            out += c;
            break;
        default:
            out += c;
        }
    }
    return quote ? '"' + out + '"' : out;
}

} // namespace

std::string userConfigDir()
{
#ifdef _WIN32
    // APPDATA is used only when it is set and non-empty. Otherwise the current folder is used.
    if (const char* appData = std::getenv("APPDATA"); appData && *appData)
        return appData;
    return ".";
#else
    // Only an absolute XDG_CONFIG_HOME is accepted. The fallback is HOME, and then the home folder
    // of the user's passwd entry.
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && xdg[0] == '/')
        return xdg;
    std::string home;
    if (const char* h = std::getenv("HOME"); h && *h)
        home = h;
    else if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir)
        home = pw->pw_dir;
    return home + "/.config";
#endif
}

std::string ownSettingsPath()
{
    return joinPath(joinPath(userConfigDir(), "Evidor"), "evidor.ini");
}

std::string folderKey(const std::string& dir)
{
    std::error_code ec;
    // If the path cannot be made absolute, it is used as given, and then only normalised.
    std::filesystem::path p = std::filesystem::absolute(pathFromUtf8(dir), ec);
    if (ec)
        p = pathFromUtf8(dir);
    p = p.lexically_normal();
    std::string s = utf8FromPath(p);
    // Trailing separators are removed unless the path is its own root. For example, "/data/logs/"
    // becomes "/data/logs", while "/" stays "/". p is rebuilt after each removal so the root test
    // sees the shortened path.
    while (s.size() > 1 && (s.back() == '/' || s.back() == '\\') && p.root_path() != p)
        s.pop_back(), p = pathFromUtf8(s);
    return s;
}

const std::string* OwnSettings::Section::find(std::string_view key) const
{
    // This is a linear search, and the first pair with the key wins, so a key repeated in the file
    // reads as its first value.
    for (const auto& [k, v] : values)
        if (k == key)
            return &v;
    return nullptr;
}

void OwnSettings::Section::set(std::string_view key, const std::string& value)
{
    // An empty value removes the key, so no key is ever stored with an empty value. A new key goes
    // at the end, which keeps the order of the file.
    for (auto it = values.begin(); it != values.end(); ++it)
        if (it->first == key) {
            if (value.empty())
                values.erase(it);
            else
                it->second = value;
            return;
        }
    if (!value.empty())
        values.emplace_back(std::string(key), value);
}

OwnSettings OwnSettings::read(const std::string& path, std::string* error)
{
    OwnSettings settings;
    std::error_code ec;
    // A missing file gives empty settings and leaves error untouched. Only a file that exists but
    // cannot be read fills in error.
    if (!std::filesystem::exists(pathFromUtf8(path), ec))
        return settings;
    const WholeFile file = readFileBytes(path);
    if (!file) {
        if (error)
            *error = file.error;
        return settings;
    }
    const std::string_view text = file.view();
    Section* section = nullptr;
    // Splits on LF and removes one trailing CR, so both LF and CRLF files parse. A final line
    // without a newline still counts.
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        const std::string t = trim(line);
        // Blank lines and lines starting with ';' or '#' are skipped. They are not kept, so
        // writing the file drops them.
        if (t.empty() || t.front() == ';' || t.front() == '#')
            continue;
        // Each header adds a new section, even when the name repeats. Lookups then use the first
        // matching section.
        if (t.front() == '[' && t.back() == ']') {
            settings.m_sections.push_back({t.substr(1, t.size() - 2), {}});
            section = &settings.m_sections.back();
            continue;
        }
        const auto eq = line.find('=');
        if (eq == std::string_view::npos)
            continue;
        // Values that come before any header go into a General section created for them.
        if (!section) {
            settings.m_sections.push_back({std::string(kGeneral), {}});
            section = &settings.m_sections.back();
        }
        // The key is trimmed, and the value is unescaped. A key that appears twice is stored
        // twice.
        section->values.emplace_back(trim(line.substr(0, eq)), unescape(line.substr(eq + 1)));
    }
    return settings;
}

std::optional<std::string> OwnSettings::programDir() const
{
    // Uses the first General section that holds programDir.
    for (const Section& s : m_sections)
        if (s.name == kGeneral)
            if (const std::string* v = s.find(kProgramDir))
                return *v;
    return std::nullopt;
}

void OwnSettings::setProgramDir(const std::string& dir)
{
    for (Section& s : m_sections)
        if (s.name == kGeneral) {
            s.set(kProgramDir, dir);
            return;
        }
    // A General section that is missing is inserted first, so text() writes it at the top of the
    // file.
    m_sections.insert(m_sections.begin(), Section{std::string(kGeneral), {}});
    m_sections.front().set(kProgramDir, dir);
}

const OwnSettings::Section* OwnSettings::folderSection(const std::string& dir) const
{
    // Both the requested dir and each stored dir go through folderKey. So "/a/b/" and "/a/b"
    // match. A relative stored dir is resolved against the current folder at the time of the call.
    const std::string key = folderKey(dir);
    for (const Section& s : m_sections)
        if (s.name.rfind("Folder ", 0) == 0)
            if (const std::string* d = s.find(kFolderDir); d && folderKey(*d) == key)
                return &s;
    return nullptr;
}

OwnSettings::Section* OwnSettings::folderSection(const std::string& dir)
{
    // The const overload does the search. Casting away const is sound here because this object is
    // itself non-const.
    return const_cast<Section*>(std::as_const(*this).folderSection(dir));
}

std::optional<std::string> OwnSettings::folderValue(const std::string& dir, std::string_view key) const
{
    if (const Section* s = folderSection(dir))
        if (const std::string* v = s->find(key))
            return *v;
    return std::nullopt;
}

void OwnSettings::setFolderValue(const std::string& dir, std::string_view key, const std::string& value)
{
    Section* s = folderSection(dir);
    if (!s) {
        // Setting an empty value for a folder that has no section does nothing, so no empty
        // section is created.
        if (value.empty())
            return;
        // The new number is one past the highest existing one. For example, "Folder 1" and "Folder
        // 4" lead to "Folder 5". A suffix atoi cannot read counts as 0 and does not raise the
        // number.
        int number = 1;
        for (const Section& other : m_sections)
            if (other.name.rfind("Folder ", 0) == 0)
                if (const auto n = std::atoi(other.name.c_str() + 7); n >= number)
                    number = n + 1;
        m_sections.push_back(
            {"Folder " + std::to_string(number), {{std::string(kFolderDir), folderKey(dir)}}});
        s = &m_sections.back();
    }
    s->set(key, value);
}

std::string OwnSettings::text() const
{
    std::string out;
    for (const Section& s : m_sections) {
        // A blank line separates sections; none is written before the first one.
        if (!out.empty())
            out += '\n';
        out += '[' + s.name + "]\n";
        for (const auto& [k, v] : s.values)
            out += k + '=' + escape(v) + '\n';
    }
    return out;
}

std::optional<WriteError> OwnSettings::write(const std::string& path) const
{
    std::error_code ec;
    // Errors from creating the folder are ignored. The write itself reports any failure.
    std::filesystem::create_directories(pathFromUtf8(path).parent_path(), ec);
    return writeFileAtomically(path, text());
}

} // namespace evidor
