// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PrintSettings.h"

#include "platform/Texts.h"

namespace evidor {

GridPrintSettings formPrintSettings()
{
    return GridPrintSettings{};
}

void imposePrintSettings(GridPrintSettings& s)
{
    s.Title = PagePlace::TopCenter;
    s.TitleLines = {EVIDOR_TR("Evidor", "Linkora - evidor"), " "};
    s.Borders = PrintBorders::Single;
    s.PageNr = PagePlace::BottomCenter;
    s.Centered = true;
    s.HeaderSize = 3;
    s.HeaderFont.bold = true;
    s.HeaderFont.italic = false;
    s.HeaderFont.underline = false;
}

std::string pageNumberText(const GridPrintSettings& settings, int page, int pages)
{
    return std::to_string(page) + settings.PageNumSep + std::to_string(pages);
}

} // namespace evidor
