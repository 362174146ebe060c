// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Texts.h"

#include <vector>

namespace evidor {

namespace {

// Null until setTextTranslator is called, so until then tx returns every text unchanged.
TextTranslator g_translator = nullptr;

} // namespace

void setTextTranslator(TextTranslator translator)
{
    g_translator = translator;
}

// The context is dropped because every marked text shares the one context, so the translator is
// keyed by the text alone.
std::string tx(const char*, const char* text)
{
    return tx(text);
}

std::string tx(const char* text)
{
    return g_translator ? g_translator(text) : std::string(text);
}

std::string tx(const std::string& text)
{
    return tx(text.c_str());
}

std::string fillText(std::string_view pattern, std::initializer_list<std::string_view> args)
{
    const std::vector<std::string_view> a(args);
    std::string out;
    out.reserve(pattern.size() + 32);
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        // Example: "%2 of %1" with {"a", "b"} gives "b of a". "%3" with two arguments, "%0", and a
        // trailing "%" are copied as written.
        if (c == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            const std::size_t n = static_cast<std::size_t>(pattern[i + 1] - '1');
            if (n < a.size()) {
                out += a[n];
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

} // namespace evidor
