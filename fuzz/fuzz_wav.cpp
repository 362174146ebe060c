// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The WAV check of the page "Ostatné" (looksLikeWave on a file's first bytes, as the player reads
// them) and the quoting of the path the page shows, with the bytes taken as a path.
#include "FuzzCheck.h"
#include "settings/OperatingOptions.h"

#include <cstdint>
#include <string>
#include <string_view>

using namespace evidor;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    // The player reads 12 bytes; a file is a WAV file exactly when they say RIFF ... WAVE.
    const std::string_view head = bytes.substr(0, 12);
    const bool wave = looksLikeWave(head);
    FUZZ_CHECK(wave == (head.size() == 12 && head.substr(0, 4) == "RIFF" && head.substr(8, 4) == "WAVE"));
    FUZZ_CHECK(looksLikeWave(bytes) == wave);

    // A path shown in quotes comes back unquoted when Play takes it; one without quotes (no
    // blank) is shown and taken as it is.
    const std::string shown = quoteWavPath(bytes);
    if (bytes.find(' ') != std::string_view::npos && (bytes.empty() || bytes.front() != '"')) {
        FUZZ_CHECK(shown == "\"" + std::string(bytes) + "\"");
        FUZZ_CHECK(unquoteWavPath(shown) == bytes);
    } else {
        FUZZ_CHECK(shown == bytes);
    }
    FUZZ_CHECK(unquoteWavPath(bytes).size() <= bytes.size());
    return 0;
}
