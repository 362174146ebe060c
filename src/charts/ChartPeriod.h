// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/Prompts.h"
#include "platform/Regional.h"
#include "tariff/PeriodHost.h"

#include <string>

namespace evidor {

/// The month list index (0 = the whole year, 1..12 = January..December) of the period a chart
/// of `kind` covers when the period of `monthIndex` is chosen: the month chart covers the whole
/// year of the chosen period, every other kind the chosen period itself.
int chartPeriodIndex(int kind, int monthIndex);

/// What the charts window needs of the window that lists the period: the period pass's host,
/// the period listed and the way to list another, the period's name, how to talk to the user
/// and the regional formats.
class IChartsHost : public IPeriodHost
{
public:
    /// The month list index of the period listed (0 = the whole year, 1..12 the months).
    virtual int periodIndex() const = 0;
    /// Lists the period of month list index `index` of the year shown, as choosing it in the
    /// month list does; it is listed anew when it is listed already.
    virtual void showPeriodIndex(int index) = 0;
    /// The period's name as the period label shows it (UTF-8): "Máj  2000", "Celý rok 2000";
    /// where the billing period starts on another day, the charts' calendar month is named so:
    /// "Máj  2000, podľa kalendára".
    virtual std::string periodCaption() const = 0;
    virtual IPrompts& prompts() const = 0;
    virtual const RegionalSettings& regional() const = 0;
};

} // namespace evidor
