// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Command.h"

#ifdef EVIDOR_CLI_CHARTS
#include "OffscreenGui.h"
#include "draw/GridPrint.h"
#include "draw/Translation.h"
#include "platform/AtomicFile.h"
#include "report/PeriodTable.h"
#include "report/PrintSettings.h"

#include <QBuffer>
#include <QPdfWriter>
#endif

namespace evidor {

namespace {

void checkPrint(const CliOptions& o)
{
    if (!o.pdf)
        throw UsageError{"print needs --pdf FILE"};
}

#ifdef EVIDOR_CLI_CHARTS
// The print a window starts from: the form's settings with the imposed ones, on A4.
int printPeriod(CliRun& run)
{
    const CliOptions& o = run.options;
    std::ostream& err = run.err;
    const PeriodResult period = periodOf(run);
    OffscreenGui gui;
    if (!gui.usable()) {
        err << "evidor-cli: printing needs a Qt Gui application\n";
        return 2;
    }
    GridPrintSettings settings = formPrintSettings();
    imposePrintSettings(settings);
    const std::vector<std::string> titles = personTitles();
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&buffer);
        pdf.setTitle(translateText("Linkora - evidor"));
        pdf.setCreator(QStringLiteral("evidor-cli"));
        pdf.setResolution(kPdfResolution);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        setPdfPageMargins(pdf);
        printGrid(periodTable(run.log, period.rows, run.rs, titles), settings, pdf);
    }
    const QByteArray& bytes = buffer.data();
    if (const auto error = writeFileAtomically(*o.pdf, std::string_view(bytes.constData(), bytes.size()))) {
        err << "evidor-cli: cannot write the print to " << *o.pdf << " (" << error->text << ")\n";
        return 2;
    }
    return 0;
}

#endif

} // namespace

Command printCommand()
{
    return {.name = "print",
            .help = "prints the period's grid as the window's print does by default (the title\n"
                    "\"Linkora - evidor\", single borders, page numbers) into the PDF file given by --pdf;\n"
                    "the title and the column titles follow the language as in the window",
            .needs = NeedsLog | NeedsDrawing,
            .options = {"--pdf", "--period-start", "--as-of"},
            .check = checkPrint,
#ifdef EVIDOR_CLI_CHARTS
            .run = printPeriod
#endif
    };
}

} // namespace evidor
