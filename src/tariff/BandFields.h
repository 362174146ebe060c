// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace evidor {

/// The band editor's field texts: times "hh:nn:ss", impulse length "mm:ss", price "kk,hh".

/// The day fraction of "hh:nn:ss"; nothing when it is not a time of day (hours above 23, minutes
/// or seconds above 59, not digits).
std::optional<double> parseBandTime(std::string_view text);
/// Seconds of an impulse length "mm:ss" (minutes 00..99, seconds 00..59).
std::optional<int> parseImpulseLength(std::string_view text);
/// Hundredths of a crown of a price "kk,hh" (00,00..99,99).
std::optional<int> parseImpulsePrice(std::string_view text);

/// "mm:ss" of an impulse length in seconds.
std::string formatImpulseLength(int seconds);
/// "kk,hh" of a price in hundredths of a crown.
std::string formatImpulsePrice(int hundredths);

/// What a key filter makes of a typed character.
struct FilteredKey
{
    char ch;
    bool beep; ///< the tone beep sounds
    friend bool operator==(const FilteredKey&, const FilteredKey&) = default;
};

/// The time fields' filter: the character typed at caret `caret` of the shown `text`
/// ("hh:nn:ss") is replaced so hours stay 00..23 and minutes and seconds 00..59. A caret on a
/// colon counts as the digit after it, where the mask puts the character.
FilteredKey filterTimeKey(std::string_view text, int caret, char ch);
/// The impulse length's filter: tens of seconds stay 0..5, silently; any minute 00..99 is typed.
FilteredKey filterLengthKey(std::string_view text, int caret, char ch);

} // namespace evidor
