// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "HiveBatch.h"

#include <algorithm>

namespace evidor {

bool HiveBatch::keyExists(std::string_view path)
{
    for (auto c = m_changes.rbegin(); c != m_changes.rend(); ++c) {
        // A key made makes every key above it; a key deleted deletes every key below it.
        if (c->kind == HiveChange::Kind::CreateKey && isKeyAtOrBelow(c->path, path))
            return true;
        if (c->kind == HiveChange::Kind::DeleteKey && isKeyAtOrBelow(path, c->path))
            return false;
    }
    return m_inner.keyExists(path);
}

bool HiveBatch::createKey(std::string_view path)
{
    m_changes.push_back({HiveChange::Kind::CreateKey, joinKeyPath(path, {}), {}, {}});
    return true;
}

std::optional<HiveValue> HiveBatch::readValue(std::string_view path, std::string_view name)
{
    const std::string key = joinKeyPath(path, {});
    for (auto c = m_changes.rbegin(); c != m_changes.rend(); ++c) {
        const bool sameValue = sameHiveName(c->path, key) && sameHiveName(c->name, name);
        if (c->kind == HiveChange::Kind::WriteString && sameValue)
            return HiveValue{HiveType::String, c->text};
        if ((c->kind == HiveChange::Kind::DeleteValue && sameValue) ||
            (c->kind == HiveChange::Kind::DeleteKey && isKeyAtOrBelow(key, c->path)))
            return std::nullopt;
    }
    return m_inner.readValue(path, name);
}

bool HiveBatch::writeString(std::string_view path, std::string_view name, std::string_view text)
{
    m_changes.push_back(
        {HiveChange::Kind::WriteString, joinKeyPath(path, {}), std::string(name), std::string(text)});
    return true;
}

bool HiveBatch::deleteValue(std::string_view path, std::string_view name)
{
    const bool there = readValue(path, name).has_value();
    m_changes.push_back({HiveChange::Kind::DeleteValue, joinKeyPath(path, {}), std::string(name), {}});
    return there;
}

bool HiveBatch::deleteKey(std::string_view path)
{
    const bool there = !splitKeyPath(path).empty() && keyExists(path);
    m_changes.push_back({HiveChange::Kind::DeleteKey, joinKeyPath(path, {}), {}, {}});
    return there;
}

std::vector<std::string> HiveBatch::subkeyNames(std::string_view path)
{
    const auto depth = splitKeyPath(path).size();
    std::vector<std::string> candidates = m_inner.subkeyNames(path);
    for (const auto& c : m_changes)
        if (c.kind == HiveChange::Kind::CreateKey && isKeyAtOrBelow(c.path, path)) {
            const auto parts = splitKeyPath(c.path);
            if (parts.size() > depth)
                candidates.push_back(parts[depth]);
        }
    std::vector<std::string> names;
    for (const auto& name : candidates) {
        const bool seen = std::any_of(names.begin(), names.end(),
                                      [&](const std::string& n) { return sameHiveName(n, name); });
        if (!seen && keyExists(joinKeyPath(path, name)))
            names.push_back(name);
    }
    return names;
}

std::optional<std::size_t> HiveBatch::commit()
{
    return m_inner.applyChanges(m_changes);
}

} // namespace evidor
