// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Times the main window following a growing log (offscreen), on a copy of PROGRAM_DIR's log in
// WORK_DIR: one connection of the month listed appended to the file, up to the grid's next paint
// listing it (through the file watcher's notice, as the meter's write comes); the same look
// called at once after the write, with and without that paint; the full reload of "&Obnoviť"
// (F5) up to the grid's next paint; and a paint of the grid alone. Medians; one line each,
// "name<TAB>ms".
#include "BenchContext.h"
#include "app/Application.h"
#include "platform/StreamPrompts.h"
#include "ui/Main.h"
#include "widgets/StringGrid.h"

#include <QElapsedTimer>
#include <QEvent>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace {

// Counts the paints of the widget it watches.
class Paints : public QObject
{
public:
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        count += e->type() == QEvent::Paint;
        return false;
    }
};

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::cerr << "usage: evidor-follow-bench PROGRAM_DIR YEAR WORK_DIR [ROUNDS]\n";
        return 2;
    }
    namespace fs = std::filesystem;
    const int year = std::atoi(argv[2]);
    const int rounds = argc > 4 ? std::max(1, std::atoi(argv[4])) : 20;
    const fs::path work(argv[3]);
    fs::create_directories(work);
    fs::copy_file(fs::path(argv[1]) / "evidor.log", work / "evidor.log",
                  fs::copy_options::overwrite_existing);
    const std::string log = (work / "evidor.log").string();

    qputenv("QT_QPA_PLATFORM", "offscreen");
    evidor::Application app(argc, argv);
    evidor::StreamPrompts prompts(std::cerr);
    const std::string dir = work.string();
    evidor::TfMain w(benchContext(prompts, dir.c_str(), year));
    w.show();
    QApplication::processEvents();

    int n = 0;
    auto append = [&] {
        char line[160];
        std::snprintf(line, sizeof line,
                      "%02d.05.%04d 23:%02d:00 St 0:12:34 250 3 120000 900000 33600 42 Bench\r\n", 1 + n % 28,
                      year, n % 60);
        ++n;
        std::ofstream(log, std::ios::binary | std::ios::app) << line;
    };
    // Up to the grid's next paint, which the change asked for.
    Paints paints;
    w.StringGrid1->viewport()->installEventFilter(&paints);
    auto paint = [&] {
        const int before = paints.count;
        w.StringGrid1->viewport()->update();
        while (paints.count == before)
            QApplication::processEvents();
    };
    QElapsedTimer t;
    std::vector<double> noticed, direct, lookOnly, reload;
    for (int r = 0; r < rounds; ++r) {
        // As the meter appends: the watcher's notice, the look, the grid.
        const int rows = w.StringGrid1->rowCount();
        append();
        t.start();
        while (w.StringGrid1->rowCount() == rows && t.elapsed() < 5000)
            QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        paint();
        noticed.push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);
        if (w.StringGrid1->rowCount() == rows) {
            std::cerr << "the append was not seen within 5 s\n";
            return 1;
        }
        // The look alone, called at once after the write.
        append();
        t.start();
        w.followLog();
        lookOnly.push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);
        paint();
        direct.push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);
        // Let the watcher's notice of that write pass before the next round.
        QElapsedTimer quiet;
        quiet.start();
        while (quiet.elapsed() < 60)
            QApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    std::vector<double> idle;
    for (int r = 0; r < 5; ++r) {
        t.start();
        paint();
        idle.push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);
    }
    for (int r = 0; r < std::max(3, rounds / 4); ++r) {
        t.start();
        w.Obnovit1Click();
        paint();
        reload.push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);
    }
    std::cout << "records\t" << w.RecordCount() << "\nrows\t" << w.StringGrid1->rowCount() - 1
              << "\nappend_to_grid_ms\t" << median(noticed) << "\nappend_look_ms\t" << median(direct)
              << "\nlook_without_paint_ms\t" << median(lookOnly) << "\nreload_ms\t" << median(reload)
              << "\npaint_alone_ms\t" << median(idle) << '\n';
    fs::remove(work / "evidor.log");
    return 0;
}
