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

void writeCell(std::string& out, std::string text)
{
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

} // namespace

std::string csvDocument(const GridTable& table)
{
    std::string out = "\xEF\xBB\xBF";
    // The context first, a label and its value a row, then an empty row before the table.
    for (const auto& [label, value] : table.context) {
        writeCell(out, label);
        out += ';';
        writeCell(out, value);
        out += "\r\n";
    }
    if (!table.context.empty())
        out += "\r\n";
    for (int r = 0; r < table.rows; ++r) {
        for (int c = 0; c < table.columns; ++c) {
            if (c)
                out += ';';
            writeCell(out, table.cell(r, c));
        }
        out += "\r\n";
    }
    return out;
}

} // namespace evidor
