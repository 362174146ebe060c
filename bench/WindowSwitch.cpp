// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Times what the user waits for in the main window on a big log (offscreen): the start-up
// (loading the log and listing the current month) up to the grid's first paint, and switching
// to a whole year and back, each with the grid repainted, with and without the columns'
// auto-size.
#include "BenchContext.h"
#include "app/Application.h"
#include "platform/StreamPrompts.h"
#include "ui/Main.h"
#include "widgets/StringGrid.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QEvent>
#include <QSpinBox>

#include <iostream>

namespace {

// Notes the first paint of the widget it watches.
class FirstPaint : public QObject
{
public:
    bool painted = false;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        painted = painted || e->type() == QEvent::Paint;
        return false;
    }
};

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::cerr << "usage: evidor-window-bench PROGRAM_DIR YEAR\n";
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    evidor::Application app(argc, argv);
    evidor::StreamPrompts prompts(std::cerr);
    evidor::MainContext ctx = benchContext(prompts, argv[1], std::atoi(argv[2]));

    QElapsedTimer t;
    t.start();
    evidor::TfMain w(std::move(ctx));
    FirstPaint firstPaint;
    w.StringGrid1->viewport()->installEventFilter(&firstPaint);
    w.show();
    // The events that deliver the grid's first paint return after it is painted.
    while (!firstPaint.painted && t.elapsed() < 60000)
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    std::cout << "start-up_ms\t" << t.elapsed() << "\nrecords\t" << w.RecordCount() << '\n';
    w.StringGrid1->viewport()->removeEventFilter(&firstPaint);

    auto timeSwitch = [&](const char* what, int index) {
        t.restart();
        w.ComboBox1->setCurrentIndex(index);
        w.StringGrid1->repaint();
        QApplication::processEvents();
        std::cout << what << "_ms\t" << t.elapsed() << "\trows\t" << w.StringGrid1->rowCount() - 1 << '\n';
    };
    timeSwitch("to_whole_year", 0);
    timeSwitch("to_month", 5);
    w.SpeedButton1Click();
    timeSwitch("to_whole_year_autosize", 0);
    timeSwitch("to_month_autosize", 5);
    return 0;
}
