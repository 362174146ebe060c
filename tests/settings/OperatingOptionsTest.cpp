// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/OperatingOptions.h"

#include <gtest/gtest.h>

using namespace evidor;

// Each case pairs a second count with the word expected after it: only 1 takes "sekunda.", 2 to 4
// take "sekundy.", and 0, 5, 21, 99 and the negative -1 all take "sekúnd.". So 21 is not treated
// like 1, and a negative count gets the same word as zero.
TEST(OperatingOptionsTest, UnitWordOfTheLoginCorrection)
{
    const std::pair<int, const char*> cases[] = {{0, "sekúnd."},  {1, "sekunda."}, {2, "sekundy."},
                                                 {3, "sekundy."}, {4, "sekundy."}, {5, "sekúnd."},
                                                 {21, "sekúnd."}, {99, "sekúnd."}, {-1, "sekúnd."}};
    for (const auto& [seconds, word] : cases)
        EXPECT_EQ(zdrzanieUnitWord(seconds), word) << seconds;
}

TEST(OperatingOptionsTest, LoginCorrectionIsShownWithinItsRange)
{
    // Out-of-range values are pulled to the nearest bound of 0..99: 150 becomes 99 and -3 becomes
    // 0. The in-range 42 passes through unchanged.
    EXPECT_EQ(clampZdrzanie(150), 99);
    EXPECT_EQ(clampZdrzanie(-3), 0);
    EXPECT_EQ(clampZdrzanie(42), 42);
}

TEST(OperatingOptionsTest, WavPathQuotedWhenItHasABlank)
{
    // quoteWavPath wraps a path in double quotes only when it holds a blank, leaves a path that is
    // already quoted as it stands, and leaves the empty path empty.
    const std::pair<const char*, const char*> quoted[] = {
        {"/home/jan/zvuky/pip.wav", "/home/jan/zvuky/pip.wav"},
        {"/home/jan/moje zvuky/pip.wav", "\"/home/jan/moje zvuky/pip.wav\""},
        {"\"C:\\Moje zvuky\\pip.wav\"", "\"C:\\Moje zvuky\\pip.wav\""},
        {"", ""},
    };
    for (const auto& [path, shown] : quoted)
        EXPECT_EQ(quoteWavPath(path), shown) << path;

    // unquoteWavPath strips one surrounding pair of quotes and passes unquoted text through; a
    // lone quote character comes back as the empty string.
    const std::pair<const char*, const char*> unquoted[] = {
        {"\"/home/jan/moje zvuky/pip.wav\"", "/home/jan/moje zvuky/pip.wav"},
        {"/home/jan/pip.wav", "/home/jan/pip.wav"},
        {"\"", ""},
        {"", ""},
    };
    for (const auto& [shown, path] : unquoted)
        EXPECT_EQ(unquoteWavPath(shown), path) << shown;
}

TEST(OperatingOptionsTest, RecognisesAWaveFileByItsHeader)
{
    // The explicit length of 16 keeps the embedded NUL bytes that a C-string constructor would
    // stop at. A header of "RIFF", four size bytes and "WAVE" is accepted; a bare four-byte "RIFF"
    // or a RIFF of another type is refused.
    EXPECT_TRUE(looksLikeWave(std::string("RIFF\x24\0\0\0WAVEfmt ", 16)));
    EXPECT_FALSE(looksLikeWave("ID3\x03 an mp3"));
    EXPECT_FALSE(looksLikeWave("RIFF"));
    EXPECT_FALSE(looksLikeWave(std::string("RIFF\0\0\0\0AVI LIST", 16)));
}
