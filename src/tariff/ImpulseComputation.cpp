// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tariff/ImpulseComputation.h"
#include "platform/Texts.h"

#include "platform/AtomicFile.h"
#include "stats/Period.h"
#include "tariff/BandRecords.h"
#include "tariff/Sviatky.h"

#include <algorithm>

namespace evidor {

IStatisticsHooks& noStatistics()
{
    static IStatisticsHooks none;
    return none;
}

WeekendValues& processWeekendValues()
{
    static WeekendValues values;
    return values;
}

namespace {

// The user's date format first; the holiday list is written with full stops whatever the
// locale, and so are the logs of a meter set to another separator.
std::optional<CivilDate> readDate(std::string_view text, const RegionalSettings& rs)
{
    if (auto d = parseDate(text, rs))
        return d;
    if (rs.dateSeparator == '.')
        return std::nullopt;
    RegionalSettings dots = rs;
    dots.dateSeparator = '.';
    return parseDate(text, dots);
}

std::optional<std::int64_t> readClock(std::string_view text, const RegionalSettings& rs)
{
    auto s = parseDurationSeconds(text, rs);
    if (!s && rs.timeSeparator != ':') {
        RegionalSettings colons = rs;
        colons.timeSeparator = ':';
        s = parseDurationSeconds(text, colons);
    }
    if (s && *s >= 86400)
        return std::nullopt;
    return s;
}

std::string joinList(const std::vector<std::string>& items, std::size_t limit)
{
    std::string out;
    for (std::size_t i = 0; i < items.size() && i < limit; ++i)
        out += (i ? ", " : "") + items[i];
    if (items.size() > limit)
        out += ", ...";
    return out;
}

std::string bandName(int number, bool weekend)
{
    return weekend ? tx("Evidor", "víkendové pásmo")
                   : fillText(tx("Evidor", "pásmo č. %1"), {std::to_string(number)});
}

} // namespace

std::optional<std::pair<Instant, Instant>> connectionSpan(const ConnectionLog& log, std::int32_t record,
                                                          const RegionalSettings& rs)
{
    const auto date = readDate(log.text(record, TConnectionRecord::Date), rs);
    const auto clock = readClock(log.text(record, TConnectionRecord::Time), rs);
    // A duration of a day or more is read as that many hours.
    const auto duration = parseDurationSeconds(log.text(record, TConnectionRecord::Duration), rs);
    if (!date || !clock || !duration)
        return std::nullopt;
    const Instant start = Instant::of(*date, *clock);
    return std::pair{start, start.plus(*duration)};
}

ImpulseComputation::ImpulseComputation(IPrompts& prompts, IStatisticsHooks& hooks, WeekendValues& weekend)
    : m_prompts(prompts), m_hooks(hooks), m_weekend(weekend)
{
}

bool ImpulseComputation::LoadComputationTariff(const std::string& programDir,
                                               const std::string& tariffFileName)
{
    m_tariffName = tariffFileName;
    m_tariffRead = false;
    if (tariffFileName.empty() && m_noTariffIsChosen) {
        m_noData = true;
        return false;
    }
    const std::string path = joinPath(programDir, tariffFileName);
    const auto bytes = readWholeFile(path);
    if (!bytes) {
        m_prompts.message(fillText(tx("Evidor", "Chyba pri otvoreni súboru %1"), {path}));
        m_noData = true;
        return false;
    }

    std::vector<ComputationBand> bands;
    std::vector<std::string> skipped;
    std::vector<int> zero;
    int weekendNumber = 0;
    detail::forEachBandRecord(*bytes, [&](const detail::BandRecord& rec) {
        if (rec.size < 10)
            return false; // only whole bands count
        const int number = rec.index + 1;
        const auto band = detail::decodeBandRecord(rec.data, rec.weekend);
        if (!band) {
            skipped.push_back(bandName(number, rec.weekend));
            return true;
        }
        if (band->dlzkaImpulzu == 0)
            zero.push_back(number);
        if (rec.weekend) {
            m_weekend = {band->dlzkaImpulzu, band->cenaImpulzu, true};
            weekendNumber = number;
        } else {
            bands.push_back({secondsOfDay(band->zaciatok), secondsOfDay(band->koniec), band->dlzkaImpulzu,
                             band->cenaImpulzu, number});
        }
        return true;
    });
    m_bands = std::move(bands);
    m_zeroBands = std::move(zero);
    m_weekendNumber = weekendNumber;
    if (!skipped.empty())
        m_prompts.message(
            fillText(tx("Evidor", "Tarifa '%1' má pásma s chybným časom alebo hodnotou, výpočet ich "
                                  "vynechá: %2."),
                     {tariffFileName, joinList(skipped, 30)}));
    m_tariffRead = true;
    return true;
}

bool ImpulseComputation::LoadHolidayDates(const std::string& programDir, const RegionalSettings& rs)
{
    m_holidayDates.clear();
    m_holidayDays.clear();
    m_cachedDay = std::numeric_limits<std::int64_t>::min();
    m_holidaysRead = false;
    const auto bytes = readWholeFile(sviatkyPath(programDir));
    if (!bytes) {
        m_prompts.message(tx(kSviatkyMissing));
        m_noData = true;
        return false;
    }
    std::vector<std::string> skipped;
    for (const TSviatok& s : parseSviatky(*bytes)) {
        if (const auto d = readDate(s.datum, rs)) {
            m_holidayDates.push_back(*d);
            m_holidayDays.push_back(daysFromCivil(*d));
        } else {
            skipped.push_back("'" + s.datum + "'");
        }
    }
    std::sort(m_holidayDays.begin(), m_holidayDays.end());
    if (!skipped.empty())
        m_prompts.message(fillText(
            tx("Evidor",
               "Zoznam sviatkov sviatky.dat má dátumy, ktoré nie sú dátumom, výpočet ich vynechá: %1."),
            {joinList(skipped, 10)}));
    m_holidaysRead = true;
    return true;
}

bool ImpulseComputation::tariffUnfinished() const
{
    if (m_bands.empty())
        return true;
    const bool priced = std::any_of(m_bands.begin(), m_bands.end(),
                                    [](const ComputationBand& b) { return b.cenaImpulzu > 0; });
    return !priced && !(m_weekendNumber > 0 && m_weekend.cenaImpulzu > 0);
}

bool ImpulseComputation::takesWeekendBand(std::int64_t day) const
{
    const int weekday = weekdayNumber(day);
    if ((weekday == 1 || weekday == 7) && !m_rule.weekendsAsWorkingDays)
        return true;
    const bool holiday = std::binary_search(m_holidayDays.begin(), m_holidayDays.end(), day);
    return day == m_rule.holidayFlipped ? !holiday : holiday;
}

void ImpulseComputation::classifyDay(std::int64_t day)
{
    m_cachedDay = day;
    m_cachedClass = {weekdayNumber(day), civilFromDays(day).month};
    m_cachedWeekendDay = takesWeekendBand(m_rule.classedAs != DayRule::kNoDay ? m_rule.classedAs : day);
}

void ImpulseComputation::setDayRule(const DayRule& rule)
{
    m_rule = rule;
    m_cachedDay = std::numeric_limits<std::int64_t>::min();
}

void ImpulseComputation::resetValuesInForce()
{
    m_price = 0;
    m_length = 0;
    m_source = Source::None;
    m_bandInForce = 0;
}

DayClass ImpulseComputation::FindBand(const Instant& t)
{
    if (t.day != m_cachedDay)
        classifyDay(t.day);
    if (m_cachedWeekendDay) {
        m_price = m_weekend.cenaImpulzu;
        m_length = m_weekend.dlzkaImpulzu;
        m_source = Source::Weekend;
        m_bandInForce = m_weekend.known ? m_weekendNumber : 0;
        return m_cachedClass;
    }
    for (const ComputationBand& b : m_bands) {
        if (b.from <= t.seconds && t.seconds <= b.to) {
            m_price = b.cenaImpulzu;
            m_length = b.dlzkaImpulzu;
            m_source = Source::Band;
            m_bandInForce = b.number;
            break;
        }
    }
    return m_cachedClass;
}

WalkResult ImpulseComputation::WalkConnection(const Instant& start, const Instant& end)
{
    WalkResult r;
    Instant cursor = start;
    for (;;) {
        const DayClass day = FindBand(cursor);
        ++r.impulses;
        r.total += m_price;
        m_hooks.AddImpulse(day.weekday, day.month, m_price);
        m_lastImpulse = {cursor, m_length, m_price, m_bandInForce};
        if (m_noData)
            break;
        // A step of 0 would never reach the end.
        if (m_length <= 0) {
            reportZeroLength(cursor);
            break;
        }
        cursor = cursor.plus(m_length);
        if (cursor > end)
            break;
    }
    return r;
}

void ImpulseComputation::reportZeroLength(const Instant& at)
{
    if (m_zeroReported)
        return;
    m_zeroReported = true;
    std::string text;
    const bool fromThisTariff =
        !m_zeroBands.empty() &&
        (m_source == Source::Band || (m_source == Source::Weekend && m_weekendNumber > 0));
    if (fromThisTariff) {
        std::vector<std::string> names;
        for (int n : m_zeroBands)
            names.push_back(bandName(n, n == m_weekendNumber));
        text = fillText(tx("Evidor", "Tarifa '%1' má pásmo s dĺžkou impulzu 0:00 (%2)."),
                        {m_tariffName, joinList(names, 30)});
    } else if (m_source == Source::Weekend) {
        text = fillText(tx("Evidor",
                           "Tarifa '%1' nemá víkendové pásmo a dĺžka impulzu cez víkendy a sviatky nie "
                           "je známa."),
                        {m_tariffName});
    } else if (m_source == Source::Band) {
        text = fillText(tx("Evidor", "Tarifa '%1' neurčuje dĺžku impulzu pre čas %2."),
                        {m_tariffName, formatHms(at.seconds)});
    } else {
        text =
            fillText(tx("Evidor", "Tarifa '%1' nemá pásmo pre pracovný deň o %2 a dĺžka impulzu ešte nie je "
                                  "známa."),
                     {m_tariffName, formatHms(at.seconds)});
    }
    text += tx("Evidor", " Spojenie sa tam ďalej neráta: jeho výpočet končí impulzom, ktorý tam začal.");
    m_prompts.message(text);
}

std::string mismatchText(std::int32_t row, std::int32_t record, const WalkResult& computed,
                         const RegionalSettings& rs)
{
    return fillText(tx("Evidor",
                       "Aktuálny záznam č.%1 (v súbore evidor.log č.%2) ma zlý počet impulzov a/alebo aj "
                       "cenu\nSprávny počet impulzov ma byť=%3 a cena=%4 Sk"),
                    {std::to_string(row), std::to_string(record + 1), std::to_string(computed.impulses),
                     formatNumber(static_cast<double>(computed.total) / 100.0, 2, rs)});
}

std::string mismatchCaption(const std::string& tariffFileName)
{
    return fillText(tx("Evidor", "Použitá tarifa: %1"), {tariffFileName});
}

PassSummary ImpulseComputation::RunPeriodPass(IPeriodHost& host, const RegionalSettings& rs)
{
    PassSummary summary;
    m_noData = false;
    m_zeroReported = false;
    const std::int32_t rows = host.gridRowCount();
    if (rows == 2 && host.firstDataCellEmpty()) {
        m_noData = true;
        summary.emptyPeriod = true;
        return summary;
    }
    const std::string programDir = host.ProgramDir();
    LoadComputationTariff(programDir, host.tariffFileName());
    LoadHolidayDates(programDir, rs);
    m_hooks.ClearStatistics();

    const ConnectionLog& log = host.connectionLog();
    std::vector<RowRef> unreadable;
    for (std::int32_t r = 1; r < rows; ++r) {
        if (r > log.RecordCount)
            break;
        if (m_progress && !m_progress(r, rows - 1)) {
            summary.stopped = true;
            break;
        }
        const std::int32_t k = recordOfRow(log, r);
        const auto span = k >= 0 && k < log.RecordCount ? connectionSpan(log, k, rs) : std::nullopt;
        if (!span) {
            ++summary.unreadable;
            unreadable.push_back({r, k >= 0 && k < log.RecordCount ? log.recordNumber(k) : k});
            continue;
        }
        const auto& [start, end] = *span;
        const DayClass day = FindBand(start);
        m_hooks.AddConnectionTime(start, end, day.weekday);
        const WalkResult w = WalkConnection(start, end);
        ++summary.connections;
        summary.impulses += w.impulses;
        if (m_connectionObserver)
            m_connectionObserver(r, k, start, end, w);

        const TConnectionRecord& rec = log.Records[static_cast<std::size_t>(k)];
        if (rec.Impulses == w.impulses && rec.Price == w.total)
            continue;
        ++summary.mismatches;
        if (m_mismatchObserver)
            m_mismatchObserver(r, k, w);
        // Without the tariff or the holidays every walk ends after one impulse: a mismatch by
        // construction, which the failed read has already named once.
        if (!host.Kontrola() || m_noData)
            continue;
        m_prompts.beep();
        host.makeRowCurrent(r);
        m_prompts.messageBox(mismatchText(r, log.recordNumber(k), w, rs), mismatchCaption(m_tariffName),
                             IPrompts::Icon::Warning, IPrompts::Buttons::Ok);
    }
    if (!unreadable.empty())
        m_prompts.message(
            fillText(tx("Evidor", "Záznamy s chybným dátumom, časom alebo dĺžkou sa nedali prepočítať "
                                  "(%1): %2."),
                     {std::to_string(unreadable.size()), rowRefList(unreadable, 5)}));
    return summary;
}

} // namespace evidor
