// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "settings/Color.h"

#include <QColor>

namespace evidor {

/// The colour a stored colour shows as: an RGB colour as it is, a system colour from the
/// application's palette, no colour as transparent.
QColor toQColor(TColor color);

/// The stored form of an RGB colour.
TColor fromQColor(const QColor& color);

/// The stored colour for what a colour picker shows: `held` while the picker still shows it, so a
/// system colour or a name survives an edit of another control; the shown colour otherwise.
TColor pickedColor(const QColor& shown, TColor held);

} // namespace evidor
