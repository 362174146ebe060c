// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The charts window's period pass over a whole year of 100 000 connections, validation off.

#include "SampleData.h"

#include "platform/StreamPrompts.h"
#include "stats/Period.h"
#include "tariff/ImpulseComputation.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <iostream>
#include <unistd.h>

namespace {

using namespace evidor;

// Builds the benchmark's data once: a generated one-year sample log in a temporary folder named
// after the process id, the log loaded from it, and the row count that ShowPeriod lists for the
// whole of 2001.
struct Year
{
    std::filesystem::path dir;
    ConnectionLog log;
    // The count of rows ShowPeriod gives for month 0 of 2001; the pass's host is given it.
    std::int32_t rows = 0;

    explicit Year(std::int64_t connections)
    {
        dir = std::filesystem::temp_directory_path() / ("evidor-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        StreamPrompts prompts(std::cerr);
        sample::Options options;
        options.dir = dir.string();
        options.years = 1;
        // The end date's year matches the 2001 that ShowPeriod and the pass list.
        options.end = {2001, 12, 31};
        options.lines = connections;
        const auto result = sample::generate(options, prompts);
        // A failed generation is only reported; the log is still loaded from whatever the folder
        // holds and the timing goes on.
        if (!result.error.empty())
            std::cerr << result.error << '\n';
        log = LoadLog(options.dir, prompts);
        rows = ShowPeriod(log, 0, 2001, slovakRegional()).rows;
    }
    ~Year()
    {
        std::error_code ec;
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::filesystem::remove_all(dir, ec);
    }
};

void BM_WholeYearPass(benchmark::State& state)
{
    // Static, so the data is generated on the first call only, outside the timed loop, and removed
    // at program exit.
    static Year year(100000);
    StreamPrompts prompts(std::cerr);
    LogPeriodHost host(year.dir.string(), sample::kTariffName, year.log, year.rows, false);
    const auto rs = slovakRegional();
    PassSummary sum;
    for (auto _ : state) {
        // A new computation in every iteration, so its construction is timed and nothing carries
        // over from the previous pass.
        ImpulseComputation computation(prompts);
        sum = computation.RunPeriodPass(host, rs);
        benchmark::DoNotOptimize(sum);
    }
    // The counters come from the last pass's summary.
    state.counters["connections"] = static_cast<double>(sum.connections);
    state.counters["impulses"] = static_cast<double>(sum.impulses);
    state.counters["mismatches"] = static_cast<double>(sum.mismatches);
    // The rate flag multiplies by the iterations and divides by the time, so this reads as
    // impulses per second of pass.
    state.counters["impulses/s"] =
        benchmark::Counter(static_cast<double>(sum.impulses), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_WholeYearPass)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
