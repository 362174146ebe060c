// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Times the check of billing in its window on a big period (offscreen): from opening the window
// to its tables filled and painted, the work running on the window's own thread while the
// window's events are handled. Then "Skontrolovať znova" twice more, and the best of the three.
#include "BenchContext.h"
#include "app/Application.h"
#include "platform/StreamPrompts.h"
#include "ui/Main.h"
#include "ui/Vyuctovanie.h"
#include "widgets/StringGrid.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <iostream>

int main(int argc, char** argv)
{
    if (argc < 5) {
        std::cerr << "usage: evidor-billing-bench PROGRAM_DIR YEAR TARIFF ZDRZANIE\n";
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    evidor::Application app(argc, argv);
    evidor::StreamPrompts prompts(std::cerr);
    evidor::MainContext ctx = benchContext(prompts, argv[1], std::atoi(argv[2]));
    const std::string tariff = argv[3];
    const int zdrzanie = std::atoi(argv[4]);
    ctx.readKontrola = [] { return false; };
    ctx.readTarif = [tariff] { return tariff; };
    ctx.readZdrzanie = [zdrzanie] { return zdrzanie; };
    evidor::TfMain w(std::move(ctx));
    w.show();
    w.ComboBox1->setCurrentIndex(0);
    QApplication::processEvents();
    std::cout << "rows\t" << w.StringGrid1->rowCount() - 1 << '\n';

    QElapsedTimer t;
    t.start();
    evidor::TfVyuctovanie v(w);
    v.show();
    v.waitForCheck();
    v.repaint();
    QApplication::processEvents();
    qint64 best = t.elapsed();
    std::cout << "open_and_fill_ms\t" << best << '\n';
    for (int i = 0; i < 2; ++i) {
        t.restart();
        v.bZnova->click();
        v.waitForCheck();
        v.repaint();
        QApplication::processEvents();
        std::cout << "again_ms\t" << t.elapsed() << '\n';
        best = std::min(best, t.elapsed());
    }
    std::cout << "best_ms\t" << best << "\nmismatches\t" << v.lNezhody->text().toStdString() << "\ntariffs\t"
              << v.report().tariffs.size() << '\n';
    return 0;
}
