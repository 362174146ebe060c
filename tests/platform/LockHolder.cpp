// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A second process for the instance lock's tests: takes the lock NAME, writes "held" (or
// "refused") to the file SIGNAL, and keeps the lock until SIGNAL is removed (at most a minute).
#include "platform/InstanceLock.h"
#include "platform/NativePath.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

int main(int argc, char** argv)
{
    const auto args = evidor::utf8Arguments(argc, argv);
    if (args.size() != 3)
        return 2;
    evidor::InstanceLock lock(args[1]);
    const auto signal = evidor::pathFromUtf8(args[2]);
    std::ofstream(signal) << (lock.acquired() ? "held" : "refused");
    if (!lock.acquired())
        return 1;
    const auto end = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    std::error_code ec;
    while (std::filesystem::exists(signal, ec) && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return 0;
}
