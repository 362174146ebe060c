// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Renders every window under a dark palette (the Fusion style with a dark QPalette), offscreen,
// to see that every text stays readable where the form gives fixed colours: the pictures in
// docs/dark/ are made with it. The settings come from the current user's hive (set
// XDG_CONFIG_HOME to use another; tests/a11y's sample folder names its tariff).
#include "PictureApp.h"
#include "platform/Hive.h"
#include "ui/About.h"
#include "ui/Grafy.h"
#include "ui/Vyuctovanie.h"
#include "ui/settings/Nastavenie.h"
#include "widgets/PrintSettingsDialog.h"
#include "widgets/ScrollingText.h"
#include "widgets/StringGrid.h"

#include <QComboBox>
#include <QDir>
#include <QListWidget>
#include <QStyleFactory>
#include <QTabWidget>

#include <iostream>

namespace {

QPalette darkPalette()
{
    QPalette p;
    const QColor window(53, 53, 53);
    const QColor base(35, 35, 35);
    const QColor text(230, 230, 230);
    const QColor disabled(127, 127, 127);
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, window);
    p.setColor(QPalette::ToolTipBase, base);
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, window);
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::BrightText, Qt::red);
    p.setColor(QPalette::Link, QColor(42, 130, 218));
    p.setColor(QPalette::Highlight, QColor(42, 130, 218));
    p.setColor(QPalette::HighlightedText, Qt::black);
    p.setColor(QPalette::PlaceholderText, disabled);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, disabled);
    return p;
}

bool save(QWidget& w, const QString& dir, const char* name)
{
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    const QString path = dir + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png");
    if (!w.grab().save(path)) {
        std::cerr << "Cannot write " << path.toStdString() << '\n';
        return false;
    }
    std::cout << path.toStdString() << '\n';
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    evidor::PictureApp app(argc, argv);
    if (argc < 3) {
        std::cerr << "usage: evidor-dark-shots PROGRAM_DIR OUT_DIR\n"
                     "Renders every window under Fusion with a dark palette into OUT_DIR.\n";
        return 2;
    }
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(darkPalette());
    const QString out = QString::fromLocal8Bit(argv[2]);
    QDir().mkpath(out);

    evidor::MainContext ctx = app.mainContext(argv[1]);
    const std::unique_ptr<evidor::IHive> hive = evidor::openUserHive(app.prompts);
    evidor::useSettingsStore(ctx, *hive);
    ctx.readKontrola = [] { return false; }; // no validation messages in the pictures
    evidor::TfMain fMain(std::move(ctx));
    fMain.show();
    bool ok = save(fMain, out, "main-window");

    {
        evidor::TfNastavenie dialog(fMain, *hive);
        dialog.show();
        const char* pages[] = {"settings-tarify", "settings-sviatky", "settings-vzhlad", "settings-ostatne"};
        for (int i = 0; i < 4; ++i) {
            dialog.PageControl1->setCurrentIndex(i);
            ok = save(dialog, out, pages[i]) && ok;
        }
        dialog.close();
    }
    {
        evidor::TfGrafy charts(fMain);
        charts.show();
        charts.ComboBox1->setCurrentIndex(evidor::KindWeekdayPrice);
        charts.ComboBox1Change();
        ok = save(charts, out, "charts-weekday-price") && ok;
        charts.close();
    }
    {
        evidor::TfVyuctovanie billing(fMain);
        billing.show();
        billing.waitForCheck();
        ok = save(billing, out, "billing-check") && ok;
        billing.close();
    }
    {
        evidor::TOPrograme about(&fMain);
        about.show();
        // The credits a little way in, so the picture holds text.
        for (int i = 0; i < 60; ++i)
            about.CoolScrollingText1->step();
        ok = save(about, out, "about") && ok;
        about.close();
    }
    {
        evidor::PrintSettingsDialog* print = fMain.AdvGridPrintSettingsDialog1;
        print->show();
        print->pageList->setCurrentRow(2);
        ok = save(*print, out, "print-settings") && ok;
        print->close();
    }
    return ok ? 0 : 1;
}
