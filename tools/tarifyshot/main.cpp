// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Renders the settings page "Tarify" into a PNG, offscreen, with the demo tariff loaded and one
// band line selected: docs/settings/tarify.png is made with it.
#include "PictureApp.h"
#include "SampleData.h"
#include "ui/settings/TarifyPage.h"

#include <QListWidget>
#include <QPixmap>
#include <QTemporaryDir>

#include <iostream>

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::cerr << "usage: evidor-tarify-shot OUT.png [LINE]\n"
                     "Renders the page \"Tarify\" at the dialog's page size with the demo tariff loaded\n"
                     "and band line LINE (from 0, default 0) selected.\n";
        return 2;
    }
    evidor::PictureApp app(argc, argv);
    evidor::IPrompts& prompts = app.prompts;
    QTemporaryDir dir;
    const std::string programDir = dir.path().toStdString();
    const std::string name = evidor::sample::kTariffName;
    if (!evidor::UlozTarifu(programDir + "/" + name, evidor::sample::sampleTariff(), 4, prompts))
        return 1;
    evidor::TarifyPage page(programDir, prompts);
    // The dialog's page control is 585 x 409 with the tab bar on top.
    page.resize(585, 385);
    page.fillTariffList();
    page.show();
    page.preselectTarif(name);
    page.lbPasma->setCurrentRow(argc > 2 ? std::atoi(argv[2]) : 0);
    QApplication::processEvents();
    if (!page.grab().save(QString::fromLocal8Bit(argv[1]))) {
        std::cerr << "Cannot write " << argv[1] << '\n';
        return 1;
    }
    return 0;
}
