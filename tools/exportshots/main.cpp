// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Renders the About window and the print settings dialog (over the main window's grid of a
// program directory) into PNGs, offscreen: the pictures docs/about.png and
// docs/print-settings.png are made with it (tools/print-pictures). With a folder for them, also
// the standard dialogs the program shows (save, printer, font, colour) in the system's
// language, and the About window at its last line.
#include "PictureApp.h"
#include "ui/About.h"
#include "widgets/FontDialog.h"
#include "widgets/PrintSettingsDialog.h"
#include "widgets/PrinterSetupDialog.h"
#include "widgets/SaveDialog.h"
#include "widgets/ScrollingText.h"
#include "widgets/StringGrid.h"

#include <QColorDialog>
#include <QComboBox>
#include <QDialog>
#include <QPixmap>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>

#include <functional>
#include <iostream>

namespace {

// Shows a modal dialog the way the program does, grabs it once it is up and closes it.
bool grabModal(const QString& file, const std::function<void()>& show)
{
    bool saved = false;
    QTimer::singleShot(500, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        saved = modal->grab().save(file);
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
    });
    show();
    if (!saved)
        std::cerr << "Cannot write " << file.toStdString() << '\n';
    return saved;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 5) {
        std::cerr << "usage: evidor-export-shots PROGRAM_DIR OUT_DIR MONTH YEAR [DIALOGS_DIR]\n"
                     "Writes OUT_DIR/about.png and OUT_DIR/print-settings.png; with DIALOGS_DIR also\n"
                     "save.png, printer.png, font.png, colour.png and about-end.png there.\n";
        return 2;
    }
    evidor::PictureApp app(argc, argv);
    evidor::MainContext ctx = app.mainContext(argv[1]);
    evidor::TfMain fMain(std::move(ctx));
    fMain.RxRok->setValue(std::atoi(argv[4]));
    fMain.ComboBox1->setCurrentIndex(std::atoi(argv[3]));
    const QString out = QString::fromLocal8Bit(argv[2]);

    // The credits a moment after they entered: the first lines in the middle of the window.
    evidor::TOPrograme about;
    about.show();
    while (about.CoolScrollingText1->position() > 30)
        about.CoolScrollingText1->step();
    QApplication::processEvents();
    bool ok = about.grab().save(out + QStringLiteral("/about.png"));

    // The dialog as the print command shows it: the imposed settings and their preview.
    evidor::imposePrintSettings(fMain.StringGrid1->PrintSettings);
    evidor::PrintSettingsDialog& dialog = *fMain.AdvGridPrintSettingsDialog1;
    dialog.setSettings(fMain.StringGrid1->PrintSettings);
    dialog.pages->setCurrentIndex(4); // "Titulok"
    dialog.resize(860, 560);
    dialog.show();
    QApplication::processEvents();
    ok = dialog.grab().save(out + QStringLiteral("/print-settings.png")) && ok;
    dialog.hide();

    if (argc > 5) {
        const QString dialogs = QString::fromLocal8Bit(argv[5]);
        // The credits' last line in the middle of the window.
        const int lineHeight = QFontMetrics(about.CoolScrollingText1->font()).height();
        while (about.CoolScrollingText1->position() > 60 - 16 * lineHeight)
            about.CoolScrollingText1->step();
        QApplication::processEvents();
        ok = about.grab().save(dialogs + QStringLiteral("/about-end.png")) && ok;
        about.hide();

        // The export's dialog after a Word export, proposing the workbook's name.
        evidor::SaveDialog& save = *fMain.SaveDialog1;
        save.Filter = QStringLiteral("MS Excel (*.xls)|*.xls");
        save.DefaultExt = QStringLiteral("xls");
        save.FileName = QString::fromLocal8Bit(argv[1]) + QStringLiteral("/mesiac.doc");
        ok = grabModal(dialogs + QStringLiteral("/save.png"), [&] { save.Execute(&fMain); }) && ok;
        ok = grabModal(dialogs + QStringLiteral("/printer.png"),
                       [&] { fMain.PrinterSetupDialog1->Execute(&fMain); }) &&
             ok;
        evidor::FontDialog fonts(&fMain);
        fonts.Font.Name = "Arial";
        fonts.Font.Size = 10;
        ok = grabModal(dialogs + QStringLiteral("/font.png"), [&] { fonts.execute(); }) && ok;
        ok = grabModal(dialogs + QStringLiteral("/colour.png"),
                       [&] { QColorDialog::getColor(QColor(168, 184, 152), &fMain); }) &&
             ok;
    }
    if (!ok)
        std::cerr << "Cannot write into " << out.toStdString() << '\n';
    return ok ? 0 : 1;
}
