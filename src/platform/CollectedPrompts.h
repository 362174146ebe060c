// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Prompts.h"

#include <string>
#include <vector>

namespace evidor {

/// Prompts for work that runs away from the user (another thread): every text is kept, in order,
/// for the caller to show when the work is done; questions take their default answer (OK or
/// Yes); beeps are silent.
class CollectedPrompts : public IPrompts
{
public:
    void message(const std::string& text) override { m_texts.push_back(text); }
    Answer messageBox(const std::string& text, const std::string&, Icon, Buttons buttons) override
    {
        m_texts.push_back(text);
        return buttons == Buttons::YesNo || buttons == Buttons::YesNoCancel ? Answer::Yes : Answer::Ok;
    }
    void beep() override {}
    void toneBeep(int, int) override {}

    const std::vector<std::string>& texts() const { return m_texts; }

private:
    std::vector<std::string> m_texts;
};

} // namespace evidor
