// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/Hive.h"
#include "platform/Prompts.h"
#include "platform/RegText.h"

#ifdef _WIN32
#include "platform/NativePath.h"
#include "platform/WinHive.h"

#include <atomic>
#include <windows.h>
#else
#include "platform/FileHive.h"
#include "support/TempDir.h"
#endif

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace evidor::test {

/// The platform's own hive backend, for one test alone: on Windows a key of its own below
/// HKEY_CURRENT_USER of the registry (the test run's Wine prefix), removed afterwards; elsewhere
/// a .reg file in a folder of its own. Behaviour tests run unchanged on both.
class TestHive : public IHive
{
public:
    explicit TestHive(IPrompts& prompts)
#ifdef _WIN32
        : m_root("Software\\EvidorTests\\" + std::to_string(GetCurrentProcessId()) + "-" +
                 std::to_string(s_count++)),
          m_hive(m_root)
    {
        (void)prompts;
        WinHive(std::string()).deleteKey(m_root);
        WinHive(std::string()).createKey(m_root);
    }
    ~TestHive() override
    {
        WinHive(std::string()).deleteKey(m_root);
    }
#else
        : m_hive(m_dir.file("registry.reg"), prompts)
    {
    }
#endif
    TestHive(const TestHive&) = delete;
    TestHive& operator=(const TestHive&) = delete;

    /// Replaces the whole hive by the keys and values of a .reg text, each value of its own
    /// type with its bytes, as the meter or regedit left them.
    void load(std::string_view regText)
    {
#ifdef _WIN32
        const auto tree = parseRegText(regText);
        ASSERT_TRUE(tree) << regText;
        WinHive(std::string()).deleteKey(m_root);
        WinHive(std::string()).createKey(m_root);
        store(*tree, m_root);
#else
        m_dir.write("registry.reg", regText);
#endif
    }

#ifndef _WIN32
    /// The .reg file as written.
    std::string fileText() const
    {
        return m_dir.read("registry.reg");
    }
#endif

    bool keyExists(std::string_view path) override
    {
        return m_hive.keyExists(path);
    }
    bool createKey(std::string_view path) override
    {
        return m_hive.createKey(path);
    }
    std::optional<HiveValue> readValue(std::string_view path, std::string_view name) override
    {
        return m_hive.readValue(path, name);
    }
    bool writeString(std::string_view path, std::string_view name, std::string_view text) override
    {
        return m_hive.writeString(path, name, text);
    }
    bool deleteValue(std::string_view path, std::string_view name) override
    {
        return m_hive.deleteValue(path, name);
    }
    bool deleteKey(std::string_view path) override
    {
        return m_hive.deleteKey(path);
    }
    std::vector<std::string> subkeyNames(std::string_view path) override
    {
        return m_hive.subkeyNames(path);
    }
    std::optional<std::size_t> applyChanges(const std::vector<HiveChange>& changes) override
    {
        return m_hive.applyChanges(changes);
    }

private:
#ifdef _WIN32
    static std::wstring wide(std::string_view utf8)
    {
        return wideFromUtf8(utf8).value_or(L"?");
    }

    void store(const RegKey& key, const std::string& path)
    {
        HKEY h = nullptr;
        ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, wide(path).c_str(), 0, nullptr, 0, KEY_ALL_ACCESS,
                                  nullptr, &h, nullptr),
                  ERROR_SUCCESS)
            << path;
        for (const RegValue& v : key.values)
            EXPECT_EQ(RegSetValueExW(h, wide(v.name).c_str(), 0, v.type,
                                     reinterpret_cast<const BYTE*>(v.data.data()),
                                     static_cast<DWORD>(v.data.size())),
                      ERROR_SUCCESS)
                << path << " " << v.name;
        RegCloseKey(h);
        for (const RegKey& sub : key.subkeys)
            store(sub, joinKeyPath(path, sub.name));
    }

    static inline std::atomic<int> s_count{0};
    std::string m_root;
    WinHive m_hive;
#else
    TempDir m_dir;
    FileHive m_hive;
#endif
};

} // namespace evidor::test
