// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Cp1250.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace evidor {

namespace {

// Unicode of bytes 0x80..0xFF. Bytes Windows leaves undefined map to the C1 control of the
// same number, so every byte survives a round trip.
constexpr char16_t kHigh[128] = {
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021, 0x0088, 0x2030, 0x0160, 0x2039, 0x015A,
    0x0164, 0x017D, 0x0179, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x0098, 0x2122,
    0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A, 0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6,
    0x00A7, 0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B, 0x00B0, 0x00B1, 0x02DB, 0x0142,
    0x00B4, 0x00B5, 0x00B6, 0x00B7, 0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C, 0x0154,
    0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7, 0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD,
    0x00CE, 0x010E, 0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7, 0x0158, 0x016E, 0x00DA,
    0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF, 0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F, 0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4,
    0x0151, 0x00F6, 0x00F7, 0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9};

#ifdef _WIN32
// The meter writes in the system's ANSI code page: Windows-1250 on a Slovak Windows, which the
// table above reads with every byte kept; another code page goes through Windows itself.
bool ansiIsCp1250()
{
    static const bool is1250 = GetACP() == 1250;
    return is1250;
}

std::string ansiToUtf8(std::string_view bytes)
{
    std::string out;
    if (bytes.empty())
        return out;
    const int n = MultiByteToWideChar(CP_ACP, 0, bytes.data(), static_cast<int>(bytes.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(n > 0 ? n : 0), L'\0');
    if (n > 0)
        MultiByteToWideChar(CP_ACP, 0, bytes.data(), static_cast<int>(bytes.size()), wide.data(), n);
    for (std::size_t i = 0; i < wide.size(); ++i) {
        char32_t c = static_cast<char16_t>(wide[i]);
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < wide.size() && wide[i + 1] >= 0xDC00 && wide[i + 1] < 0xE000)
            c = 0x10000 + ((c - 0xD800) << 10) + (static_cast<char16_t>(wide[++i]) - 0xDC00);
        else if (c >= 0xD800 && c < 0xE000)
            c = 0xFFFD;
        appendUtf8(out, c);
    }
    return out;
}

// Nothing when a character has no byte of its own in the code page: Windows would put a "?" or
// a look-alike in its place.
std::optional<std::string> utf8ToAnsi(std::string_view text)
{
    std::wstring wide;
    for (std::size_t i = 0; i < text.size();) {
        const auto cp = decodeUtf8(text, i);
        if (!cp)
            return std::nullopt;
        if (*cp >= 0x10000) {
            wide += static_cast<wchar_t>(0xD800 + ((*cp - 0x10000) >> 10));
            wide += static_cast<wchar_t>(0xDC00 + ((*cp - 0x10000) & 0x3FF));
        } else {
            wide += static_cast<wchar_t>(*cp);
        }
    }
    if (wide.empty())
        return std::string();
    BOOL lossy = FALSE;
    const int n = WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide.data(),
                                      static_cast<int>(wide.size()), nullptr, 0, nullptr, &lossy);
    if (n <= 0 || lossy)
        return std::nullopt;
    std::string out(static_cast<std::size_t>(n), '\0');
    WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide.data(), static_cast<int>(wide.size()), out.data(),
                        n, nullptr, nullptr);
    return out;
}
#endif

} // namespace

std::string cp1250ToUtf8(std::string_view bytes)
{
#ifdef _WIN32
    if (!ansiIsCp1250())
        return ansiToUtf8(bytes);
#endif
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 8);
    for (unsigned char b : bytes)
        appendUtf8(out, b < 0x80 ? b : kHigh[b - 0x80]);
    return out;
}

std::optional<std::string> utf8ToCp1250(std::string_view text)
{
#ifdef _WIN32
    if (!ansiIsCp1250())
        return utf8ToAnsi(text);
#endif
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto cp = decodeUtf8(text, i);
        if (!cp)
            return std::nullopt;
        const char32_t c = *cp;
        if (c < 0x80) {
            out += static_cast<char>(c);
            continue;
        }
        int found = -1;
        for (int k = 0; k < 128; ++k)
            if (kHigh[k] == c) {
                found = k;
                break;
            }
        if (found < 0)
            return std::nullopt;
        out += static_cast<char>(0x80 + found);
    }
    return out;
}

bool fitsCp1250(std::string_view text)
{
    return utf8ToCp1250(text).has_value();
}

namespace {

// The lower-case letter of a Windows-1250 byte: ASCII, the letters with a lower-case partner in
// 0x8A..0xBC, and 0xC0..0xDE but the multiplication sign.
unsigned char lowerCp1250(unsigned char c)
{
    if (c >= 'A' && c <= 'Z')
        return static_cast<unsigned char>(c + 0x20);
    switch (c) {
    case 0x8A: // Š
    case 0x8C: // Ś
    case 0x8D: // Ť
    case 0x8E: // Ž
    case 0x8F: // Ź
        return static_cast<unsigned char>(c + 0x10);
    case 0xA3: // Ł
        return 0xB3;
    case 0xA5: // Ą
        return 0xB9;
    case 0xAA: // Ş
        return 0xBA;
    case 0xAF: // Ż
        return 0xBF;
    case 0xBC: // Ľ
        return 0xBE;
    default:
        break;
    }
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7)
        return static_cast<unsigned char>(c + 0x20);
    return c;
}

bool equalFolded(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lowerCp1250(static_cast<unsigned char>(a[i])) != lowerCp1250(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

} // namespace

bool equalIgnoringCaseCp1250(std::string_view a, std::string_view b)
{
    const auto ca = utf8ToCp1250(a);
    const auto cb = utf8ToCp1250(b);
    if (ca && cb)
        return equalFolded(*ca, *cb);
    // Outside the code page only ASCII letters fold; bytes of longer sequences stay as they are.
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto x = static_cast<unsigned char>(a[i]);
        const auto y = static_cast<unsigned char>(b[i]);
        if (x != y && (x >= 0x80 || y >= 0x80 || lowerCp1250(x) != lowerCp1250(y)))
            return false;
    }
    return true;
}

} // namespace evidor
