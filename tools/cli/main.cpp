// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Cli.h"
#include "platform/NativePath.h"

#include <iostream>

#ifdef _WIN32
#include <cstdio>
#include <fcntl.h>
#include <io.h>
#endif

int main(int argc, char** argv)
{
#ifdef _WIN32
    // The same bytes as on Linux (UTF-8, line feeds), so scripts read one output on both.
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
#endif
    std::ios::sync_with_stdio(false);
    const std::vector<std::string> args = evidor::utf8Arguments(argc, argv);
    return evidor::runCli(std::vector<std::string>(args.begin() + (args.empty() ? 0 : 1), args.end()),
                          std::cout, std::cerr);
}
