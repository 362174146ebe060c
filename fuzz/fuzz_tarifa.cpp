// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The tariff decoder (NacitajTarifu on bytes), and the encoder on what it decoded.
#include "FuzzCheck.h"
#include "platform/Utf8.h"
#include "tariff/Tarifa.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

using namespace evidor;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const TarifaReading r = decodeTarifa(bytes);
    FUZZ_CHECK(r.bandCount >= 1 && r.bandCount <= MaxPasiem);
    FUZZ_CHECK(r.bandCount == std::min(r.bandsInFile, MaxPasiem));
    FUZZ_CHECK(r.tarifa.pasma.size() == static_cast<std::size_t>(r.bandCount));
    FUZZ_CHECK(r.decoded >= 0 && r.decoded <= r.bandCount);
    FUZZ_CHECK(isValidUtf8(r.tarifa.popis));
    for (const TPasmo& p : r.tarifa.pasma)
        FUZZ_CHECK(!formatBandTime(p.zaciatok).empty() && !formatBandTime(p.koniec).empty());

    // What the editor saves of it: every band of the count. Whatever was read can be written.
    const auto encoded = encodeTarifa(r.tarifa, r.bandCount);
    FUZZ_CHECK(encoded.has_value());
    const TarifaReading again = decodeTarifa(*encoded);
    FUZZ_CHECK(!again.formatError);
    FUZZ_CHECK(again.tarifa.popis == r.tarifa.popis);
    // The bands read come back as they were. The count stands for the working-day records plus
    // the weekend band, so a tariff read without its weekend band comes back with one more,
    // empty band (the format's count, which the meter reads the same way).
    const bool weekend =
        std::any_of(r.tarifa.pasma.begin(), r.tarifa.pasma.end(), [](const TPasmo& p) { return p.vikend; });
    FUZZ_CHECK(again.bandCount == std::min(r.bandCount + (weekend ? 0 : 1), MaxPasiem));
    FUZZ_CHECK(std::equal(r.tarifa.pasma.begin(), r.tarifa.pasma.end(), again.tarifa.pasma.begin()));
    for (std::size_t i = r.tarifa.pasma.size(); i < again.tarifa.pasma.size(); ++i)
        FUZZ_CHECK(again.tarifa.pasma[i] == TPasmo{});
    return 0;
}
