// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Main.h"
#include "Application.h"
#include "ProgramFolder.h"
#include "Translations.h"
#include "widgets/QtPrompts.h"

#include "EvidorVersion.h"
#include "platform/AtomicFile.h"
#include "platform/Hive.h"
#include "platform/InstanceLock.h"
#include "platform/Language.h"
#include "platform/Regional.h"
#include "stats/ProgramDir.h"
#include "stats/TotalsLines.h"
#include "ui/About.h"
#include "ui/Grafy.h"
#include "ui/Vyuctovanie.h"
#include "ui/settings/Nastavenie.h"

#include <QCommandLineParser>
#include <QDesktopServices>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>

namespace {

struct CommandLine
{
    QCommandLineParser parser;
    CommandLine()
    {
        parser.setApplicationDescription(QStringLiteral(
            "Evidor: the statistics viewer and configuration tool of the Linkora dial-up meter.\n" // notr
            "The meter's folder is the program's own when it holds evidor.log, a .tfa file or\n"   // notr
            "sviatky.dat; otherwise FOLDER (for this run only), else the folder chosen last\n"     // notr
            "time, else the one chosen in a dialog at the first start.\n"                          // notr
            "The windows speak Slovak, or English when LANGUAGE, LC_ALL, LC_MESSAGES or LANG\n"    // notr
            "asks for another language."));                                                        // notr
        parser.addHelpOption();
        parser.addVersionOption();
        parser.addPositionalArgument(
            QStringLiteral("FOLDER"),
            QStringLiteral("the meter's folder: evidor.log, the tariff files and sviatky.dat"), // notr
            QStringLiteral("[FOLDER]"));
    }
};

// --help and --version answer on the terminal, before any display is opened, even while
// another Evidor runs. Qt's own options (-platform ...) are not known here and are left to the
// application, so an unknown option is not an error yet.
std::optional<int> answerWithoutWindow(int argc, char** argv)
{
    QCoreApplication core(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("evidor"));
    QCoreApplication::setApplicationVersion(QStringLiteral(EVIDOR_VERSION));
    CommandLine cl;
    cl.parser.parse(QCoreApplication::arguments());
    if (cl.parser.isSet(QStringLiteral("help")) || cl.parser.isSet(QStringLiteral("help-all"))) {
        std::fputs(qPrintable(cl.parser.helpText()), stdout);
        return 0;
    }
    if (cl.parser.isSet(QStringLiteral("version"))) {
        std::printf("evidor %s\n", EVIDOR_VERSION);
        return 0;
    }
    return std::nullopt;
}

// Ends the start with 2. Started from the desktop's menu, no one reads standard error, so the
// message shows in a box as well, wherever a person can see one.
[[noreturn]] void refuseStart(const QString& onTerminal, const QString& inBox)
{
    std::fputs(qPrintable(onTerminal), stderr);
    const QString platform = QGuiApplication::platformName();
    if (platform != QLatin1String("offscreen") && platform != QLatin1String("minimal"))
        QMessageBox::critical(nullptr, QStringLiteral("Evidor"), inBox); // notr
    std::exit(2);
}

// The folder named on the command line, after Qt took its own options; exits on a mistake.
std::optional<QString> folderArgument(const QStringList& arguments)
{
    CommandLine cl;
    if (!cl.parser.parse(arguments) || cl.parser.positionalArguments().size() > 1) {
        const QString error = cl.parser.errorText().isEmpty()
                                  ? QStringLiteral("more than one folder given") // notr
                                  : cl.parser.errorText();
        refuseStart(QStringLiteral("evidor: %1\nTry 'evidor --help'.\n").arg(error), // notr
                    cl.parser.errorText().isEmpty()
                        ? QCoreApplication::translate("main", "Evidor otvára len jeden priečinok merača.")
                        : QCoreApplication::translate("main", "Príkazový riadok sa nedá prečítať: %1")
                              .arg(cl.parser.errorText()));
    }
    if (cl.parser.positionalArguments().isEmpty())
        return std::nullopt;
    return cl.parser.positionalArguments().constFirst();
}

// The program directory, absolute; empty when the user cancelled the first start's dialog.
QString programDirectory(const QStringList& arguments)
{
    const std::optional<QString> argument = folderArgument(arguments);
    const std::optional<QString> remembered = evidor::rememberedProgramDir();
    const auto toStd = [](const std::optional<QString>& s) -> std::optional<std::string> {
        return s ? std::optional<std::string>(s->toStdString()) : std::nullopt;
    };
    const evidor::ProgramDirChoice choice = evidor::chooseProgramDir(
        QCoreApplication::applicationDirPath().toStdString(), toStd(argument), toStd(remembered));
    QString dir = QString::fromStdString(choice.dir);
    switch (choice.source) {
    case evidor::ProgramDirSource::Executable:
        return dir;
    case evidor::ProgramDirSource::Argument:
        if (!QFileInfo(dir).isDir())
            refuseStart(QStringLiteral("evidor: %1 is not a folder\n").arg(dir), // notr
                        QCoreApplication::translate("main", "„%1“ nie je priečinok.").arg(dir));
        // Opened for this run only: a folder named once, by a script or a file manager, does not
        // replace the one the user chose.
        return QDir::cleanPath(QDir(dir).absolutePath());
    case evidor::ProgramDirSource::Remembered:
        return QDir::cleanPath(QDir(dir).absolutePath());
    case evidor::ProgramDirSource::Ask: {
        const QString proposed = QString::fromStdString(
            evidor::proposedMeterDir(std::getenv("XDG_DATA_HOME"), std::getenv("HOME")));
        // The dialog can only start in a folder that exists.
        QDir().mkpath(proposed);
        dir = evidor::askProgramDir(nullptr, proposed);
        if (dir.isEmpty())
            return {};
        break;
    }
    }
    dir = QDir::cleanPath(QDir(dir).absolutePath());
    evidor::rememberProgramDir(dir);
    return dir;
}

// For checks of the program (tools/monkey, tools/follow-check): the totals the window shows,
// written to the file EVIDOR_SHOWN_TOTALS names whenever they change. After a line each for the
// folder, the period, the bytes of the log read and the rows listed, the panel's lines as
// "evidor-cli totals" prints them, so a script compares the two.
void writeShownTotals(const std::string& path, const evidor::TfMain& w)
{
    std::string text = "folder\t" + w.ProgramDir() + "\nmonth\t" + std::to_string(w.Month) + "\nyear\t" +
                       std::to_string(w.Year) + "\nbytes\t" + std::to_string(w.logFollower().offset()) +
                       "\nrows\t" + std::to_string(w.period().rows) + "\n";
    const QLabel* const lines[evidor::kTotalsLineCount] = {
        w.Obdobie,        w.lCelkovyCas,     w.Impulzy,      w.CelkovaSuma,
        w.CelkovoPrijate, w.CelkovoOdoslane, w.PriemRychlost};
    for (int i = 0; i < evidor::kTotalsLineCount; ++i)
        text += std::string(evidor::kTotalsTitles[static_cast<std::size_t>(i)]) + '\t' +
                lines[i]->text().toStdString() + '\n';
    (void)evidor::writeFileAtomically(path, text);
}

} // namespace

int main(int argc, char** argv)
{
    if (const auto code = answerWithoutWindow(argc, argv))
        return *code;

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
        QApplication::setApplicationVersion(QStringLiteral(EVIDOR_VERSION));
        const QString programDir = programDirectory(QCoreApplication::arguments());
        if (programDir.isEmpty())
            return 0;
        evidor::QtPrompts prompts;
        evidor::MainContext ctx;
        ctx.prompts = &prompts;
        ctx.regional = evidor::systemRegional();
        ctx.programDir = programDir.toStdString();
        ctx.openUrl = [](const QUrl& url) { QDesktopServices::openUrl(url); };
        if (const char* shown = std::getenv("EVIDOR_SHOWN_TOTALS"); shown && *shown)
            ctx.totalsShown = [path = std::string(shown)](const evidor::TfMain& w) {
                writeShownTotals(path, w);
            };
        const std::unique_ptr<evidor::IHive> hive = evidor::openUserHive(prompts);
        evidor::useSettingsStore(ctx, *hive);
        evidor::TfMain fMain(std::move(ctx));
        // Created at start and kept to the end, so the credits go on where they were.
        evidor::TOPrograme OPrograme(&fMain);
        fMain.onOprograme = [&OPrograme] { evidor::Oprograme1Click(OPrograme); };
        fMain.onGrafy = [&fMain] {
            // The charts are by calendar months, whatever day the billing period starts on.
            fMain.setCalendarPeriods(true);
            struct Back
            {
                evidor::TfMain& w;
                ~Back() { w.setCalendarPeriods(false); }
            } back{fMain};
            evidor::Grafy1Click(fMain);
        };
        fMain.onVyuctovanie = [&fMain] { evidor::Vyuctovanie1Click(fMain); };
        fMain.onNastavenie = [&fMain, &hive] { evidor::Nastavenie1Click(fMain, *hive); };
        fMain.onPriecinok = [&fMain] {
            const QString dir = evidor::askProgramDir(&fMain, QString::fromStdString(fMain.ProgramDir()));
            if (dir.isEmpty())
                return;
            const QString absolute = QDir::cleanPath(QDir(dir).absolutePath());
            evidor::rememberProgramDir(absolute);
            fMain.openProgramDir(absolute.toStdString());
        };
        fMain.show();
        return app.exec();
    } catch (const std::exception& e) {
        QMessageBox::critical(nullptr, QStringLiteral("Evidor"), QString::fromUtf8(e.what())); // notr
        return 1;
    }
}
