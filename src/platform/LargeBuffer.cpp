// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LargeBuffer.h"

#include <cstdlib>

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace evidor {

namespace {
// 2 << 20 bytes is 2 MiB, the huge-page size that both the alignment and the rounding below use.
constexpr std::size_t kHugePage = std::size_t{2} << 20;
}

void* allocateLarge(std::size_t bytes)
{
    if (bytes == 0)
        bytes = 1;
#ifdef __linux__
    if (bytes >= 4 * kHugePage) {
        // Only requests of 8 MiB or more reach this path. Rounding up to whole pages, for example
        // 9 MiB to 10 MiB, makes the size a multiple of the alignment, as aligned_alloc requires.
        const std::size_t rounded = (bytes + kHugePage - 1) / kHugePage * kHugePage;
        if (void* p = std::aligned_alloc(kHugePage, rounded)) {
            ::madvise(p, rounded, MADV_HUGEPAGE);
            return p;
        }
        throw std::bad_alloc();
    }
#endif
    if (void* p = std::malloc(bytes))
        return p;
    throw std::bad_alloc();
}

void freeLarge(void* p) noexcept
{
    std::free(p);
}

} // namespace evidor
