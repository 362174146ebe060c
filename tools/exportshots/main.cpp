// Renders the About window and the print settings dialog (over the main window's grid of a
// program directory) into PNGs, offscreen: the pictures docs/about.png and
// docs/print-settings.png are made with it (tools/print-pictures).
#include "PictureApp.h"
#include "ui/About.h"
#include "widgets/PrintSettingsDialog.h"
#include "widgets/ScrollingText.h"
#include "widgets/StringGrid.h"

#include <QComboBox>
#include <QPixmap>
#include <QSpinBox>
#include <QTabWidget>

#include <iostream>

int main(int argc, char** argv)
{
    if (argc < 5) {
        std::cerr << "usage: evidor-export-shots PROGRAM_DIR OUT_DIR MONTH YEAR\n"
                     "Writes OUT_DIR/about.png and OUT_DIR/print-settings.png.\n";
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
    if (!ok)
        std::cerr << "Cannot write into " << out.toStdString() << '\n';
    return ok ? 0 : 1;
}
