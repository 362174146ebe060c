// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/Regional.h"
#include "stats/ConnectionLog.h"
#include "tariff/ImpulseComputation.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace evidor {

/// One usual reason why the meter billed a connection otherwise than the tariff gives.
struct Cause
{
    enum class Kind
    {
        LoginCorrection,      ///< the duration with `seconds` added (or removed, when negative)
        HolidayMissing,       ///< `day`, a working day, taken as a holiday the list lacks
        HolidayExtra,         ///< `day`, a holiday of the list, taken as a working day
        OtherTariff,          ///< billed under the tariff file `tariff`
        WeekendAsWorkingDays, ///< Saturdays and Sundays billed with the working-day bands
        WeekendByStartDay,    ///< the whole connection billed by the kind of day it began on
        ClockShift            ///< the start `seconds` later (earlier when negative), duration kept
    };
    Kind kind = Kind::LoginCorrection;
    std::int64_t seconds = 0;
    CivilDate day{};
    std::string tariff;
    friend bool operator==(const Cause&, const Cause&) = default;
};

/// What the tariff gives for a connection, and every single cause under which the computation
/// gives exactly the logged impulses and price.
struct Explanation
{
    WalkResult computed;
    std::vector<Cause> causes;
};

/// Walks connections again under changed assumptions, each assumption alone. It reads the
/// tariff in use, the holiday list and every other tariff file of the program directory once,
/// quietly: the period pass has already told the user what those files lack. Each walk starts
/// with no band values in force, so a connection is judged by itself and not by the connections
/// walked before it.
class MismatchExplainer
{
public:
    /// `zdrzanie` is the login correction of the meter's settings, in seconds.
    MismatchExplainer(const std::string& programDir, const std::string& tariffInUse, std::int32_t zdrzanie,
                      const RegionalSettings& rs);
    ~MismatchExplainer();
    MismatchExplainer(const MismatchExplainer&) = delete;
    MismatchExplainer& operator=(const MismatchExplainer&) = delete;

    /// Whether the tariff in use and the holiday list were read; without them nothing is explained.
    bool ready() const { return m_ready; }

    /// The causes that reproduce `logged` for a connection from `start` lasting `duration`
    /// seconds, in the order of Cause::Kind. None when the tariff already gives the logged values.
    Explanation explain(const Instant& start, std::int64_t duration, const WalkResult& logged);

    /// The same for record `k` of the log; nothing when its date, time or duration does not read.
    std::optional<Explanation> explainRecord(const ConnectionLog& log, std::int32_t k,
                                             const RegionalSettings& rs);

    /// What the computation gives under `cause` alone (a cause of kind OtherTariff naming a
    /// tariff that was not read gives the tariff in use).
    WalkResult walkUnder(const Cause& cause, const Instant& start, std::int64_t duration);

    /// Whether the holiday list names day number `day`.
    bool isHoliday(std::int64_t day) const;

    /// The other tariff files that were read, by name in sorted order.
    std::vector<std::string> otherTariffs() const;

private:
    struct Rater;
    WalkResult walk(Rater& rater, const DayRule& rule, const Instant& start, std::int64_t duration);
    std::vector<Cause> candidates(const Instant& start, std::int64_t duration) const;

    std::int32_t m_zdrzanie;
    bool m_ready = false;
    std::unique_ptr<Rater> m_inUse;
    std::vector<std::unique_ptr<Rater>> m_others;
    std::vector<std::int64_t> m_holidayDays; ///< sorted day numbers of the holiday list
};

} // namespace evidor
