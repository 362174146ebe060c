// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Command.h"

#include "report/ExportFile.h"
#include "report/PeriodTable.h"

namespace evidor {

namespace {

std::optional<ExportFormat> exportFormat(const std::string& name)
{
    if (name == "doc")
        return ExportFormat::Doc;
    if (name == "xls")
        return ExportFormat::Xls;
    if (name == "html")
        return ExportFormat::Html;
    if (name == "csv")
        return ExportFormat::Csv;
    return std::nullopt;
}

void checkExport(const CliOptions& o)
{
    if (!o.format)
        throw UsageError{"export needs --format doc|xls|html|csv"};
    if (!exportFormat(*o.format))
        throw UsageError{"invalid value '" + *o.format + "' for --format (expected doc, xls, html or csv)"};
    if (!o.out)
        throw UsageError{"export needs --out FILE"};
}

// The window's export of the same period writes the same bytes.
int exportPeriod(CliRun& run)
{
    const CliOptions& o = run.options;
    std::ostream& err = run.err;
    const PeriodResult period = periodOf(run);
    const ExportOutcome outcome = exportGrid(
        *exportFormat(*o.format), periodTable(run.log, period.rows, run.rs, personTitles()), *o.out);
    if (outcome.error) {
        err << "evidor-cli: " << exportErrorMessage(*o.out, *outcome.error) << '\n';
        return 2;
    }
    if (outcome.sheets > 1)
        err << "evidor-cli: " << sheetsMessage(outcome.sheets) << '\n';
    return 0;
}

} // namespace

Command exportCommand()
{
    return {.name = "export",
            .help = "writes the period's grid into the file given by --out, in the format given by\n"
                    "--format: the same bytes as the window's export of the period; csv is UTF-8\n"
                    "with a byte-order mark and \";\" between cells, as a spreadsheet in the Slovak\n"
                    "locale opens it; the column titles follow the language as in the window",
            .options = {"--format", "--out", "--period-start", "--as-of"},
            .check = checkExport,
            .run = exportPeriod};
}

} // namespace evidor
