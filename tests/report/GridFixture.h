// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "SampleData.h"
#include "platform/Regional.h"
#include "report/GridTable.h"
#include "report/PeriodTable.h"
#include "stats/ConnectionLog.h"
#include "stats/Period.h"
#include "support/ExternalReader.h"
#include "support/RecordingPrompts.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace evidor::test {

using Grid = std::vector<std::vector<std::string>>;

/// A table over cells held in memory.
inline GridTable tableOf(const Grid& g)
{
    // Helpers shared by the report tests, which compare a grid of strings held in memory with what
    // external readers see in the written files. tableOf wraps such a grid as a GridTable for the
    // writers, and gridOf copies a GridTable back into one. DemoData generates one year of demo
    // data in its own temporary folder. demoPeriod loads that folder and builds the period table,
    // with Slovak formats, for a given month and year. sameGrid then checks a reader's
    // line-per-row output against the expected grid.
    GridTable t;
    t.rows = static_cast<int>(g.size());
    // The column count comes from the first row, so all rows are taken to be that wide; an empty
    // grid has no columns.
    t.columns = g.empty() ? 0 : static_cast<int>(g[0].size());
    // The cell lambda captures g by reference, so the grid must outlive the returned table.
    t.cell = [&g](int r, int c) { return g[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]; };
    return t;
}

inline Grid gridOf(const GridTable& t)
{
    Grid g(static_cast<std::size_t>(t.rows));
    for (int r = 0; r < t.rows; ++r)
        for (int c = 0; c < t.columns; ++c)
            g[static_cast<std::size_t>(r)].push_back(t.cell(r, c));
    return g;
}

/// A period of the demo data as the window lists it, Slovak formats.
inline Grid demoPeriod(const std::string& dir, int month, int year)
{
    RecordingPrompts quiet;
    // The prompts are only recorded, so loading the log shows nothing to the user.
    ConnectionLog log = LoadLog(dir, quiet);
    const PeriodResult p = ShowPeriod(log, static_cast<std::uint16_t>(month),
                                      static_cast<std::uint16_t>(year), slovakRegional());
    return gridOf(periodTable(log, p.rows, slovakRegional()));
}

/// The demo data of one year (2003) in a folder of its own.
struct DemoData
{
    TempDir dir;
    DemoData()
    {
        RecordingPrompts quiet;
        sample::Options o;
        o.dir = dir.path();
        o.years = 1;
        o.end = {2003, 12, 31};
        const sample::Result r = sample::generate(o, quiet);
        EXPECT_EQ(r.error, "");
    }
};

/// The reader's lines (cells separated by U+001F) against the grid, naming the first difference.
inline ::testing::AssertionResult sameGrid(const Grid& expected, const std::string& readerOutput)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    // When the output ends in \n, the loop stops without adding an empty last line; when it does
    // not, the last line is still kept.
    while (start < readerOutput.size()) {
        const std::size_t end = readerOutput.find('\n', start);
        lines.push_back(readerOutput.substr(start, end - start));
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    for (std::size_t r = 0; r < expected.size(); ++r) {
        std::string line;
        for (std::size_t c = 0; c < expected[r].size(); ++c)
            line += (c ? "\x1f" : "") + expected[r][c];
        if (r >= lines.size())
            return ::testing::AssertionFailure()
                   << "the reader has " << lines.size() << " rows, the grid " << expected.size();
        if (lines[r] != line)
            return ::testing::AssertionFailure()
                   << "row " << r << " differs:\n grid:   " << line << "\n reader: " << lines[r];
    }
    // This check comes after the loop, so reader lines beyond the grid also fail the comparison.
    if (lines.size() != expected.size())
        return ::testing::AssertionFailure()
               << "the reader has " << lines.size() << " rows, the grid " << expected.size();
    return ::testing::AssertionSuccess();
}

} // namespace evidor::test
