#include "Command.h"

namespace evidor {

namespace {

int rows(CliRun& run)
{
    const PeriodResult period = periodOf(run);
    for (std::size_t c = 0; c < kGridTitles.size(); ++c)
        run.out << (c ? "\t" : "") << kGridTitles[c];
    run.out << '\n';
    if (period.rows == 0) {
        run.out << std::string(kGridTitles.size() - 1, '\t') << '\n';
        return 0;
    }
    std::string line;
    for (std::int32_t r = 1; r <= period.rows; ++r) {
        line.clear();
        const std::int32_t k = recordOfRow(run.log, r);
        for (int c = 0; c < static_cast<int>(kGridTitles.size()); ++c) {
            if (c)
                line += '\t';
            line += gridCell(run.log, k, c, run.rs);
        }
        line += '\n';
        run.out << line;
    }
    return 0;
}

} // namespace

Command rowsCommand()
{
    return {.name = "rows",
            .help = "the period's grid, header row first, one line a row, cells separated by tabs",
            .run = rows};
}

} // namespace evidor
