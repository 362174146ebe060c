// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SampleData.h"

#include "stats/Period.h"
#include "support/RecordingPrompts.h"
#include "support/TempDir.h"
#include "tariff/Explain.h"
#include "tariff/ImpulseComputation.h"
#include "tariff/SviatkyRoka.h"
#include "tariff/Tarifa.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using namespace evidor;
using evidor::test::RecordingPrompts;
using evidor::test::TempDir;

namespace {

// Two years of sample data ending on 10 March 2002, the same every run.
sample::Result generateTwoYears(const TempDir& dir, RecordingPrompts& prompts)
{
    sample::Options options;
    options.dir = dir.path();
    options.years = 2;
    options.end = {2002, 3, 10};
    options.seed = 7;
    return sample::generate(options, prompts);
}

} // namespace

// The sample holiday list is the rules' days off of every year the log touches, year by year.
TEST(GeneratorTest, HolidaysAreTheRulesOfEveryYearOfTheLog)
{
    TempDir dir;
    RecordingPrompts prompts;
    const sample::Result result = generateTwoYears(dir, prompts);
    ASSERT_EQ(result.error, "");
    std::vector<TSviatok> expected;
    for (int y = 2000; y <= 2002; ++y)
        for (const TSviatok& s : sviatkyRoka(y))
            expected.push_back(s);
    const auto written = NacitajSviatky(sviatkyPath(dir.path()), prompts);
    EXPECT_EQ(written, expected);
    EXPECT_EQ(result.holidays, static_cast<int>(expected.size()));
    EXPECT_EQ(written.front().displayLine(), "01.01.2000   Deň vzniku Slovenskej republiky");
    EXPECT_TRUE(prompts.events.empty());
}

TEST(GeneratorTest, LogAgreesWithTheTariffButForTheWrongRows)
{
    TempDir dir;
    RecordingPrompts prompts;
    const sample::Result result = generateTwoYears(dir, prompts);
    ASSERT_EQ(result.error, "");
    EXPECT_TRUE(prompts.events.empty());
    EXPECT_EQ(result.first, (CivilDate{2000, 3, 11}));
    ASSERT_EQ(result.wrongLines.size(), 5u + result.planted.size());

    ConnectionLog log = LoadLog(dir.path(), prompts);
    ASSERT_EQ(log.RecordCount, result.lines);
    EXPECT_GT(log.RecordCount, 1000);
    EXPECT_TRUE(prompts.events.empty());

    // The validation over every year finds exactly the wrong rows; two of them in the last month.
    std::vector<std::int64_t> reported;
    int inLastMonth = 0;
    std::int64_t impulses = 0;
    const auto rs = slovakRegional();
    for (std::uint16_t year = 2000; year <= 2002; ++year) {
        const PeriodResult period = ShowPeriod(log, 0, year, rs);
        LogPeriodHost host(dir.path(), sample::kTariffName, log, period.rows, true);
        RecordingPrompts seen;
        ImpulseComputation comp(seen);
        const PassSummary sum = comp.RunPeriodPass(host, rs);
        impulses += sum.impulses;
        EXPECT_EQ(sum.unreadable, 0);
        for (std::int32_t row : host.rowsMadeCurrent()) {
            const std::int32_t k = recordOfRow(log, row);
            reported.push_back(k + 1);
            inLastMonth += log.text(k, TConnectionRecord::Date).substr(3) == "03.2002";
        }
        EXPECT_EQ(seen.shown.size(), host.rowsMadeCurrent().size());
    }
    EXPECT_EQ(reported, result.wrongLines);
    EXPECT_EQ(inLastMonth, 2);
    EXPECT_EQ(impulses, result.impulses);

    // What a dial-up user's log has in it.
    std::set<std::string> providers;
    int zeroLength = 0, overMidnight = 0;
    for (std::int32_t k = 0; k < log.RecordCount; ++k) {
        providers.insert(std::string(log.text(k, TConnectionRecord::Isp)));
        const auto span = connectionSpan(log, k, rs);
        ASSERT_TRUE(span);
        zeroLength += span->first == span->second;
        overMidnight += span->second.day > span->first.day;
    }
    EXPECT_GE(providers.size(), 4u);
    EXPECT_TRUE(providers.count("Slovak Telecom"));
    EXPECT_GT(zeroLength, 0);
    EXPECT_GT(overMidnight, 5);
}

TEST(GeneratorTest, EachUsualCauseIsPlantedOnceAndFoundAgain)
{
    TempDir dir;
    RecordingPrompts prompts;
    const sample::Result result = generateTwoYears(dir, prompts);
    ASSERT_EQ(result.error, "");
    EXPECT_EQ(ZoznamTarif(dir.path()).size(), 3u);

    std::set<Cause::Kind> kinds;
    ConnectionLog log = LoadLog(dir.path(), prompts);
    MismatchExplainer explainer(dir.path(), sample::kTariffName, sample::kZdrzanie, slovakRegional());
    for (const sample::PlantedCause& p : result.planted) {
        kinds.insert(p.cause.kind);
        EXPECT_TRUE(std::binary_search(result.wrongLines.begin(), result.wrongLines.end(), p.line));
        const auto e = explainer.explainRecord(log, static_cast<std::int32_t>(p.line - 1), slovakRegional());
        ASSERT_TRUE(e);
        EXPECT_NE(std::find(e->causes.begin(), e->causes.end(), p.cause), e->causes.end()) << p.line;
    }
    EXPECT_EQ(kinds.size(), 7u);
    EXPECT_EQ(result.planted.size(), 7u);

    // The rows wrong with no cause stay unexplained.
    for (std::int64_t line : result.wrongLines) {
        if (std::any_of(result.planted.begin(), result.planted.end(),
                        [&](const auto& p) { return p.line == line; }))
            continue;
        const auto e = explainer.explainRecord(log, static_cast<std::int32_t>(line - 1), slovakRegional());
        ASSERT_TRUE(e);
        EXPECT_TRUE(e->causes.empty()) << line;
    }
}

TEST(GeneratorTest, SameSeedSameFilesAndExactLineCounts)
{
    TempDir a, b;
    RecordingPrompts prompts;
    sample::Options options;
    options.years = 10;
    options.end = {2009, 12, 31};
    options.lines = 10000;
    options.seed = 42;
    options.dir = a.path();
    const auto ra = sample::generate(options, prompts);
    options.dir = b.path();
    const auto rb = sample::generate(options, prompts);
    EXPECT_EQ(ra.lines, 10000);
    EXPECT_EQ(a.read("evidor.log"), b.read("evidor.log"));
    EXPECT_EQ(a.read("sviatky.dat"), b.read("sviatky.dat"));
    EXPECT_EQ(a.read("Slovak Telecom.tfa"), b.read("Slovak Telecom.tfa"));

    // Another seed, another log, over b's files.
    options.seed = 43;
    const auto rc = sample::generate(options, prompts);
    EXPECT_EQ(rc.lines, 10000);
    EXPECT_NE(a.read("evidor.log"), b.read("evidor.log"));
}
