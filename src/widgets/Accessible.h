// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace evidor {

/// Puts the accessible interfaces of Evidor's own custom-drawn widgets in place (the chart, the
/// layout preview, the scrolling credits), so a screen reader reads them through AT-SPI (or
/// Windows' UI Automation). Once per process, before the first window; again does nothing.
void installAccessibleInterfaces();

} // namespace evidor
