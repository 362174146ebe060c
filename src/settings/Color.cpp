// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Color.h"

#include "platform/Hive.h"
#include "platform/Regional.h"

#include <array>
#include <cstdio>

namespace evidor {

namespace {

// Pairs a colour's name with its value. ColorToText and TextToColor both scan kNamedColors in
// order, so the table is the one place a name and its value are tied together.
struct NamedColor
{
    std::string_view name;
    TColor value;
};

// Fixed colours first, then the system colours in their numbering order.
constexpr std::array<NamedColor, 42> kNamedColors{{
    {"clBlack", clBlack},
    {"clMaroon", clMaroon},
    {"clGreen", clGreen},
    {"clOlive", clOlive},
    {"clNavy", clNavy},
    {"clPurple", clPurple},
    {"clTeal", clTeal},
    {"clGray", clGray},
    {"clSilver", clSilver},
    {"clRed", clRed},
    {"clLime", clLime},
    {"clYellow", clYellow},
    {"clBlue", clBlue},
    {"clFuchsia", clFuchsia},
    {"clAqua", clAqua},
    {"clWhite", clWhite},
    {"clNone", clNone},
    {"clScrollBar", systemColor(0)},
    {"clBackground", systemColor(1)},
    {"clActiveCaption", systemColor(2)},
    {"clInactiveCaption", systemColor(3)},
    {"clMenu", systemColor(4)},
    {"clWindow", systemColor(5)},
    {"clWindowFrame", systemColor(6)},
    {"clMenuText", systemColor(7)},
    {"clWindowText", systemColor(8)},
    {"clCaptionText", systemColor(9)},
    {"clActiveBorder", systemColor(10)},
    {"clInactiveBorder", systemColor(11)},
    {"clAppWorkSpace", systemColor(12)},
    {"clHighlight", systemColor(13)},
    {"clHighlightText", systemColor(14)},
    {"clBtnFace", systemColor(15)},
    {"clBtnShadow", systemColor(16)},
    {"clGrayText", systemColor(17)},
    {"clBtnText", systemColor(18)},
    {"clInactiveCaptionText", systemColor(19)},
    {"clBtnHighlight", systemColor(20)},
    {"cl3DDkShadow", systemColor(21)},
    {"cl3DLight", systemColor(22)},
    {"clInfoText", systemColor(23)},
    {"clInfoBk", systemColor(24)},
}};

} // namespace

// Takes the first table entry whose value matches; any other value is printed in hex. For example,
// 0x00808000 gives "clTeal", while 0x00123456 matches no entry and gives "$00123456".
std::string ColorToText(TColor color)
{
    for (const auto& named : kNamedColors)
        if (named.value == color)
            return std::string(named.name);
    // "$", eight hex digits and the terminating NUL take 10 bytes, which fits in 16.
    char buf[16];
    std::snprintf(buf, sizeof buf, "$%08X", static_cast<unsigned>(color));
    return buf;
}

std::optional<TColor> TextToColor(std::string_view text)
{
    // Names are tried before numbers, so a text that is a colour name never reaches the numeric
    // parsers below.
    for (const auto& named : kNamedColors)
        if (sameHiveName(named.name, text))
            return named.value;
    if (!text.empty() && text.front() == '$') {
        text.remove_prefix(1);
        // A lone "$" has no digits and is refused.
        if (text.empty())
            return std::nullopt;
        std::uint64_t value = 0;
        for (char c : text) {
            int digit = -1;
            if (c >= '0' && c <= '9')
                digit = c - '0';
            else if (c >= 'a' && c <= 'f')
                digit = c - 'a' + 10;
            else if (c >= 'A' && c <= 'F')
                digit = c - 'A' + 10;
            if (digit < 0)
                return std::nullopt;
            value = value * 16 + static_cast<std::uint64_t>(digit);
            // The value is kept in 64 bits so that this check, made after each digit, catches a
            // ninth significant digit: "$100000000" is refused. Leading zeros never raise the
            // value, so "$000000FF" is accepted.
            if (value > 0xFFFFFFFFu)
                return std::nullopt;
        }
        return static_cast<TColor>(value);
    }
    // A negative int32 is converted modulo 2^32, so "-1" becomes 0xFFFFFFFF.
    if (const auto n = parseInt32(text))
        return static_cast<TColor>(*n);
    return std::nullopt;
}

std::string notValidIntegerMessage(std::string_view text)
{
    return "'" + std::string(text) + "' is not a valid integer value";
}

} // namespace evidor
