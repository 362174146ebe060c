// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// evidor-cli --format json: every command's document, read by Qt's JSON parser, holds the same
// figures as the command's text output of the same period.
#include "Cli.h"
#include "SampleData.h"
#include "support/RecordingPrompts.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

using namespace evidor;

namespace {

// Result of one in-process run of the command-line program: its exit code and everything it wrote
// to standard output and standard error. The tests compare the text and JSON runs through these
// fields.
struct Output
{
    int code;
    std::string out;
    std::string err;
};

// Runs the program in this process with string streams in place of the console, so both streams
// can be read whole once the run returns.
Output cli(const std::vector<std::string>& args)
{
    std::ostringstream out, err;
    const int code = runCli(args, out, err);
    return {code, out.str(), err.str()};
}

// Keeps empty pieces: "a\t\tb" gives three parts, text that ends with the separator gives a
// trailing empty part, and empty text gives one empty part.
std::vector<std::string> split(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    // Each pass takes the piece before the next separator and moves start just past that
    // separator.
    for (std::size_t at; (at = text.find(separator, start)) != std::string::npos; start = at + 1)
        parts.push_back(text.substr(start, at - start));
    // The piece after the last separator is always added, even when it is empty.
    parts.push_back(text.substr(start));
    return parts;
}

// Drops empty lines, above all the empty piece after the output's final newline, so
// "header\nA\nB\n" gives three rows of cells. A row made only of tabs is not empty and stays.
std::vector<std::vector<std::string>> tabLines(const std::string& text)
{
    std::vector<std::vector<std::string>> lines;
    for (const std::string& line : split(text, '\n'))
        if (!line.empty())
            lines.push_back(split(line, '\t'));
    return lines;
}

// "1 234,56 Sk" in the Slovak locale: the number without its grouping blanks.
double slovakNumber(std::string text)
{
    // Keeps digits and the minus sign, turns the decimal comma into a point and drops the rest:
    // grouping blanks and units such as "Sk", "kB" or "bps". For example, "2 048,00 kB" becomes
    // "2048.00", which is 2048.0.
    std::string digits;
    for (char c : text)
        if ((c >= '0' && c <= '9') || c == '-')
            digits += c;
        else if (c == ',')
            digits += '.';
    // std::stod throws when no digit was kept, which fails the test.
    return std::stod(digits);
}

// Reads "H:MM:SS" or "HH:MM:SS" as seconds: "0:10:00" gives 600 and "01:10:00" gives 4200.
std::int64_t hmsSeconds(const std::string& text)
{
    const auto parts = split(text, ':');
    EXPECT_EQ(parts.size(), 3u) << text;
    return std::stoll(parts[0]) * 3600 + std::stoll(parts[1]) * 60 + std::stoll(parts[2]);
}

// A parse error is recorded as a test failure together with the raw output, but the document is
// still returned so the test goes on and reports its other differences.
QJsonDocument parse(const std::string& text)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(text), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString() << "\n" << text;
    return doc;
}

std::int64_t num(const QJsonValue& v)
{
    EXPECT_TRUE(v.isDouble());
    return static_cast<std::int64_t>(v.toDouble());
}

// Fails the check when the value is not a JSON string, so a field that the JSON gives as a number
// cannot match the text by accident.
std::string str(const QJsonValue& v)
{
    EXPECT_TRUE(v.isString());
    return v.toString().toStdString();
}

// Each test gets a fresh sample folder and its own settings directory, so no test sees another's
// files or the user's settings.
class CliJsonTest : public ::testing::Test
{
protected:
    // Declared before isolated: members are built in declaration order, so the directory exists
    // before XDG_CONFIG_HOME is pointed at it. It is also removed only after the variable has been
    // restored.
    test::TempDir settings;
    test::ScopedEnv isolated{"XDG_CONFIG_HOME", settings.path()};
    // Folder of the generated sample log that every command is pointed at with --dir.
    test::TempDir dir;

    void SetUp() override
    {
        test::RecordingPrompts quiet;
        sample::Options o;
        o.dir = dir.path();
        // One year of data ending 31 December 2003, so the 2003 periods asked for below hold
        // connections and 1999 holds none.
        o.years = 1;
        o.end = {2003, 12, 31};
        // The generator reports success with an empty error text; without the sample data, every
        // comparison below would be meaningless.
        ASSERT_EQ(sample::generate(o, quiet).error, "");
    }

    // The text and the JSON of one command line; both end alike.
    std::pair<Output, QJsonDocument> both(const std::string& command, int month,
                                          std::vector<std::string> extra)
    {
        // The Slovak locale makes the text use the decimal comma and grouped digits that
        // slovakNumber reads back. The tariff is named so that pricing does not depend on any
        // settings.
        std::vector<std::string> args = {command,
                                         "--dir",
                                         dir.path(),
                                         "--year",
                                         "2003",
                                         "--month",
                                         std::to_string(month),
                                         "--locale",
                                         "sk",
                                         "--tariff",
                                         "Slovak Telecom.tfa"};
        // The extra options come after the common ones. The calls with "--year", "1999" rely on a
        // repeated option taking its later value, since they expect an empty period.
        args.insert(args.end(), extra.begin(), extra.end());
        const Output text = cli(args);
        // The JSON run is otherwise the same command line, so any difference comes from the format
        // alone.
        args.insert(args.end(), {"--format", "json"});
        const Output json = cli(args);
        // Errors and the exit code must not depend on the format: a failing run reports the same
        // way in both.
        EXPECT_EQ(json.code, text.code) << command;
        EXPECT_EQ(json.err, text.err) << command;
        // The JSON run's raw text is not kept; only its parsed document is returned, next to the
        // text run.
        return {text, parse(json.out)};
    }
};

} // namespace

TEST_F(CliJsonTest, RowsAreTheGridsConnections)
{
    // Month 0 is the whole year; 5 is May.
    for (const int month : {0, 5}) {
        const auto [text, doc] = both("rows", month, {});
        const auto lines = tabLines(text.out);
        ASSERT_TRUE(doc.isArray());
        const QJsonArray rows = doc.array();
        // More than ten rows, so the field-by-field comparison covers real data and not an almost
        // empty period.
        ASSERT_GT(rows.size(), 10);
        // The text starts with a header line and the JSON array has no header entry, so the text
        // has one line more.
        ASSERT_EQ(static_cast<std::size_t>(rows.size()), lines.size() - 1) << "no header row";
        for (qsizetype i = 0; i < rows.size(); ++i) {
            const QJsonObject r = rows[i].toObject();
            // Offset by one to skip the text's header line.
            const auto& cells = lines[static_cast<std::size_t>(i) + 1];
            SCOPED_TRACE(i);
            // Rows are numbered from 1 in output order. The record number only has to be positive,
            // since it counts lines of the whole log.
            EXPECT_EQ(num(r["row"]), i + 1);
            EXPECT_GE(num(r["record"]), 1);
            // The JSON splits the first column into date and time; joined with one blank they must
            // give the text cell.
            EXPECT_EQ(str(r["date"]) + " " + str(r["time"]), cells[0]);
            EXPECT_EQ(str(r["day"]), cells[1]);
            // Duration is whole seconds in JSON and H:MM:SS in the text.
            EXPECT_EQ(num(r["duration"]), hmsSeconds(cells[2]));
            // Prices are integers in hundredths of a crown: 1000 in JSON is "10,00 Sk" in the
            // text.
            EXPECT_NEAR(num(r["price"]) / 100.0, slovakNumber(cells[3]), 0.001);
            EXPECT_EQ(std::to_string(num(r["impulses"])), cells[4]);
            // Bytes in JSON and kB with two decimals in the text. A tolerance just over half a
            // hundredth covers the text's rounding: 2097152 bytes is 2048.00 kB.
            EXPECT_NEAR(num(r["received"]) / 1024.0, slovakNumber(cells[5]), 0.0051);
            EXPECT_NEAR(num(r["sent"]) / 1024.0, slovakNumber(cells[6]), 0.0051);
            EXPECT_EQ(std::to_string(num(r["speed"])), cells[7]);
            // Utilisation is a JSON string; the text adds " %".
            EXPECT_EQ(str(r["utilisation"]) + " %", cells[8]);
            EXPECT_EQ(str(r["isp"]), cells[9]);
        }
    }
    // A year outside the sample gives an empty array rather than an object or a null document.
    const auto [text, doc] = both("rows", 5, {"--year", "1999"});
    EXPECT_TRUE(doc.isArray());
    EXPECT_TRUE(doc.array().isEmpty());
}

TEST_F(CliJsonTest, TotalsAreThePanelsFigures)
{
    for (const int month : {0, 5}) {
        const auto [text, doc] = both("totals", month, {});
        const auto lines = tabLines(text.out);
        // Seven lines: period, time, impulses, price, received, sent and average speed, each as a
        // label, a tab and a value.
        ASSERT_EQ(lines.size(), 7u);
        const QJsonObject t = doc.object();
        EXPECT_EQ(str(t["period"]), lines[0][1]);
        // The document echoes the requested month, with 0 for the whole year.
        EXPECT_EQ(num(t["month"]), month);
        EXPECT_EQ(num(t["year"]), 2003);
        // The connection count must equal the number of rows the rows command prints for the same
        // period, minus its header line.
        EXPECT_EQ(num(t["connections"]),
                  static_cast<std::int64_t>(tabLines(cli({"rows", "--dir", dir.path(), "--year", "2003",
                                                          "--month", std::to_string(month)})
                                                         .out)
                                                .size()) -
                      1);
        EXPECT_EQ(num(t["seconds"]), hmsSeconds(lines[1][1]));
        EXPECT_EQ(std::to_string(num(t["impulses"])), lines[2][1]);
        EXPECT_NEAR(num(t["price"]) / 100.0, slovakNumber(lines[3][1]), 0.001);
        // The text switches received data to MB for larger amounts, so the byte count is scaled to
        // match. For example, 2097152 bytes is "2,00 MB".
        const double received =
            lines[4][1].ends_with("MB") ? num(t["received"]) / 1048576.0 : num(t["received"]) / 1024.0;
        EXPECT_NEAR(received, slovakNumber(lines[4][1]), 0.0051);
        EXPECT_NEAR(num(t["sent"]) / 1024.0, slovakNumber(lines[5][1]), 0.0051);
        // The text shows the average speed as a grouped integer: "20 800 bps" reads as 20800.
        EXPECT_EQ(num(t["averageSpeed"]), static_cast<std::int64_t>(slovakNumber(lines[6][1])));
    }
}

TEST_F(CliJsonTest, ValidateListsTheSameMismatchesAndCauses)
{
    for (const bool explain : {false, true}) {
        std::vector<std::string> extra;
        if (explain)
            extra = {"--explain", "--zdrzanie", "10"};
        const auto [text, doc] = both("validate", 0, extra);
        // Exit code 1 means mismatches were found; the sample log holds some for 2003.
        EXPECT_EQ(text.code, 1);
        const auto lines = tabLines(text.out);
        const QJsonArray mismatches = doc.object()["mismatches"].toArray();
        ASSERT_FALSE(mismatches.isEmpty());
        // Walks the text lines next to the mismatches: one line per mismatch, plus one more for
        // its causes when explaining.
        std::size_t line = 0;
        for (const QJsonValue& v : mismatches) {
            const QJsonObject m = v.toObject();
            ASSERT_LT(line, lines.size());
            const auto& cells = lines[line++];
            // The text's six columns in their order: row, record, logged impulses, logged price,
            // computed impulses and computed price, with prices in hundredths.
            const std::vector<std::string> figures = {std::to_string(num(m["row"])),
                                                      std::to_string(num(m["record"])),
                                                      std::to_string(num(m["loggedImpulses"])),
                                                      std::to_string(num(m["loggedPrice"])),
                                                      std::to_string(num(m["computedImpulses"])),
                                                      std::to_string(num(m["computedPrice"]))};
            EXPECT_EQ(figures, cells);
            // The causes key is present only when explaining, even when it would be empty.
            EXPECT_EQ(m.contains("causes"), explain);
            if (!explain)
                continue;
            ASSERT_LT(line, lines.size());
            std::string causes;
            // Causes are joined with "; ". An empty array matches the text's "none reproduces the
            // logged values".
            for (const QJsonValue& c : m["causes"].toArray())
                causes += (causes.empty() ? "" : "; ") + str(c);
            // The causes line starts with a tab, so its first cell is empty and the sentence is
            // the second.
            EXPECT_EQ("causes: " + (causes.empty() ? "none reproduces the logged values" : causes),
                      lines[line++][1]);
        }
        // No text line may be left over after the last mismatch.
        EXPECT_EQ(line, lines.size());
    }
    // A period the meter billed right.
    const auto [text, doc] = both("validate", 5, {"--year", "1999"});
    // No mismatches gives exit code 0 and an empty array, not a missing key.
    EXPECT_EQ(text.code, 0);
    EXPECT_TRUE(doc.object()["mismatches"].toArray().isEmpty());
}

TEST_F(CliJsonTest, StatsAreTheSameStatistics)
{
    for (const int month : {0, 5}) {
        const auto [text, doc] = both("stats", month, {"--rounding"});
        EXPECT_EQ(text.code, 0);
        const auto lines = tabLines(text.out);
        const QJsonObject s = doc.object();
        std::vector<std::vector<std::string>> fromJson;
        // Rebuilds the text table from the JSON in the text's order: hour slots, then weekdays,
        // months and rounding bands. Comparing the whole table at once also checks each array's
        // length and order.
        for (const QJsonValue& v : s["hours"].toArray())
            fromJson.push_back({std::to_string(num(v["slot"])), std::to_string(num(v["seconds"]))});
        for (const QJsonValue& v : s["weekdays"].toArray())
            fromJson.push_back({std::to_string(num(v["weekday"])), std::to_string(num(v["seconds"])),
                                std::to_string(num(v["price"])), std::to_string(num(v["impulses"]))});
        for (const QJsonValue& v : s["months"].toArray())
            fromJson.push_back({std::to_string(num(v["month"])), std::to_string(num(v["price"]))});
        const QJsonArray rounding = s["rounding"].toArray();
        EXPECT_FALSE(rounding.isEmpty());
        // Each rounding band becomes a line tagged "rounding" with the band number, its times, the
        // unused seconds and their price.
        for (const QJsonValue& v : rounding)
            fromJson.push_back({"rounding", std::to_string(num(v["band"])), str(v["times"]),
                                std::to_string(num(v["seconds"])), std::to_string(num(v["price"]))});
        EXPECT_EQ(fromJson, lines);
    }
    // Without --rounding the key is absent. The hour array has 25 slots, as in the text's
    // statistics.
    const auto [text, doc] = both("stats", 5, {});
    EXPECT_FALSE(doc.object().contains("rounding"));
    EXPECT_EQ(doc.object()["hours"].toArray().size(), 25);
}

TEST_F(CliJsonTest, CompareIsTheSameTable)
{
    const auto [text, doc] =
        both("compare", 0, {"--tariff", "Telecom Ekonomik.tfa", "--tariff", "missing.tfa"});
    EXPECT_EQ(text.code, 2) << "a tariff cannot be read";
    // both() cannot produce CSV, so the same three tariffs are run again with --format csv to get
    // a table with plain decimal points.
    std::vector<std::string> args = {"compare",
                                     "--dir",
                                     dir.path(),
                                     "--year",
                                     "2003",
                                     "--month",
                                     "0",
                                     "--tariff",
                                     "Slovak Telecom.tfa",
                                     "--tariff",
                                     "Telecom Ekonomik.tfa",
                                     "--tariff",
                                     "missing.tfa",
                                     "--format",
                                     "csv"};
    const auto csv = split(cli(args).out, '\n');
    const QJsonArray tariffs = doc.object()["tariffs"].toArray();
    ASSERT_EQ(tariffs.size(), 3);
    // Starts at 1 to skip the CSV header.
    std::size_t line = 1;
    for (const QJsonValue& v : tariffs) {
        const QJsonObject t = v.toObject();
        // A plain comma split works here because none of these tariff names holds a comma or a
        // quote.
        const auto cells = split(csv[line++], ',');
        EXPECT_EQ(str(t["tariff"]), cells[0]);
        // A tariff that cannot be read has an empty impulses cell in the CSV and no price in the
        // JSON.
        if (!t["priced"].toBool()) {
            EXPECT_EQ(cells[1], "");
            EXPECT_FALSE(t.contains("price"));
            continue;
        }
        EXPECT_EQ(std::to_string(num(t["impulses"])), cells[1]);
        EXPECT_NEAR(num(t["price"]) / 100.0, std::stod(cells[2]), 0.001);
        EXPECT_NEAR(num(t["difference"]) / 100.0, std::stod(cells[3]), 0.001);
        // The JSON flag must agree with the CSV's fifth cell, which holds "cheapest" on exactly
        // that tariff's line.
        EXPECT_EQ(t["cheapest"].toBool(), cells[4] == "cheapest");
    }
    // Tariffs keep the order given on the command line, so the unreadable one is last.
    EXPECT_EQ(str(tariffs[2].toObject()["tariff"]), "missing.tfa");
    // The logged totals follow the tariffs' lines in the CSV and sit under their own key in the
    // JSON.
    const auto logged = split(csv[line], ',');
    EXPECT_EQ(logged[0], "logged");
    EXPECT_EQ(std::to_string(num(doc.object()["logged"].toObject()["impulses"])), logged[1]);
    EXPECT_NEAR(num(doc.object()["logged"].toObject()["price"]) / 100.0, std::stod(logged[2]), 0.001);
}

TEST_F(CliJsonTest, TextsAreEscapedAndFormatIsChecked)
{
    // A provider's name with a quote, a backslash and diacritics (the log is Windows-1250).
    dir.write("evidor.log", "02.05.2003 10:00:00 Pi 0:01:00 100 1 0 0 1 1 \"Slov\\net\" \xE8"
                            "ast\n");
    // The written log replaces the sample's, and May holds its only connection. The name holds a
    // literal backslash followed by "n", so the JSON gives back those two characters only if the
    // backslash is escaped.
    const auto [text, doc] = both("rows", 5, {});
    ASSERT_EQ(doc.array().size(), 1);
    // After parsing, the quotes and the backslash are intact and the log's single Windows-1250
    // byte arrives as its two-byte UTF-8 form.
    EXPECT_EQ(str(doc.array()[0].toObject()["isp"]), "\"Slov\\net\" \xC4\x8D"
                                                     "ast");
    // rows accepts text or json, compare also accepts csv, and chart takes no --format.
    const struct
    {
        std::vector<std::string> args;
        std::string err;
    } cases[] = {
        {{"rows", "--format", "csv"},
         "evidor-cli: invalid value 'csv' for --format (expected text or json)\n"},
        {{"compare", "--format", "xml"},
         "evidor-cli: invalid value 'xml' for --format (expected text, csv or json)\n"},
        {{"chart", "--format", "json"},
         "evidor-cli: --format is for the rows, totals, validate, compare, stats, export and tariff commands "
         "only\n"},
    };
    for (const auto& c : cases) {
        const Output r = cli(c.args);
        EXPECT_EQ(r.code, 2);
        // Only the first line of standard error is compared, up to and including its newline, so
        // any usage hint after it does not matter.
        EXPECT_EQ(r.err.substr(0, r.err.find('\n') + 1), c.err);
    }
}
