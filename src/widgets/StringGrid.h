// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "draw/GridPrint.h"
#include "report/ExportFile.h"
#include "report/GridTable.h"
#include "report/PrintSettings.h"

#include <QAbstractTableModel>
#include <QStringList>
#include <QTableView>

#include <functional>

namespace evidor {

/// Model of a string grid whose data rows are produced on demand by a cell function, so a
/// year of connections costs no item per cell. Row 0 of the grid is the header; model row i is
/// grid row i + 1.
class StringGridModel : public QAbstractTableModel
{
public:
    using CellFn = std::function<QString(int gridRow, int column)>;

    explicit StringGridModel(QObject* parent = nullptr) : QAbstractTableModel(parent) {}

    void setTitles(const QStringList& titles);
    /// Replaces all data rows; `cell` is called with grid rows 1..dataRows.
    void resetRows(int dataRows, CellFn cell);
    /// Adds `count` data rows after the last, which the cell function now gives.
    void appendRows(int count);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    QString cell(int column, int gridRow) const;

private:
    QStringList m_titles;
    int m_rows = 0;
    CellFn m_cell;
};

/// A read-only grid with one fixed header row, whole-row selection and columns the user can
/// resize. Rows are numbered as the user sees them: row 0 is the header, data starts at 1.
class StringGrid : public QTableView
{
    Q_OBJECT
public:
    explicit StringGrid(QWidget* parent = nullptr);

    void setTitles(const QStringList& titles);
    /// Sets the column widths, each multiplied by `scale` (see fontScale). The widths as given
    /// are the grid's design widths, which exports and prints share out.
    void setColumnWidths(const QList<int>& widths, double scale = 1.0);

    /// The grid as shown for the writers: the header row, every row and every column, the cell
    /// texts as the cells show them, the design widths.
    GridTable table() const;
    /// Writes the grid to a file, replacing an existing one only when the new one is complete.
    ExportOutcome SaveToDOC(const QString& fileName) const;
    ExportOutcome SaveToXLS(const QString& fileName) const;
    ExportOutcome SaveToHTML(const QString& fileName) const;
    /// Prints the whole grid with PrintSettings onto the device (a printer, a PDF writer).
    PrintOutcome Print(QPagedPaintDevice& device, const PrintProgress& progress = {}) const;

    /// The grid's print settings; the form gives the grid formPrintSettings().
    GridPrintSettings PrintSettings = formPrintSettings();
    /// How much wider than `referenceWidth` pixels this grid's font writes `sample`; at least 1,
    /// so widths made for another font are never narrowed.
    double fontScale(const QString& sample, double referenceWidth) const;
    /// Widens a column to its widest text (the title and the cells or their named candidates);
    /// never narrows it.
    void widenColumnToFit(int column);
    /// Replaces the data rows (at least one is shown: an empty period has one empty row).
    void resetRows(int dataRows, StringGridModel::CellFn cell);
    /// Adds `count` rows after the last, keeping the current cell, the selection and the scroll
    /// position; auto-size, when on, sizes the columns again.
    void appendRows(int count);

    /// Rows including the header row.
    int rowCount() const { return m_model->rowCount() + 1; }
    QString cell(int column, int row) const { return m_model->cell(column, row); }
    int currentRow() const;

    /// Makes (column, row) current and reports it through cellSelected, also when it was
    /// current already.
    void setCurrentCell(int column, int row);

    /// Each column becomes as wide as its widest text plus 10 pixels, now and after every
    /// refill; nothing turns it off again.
    void setAutoSizeColumns();
    bool autoSizeColumns() const { return m_autoSize; }

    StringGridModel* gridModel() const { return m_model; }

    /// Gives, for a column, the texts among which its widest cell is, so a long grid is sized
    /// without measuring every cell; without it auto-size measures the cells themselves.
    using WidestTextsFn = std::function<QStringList(int column)>;
    void setWidestTexts(WidestTextsFn fn) { m_widestTexts = std::move(fn); }

signals:
    /// The user (or setCurrentCell) selected a cell; rows as the user sees them.
    void cellSelected(int column, int row);

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    void applyAutoSize();
    /// The width that shows a column's widest text whole.
    int fittingWidth(int column) const;

    StringGridModel* m_model;
    WidestTextsFn m_widestTexts;
    std::vector<int> m_designWidths;
    bool m_autoSize = false;
    bool m_reporting = true;
};

} // namespace evidor
