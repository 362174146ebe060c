// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Renders each page of the settings dialog on a program directory into PNGs, offscreen, with
// the current user's settings hive (set XDG_CONFIG_HOME to use another): the pictures in
// docs/settings/ are made with it.
#include "PictureApp.h"
#include "draw/Translation.h"
#include "platform/Hive.h"
#include "tariff/TarifaEditor.h"
#include "ui/settings/Nastavenie.h"
#include "ui/settings/TarifyPage.h"
#include "ui/settings/VzhladPage.h"
#include "widgets/PreviewPanel.h"

#include <QCalendarWidget>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPainter>
#include <QRadioButton>
#include <QTemporaryDir>

#include <QPixmap>
#include <QPushButton>
#include <QTabWidget>

#include <iostream>

namespace {

/// A small tile for the picture mode: a light square with a darker corner.
bool writeTile(const QString& path)
{
    QImage tile(24, 16, QImage::Format_RGB888);
    tile.fill(QColor(0xD8, 0xE4, 0xF0));
    QPainter p(&tile);
    p.fillRect(0, 0, 6, 4, QColor(0x90, 0xB0, 0xD0));
    p.end();
    return tile.save(path, "BMP");
}

/// The page "Vzhľad" in each background mode, with an element selected.
int appearanceShots(evidor::TfNastavenie& dialog, const QString& outDir)
{
    QTemporaryDir tmp;
    const QString tilePath = tmp.path() + QStringLiteral("/dlazdica.bmp");
    if (!tmp.isValid() || !writeTile(tilePath)) {
        std::cerr << "Cannot write a picture for the picture mode\n";
        return 1;
    }
    dialog.PageControl1->setCurrentIndex(2);
    evidor::TMeterSettings s;
    dialog.GatherAppearance(s);
    s.Panel.StartColor = 0x0090B8A8;
    s.Panel.EndColor = 0x00F0F0F0;
    s.Panel.ColorPrechod = true;
    s.Panel.BMP = tilePath.toStdString();
    const char* names[] = {"farba", "prechod", "obrazok"};
    for (int mode = 0; mode < 3; ++mode) {
        s.Panel.ColorPrepinac = static_cast<evidor::TBackgroundMode>(mode);
        dialog.ApplyAppearance(s);
        evidor::VzhladPage* page = dialog.tsVzhlad;
        // The bar in the first picture shows its pickers; a text element in the others.
        QWidget* selected = mode == 0 ? static_cast<QWidget*>(page->Shape1)
                                      : page->findChild<QLabel*>(QStringLiteral("lCena"));
        page->ElPanel1MouseDown(selected, Qt::RightButton, QPoint());
        QApplication::processEvents();
        const QString out = outDir + QStringLiteral("/vzhlad-%1.png").arg(QLatin1String(names[mode]));
        if (!dialog.grab().save(out)) {
            std::cerr << "Cannot write " << out.toStdString() << '\n';
            return 1;
        }
    }
    return 0;
}

/// The page "Tarify" after the only weekend band was switched to working days and refused, with
/// the box that says so over it.
int refusedWeekendShot(evidor::TfNastavenie& dialog, const QString& outDir)
{
    dialog.PageControl1->setCurrentIndex(0);
    evidor::TarifyPage* page = dialog.tsTarify;
    if (page->lbPasma->count() == 0) {
        std::cerr << "No tariff is loaded: name one in the settings (evidor-gen --select-tariff)\n";
        return 1;
    }
    page->lbPasma->setCurrentRow(page->lbPasma->count() - 1);
    page->RadioGroup2Items[0]->click();
    QApplication::processEvents();
    QImage shot = dialog.grab().toImage();
    QMessageBox box(QMessageBox::Information, QString::fromStdString(evidor::tx(evidor::kWeekendLastCaption)),
                    QString::fromStdString(evidor::tx(evidor::kWeekendKept)), QMessageBox::Ok);
    box.show();
    QApplication::processEvents();
    const QImage boxImage = box.grab().toImage();
    QPainter p(&shot);
    const QPoint at((shot.width() - boxImage.width()) / 2, (shot.height() - boxImage.height()) / 2);
    p.fillRect(QRect(at, boxImage.size()).adjusted(-1, -1, 1, 1), Qt::black);
    p.drawImage(at, boxImage);
    p.end();
    const QString out = outDir + QStringLiteral("/tarify-vikend-odmietnute.png");
    if (!shot.save(out)) {
        std::cerr << "Cannot write " << out.toStdString() << '\n';
        return 1;
    }
    return 0;
}

/// The preview panel selected: its frame runs outside its black edge lines. The page, and the
/// preview three times enlarged.
int selectedPanelShot(evidor::TfNastavenie& dialog, const QString& outDir)
{
    dialog.PageControl1->setCurrentIndex(2);
    evidor::VzhladPage* page = dialog.tsVzhlad;
    page->ElPanel1MouseDown(page->ElPanel1, Qt::RightButton, QPoint());
    QApplication::processEvents();
    const QImage whole = page->grab().toImage();
    const QRect around = page->ElPanel1->geometry().adjusted(-8, -8, 8, 8);
    const QImage enlarged =
        whole.copy(around).scaled(around.size() * 3, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    const QString pageOut = outDir + QStringLiteral("/vzhlad-panel-vybrany.png");
    const QString zoomOut = outDir + QStringLiteral("/vzhlad-panel-vybrany-zvacseny.png");
    if (!dialog.grab().save(pageOut) || !enlarged.save(zoomOut)) {
        std::cerr << "Cannot write " << pageOut.toStdString() << '\n';
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::cerr << "usage: evidor-settings-shots PROGRAM_DIR OUT_DIR\n"
                     "Writes OUT_DIR/settings-1-tarify.png ... settings-4-ostatne.png, and the page\n"
                     "Vzhľad in its three background modes as vzhlad-farba.png, vzhlad-prechod.png\n"
                     "and vzhlad-obrazok.png, and the page Sviatky after \"Doplniť sviatky roka\" for\n"
                     "2027 as sviatky-doplnene.png; the selected preview panel as\n"
                     "vzhlad-panel-vybrany.png and, enlarged, vzhlad-panel-vybrany-zvacseny.png; the page\n"
                     "Tarify after a refused switch of the weekend band as tarify-vikend-odmietnute.png.\n";
        return 2;
    }
    evidor::PictureApp app(argc, argv);
    // The calendar's month names in the pictures' language.
    if (evidor::languageInUse() == evidor::Language::Slovak)
        QLocale::setDefault(QLocale(QLocale::Slovak, QLocale::Slovakia));
    evidor::IPrompts& prompts = app.prompts;
    evidor::MainContext ctx = app.mainContext(argv[1]);
    const std::unique_ptr<evidor::IHive> hive = evidor::openUserHive(prompts);
    evidor::useSettingsStore(ctx, *hive);
    evidor::TfMain fMain(std::move(ctx));
    evidor::TfNastavenie dialog(fMain, *hive);
    dialog.show();
    const char* names[] = {"tarify", "sviatky", "vzhlad", "ostatne"};
    for (int page = 0; page < 4; ++page) {
        dialog.PageControl1->setCurrentIndex(page);
        QApplication::processEvents();
        const QString out =
            QString::fromLocal8Bit(argv[2]) +
            QStringLiteral("/settings-%1-%2.png").arg(page + 1).arg(QLatin1String(names[page]));
        if (!dialog.grab().save(out)) {
            std::cerr << "Cannot write " << out.toStdString() << '\n';
            return 1;
        }
    }
    // The holiday page after filling in a year past the demo's log, whose days off the list lacks.
    dialog.PageControl1->setCurrentIndex(1);
    dialog.MonthCalendar1->setSelectedDate(QDate(2027, 1, 1));
    dialog.bDoplnitSviatky->click();
    QApplication::processEvents();
    const QString filled = QString::fromLocal8Bit(argv[2]) + QStringLiteral("/sviatky-doplnene.png");
    if (!dialog.grab().save(filled)) {
        std::cerr << "Cannot write " << filled.toStdString() << '\n';
        return 1;
    }
    const QString outDir = QString::fromLocal8Bit(argv[2]);
    if (const int failed = appearanceShots(dialog, outDir))
        return failed;
    if (const int failed = selectedPanelShot(dialog, outDir))
        return failed;
    return refusedWeekendShot(dialog, outDir);
}
