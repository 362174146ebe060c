// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <ctime>

namespace evidor {

/// Now on the local clock, as the C library breaks it down.
std::tm localNow();

} // namespace evidor
