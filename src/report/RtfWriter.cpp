// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RtfWriter.h"

#include "TextEscape.h"

#include <numeric>

namespace evidor {

namespace {

constexpr int kPaperWidth = 16838; // A4 landscape, twips
constexpr int kPaperHeight = 11906;
constexpr int kMargin = 720;

// Right edges of the cells in twips: the page's text width shared by the relative widths.
std::vector<int> cellEdges(const GridTable& table)
{
    std::vector<int> weights = table.widths;
    weights.resize(static_cast<std::size_t>(table.columns), 0);
    for (int& w : weights)
        if (w <= 0)
            w = 1;
    const long long total = std::accumulate(weights.begin(), weights.end(), 0LL);
    const int textWidth = kPaperWidth - 2 * kMargin;
    std::vector<int> edges;
    long long sum = 0;
    for (const int w : weights) {
        sum += w;
        edges.push_back(static_cast<int>(sum * textWidth / total));
    }
    return edges;
}

} // namespace

std::string rtfDocument(const GridTable& table)
{
    std::string out = "{\\rtf1\\ansi\\ansicpg1250\\deff0\\uc1{\\fonttbl{\\f0\\fswiss\\fcharset238 Arial;}}\n"
                      "\\paperw" +
                      std::to_string(kPaperWidth) + "\\paperh" + std::to_string(kPaperHeight) +
                      "\\landscape\\margl" + std::to_string(kMargin) + "\\margr" + std::to_string(kMargin) +
                      "\\f0\\fs18\n";
    // The row definition is the same for every row; only the texts differ.
    std::string rowDefinition = "\\trowd\\trgaph70\\trleft0";
    for (const int edge : cellEdges(table))
        rowDefinition +=
            "\\clbrdrt\\brdrs\\brdrw10\\clbrdrl\\brdrs\\brdrw10\\clbrdrb\\brdrs\\brdrw10\\clbrdrr"
            "\\brdrs\\brdrw10\\cellx" +
            std::to_string(edge);
    rowDefinition += '\n';
    for (int r = 0; r < table.rows; ++r) {
        if (r > 0 && r % kRtfRowsPerTable == 0)
            out += "\\pard\\fs2\\par\\fs18\n";
        out += rowDefinition;
        for (int c = 0; c < table.columns; ++c) {
            out += "\\pard\\intbl ";
            const std::string text = rtfEscape(table.cell(r, c));
            if (r == 0)
                out += "{\\b " + text + "}";
            else
                out += text;
            out += "\\cell\n";
        }
        out += "\\row\n";
    }
    out += "\\pard\\par}\n";
    return out;
}

} // namespace evidor
