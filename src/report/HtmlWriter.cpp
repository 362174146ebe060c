// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "HtmlWriter.h"

#include "TextEscape.h"

namespace evidor {

std::string htmlDocument(const GridTable& table)
{
    std::string out =
        "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n"
        "<title>Linkora - evidor</title>\n"
        "<style>table { border-collapse: collapse; } th, td { border: 1px solid black; "
        "white-space: nowrap; text-align: left; }</style>\n"
        "</head>\n<body>\n<table width=\"100%\" border=\"1\" cellspacing=\"0\" cellpadding=\"2\">\n";
    for (int r = 0; r < table.rows; ++r) {
        out += "<tr>";
        for (int c = 0; c < table.columns; ++c) {
            const std::string text = htmlEscape(table.cell(r, c));
            if (r == 0)
                out +=
                    std::string("<th nowrap bgcolor=\"") + kHtmlHeaderColour + "\"><b>" + text + "</b></th>";
            else
                out += "<td nowrap>" + text + "</td>";
        }
        out += "</tr>\n";
    }
    out += "</table>\n</body>\n</html>\n";
    return out;
}

} // namespace evidor
