// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Vyuctovanie.h"

#include "Cli.h"
#include "SampleData.h"
#include "draw/Translation.h"
#include "platform/Texts.h"
#include "stats/Period.h"
#include "support/FlatTariff.h"
#include "support/RecordingPrompts.h"
#include "support/TempDir.h"
#include "tariff/Sviatky.h"
#include "ui/Main.h"
#include "widgets/StringGrid.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <sstream>

using namespace evidor;

namespace {

std::string line(const char* date, const char* time, const char* duration, int price, int impulses)
{
    return std::string(date) + " " + time + " Po " + duration + " " + std::to_string(price) + " " +
           std::to_string(impulses) + " 1000 2000 33600 50 Isp\n";
}

// Agrees with the flat tariff (minutes at 1 crown, weekend 2 minutes at 50 hellers).
const std::string kAgreeingLog = line("02.05.2000", "10:20:00", "0:10:30", 1100, 11) + // Tuesday
                                 line("06.05.2000", "09:00:00", "0:03:00", 100, 2);    // Saturday

// A main window over a program directory, listing `month` of `year`.
struct Fixture
{
    test::TempDir dir;
    test::RecordingPrompts prompts;
    std::unique_ptr<TfMain> main;
    std::string tariff = "t.tfa";
    int questions = 0;

    void open(int month, int year)
    {
        MainContext ctx;
        ctx.prompts = &prompts;
        ctx.regional = slovakRegional();
        ctx.programDir = dir.path();
        ctx.now = [year] { return QDateTime(QDate(year, 5, 20), QTime(9, 0)); };
        ctx.readKontrola = [] { return true; };
        ctx.readTarif = [this] { return tariff; };
        ctx.readZdrzanie = [] { return sample::kZdrzanie; };
        // Where no tariff is found the user is asked; here the question is cancelled.
        ctx.askTariff = [this](QWidget*, const std::string&) {
            ++questions;
            return std::optional<std::string>();
        };
        main = std::make_unique<TfMain>(std::move(ctx));
        main->show();
        main->ComboBox1->setCurrentIndex(month);
    }
    std::unique_ptr<TfVyuctovanie> check()
    {
        auto w = std::make_unique<TfVyuctovanie>(*main);
        w->show();
        w->waitForCheck();
        return w;
    }
};

// The sample year with its planted mismatches, listed whole.
struct SampleFixture : Fixture
{
    sample::Result generated;
    explicit SampleFixture(std::int64_t lines = -1)
    {
        sample::Options o;
        o.dir = dir.path();
        o.years = 1;
        o.end = {2001, 12, 31};
        o.seed = 3;
        o.lines = lines;
        generated = sample::generate(o, prompts);
        tariff = sample::kTariffName;
        open(0, 2001);
    }
};

std::vector<std::vector<QString>> cells(const StringGrid* g)
{
    std::vector<std::vector<QString>> rows;
    for (int r = 1; r < g->rowCount(); ++r) {
        std::vector<QString> row;
        for (int c = 0; c < g->gridModel()->columnCount(); ++c)
            row.push_back(g->cell(c, r));
        rows.push_back(row);
    }
    return rows;
}

std::vector<std::string> split(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    std::stringstream in(text);
    for (std::string part; std::getline(in, part, separator);)
        parts.push_back(part);
    return parts;
}

QString crowns(const std::string& hundredths, bool sign = false)
{
    return QString::fromStdString(crownsText(std::stoll(hundredths), slovakRegional(), sign));
}

long long hundredthsOfDecimal(const std::string& decimal)
{
    // compare --format csv writes crowns with a full stop
    const bool negative = decimal[0] == '-';
    const std::string digits = negative ? decimal.substr(1) : decimal;
    const auto dot = digits.find('.');
    const long long h = std::stoll(digits.substr(0, dot)) * 100 + std::stoll(digits.substr(dot + 1));
    return negative ? -h : h;
}

QString crownsOfDecimal(const std::string& decimal, int direction = 1)
{
    return QString::fromStdString(
        crownsText(direction * hundredthsOfDecimal(decimal), slovakRegional(), true));
}

QString grouped(const std::string& count)
{
    return QString::fromStdString(formatNumber(static_cast<double>(std::stoll(count)), 0, slovakRegional()));
}

std::string cli(const std::vector<std::string>& args, int expected)
{
    std::ostringstream out, err;
    EXPECT_EQ(runCli(args, out, err), expected) << err.str();
    return out.str();
}

} // namespace

TEST(VyuctovanieTest, PeriodWithoutMismatch)
{
    Fixture f;
    test::writeTariff(f.dir);
    f.dir.write("evidor.log", kAgreeingLog);
    f.open(5, 2000);
    const auto w = f.check();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Kontrola vyúčtovania - Máj  2000"));
    EXPECT_EQ(w->lSkontrolovane->text(), QStringLiteral("2"));
    EXPECT_EQ(w->lNezhody->text(), QStringLiteral("0"));
    EXPECT_EQ(w->lNavyse->text(), QStringLiteral("0,00 Sk"));
    EXPECT_EQ(w->lMenej->text(), QStringLiteral("0,00 Sk"));
    EXPECT_TRUE(w->lSpravy->isHidden());
    EXPECT_EQ(cells(w->sgNezhody), (std::vector<std::vector<QString>>{std::vector<QString>(8)}));
    EXPECT_EQ(cells(w->sgTarify),
              (std::vector<std::vector<QString>>{{"t.tfa", "13", "12,00 Sk", "0,00 Sk", "najlacnejšia"},
                                                 {"podľa merača", "13", "12,00 Sk", "", ""}}));
    EXPECT_EQ(cells(w->sgZaokruhlenie),
              (std::vector<std::vector<QString>>{{"1", "00:00:00-23:59:59", "00:00:30", "0,50 Sk"},
                                                 {"2", "víkend a sviatky", "00:01:00", "0,25 Sk"}}));
    EXPECT_TRUE(w->pbPriebeh->isHidden());
    EXPECT_TRUE(w->bZrusit->isHidden());
    EXPECT_TRUE(f.prompts.shown.empty());
}

// Every figure the window shows is what evidor-cli prints for the same period.
TEST(VyuctovanieTest, DemoYearShowsEachPlantedCauseAndAgreesWithTheCommandLine)
{
    SampleFixture f;
    ASSERT_EQ(f.generated.error, "");
    const auto w = f.check();
    const auto mismatches = cells(w->sgNezhody);
    const std::vector<std::string> common = {
        "--dir", f.dir.path(), "--month", "0",        "--year",
        "2001",  "--locale",   "sk",      "--tariff", sample::kTariffName};

    // validate --explain: one row per mismatch, in the same order, with the same causes.
    std::vector<std::string> args = {"validate", "--explain", "--zdrzanie",
                                     std::to_string(sample::kZdrzanie)};
    args.insert(args.end(), common.begin(), common.end());
    const auto lines = split(cli(args, 1), '\n');
    ASSERT_EQ(lines.size(), 2 * mismatches.size());
    ASSERT_EQ(mismatches.size(), f.generated.wrongLines.size());
    long long over = 0, under = 0;
    for (std::size_t i = 0; i < mismatches.size(); ++i) {
        const auto v = split(lines[2 * i], '\t');
        const auto& row = mismatches[i];
        SCOPED_TRACE(lines[2 * i]);
        const std::int32_t k = std::stoi(v[1]) - 1;
        EXPECT_EQ(row[0].toStdString(), gridCell(f.main->log(), k, 0, slovakRegional()));
        EXPECT_EQ(row[1].toStdString(), gridCell(f.main->log(), k, 2, slovakRegional()));
        EXPECT_EQ(row[2], grouped(v[2]));
        EXPECT_EQ(row[3], crowns(v[3]));
        EXPECT_EQ(row[4], grouped(v[4]));
        EXPECT_EQ(row[5], crowns(v[5]));
        const long long d = std::stoll(v[3]) - std::stoll(v[5]);
        EXPECT_EQ(row[6], QString::fromStdString(crownsText(d, slovakRegional(), true)));
        (d > 0 ? over : under) += d > 0 ? d : -d;
        // The command line names the causes in its script words, the window in its own.
        const BilledMismatch& found = w->report().inUse.mismatches[i];
        EXPECT_EQ("\tcauses: " + causesText(found.causes), lines[2 * i + 1]);
        EXPECT_EQ(row[7].toStdString(), causesLabel(found.causes));
    }
    EXPECT_EQ(w->lNezhody->text(), QString::number(mismatches.size()));
    EXPECT_EQ(w->lNavyse->text(), crowns(std::to_string(over)));
    EXPECT_EQ(w->lMenej->text(), crowns(std::to_string(under)));
    EXPECT_EQ(w->lSkontrolovane->text().remove(QChar(' ')).toLongLong(), f.main->gridRowCount() - 1);

    // Each planted cause is named in its row.
    for (const sample::PlantedCause& p : f.generated.planted) {
        SCOPED_TRACE(causeLabel(p.cause));
        const std::string date =
            gridCell(f.main->log(), static_cast<std::int32_t>(p.line - 1), 0, slovakRegional());
        const auto row = std::find_if(mismatches.begin(), mismatches.end(),
                                      [&](const auto& r) { return r[0].toStdString() == date; });
        ASSERT_NE(row, mismatches.end());
        EXPECT_TRUE((*row)[7].contains(QString::fromStdString(causeLabel(p.cause))));
    }

    // compare: every tariff, the logged row and the cheapest mark.
    args = {"compare", "--format", "csv", "--dir", f.dir.path(), "--month", "0", "--year", "2001"};
    const auto table = split(cli(args, 0), '\n');
    const auto tariffs = cells(w->sgTarify);
    ASSERT_EQ(tariffs.size() + 1, table.size());
    for (std::size_t i = 0; i < tariffs.size(); ++i) {
        const auto v = split(table[i + 1], ',');
        SCOPED_TRACE(table[i + 1]);
        const bool logged = v[0] == "logged";
        EXPECT_EQ(tariffs[i][0].toStdString(), logged ? "podľa merača" : v[0]);
        EXPECT_EQ(tariffs[i][1], grouped(v[1]));
        EXPECT_EQ(tariffs[i][2], crownsOfDecimal(v[2]).remove(QChar('+')));
        // The command line's difference is the tariff's price less the logged one (its interface);
        // the window says what the meter billed above the tariff, as in the table of mismatches.
        EXPECT_EQ(tariffs[i][3], logged ? QString() : crownsOfDecimal(v[3], -1));
        EXPECT_EQ(tariffs[i][4],
                  v.size() > 4 && v[4] == "cheapest" ? QStringLiteral("najlacnejšia") : QString());
    }

    // stats --rounding: per band, the time and the price.
    args = {"stats", "--rounding"};
    args.insert(args.end(), common.begin(), common.end());
    std::vector<std::vector<std::string>> rounding;
    for (const std::string& l : split(cli(args, 0), '\n'))
        if (l.rfind("rounding\t", 0) == 0)
            rounding.push_back(split(l, '\t'));
    const auto bands = cells(w->sgZaokruhlenie);
    ASSERT_EQ(bands.size(), rounding.size());
    ASSERT_FALSE(bands.empty());
    for (std::size_t i = 0; i < bands.size(); ++i) {
        EXPECT_EQ(bands[i][0].toStdString(), rounding[i][1]);
        EXPECT_EQ(bands[i][1].toStdString(), bandTimesLabel(rounding[i][2]));
        EXPECT_EQ(bands[i][2].toStdString(), formatHms(std::stoll(rounding[i][3])));
        EXPECT_EQ(bands[i][3], crowns(rounding[i][4]));
    }
    EXPECT_TRUE(f.prompts.shown.empty());
}

// No tariff named, or one that names no tariff file (a folder of that name), and the question
// cancelled: nothing is checked, every tariff that reads is still compared.
TEST(VyuctovanieTest, WithoutATariffToCheckAgainst)
{
    for (const std::string tariff : {"", "zly.tfa"}) {
        SCOPED_TRACE(tariff);
        Fixture f;
        test::writeTariff(f.dir);
        f.dir.write("evidor.log", kAgreeingLog);
        std::filesystem::create_directory(f.dir.file("zly.tfa")); // a folder cannot be read as a file
        f.tariff = tariff;
        f.open(5, 2000);
        const auto w = f.check();
        EXPECT_EQ(f.questions, 1);
        EXPECT_TRUE(w->lSpravy->isVisible());
        const QString said = w->lSpravy->text();
        EXPECT_TRUE(
            said.contains(QStringLiteral("Nie je zvolená tarifa, podľa ktorej vám operátor účtuje linku: "
                                         "vyberte ju v zozname Tarifa hore.")))
            << said.toStdString();
        EXPECT_EQ(w->lZdroj->text(), QStringLiteral("žiadna nie je zvolená"));
        EXPECT_EQ(w->cbTarifa->currentText(), QStringLiteral("(vyberte tarifu)"));
        EXPECT_FALSE(said.contains(QStringLiteral("Chyba"))) << said.toStdString();
        EXPECT_EQ(w->lNezhody->text(), QStringLiteral("-"));
        EXPECT_EQ(w->lSkontrolovane->text(), QStringLiteral("0"));
        EXPECT_EQ(cells(w->sgNezhody), (std::vector<std::vector<QString>>{std::vector<QString>(8)}));
        EXPECT_EQ(cells(w->sgZaokruhlenie), (std::vector<std::vector<QString>>{std::vector<QString>(4)}));
        // The tariffs that read are still compared.
        const auto tariffs = cells(w->sgTarify);
        ASSERT_FALSE(tariffs.empty());
        EXPECT_EQ(tariffs.back()[0], QStringLiteral("podľa merača"));
        EXPECT_NE(std::find_if(tariffs.begin(), tariffs.end(),
                               [](const auto& r) { return r[0] == "t.tfa" && r[4] == "najlacnejšia"; }),
                  tariffs.end());
        EXPECT_TRUE(f.prompts.shown.empty());
    }
}

TEST(VyuctovanieTest, CancelStopsTheWorkAndAnotherCheckRunsToTheEnd)
{
    SampleFixture f(60000);
    TfVyuctovanie w(*f.main);
    w.show();
    ASSERT_TRUE(w.running());
    EXPECT_TRUE(w.pbPriebeh->isVisible());
    EXPECT_TRUE(w.bZrusit->isVisible());
    EXPECT_EQ(w.bZrusit->text(), QStringLiteral("Zrušiť"));
    EXPECT_FALSE(w.bZnova->isEnabled());
    // The window answers while the thread works: its progress moves.
    const auto started = std::chrono::steady_clock::now();
    while (w.running() && w.pbPriebeh->value() == 0)
        QTest::qWait(10);
    ASSERT_TRUE(w.running()) << "the check ended before it could be cancelled";
    QTest::mouseClick(w.bZrusit, Qt::LeftButton);
    const auto clicked = std::chrono::steady_clock::now();
    w.waitForCheck();
    const auto stopped = std::chrono::steady_clock::now();
    EXPECT_TRUE(w.lSpravy->text().contains(QStringLiteral("zrušená")));
    EXPECT_TRUE(w.report().inUse.mismatches.empty());
    EXPECT_EQ(cells(w.sgTarify), (std::vector<std::vector<QString>>{std::vector<QString>(5)}));
    EXPECT_FALSE(w.bUlozCsv->isEnabled());
    EXPECT_TRUE(w.bZnova->isEnabled());
    EXPECT_TRUE(w.pbPriebeh->isHidden());

    QTest::mouseClick(w.bZnova, Qt::LeftButton);
    ASSERT_TRUE(w.running());
    w.waitForCheck();
    const auto whole = std::chrono::steady_clock::now() - stopped;
    EXPECT_EQ(w.lNezhody->text(), QString::number(f.generated.wrongLines.size()));
    // Stopping took far less than the work it left undone.
    EXPECT_LT(stopped - clicked, whole / 2) << "started " << (clicked - started).count();

    // Closing during the work stops it as well.
    QTest::mouseClick(w.bZnova, Qt::LeftButton);
    ASSERT_TRUE(w.running());
    QTest::keyClick(&w, Qt::Key_Escape);
    EXPECT_FALSE(w.running());
    EXPECT_FALSE(w.isVisible());
}

TEST(VyuctovanieTest, DoubleClickSelectsTheConnectionInTheGridAndTheTableIsSaved)
{
    SampleFixture f;
    const auto w = f.check();
    const auto& mismatches = w->report().inUse.mismatches;
    ASSERT_GE(mismatches.size(), 2u);
    for (const int i : {1, 0}) {
        const QRect cell = w->sgNezhody->visualRect(w->sgNezhody->gridModel()->index(i, 2));
        // A user's double click: a click, then the second press.
        QTest::mouseClick(w->sgNezhody->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(w->sgNezhody->viewport(), Qt::LeftButton, {}, cell.center());
        EXPECT_EQ(f.main->StringGrid1->currentRow(), mismatches[static_cast<std::size_t>(i)].row);
    }
    // The keyboard: down to the next mismatch, Enter.
    w->sgNezhody->setFocus();
    QTest::keyClick(w->sgNezhody, Qt::Key_Down);
    QTest::keyClick(w->sgNezhody, Qt::Key_Return);
    EXPECT_EQ(f.main->StringGrid1->currentRow(), mismatches[1].row);
    EXPECT_TRUE(w->isVisible());

    // CSV and HTML through the grid's writers, replacing the file whole.
    QString asked;
    w->saveChooser = [&](const QString& proposed, const QString& filter) {
        asked = filter;
        return QString::fromStdString(f.dir.file("n")) + (filter.contains("csv") ? ".csv" : ".html");
        (void)proposed;
    };
    f.dir.write("n.csv", "old");
    QTest::mouseClick(w->bUlozCsv, Qt::LeftButton);
    EXPECT_EQ(asked, QStringLiteral("CSV súbor (*.csv)"));
    const std::string csv = f.dir.read("n.csv");
    EXPECT_EQ(csv.rfind("\xEF\xBB\xBF", 0), 0u);
    EXPECT_NE(csv.find("\r\nDátum a čas;Dĺžka;Zapísané impulzy;"), std::string::npos) << csv.substr(0, 300);
    // The context above the table: period, tariff and four summary lines, then an empty line.
    EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), static_cast<long>(6 + 1 + mismatches.size() + 1));
    EXPECT_NE(csv.find(causesLabel(mismatches[0].causes)), std::string::npos);
    QTest::mouseClick(w->bUlozHtml, Qt::LeftButton);
    const std::string html = f.dir.read("n.html");
    EXPECT_NE(html.find("<b>Príčiny</b>"), std::string::npos) << html.substr(0, 600);

    // A folder that takes no file: the message, and the window goes on.
    w->saveChooser = [&](const QString&, const QString&) {
        return QString::fromStdString(f.dir.file("chyba/n.csv"));
    };
    QTest::mouseClick(w->bUlozCsv, Qt::LeftButton);
    ASSERT_EQ(f.prompts.shown.size(), 1u);
    EXPECT_NE(f.prompts.shown[0].text.find("chyba/n.csv"), std::string::npos);
}

// The words for the causes are for the person paying the bill, in Slovak and in English: no setting
// or file name, and a day the meter took as a holiday is called missing from the list only when it
// is a public holiday. The command line keeps its script words.
TEST(VyuctovanieTest, CausesReadForThePersonPayingTheBill)
{
    using K = Cause::Kind;
    const CivilDate thursday{2026, 1, 15}, mayDay{2026, 5, 1};
    const struct
    {
        Cause cause;
        std::string slovak, english, script;
    } cases[] = {
        {{K::LoginCorrection, 10, {}, ""},
         "korekcia prihlásenia 10 s pripočítaná k dĺžke spojenia",
         "login correction of 10 s added to the duration",
         "login correction Zdrzanie 10 s added to the duration"},
        {{K::LoginCorrection, -10, {}, ""},
         "korekcia prihlásenia 10 s odpočítaná od dĺžky spojenia",
         "login correction of 10 s taken off the duration",
         "login correction Zdrzanie 10 s removed from the duration"},
        {{K::HolidayMissing, 0, thursday, ""},
         "15.01.2026 účtovaný ako sviatok, hoci ním nie je",
         "15.01.2026 billed as a holiday, though it is not one",
         "15.01.2026 taken as a holiday (missing from sviatky.dat)"},
        {{K::HolidayMissing, 0, mayDay, ""},
         "01.05.2026 je sviatok, ktorý chýba v zozname sviatkov",
         "01.05.2026 is a public holiday missing from the list of holidays",
         "01.05.2026 taken as a holiday (missing from sviatky.dat)"},
        {{K::HolidayExtra, 0, mayDay, ""},
         "01.05.2026 účtovaný ako pracovný deň, hoci je sviatok",
         "01.05.2026 billed as a working day, though it is a public holiday",
         "01.05.2026 taken as a working day (extra in sviatky.dat)"},
        {{K::HolidayExtra, 0, thursday, ""},
         "15.01.2026 je v zozname sviatkov, hoci nie je sviatok",
         "15.01.2026 is in the list of holidays, though it is not a public holiday",
         "15.01.2026 taken as a working day (extra in sviatky.dat)"},
        {{K::OtherTariff, 0, {}, "Voľný.tfa"},
         "účtované podľa tarify Voľný.tfa",
         "billed under the tariff Voľný.tfa",
         "billed under the tariff Voľný.tfa"},
        {{K::WeekendAsWorkingDays, 0, {}, ""},
         "sobota a nedeľa účtované ako pracovné dni",
         "Saturday and Sunday billed as working days",
         "Saturday and Sunday billed as working days"},
        {{K::WeekendByStartDay, 0, {}, ""},
         "celé spojenie účtované podľa dňa, v ktorý začalo",
         "the whole connection billed by the day it began on",
         "the whole connection billed by the day it began on"},
        {{K::ClockShift, 3600, {}, ""},
         "začiatok o 1 hodinu neskôr (hodiny neprestavené na letný alebo zimný čas)",
         "start taken 1 hour later (the clock not changed to summer or winter time)",
         "start taken 1 hour later (a clock not changed for summer or winter time)"},
        {{K::ClockShift, -3600, {}, ""},
         "začiatok o 1 hodinu skôr (hodiny neprestavené na letný alebo zimný čas)",
         "start taken 1 hour earlier (the clock not changed to summer or winter time)",
         "start taken 1 hour earlier (a clock not changed for summer or winter time)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        EXPECT_EQ(causeLabel(c.cause), c.slovak);
        EXPECT_EQ(causeText(c.cause), c.script);
    }
    EXPECT_EQ(causesLabel({}), "príčinu sa nepodarilo určiť");
    EXPECT_EQ(causesLabel({cases[0].cause, cases[6].cause}),
              "korekcia prihlásenia 10 s pripočítaná k dĺžke spojenia; účtované podľa tarify Voľný.tfa");

    // English as the program's start puts it in use for logic's texts.
    useLanguage(Language::English);
    setTextTranslator([](const char* text) { return translateUtf8(text); });
    for (const auto& c : cases) {
        EXPECT_EQ(causeLabel(c.cause), c.english);
        EXPECT_EQ(causeText(c.cause), c.script);
    }
    EXPECT_EQ(causesLabel({}), "no cause found");
    EXPECT_EQ(causesText({}), "none reproduces the logged values");
    for (const char* times : {"weekend", "other", "07:00:00-18:59:59"})
        EXPECT_EQ(bandTimesLabel(times), times);
    setTextTranslator(nullptr);
    useLanguage(Language::Slovak);
    EXPECT_EQ(causesLabel({}), "príčinu sa nepodarilo určiť");
    EXPECT_EQ(bandTimesLabel("weekend"), "víkend a sviatky");
}

// A screen of 1024 by 768 holds the whole window: every button reads whole and the causes end
// inside the table, wrapped rather than cut.
TEST(VyuctovanieTest, FitsASmallScreen)
{
    SampleFixture f;
    // A long tariff name scrolls in its table and its list rather than widening the window.
    f.dir.write(std::string(120, 'a') + ".tfa", f.dir.read(sample::kTariffName));
    const auto w = f.check();
    const QSize least = w->minimumSizeHint().expandedTo(w->minimumSize());
    EXPECT_LE(least.width(), 1024);
    EXPECT_LE(least.height(), 768 - 60) << "the title bar and a task bar take some of the height";
    EXPECT_LE(w->width(), 1024);
    w->resize(1024, 768 - 60);
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    for (QPushButton* b : {w->bZnova, w->bUlozCsv, w->bUlozHtml, w->bZavriet}) {
        SCOPED_TRACE(b->objectName().toStdString());
        EXPECT_TRUE(b->isVisible());
        EXPECT_GE(b->width(), b->sizeHint().width());
        EXPECT_LE(b->mapTo(w.get(), QPoint(b->width(), 0)).x(), w->width());
    }
    const StringGrid* g = w->sgNezhody;
    const int causes = g->gridModel()->columnCount() - 1;
    EXPECT_LE(g->columnViewportPosition(causes) + g->columnWidth(causes), g->viewport()->width());
    EXPECT_GE(g->columnWidth(causes), 150);
    // A cause's text fits its cell: the row is as tall as the wrapped text.
    const QFontMetrics fm(g->font());
    for (int r = 0; r < std::min(20, g->gridModel()->rowCount()); ++r) {
        const QString text = g->cell(causes, r + 1);
        const QRect need =
            fm.boundingRect(QRect(0, 0, g->columnWidth(causes) - 8, 10000), Qt::TextWordWrap, text);
        EXPECT_GE(g->rowHeight(r), need.height()) << text.toStdString();
    }
}

// A tariff nobody can be billed by yet (a fresh "Nová tarifa", an empty file, a tariff without a
// working-day band or without a price) is "neúplná", never the cheapest, in the window and in
// `evidor-cli compare`.
TEST(VyuctovanieTest, AnUnfinishedTariffIsNeverTheCheapest)
{
    Fixture f;
    test::writeTariff(f.dir);
    ASSERT_FALSE(VytvorTarifu(f.dir.file("nova.tfa")));
    f.dir.write("prazdna.tfa", "");
    TTarifa free = test::flatTariff(0);
    free.pasma[0].cenaImpulzu = 0;
    test::writeTariff(f.dir, free, "zadarmo.tfa");
    TTarifa weekendOnly = test::flatTariff();
    weekendOnly.pasma.erase(weekendOnly.pasma.begin());
    test::writeTariff(f.dir, weekendOnly, "vikend.tfa");
    f.dir.write("evidor.log", kAgreeingLog);
    f.open(5, 2000);
    const auto w = f.check();
    std::map<QString, QString> marks;
    for (const auto& row : cells(w->sgTarify))
        marks[row[0]] = row[4];
    EXPECT_EQ(marks, (std::map<QString, QString>{{"nova.tfa", "neúplná"},
                                                 {"prazdna.tfa", "neúplná"},
                                                 {"t.tfa", "najlacnejšia"},
                                                 {"vikend.tfa", "neúplná"},
                                                 {"zadarmo.tfa", "neúplná"},
                                                 {"podľa merača", ""}}));

    const auto table =
        split(cli({"compare", "--format", "csv", "--dir", f.dir.path(), "--month", "5", "--year", "2000"}, 0),
              '\n');
    std::map<std::string, std::string> words;
    for (const auto& l : table) {
        const auto v = split(l, ',');
        words[v[0]] = v.size() > 4 ? v[4] : "";
    }
    EXPECT_EQ(words["nova.tfa"], "unfinished");
    EXPECT_EQ(words["prazdna.tfa"], "unfinished");
    EXPECT_EQ(words["zadarmo.tfa"], "unfinished");
    EXPECT_EQ(words["t.tfa"], "cheapest");

    // Chosen in the window as the tariff to check against, it is named as unfinished.
    w->cbTarifa->setFocus();
    QTest::keyClick(w->cbTarifa, Qt::Key_Home);
    ASSERT_EQ(w->cbTarifa->currentText(), QStringLiteral("nova.tfa"));
    w->waitForCheck();
    EXPECT_TRUE(w->lSpravy->text().contains(QStringLiteral("Tarifa nova.tfa je neúplná")))
        << w->lSpravy->text().toStdString();
}

// What the files lack is said once however many tariffs read them, and a sound tariff is not
// called unreadable because the holiday list is missing.
TEST(VyuctovanieTest, WhatTheFilesLackIsSaidOnce)
{
    Fixture f;
    test::writeTariff(f.dir);
    test::writeTariff(f.dir, test::flatTariff(), "u.tfa");
    test::writeTariff(f.dir, test::flatTariff(), "v.tfa");
    std::filesystem::remove(f.dir.file("sviatky.dat"));
    f.dir.write("evidor.log", kAgreeingLog);
    f.open(5, 2000);
    auto w = f.check();
    const QString missing = QString::fromStdString(tx(kSviatkyMissing));
    EXPECT_EQ(w->lSpravy->text().count(missing), 1) << w->lSpravy->text().toStdString();
    for (const auto& row : cells(w->sgTarify))
        EXPECT_NE(row[4], QStringLiteral("nedá sa prečítať")) << row[0].toStdString();
    EXPECT_EQ(cells(w->sgTarify)[0][4], QStringLiteral("bez zoznamu sviatkov"));
    std::ostringstream out, err;
    runCli({"compare", "--dir", f.dir.path(), "--month", "5", "--year", "2000"}, out, err);
    const std::string said = err.str();
    std::size_t times = 0;
    for (auto at = said.find(tx(kSviatkyMissing)); at != std::string::npos;
         at = said.find(tx(kSviatkyMissing), at + 1))
        ++times;
    EXPECT_EQ(times, 1u) << said;

    // A band that cannot be read: its warning once, in the window (which walks the tariff in use
    // twice) and in compare.
    test::writeTariff(f.dir);
    const std::string band = std::string("\xFF\x00\x00\x00\x17\x3B\x3B\x01\x00\x01\x00", 11);
    const std::string broken = std::string("\xFF\x18\x00\x00\x17\x00\x00\x01\x00\x01\x00", 11);
    const std::string weekend = std::string("\xFE\x00\x00\x00\x17\x3B\x3B\x02\x00\x00\x32", 11);
    f.dir.write("t.tfa", "d" + band + broken + weekend + std::string("\xFF\x00\x00", 3));
    QTest::mouseClick(w->bZnova, Qt::LeftButton);
    w->waitForCheck();
    const QString text = w->lSpravy->text();
    EXPECT_EQ(text.count(QStringLiteral("Tarifa 't.tfa' má pásma s chybným časom")), 1) << text.toStdString();
    std::ostringstream out2, err2;
    runCli({"compare", "--dir", f.dir.path(), "--month", "5", "--year", "2000"}, out2, err2);
    const std::string band2 = err2.str();
    EXPECT_EQ(band2.find("chybným časom"), band2.rfind("chybným časom")) << band2;
    EXPECT_NE(band2.find("chybným časom"), std::string::npos) << band2;
}

// The meter billing 9 crowns too much reads as +9,00 Sk in both tables, under the same title,
// and every count is grouped by thousands.
TEST(VyuctovanieTest, DifferencesReadOneWayAndEveryNumberIsGrouped)
{
    Fixture f;
    test::writeTariff(f.dir);
    // 20 hours at a crown a minute: 1 201 impulses (one at the end too); the meter logged 9 more.
    f.dir.write("evidor.log", line("02.05.2000", "00:10:00", "20:00:00", 121000, 1210));
    f.open(5, 2000);
    const auto w = f.check();
    const auto rows = cells(w->sgNezhody);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0][2], QStringLiteral("1 210"));
    EXPECT_EQ(rows[0][3], QStringLiteral("1 210,00 Sk"));
    EXPECT_EQ(rows[0][4], QStringLiteral("1 201"));
    EXPECT_EQ(rows[0][6], QStringLiteral("+9,00 Sk"));
    const auto tariffs = cells(w->sgTarify);
    EXPECT_EQ(tariffs[0][1], QStringLiteral("1 201"));
    EXPECT_EQ(tariffs[0][3], rows[0][6]);
    EXPECT_EQ(tariffs[1][1], QStringLiteral("1 210"));
    EXPECT_EQ(w->sgNezhody->cell(6, 0), w->sgTarify->cell(3, 0));
    EXPECT_EQ(w->sgTarify->cell(3, 0), QStringLiteral("Účtované navyše"));
    EXPECT_EQ(w->lNavyse->text(), QStringLiteral("9,00 Sk"));
}

// When the check ends the keys go to its results: Space does not close them, Enter selects the
// connection and the window says which row of the main window that is.
TEST(VyuctovanieTest, TheKeysGoToTheResultsAndTheWindowSaysWhatWasSelected)
{
    SampleFixture f;
    TfVyuctovanie w(*f.main);
    w.show();
    QApplication::setActiveWindow(&w);
    w.waitForCheck();
    ASSERT_GE(w.report().inUse.mismatches.size(), 2u);
    EXPECT_EQ(QApplication::focusWidget(), w.sgNezhody);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_TRUE(w.isVisible());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    const BilledMismatch& second = w.report().inUse.mismatches[1];
    EXPECT_EQ(f.main->StringGrid1->currentRow(), second.row);
    const QString said = w.lVybrane->text();
    EXPECT_TRUE(said.contains(QStringLiteral("riadok %1").arg(second.row))) << said.toStdString();
    EXPECT_TRUE(
        said.contains(QString::fromStdString(gridCell(f.main->log(), second.record, 0, slovakRegional()))));
    EXPECT_TRUE(w.isVisible());
}

// A saved table says what it covers; the CSV's amounts sum in a spreadsheet; without a tariff to
// check against there is nothing to save.
TEST(VyuctovanieTest, SavedResultsCarryTheirContext)
{
    SampleFixture f;
    const auto w = f.check();
    const TariffInUseCheck& check = w->report().inUse;
    w->saveChooser = [&](const QString&, const QString& filter) {
        return QString::fromStdString(f.dir.file("k")) + (filter.contains("csv") ? ".csv" : ".html");
    };
    QTest::mouseClick(w->bUlozCsv, Qt::LeftButton);
    const auto lines = split(f.dir.read("k.csv").substr(3), '\n');
    const std::string caption = f.main->periodCaption();
    EXPECT_EQ(lines[0], "Obdobie;" + caption + "\r");
    EXPECT_EQ(lines[1], std::string("Tarifa;") + sample::kTariffName + "\r");
    EXPECT_EQ(lines[2], "Skontrolované spojenia;" + std::to_string(check.summary.connections) + "\r");
    EXPECT_EQ(lines[3], "Účtované inak;" + std::to_string(check.mismatches.size()) + "\r");
    EXPECT_EQ(lines[6], "\r");
    const auto titles = split(lines[7], ';');
    EXPECT_EQ(titles[3], "Zapísaná cena (Sk)");
    EXPECT_EQ(titles[6], "Účtované navyše (Sk)");
    // The amounts as numbers: a sum over the column gives the summary's balance.
    long long sum = 0;
    for (std::size_t i = 8; i < lines.size(); ++i) {
        const auto v = split(lines[i], ';');
        std::string amount = v[6];
        ASSERT_EQ(amount.find(' '), std::string::npos) << amount;
        amount.erase(amount.find(','), 1);
        sum += std::stoll(amount);
        EXPECT_NE(v.back(), "\r");
    }
    EXPECT_EQ(sum, check.overcharged - check.undercharged);

    QTest::mouseClick(w->bUlozHtml, Qt::LeftButton);
    const std::string html = f.dir.read("k.html");
    const std::string title = "Kontrola vyúčtovania - " + caption;
    EXPECT_NE(html.find("<title>" + title + "</title>"), std::string::npos);
    EXPECT_NE(html.find("<h1>" + title + "</h1>"), std::string::npos);
    EXPECT_NE(html.find(std::string("<th>Tarifa</th><td>") + sample::kTariffName), std::string::npos);
    EXPECT_NE(html.find("<th>Účtované navyše</th><td>" + w->lNavyse->text().toStdString()),
              std::string::npos);
    EXPECT_NE(html.find("size: A4 portrait"), std::string::npos);
    EXPECT_NE(html.find("<td class=\"wrap\">" + causesLabel(check.mismatches[0].causes)), std::string::npos);

    // No tariff to check against: the buttons say so by being off, and a click writes nothing.
    Fixture none;
    test::writeTariff(none.dir);
    none.dir.write("evidor.log", kAgreeingLog);
    none.tariff = "";
    none.open(5, 2000);
    const auto empty = none.check();
    EXPECT_FALSE(empty->bUlozCsv->isEnabled());
    EXPECT_FALSE(empty->bUlozHtml->isEnabled());
    bool asked = false;
    empty->saveChooser = [&](const QString&, const QString&) {
        asked = true;
        return QString::fromStdString(none.dir.file("x.csv"));
    };
    QTest::mouseClick(empty->bUlozCsv, Qt::LeftButton);
    EXPECT_FALSE(asked);
    EXPECT_FALSE(std::filesystem::exists(none.dir.file("x.csv")));
}
