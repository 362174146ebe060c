// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TextEscape.h"

#include "platform/Cp1250.h"
#include "platform/Utf8.h"

#include <cstdint>
#include <cstdio>

namespace evidor {

namespace {

template <typename F> void forEachCodePoint(std::string_view text, F&& f)
{
    std::size_t i = 0;
    while (i < text.size()) {
        if (const auto cp = decodeUtf8(text, i)) {
            f(*cp);
        } else {
            ++i;
            f(U'\uFFFD');
        }
    }
}

} // namespace

std::string rtfEscape(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size() + 8);
    forEachCodePoint(utf8, [&](char32_t cp) {
        if (cp == '\\' || cp == '{' || cp == '}') {
            out += '\\';
            out += static_cast<char>(cp);
        } else if (cp == '\n') {
            out += "\\line ";
        } else if (cp >= 0x20 && cp < 0x7F) {
            out += static_cast<char>(cp);
        } else if (cp < 0x20 || cp == 0x7F) {
            out += ' '; // control characters have no place in a cell
        } else {
            std::string one;
            appendUtf8(one, cp);
            const auto ansi = utf8ToCp1250(one);
            char buf[24];
            if (ansi && ansi->size() == 1) {
                // The document's own code page, which every reader takes.
                std::snprintf(buf, sizeof buf, "\\'%02x", static_cast<unsigned char>((*ansi)[0]));
                out += buf;
                return;
            }
            // \u takes a signed 16-bit number; characters beyond the BMP go as their two surrogates.
            auto unit = [&](unsigned u) {
                std::snprintf(buf, sizeof buf, "\\u%d?", static_cast<int>(static_cast<std::int16_t>(u)));
                out += buf;
            };
            if (cp > 0xFFFF) {
                const char32_t v = cp - 0x10000;
                unit(0xD800 + (v >> 10));
                unit(0xDC00 + (v & 0x3FF));
            } else {
                unit(cp);
            }
        }
    });
    return out;
}

std::string htmlEscape(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size());
    for (const char c : utf8) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

std::u16string utf16Of(std::string_view utf8)
{
    std::u16string out;
    out.reserve(utf8.size());
    forEachCodePoint(utf8, [&](char32_t cp) {
        if (cp > 0xFFFF) {
            const char32_t v = cp - 0x10000;
            out += static_cast<char16_t>(0xD800 + (v >> 10));
            out += static_cast<char16_t>(0xDC00 + (v & 0x3FF));
        } else {
            out += static_cast<char16_t>(cp);
        }
    });
    return out;
}

} // namespace evidor
