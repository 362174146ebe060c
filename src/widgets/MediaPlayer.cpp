// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/MediaPlayer.h"

#include "settings/OperatingOptions.h"
#include "widgets/SoundOutput.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QLibrary>
#include <QStyle>
#include <QToolButton>

namespace evidor {

// Creates the sound output from the "evidor-sound" library's factory symbol, found in the first
// directory that has it. It returns null when none does, and the caller owns the result.
std::unique_ptr<SoundOutput> loadSoundOutput()
{
    QStringList dirs;
    // A set environment variable replaces the default search: only that directory is tried.
    if (const QString chosen = qEnvironmentVariable("EVIDOR_PLUGIN_DIR"); !chosen.isEmpty())
        dirs << chosen;
    else
        dirs << QCoreApplication::applicationDirPath() << QStringLiteral(EVIDOR_PLUGIN_INSTALL_DIR);
    for (const QString& dir : dirs) {
        // Never unloaded: the player's code must stay while the program runs.
        QLibrary library(QDir(dir).filePath(QStringLiteral("evidor-sound")));
        // A library that is missing, or that lacks the symbol, is passed over and the next
        // directory is tried.
        if (const auto create = reinterpret_cast<CreateSoundOutput>(library.resolve(kCreateSoundOutput)))
            return std::unique_ptr<SoundOutput>(create());
    }
    return nullptr;
}

// The buttons only emit clicked. Sound plays or stops only when the owner calls play or stop.
MediaPlayer::MediaPlayer(QWidget* parent) : QWidget(parent)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(1);
    m_play = new QToolButton(this);
    m_play->setObjectName(QStringLiteral("Play"));
    m_play->setIcon(style()->standardIcon(QStyle::SP_MediaPlay));
    m_play->setToolTip(tr("Prehrať"));
    m_play->setAccessibleName(m_play->toolTip());
    m_stop = new QToolButton(this);
    m_stop->setObjectName(QStringLiteral("Stop"));
    m_stop->setIcon(style()->standardIcon(QStyle::SP_MediaStop));
    m_stop->setToolTip(tr("Zastaviť"));
    m_stop->setAccessibleName(m_stop->toolTip());
    for (QToolButton* b : {m_play, m_stop}) {
        b->setAutoRaise(false);
        // Expanding lets the two buttons share the widget's whole size.
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        row->addWidget(b);
    }
    connect(m_play, &QToolButton::clicked, this, [this] { emit clicked(Button::Play); });
    connect(m_stop, &QToolButton::clicked, this, [this] { emit clicked(Button::Stop); });
}

MediaPlayer::~MediaPlayer() = default;

SoundOutput* MediaPlayer::sound()
{
    // m_loaded is set whether or not loading succeeds, so a missing plugin is searched for once;
    // later calls return null at once.
    if (!m_loaded) {
        m_loaded = true;
        m_sound = loadSoundOutput();
        if (m_sound)
            m_sound->onError = [this](const QString& text) { report(text); };
    }
    return m_sound.get();
}

void MediaPlayer::report(const QString& text)
{
    if (onError)
        onError(text);
}

void MediaPlayer::play()
{
    // The previous sound stops before the checks, so it stops even when the new file turns out
    // unplayable. m_sound is used directly here, so no plugin is loaded.
    if (m_sound)
        m_sound->stop();
    // What the device would refuse is refused here at once, so a file it cannot decode never
    // leaves the player waiting.
    QFile file(FileName);
    if (FileName.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        report(tr("Súbor „%1“ sa nedá otvoriť.").arg(FileName));
        return;
    }
    // Only the first 12 bytes go to looksLikeWave; a shorter file gives fewer.
    const QByteArray head = file.read(12);
    if (!looksLikeWave(std::string_view(head.constData(), static_cast<std::size_t>(head.size())))) {
        report(tr("Súbor „%1“ nie je zvuk vo formáte WAV.").arg(FileName));
        return;
    }
    // This is where the plugin is first loaded, once a file has passed the checks above.
    if (!sound()) {
        report(tr("Prehrávač zvuku nie je nainštalovaný, zvuk sa preto nedá prehrať. "
                  "Nainštalujte balík evidor-sound."));
        return;
    }
    if (!m_sound->hasDevice()) {
        report(tr("Nie je k dispozícii žiadne zvukové zariadenie."));
        return;
    }
    m_sound->play(FileName);
}

// Unlike play, stop reports nothing. It returns false with no plugin, no device or a missing file,
// and it may load the plugin itself.
bool MediaPlayer::stop()
{
    // Stopping opens the device on the file as playing does; either may fail.
    if (!sound() || !m_sound->hasDevice() || !QFile::exists(FileName))
        return false;
    m_sound->stop();
    return true;
}

} // namespace evidor
