// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Independent readers read what the writers wrote and agree with the grid cell for cell. A
// missing reader fails the test with the package to install.
#include "GridFixture.h"
#include "report/CsvWriter.h"
#include "report/HtmlWriter.h"
#include "report/RtfWriter.h"
#include "report/TextEscape.h"
#include "report/XlsWriter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

using namespace evidor;
using test::Grid;

namespace {

// One year of demo data, read once: May 2003 and the whole year.
struct Periods
{
    test::DemoData demo;
    Grid month = test::demoPeriod(demo.dir.path(), 5, 2003);
    Grid year = test::demoPeriod(demo.dir.path(), 0, 2003);
    Grid empty = test::demoPeriod(demo.dir.path(), 5, 1999);
};

const Periods& periods()
{
    static const Periods p;
    return p;
}

::testing::AssertionResult readGrid(const std::string& kind, const std::string& file, test::ReaderRun& run,
                                    const std::string& extra = {})
{
    std::vector<std::string> args{EVIDOR_READ_GRID, kind, file};
    if (!extra.empty())
        args.push_back(extra);
    return test::runReader(test::kPythonXlrd, args, run);
}

class Readers : public ::testing::Test
{
protected:
    test::TempDir out;
    void write(const std::string& name, const std::string& bytes) const { out.write(name, bytes); }
};

} // namespace

TEST(DemoPeriods, AreWhatTheReadersAreCheckedOn)
{
    const Periods& p = periods();
    EXPECT_GT(p.month.size(), 20u);
    EXPECT_GT(p.year.size(), 12 * p.month.size() / 2);
    EXPECT_LT(p.year.size(), 5000u);
    // An empty period: the header row and one empty row.
    ASSERT_EQ(p.empty.size(), 2u);
    EXPECT_EQ(p.empty[1], std::vector<std::string>(10, ""));
}

TEST_F(Readers, XlrdReadsTheWorkbookCellForCell)
{
    const Periods& p = periods();
    for (const auto* g : {&p.month, &p.year, &p.empty}) {
        const XlsWorkbook book = xlsWorkbook(test::tableOf(*g));
        EXPECT_EQ(book.sheets, 1);
        write("grid.xls", book.bytes);
        test::ReaderRun run;
        ASSERT_TRUE(readGrid("xls", out.file("grid.xls"), run));
        EXPECT_TRUE(test::sameGrid(*g, run.out));
    }
}

TEST_F(Readers, AnHtmlParserReadsThePageCellForCell)
{
    const Periods& p = periods();
    for (const auto* g : {&p.month, &p.year, &p.empty}) {
        write("grid.html", htmlDocument(test::tableOf(*g)));
        test::ReaderRun run;
        ASSERT_TRUE(readGrid("html", out.file("grid.html"), run));
        EXPECT_TRUE(test::sameGrid(*g, run.out));
    }
}

TEST_F(Readers, PythonReadsTheCsvCellForCell)
{
    const Periods& p = periods();
    write("grid.csv", csvDocument(test::tableOf(p.year)));
    test::ReaderRun run;
    ASSERT_TRUE(readGrid("csv", out.file("grid.csv"), run, ";"));
    EXPECT_TRUE(test::sameGrid(p.year, run.out));
}

TEST_F(Readers, UnrtfReadsTheDocumentCellForCell)
{
    const Periods& p = periods();
    for (const auto* g : {&p.month, &p.year, &p.empty}) {
        write("grid.doc", rtfDocument(test::tableOf(*g)));
        test::ReaderRun html;
        ASSERT_TRUE(test::runReader(test::kUnrtf, {"--html", out.file("grid.doc")}, html));
        write("unrtf.html", html.out);
        test::ReaderRun run;
        ASSERT_TRUE(readGrid("rowtext", out.file("unrtf.html"), run));
        // unrtf puts a special character that begins a cell in front of the cell: each row is
        // checked as its number of cells and its whole text.
        Grid rows;
        for (const auto& row : *g) {
            std::string text;
            for (const auto& cell : row)
                text += cell;
            rows.push_back({std::to_string(row.size()), text});
        }
        EXPECT_TRUE(test::sameGrid(rows, run.out));
    }
}
TEST_F(Readers, EveryColumnOfTheWorkbookHoldsItsWidestText)
{
    const Periods& p = periods();
    for (const auto* g : {&p.month, &p.year, &p.empty}) {
        write("grid.xls", xlsWorkbook(test::tableOf(*g)).bytes);
        test::ReaderRun run;
        ASSERT_TRUE(readGrid("colinfo", out.file("grid.xls"), run));
        std::istringstream lines(run.out);
        std::vector<double> digits; // the width in digits of the default font
        for (std::string line; std::getline(lines, line);) {
            const auto a = line.find('\x1f'), b = line.find('\x1f', a + 1);
            EXPECT_EQ(line.substr(0, a), "0") << "one worksheet";
            EXPECT_EQ(std::stoul(line.substr(a + 1, b - a - 1)), digits.size()) << "every column in order";
            digits.push_back(std::stod(line.substr(b + 1)) / 256);
        }
        ASSERT_EQ(digits.size(), 10u);
        for (std::size_t c = 0; c < digits.size(); ++c) {
            std::size_t longest = 0;
            for (const auto& row : *g)
                longest = std::max(longest, utf16Of(row[c]).size());
            SCOPED_TRACE(c);
            // No Arial letter is narrower than half a digit but i, l, j, f, t and the stops; none
            // wider than two (W, m, @): the widths follow the texts, not one default.
            EXPECT_GE(digits[c], 0.4 * static_cast<double>(longest) + 1);
            EXPECT_LE(digits[c], 1.8 * static_cast<double>(longest) + 2);
        }
        // "dd.mm.yyyy hh:mm:ss": fourteen digits and five narrow signs, whole.
        if (g->size() > 2) {
            EXPECT_GE(digits[0], 16.5);
        }
    }
}

// LibreOffice starts slowly: each format is converted once, the month and the year together.
TEST_F(Readers, LibreOfficeReadsTheWorkbookCellForCell)
{
    const Periods& p = periods();
    write("month.xls", xlsWorkbook(test::tableOf(p.month)).bytes);
    write("year.xls", xlsWorkbook(test::tableOf(p.year)).bytes);
    test::ReaderRun run;
    ASSERT_TRUE(test::runReader(test::kLibreOffice,
                                {"-env:UserInstallation=file://" + out.file("profile"), "--headless",
                                 "--convert-to", "csv:Text - txt - csv (StarCalc):59,34,76,1", "--outdir",
                                 out.file("csv"), out.file("month.xls"), out.file("year.xls")},
                                run));
    for (const auto& [name, grid] : {std::pair{"month", &p.month}, std::pair{"year", &p.year}}) {
        test::ReaderRun csv;
        ASSERT_TRUE(readGrid("csv", out.file("csv/" + std::string(name) + ".csv"), csv, ";"))
            << "LibreOffice said:\n"
            << run.out << run.err;
        EXPECT_TRUE(test::sameGrid(*grid, csv.out)) << name;
    }
}

TEST_F(Readers, LibreOfficeReadsTheDocumentCellForCell)
{
    const Periods& p = periods();
    write("month.doc", rtfDocument(test::tableOf(p.month)));
    write("year.doc", rtfDocument(test::tableOf(p.year)));
    test::ReaderRun run;
    ASSERT_TRUE(test::runReader(test::kLibreOffice,
                                {"-env:UserInstallation=file://" + out.file("profile"), "--headless",
                                 "--convert-to", "txt:Text (encoded):UTF8", "--outdir", out.file("txt"),
                                 out.file("month.doc"), out.file("year.doc")},
                                run));
    // As text, a table is its cells, one a line, row by row; the one-point paragraph between
    // two tables is an empty line.
    for (const auto& [name, grid] : {std::pair{"month", &p.month}, std::pair{"year", &p.year}}) {
        std::string expected = "\xEF\xBB\xBF";
        for (std::size_t r = 0; r < grid->size(); ++r) {
            if (r > 0 && r % kRtfRowsPerTable == 0)
                expected += "\n";
            for (const auto& cell : (*grid)[r])
                expected += cell + "\n";
        }
        std::string text = out.read("txt/" + std::string(name) + ".txt");
        ASSERT_FALSE(text.empty()) << "LibreOffice said:\n" << run.out << run.err;
        while (text.size() > expected.size() && text.back() == '\n')
            text.pop_back();
        EXPECT_TRUE(text == expected)
            << name << ": LibreOffice read " << text.size() << " bytes, the grid has " << expected.size()
            << "; first difference at byte "
            << std::mismatch(text.begin(), text.end(), expected.begin(), expected.end()).first - text.begin();
    }
}

TEST_F(Readers, RowsBeyondOneWorksheetGoOnInFurtherWorksheetsUnderTheHeader)
{
    // Two columns keep it quick; the split does not depend on them.
    GridTable t;
    t.columns = 2;
    t.rows = 1 + 2 * (kXlsSheetRows - 1) + 3;
    t.cell = [](int r, int c) {
        return r == 0 ? std::string(c ? "Deň" : "Dátum") : std::to_string(r * 10 + c);
    };
    const XlsWorkbook book = xlsWorkbook(t);
    EXPECT_EQ(book.sheets, 3);
    write("long.xls", book.bytes);
    test::ReaderRun run;
    ASSERT_TRUE(readGrid("sheets", out.file("long.xls"), run));
    EXPECT_EQ(run.out, "3\n"
                       "Hárok1\x1f"
                       "65536\x1f"
                       "Dátum\x1f"
                       "Deň\n"
                       "Hárok2\x1f"
                       "65536\x1f"
                       "Dátum\x1f"
                       "Deň\n"
                       "Hárok3\x1f"
                       "4\x1f"
                       "Dátum\x1f"
                       "Deň\n");
    ASSERT_TRUE(readGrid("xls", out.file("long.xls"), run));
    // Every data row once, in order, each sheet under its header.
    std::istringstream lines(run.out);
    std::string line;
    int header = 0, next = 1;
    while (std::getline(lines, line)) {
        if (line == "Dátum\x1f"
                    "Deň") {
            ++header;
            continue;
        }
        ASSERT_EQ(line, std::to_string(next * 10) + "\x1f" + std::to_string(next * 10 + 1));
        ++next;
    }
    EXPECT_EQ(header, 3);
    EXPECT_EQ(next, t.rows);
}
