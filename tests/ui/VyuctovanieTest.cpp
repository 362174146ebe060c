// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Vyuctovanie.h"

#include "Cli.h"
#include "SampleData.h"
#include "draw/Translation.h"
#include "platform/Texts.h"
#include "support/FlatTariff.h"
#include "support/RecordingPrompts.h"
#include "support/TempDir.h"
#include "ui/Main.h"
#include "widgets/StringGrid.h"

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

QString crownsOfDecimal(const std::string& decimal)
{
    // compare --format csv writes crowns with a full stop
    const bool negative = decimal[0] == '-';
    const std::string digits = negative ? decimal.substr(1) : decimal;
    const auto dot = digits.find('.');
    const long long h = std::stoll(digits.substr(0, dot)) * 100 + std::stoll(digits.substr(dot + 1));
    return QString::fromStdString(crownsText(negative ? -h : h, slovakRegional(), true));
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
        EXPECT_EQ(row[2].toStdString(), v[2]);
        EXPECT_EQ(row[3], crowns(v[3]));
        EXPECT_EQ(row[4].toStdString(), v[4]);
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
        EXPECT_EQ(tariffs[i][1].toStdString(), v[1]);
        EXPECT_EQ(tariffs[i][2], crownsOfDecimal(v[2]).remove(QChar('+')));
        EXPECT_EQ(tariffs[i][3], logged ? QString() : crownsOfDecimal(v[3]));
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
    EXPECT_EQ(csv.rfind("\xEF\xBB\xBF"
                        "Dátum a čas;Dĺžka;Zapísané impulzy;",
                        0),
              0u)
        << csv.substr(0, 80);
    EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), static_cast<long>(mismatches.size() + 1));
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

// The window's words for the causes are Slovak; in English they are the command line's own, so an
// English window and `validate --explain` read alike.
TEST(VyuctovanieTest, CausesReadInTheWindowsLanguageAndInEnglishAsTheCommandLine)
{
    using K = Cause::Kind;
    const CivilDate day{2026, 1, 15};
    const std::vector<Cause> causes = {
        {K::LoginCorrection, 10, {}, ""},     {K::LoginCorrection, -10, {}, ""},
        {K::HolidayMissing, 0, day, ""},      {K::HolidayExtra, 0, day, ""},
        {K::OtherTariff, 0, {}, "Voľný.tfa"}, {K::WeekendAsWorkingDays, 0, {}, ""},
        {K::WeekendByStartDay, 0, {}, ""},    {K::ClockShift, 3600, {}, ""},
        {K::ClockShift, -3600, {}, ""},
    };
    EXPECT_EQ(causeLabel(causes[2]), "15.01.2026 účtovaný ako sviatok (v sviatky.dat chýba)");
    EXPECT_EQ(causesLabel({}), "žiadna príčina nedáva zapísané hodnoty");
    EXPECT_EQ(causesLabel({causes[3], causes[4]}),
              "15.01.2026 účtovaný ako pracovný deň (v sviatky.dat navyše); účtované podľa tarify Voľný.tfa");

    // English as the program's start puts it in use for logic's texts.
    useLanguage(Language::English);
    setTextTranslator([](const char* text) { return translateUtf8(text); });
    for (const Cause& c : causes)
        EXPECT_EQ(causeLabel(c), causeText(c));
    EXPECT_EQ(causesLabel({}), causesText({}));
    EXPECT_EQ(causesLabel(causes), causesText(causes));
    for (const char* times : {"weekend", "other", "07:00:00-18:59:59"})
        EXPECT_EQ(bandTimesLabel(times), times);
    setTextTranslator(nullptr);
    useLanguage(Language::Slovak);
    EXPECT_EQ(causesLabel({}), "žiadna príčina nedáva zapísané hodnoty");
    EXPECT_EQ(bandTimesLabel("weekend"), "víkend a sviatky");
}
