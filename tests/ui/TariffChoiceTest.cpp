// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/TariffChoice.h"

#include "charts/ChartStatistics.h"
#include "platform/OwnSettings.h"
#include "support/FlatTariff.h"
#include "support/RecordingPrompts.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"
#include "ui/Grafy.h"
#include "ui/Main.h"
#include "ui/Vyuctovanie.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

using namespace evidor;

namespace {

std::string line(const char* date, const char* time, const char* duration, int price, int impulses)
{
    return std::string(date) + " " + time + " Po " + duration + " " + std::to_string(price) + " " +
           std::to_string(impulses) + " 1000 2000 33600 50 Isp\n";
}

// Three working-day connections that the flat tariff "flat.tfa" bills as logged, and one it bills
// otherwise; under "half.tfa" (half the price) every one of them mismatches.
const std::string kLog =
    line("02.05.2000", "10:20:00", "0:10:30", 1100, 11) + line("03.05.2000", "11:00:00", "0:01:00", 200, 2) +
    line("04.05.2000", "12:00:00", "0:02:00", 300, 3) + line("05.05.2000", "13:00:00", "0:00:30", 900, 9);

TTarifa halfTariff()
{
    TTarifa t = test::flatTariff();
    t.popis = "Polovičná";
    t.pasma[0].cenaImpulzu = 50;
    return t;
}

// A main window on a folder with two tariffs, wired to a real settings file of Evidor's own in a
// private configuration folder, as the program wires it.
struct Fixture
{
    test::TempDir dir, config;
    test::ScopedEnv xdg{"XDG_CONFIG_HOME", config.path()};
    test::ScopedEnv appData{"APPDATA", config.path()};
    test::RecordingPrompts prompts;
    std::unique_ptr<TfMain> main;
    std::string tarif; ///< the meter's own setting
    int questions = 0;
    /// Done with the question while it is open; by default it is left as it is, unanswered.
    std::function<void(TfVolbaTarify&)> answer = [](TfVolbaTarify& d) { d.reject(); };

    explicit Fixture(bool tariffs = true)
    {
        if (tariffs) {
            test::writeTariff(dir, test::flatTariff(), "flat.tfa");
            test::writeTariff(dir, halfTariff(), "half.tfa");
        } else {
            dir.write("sviatky.dat", "");
        }
        dir.write("evidor.log", kLog);
        MainContext ctx;
        ctx.prompts = &prompts;
        ctx.regional = slovakRegional();
        ctx.programDir = dir.path();
        ctx.now = [] { return QDateTime(QDate(2000, 5, 20), QTime(9, 0)); };
        ctx.readKontrola = [] { return true; };
        ctx.readTarif = [this] { return tarif; };
        ctx.readTariffChoice = [](const std::string& d) { return tariffChoice(ownSettingsPath(), d); };
        ctx.rememberTariffChoice = [](const std::string& d, const std::string& name) {
            return rememberTariffChoice(ownSettingsPath(), d, name);
        };
        main = std::make_unique<TfMain>(std::move(ctx));
        main->show();
    }

    // Answers the question when it shows; counts how often it does. The timer ends with the
    // fixture, so a question that never came leaves nothing behind for the next test.
    QTimer watch;
    void watchForQuestion()
    {
        watch.setSingleShot(true);
        watch.setInterval(0);
        watch.disconnect();
        QObject::connect(&watch, &QTimer::timeout, [this] {
            if (auto* d = dynamic_cast<TfVolbaTarify*>(QApplication::activeModalWidget())) {
                ++questions;
                answer(*d);
            }
        });
        watch.start();
    }

    std::optional<std::string> kept() const
    {
        return OwnSettings::read(ownSettingsPath()).folderValue(dir.path(), kTariffChoiceKey);
    }

    std::vector<std::string> boxes() const
    {
        std::vector<std::string> captions;
        for (const auto& s : prompts.shown)
            if (!s.caption.empty())
                captions.push_back(s.caption);
        return captions;
    }
};

// The user moves to the second tariff with the arrow key and confirms with Enter.
void chooseSecondWithKeys(TfVolbaTarify& d)
{
    QTest::keyClick(d.lbTarify, Qt::Key_Down);
    QTest::keyClick(d.lbTarify, Qt::Key_Return);
}

} // namespace

TEST(TariffChoiceTest, ChartsAskOnceWhenTheMeterNamesNoneAndTheChoiceIsKept)
{
    Fixture f;
    f.answer = [](TfVolbaTarify& d) {
        ASSERT_EQ(d.lbTarify->count(), 2);
        // The folder's tariffs with their descriptions, the question in plain words.
        EXPECT_EQ(d.lbTarify->item(0)->text(), QStringLiteral("flat.tfa – Test"));
        EXPECT_EQ(d.lbTarify->item(1)->text(), QStringLiteral("half.tfa – Polovičná"));
        EXPECT_TRUE(d.lOtazka->text().startsWith(
            QStringLiteral("Podľa ktorej tarify vám operátor účtuje telefónnu linku?")));
        QTest::keyClick(d.lbTarify, Qt::Key_Return); // the first one, preselected
    };
    ChartStatistics statistics;
    f.watchForQuestion();
    auto grafy = std::make_unique<TfGrafy>(*f.main, statistics);
    EXPECT_EQ(f.questions, 1);
    EXPECT_EQ(f.kept(), "flat.tfa");
    // The choice is used: one mismatch box (the fourth connection), no file message.
    EXPECT_EQ(f.boxes(), std::vector<std::string>{"Použitá tarifa: flat.tfa"});
    EXPECT_EQ(f.prompts.shown.size(), 1u);
    EXPECT_EQ(statistics.weekdayPrice(3), 1100); // Tuesday's connection priced by the choice
    grafy.reset();

    // Asked once: the next window finds the choice kept.
    f.prompts.shown.clear();
    f.watchForQuestion();
    grafy = std::make_unique<TfGrafy>(*f.main, statistics);
    EXPECT_EQ(f.questions, 1);
    EXPECT_EQ(f.boxes().size(), 1u);
}

TEST(TariffChoiceTest, TheMetersTariffIsUsedWithoutAQuestionAndWinsOverTheChoice)
{
    for (const std::string tarif : {"half.tfa", "HALF.TFA"}) {
        SCOPED_TRACE(tarif);
        Fixture f;
        ASSERT_EQ(rememberTariffChoice(ownSettingsPath(), f.dir.path(), "flat.tfa"), std::nullopt);
        f.tarif = tarif;
        ChartStatistics statistics;
        f.watchForQuestion();
        TfGrafy grafy(*f.main, statistics);
        EXPECT_EQ(f.questions, 0);
        EXPECT_EQ(f.main->tariffInUse(false).source, TariffSource::Meter);
        // Every connection costs the other price under the meter's tariff: a box for each.
        EXPECT_EQ(f.boxes(), std::vector<std::string>(4, "Použitá tarifa: half.tfa"));
    }
}

TEST(TariffChoiceTest, CancelMeansNoCheckButTheChartsKeepTheirTimes)
{
    Fixture f;
    ChartStatistics statistics;
    f.answer = [](TfVolbaTarify& d) { QTest::keyClick(d.lbTarify, Qt::Key_Escape); };
    f.watchForQuestion();
    TfGrafy grafy(*f.main, statistics);
    EXPECT_EQ(f.questions, 1);
    EXPECT_TRUE(f.prompts.shown.empty()) << f.prompts.shown.front().text;
    EXPECT_EQ(std::count(f.prompts.events.begin(), f.prompts.events.end(), "beep"), 0);
    EXPECT_EQ(statistics.weekdayTime(3), 630); // Tuesday's 10:30
    EXPECT_EQ(f.kept(), std::nullopt);
}

TEST(TariffChoiceTest, AFolderWithoutTariffsSaysHowToMakeOne)
{
    Fixture f(false);
    ChartStatistics statistics;
    f.watchForQuestion();
    TfGrafy grafy(*f.main, statistics);
    EXPECT_EQ(f.questions, 0);
    ASSERT_EQ(f.prompts.shown.size(), 1u);
    EXPECT_NE(f.prompts.shown[0].text.find("nie je žiadna tarifa"), std::string::npos);
    EXPECT_NE(f.prompts.shown[0].text.find("Nastavenie na stránke Tarify tlačidlom „Nová tarifa“"),
              std::string::npos);
    EXPECT_EQ(statistics.weekdayTime(3), 630);
}

TEST(TariffChoiceTest, TheBillingCheckShowsItsTariffAndChecksAgainWhenItIsSwitched)
{
    Fixture f;
    f.answer = chooseSecondWithKeys;
    f.watchForQuestion();
    TfVyuctovanie w(*f.main);
    w.show();
    w.waitForCheck();
    EXPECT_EQ(f.questions, 1);
    EXPECT_EQ(w.cbTarifa->currentText(), QStringLiteral("half.tfa"));
    EXPECT_EQ(w.lZdroj->text(), QStringLiteral("(vaša voľba)"));
    EXPECT_EQ(w.lNezhody->text(), QStringLiteral("4"));

    // Switched with the keyboard: checked again under the other tariff, and kept.
    w.cbTarifa->setFocus();
    QTest::keyClick(w.cbTarifa, Qt::Key_Up);
    w.waitForCheck();
    EXPECT_EQ(w.cbTarifa->currentText(), QStringLiteral("flat.tfa"));
    EXPECT_EQ(w.lNezhody->text(), QStringLiteral("1"));
    EXPECT_EQ(f.kept(), "flat.tfa");

    // Where the meter names one, that one is shown as the meter's and no question comes.
    f.tarif = "half.tfa";
    f.watchForQuestion();
    TfVyuctovanie meters(*f.main);
    meters.show();
    meters.waitForCheck();
    EXPECT_EQ(f.questions, 1);
    EXPECT_EQ(meters.cbTarifa->currentText(), QStringLiteral("half.tfa"));
    EXPECT_EQ(meters.lZdroj->text(), QStringLiteral("(nastavenie merača)"));
    EXPECT_TRUE(f.prompts.shown.empty());
}

TEST(TariffChoiceTest, TheServicesMenuChangesTheChoiceLater)
{
    Fixture f;
    ASSERT_EQ(rememberTariffChoice(ownSettingsPath(), f.dir.path(), "flat.tfa"), std::nullopt);
    QString preselected;
    f.answer = [&](TfVolbaTarify& d) {
        preselected = d.lbTarify->currentItem()->text();
        chooseSecondWithKeys(d);
    };
    f.watchForQuestion();
    f.main->Tarifa1->trigger();
    EXPECT_EQ(f.questions, 1);
    EXPECT_EQ(preselected, QStringLiteral("flat.tfa – Test"));
    EXPECT_EQ(f.kept(), "half.tfa");
    EXPECT_EQ(f.main->tariffInUse(false).name, "half.tfa");
}
