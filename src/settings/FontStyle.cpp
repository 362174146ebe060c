// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FontStyle.h"

namespace evidor {

// Each style is one decimal digit: bold is the ones, italic the tens and underline the hundreds.
// Bold with underline gives 101. Strike-out has no digit and is dropped.
std::int32_t EncodeFontStyle(TFontStyles styles)
{
    return (styles.contains(fsBold) ? 1 : 0) + (styles.contains(fsItalic) ? 10 : 0) +
           (styles.contains(fsUnderline) ? 100 : 0);
}

TFontStyles DecodeFontStyle(std::int32_t code)
{
    if (code < 0 || code > 111)
        return {};
    const int underline = code / 100;
    const int italic = code / 10 % 10;
    const int bold = code % 10;
    // A digit of 2 or more is not a valid code: 2 or 12 give the empty set. The range check above
    // already keeps the underline digit at 0 or 1.
    if (bold > 1 || italic > 1)
        return {};
    TFontStyles styles;
    if (bold)
        styles.include(fsBold);
    if (italic)
        styles.include(fsItalic);
    if (underline)
        styles.include(fsUnderline);
    return styles;
}

} // namespace evidor
