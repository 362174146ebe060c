// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The settings dialog's OK: SaveMeterSettings on the file hive, on a tmpfs (/dev/shm) and on the
// disk (the system's temporary folder), into a hive that already holds every value (the usual
// case) and into an empty one (the first save). Each save also writes the autostart entry.

#include "platform/FileHive.h"
#include "platform/StreamPrompts.h"
#include "settings/MeterSettings.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <iostream>
#include <unistd.h>

namespace {

using namespace evidor;

std::filesystem::path folderOn(const std::filesystem::path& base)
{
    auto dir = base / ("evidor-savebench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    return dir;
}

/// Values that differ from the stored ones, so every save really changes the file.
TMeterSettings changed(int round)
{
    TMeterSettings s;
    s.Zdrzanie = round % 100;
    s.SuborWAV = "/home/user/zvuky/koniec-" + std::to_string(round) + ".wav";
    for (auto& e : s.TextElements)
        e.Left = round % 150;
    return s;
}

void save(benchmark::State& state, const std::filesystem::path& base, bool fresh)
{
    const auto dir = folderOn(base);
    const std::string file = (dir / "registry.reg").string();
    StreamPrompts prompts(std::cerr);
    int round = 0;
    for (auto _ : state) {
        if (fresh) {
            state.PauseTiming();
            std::filesystem::remove(file);
            state.ResumeTiming();
        }
        FileHive hive(file, prompts);
        benchmark::DoNotOptimize(SaveMeterSettings(hive, prompts, changed(++round), "/opt/Linkora"));
    }
    std::filesystem::remove_all(dir);
}

void BM_SaveOnTmpfs(benchmark::State& state)
{
    save(state, "/dev/shm", false);
}
void BM_SaveOnDisk(benchmark::State& state)
{
    save(state, std::filesystem::temp_directory_path(), false);
}
void BM_FirstSaveOnDisk(benchmark::State& state)
{
    save(state, std::filesystem::temp_directory_path(), true);
}

BENCHMARK(BM_SaveOnTmpfs)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveOnDisk)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstSaveOnDisk)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
