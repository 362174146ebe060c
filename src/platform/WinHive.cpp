// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WinHive.h"

#include "platform/NativePath.h"

#include <windows.h>

namespace evidor {

namespace {

// A name or text that is not UTF-8 has no UTF-16 form; the call then fails as it does for a
// name the registry refuses.
std::optional<std::wstring> widen(std::string_view text)
{
    return wideFromUtf8(text);
}

// Owns one open registry handle and closes it when it goes out of scope, so every early return
// below releases it. Copying is deleted so the handle is closed only once.
class Key
{
public:
    Key() = default;
    ~Key()
    {
        if (m_handle)
            RegCloseKey(m_handle);
    }
    Key(const Key&) = delete;
    Key& operator=(const Key&) = delete;

    bool open(const std::optional<std::wstring>& path, REGSAM access)
    {
        // Keys are always opened under HKEY_CURRENT_USER, and a path that could not be widened
        // fails like a missing key.
        return path && RegOpenKeyExW(HKEY_CURRENT_USER, path->c_str(), 0, access, &m_handle) == ERROR_SUCCESS;
    }
    HKEY handle() const { return m_handle; }
    // Gives RegCreateKeyExW the handle slot itself, so the key it creates is owned and closed by
    // this Key.
    HKEY* out() { return &m_handle; }

private:
    HKEY m_handle = nullptr;
};

/// RegDeleteKey removes only empty keys, so the subkeys go first.
bool deleteTree(HKEY parent, const std::wstring& name)
{
    HKEY key = nullptr;
    if (RegOpenKeyExW(parent, name.c_str(), 0, KEY_READ | KEY_WRITE, &key) != ERROR_SUCCESS)
        return false;
    bool ok = true;
    wchar_t sub[256]; // key names are at most 255 characters
    while (ok) {
        // Reset on each pass because RegEnumKeyExW overwrites it with the length of the name it
        // returns.
        DWORD length = 256;
        // Always index 0: each deleted subkey shifts the rest down, so index 0 is the next one
        // left. A failure stops the loop and keeps the parent.
        const LONG r = RegEnumKeyExW(key, 0, sub, &length, nullptr, nullptr, nullptr, nullptr);
        if (r == ERROR_NO_MORE_ITEMS)
            break;
        ok = r == ERROR_SUCCESS && deleteTree(key, std::wstring(sub, length));
    }
    // Closed before the delete below, which removes the key by name from its parent.
    RegCloseKey(key);
    return ok && RegDeleteKeyW(parent, name.c_str()) == ERROR_SUCCESS;
}

} // namespace

// The registry refuses key paths with a leading backslash; the interface ignores them.
std::optional<std::wstring> WinHive::keyPath(std::string_view path) const
{
    // Joins `path` under m_root and widens it, giving nothing for text that is not UTF-8.
    return widen(joinKeyPath(m_root, path));
}

bool WinHive::keyExists(std::string_view path)
{
    Key key;
    return key.open(keyPath(path), KEY_READ);
}

bool WinHive::createKey(std::string_view path)
{
    Key key;
    const auto wide = keyPath(path);
    // RegCreateKeyExW also opens a key that already exists, so this succeeds for an existing key
    // too.
    return wide && RegCreateKeyExW(HKEY_CURRENT_USER, wide->c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                                   KEY_ALL_ACCESS, nullptr, key.out(), nullptr) == ERROR_SUCCESS;
}

std::optional<HiveValue> WinHive::readValue(std::string_view path, std::string_view name)
{
    Key key;
    if (!key.open(keyPath(path), KEY_READ))
        return std::nullopt;
    const auto wideName = widen(name);
    if (!wideName)
        return std::nullopt;
    const std::wstring& valueName = *wideName;
    DWORD type = 0;
    DWORD size = 0;
    // A first call without a buffer asks only for the value's type and its size in bytes.
    LONG r = RegQueryValueExW(key.handle(), valueName.c_str(), nullptr, &type, nullptr, &size);
    if (r != ERROR_SUCCESS)
        return std::nullopt;
    HiveValue value;
    value.type = type;
    // A value that is not a string is returned with its type only, and its text stays empty.
    if (!HiveType::isString(type))
        return value;
    std::wstring data;
    do {
        // One wide character more than the reported size, so data stored without a terminator
        // still ends in L'\0'. If the value grows between calls, ERROR_MORE_DATA reports the new
        // size and the loop tries again.
        data.assign(size / sizeof(wchar_t) + 1, L'\0');
        size = static_cast<DWORD>(data.size() * sizeof(wchar_t));
        r = RegQueryValueExW(key.handle(), valueName.c_str(), nullptr, &type,
                             reinterpret_cast<BYTE*>(data.data()), &size);
    } while (r == ERROR_MORE_DATA);
    if (r != ERROR_SUCCESS)
        return std::nullopt;
    value.type = type;
    data.resize(size / sizeof(wchar_t));
    // Stops at the first NUL, so the terminator and anything stored after it are dropped.
    value.text = utf8FromWide(std::wstring_view(data.c_str(), wcsnlen(data.c_str(), data.size())));
    return value;
}

bool WinHive::writeString(std::string_view path, std::string_view name, std::string_view text)
{
    Key key;
    if (!key.open(keyPath(path), KEY_SET_VALUE))
        return false;
    const auto data = widen(text);
    const auto valueName = widen(name);
    if (!data || !valueName)
        return false;
    // The byte count includes the terminating L'\0', e.g. "ab" is written as 6 bytes.
    return RegSetValueExW(key.handle(), valueName->c_str(), 0, REG_SZ,
                          reinterpret_cast<const BYTE*>(data->c_str()),
                          static_cast<DWORD>((data->size() + 1) * sizeof(wchar_t))) == ERROR_SUCCESS;
}

bool WinHive::deleteValue(std::string_view path, std::string_view name)
{
    Key key;
    const auto valueName = widen(name);
    return valueName && key.open(keyPath(path), KEY_SET_VALUE) &&
           RegDeleteValueW(key.handle(), valueName->c_str()) == ERROR_SUCCESS;
}

bool WinHive::deleteKey(std::string_view path)
{
    // For parts {a, b, c}, the parent is rebuilt from a and b, and c is deleted with all its
    // subkeys.
    auto parts = splitKeyPath(path);
    // An empty path names no key, so it deletes nothing rather than the root.
    if (parts.empty())
        return false;
    const auto last = widen(parts.back());
    if (!last)
        return false;
    parts.pop_back();
    std::string parent;
    for (const auto& part : parts)
        parent = joinKeyPath(parent, part);
    Key key;
    return key.open(keyPath(parent), KEY_READ | KEY_WRITE) && deleteTree(key.handle(), *last);
}

std::vector<std::string> WinHive::subkeyNames(std::string_view path)
{
    std::vector<std::string> names;
    Key key;
    if (!key.open(keyPath(path), KEY_READ))
        return names;
    DWORD count = 0;
    DWORD maxLength = 0;
    if (RegQueryInfoKeyW(key.handle(), nullptr, nullptr, nullptr, &count, &maxLength, nullptr, nullptr,
                         nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS)
        return names;
    // maxLength counts characters without the terminator, hence one more.
    std::wstring buffer(maxLength + 1, L'\0');
    for (DWORD i = 0; i < count; ++i) {
        // In and out: it carries the buffer size in and the name length back, so it is reset for
        // each entry.
        DWORD length = static_cast<DWORD>(buffer.size());
        // An entry that fails to enumerate is skipped, so fewer names than `count` may be
        // returned.
        if (RegEnumKeyExW(key.handle(), i, buffer.data(), &length, nullptr, nullptr, nullptr, nullptr) ==
            ERROR_SUCCESS)
            names.push_back(utf8FromWide(std::wstring_view(buffer.data(), length)));
    }
    return names;
}

} // namespace evidor
