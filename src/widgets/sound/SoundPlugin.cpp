// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The sound player on Qt Multimedia, built as a plugin of its own so that only this library
// links Qt Multimedia (and through it FFmpeg and GStreamer).

#include "widgets/SoundOutput.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QUrl>

namespace {

class QtSoundOutput final : public evidor::SoundOutput
{
public:
    QtSoundOutput()
    {
        m_player.setAudioOutput(&m_output);
        QObject::connect(&m_player, &QMediaPlayer::errorOccurred, &m_player,
                         [this](QMediaPlayer::Error, const QString& text) {
                             if (onError)
                                 onError(text);
                         });
    }

    bool hasDevice() const override { return !QMediaDevices::defaultAudioOutput().isNull(); }

    void play(const QString& fileName) override
    {
        m_player.stop();
        m_output.setDevice(QMediaDevices::defaultAudioOutput());
        m_player.setSource(QUrl::fromLocalFile(fileName));
        m_player.play();
    }

    void stop() override { m_player.stop(); }

private:
    // The output outlives the player that plays into it.
    QAudioOutput m_output;
    QMediaPlayer m_player;
};

} // namespace

extern "C" Q_DECL_EXPORT evidor::SoundOutput* evidor_create_sound_output()
{
    return new QtSoundOutput;
}
