// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tariff/RoundingLoss.h"

#include <gtest/gtest.h>

using namespace evidor;

TEST(RoundingLossTest, TimeFromTheEndToTheEndOfTheLastImpulse)
{
    const Instant start = Instant::of({2001, 1, 10}, 10 * 3600);
    struct Case
    {
        const char* name;
        std::int64_t duration;
        ImpulseInForce last;
        std::int64_t seconds; ///< unused, 0 when nothing is added
    };
    const Case cases[] = {
        // 119 s by the minute: the second impulse began at 60 and ran to 120.
        {"one second short", 119, {start.plus(60), 60, 100, 1}, 1},
        // An impulse that begins at the end second is paid whole and not used at all.
        {"impulse at the end", 120, {start.plus(120), 60, 100, 1}, 60},
        // From 23:59:50 for five minutes, and the connection ended at 0:00:30.
        {"over midnight", 86430 - 10 * 3600, {Instant::of({2001, 1, 10}, 86390), 300, 40, 4}, 260},
        {"length 0", 10, {start, 0, 100, 1}, 0},
        // A walk cut short after its first impulse (no tariff) ends before the connection.
        {"cut short", 600, {start, 60, 100, 1}, 0},
    };
    for (const Case& c : cases) {
        RoundingLoss loss;
        loss.add(c.last, start.plus(c.duration));
        const auto it = loss.bands().find(c.last.band);
        EXPECT_EQ(it == loss.bands().end() ? 0 : it->second.seconds, c.seconds) << c.name;
    }

    // Per band, with the unused share of the impulses' prices.
    RoundingLoss loss;
    loss.add({start.plus(60), 60, 100, 1}, start.plus(119));
    loss.add({start.plus(120), 60, 100, 1}, start.plus(120));
    loss.add({start, 300, 40, 4}, start.plus(75));
    ASSERT_EQ(loss.bands().size(), 2u);
    EXPECT_EQ(loss.bands().at(1).seconds, 61);
    EXPECT_DOUBLE_EQ(loss.bands().at(1).price, 100.0 * 61 / 60);
    EXPECT_EQ(loss.bands().at(1).connections, 2);
    EXPECT_EQ(loss.bands().at(4).seconds, 225);
    EXPECT_DOUBLE_EQ(loss.bands().at(4).price, 30.0);
}
