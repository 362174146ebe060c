// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/Hive.h"

#include <vector>

namespace evidor {

/// Collects the changes made through it and applies them to the hive below in one go (one
/// locked read-modify-write of the file hive). Reads see the hive below with the collected
/// changes on top. Changes cannot fail while they are collected: a key to make and a value to
/// write are taken as made; what cannot be made is found by commit().
class HiveBatch : public IHive
{
public:
    explicit HiveBatch(IHive& inner) : m_inner(inner) {}

    bool keyExists(std::string_view path) override;
    bool createKey(std::string_view path) override;
    std::optional<HiveValue> readValue(std::string_view path, std::string_view name) override;
    bool writeString(std::string_view path, std::string_view name, std::string_view text) override;
    bool deleteValue(std::string_view path, std::string_view name) override;
    bool deleteKey(std::string_view path) override;
    std::vector<std::string> subkeyNames(std::string_view path) override;

    const std::vector<HiveChange>& changes() const { return m_changes; }
    /// Applies the collected changes to the hive below (see IHive::applyChanges); the index in
    /// changes() of the change that could not be made, or nothing.
    std::optional<std::size_t> commit();

private:
    IHive& m_inner;
    std::vector<HiveChange> m_changes;
};

} // namespace evidor
