// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The WAV preview with and without its sound plugin: without it Play says so and nothing else
// changes; with it the player reaches the device (or says there is none).

#include "widgets/MediaPlayer.h"
#include "widgets/SoundOutput.h"

#include "support/ScopedEnv.h"
#include "support/TempDir.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace evidor;

TEST(MediaPlayerTest, PlaysThroughThePluginOrSaysItIsNotInstalled)
{
    test::TempDir dir;
    std::string wav(
        "RIFF\x24\x1f\0\0WAVEfmt \x10\0\0\0\x01\0\x01\0\x40\x1f\0\0\x40\x1f\0\0\x01\0\x08\0data\0\x1f\0\0",
        44);
    wav += std::string(8000, '\x80');
    dir.write("pip.wav", wav);
    const std::string empty = dir.path();
    const struct
    {
        std::string pluginDir;
        bool loads;
    } cases[] = {{empty, false}, {EVIDOR_SOUND_PLUGIN_DIR, true}};
    for (const auto& c : cases) {
        test::ScopedEnv env("EVIDOR_PLUGIN_DIR", c.pluginDir);
        EXPECT_EQ(loadSoundOutput() != nullptr, c.loads) << c.pluginDir;
        MediaPlayer player;
        std::vector<QString> said;
        player.onError = [&](const QString& text) { said.push_back(text); };
        player.FileName = QString::fromStdString(dir.file("pip.wav"));
        player.play();
        QTest::qWait(100); // a player's error comes from the event loop, if at all
        const bool notInstalled =
            !said.empty() &&
            said.front() == QStringLiteral("Prehrávač zvuku nie je nainštalovaný, zvuk sa preto "
                                           "nedá prehrať. Nainštalujte balík evidor-sound.");
        EXPECT_EQ(notInstalled, !c.loads) << c.pluginDir;
        player.FileName = QString::fromStdString(dir.file("none.wav"));
        EXPECT_FALSE(player.stop()) << "no such file: Stop only beeps";
    }
}
