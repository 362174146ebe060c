// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tariff/Compare.h"

#include "platform/OncePrompts.h"

#include "tariff/ImpulseComputation.h"
#include "tariff/PeriodHost.h"

#include <algorithm>

namespace evidor {

std::vector<std::size_t> TariffComparison::cheapest() const
{
    std::vector<std::size_t> out;
    if (connections == 0)
        return out;
    for (std::size_t i = 0; i < costs.size(); ++i) {
        if (!costs[i].priced || costs[i].unfinished)
            continue;
        if (!out.empty() && costs[i].price > costs[out.front()].price)
            continue;
        if (!out.empty() && costs[i].price < costs[out.front()].price)
            out.clear();
        out.push_back(i);
    }
    return out;
}

TariffComparison compareTariffs(const std::string& programDir, const std::vector<std::string>& tariffs,
                                const ConnectionLog& log, std::int32_t rows, const RegionalSettings& rs,
                                IPrompts& prompts, const ImpulseComputation::PassProgress& progress)
{
    TariffComparison c;
    OncePrompts once(prompts);
    bool first = true;
    for (const std::string& name : tariffs) {
        TariffCost cost{name};
        WeekendValues weekend;
        ImpulseComputation computation(once, noStatistics(), weekend);
        computation.setConnectionObserver(
            [&](std::int32_t, std::int32_t k, const Instant&, const Instant&, const WalkResult& w) {
                cost.impulses += w.impulses;
                cost.price += w.total;
                if (!first)
                    return;
                const TConnectionRecord& rec = log.Records[static_cast<std::size_t>(k)];
                ++c.connections;
                c.loggedImpulses += rec.Impulses;
                c.loggedPrice += rec.Price;
            });
        computation.setPassProgress(progress);
        LogPeriodHost host(programDir, name, log, rows, false);
        const PassSummary summary = computation.RunPeriodPass(host, rs);
        if (summary.stopped) {
            c.stopped = true;
            return c;
        }
        c.emptyPeriod = summary.emptyPeriod;
        cost.priced = summary.emptyPeriod || !computation.noData();
        cost.read = summary.emptyPeriod || computation.tariffRead();
        cost.unfinished = !summary.emptyPeriod && cost.read && computation.tariffUnfinished();
        c.costs.push_back(std::move(cost));
        first = false;
    }
    return c;
}

} // namespace evidor
