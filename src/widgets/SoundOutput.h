// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <functional>
#include <memory>

namespace evidor {

/// The sound device as the media player uses it. Its implementation is a plugin (sound/),
/// loaded when first needed, so that Evidor runs without Qt Multimedia and the media
/// frameworks it brings; a package recommends the plugin rather than depends on it.
class SoundOutput
{
public:
    virtual ~SoundOutput() = default;
    virtual bool hasDevice() const = 0;
    /// Plays from the start; a failure comes later through `onError`, never by blocking.
    virtual void play(const QString& fileName) = 0;
    virtual void stop() = 0;

    std::function<void(const QString&)> onError;
};

/// The plugin's one exported function, `extern "C"` so that it is found by name.
using CreateSoundOutput = SoundOutput* (*)();
inline constexpr char kCreateSoundOutput[] = "evidor_create_sound_output";

/// The plugin "evidor-sound" from $EVIDOR_PLUGIN_DIR when set, else from the executable's folder
/// (the build tree) or the installed plugin folder; null when none loads.
std::unique_ptr<SoundOutput> loadSoundOutput();

} // namespace evidor
