// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCoreApplication>
#include <QDialog>

#include <array>

namespace evidor {

class ScrollingText;

/// The credits' lines, in order; blank lines are empty, trailing blanks belong to the lines.
extern const std::array<const char*, 17> kAboutLines;

/// The About window: credits scrolling through a small window. Created once at start-up and only
/// hidden when closed, so the text's place and direction last for the whole run.
class TOPrograme : public QDialog
{
    Q_DECLARE_TR_FUNCTIONS(TOPrograme)

public:
    explicit TOPrograme(QWidget* parent = nullptr);

    ScrollingText* CoolScrollingText1 = nullptr;

    /// The direction flag: false (the start) scrolls bottom to top, true top to bottom.
    bool topToBottom() const { return m_topToBottom; }

    /// A click on the text: flips the direction from where the text is.
    void CoolScrollingText1Click();
    /// Escape closes the window; no other key does anything.
    void FormKeyDown(int key);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    bool m_topToBottom = false;
};

/// The menu command "&O programe": the text scrolls while the window is shown modally.
void Oprograme1Click(TOPrograme& about);

} // namespace evidor
