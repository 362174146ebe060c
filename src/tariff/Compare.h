// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/Prompts.h"
#include "platform/Regional.h"
#include "stats/ConnectionLog.h"
#include "tariff/ImpulseComputation.h"

#include <cstdint>
#include <string>
#include <vector>

namespace evidor {

/// What a period costs under one tariff.
struct TariffCost
{
    std::string tariff;  ///< the tariff file's name
    bool priced = false; ///< the tariff and the holiday list were read: the figures are the tariff's
    bool read = false;   ///< the tariff file was read (it is not priced without the holidays)
    /// Read, but not one a line is billed by yet (no working-day band, or no price at all): its
    /// figures are shown for what they are, never as the cheapest.
    bool unfinished = false;
    std::int64_t impulses = 0; ///< over every connection walked
    std::int64_t price = 0;    ///< hundredths of a crown
};

/// The period under each tariff, beside what the meter logged for the same connections.
struct TariffComparison
{
    std::vector<TariffCost> costs; ///< in the order the tariffs were given
    bool emptyPeriod = false;      ///< nothing listed: no file was read
    std::int64_t connections = 0;  ///< connections walked (rows whose date, time or duration read)
    std::int64_t loggedImpulses = 0;
    std::int64_t loggedPrice = 0; ///< hundredths of a crown
    bool stopped = false;         ///< `progress` stopped it: the figures are incomplete

    /// Positions in `costs` of the cheapest priced tariffs that are not unfinished (every one of
    /// an equal lowest price); none when no connection was walked.
    std::vector<std::size_t> cheapest() const;
    /// What the meter billed above what `t` gives for the same connections (below 0: less), the
    /// direction of the window's differences.
    std::int64_t billedAbove(const TariffCost& t) const { return loggedPrice - t.price; }
};

/// Re-rates every connection of the listed period (the log's row-to-record map for `rows` rows)
/// under each tariff file of `programDir`, with the same holidays, by the period pass of the
/// charts window. Each tariff has its own weekend values, so one without a weekend band does not
/// borrow another's. What the files lack goes to `prompts`, each text once. `progress` is asked before each
/// row of each tariff's pass, with the pass's row; when it answers false no further tariff is walked.
TariffComparison compareTariffs(const std::string& programDir, const std::vector<std::string>& tariffs,
                                const ConnectionLog& log, std::int32_t rows, const RegionalSettings& rs,
                                IPrompts& prompts, const ImpulseComputation::PassProgress& progress = {});

} // namespace evidor
