// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <concepts>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace evidor {

/// Writes one JSON document, indented two blanks a level, ended by a line feed. Texts are
/// written as UTF-8; a byte that is not part of valid UTF-8 becomes U+FFFD, so the document is
/// always valid.
class JsonWriter
{
public:
    explicit JsonWriter(std::ostream& out) : m_out(out) {}

    JsonWriter& beginObject();
    JsonWriter& endObject();
    JsonWriter& beginArray();
    JsonWriter& endArray();
    /// The name of the next member of the object being written.
    JsonWriter& key(std::string_view name);
    JsonWriter& value(std::int64_t number);
    template <std::integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, std::int64_t>) JsonWriter& value(T number)
    {
        return value(static_cast<std::int64_t>(number));
    }
    JsonWriter& value(std::string_view text);
    JsonWriter& value(const char* text) { return value(std::string_view(text)); }
    JsonWriter& value(bool flag);
    JsonWriter& null();

    /// A member: key and value.
    template <typename T> JsonWriter& member(std::string_view name, const T& v)
    {
        key(name);
        return value(v);
    }

    /// A JSON string literal of `text`, quotes included.
    static std::string quote(std::string_view text);

private:
    void beforeValue();
    JsonWriter& close(char bracket);
    void newline();

    std::ostream& m_out;
    std::vector<bool> m_first; ///< per open level: nothing written in it yet
    bool m_afterKey = false;
};

} // namespace evidor
