// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/Prompts.h"
#include "platform/Regional.h"
#include "stats/ConnectionLog.h"
#include "tariff/Compare.h"
#include "tariff/Explain.h"
#include "tariff/ImpulseComputation.h"
#include "tariff/RoundingLoss.h"
#include "tariff/TariffInUse.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace evidor {

/// The listed period and the settings it is checked with, copied from the window that lists it,
/// so the check can run on another thread. `log` must outlive the check and keep its
/// row-to-record map for `rows` rows meanwhile.
struct BillingPeriod
{
    std::string programDir;
    std::string tariff;        ///< the tariff in use (the settings' `Tarif`)
    std::int32_t zdrzanie = 0; ///< the login correction, seconds
    const ConnectionLog* log = nullptr;
    std::int32_t rows = 0; ///< rows listed (0 for an empty period)
};

/// What the check of billing needs of the window that lists the period.
class IBillingHost
{
public:
    virtual ~IBillingHost() = default;
    /// The period listed now, with the tariff in use and the login correction the settings give.
    virtual BillingPeriod billingPeriod() = 0;
    /// The tariff to check against and where it comes from; when none is found and `ask`, the
    /// host may ask the user which one the line is billed by.
    virtual TariffInUse tariffInUse(bool ask) = 0;
    /// Keeps `name` as the user's choice for the program directory; the error's text when not.
    virtual std::optional<std::string> rememberTariffChoice(const std::string& name) = 0;
    /// The period's name as the period label shows it (UTF-8).
    virtual std::string periodCaption() const = 0;
    /// Makes grid row `row` (1-based, below the header) the current row.
    virtual void makeRowCurrent(std::int32_t row) = 0;
    virtual IPrompts& prompts() const = 0;
    virtual const RegionalSettings& regional() const = 0;
};

/// An amount of hundredths of a crown as "%.2n Sk"; with `sign`, an amount above 0 gets "+".
std::string crownsText(std::int64_t hundredths, const RegionalSettings& rs, bool sign = false);

/// The text that names a cause, as `validate --explain` prints it.
std::string causeText(const Cause& cause);
/// The causes of one mismatch joined by "; ", or the text that says none reproduces the logged
/// values.
std::string causesText(const std::vector<Cause>& causes);
/// The words a person paying the bill reads for a cause, in the window and the table it saves:
/// Slovak, marked for translation, naming no setting or file; a holiday cause says whether the day
/// is a public holiday. Script output keeps causeText whatever the language.
std::string causeLabel(const Cause& cause);
std::string causesLabel(const std::vector<Cause>& causes);

/// One connection the meter billed otherwise than the tariff in use gives.
struct BilledMismatch
{
    std::int32_t row = 0;    ///< grid row, 1-based
    std::int32_t record = 0; ///< index in the log
    WalkResult logged;
    WalkResult computed;
    std::vector<Cause> causes; ///< only when asked to explain; empty when none reproduces them
    /// Logged minus computed price, hundredths of a crown: above 0 billed too much (the
    /// direction of every difference the window shows).
    std::int64_t difference() const { return logged.total - computed.total; }
};

/// Paid impulse time that went unused in one band of the tariff in use.
struct RoundingRow
{
    int band = 0;      ///< position in the tariff file; 0 for values no band of the tariff gave
    std::string times; ///< "07:00:00-18:59:59", "weekend" or "other"
    RoundingLoss::Band loss;
};

/// A band's `times` for a person to read: the weekend band and the others named in the window's
/// language (in English, the script words "weekend" and "other").
std::string bandTimesLabel(const std::string& times);

/// One pass of the tariff in use over the period: its mismatches and its rounding loss.
struct TariffInUseCheck
{
    PassSummary summary;
    /// The tariff and the holiday list were read (or nothing was listed): the figures are the
    /// tariff's. Otherwise the pass compared against one impulse a connection.
    bool priced = false;
    bool tariffRead = false;   ///< the tariff file was read
    bool holidaysRead = false; ///< the holiday list was read
    bool unfinished = false;   ///< read, but with no working-day band or no price (ImpulseComputation)
    std::vector<BilledMismatch> mismatches;
    std::vector<RoundingRow> rounding; ///< every band of the tariff, then any other values met
    std::int64_t overcharged = 0;      ///< sum of the positive differences, hundredths
    std::int64_t undercharged = 0;     ///< sum of the negative differences as a positive figure
};

/// Progress over the whole check: work done and work in all, in rows walked. False stops it.
using CheckProgress = std::function<bool(std::int64_t done, std::int64_t total)>;

/// Walks the period once under the tariff in use with its own weekend values, as a fresh
/// process would, lists every mismatch (with its causes when `explain`), and sums the rounding
/// loss per band. The statistics go to `hooks`; what the files lack goes to `prompts`.
TariffInUseCheck checkTariffInUse(const BillingPeriod& period, const RegionalSettings& rs, IPrompts& prompts,
                                  bool explain, IStatisticsHooks& hooks = noStatistics(),
                                  const ImpulseComputation::PassProgress& progress = {});

/// The tariff files of the program directory in the order they are compared (by name).
std::vector<std::string> tariffFilesToCompare(const std::string& programDir);

/// The whole check of billing that the window shows.
struct BillingReport
{
    TariffInUseCheck inUse;
    std::vector<std::string> tariffs; ///< compared, every tariff file of the directory
    TariffComparison comparison;
    bool stopped = false; ///< cancelled: the figures are incomplete and must not be shown
};

/// The tariff in use checked and explained (unless none is named: it is then not priced), then
/// every tariff file of the directory compared. `progress` is asked between rows; when it answers
/// false the work stops there.
BillingReport checkBilling(const BillingPeriod& period, const RegionalSettings& rs, IPrompts& prompts,
                           const CheckProgress& progress = {});

} // namespace evidor
