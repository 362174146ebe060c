// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/Hive.h"

#include <string>

namespace evidor {

/// HKEY_CURRENT_USER of the Windows registry. Each call opens the keys it needs and closes
/// them again before it returns.
class WinHive : public IHive
{
public:
    /// The hive's root is `root` below HKEY_CURRENT_USER (which must exist for the calls to
    /// succeed); the program uses HKEY_CURRENT_USER itself, tests a key of their own.
    explicit WinHive(std::string root = {}) : m_root(std::move(root)) {}

    bool keyExists(std::string_view path) override;
    bool createKey(std::string_view path) override;
    std::optional<HiveValue> readValue(std::string_view path, std::string_view name) override;
    bool writeString(std::string_view path, std::string_view name, std::string_view text) override;
    bool deleteValue(std::string_view path, std::string_view name) override;
    bool deleteKey(std::string_view path) override;
    std::vector<std::string> subkeyNames(std::string_view path) override;

private:
    std::optional<std::wstring> keyPath(std::string_view path) const;

    std::string m_root;
};

} // namespace evidor
