// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "report/GridTable.h"
#include "report/PrintSettings.h"

#include <QFont>

#include <functional>

class QPagedPaintDevice;
class QPainter;

namespace evidor {

/// Page margins of a PDF written by evidor-cli or the print-to-file printer, which, unlike a
/// printer, has no unprintable edge: millimetres on every side.
inline constexpr double kPdfPageMarginMm = 10;

/// The resolution a PDF's pages are laid out at (dots per inch): the fonts' measures round to
/// it, so PDFs of one resolution break their pages alike.
inline constexpr int kPdfResolution = 300;

/// Gives a PDF's pages those margins, on every side.
void setPdfPageMargins(QPagedPaintDevice& device);

/// The Qt font of a print setting's font.
QFont printFont(const PrintFont& font);

/// How the grid falls onto pages of one size: computed once, so the page count is known before
/// the first page is drawn.
class GridPageLayout
{
public:
    /// `pageWidth`/`pageHeight` are the paintable area in device units at `dpi`.
    GridPageLayout(const GridTable& table, const GridPrintSettings& settings, QPaintDevice* device,
                   double pageWidth, double pageHeight, double dpi);

    int pages() const { return m_pages; }
    /// Draws page 1..pages() with the painter in device units, origin at the paintable area.
    void drawPage(QPainter& painter, int page) const;

private:
    struct Rows
    {
        int first = 0; ///< the first data row of the page
        int count = 0;
        bool header = false;
    };
    Rows rowsOf(int page) const;
    void drawPlaced(QPainter& painter, PagePlace place, const QStringList& lines, const QFont& font) const;

    const GridTable& m_table;
    GridPrintSettings m_settings;
    double m_mm;
    double m_pageWidth, m_pageHeight;
    QFont m_font, m_headerFont, m_titleFont;
    std::vector<double> m_columnWidths;
    double m_tableWidth = 0;
    double m_scale = 1; ///< below 1 when the grid is wider than the page: it is fitted to its width
    double m_rowHeight = 0, m_headerHeight = 0; ///< unscaled
    double m_top = 0, m_bottom = 0;             ///< heights of the page's top and bottom texts
    int m_firstPageRows = 0, m_pageRows = 0;
    int m_pages = 1;
};

/// What a print did: the pages drawn, and whether it was cancelled before its end.
struct PrintOutcome
{
    int pages = 0;
    bool cancelled = false;
};

/// Called before each page with the page and the number of pages; false cancels the print.
using PrintProgress = std::function<bool(int page, int pages)>;

/// Prints the grid (header row and all its rows) with the settings onto the device's pages: the
/// page orientation is the settings'; nothing else of the device is changed.
PrintOutcome printGrid(const GridTable& table, const GridPrintSettings& settings, QPagedPaintDevice& device,
                       const PrintProgress& progress = {});

} // namespace evidor
