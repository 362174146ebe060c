// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Renders the check of billing's window on a program directory, offscreen: the window filled,
// with the main window on a month (0 = the whole year) of a day's year, and with --working the
// window while its work runs (progress bar and "Zrušiť"), and with --screen WxH the window as a
// screen of that size holds it (a title bar and a task bar take 60 pixels of the height; the
// window's least size is printed), and with --html OUT.html its table saved as HTML, to print. The pictures
// in docs/ are made with it (tools/billing-pictures).
#include "PictureApp.h"
#include "ui/Vyuctovanie.h"

#include <QComboBox>
#include <QProgressBar>
#include <QThread>

#include <cstring>
#include <iostream>

int main(int argc, char** argv)
{
    evidor::PictureApp app(argc, argv);
    int skip = 0;
    bool working = false;
    QSize screen;
    QString html;
    while (argc - skip > 1 && argv[1 + skip][0] == '-') {
        if (std::strcmp(argv[1 + skip], "--working") == 0) {
            working = true;
            ++skip;
        } else if (std::strcmp(argv[1 + skip], "--screen") == 0 && argc - skip > 2) {
            const QStringList wh = QString::fromLatin1(argv[2 + skip]).split(QLatin1Char('x'));
            screen = wh.size() == 2 ? QSize(wh[0].toInt(), wh[1].toInt() - 60) : QSize();
            skip += 2;
        } else if (std::strcmp(argv[1 + skip], "--html") == 0 && argc - skip > 2) {
            html = QString::fromLocal8Bit(argv[2 + skip]);
            skip += 2;
        } else {
            break;
        }
    }
    char** args = argv + skip;
    if (argc - skip < 7) {
        std::cerr << "usage: evidor-billing-shot [--working] [--screen WxH] [--html OUT.html] PROGRAM_DIR "
                     "OUT.png TARIFF ZDRZANIE "
                     "YYYY-MM-DD MONTH\n";
        return 2;
    }
    evidor::MainContext ctx = app.mainContext(args[1]);
    const std::string tariff = args[3];
    const int zdrzanie = std::atoi(args[4]);
    const QDate day = QDate::fromString(QString::fromLatin1(args[5]), Qt::ISODate);
    ctx.readTarif = [tariff] { return tariff; };
    ctx.readZdrzanie = [zdrzanie] { return zdrzanie; };
    ctx.readKontrola = [] { return false; };
    ctx.now = [day] { return QDateTime(day, QTime(12, 0)); };
    evidor::TfMain fMain(std::move(ctx));
    fMain.ComboBox1->setCurrentIndex(std::atoi(args[6]));
    fMain.show();

    evidor::TfVyuctovanie w(fMain);
    w.show();
    if (working) {
        // The progress bar a little way on, so the picture shows it moving.
        while (w.running() && w.pbPriebeh->value() < 150) {
            QApplication::processEvents();
            QThread::msleep(5);
        }
        if (!w.running()) {
            std::cerr << "The check ended before it could be pictured; give it a bigger period.\n";
            return 1;
        }
    } else {
        w.waitForCheck();
    }
    // The tables' new sizes reach the window's layout over a few rounds of events.
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    if (screen.isValid()) {
        const QSize least = w.minimumSizeHint().expandedTo(w.minimumSize());
        std::cerr << "least size " << least.width() << "x" << least.height() << '\n';
        w.resize(screen);
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
    }
    if (!html.isEmpty()) {
        w.saveChooser = [html](const QString&, const QString&) { return html; };
        w.bUlozHtmlClick();
    }
    const bool saved = w.grab().save(QString::fromLocal8Bit(args[2]));
    w.close();
    if (!saved) {
        std::cerr << "Cannot write " << args[2] << '\n';
        return 1;
    }
    return 0;
}
