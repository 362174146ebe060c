// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "support/TempDir.h"
#include "tariff/Tarifa.h"

#include <string>

namespace evidor::test {

/// The tariff most tests price with: one working-day band over the whole day, impulses of 60 s
/// at 1,00 Sk, and the weekend band (impulses of `weekendLength` s at `weekendPrice` hundredths).
inline TTarifa flatTariff(std::int32_t weekendPrice = 50, std::int32_t weekendLength = 120)
{
    TTarifa t;
    t.popis = "Test";
    t.pasma = {TPasmo{0.0, timeOfDay(23, 59, 59), 100, 60, false},
               TPasmo{0.0, 0.0, weekendPrice, weekendLength, true}};
    return t;
}

/// Writes `tariff` as the file `name` into a program directory, with an empty holiday list.
inline void writeTariff(const TempDir& dir, const TTarifa& tariff = flatTariff(),
                        const std::string& name = "t.tfa")
{
    dir.write(name, encodeTarifa(tariff, static_cast<int>(tariff.pasma.size())).value());
    dir.write("sviatky.dat", "");
}

} // namespace evidor::test
