// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "StreamPrompts.h"

namespace evidor {

void StreamPrompts::message(const std::string& text)
{
    m_out << text << '\n';
}

// The icon is ignored, and a non-empty caption prefixes the text as "caption: text" on one line.
IPrompts::Answer StreamPrompts::messageBox(const std::string& text, const std::string& caption, Icon,
                                           Buttons buttons)
{
    m_out << (caption.empty() ? "" : caption + ": ") << text << '\n';
    // Yes-No questions get Yes and every other set of buttons gets Ok.
    return buttons == Buttons::YesNo || buttons == Buttons::YesNoCancel ? Answer::Yes : Answer::Ok;
}

} // namespace evidor
