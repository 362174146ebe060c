// Renders each page of the settings dialog on a program directory into PNGs, offscreen, with
// the current user's settings hive (set XDG_CONFIG_HOME to use another): the pictures in
// docs/settings/ are made with it.
#include "ui/Main.h"
#include "app/Application.h"
#include "platform/Hive.h"
#include "platform/Regional.h"
#include "platform/StreamPrompts.h"
#include "ui/settings/Nastavenie.h"

#include <QPixmap>
#include <QTabWidget>

#include <iostream>

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::cerr << "usage: evidor-settings-shots PROGRAM_DIR OUT_DIR\n"
                     "Writes OUT_DIR/settings-1-tarify.png ... settings-4-ostatne.png.\n";
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    evidor::Application app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Slovak, QLocale::Slovakia));
    QApplication::setApplicationName(QStringLiteral("Evidor"));
    evidor::StreamPrompts prompts(std::cerr);
    evidor::MainContext ctx;
    ctx.prompts = &prompts;
    ctx.regional = evidor::slovakRegional();
    ctx.programDir = argv[1];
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
    return 0;
}
