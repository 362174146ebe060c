// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tariff/BandFields.h"

#include "tariff/Tarifa.h"

#include <gtest/gtest.h>

using namespace evidor;

TEST(BandFieldsTest, FieldTextsConvertOrRefuse)
{
    EXPECT_EQ(parseImpulsePrice("01,20"), 120);
    EXPECT_EQ(parseImpulseLength("01:30"), 90);
    EXPECT_EQ(parseImpulseLength("99:59"), 99 * 60 + 59);
    EXPECT_EQ(parseImpulsePrice("99,99"), 9999);
    EXPECT_EQ(parseBandTime("00:00:00"), 0.0);
    EXPECT_EQ(parseBandTime("23:59:59"), timeOfDay(23, 59, 59));
    EXPECT_EQ(parseBandTime("12:00:00"), 0.5);
    for (const char* bad : {"24:00:00", "23:60:00", "23:00:60", "23:00", "2a:00:00", "23-00-00", ""})
        EXPECT_FALSE(parseBandTime(bad)) << bad;
    for (const char* bad : {"00:60", "1:30", "01,30", "01:3x"})
        EXPECT_FALSE(parseImpulseLength(bad)) << bad;
    for (const char* bad : {"01:20", "1,20", "01,2 "})
        EXPECT_FALSE(parseImpulsePrice(bad)) << bad;
    EXPECT_EQ(formatImpulseLength(90), "01:30");
    EXPECT_EQ(formatImpulseLength(99 * 60 + 59), "99:59");
    EXPECT_EQ(formatImpulsePrice(120), "01,20");
    EXPECT_EQ(formatImpulsePrice(5), "00,05");
}

TEST(BandFieldsTest, TimeKeyFilterByCaret)
{
    struct Case
    {
        const char* text;
        int caret;
        char typed;
        FilteredKey want;
    };
    const Case cases[] = {
        {"00:00:00", 0, '9', {'2', false}}, // tens of hours above 2: silently 2
        {"19:00:00", 0, '2', {'1', true}},  // 29 is no hour
        {"19:00:00", 0, '9', {'1', true}},  // 9 becomes 2, which becomes 1
        {"13:00:00", 0, '2', {'2', false}},
        {"13:00:00", 0, '1', {'1', false}},
        {"20:00:00", 1, '7', {'3', true}},
        {"20:00:00", 1, '3', {'3', false}},
        {"10:00:00", 1, '9', {'9', false}},
        {"00:00:00", 3, '8', {'5', true}},
        {"00:00:00", 6, '8', {'5', true}},
        {"00:00:00", 6, '5', {'5', false}},
        {"00:00:00", 4, '9', {'9', false}},
        {"00:00:00", 7, '9', {'9', false}},
        // On a colon the mask writes into the digit after it: the same rule applies there.
        {"00:00:00", 2, '8', {'5', true}},
        {"00:00:00", 5, '7', {'5', true}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(filterTimeKey(c.text, c.caret, c.typed), c.want)
            << c.text << " at " << c.caret << " " << c.typed;
}

TEST(BandFieldsTest, LengthKeyFilterLetsEveryMinuteThrough)
{
    for (char d = '0'; d <= '9'; ++d) {
        EXPECT_EQ(filterLengthKey("00:00", 0, d), (FilteredKey{d, false}));
        EXPECT_EQ(filterLengthKey("10:00", 1, d), (FilteredKey{d, false}));
        EXPECT_EQ(filterLengthKey("00:00", 4, d), (FilteredKey{d, false}));
        EXPECT_EQ(filterLengthKey("00:00", 3, d), (FilteredKey{d > '5' ? '5' : d, false}));
        EXPECT_EQ(filterLengthKey("00:00", 2, d), (FilteredKey{d > '5' ? '5' : d, false}));
    }
}
