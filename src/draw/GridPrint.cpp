// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GridPrint.h"
#include "Translation.h"

#include "stats/Period.h"

#include <QDate>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTime>

#include <algorithm>
#include <cmath>

namespace evidor {

namespace {

QString qs(const std::string& s)
{
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

bool top(PagePlace p)
{
    return p == PagePlace::TopLeft || p == PagePlace::TopCenter || p == PagePlace::TopRight;
}

bool bottom(PagePlace p)
{
    return p == PagePlace::BottomLeft || p == PagePlace::BottomCenter || p == PagePlace::BottomRight;
}

Qt::Alignment alignmentOf(PagePlace p)
{
    switch (p) {
    case PagePlace::TopLeft:
    case PagePlace::BottomLeft:
        return Qt::AlignLeft;
    case PagePlace::TopRight:
    case PagePlace::BottomRight:
        return Qt::AlignRight;
    default:
        return Qt::AlignHCenter;
    }
}

constexpr double kCellPaddingMm = 1.0; ///< between a cell's text and its borders

} // namespace

void setPdfPageMargins(QPagedPaintDevice& device)
{
    device.setPageMargins(QMarginsF(kPdfPageMarginMm, kPdfPageMarginMm, kPdfPageMarginMm, kPdfPageMarginMm),
                          QPageLayout::Millimeter);
}

QFont printFont(const PrintFont& f)
{
    QFont font(qs(f.family));
    font.setPointSizeF(f.pointSize > 0 ? f.pointSize : 8);
    font.setBold(f.bold);
    font.setItalic(f.italic);
    font.setUnderline(f.underline);
    // MS Sans Serif is a Windows bitmap font; elsewhere the nearest sans serif stands in.
    font.setStyleHint(QFont::SansSerif);
    return font;
}

GridPageLayout::GridPageLayout(const GridTable& table, const GridPrintSettings& settings,
                               QPaintDevice* device, double pageWidth, double pageHeight, double dpi)
    : m_table(table), m_settings(settings), m_mm(dpi / 25.4), m_font(printFont(settings.Font), device),
      m_headerFont(printFont(settings.HeaderFont), device), m_titleFont(printFont(settings.TitleFont), device)
{
    const GridPrintSettings& s = m_settings;
    m_pageWidth = pageWidth - (s.LeftMargin + s.RightMargin) * m_mm;
    m_pageHeight = pageHeight - (s.TopMargin + s.BottomMargin) * m_mm;
    const QFontMetricsF body(m_font), head(m_headerFont), title(m_titleFont);

    // The grid's widths are screen pixels of an 8-point font: scaled to the device and to how much
    // wider the print font writes a date and time.
    const double pixel = dpi / 96.0;
    const double fontScale = std::max(1.0, body.horizontalAdvance(QString::fromLatin1(kGridWidthSample)) /
                                               (kGridWidthSampleWidth * pixel));
    // Every text is printed whole: a column is widened to its widest text (the cells' texts are
    // measured once, which costs far less than drawing them).
    std::vector<double> widest(static_cast<std::size_t>(std::max(table.columns, 0)), 0.0);
    for (int r = 0; r < table.rows; ++r) {
        const QFontMetricsF& fm = r == 0 ? head : body;
        for (int c = 0; c < table.columns; ++c) {
            double& w = widest[static_cast<std::size_t>(c)];
            w = std::max(w, fm.horizontalAdvance(qs(table.cell(r, c))));
        }
    }
    const double pad = kCellPaddingMm * m_mm;
    for (int c = 0; c < table.columns; ++c) {
        const int w =
            c < static_cast<int>(table.widths.size()) ? table.widths[static_cast<std::size_t>(c)] : 64;
        const double width =
            std::max(w * pixel * fontScale, widest[static_cast<std::size_t>(c)] + 2 * pad + 1) +
            s.ColumnSpacing * m_mm;
        m_columnWidths.push_back(width);
        m_tableWidth += width;
    }
    // A grid wider than the page is scaled down to the page's width whether or not fitting was
    // asked for: a row's end lost at the paper's edge would be lost for good. Fitting asked for
    // enlarges a narrower one too.
    if ((m_tableWidth > m_pageWidth || s.FitToPage) && m_tableWidth > 0 && m_pageWidth > 0)
        m_scale = m_pageWidth / m_tableWidth;

    m_rowHeight = body.height() * 1.3 + s.RowSpacing * m_mm;
    m_headerHeight = head.height() * 1.3 + s.RowSpacing * m_mm;
    const double textLine = std::max(body.height(), title.height());
    if (top(s.Title))
        m_top += title.height() * static_cast<double>(s.TitleLines.size());
    if (top(s.PageNr) || top(s.Date) || top(s.Time))
        m_top = std::max(m_top, textLine);
    if (bottom(s.Title))
        m_bottom += title.height() * static_cast<double>(s.TitleLines.size());
    if (bottom(s.PageNr) || bottom(s.Date) || bottom(s.Time))
        m_bottom = std::max(m_bottom, textLine);
    m_top += s.HeaderSize * m_mm;
    m_bottom += s.FooterSize * m_mm;

    const double rowHeight = m_rowHeight * m_scale, headerHeight = m_headerHeight * m_scale;
    const double rowsArea = std::max(m_pageHeight - m_top - m_bottom, headerHeight + rowHeight);
    m_pageRows =
        std::max(1, static_cast<int>((rowsArea - (s.RepeatFixedRows ? headerHeight : 0)) / rowHeight));
    m_firstPageRows = std::max(1, static_cast<int>((rowsArea - headerHeight) / rowHeight));
    const int dataRows = std::max(table.rows - 1, 0);
    m_pages =
        dataRows <= m_firstPageRows ? 1 : 1 + (dataRows - m_firstPageRows + m_pageRows - 1) / m_pageRows;
}

GridPageLayout::Rows GridPageLayout::rowsOf(int page) const
{
    const int dataRows = std::max(m_table.rows - 1, 0);
    Rows r;
    r.header = page == 1 || m_settings.RepeatFixedRows;
    r.first = page == 1 ? 1 : 1 + m_firstPageRows + (page - 2) * m_pageRows;
    r.count = std::clamp(dataRows - r.first + 1, 0, page == 1 ? m_firstPageRows : m_pageRows);
    return r;
}

void GridPageLayout::drawPlaced(QPainter& painter, PagePlace place, const QStringList& lines,
                                const QFont& font) const
{
    if (place == PagePlace::None || lines.isEmpty())
        return;
    painter.setFont(font);
    const QFontMetricsF fm(font, painter.device());
    const double height = fm.height() * static_cast<double>(lines.size());
    double y = top(place) ? 0 : m_pageHeight - height;
    for (const QString& line : lines) {
        painter.drawText(QRectF(0, y, m_pageWidth, fm.height()),
                         static_cast<int>(alignmentOf(place) | Qt::AlignVCenter), line);
        y += fm.height();
    }
}

void GridPageLayout::drawPage(QPainter& painter, int page) const
{
    const GridPrintSettings& s = m_settings;
    painter.save();
    painter.translate(s.LeftMargin * m_mm, s.TopMargin * m_mm);
    painter.setPen(QPen(Qt::black, 0));

    QStringList title;
    for (const std::string& line : s.TitleLines)
        title << translateText(line); // the print title follows the language, here and in evidor-cli
    drawPlaced(painter, s.Title, title, m_titleFont);
    drawPlaced(painter, s.PageNr, {qs(pageNumberText(s, page, m_pages))}, m_font);
    drawPlaced(painter, s.Date, {QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"))}, m_font);
    drawPlaced(painter, s.Time, {QTime::currentTime().toString(QStringLiteral("HH:mm:ss"))}, m_font);

    const Rows rows = rowsOf(page);
    const double width = m_tableWidth * m_scale;
    const double left = s.Centered ? std::max(0.0, (m_pageWidth - width) / 2) : 0;
    // The grid is drawn at its own size and scaled as a whole, so each text keeps its place in
    // its cell however a smaller font would round its letters.
    painter.save();
    painter.translate(left, m_top);
    painter.scale(m_scale, m_scale);
    const double fullWidth = m_tableWidth;
    const double pad = kCellPaddingMm * m_mm;
    double y = 0;
    auto drawRow = [&](int gridRow, double height, const QFont& font) {
        painter.setFont(font);
        double x = 0;
        for (int c = 0; c < m_table.columns; ++c) {
            const double w = m_columnWidths[static_cast<std::size_t>(c)];
            const QRectF cell(x, y, w, height);
            if (s.Borders == PrintBorders::Single)
                painter.drawRect(cell);
            painter.drawText(cell.adjusted(pad, 0, -pad, 0),
                             Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextDontClip,
                             qs(m_table.cell(gridRow, c)));
            x += w;
        }
        if (s.Borders == PrintBorders::Horizontal)
            painter.drawLine(QPointF(0, y + height), QPointF(fullWidth, y + height));
        y += height;
    };
    if (rows.header)
        drawRow(0, m_headerHeight, m_headerFont);
    for (int r = rows.first; r < rows.first + rows.count; ++r)
        drawRow(r, m_rowHeight, m_font);
    if (s.Borders == PrintBorders::Around || s.Borders == PrintBorders::Vertical ||
        s.Borders == PrintBorders::Horizontal)
        painter.drawRect(QRectF(0, 0, fullWidth, y));
    if (s.Borders == PrintBorders::Vertical) {
        double x = 0;
        for (std::size_t c = 0; c + 1 < m_columnWidths.size(); ++c) {
            x += m_columnWidths[c];
            painter.drawLine(QPointF(x, 0), QPointF(x, y));
        }
    }
    painter.restore();
    painter.restore();
}

PrintOutcome printGrid(const GridTable& table, const GridPrintSettings& settings, QPagedPaintDevice& device,
                       const PrintProgress& progress)
{
    device.setPageOrientation(settings.Landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    const QRect paintable = device.pageLayout().paintRectPixels(device.logicalDpiX());
    PrintOutcome outcome;
    QPainter painter;
    if (!painter.begin(&device))
        return outcome;
    const GridPageLayout layout(table, settings, &device, paintable.width(), paintable.height(),
                                device.logicalDpiY());
    for (int page = 1; page <= layout.pages(); ++page) {
        if (progress && !progress(page, layout.pages())) {
            outcome.cancelled = true;
            break;
        }
        if (page > 1)
            device.newPage();
        layout.drawPage(painter, page);
        ++outcome.pages;
    }
    painter.end();
    return outcome;
}

} // namespace evidor
