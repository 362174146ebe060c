// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tariff/ImpulseComputation.h"

#include <cstdint>
#include <map>

namespace evidor {

/// Paid impulse time that went unused: for each connection, the time from its end to the end
/// of its last impulse, which the caller paid for whole. Kept per band of the last impulse.
class RoundingLoss
{
public:
    struct Band
    {
        std::int64_t seconds = 0;
        /// The unused share of the last impulses' prices, hundredths of a crown (not rounded).
        double price = 0;
        std::int64_t connections = 0;
    };

    /// Adds a connection that ended at `end` and whose last impulse was `last`. An impulse of
    /// length 0 (a tariff that does not say) adds nothing.
    void add(const ImpulseInForce& last, const Instant& end);

    /// By the band's position in the tariff file; 0 for values no band of the tariff gave.
    const std::map<int, Band>& bands() const { return m_bands; }

private:
    std::map<int, Band> m_bands;
};

} // namespace evidor
