// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Command.h"

#include "charts/ChartPeriod.h"
#include "charts/ChartStatistics.h"

#ifdef EVIDOR_CLI_CHARTS
#include "ChartFile.h"
#include "OffscreenGui.h"
#include "draw/GrafChart.h"
#include "platform/AtomicFile.h"
#endif

namespace evidor {

namespace {

// The month chart shows the whole year, whatever --month says.
int chartMonth(const CliOptions& o)
{
    return chartPeriodIndex(o.kind.value_or(KindDayProfile), o.month);
}

#ifdef EVIDOR_CLI_CHARTS
void checkChart(const CliOptions& o)
{
    if (!o.out)
        throw UsageError{"chart needs --out FILE"};
    if (!chartFileFormat(*o.out))
        throw UsageError{"invalid value '" + *o.out + "' for --out (expected a .wmf, .png or .svg file)"};
}

int chart(CliRun& run)
{
    const CliOptions& o = run.options;
    std::ostream& err = run.err;
    const int kind = o.kind.value_or(KindDayProfile);
    const PeriodResult period = periodOf(run, chartMonth(o));
    ChartStatistics statistics;
    const bool priced = runPass(run, period, statistics);

    OffscreenGui gui;
    if (!gui.usable()) {
        err << "evidor-cli: charts need a Qt Gui application\n";
        return 2;
    }
    ChartScene scene;
    GrafChart graf(scene, statistics, run.rs);
    graf.BuildChart(kind);
    const std::string bytes = chartFileBytes(scene, GrafChart::kFormSize, *chartFileFormat(*o.out));
    if (const auto error = writeFileAtomically(*o.out, bytes)) {
        err << "evidor-cli: cannot write the chart to " << *o.out << " (" << error->text << ")\n";
        return 2;
    }
    return priced ? 0 : 2;
}
#endif

} // namespace

Command chartCommand()
{
    return {.name = "chart",
            .help = "draws one chart of the charts window, as the window first shows it (flat, no\n"
                    "background, no grid, plain bars), at the window's chart size of 651 x 400\n"
                    "pixels, into the file given by --out",
            .needs = NeedsLog | NeedsTariff | NeedsDrawing,
            .options = {"--kind", "--out"},
#ifdef EVIDOR_CLI_CHARTS
            .check = checkChart,
            .run = chart,
#endif
            .periodMonth = chartMonth};
}

} // namespace evidor
