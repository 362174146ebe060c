// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tariff/BandFields.h"

#include "tariff/Tarifa.h"

#include <cstdio>

namespace evidor {

namespace {

// The number of two digits at `at`, or -1.
int twoDigits(std::string_view text, std::size_t at)
{
    if (at + 2 > text.size())
        return -1;
    const char a = text[at], b = text[at + 1];
    if (a < '0' || a > '9' || b < '0' || b > '9')
        return -1;
    return (a - '0') * 10 + (b - '0');
}

// Pairs of digits joined by `sep`, as many as `values` has room for.
template <std::size_t N> bool splitPairs(std::string_view text, char sep, int (&values)[N])
{
    if (text.size() != 3 * N - 1)
        return false;
    for (std::size_t i = 0; i < N; ++i) {
        if (i > 0 && text[3 * i - 1] != sep)
            return false;
        values[i] = twoDigits(text, 3 * i);
        if (values[i] < 0)
            return false;
    }
    return true;
}

// The mask writes a character typed on a separator into the digit after it.
int digitPosition(std::string_view text, int caret)
{
    if (caret >= 0 && static_cast<std::size_t>(caret) < text.size() &&
        (text[caret] == ':' || text[caret] == ','))
        return caret + 1;
    return caret;
}

} // namespace

std::optional<double> parseBandTime(std::string_view text)
{
    int v[3];
    if (!splitPairs(text, ':', v) || v[0] > 23 || v[1] > 59 || v[2] > 59)
        return std::nullopt;
    return timeOfDay(v[0], v[1], v[2]);
}

std::optional<int> parseImpulseLength(std::string_view text)
{
    int v[2];
    if (!splitPairs(text, ':', v) || v[1] > 59)
        return std::nullopt;
    return v[0] * 60 + v[1];
}

std::optional<int> parseImpulsePrice(std::string_view text)
{
    int v[2];
    if (!splitPairs(text, ',', v))
        return std::nullopt;
    return v[0] * 100 + v[1];
}

std::string formatImpulseLength(int seconds)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2d:%.2d", seconds / 60, seconds % 60);
    return buf;
}

std::string formatImpulsePrice(int hundredths)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2d,%.2d", hundredths / 100, hundredths % 100);
    return buf;
}

FilteredKey filterTimeKey(std::string_view text, int caret, char ch)
{
    FilteredKey k{ch, false};
    const auto at = [&](std::size_t i) { return i < text.size() ? text[i] : '0'; };
    switch (digitPosition(text, caret)) {
    case 0:
        if (k.ch > '2')
            k.ch = '2';
        if (k.ch == '2' && at(1) > '3')
            k = {'1', true};
        break;
    case 1:
        if (at(0) == '2' && k.ch > '3')
            k = {'3', true};
        break;
    case 3:
    case 6:
        if (k.ch > '5')
            k = {'5', true};
        break;
    default:
        break;
    }
    return k;
}

FilteredKey filterLengthKey(std::string_view text, int caret, char ch)
{
    FilteredKey k{ch, false};
    if (digitPosition(text, caret) == 3 && k.ch > '5')
        k.ch = '5';
    return k;
}

} // namespace evidor
