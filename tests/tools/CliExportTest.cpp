// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// evidor-cli export and print: the window's bytes for the same period, csv for the Slovak
// locale, the print as a PDF.
#include "Cli.h"
#include "SampleData.h"
#include "draw/GridPrint.h"
#include "report/CsvWriter.h"
#include "support/ExternalReader.h"
#include "support/RecordingPrompts.h"
#include "support/SampleWindow.h"
#include "support/TempDir.h"
#include "ui/Main.h"
#include "widgets/PrintSettingsDialog.h"
#include "widgets/PrinterSetupDialog.h"
#include "widgets/SaveDialog.h"
#include "widgets/StringGrid.h"

#include <QAction>
#include <QComboBox>
#include <QPrinter>
#include <QSpinBox>

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include <sys/stat.h>

using namespace evidor;

namespace {

// The result of one in-process run of runCli: its exit code, and everything it wrote to standard
// output and standard error as strings, so the tests can compare text without starting a process.
struct CliRun
{
    int code;
    std::string out;
    std::string err;
};

CliRun cli(const std::vector<std::string>& args)
{
    std::ostringstream out, err;
    const int code = runCli(args, out, err);
    return {code, out.str(), err.str()};
}

// A sample log folder generated for one year ending 31.12.2003, plus a separate folder for the
// outputs; the constructor fails the test through EXPECT_EQ if generation reports an error, and
// RecordingPrompts collects any prompt instead of showing it.
struct Demo
{
    test::TempDir dir;
    test::TempDir out;
    Demo()
    {
        test::RecordingPrompts quiet;
        sample::Options o;
        o.dir = dir.path();
        o.years = 1;
        o.end = {2003, 12, 31};
        EXPECT_EQ(sample::generate(o, quiet).error, "");
    }
    // Puts the command first, then --dir, --year, --month and --locale sk, then the extras:
    // args("print", 0, {"--pdf", p}) gives print --dir D --year 2003 --month 0 --locale sk --pdf
    // p.
    std::vector<std::string> args(const std::string& command, int month, std::vector<std::string> extra,
                                  int year = 2003) const
    {
        std::vector<std::string> a = {
            command,    "--dir", dir.path(), "--year", std::to_string(year), "--month", std::to_string(month),
            "--locale", "sk"};
        a.insert(a.end(), extra.begin(), extra.end());
        return a;
    }
};

} // namespace

TEST(CliExportTest, WritesTheWindowsBytesForTheSamePeriod)
{
    Demo d;
    test::RecordingPrompts prompts;
    TfMain fMain(test::sampleContext(d.dir.path(), prompts));
    QString answer;
    // The save dialog asks this chooser instead of the user; it reads answer when the command is
    // triggered, so answer must be set for each format before the trigger.
    fMain.SaveDialog1->chooser = [&answer](const QString&, const QString&) { return answer; };
    struct Format
    {
        const char* name;
        QAction* command;
    };
    const Format formats[] = {{"doc", fMain.Doc1}, {"xls", fMain.xls1}, {"html", fMain.html1}};
    // A month, the whole year, a month without connections.
    for (const auto& [month, year] : {std::pair{5, 2003}, std::pair{0, 2003}, std::pair{1, 1999}}) {
        SCOPED_TRACE(month);
        // The combo's index is the month number, so index 0 selects the whole year, as --month 0
        // does on the command line.
        fMain.ComboBox1->setCurrentIndex(month);
        fMain.RxRok->setValue(year);
        for (const Format& f : formats) {
            SCOPED_TRACE(f.name);
            const std::string window = d.out.file(std::string("window.") + f.name);
            const std::string command = d.out.file(std::string("cli.") + f.name);
            answer = QString::fromStdString(window);
            f.command->trigger();
            const CliRun r = cli(d.args("export", month, {"--format", f.name, "--out", command}, year));
            ASSERT_EQ(r.code, 0) << r.err;
            EXPECT_EQ(r.out, "");
            const std::string bytes = d.out.read(std::string("cli.") + f.name);
            // More than 100 bytes, so two empty or failed outputs cannot pass the equality below.
            EXPECT_GT(bytes.size(), 100u);
            // Compared with == inside EXPECT_TRUE, so a mismatch does not print both files.
            EXPECT_TRUE(bytes == d.out.read(std::string("window.") + f.name));
        }
        const CliRun r =
            cli(d.args("export", month, {"--format", "csv", "--out", d.out.file("cli.csv")}, year));
        ASSERT_EQ(r.code, 0) << r.err;
        // The grid still shows the period set above, so the command's csv must equal the grid's
        // table written as a csv document.
        EXPECT_EQ(d.out.read("cli.csv"), csvDocument(fMain.StringGrid1->table()));
    }
    // No export, in the window or on the command line, may have shown a prompt.
    EXPECT_TRUE(prompts.shown.empty());
}

TEST(CliExportTest, PrintsThePeriodToPdfWithTheTitleHeaderAndPageNumbers)
{
    Demo d;
    const std::string pdf = d.out.file("year.pdf");
    const CliRun r = cli(d.args("print", 0, {"--pdf", pdf}));
    ASSERT_EQ(r.code, 0) << r.err;
    test::ReaderRun text;
    ASSERT_TRUE(test::runReader(test::kPdftotext, {"-layout", pdf, "-"}, text));
    std::vector<std::string> pages;
    std::size_t start = 0;
    // Each page ends with a form feed and the text after the last one is dropped: "A\fB\f" gives
    // the pages "A" and "B".
    for (std::size_t ff = text.out.find('\f'); ff != std::string::npos; ff = text.out.find('\f', start)) {
        pages.push_back(text.out.substr(start, ff - start));
        start = ff + 1;
    }
    ASSERT_GT(pages.size(), 10u);
    const std::string total = std::to_string(pages.size());
    for (std::size_t i = 0; i < pages.size(); ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_NE(pages[i].find("Linkora - evidor"), std::string::npos);
        // The column header is expected on the first page only.
        EXPECT_EQ(pages[i].find("Dátum a čas") != std::string::npos, i == 0);
        // Each page carries its number and the total: page 3 of 12 must contain "3/12".
        EXPECT_NE(pages[i].find(std::to_string(i + 1) + "/" + total), std::string::npos);
    }
    // Slovak letters survive: the days of the week.
    EXPECT_NE(text.out.find("Št"), std::string::npos);
    EXPECT_NE(text.out.find("Vyťaženie"), std::string::npos);
}

namespace {

/// The words pdftotext finds on a PDF's pages: text and right edge in points, and each page's
/// width.
struct PdfWords
{
    std::vector<std::pair<std::string, double>> words;
    std::vector<double> pageWidths;
};

// Reads the -bbox output of pdftotext line by line; the number lambda returns 0.0 when the
// attribute is absent.
PdfWords pdfWords(const std::string& pdf)
{
    PdfWords result;
    test::ReaderRun run;
    EXPECT_TRUE(test::runReader(test::kPdftotext, {"-bbox", pdf, "-"}, run));
    auto number = [](const std::string& tag, const std::string& name) {
        const std::size_t at = tag.find(name + "=\"");
        return at == std::string::npos ? 0.0 : std::stod(tag.substr(at + name.size() + 2));
    };
    std::istringstream in(run.out);
    for (std::string line; std::getline(in, line);) {
        if (line.find("<page ") != std::string::npos)
            result.pageWidths.push_back(number(line, "width"));
        const std::size_t open = line.find("<word ");
        if (open == std::string::npos)
            continue;
        // The word's text lies between the tag's closing '>' and "</word>"; its xMax attribute is
        // the right edge kept with it.
        const std::size_t start = line.find('>', open) + 1;
        result.words.emplace_back(line.substr(start, line.find("</word>") - start), number(line, "xMax"));
    }
    return result;
}

} // namespace

TEST(CliExportTest, ALongProviderNamePrintsWholeAndTheGridStaysOnThePaper)
{
    Demo d;
    // A provider of 46 characters on every connection of May.
    const std::string provider = "Slovensky akademicky internet - dial-up 0194 X";
    ASSERT_EQ(provider.size(), 46u);
    {
        std::istringstream log(d.dir.read("evidor.log"));
        std::string rewritten;
        for (std::string line; std::getline(log, line);) {
            // Selects only the lines that have ".05.2003 " from the third character on, that is,
            // the lines that start with a date in May 2003.
            if (line.compare(2, 9, ".05.2003 ") == 0) {
                // The provider's name is the last field, after the tenth one.
                std::size_t at = 0;
                // After ten spaces, at points just past the tenth field, so the line keeps the
                // first ten fields and the provider replaces the rest.
                for (int field = 0; field < 10; ++field)
                    at = line.find(' ', at) + 1;
                // getline removes only "\n", so the rewritten line gets a "\r" added and ends in
                // "\r\n" once the "\n" is appended below.
                line = line.substr(0, at) + provider + "\r";
            }
            rewritten += line + "\n";
        }
        // Written before either print, so the command and the window both read the altered log.
        d.dir.write("evidor.log", rewritten);
    }
    const std::string cliPdf = d.out.file("cli.pdf");
    const CliRun r = cli(d.args("print", 5, {"--pdf", cliPdf}));
    ASSERT_EQ(r.code, 0) << r.err;

    test::RecordingPrompts prompts;
    TfMain fMain(test::sampleContext(d.dir.path(), prompts));
    fMain.ComboBox1->setCurrentIndex(5);
    fMain.RxRok->setValue(2003);
    const std::string windowPdf = d.out.file("window.pdf");
    // The settings dialog is accepted and the printer is pointed at a PDF file, so Tla1 prints
    // without asking anyone.
    fMain.AdvGridPrintSettingsDialog1->run = [](PrintSettingsDialog&) { return true; };
    fMain.PrinterSetupDialog1->run = [&windowPdf](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(windowPdf));
        return true;
    };
    fMain.Tla1->trigger();

    for (const std::string& pdf : {cliPdf, windowPdf}) {
        SCOPED_TRACE(pdf);
        test::ReaderRun text;
        ASSERT_TRUE(test::runReader(test::kPdftotext, {"-layout", pdf, "-"}, text));
        EXPECT_NE(text.out.find(provider), std::string::npos) << "the name whole";
        const PdfWords words = pdfWords(pdf);
        ASSERT_FALSE(words.pageWidths.empty());
        for (const auto& [word, right] : words.words)
            EXPECT_LE(right, words.pageWidths.front()) << word;
        // The last word of the row is on the paper, within the page's margin.
        const auto last = std::find_if(words.words.begin(), words.words.end(),
                                       [](const auto& w) { return w.first == "X"; });
        ASSERT_NE(last, words.words.end());
        // The margin in millimetres becomes points at 72/25.4 per mm (a 10 mm margin would be
        // about 28.35 pt), with half a point of tolerance.
        EXPECT_LE(last->second, words.pageWidths.front() - kPdfPageMarginMm * 72 / 25.4 + 0.5);
    }
    // The window and the command print the same pages, line for line (the printers' resolutions
    // differ, so the spaces pdftotext puts between the columns may too).
    auto lines = [](const std::string& pdf) {
        test::ReaderRun run;
        EXPECT_TRUE(test::runReader(test::kPdftotext, {"-layout", pdf, "-"}, run));
        std::vector<std::string> words;
        std::istringstream in(run.out);
        for (std::string line; std::getline(in, line);) {
            std::istringstream split(line);
            std::string joined, word;
            // Runs of spaces collapse to a single space, so only the words and their order are
            // compared.
            while (split >> word)
                joined += (joined.empty() ? "" : " ") + word;
            words.push_back(joined);
        }
        return words;
    };
    EXPECT_EQ(lines(windowPdf), lines(cliPdf));
}

// Each bad command line must exit with code 2, and the first line of its error output must match
// exactly.
TEST(CliExportTest, UsageErrors)
{
    struct Case
    {
        std::vector<std::string> args;
        std::string err;
    };
    const Case cases[] = {
        {{"export", "--out", "x.doc"}, "evidor-cli: export needs --format doc|xls|html|csv\n"},
        {{"export", "--format", "pdf", "--out", "x.pdf"},
         "evidor-cli: invalid value 'pdf' for --format (expected doc, xls, html or csv)\n"},
        {{"export", "--format", "doc"}, "evidor-cli: export needs --out FILE\n"},
        {{"rows", "--format", "doc"},
         "evidor-cli: invalid value 'doc' for --format (expected text or json)\n"},
        {{"print", "--pdf", "x.pdf", "--format", "csv"},
         "evidor-cli: --format is for the rows, totals, validate, compare, stats, export and tariff commands "
         "only\n"},
        {{"print"}, "evidor-cli: print needs --pdf FILE\n"},
        {{"export", "--format", "doc", "--out", "x.doc", "--pdf", "x.pdf"},
         "evidor-cli: --pdf is for the print command only\n"},
        {{"print", "--pdf", "x.pdf", "--out", "x.doc"},
         "evidor-cli: --out is for the chart and export commands only\n"},
    };
    for (const Case& c : cases) {
        const CliRun r = cli(c.args);
        EXPECT_EQ(r.code, 2) << c.err;
        // Only the first line of the error output is compared; without a newline, find returns
        // npos, npos + 1 wraps to 0, and the empty result fails the check.
        EXPECT_EQ(r.err.substr(0, r.err.find('\n') + 1), c.err);
    }
}

TEST(CliExportTest, AFileThatCannotBeWrittenIsNamedAndKeptAsItWas)
{
    Demo d;
    d.out.write("kept.xls", "old");
    ::chmod(d.out.file("kept.xls").c_str(), 0444);
    // The target file was made read-only just above.
    const CliRun r = cli(d.args("export", 5, {"--format", "xls", "--out", d.out.file("kept.xls")}));
    EXPECT_EQ(r.code, 2);
    // rfind with position 0 equals 0 only when the message starts with this text; whatever follows
    // the final ": " is not fixed.
    EXPECT_EQ(r.err.rfind("evidor-cli: Súbor " + d.out.file("kept.xls") + " sa nepodarilo zapísať: ", 0), 0u)
        << r.err;
    // The failed export leaves the file's old contents in place.
    EXPECT_EQ(d.out.read("kept.xls"), "old");
}
