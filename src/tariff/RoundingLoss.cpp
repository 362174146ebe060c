// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tariff/RoundingLoss.h"

namespace evidor {

void RoundingLoss::add(const ImpulseInForce& last, const Instant& end)
{
    if (last.dlzkaImpulzu <= 0)
        return;
    const std::int64_t unused = last.start.plus(last.dlzkaImpulzu).totalSeconds() - end.totalSeconds();
    // A walk cut short (a tariff or holiday list that could not be read) ends before the
    // connection does: that is no unused time.
    if (unused <= 0 || unused > last.dlzkaImpulzu)
        return;
    Band& b = m_bands[last.band];
    b.seconds += unused;
    b.price += static_cast<double>(unused) * last.cenaImpulzu / last.dlzkaImpulzu;
    ++b.connections;
}

} // namespace evidor
