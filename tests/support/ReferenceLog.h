// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace evidor::test {

// A plain reading of the connection log's format, kept apart from the loader's fast path: fields
// as tokens across lines, the rest of the line up to 48 bytes with its line break, only
// terminated lines. The random-log test and the log's fuzz target hold the loader to it.
struct RefRecord
{
    std::vector<std::string> texts; // Date, Day, Time, Duration, Utilisation, Isp
    std::vector<std::int64_t> numbers;
};

inline std::vector<RefRecord> referenceParse(const std::string& bytes, std::int64_t& skipped)
{
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    const std::size_t end = bytes.rfind('\n') == std::string::npos ? 0 : bytes.rfind('\n') + 1;
    std::vector<RefRecord> out;
    std::size_t pos = 0;
    skipped = 0;
    for (;;) {
        while (pos < end && blank(bytes[pos]))
            ++pos;
        if (pos >= end)
            break;
        std::vector<std::string> tokens;
        while (tokens.size() < 10) {
            while (pos < end && blank(bytes[pos]))
                ++pos;
            if (pos >= end)
                break;
            const std::size_t s = pos;
            while (pos < end && !blank(bytes[pos]))
                ++pos;
            tokens.push_back(bytes.substr(s, pos - s));
        }
        if (tokens.size() < 10) {
            ++skipped;
            break;
        }
        const std::size_t lf = bytes.find('\n', pos);
        std::string rest = bytes.substr(pos, std::min<std::size_t>(lf + 1 - pos, 48));
        pos = lf + 1;
        while (!rest.empty() && blank(rest.front()))
            rest.erase(0, 1);
        while (!rest.empty() && blank(rest.back()))
            rest.pop_back();
        RefRecord r;
        bool ok = true;
        for (int f : {4, 5, 6, 7, 8}) {
            const std::string& t = tokens[static_cast<std::size_t>(f)];
            char* stop = nullptr;
            const long long v = std::strtoll(t.c_str(), &stop, 10);
            ok = ok && stop == t.c_str() + t.size() && !t.empty() && t != "-" && t != "+" && v >= INT32_MIN &&
                 v <= INT32_MAX && !std::isspace(static_cast<unsigned char>(t[0]));
            r.numbers.push_back(v);
        }
        if (!ok) {
            ++skipped;
            continue;
        }
        auto cut = [](const std::string& s, std::size_t n) { return s.substr(0, n); };
        r.texts = {cut(tokens[0], 11), cut(tokens[2], 2), cut(tokens[1], 8),
                   cut(tokens[3], 11), cut(tokens[9], 7), rest};
        out.push_back(r);
    }
    return out;
}

} // namespace evidor::test
