// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <memory>
#include <new>

namespace evidor {

/// Memory for the big arrays of a long log (its text and its records). On Linux it asks for
/// huge pages, which cuts the page faults of a 100 MB log from tens of thousands to dozens and
/// halves its loading time. The memory is not zeroed.
void* allocateLarge(std::size_t bytes);
void freeLarge(void* p) noexcept;

struct LargeFree
{
    void operator()(char* p) const noexcept { freeLarge(p); }
};
using LargeChars = std::unique_ptr<char[], LargeFree>;

} // namespace evidor
