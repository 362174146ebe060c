// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tariff/Explain.h"

#include "tariff/Tarifa.h"

#include <algorithm>

namespace evidor {

namespace {

// The pass has shown what the files lack; asking the same walks again must not repeat it.
class QuietPrompts : public IPrompts
{
public:
    void message(const std::string&) override {}
    Answer messageBox(const std::string&, const std::string&, Icon, Buttons buttons) override
    {
        return buttons == Buttons::YesNo ? Answer::Yes : Answer::Ok;
    }
    void beep() override {}
    void toneBeep(int, int) override {}
};

// Days a connection touches beyond this many are not tried one by one: no holiday list error
// explains a connection of weeks.
constexpr std::int64_t kMostDaysTried = 31;

bool isWorkingWeekday(std::int64_t day)
{
    const int w = weekdayNumber(day);
    return w != 1 && w != 7;
}

} // namespace

struct MismatchExplainer::Rater
{
    std::string name;
    QuietPrompts prompts;
    WeekendValues weekend; // its own: a tariff without a weekend band must not borrow another's
    ImpulseComputation computation{prompts, noStatistics(), weekend};
    DayRule rule;
};

MismatchExplainer::MismatchExplainer(const std::string& programDir, const std::string& tariffInUse,
                                     std::int32_t zdrzanie, const RegionalSettings& rs)
    : m_zdrzanie(std::max(zdrzanie, 0))
{
    auto load = [&](const std::string& name) -> std::unique_ptr<Rater> {
        auto r = std::make_unique<Rater>();
        r->name = name;
        if (!r->computation.LoadComputationTariff(programDir, name) ||
            !r->computation.LoadHolidayDates(programDir, rs))
            return nullptr;
        return r;
    };
    m_inUse = load(tariffInUse);
    m_ready = m_inUse != nullptr;
    if (!m_ready)
        return;
    for (const CivilDate& d : m_inUse->computation.holidayDates())
        m_holidayDays.push_back(daysFromCivil(d));
    std::sort(m_holidayDays.begin(), m_holidayDays.end());

    std::vector<std::string> names = ZoznamTarif(programDir);
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) {
        if (name == tariffInUse)
            continue;
        if (auto r = load(name))
            m_others.push_back(std::move(r));
    }
}

MismatchExplainer::~MismatchExplainer() = default;

bool MismatchExplainer::isHoliday(std::int64_t day) const
{
    return std::binary_search(m_holidayDays.begin(), m_holidayDays.end(), day);
}

std::vector<std::string> MismatchExplainer::otherTariffs() const
{
    std::vector<std::string> names;
    for (const auto& r : m_others)
        names.push_back(r->name);
    return names;
}

WalkResult MismatchExplainer::walk(Rater& rater, const DayRule& rule, const Instant& start,
                                   std::int64_t duration)
{
    if (!(rule == rater.rule)) {
        rater.computation.setDayRule(rule);
        rater.rule = rule;
    }
    rater.computation.resetValuesInForce();
    return rater.computation.WalkConnection(start, start.plus(duration));
}

WalkResult MismatchExplainer::walkUnder(const Cause& cause, const Instant& start, std::int64_t duration)
{
    DayRule rule;
    Rater* rater = m_inUse.get();
    switch (cause.kind) {
    case Cause::Kind::LoginCorrection:
        return walk(*rater, rule, start, std::max<std::int64_t>(duration + cause.seconds, 0));
    case Cause::Kind::HolidayMissing:
    case Cause::Kind::HolidayExtra:
        rule.holidayFlipped = daysFromCivil(cause.day);
        break;
    case Cause::Kind::OtherTariff:
        for (const auto& other : m_others)
            if (other->name == cause.tariff)
                rater = other.get();
        break;
    case Cause::Kind::WeekendAsWorkingDays:
        rule.weekendsAsWorkingDays = true;
        break;
    case Cause::Kind::WeekendByStartDay:
        rule.classedAs = start.day;
        break;
    case Cause::Kind::ClockShift:
        return walk(*rater, rule, start.plus(cause.seconds), duration);
    }
    return walk(*rater, rule, start, duration);
}

std::vector<Cause> MismatchExplainer::candidates(const Instant& start, std::int64_t duration) const
{
    using Kind = Cause::Kind;
    std::vector<Cause> out;
    if (m_zdrzanie > 0) {
        out.push_back({Kind::LoginCorrection, m_zdrzanie, {}, {}});
        if (duration >= m_zdrzanie)
            out.push_back({Kind::LoginCorrection, -m_zdrzanie, {}, {}});
    }
    const std::int64_t lastDay = std::min(start.plus(duration).day, start.day + kMostDaysTried - 1);
    bool weekendTouched = false;
    for (std::int64_t day = start.day; day <= lastDay; ++day) {
        if (!isWorkingWeekday(day)) {
            weekendTouched = true;
            continue;
        }
        out.push_back(
            {isHoliday(day) ? Kind::HolidayExtra : Kind::HolidayMissing, 0, civilFromDays(day), {}});
    }
    for (const auto& other : m_others)
        out.push_back({Kind::OtherTariff, 0, {}, other->name});
    if (weekendTouched)
        out.push_back({Kind::WeekendAsWorkingDays, 0, {}, {}});
    if (lastDay > start.day)
        out.push_back({Kind::WeekendByStartDay, 0, {}, {}});
    out.push_back({Kind::ClockShift, 3600, {}, {}});
    out.push_back({Kind::ClockShift, -3600, {}, {}});
    return out;
}

Explanation MismatchExplainer::explain(const Instant& start, std::int64_t duration, const WalkResult& logged)
{
    Explanation e;
    if (!m_ready)
        return e;
    e.computed = walk(*m_inUse, {}, start, duration);
    if (e.computed == logged)
        return e;
    for (const Cause& cause : candidates(start, duration))
        if (walkUnder(cause, start, duration) == logged)
            e.causes.push_back(cause);
    return e;
}

std::optional<Explanation> MismatchExplainer::explainRecord(const ConnectionLog& log, std::int32_t k,
                                                            const RegionalSettings& rs)
{
    const auto span = connectionSpan(log, k, rs);
    if (!span)
        return std::nullopt;
    const auto& [start, end] = *span;
    const TConnectionRecord& rec = log.Records[static_cast<std::size_t>(k)];
    return explain(start, end.totalSeconds() - start.totalSeconds(), WalkResult{rec.Impulses, rec.Price});
}

} // namespace evidor
