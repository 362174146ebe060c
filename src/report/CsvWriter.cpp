// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CsvWriter.h"

namespace evidor {

namespace {

bool looksLikeFormula(const std::string& text)
{
    if (text.empty())
        return false;
    const char first = text[0];
    if (first == '=' || first == '@')
        return true;
    // "-1,00 Sk" is a negative price, not a formula.
    if (first == '+' || first == '-')
        return text.size() == 1 || !(text[1] >= '0' && text[1] <= '9');
    return false;
}

} // namespace

std::string csvDocument(const GridTable& table)
{
    std::string out = "\xEF\xBB\xBF";
    for (int r = 0; r < table.rows; ++r) {
        for (int c = 0; c < table.columns; ++c) {
            if (c)
                out += ';';
            std::string text = table.cell(r, c);
            if (looksLikeFormula(text))
                text.insert(0, 1, '\'');
            if (text.find_first_of(";\"\r\n") != std::string::npos) {
                out += '"';
                for (const char ch : text) {
                    if (ch == '"')
                        out += '"';
                    out += ch;
                }
                out += '"';
            } else {
                out += text;
            }
        }
        out += "\r\n";
    }
    return out;
}

} // namespace evidor
