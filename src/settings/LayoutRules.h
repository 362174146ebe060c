// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/Prompts.h"
#include "settings/MeterSettings.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace evidor {

/// The meter window's client area, which the layout preview stands for, in pixels.
inline constexpr int kPreviewWidth = 162;
inline constexpr int kPreviewHeight = 64;
/// How far the arrow keys may push an element: its Left up to 160, its Top up to 56.
inline constexpr std::int32_t kArrowMaxLeft = 160;
inline constexpr std::int32_t kArrowMaxTop = 56;

struct ElementPosition
{
    std::int32_t Left = 0;
    std::int32_t Top = 0;
    friend bool operator==(const ElementPosition&, const ElementPosition&) = default;
};

/// An element's place after an arrow key moved it, brought back into reach: a Top above 56 and
/// below 0, then a Left below 0 and above 160, each correction with a beep of its own.
ElementPosition correctArrowMove(ElementPosition moved, IPrompts& prompts);

/// Where the top-left corner of a dragged control would come to lie: its corner moved by the
/// mouse's offset from the drag's origin.
ElementPosition dragTarget(ElementPosition corner, ElementPosition origin, ElementPosition mouse);

/// The path the picture edit's text names: a text beginning with a double quote loses its first
/// and last characters (the quotes every file-name edit of the dialog puts around a blank).
std::string picturePath(std::string_view shown);

/// The picture rule: the path of the bitmap to load for the edit's text, or nothing when the path
/// does not name one. "bmp" counts in any letter case, so a file the user picked as SKY.BMP
/// shows like sky.bmp does.
std::optional<std::string> pictureRulePath(std::string_view shown);

/// The font the font dialog holds: face, size in points, colour and style.
struct TFontChoice
{
    std::string Name = "MS Sans Serif";
    std::int32_t Size = 8;
    TColor Color = clBlack;
    TFontStyles Style;
    friend bool operator==(const TFontChoice&, const TFontChoice&) = default;
};

/// The text element takes the chosen face, size, colour and style.
void applyFontChoice(TTextElement& element, const TFontChoice& font);

/// Copies the appearance part of a record (text elements, bar, pictures, background) and
/// nothing else: the options and `Tarif` stay as `to` holds them.
void copyAppearance(const TMeterSettings& from, TMeterSettings& to);

} // namespace evidor
