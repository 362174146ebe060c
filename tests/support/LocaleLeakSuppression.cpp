// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// glibc's newlocale keeps the folders of LOCPATH it was given and never frees them; the tests
// set LOCPATH to their compiled locales (support/SystemLocale.h), so the leak checker is told. The
// name without underscores matches both of the names libc's symbols give it.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:argz_add_sep\n";
}
