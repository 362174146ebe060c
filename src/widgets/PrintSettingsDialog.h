// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "report/PrintSettings.h"

#include <QCoreApplication>
#include <QDialog>
#include <QTimer>

#include <array>
#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QDoubleSpinBox;
class QFontComboBox;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPrintPreviewWidget;
class QPrinter;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QToolButton;

namespace evidor {

class StringGrid;

/// The grid's print settings dialog: pages for borders, general settings, fonts, date and time,
/// title, pages, margins, spacing and orientation, beside a preview of the print. Bound to one
/// grid: it shows the grid's settings and, when confirmed, gives them back to the grid.
class PrintSettingsDialog : public QDialog
{
    Q_DECLARE_TR_FUNCTIONS(PrintSettingsDialog)

public:
    explicit PrintSettingsDialog(StringGrid* grid, QWidget* parent = nullptr);
    ~PrintSettingsDialog() override;

    /// Shows the dialog modally with the grid's settings; true when the user confirmed, and the
    /// grid then has the settings the dialog shows.
    bool Execute();
    /// Runs the dialog in Execute: exec() unless replaced (tests change controls and answer).
    std::function<bool(PrintSettingsDialog&)> run;

    void setSettings(const GridPrintSettings& s);
    GridPrintSettings settings() const;

    // Controls, by page.
    QListWidget* pageList = nullptr; ///< every page's name, always in view; picks the page shown
    QTabWidget* pages = nullptr;
    QComboBox* cbBorders = nullptr;
    QCheckBox* cbCentered = nullptr;
    QCheckBox* cbRepeatHeader = nullptr;
    QCheckBox* cbFitToPage = nullptr;
    struct FontControls
    {
        QFontComboBox* family = nullptr;
        QDoubleSpinBox* size = nullptr;
        QCheckBox* bold = nullptr;
        QCheckBox* italic = nullptr;
    };
    std::array<FontControls, 3> fonts{}; ///< cells, header row, title
    QComboBox* cbDate = nullptr;
    QComboBox* cbTime = nullptr;
    QComboBox* cbTitle = nullptr;
    QPlainTextEdit* eTitleLines = nullptr;
    QComboBox* cbPageNr = nullptr;
    QLineEdit* ePageNumSep = nullptr;
    std::array<QSpinBox*, 6> margins{}; ///< left, top, right, bottom, header size, footer size
    QSpinBox* eColumnSpacing = nullptr;
    QSpinBox* eRowSpacing = nullptr;
    QRadioButton* rbPortrait = nullptr;
    QRadioButton* rbLandscape = nullptr;
    QPrintPreviewWidget* preview = nullptr;
    QToolButton* btnFitPage = nullptr;  ///< the whole page in view
    QToolButton* btnFitWidth = nullptr; ///< the page's width in view
    QToolButton* btnZoomIn = nullptr;
    QToolButton* btnZoomOut = nullptr;
    QDialogButtonBox* buttons = nullptr;

private:
    void build();
    void settingsChanged();

    StringGrid* m_grid;
    std::unique_ptr<QPrinter> m_previewPrinter;
    GridPrintSettings m_shown; ///< what the preview shows
    QTimer m_previewLater;     ///< typing redraws the preview once it pauses, not at every key
    bool m_filling = false;
};

} // namespace evidor
