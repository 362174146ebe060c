// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/Hive.h"
#include "platform/Prompts.h"
#include "settings/MeterSettings.h"

#include <QCoreApplication>
#include <QWidget>

#include <array>
#include <functional>

class QAction;
class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QRadioButton;
class QToolButton;

namespace evidor {

class BarShape;
class ColorCombo;
class FilenameEdit;
class FontDialog;
class PreviewPanel;
class StretchHandle;

/// The page "Vzhľad" of the settings dialog: a full-size preview of the meter window, where the
/// user places its thirteen elements, picks their fonts and colours, their shown flags and the
/// window's background. It holds the appearance it was given and hands it back edited; nothing
/// here writes to the hive but the defaults button, which erases the stored appearance at once.
class VzhladPage : public QWidget
{
    Q_DECLARE_TR_FUNCTIONS(VzhladPage)

public:
    /// `hive` and `prompts` must outlive the page.
    VzhladPage(IHive& hive, IPrompts& prompts, QWidget* parent = nullptr);
    ~VzhladPage() override;

    // Controls, named as the form names them.
    QLabel* StaticText2 = nullptr;
    QLabel* StaticText1 = nullptr;
    PreviewPanel* ElPanel1 = nullptr;
    std::array<QLabel*, kTextElementCount> TextLabels{}; ///< named like the text elements
    BarShape* Shape1 = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* Image2 = nullptr;
    StretchHandle* StretchHandle1 = nullptr;
    QLabel* Label9 = nullptr;
    QLineEdit* eLeft = nullptr;
    QLabel* lTop = nullptr;
    QLineEdit* eTop = nullptr;
    QLabel* Label10 = nullptr;
    QLineEdit* eWidth = nullptr;
    QLabel* lDole = nullptr;
    QLineEdit* eHeight = nullptr;
    QCheckBox* ElCheckBox1 = nullptr;
    ColorCombo* ElColorCombo1 = nullptr;
    ColorCombo* ElColorCombo2 = nullptr;
    QGroupBox* RadioGroup1 = nullptr;
    std::array<QRadioButton*, 3> RadioItems{};
    ColorCombo* elColor1 = nullptr;
    ColorCombo* elColorStart = nullptr;
    ColorCombo* elColorEnd = nullptr;
    QCheckBox* CheckBoxVH = nullptr;
    FilenameEdit* FilenameEdit1 = nullptr;
    QToolButton* SpeedButton6 = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* font1 = nullptr;
    FontDialog* FontDialog1 = nullptr;

    /// Puts the appearance of a loaded record onto the page; a picture that cannot be loaded is
    /// reported last, with everything else applied.
    void ApplyAppearance(const TMeterSettings& settings);
    /// The appearance values of `settings` from the page; nothing else of it changes.
    void GatherAppearance(TMeterSettings& settings) const;

    /// The dialog's loading of the appearance, which the defaults button runs after erasing.
    std::function<void()> reloadAppearance;

    /// The control selected: the panel, an element, or null.
    QWidget* selection() const { return m_selected; }
    /// The selected item of `RadioGroup1`: the background mode.
    int modeIndex() const;

    // Handlers, named as the form names them.
    void ElPanel1MouseDown(QWidget* control, Qt::MouseButton button, QPoint global);
    void StretchHandle1Click();
    void StretchHandle1MouseMove(QPoint global, Qt::MouseButtons buttons);
    void StretchHandle1MouseUp();
    void StretchHandle1KeyDown(int key);
    void font1Click();
    void ElCheckBox1Click();
    void ElColorCombo1Change();
    void RadioGroup1Click();
    void CheckBoxVHClick();
    void FilenameEdit1Change();
    void SpeedButton6Click();

    /// Frees the preview's background picture (the dialog is closing).
    void releasePicture();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildPreview();
    void buildControls();
    void showBackground(bool atOpen);
    void loadPicture(const std::string& path);
    void showTextElement(std::size_t i);
    void syncFromControl(QWidget* control);
    void showBounds(const QRect& r);
    int textIndex(const QWidget* control) const;
    bool isElement(const QWidget* control) const;
    bool* shownFlag(const QWidget* control);

    IHive& m_hive;
    IPrompts& m_prompts;
    TMeterSettings m_state; ///< the appearance as edited; its other values are unused
    QButtonGroup* m_modes = nullptr;
    QWidget* m_selected = nullptr;
    bool m_dragging = false;
    QPoint m_dragOrigin;
};

} // namespace evidor
