// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <optional>

class QWidget;

namespace evidor {

/// The program directory chosen last time, from Evidor's own settings (never the meter's hive);
/// nothing when none was chosen yet.
std::optional<QString> rememberedProgramDir();
void rememberProgramDir(const QString& dir);

/// Asks for the meter's folder, starting at `start`; empty when the user cancels.
QString askProgramDir(QWidget* parent, const QString& start);

} // namespace evidor
