// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tariff/BillingCheck.h"

#include "SampleData.h"
#include "stats/Period.h"
#include "support/RecordingPrompts.h"
#include "support/TempDir.h"
#include "tariff/Compare.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

using namespace evidor;
using evidor::test::RecordingPrompts;
using evidor::test::TempDir;

namespace {

// A year of sample data with its planted mismatches, listed as the main window lists the year.
struct SampleYear
{
    TempDir dir;
    RecordingPrompts prompts;
    sample::Result generated;
    ConnectionLog log;
    PeriodResult period;

    SampleYear()
    {
        sample::Options options;
        options.dir = dir.path();
        options.years = 1;
        options.end = {2001, 12, 31};
        options.seed = 3;
        generated = sample::generate(options, prompts);
        log = LoadLog(dir.path(), prompts);
        period = ShowPeriod(log, 0, 2001, slovakRegional());
    }
    BillingPeriod billingPeriod() const
    {
        return {dir.path(), sample::kTariffName, sample::kZdrzanie, &log, period.rows};
    }
};

} // namespace

TEST(BillingCheckTest, MismatchesAreThePlantedRowsWithTheirCausesAndSums)
{
    SampleYear y;
    ASSERT_EQ(y.generated.error, "");
    ASSERT_GT(y.period.rows, 0);
    const BillingReport r = checkBilling(y.billingPeriod(), slovakRegional(), y.prompts);
    ASSERT_FALSE(r.stopped);
    EXPECT_TRUE(r.inUse.priced);
    EXPECT_EQ(r.inUse.summary.connections, y.period.rows);

    std::set<std::int64_t> lines;
    std::int64_t over = 0, under = 0;
    for (const BilledMismatch& m : r.inUse.mismatches) {
        lines.insert(m.record + 1);
        EXPECT_EQ(recordOfRow(y.log, m.row), m.record);
        const TConnectionRecord& rec = y.log.Records[static_cast<std::size_t>(m.record)];
        EXPECT_EQ(m.logged, (WalkResult{rec.Impulses, rec.Price}));
        EXPECT_NE(m.logged, m.computed);
        (m.difference() > 0 ? over : under) += std::abs(m.difference());
    }
    EXPECT_EQ(lines, std::set<std::int64_t>(y.generated.wrongLines.begin(), y.generated.wrongLines.end()));
    EXPECT_EQ(r.inUse.overcharged, over);
    EXPECT_EQ(r.inUse.undercharged, under);
    for (const sample::PlantedCause& p : y.generated.planted) {
        SCOPED_TRACE(causeText(p.cause));
        const auto m = std::find_if(r.inUse.mismatches.begin(), r.inUse.mismatches.end(),
                                    [&](const BilledMismatch& b) { return b.record + 1 == p.line; });
        ASSERT_NE(m, r.inUse.mismatches.end());
        EXPECT_NE(std::find(m->causes.begin(), m->causes.end(), p.cause), m->causes.end());
        EXPECT_NE(causesText(m->causes).find(causeText(p.cause)), std::string::npos);
    }

    // The comparison is the comparison of every tariff file, by name.
    EXPECT_EQ(r.tariffs, tariffFilesToCompare(y.dir.path()));
    ASSERT_EQ(r.tariffs.size(), 1 + sample::otherSampleTariffs().size());
    EXPECT_TRUE(std::is_sorted(r.tariffs.begin(), r.tariffs.end()));
    const TariffComparison c =
        compareTariffs(y.dir.path(), r.tariffs, y.log, y.period.rows, slovakRegional(), y.prompts);
    ASSERT_EQ(r.comparison.costs.size(), c.costs.size());
    for (std::size_t i = 0; i < c.costs.size(); ++i) {
        EXPECT_EQ(r.comparison.costs[i].impulses, c.costs[i].impulses);
        EXPECT_EQ(r.comparison.costs[i].price, c.costs[i].price);
    }
    EXPECT_EQ(r.comparison.loggedPrice, c.loggedPrice);

    // Every band of the tariff has its rounding row, the weekend band named.
    ASSERT_FALSE(r.inUse.rounding.empty());
    EXPECT_EQ(r.inUse.rounding.back().times, "weekend");
    EXPECT_EQ(r.inUse.rounding.front().times, "07:00:00-18:59:59");
    EXPECT_TRUE(y.prompts.texts().empty());
}

TEST(BillingCheckTest, ProgressCoversEveryPassAndStopsTheWork)
{
    SampleYear y;
    const std::int64_t rows = y.period.rows;
    const std::int64_t passes = 1 + static_cast<std::int64_t>(tariffFilesToCompare(y.dir.path()).size());
    std::int64_t last = -1, calls = 0, total = 0;
    const BillingReport whole = checkBilling(y.billingPeriod(), slovakRegional(), y.prompts,
                                             [&](std::int64_t done, std::int64_t all) {
                                                 EXPECT_GT(done, last);
                                                 last = done;
                                                 total = all;
                                                 ++calls;
                                                 return true;
                                             });
    EXPECT_FALSE(whole.stopped);
    EXPECT_EQ(total, rows * passes);
    EXPECT_EQ(last, total);
    EXPECT_EQ(calls, total + 1);

    // Stopped in the tariff in use's pass, and in the comparison's last pass.
    for (const std::int64_t stopAt : {rows / 2, rows * passes - 3}) {
        SCOPED_TRACE(stopAt);
        std::int64_t asked = 0;
        const BillingReport r = checkBilling(y.billingPeriod(), slovakRegional(), y.prompts,
                                             [&](std::int64_t done, std::int64_t) {
                                                 ++asked;
                                                 return done < stopAt;
                                             });
        EXPECT_TRUE(r.stopped);
        EXPECT_EQ(asked, stopAt + 1); // nothing is walked after the answer
    }
}

TEST(BillingCheckTest, WithoutTheTariffNothingIsPricedAndTheUserIsTold)
{
    SampleYear y;
    BillingPeriod p = y.billingPeriod();
    p.tariff = "chyba.tfa";
    const BillingReport r = checkBilling(p, slovakRegional(), y.prompts);
    EXPECT_FALSE(r.inUse.priced);
    ASSERT_FALSE(y.prompts.texts().empty());
    EXPECT_EQ(y.prompts.texts().front(),
              "Chyba pri otvoreni súboru " + (std::filesystem::path(y.dir.path()) / "chyba.tfa").string());

    // No tariff in use: nothing is checked, the tariffs are still compared, nobody is told.
    RecordingPrompts none;
    p.tariff.clear();
    std::int64_t total = 0;
    const BillingReport compared =
        checkBilling(p, slovakRegional(), none, [&](std::int64_t, std::int64_t all) {
            total = all;
            return true;
        });
    EXPECT_FALSE(compared.inUse.priced);
    EXPECT_TRUE(compared.inUse.mismatches.empty());
    EXPECT_EQ(compared.comparison.costs.size(), compared.tariffs.size());
    EXPECT_EQ(total, y.period.rows * static_cast<std::int64_t>(compared.tariffs.size()));
    EXPECT_TRUE(none.texts().empty());

    // An empty period reads no file and is priced.
    RecordingPrompts quiet;
    p.tariff = sample::kTariffName;
    p.rows = 0;
    const BillingReport empty = checkBilling(p, slovakRegional(), quiet);
    EXPECT_TRUE(empty.inUse.priced);
    EXPECT_TRUE(empty.inUse.mismatches.empty());
    EXPECT_TRUE(quiet.texts().empty());
}
