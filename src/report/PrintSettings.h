// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <vector>

namespace evidor {

/// Where a text of the page (title, page number, date, time) goes; None leaves it out.
enum class PagePlace
{
    None,
    TopLeft,
    TopCenter,
    TopRight,
    BottomLeft,
    BottomCenter,
    BottomRight
};

/// Lines of the printed grid.
enum class PrintBorders
{
    None,
    Around,    ///< a frame around the grid only
    Single,    ///< single lines around and between the cells
    Vertical,  ///< around and between the columns
    Horizontal ///< around and between the rows
};

struct PrintFont
{
    std::string family = "MS Sans Serif";
    double pointSize = 8;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    friend bool operator==(const PrintFont&, const PrintFont&) = default;
};

/// The grid's print settings, named as the grid names them. Lengths in millimetres.
struct GridPrintSettings
{
    PagePlace Title = PagePlace::None;
    std::vector<std::string> TitleLines; ///< UTF-8
    PrintBorders Borders = PrintBorders::None;
    PagePlace PageNr = PagePlace::None;
    std::string PageNumSep = "/"; ///< between the page and the number of pages: "2/7"
    PagePlace Date = PagePlace::None;
    PagePlace Time = PagePlace::None;
    bool Centered = false;        ///< the grid centred across the page
    int HeaderSize = 0;           ///< space between the page's top texts and the grid, mm
    int FooterSize = 0;           ///< space between the grid and the page's bottom texts, mm
    bool RepeatFixedRows = false; ///< the header row on every page, not only the first
    PrintFont Font;               ///< of the cells
    PrintFont HeaderFont;         ///< of the header row
    PrintFont TitleFont;          ///< of the title lines
    int LeftMargin = 0, TopMargin = 0, RightMargin = 0, BottomMargin = 0;
    int ColumnSpacing = 0; ///< added to each column's width, mm
    int RowSpacing = 0;    ///< added to each row's height, mm
    bool Landscape = false;
    bool FitToPage =
        false; ///< a narrower grid too is enlarged to the page's width (a wider one is always shrunk)
    friend bool operator==(const GridPrintSettings&, const GridPrintSettings&) = default;
};

/// The settings the grid is given on the main window's form: no title, date, time or footer,
/// the header row on the first page only, no margins or spacing, portrait, not fitted, "/"
/// between the page numbers, MS Sans Serif 8 pt.
GridPrintSettings formPrintSettings();

/// Imposes what every print of the period's grid starts from, overriding an earlier print's
/// choices: the title "Linkora - evidor" and a blank line at top centre, single borders, the
/// page number at bottom centre, centred, HeaderSize 3, the header row bold only.
void imposePrintSettings(GridPrintSettings& settings);

/// The page number text: "2/7" with PageNumSep "/".
std::string pageNumberText(const GridPrintSettings& settings, int page, int pages);

} // namespace evidor
