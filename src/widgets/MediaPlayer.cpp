// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/MediaPlayer.h"

#include "settings/OperatingOptions.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QFile>
#include <QHBoxLayout>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QStyle>
#include <QToolButton>
#include <QUrl>

namespace evidor {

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
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        row->addWidget(b);
    }
    connect(m_play, &QToolButton::clicked, this, [this] { emit clicked(Button::Play); });
    connect(m_stop, &QToolButton::clicked, this, [this] { emit clicked(Button::Stop); });
}

MediaPlayer::~MediaPlayer() = default;

void MediaPlayer::report(const QString& text)
{
    if (onError)
        onError(text);
}

void MediaPlayer::play()
{
    if (m_player)
        m_player->stop();
    // What the device would refuse is refused here at once, so a file it cannot decode never
    // leaves the player waiting.
    QFile file(FileName);
    if (FileName.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        report(tr("Súbor „%1“ sa nedá otvoriť.").arg(FileName));
        return;
    }
    const QByteArray head = file.read(12);
    if (!looksLikeWave(std::string_view(head.constData(), static_cast<std::size_t>(head.size())))) {
        report(tr("Súbor „%1“ nie je zvuk vo formáte WAV.").arg(FileName));
        return;
    }
    if (QMediaDevices::defaultAudioOutput().isNull()) {
        report(tr("Nie je k dispozícii žiadne zvukové zariadenie."));
        return;
    }
    if (!m_player) {
        m_player = new QMediaPlayer(this);
        m_output = new QAudioOutput(this);
        m_player->setAudioOutput(m_output);
        connect(m_player, &QMediaPlayer::errorOccurred, this,
                [this](QMediaPlayer::Error, const QString& text) { report(text); });
    }
    m_output->setDevice(QMediaDevices::defaultAudioOutput());
    m_player->setSource(QUrl::fromLocalFile(FileName));
    m_player->play();
}

bool MediaPlayer::stop()
{
    // Stopping opens the device on the file as playing does; either may fail.
    if (QMediaDevices::defaultAudioOutput().isNull() || !QFile::exists(FileName))
        return false;
    if (m_player)
        m_player->stop();
    return true;
}

} // namespace evidor
