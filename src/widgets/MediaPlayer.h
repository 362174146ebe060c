// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

#include <functional>
#include <memory>

class QToolButton;

namespace evidor {

class SoundOutput;

/// A media player showing only Play and Stop, for WAV files on the sound device. It plays
/// asynchronously: opening and playing failures reach `onError` with the device's error text,
/// some at once and some later from the player, never by blocking. The sound device is reached
/// through the plugin of SoundOutput.h, loaded at the first press; without it Play says so.
class MediaPlayer : public QWidget
{
    Q_OBJECT
public:
    enum class Button
    {
        Play,
        Stop
    };

    explicit MediaPlayer(QWidget* parent = nullptr);
    ~MediaPlayer() override;

    QString FileName;
    std::function<void(const QString&)> onError;

    /// Opens `FileName` on the sound device and plays it from the start.
    void play();
    /// Stops playing; false when there is no device to stop.
    bool stop();

    QToolButton* playButton() const { return m_play; }
    QToolButton* stopButton() const { return m_stop; }

signals:
    /// A button was pressed; the owner decides what it does.
    void clicked(evidor::MediaPlayer::Button button);

private:
    void report(const QString& text);
    /// The plugin, loaded once; null when it is not installed.
    SoundOutput* sound();

    QToolButton* m_play;
    QToolButton* m_stop;
    std::unique_ptr<SoundOutput> m_sound;
    bool m_loaded = false;
};

} // namespace evidor
