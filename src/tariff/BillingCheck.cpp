// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tariff/BillingCheck.h"

#include "platform/OncePrompts.h"
#include "platform/Texts.h"
#include "tariff/PeriodHost.h"
#include "tariff/SviatkyRoka.h"
#include "tariff/Tarifa.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>

namespace evidor {

std::string crownsText(std::int64_t hundredths, const RegionalSettings& rs, bool sign)
{
    const std::string text = formatNumber(static_cast<double>(hundredths) / 100.0, 2, rs) + " Sk";
    return sign && hundredths > 0 ? "+" + text : text;
}

namespace {

std::string causeDay(const Cause& c)
{
    char day[16];
    std::snprintf(day, sizeof day, "%02d.%02d.%04d", c.day.day, c.day.month, c.day.year);
    return day;
}

std::string causeSeconds(const Cause& c)
{
    return std::to_string(c.seconds < 0 ? -c.seconds : c.seconds);
}

// A mismatch's causes in one wording, joined by "; "; `none` when no cause reproduces the values.
std::string joinedCauses(const std::vector<Cause>& causes, std::string none,
                         std::string (*word)(const Cause&))
{
    if (causes.empty())
        return none;
    std::string text;
    for (std::size_t i = 0; i < causes.size(); ++i)
        text += (i ? "; " : "") + word(causes[i]);
    return text;
}

} // namespace

std::string causeText(const Cause& c)
{
    const std::string day = causeDay(c);
    const std::string seconds = causeSeconds(c);
    switch (c.kind) {
    case Cause::Kind::LoginCorrection:
        return "login correction Zdrzanie " + seconds + " s " +
               (c.seconds < 0 ? "removed from" : "added to") + " the duration";
    case Cause::Kind::HolidayMissing:
        return day + " taken as a holiday (missing from sviatky.dat)";
    case Cause::Kind::HolidayExtra:
        return day + " taken as a working day (extra in sviatky.dat)";
    case Cause::Kind::OtherTariff:
        return "billed under the tariff " + c.tariff;
    case Cause::Kind::WeekendAsWorkingDays:
        return "Saturday and Sunday billed as working days";
    case Cause::Kind::WeekendByStartDay:
        return "the whole connection billed by the day it began on";
    case Cause::Kind::ClockShift:
        return std::string("start taken 1 hour ") + (c.seconds < 0 ? "earlier" : "later") +
               " (a clock not changed for summer or winter time)";
    }
    return {};
}

std::string causesText(const std::vector<Cause>& causes)
{
    return joinedCauses(causes, "none reproduces the logged values", causeText);
}

namespace {

// The meter bills a public holiday with the weekend band; whether the day is one tells a
// missing line of the list from a day the meter took wrongly.
bool isPublicHoliday(const CivilDate& day)
{
    char text[16];
    std::snprintf(text, sizeof text, "%02d.%02d.%04d", day.day, day.month, day.year);
    const std::vector<TSviatok> days = sviatkyRoka(day.year);
    return std::any_of(days.begin(), days.end(), [&](const TSviatok& s) { return s.datum == text; });
}

} // namespace

std::string causeLabel(const Cause& c)
{
    const std::string day = causeDay(c);
    const std::string seconds = causeSeconds(c);
    switch (c.kind) {
    case Cause::Kind::LoginCorrection:
        return fillText(c.seconds < 0
                            ? tx("Evidor", "korekcia prihlásenia %1 s odpočítaná od dĺžky spojenia")
                            : tx("Evidor", "korekcia prihlásenia %1 s pripočítaná k dĺžke spojenia"),
                        {seconds});
    case Cause::Kind::HolidayMissing:
        return fillText(isPublicHoliday(c.day) ? tx("Evidor", "%1 je sviatok, ktorý chýba v zozname sviatkov")
                                               : tx("Evidor", "%1 účtovaný ako sviatok, hoci ním nie je"),
                        {day});
    case Cause::Kind::HolidayExtra:
        return fillText(isPublicHoliday(c.day)
                            ? tx("Evidor", "%1 účtovaný ako pracovný deň, hoci je sviatok")
                            : tx("Evidor", "%1 je v zozname sviatkov, hoci nie je sviatok"),
                        {day});
    case Cause::Kind::OtherTariff:
        return fillText(tx("Evidor", "účtované podľa tarify %1"), {c.tariff});
    case Cause::Kind::WeekendAsWorkingDays:
        return tx("Evidor", "sobota a nedeľa účtované ako pracovné dni");
    case Cause::Kind::WeekendByStartDay:
        return tx("Evidor", "celé spojenie účtované podľa dňa, v ktorý začalo");
    case Cause::Kind::ClockShift:
        return c.seconds < 0 ? tx("Evidor", "začiatok o 1 hodinu skôr (hodiny neprestavené na letný "
                                            "alebo zimný čas)")
                             : tx("Evidor", "začiatok o 1 hodinu neskôr (hodiny neprestavené na letný "
                                            "alebo zimný čas)");
    }
    return {};
}

std::string causesLabel(const std::vector<Cause>& causes)
{
    return joinedCauses(causes, tx("Evidor", "príčinu sa nepodarilo určiť"), causeLabel);
}

std::string bandTimesLabel(const std::string& times)
{
    if (times == "weekend")
        return tx("Evidor", "víkend a sviatky");
    if (times == "other")
        return tx("Evidor", "iné");
    return times;
}

TariffInUseCheck checkTariffInUse(const BillingPeriod& period, const RegionalSettings& rs, IPrompts& prompts,
                                  bool explain, IStatisticsHooks& hooks,
                                  const ImpulseComputation::PassProgress& progress)
{
    TariffInUseCheck check;
    const ConnectionLog& log = *period.log;
    // A fresh process's weekend values: the figures must not depend on what was walked before.
    WeekendValues weekend;
    ImpulseComputation computation(prompts, hooks, weekend);
    computation.setPassProgress(progress);
    RoundingLoss loss;
    computation.setConnectionObserver([&](std::int32_t, std::int32_t, const Instant&, const Instant& end,
                                          const WalkResult&) { loss.add(computation.lastImpulse(), end); });
    // The explainer reads the files once, at the first mismatch.
    std::unique_ptr<MismatchExplainer> explainer;
    computation.setMismatchObserver([&](std::int32_t row, std::int32_t k, const WalkResult& w) {
        const TConnectionRecord& rec = log.Records[static_cast<std::size_t>(k)];
        BilledMismatch m{row, k, {rec.Impulses, rec.Price}, w, {}};
        if (explain) {
            if (!explainer)
                explainer = std::make_unique<MismatchExplainer>(period.programDir, period.tariff,
                                                                period.zdrzanie, rs);
            if (const auto e = explainer->explainRecord(log, k, rs))
                m.causes = e->causes;
        }
        const std::int64_t d = m.difference();
        (d > 0 ? check.overcharged : check.undercharged) += d > 0 ? d : -d;
        check.mismatches.push_back(std::move(m));
    });
    LogPeriodHost host(period.programDir, period.tariff, log, period.rows, false);
    check.summary = computation.RunPeriodPass(host, rs);
    check.priced = check.summary.emptyPeriod || !computation.noData();
    check.tariffRead = check.summary.emptyPeriod || computation.tariffRead();
    check.holidaysRead = check.summary.emptyPeriod || computation.holidaysRead();
    check.unfinished = !check.summary.emptyPeriod && check.tariffRead && computation.tariffUnfinished();

    std::map<int, std::string> bands;
    for (const ComputationBand& b : computation.workingBands())
        bands[b.number] = formatHms(b.from) + "-" + formatHms(b.to);
    if (computation.weekendBandNumber() > 0)
        bands[computation.weekendBandNumber()] = "weekend";
    for (const auto& [number, l] : loss.bands())
        if (!bands.count(number))
            bands[number] = "other";
    for (const auto& [number, times] : bands) {
        const auto it = loss.bands().find(number);
        check.rounding.push_back(
            {number, times, it == loss.bands().end() ? RoundingLoss::Band{} : it->second});
    }
    return check;
}

std::vector<std::string> tariffFilesToCompare(const std::string& programDir)
{
    std::vector<std::string> names = ZoznamTarif(programDir);
    std::sort(names.begin(), names.end());
    return names;
}

BillingReport checkBilling(const BillingPeriod& period, const RegionalSettings& rs, IPrompts& prompts,
                           const CheckProgress& progress)
{
    BillingReport report;
    // The tariff in use is walked twice and the holiday list read once a tariff: each of their
    // faults is told once.
    OncePrompts once(prompts);
    report.tariffs = tariffFilesToCompare(period.programDir);
    // Without a tariff in use there is nothing to check against, only tariffs to compare.
    const bool inUse = !period.tariff.empty();
    const std::int64_t rows = period.rows;
    const std::int64_t total = rows * static_cast<std::int64_t>((inUse ? 1 : 0) + report.tariffs.size());
    std::int64_t passesDone = 0;
    std::int32_t lastRow = 0;
    ImpulseComputation::PassProgress step;
    if (progress)
        step = [&](std::int32_t row, std::int32_t) {
            // Every pass starts again at row 1.
            if (row == 1 && lastRow != 0)
                ++passesDone;
            lastRow = row;
            return progress(passesDone * rows + row - 1, total);
        };
    if (inUse) {
        report.inUse = checkTariffInUse(period, rs, once, true, noStatistics(), step);
        if (report.inUse.summary.stopped) {
            report.stopped = true;
            return report;
        }
    }
    report.comparison =
        compareTariffs(period.programDir, report.tariffs, *period.log, period.rows, rs, once, step);
    report.stopped = report.comparison.stopped;
    if (!report.stopped && progress)
        progress(total, total);
    return report;
}

} // namespace evidor
