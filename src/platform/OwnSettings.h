// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/AtomicFile.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace evidor {

/// The folder where the user's programs keep their settings: `$XDG_CONFIG_HOME`, or `~/.config`
/// when it is unset, empty or not absolute; `%APPDATA%` on Windows.
std::string userConfigDir();

/// Evidor's own settings file, `<userConfigDir>/Evidor/evidor.ini`. The meter never reads it.
std::string ownSettingsPath();

/// Evidor's own choices, kept apart from the meter's hive: the folder opened last, and values
/// that concern one meter folder (the tariff to check against when the meter names none, ...).
///
/// The file is an ini text in UTF-8: `[General]` holds `programDir`; each folder has a section
/// `[Folder N]` whose `dir` names it. Keys this version does not know are kept when it writes.
class OwnSettings
{
public:
    OwnSettings() = default;
    /// Reads `path`; a missing file gives empty settings, an unreadable one an error text.
    static OwnSettings read(const std::string& path, std::string* error = nullptr);

    std::optional<std::string> programDir() const;
    void setProgramDir(const std::string& dir);

    /// The value `key` of the meter folder `dir` (compared as absolute, normalised paths).
    std::optional<std::string> folderValue(const std::string& dir, std::string_view key) const;
    /// Sets it; an empty `value` removes it.
    void setFolderValue(const std::string& dir, std::string_view key, const std::string& value);

    /// The file's text.
    std::string text() const;
    /// Replaces `path` with the text, creating its folder when needed.
    std::optional<WriteError> write(const std::string& path) const;

private:
    struct Section
    {
        std::string name;
        std::vector<std::pair<std::string, std::string>> values;
        const std::string* find(std::string_view key) const;
        void set(std::string_view key, const std::string& value);
    };

    Section* folderSection(const std::string& dir);
    const Section* folderSection(const std::string& dir) const;

    std::vector<Section> m_sections;
};

/// `dir` absolute, normalised and without a trailing separator, as folders are compared.
std::string folderKey(const std::string& dir);

} // namespace evidor
