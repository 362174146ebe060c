// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QPalette>

class QWidget;

namespace evidor {

/// WCAG 2's contrast ratio of two colours, from 1 (the same) to 21 (black on white).
double contrastRatio(const QColor& a, const QColor& b);

/// The least contrast a text colour keeps: WCAG 2's level AA for normal text.
inline constexpr double kReadableContrast = 4.5;

/// `wanted` where it reads on `background`; otherwise the palette's link colour, then its
/// highlight colour, where one of them reads; otherwise `text`, the palette's own text colour.
QColor readableColor(const QColor& wanted, const QColor& background, const QPalette& palette,
                     QPalette::ColorRole text = QPalette::WindowText);

/// Gives a widget's text (on its window colour) the fixed colour `wanted` where it reads in the
/// application's palette, else the colour readableColor chooses; and chooses again when the
/// application's palette changes (a dark theme switched on while the program runs).
void setReadableTextColor(QWidget* widget, const QColor& wanted);

} // namespace evidor
