#include "ui/Main.h"
#include "Application.h"
#include "Translations.h"
#include "widgets/QtPrompts.h"

#include "platform/Hive.h"
#include "platform/InstanceLock.h"
#include "platform/Language.h"
#include "platform/Regional.h"
#include "ui/About.h"
#include "ui/Grafy.h"
#include "ui/settings/Nastavenie.h"

#include <QDesktopServices>
#include <QMessageBox>

#include <exception>

int main(int argc, char** argv)
{
    // A second start leaves the running one alone and ends silently.
    evidor::InstanceLock lock("evidor.exe");
    if (!lock.acquired())
        return 0;

    evidor::Application app(argc, argv);
    // Slovak is the texts' own language; any other gets the English catalogue, and Qt's own
    // dialogs and buttons speak the same language.
    evidor::installLanguage(app, evidor::systemLanguage());
    try {
        // The name, not a display name: Qt would append a display name to every window title.
        QApplication::setApplicationName(QStringLiteral("Evidor"));
        evidor::QtPrompts prompts;
        evidor::MainContext ctx;
        ctx.prompts = &prompts;
        ctx.regional = evidor::systemRegional();
        ctx.programDir = QCoreApplication::applicationDirPath().toStdString();
        ctx.openUrl = [](const QUrl& url) { QDesktopServices::openUrl(url); };
        const std::unique_ptr<evidor::IHive> hive = evidor::openUserHive(prompts);
        evidor::useSettingsStore(ctx, *hive);
        evidor::TfMain fMain(std::move(ctx));
        // Created at start and kept to the end, so the credits go on where they were.
        evidor::TOPrograme OPrograme(&fMain);
        fMain.onOprograme = [&OPrograme] { evidor::Oprograme1Click(OPrograme); };
        fMain.onGrafy = [&fMain] { evidor::Grafy1Click(fMain); };
        fMain.onNastavenie = [&fMain, &hive] { evidor::Nastavenie1Click(fMain, *hive); };
        fMain.show();
        return app.exec();
    } catch (const std::exception& e) {
        QMessageBox::critical(nullptr, QStringLiteral("Evidor"), QString::fromUtf8(e.what())); // notr
        return 1;
    }
}
