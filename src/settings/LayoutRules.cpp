// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/LayoutRules.h"

#include "settings/OperatingOptions.h"

#include <algorithm>
#include <cctype>

namespace evidor {

// Top is checked before Left, and each bound beeps on its own. A move past a corner, such as Left
// -3 with Top 60, is clamped to (0, 56) and beeps twice.
ElementPosition correctArrowMove(ElementPosition moved, IPrompts& prompts)
{
    if (moved.Top > kArrowMaxTop) {
        moved.Top = kArrowMaxTop;
        prompts.beep();
    }
    if (moved.Top < 0) {
        moved.Top = 0;
        prompts.beep();
    }
    if (moved.Left < 0) {
        moved.Left = 0;
        prompts.beep();
    }
    if (moved.Left > kArrowMaxLeft) {
        moved.Left = kArrowMaxLeft;
        prompts.beep();
    }
    return moved;
}

ElementPosition dragTarget(ElementPosition corner, ElementPosition origin, ElementPosition mouse)
{
    // 64 bits in between: a position far off the screen must not wrap.
    auto shift = [](std::int32_t at, std::int32_t from, std::int32_t to) {
        // For example, corner.Left INT32_MAX moved 10 to the right would wrap in 32 bits; here it
        // is clamped to INT32_MAX.
        const std::int64_t v = std::int64_t{at} + to - from;
        return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX));
    };
    return {shift(corner.Left, origin.Left, mouse.Left), shift(corner.Top, origin.Top, mouse.Top)};
}

std::string picturePath(std::string_view shown)
{
    // The same quoting as the WAV path's: one rule for every file-name edit of the dialog.
    return unquoteWavPath(shown);
}

std::optional<std::string> pictureRulePath(std::string_view shown)
{
    std::string path = picturePath(shown);
    std::string lower = path;
    // The path is lowercased byte by byte with std::tolower, so only ASCII letters change case
    // here.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // "bmp" is looked for anywhere in the path, not only at its end: a path such as "bmp/a.png"
    // passes too.
    if (lower.find("bmp") == std::string::npos)
        return std::nullopt;
    return path;
}

void applyFontChoice(TTextElement& element, const TFontChoice& font)
{
    element.FontName = font.Name;
    element.FontSize = font.Size;
    element.FontColor = font.Color;
    element.FontStyle = font.Style;
}

// Copies field by field. Any field of `to` not named here keeps its value, so a new appearance
// field must also be added here to be copied.
void copyAppearance(const TMeterSettings& from, TMeterSettings& to)
{
    to.TextElements = from.TextElements;
    to.Shape = from.Shape;
    to.Image1 = from.Image1;
    to.Image2 = from.Image2;
    to.Panel = from.Panel;
}

} // namespace evidor
