// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Prompts.h"

#include <set>
#include <string>

namespace evidor {

/// Passes each distinct message on once: work that reads the same files several times (a pass
/// per tariff) must not repeat what they lack. Questions and beeps pass unchanged.
class OncePrompts : public IPrompts
{
public:
    explicit OncePrompts(IPrompts& next) : m_next(next) {}
    void message(const std::string& text) override
    {
        if (m_said.insert(text).second)
            m_next.message(text);
    }
    Answer messageBox(const std::string& text, const std::string& caption, Icon icon,
                      Buttons buttons) override
    {
        return m_next.messageBox(text, caption, icon, buttons);
    }
    void beep() override { m_next.beep(); }
    void toneBeep(int frequency, int durationMs) override { m_next.toneBeep(frequency, durationMs); }

private:
    IPrompts& m_next;
    std::set<std::string> m_said;
};

} // namespace evidor
