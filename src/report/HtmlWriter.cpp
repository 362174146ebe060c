// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "HtmlWriter.h"

#include "TextEscape.h"

#include "platform/Texts.h"

namespace evidor {

std::string htmlDocument(const GridTable& table)
{
    // The title a browser prints at the top of each page: the same as the program's printout.
    const std::string title =
        htmlEscape(table.title.empty() ? tx("Evidor", "Linkora - evidor") : table.title);
    const bool wraps = table.wrapColumn >= 0;
    std::string out = "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>" + title +
                      "</title>\n"
                      "<style>table { border-collapse: collapse; } th, td { border: 1px solid black; "
                      "white-space: nowrap; text-align: left; }";
    if (wraps)
        out += "\n@page { size: A4 portrait; margin: 12mm; }\n"
               "body { font-family: sans-serif; font-size: 8pt; } h1 { font-size: 12pt; }\n"
               "th, td.wrap { white-space: normal; } td { vertical-align: top; }";
    out += "</style>\n</head>\n<body>\n";
    if (!table.title.empty())
        out += "<h1>" + title + "</h1>\n";
    if (!table.context.empty()) {
        out += "<table border=\"1\" cellspacing=\"0\" cellpadding=\"2\">\n";
        for (const auto& [label, value] : table.context)
            out += "<tr><th>" + htmlEscape(label) + "</th><td>" + htmlEscape(value) + "</td></tr>\n";
        out += "</table>\n<p></p>\n";
    }
    out += "<table width=\"100%\" border=\"1\" cellspacing=\"0\" cellpadding=\"2\">\n";
    for (int r = 0; r < table.rows; ++r) {
        out += "<tr>";
        for (int c = 0; c < table.columns; ++c) {
            const std::string text = htmlEscape(table.cell(r, c));
            if (r == 0)
                out += std::string(wraps ? "<th" : "<th nowrap") + " bgcolor=\"" + kHtmlHeaderColour +
                       "\"><b>" + text + "</b></th>";
            else if (c == table.wrapColumn)
                out += "<td class=\"wrap\">" + text + "</td>";
            else
                out += "<td nowrap>" + text + "</td>";
        }
        out += "</tr>\n";
    }
    out += "</table>\n</body>\n</html>\n";
    return out;
}

} // namespace evidor
