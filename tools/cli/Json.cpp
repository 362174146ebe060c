// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Json.h"

#include "platform/Utf8.h"

#include <cstdio>

namespace evidor {

std::string JsonWriter::quote(std::string_view text)
{
    std::string q = "\"";
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t start = i;
        const auto cp = decodeUtf8(text, i);
        if (!cp) {
            q += "\xEF\xBF\xBD";
            i = start + 1;
            continue;
        }
        switch (*cp) {
        case '"':
            q += "\\\"";
            break;
        case '\\':
            q += "\\\\";
            break;
        case '\n':
            q += "\\n";
            break;
        case '\r':
            q += "\\r";
            break;
        case '\t':
            q += "\\t";
            break;
        default:
            if (*cp < 0x20) {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\u%04x", static_cast<unsigned>(*cp));
                q += buf;
            } else {
                q.append(text.substr(start, i - start));
            }
        }
    }
    return q + '"';
}

void JsonWriter::newline()
{
    m_out << '\n' << std::string(2 * m_first.size(), ' ');
}

void JsonWriter::beforeValue()
{
    if (m_afterKey) {
        m_afterKey = false;
        return;
    }
    if (!m_first.empty()) {
        if (!m_first.back())
            m_out << ',';
        m_first.back() = false;
        newline();
    }
}

JsonWriter& JsonWriter::beginObject()
{
    beforeValue();
    m_out << '{';
    m_first.push_back(true);
    return *this;
}

JsonWriter& JsonWriter::close(char bracket)
{
    const bool empty = m_first.back();
    m_first.pop_back();
    if (!empty)
        newline();
    m_out << bracket;
    if (m_first.empty())
        m_out << '\n';
    return *this;
}

JsonWriter& JsonWriter::endObject()
{
    return close('}');
}

JsonWriter& JsonWriter::beginArray()
{
    beforeValue();
    m_out << '[';
    m_first.push_back(true);
    return *this;
}

JsonWriter& JsonWriter::endArray()
{
    return close(']');
}

JsonWriter& JsonWriter::key(std::string_view name)
{
    beforeValue();
    m_out << quote(name) << ": ";
    m_afterKey = true;
    return *this;
}

JsonWriter& JsonWriter::value(std::int64_t number)
{
    beforeValue();
    m_out << number;
    if (m_first.empty())
        m_out << '\n';
    return *this;
}

JsonWriter& JsonWriter::value(std::string_view text)
{
    beforeValue();
    m_out << quote(text);
    if (m_first.empty())
        m_out << '\n';
    return *this;
}

JsonWriter& JsonWriter::value(bool flag)
{
    beforeValue();
    m_out << (flag ? "true" : "false");
    if (m_first.empty())
        m_out << '\n';
    return *this;
}

JsonWriter& JsonWriter::null()
{
    beforeValue();
    m_out << "null";
    if (m_first.empty())
        m_out << '\n';
    return *this;
}

} // namespace evidor
