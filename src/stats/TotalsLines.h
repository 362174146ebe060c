// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "stats/Period.h"

#include <array>
#include <string>

namespace evidor {

/// The lines of the totals panel, top to bottom: the period's name, then its totals.
enum TotalsLine : int
{
    LineObdobie,
    LineCelkovyCas,
    LineImpulzy,
    LineCelkovaSuma,
    LineCelkovoPrijate,
    LineCelkovoOdoslane,
    LinePriemRychlost,
};
inline constexpr int kTotalsLineCount = 7;

/// The titles of the lines (UTF-8), shown beside their texts.
extern const std::array<const char*, kTotalsLineCount> kTotalsTitles;

/// The texts of the lines (UTF-8) for the period of month list index `monthIndex` (0 = the
/// whole year) of `year`, with the label texts `ShowPeriod` computed for it. The period's name
/// gives its days when the billing day is not the 1st.
std::array<std::string, kTotalsLineCount> totalsTexts(int monthIndex, int year, const PeriodLabels& labels,
                                                      int billingDay = 1);

} // namespace evidor
