// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ExportFile.h"
#include "platform/Texts.h"

#include "CsvWriter.h"
#include "HtmlWriter.h"
#include "RtfWriter.h"
#include "XlsWriter.h"

namespace evidor {

std::string exportBytes(ExportFormat format, const GridTable& table, int* sheets)
{
    if (sheets)
        *sheets = 1;
    switch (format) {
    case ExportFormat::Doc:
        return rtfDocument(table);
    case ExportFormat::Html:
        return htmlDocument(table);
    case ExportFormat::Csv:
        return csvDocument(table);
    case ExportFormat::Xls: {
        XlsWorkbook book = xlsWorkbook(table);
        if (sheets)
            *sheets = book.sheets;
        return std::move(book.bytes);
    }
    }
    return {};
}

ExportOutcome exportGrid(ExportFormat format, const GridTable& table, const std::string& path)
{
    ExportOutcome outcome;
    const std::string bytes = exportBytes(format, table, &outcome.sheets);
    outcome.error = writeFileAtomically(path, bytes);
    return outcome;
}

std::string sheetsMessage(int sheets)
{
    if (sheets <= 1)
        return {};
    return fillText(sheets <= 4
                        ? tx("Evidor", "Obdobie má viac riadkov, než sa zmestí na jeden hárok (65 535). "
                                       "Riadky pokračujú na ďalších hárkoch, každý začína riadkom "
                                       "nadpisov; zošit má %1 hárky.")
                        : tx("Evidor", "Obdobie má viac riadkov, než sa zmestí na jeden hárok (65 535). "
                                       "Riadky pokračujú na ďalších hárkoch, každý začína riadkom "
                                       "nadpisov; zošit má %1 hárkov."),
                    {std::to_string(sheets)});
}

std::string exportErrorMessage(const std::string& path, const WriteError& error)
{
    return fillText(tx("Evidor", "Súbor %1 sa nepodarilo zapísať: %2"), {path, error.text});
}

} // namespace evidor
