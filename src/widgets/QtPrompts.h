// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/Prompts.h"

#include <QWidget>

namespace evidor {

/// Prompts as message boxes owned by the application; the caption of a plain message is the
/// application's title. A word too wide for a box (a long path) is shortened in its middle, so
/// the box is never wider than the screen and both ends of the path stay readable.
class QtPrompts : public IPrompts
{
public:
    /// The widest a word of a box's text may be, in pixels.
    static constexpr int kWidestWord = 440;
    /// `text` with every word wider than `width` in `font` shortened in its middle to fit ("…").
    static QString elideLongWords(const QString& text, const QFont& font, int width = kWidestWord);

    void message(const std::string& text) override;
    Answer messageBox(const std::string& text, const std::string& caption, Icon icon,
                      Buttons buttons) override;
    void beep() override;
    void toneBeep(int frequency, int durationMs) override;
};

} // namespace evidor
