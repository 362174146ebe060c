// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/Application.h"
#include "platform/FileHive.h"
#include "platform/InstanceLock.h"
#include "stats/TotalsLines.h"
#include "support/FlatTariff.h"
#include "support/RecordingPrompts.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"
#include "tariff/ImpulseComputation.h"
#include "tariff/Tarifa.h"
#include "ui/Main.h"
#include "widgets/StringGrid.h"

#include <QAbstractItemModelTester>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QSpinBox>
#include <QStyle>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#ifndef _WIN32
#include <sys/stat.h>
#endif

using namespace evidor;

namespace {

// Builds one log record. The time is always 10:00:00 and the weekday always "Po", whatever the
// date. One impulse follows the price. The price is in hundredths of a crown: the 1000, 500 and
// 100 of May 2000 add up to the "16,00 Sk" the tests expect.
std::string line(const char* date, const char* duration, int price, int sent, int received, const char* isp)
{
    return std::string(date) + " 10:00:00 Po " + duration + " " + std::to_string(price) + " 1 " +
           std::to_string(sent) + " " + std::to_string(received) + " 33600 50 " + isp + "\n";
}

// May 2000 has three connections, June one, May 2001 one.
const std::string kLog = line("02.05.2000", "0:10:00", 1000, 1048576, 1048576, "First") +
                         line("15.06.2000", "0:20:00", 2000, 0, 0, "June") +
                         line("20.05.2000", "0:00:10", 500, 0, 2048, "Second") +
                         line("21.05.2000", "0:00:00", 100, 10, 0, "Third") +
                         line("01.05.2001", "0:01:00", 300, 1024, 0, "Next year");

// Builds a shown main window over a fresh temporary folder. The clock is fixed, message boxes are
// recorded, opened links are collected, and the validation flag and the meter's tariff are read
// through the fixture's hooks.
struct Fixture
{
    test::TempDir dir;
    test::RecordingPrompts prompts;
    std::vector<QUrl> opened;
    // Read through ctx.readTarif on every call, so a test may set it after the window exists and
    // the next pass still sees it, as the period-pass test does.
    std::string tarif;
    // Declared last, so it is destroyed first. The hooks hold `this` and reach `opened`, `tarif`
    // and `prompts`, which therefore outlive the window.
    std::unique_ptr<TfMain> window;

    // By default the fixture uses kLog, 20 May 2000 at 09:00, validation on, no settings store and
    // no extra preparation of the folder.
    explicit Fixture(const std::string& log = kLog,
                     QDateTime now = QDateTime(QDate(2000, 5, 20), QTime(9, 0)), bool kontrola = true,
                     IHive* hive = nullptr, const std::function<void(const test::TempDir&)>& prepare = {})
    {
        // An empty log writes no evidor.log at all, which the window reports as a missing file.
        if (!log.empty())
            dir.write("evidor.log", log);
        // Runs after the log is written and before the window reads the folder. This lets a case
        // put a folder, a link or a pipe in the log's place.
        if (prepare)
            prepare(dir);
        MainContext ctx;
        ctx.prompts = &prompts;
        ctx.regional = slovakRegional();
        ctx.programDir = dir.path();
        ctx.now = [now] { return now; };
        // Links are only recorded here, so the tests can inspect the URL's scheme and query
        // without launching anything.
        ctx.openUrl = [this](const QUrl& u) { opened.push_back(u); };
        ctx.readKontrola = [kontrola] { return kontrola; };
        ctx.readTarif = [this] { return tarif; };
        // With a store given, the context is rewired to it. The validation test passes the
        // opposite of the expected flag to `kontrola`, so only a value read from the store can
        // satisfy it.
        if (hive)
            useSettingsStore(ctx, *hive);
        window = std::make_unique<TfMain>(std::move(ctx));
        // Shown so that visibility, geometry and clicks at visual rectangles act on a laid-out
        // window.
        window->show();
    }
    TfMain& w() { return *window; }
    // Panel 0 holds the transferred bytes, panel 1 the price per MB and panel 2 the data rate,
    // each for the selected row.
    QString status(int i) { return w().statusText(i); }
    // `row` counts grid rows, where row 0 is the header row ("ISP" in column 9). The model holds
    // only data rows, hence `row - 1`. The click lands at the centre of that row's cell in column
    // 2.
    void clickRow(int row)
    {
        StringGrid* g = w().StringGrid1;
        const QRect r = g->visualRect(g->gridModel()->index(row - 1, 2));
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, r.center());
    }
};

// The label must exist under that object name, because the result of findChild is used without a
// check.
QString label(TfMain& w, const char* name)
{
    return w.findChild<QLabel*>(QString::fromLatin1(name))->text();
}

// A window on kLog whose folder has the billing day and limit `billing`, at `now`.
struct BillingFixture
{
    test::TempDir dir;
    test::RecordingPrompts prompts;
    // Holds the billing day and an optional limit in hundredths of a crown. {1, 3000} means day 1
    // with a limit of 30,00 Sk. The default value lists plain calendar months.
    BillingSettings billing;
    // Each settings value the window asks to keep, in order, so a test can check whether the menu
    // command stored anything and what it stored.
    std::vector<BillingSettings> remembered;
    // Returned as the dialog's answer. An empty value acts as a cancelled dialog: nothing is
    // stored and the period stays.
    std::optional<BillingSettings> answer;
    std::unique_ptr<TfMain> window;

    BillingFixture(BillingSettings settings, QDateTime now) : billing(settings)
    {
        dir.write("evidor.log", kLog);
        MainContext ctx;
        ctx.prompts = &prompts;
        ctx.regional = slovakRegional();
        ctx.programDir = dir.path();
        ctx.now = [now] { return now; };
        // Validation is off for these windows.
        ctx.readKontrola = [] { return false; };
        // The folder argument is ignored. Every folder gets the same `billing`.
        ctx.readBillingSettings = [this](const std::string&) { return billing; };
        ctx.rememberBillingSettings = [this](const std::string&, const BillingSettings& s) {
            remembered.push_back(s);
            return std::optional<std::string>();
        };
        ctx.askBillingSettings = [this](QWidget*, const BillingSettings&) { return answer; };
        window = std::make_unique<TfMain>(std::move(ctx));
        window->show();
    }
    TfMain& w() { return *window; }
};

} // namespace

TEST(MainWindowTest, ControlsCarryTheirNamesAndMenuIsInOrder)
{
    Fixture f;
    for (const char* name : {"StringGrid1", "SpeedButton1", "Panel1", "Obdobie", "lCelkovyCas", "Impulzy",
                             "CelkovaSuma", "CelkovoPrijate", "CelkovoOdoslane", "PriemRychlost", "ComboBox1",
                             "RxRok", "lDnes", "RzURLLabel1", "RzURLLabel2", "StatusBar1", "MainMenu1"})
        EXPECT_NE(f.w().findChild<QWidget*>(QString::fromLatin1(name)), nullptr) << name;
    EXPECT_EQ(f.w().windowTitle(), QStringLiteral("Evidor pripojenia na internet - ") +
                                       QDir::toNativeSeparators(QString::fromStdString(f.dir.path())));
    EXPECT_EQ(f.w().SpeedButton1->toolTip(), QStringLiteral("AutoSize"));

    QStringList top;
    for (QAction* a : f.w().MainMenu1->actions())
        top << a->text();
    EXPECT_EQ(top, (QStringList{"Grafy", "&Služby", "&Nastavenie", "&O programe"}));
    QStringList sluzby;
    for (QAction* a : f.w().Sluby1->menu()->actions())
        if (!a->isSeparator())
            sluzby << a->objectName() + "=" + a->text();
    EXPECT_EQ(sluzby,
              (QStringList{"Export1=&Export", "Tla1=&Tlač...", "Vyuctovanie1=&Kontrola vyúčtovania...",
                           "Tarifa1=Ta&rifa na kontrolu...", "Zuctovanie1=Zúčtovacie &obdobie a limit...",
                           "Priecinok1=&Priečinok merača...", "Obnovit1=&Obnoviť"}));
    QStringList export1;
    for (QAction* a : f.w().Export1->menu()->actions())
        export1 << a->objectName() + "=" + a->text();
    EXPECT_EQ(export1, (QStringList{"Doc1=MS Word", "xls1=MS Excel", "html1=Súbor html"}));
    // Commands of other windows do nothing until the program wires them (export and print are
    // the window's own: tests/ui/ExportPrintTest.cpp).
    for (QAction* a :
         {f.w().Grafy1, f.w().Nastavenie1, f.w().Oprograme1, f.w().Priecinok1, f.w().Vyuctovanie1})
        a->trigger();
    EXPECT_TRUE(f.prompts.shown.empty());
}

TEST(MainWindowTest, StartsOnTheCurrentMonthAndYear)
{
    Fixture f;
    // Index 0 of the month box is the whole year and indexes 1 to 12 are the months, so 20 May
    // selects 5.
    EXPECT_EQ(f.w().ComboBox1->currentIndex(), 5);
    EXPECT_EQ(f.w().RxRok->value(), 2000);
    EXPECT_EQ(f.w().Month, 5);
    EXPECT_EQ(f.w().Year, 2000);
    EXPECT_EQ(label(f.w(), "Obdobie"), QStringLiteral("Máj  2000"));
    EXPECT_EQ(label(f.w(), "lDnes"), QStringLiteral("Dnes je 20. máj 2000"));
    // Three May records, on 2, 20 and 21 May, plus the header row.
    EXPECT_EQ(f.w().StringGrid1->rowCount(), 4);
    EXPECT_EQ(f.w().StringGrid1->cell(9, 0), QStringLiteral("ISP"));
    EXPECT_EQ(f.w().StringGrid1->cell(9, 1), QStringLiteral("First"));
    EXPECT_EQ(f.w().StringGrid1->cell(9, 3), QStringLiteral("Third"));
    EXPECT_EQ(f.w().StringGrid1->currentRow(), 1);
    // The first row is current. "First" sent 1048576 bytes and received 1048576 bytes, 2097152
    // bytes in all, which is 2048 kB. Its 10,00 Sk over 2 MB gives the 5,00 Sk per MB in panel 1.
    EXPECT_EQ(f.status(0), QStringLiteral(" Celkovo prenesené : 2 048,00 kB"));
    EXPECT_EQ(f.status(1), QStringLiteral(" Cena za 1MB : 5,00 Sk"));
    EXPECT_TRUE(f.prompts.shown.empty());

    // And on today's date when nothing is injected.
    Fixture today("", QDateTime::currentDateTime());
    EXPECT_EQ(today.w().ComboBox1->currentIndex(), QDate::currentDate().month());
    EXPECT_EQ(today.w().RxRok->value(), QDate::currentDate().year());
}

TEST(MainWindowTest, ChangingMonthOrYearRefillsGridAndTotals)
{
    Fixture f;
    // The grid's model keeps Qt's rules through every refill.
    QAbstractItemModelTester tester(f.w().StringGrid1->gridModel(),
                                    QAbstractItemModelTester::FailureReportingMode::Fatal);
    f.w().ComboBox1->setCurrentIndex(0);
    EXPECT_EQ(label(f.w(), "Obdobie"), QStringLiteral("Celý rok 2000"));
    // The whole of 2000 holds four records. Rows keep the log's order, not date order, so "June"
    // (15.06.) is row 2.
    EXPECT_EQ(f.w().StringGrid1->rowCount(), 5);
    EXPECT_EQ(f.w().StringGrid1->cell(9, 2), QStringLiteral("June"));
    // The sum is 1000 + 2000 + 500 + 100 hundredths, which is 36,00 Sk. The time is 10:00 + 20:00
    // + 0:10 + 0:00, which is 00:30:10. There are four impulses, one per record.
    EXPECT_EQ(label(f.w(), "CelkovaSuma"), QStringLiteral("36,00 Sk"));
    EXPECT_EQ(label(f.w(), "lCelkovyCas"), QStringLiteral("00:30:10"));
    EXPECT_EQ(label(f.w(), "Impulzy"), QStringLiteral("4"));

    f.w().RxRok->setValue(2001);
    EXPECT_EQ(label(f.w(), "Obdobie"), QStringLiteral("Celý rok 2001"));
    EXPECT_EQ(f.w().StringGrid1->rowCount(), 2);
    EXPECT_EQ(f.w().StringGrid1->cell(9, 1), QStringLiteral("Next year"));
    // The only 2001 record sent 1024 bytes and received none, which is 1,00 kB.
    EXPECT_EQ(f.status(0), QStringLiteral(" Celkovo prenesené : 1,00 kB"));

    f.w().ComboBox1->setCurrentIndex(6);
    EXPECT_EQ(label(f.w(), "Obdobie"), QStringLiteral("Jún  2001"));
    // June 2001 is empty. The grid still keeps one blank data row, the totals read zero, and the
    // status panels keep only their captions.
    EXPECT_EQ(f.w().StringGrid1->rowCount(), 2);
    EXPECT_EQ(f.w().StringGrid1->cell(0, 1), QString());
    EXPECT_EQ(label(f.w(), "CelkovaSuma"), QStringLiteral("0,00 Sk"));
    EXPECT_EQ(label(f.w(), "PriemRychlost"), QStringLiteral("0 bps"));
    EXPECT_EQ(f.status(0), QStringLiteral(" Celkovo prenesené :"));
    EXPECT_EQ(f.status(2), QStringLiteral(" Priemerný tok dát :"));
}

TEST(MainWindowTest, TotalsTitlesAndPeriodListedForTheChartsWindow)
{
    Fixture f;
    QStringList titles;
    // Only the unnamed labels are titles; the named ones carry values.
    for (const QLabel* l : f.w().Panel1->findChildren<QLabel*>())
        if (l->objectName().isEmpty())
            titles << l->text();
    QStringList expected;
    for (const char* t : kTotalsTitles)
        expected << QString::fromUtf8(t);
    EXPECT_EQ(titles, expected);

    // Month and year are reachable as one index and one caption, in the same numbering as the
    // month box.
    EXPECT_EQ(f.w().periodIndex(), 5);
    EXPECT_EQ(f.w().periodCaption(), "Máj  2000");
    f.w().showPeriodIndex(0);
    EXPECT_EQ(f.w().ComboBox1->currentIndex(), 0);
    EXPECT_EQ(f.w().periodCaption(), "Celý rok 2000");
    EXPECT_EQ(f.w().StringGrid1->rowCount(), 5);
    EXPECT_EQ(f.w().Month, 0);

    // The period listed already is listed anew: the first row is current again.
    f.w().showPeriodIndex(5);
    f.clickRow(2);
    ASSERT_EQ(f.w().StringGrid1->currentRow(), 2);
    // Showing the period that is already listed refills the grid anyway, so the selection returns
    // from row 2 to row 1.
    f.w().showPeriodIndex(5);
    EXPECT_EQ(f.w().StringGrid1->currentRow(), 1);
    EXPECT_EQ(f.status(0), QStringLiteral(" Celkovo prenesené : 2 048,00 kB"));
}

// Half of May 2000 gone: its 16,00 Sk so far make 32,00 Sk. The line sits in the gap between the
// totals and the grid, so nothing the form places moves, and it is red, not a box, over a limit.
TEST(MainWindowTest, EstimateOfThePeriodThatHoldsNowStandsUnderTheTotals)
{
    BillingFixture f({}, QDateTime(QDate(2000, 5, 16), QTime(12, 0)));
    QLabel* odhad = f.w().lOdhad;
    // At 16 May 12:00, 15.5 of May's 31 days are gone. Then 16,00 Sk × 31 / 15.5 gives 32,00 Sk.
    EXPECT_EQ(odhad->text(), "Odhad : 32,00 Sk");
    EXPECT_EQ(odhad->styleSheet(), "");
    for (const QWidget* other : std::initializer_list<const QWidget*>{f.w().Panel1, f.w().StringGrid1,
                                                                      f.w().SpeedButton1, f.w().ComboBox1})
        EXPECT_FALSE(odhad->geometry().intersects(other->geometry())) << other->objectName().toStdString();
    // These fixed form positions leave a gap from y 156 to y 182, where the estimate line lies.
    EXPECT_EQ(f.w().Panel1->geometry(), QRect(8, 6, 392, 150));
    EXPECT_EQ(f.w().StringGrid1->geometry(), QRect(8, 182, 628, 252));

    // A finished month gets no estimate.
    f.w().ComboBox1->setCurrentIndex(4); // April: finished
    EXPECT_EQ(odhad->text(), "");
    f.w().ComboBox1->setCurrentIndex(0); // the year: 36,00 Sk in 136,5 of its 366 days
    // The days gone are 31 + 29 + 31 + 30 + 15.5 = 136.5 of 366. Then 36,00 × 366 / 136.5 gives
    // 96,527…, shown as 96,53.
    EXPECT_EQ(odhad->text(), "Odhad : 96,53 Sk");
    f.w().RxRok->setValue(2001);
    // A year that has not begun by 16 May 2000 gets no estimate either.
    EXPECT_EQ(odhad->text(), "");

    BillingFixture over({1, 3000}, QDateTime(QDate(2000, 5, 16), QTime(12, 0)));
    // The limit of 3000 hundredths is 30,00 Sk, and 32,00 − 30,00 = 2,00 over. This is stated in
    // the line itself and raises no message box.
    EXPECT_EQ(over.w().lOdhad->text(), "Odhad : 32,00 Sk, o 2,00 Sk nad limit 30,00 Sk");
    EXPECT_TRUE(over.w().lOdhad->styleSheet().contains("color"));
    EXPECT_LE(over.w().lOdhad->sizeHint().width(), over.w().lOdhad->width());
    EXPECT_TRUE(over.prompts.shown.empty());

    BillingFixture firstHour({}, QDateTime(QDate(2000, 5, 1), QTime(0, 59, 59)));
    // With less than an hour of the period gone, no estimate is shown.
    EXPECT_EQ(firstHour.w().lOdhad->text(), "");
}

TEST(MainWindowTest, BillingDayChoosesThePeriodsAndTheChartsStayByCalendar)
{
    // On 10.06. with the 15th, the period of today is May's: 20.05. and 21.05.; 15.06. is June's.
    BillingFixture f({15, std::nullopt}, QDateTime(QDate(2000, 6, 10), QTime(9, 0)));
    // With billing day 15, 10 June still falls in the period that begins on 15 May, so index 5
    // stays selected.
    EXPECT_EQ(f.w().ComboBox1->currentIndex(), 5);
    EXPECT_EQ(f.w().Obdobie->text(), "Máj  2000 (15.05.–14.06.)");
    // Only 20.05. and 21.05. fall between 15.05. and 14.06., which makes two rows plus the header.
    // 02.05. belongs to the period before, and 15.06. to the next.
    EXPECT_EQ(f.w().StringGrid1->rowCount(), 3);
    EXPECT_EQ(f.w().periodCaption(), "Máj  2000 (15.05.–14.06.)");

    f.w().setCalendarPeriods(true);
    EXPECT_EQ(f.w().Obdobie->text(), "Máj  2000");
    EXPECT_EQ(f.w().periodCaption(), "Máj  2000, podľa kalendára");
    // By calendar, May again holds three records: 02.05., 20.05. and 21.05.
    EXPECT_EQ(f.w().StringGrid1->rowCount(), 4);
    f.w().setCalendarPeriods(false);
    EXPECT_EQ(f.w().StringGrid1->rowCount(), 3);

    // The caption's longest forms fit their line.
    for (const int month : {0, 9, 12}) {
        f.w().ComboBox1->setCurrentIndex(month);
        EXPECT_LE(f.w().Obdobie->sizeHint().width(), f.w().Obdobie->width()) << month;
    }

    // Back to the calendar from the menu: kept, and the period of today listed by it.
    f.w().ComboBox1->setCurrentIndex(5);
    f.answer = BillingSettings{};
    // The dialog answers with the default, so the stored value is the calendar one. Today, 10
    // June, then falls in June, so index 6 is listed.
    f.w().Zuctovanie1->trigger();
    ASSERT_EQ(f.remembered.size(), 1u);
    EXPECT_EQ(f.remembered[0], BillingSettings{});
    EXPECT_EQ(f.w().ComboBox1->currentIndex(), 6);
    EXPECT_EQ(f.w().Obdobie->text(), "Jún  2000");
    f.answer.reset();
    // A cancelled dialog stores nothing, so the count stays at one.
    f.w().Zuctovanie1->trigger();
    EXPECT_EQ(f.remembered.size(), 1u);
}

TEST(MainWindowTest, ClickingARowShowsItsDetailsAndHeaderOrEmptyRowChangeNothing)
{
    Fixture f;
    f.clickRow(2);
    EXPECT_EQ(f.w().SelRow, 2);
    // "Second" received 2048 bytes in 10 s, which is 2,00 kB and 0,20 kB/s.
    EXPECT_EQ(f.status(0), QStringLiteral(" Celkovo prenesené : 2,00 kB"));
    EXPECT_EQ(f.status(2), QStringLiteral(" Priemerný tok dát : 0,20 kB/s"));
    f.clickRow(3); // zero seconds: no division by zero
    // "Third" cost 100 hundredths, 1,00 Sk, for 10 bytes. Per MB that is 1048576 / 10 = 104 857,60
    // Sk.
    EXPECT_EQ(f.status(1), QStringLiteral(" Cena za 1MB : 104 857,60 Sk"));
    EXPECT_EQ(f.status(2), QStringLiteral(" Priemerný tok dát : - "));

    const QString before = f.status(0);
    QHeaderView* header = f.w().StringGrid1->horizontalHeader();
    // A click on the header lies outside every data row, so neither the status nor the current row
    // changes.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(header->sectionPosition(1) + 5, 5));
    EXPECT_EQ(f.status(0), before);
    EXPECT_EQ(f.w().StringGrid1->currentRow(), 3);

    // July 2000 is empty. A click on its blank row still selects row 1 but leaves the panels bare.
    f.w().ComboBox1->setCurrentIndex(7);
    f.clickRow(1);
    EXPECT_EQ(f.w().SelRow, 1);
    EXPECT_EQ(f.status(0), QStringLiteral(" Celkovo prenesené :"));

    // The keyboard moves the selection as well.
    f.w().ComboBox1->setCurrentIndex(5);
    f.w().StringGrid1->setFocus();
    // Row 1 is current after the refill, so Down moves to row 2 and shows "Second".
    QTest::keyClick(f.w().StringGrid1, Qt::Key_Down);
    EXPECT_EQ(f.w().SelRow, 2);
    EXPECT_EQ(f.status(0), QStringLiteral(" Celkovo prenesené : 2,00 kB"));
}

TEST(MainWindowTest, AnotherProgramDirectoryIsOpenedFromTheMenuAndNamedInTheCaption)
{
    Fixture f;
    test::TempDir other;
    other.write("evidor.log", line("03.05.2000", "0:30:00", 700, 0, 0, "Other meter"));
    // The folder command runs whatever `onPriecinok` holds. Here it opens the other folder instead
    // of asking for one.
    f.w().onPriecinok = [&] { f.w().openProgramDir(other.path()); };
    f.w().Priecinok1->trigger();
    EXPECT_EQ(f.w().ProgramDir(), other.path());
    EXPECT_TRUE(f.w().windowTitle().endsWith(QDir::toNativeSeparators(QString::fromStdString(other.path()))));
    EXPECT_EQ(f.w().RecordCount(), 1);
    EXPECT_EQ(f.w().StringGrid1->rowCount(), 2);
    EXPECT_EQ(f.w().StringGrid1->cell(9, 1), QStringLiteral("Other meter"));
    // The one record costs 700 hundredths, and the month box keeps May.
    EXPECT_EQ(label(f.w(), "CelkovaSuma"), QStringLiteral("7,00 Sk"));
    EXPECT_EQ(f.w().ComboBox1->currentIndex(), 5) << "the period shown stays";
    // A folder without a log: named as at start, and an empty period.
    test::TempDir empty;
    // A folder without a log still becomes the program folder. Its log is reported as missing and
    // no records are left.
    f.w().openProgramDir(empty.path());
    EXPECT_EQ(f.w().RecordCount(), 0);
    ASSERT_FALSE(f.prompts.shown.empty());
    EXPECT_EQ(f.prompts.shown.back().text, "Neexistuje subor evidor.log");
}

TEST(MainWindowTest, MissingLogIsReportedAndShowsAnEmptyPeriod)
{
    Fixture f("");
    EXPECT_EQ(f.prompts.texts(), std::vector<std::string>{"Neexistuje subor evidor.log"});
    EXPECT_EQ(f.w().RecordCount(), 0);
    EXPECT_EQ(f.w().StringGrid1->rowCount(), 2);
    EXPECT_EQ(label(f.w(), "lCelkovyCas"), QStringLiteral("00:00:00"));
    EXPECT_EQ(label(f.w(), "CelkovoPrijate"), QStringLiteral("0,00 kB"));
    f.clickRow(1);
    // The blank row of an empty period gives no price per MB.
    EXPECT_EQ(f.status(1), QStringLiteral(" Cena za 1MB :"));
}

TEST(MainWindowTest, LogThatIsNoFileIsReportedAsMissingAndTheWindowOpens)
{
    namespace fs = std::filesystem;
    // Each case puts something other than a regular file under the name evidor.log.
    const std::pair<const char*, std::function<void(const test::TempDir&)>> cases[] = {
        {"folder", [](const test::TempDir& d) { fs::create_directory(d.file("evidor.log")); }},
        {"link to a folder",
         [](const test::TempDir& d) {
             fs::create_directory(d.file("logs"));
             fs::create_directory_symlink(d.file("logs"), d.file("evidor.log"));
         }},
#ifndef _WIN32
        {"pipe", [](const test::TempDir& d) { ASSERT_EQ(::mkfifo(d.file("evidor.log").c_str(), 0600), 0); }},
#endif
    };
    for (const auto& [name, prepare] : cases) {
        Fixture f("", QDateTime(QDate(2000, 5, 20), QTime(9, 0)), true, nullptr, prepare);
        EXPECT_EQ(f.prompts.texts(), std::vector<std::string>{"Neexistuje subor evidor.log"}) << name;
        EXPECT_TRUE(f.w().isVisible()) << name;
        EXPECT_EQ(f.w().RecordCount(), 0) << name;
        EXPECT_EQ(f.w().StringGrid1->rowCount(), 2) << name;
        EXPECT_TRUE(f.w().StringGrid1->cell(0, 1).isEmpty()) << name;
        EXPECT_EQ(label(f.w(), "Impulzy"), QStringLiteral("0")) << name;
    }
}

TEST(MainWindowTest, UnreadableDurationIsNamedWhenItsPeriodIsListed)
{
    // "0:99:00" is no valid duration. It is the second record both in May and in the file, which
    // gives the two numbers in the message.
    Fixture f(line("02.05.2000", "0:10:00", 1000, 0, 0, "Good") +
              line("03.05.2000", "0:99:00", 500, 0, 0, "Bad") +
              line("03.06.2000", "0:01:00", 500, 0, 0, "June"));
    EXPECT_EQ(
        f.prompts.texts(),
        std::vector<std::string>{"Záznamy s chybnou dĺžkou pripojenia sa nezapočítali do celkového času (1): "
                                 "č.2 (v súbore evidor.log č.2)."});
    EXPECT_EQ(f.w().StringGrid1->rowCount(), 3);
    // The bad record adds nothing to the time. Its 500 hundredths still count toward the 15,00 Sk.
    EXPECT_EQ(label(f.w(), "lCelkovyCas"), QStringLiteral("00:10:00"));
    EXPECT_EQ(label(f.w(), "CelkovaSuma"), QStringLiteral("15,00 Sk"));

    // June holds no bad record, so listing June brings no new message.
    f.prompts = {};
    f.w().ComboBox1->setCurrentIndex(6);
    EXPECT_TRUE(f.prompts.shown.empty());
}

TEST(MainWindowTest, ValidationFlagComesFromTheStore)
{
    EXPECT_TRUE(Fixture(kLog, QDateTime(QDate(2000, 5, 20), QTime()), true).w().Kontrola());
    EXPECT_FALSE(Fixture(kLog, QDateTime(QDate(2000, 5, 20), QTime()), false).w().Kontrola());
}

TEST(MainWindowTest, ValidationFlagIsReadFromTheMetersSettingsAtStart)
{
    struct Case
    {
        const char* values;
        bool expected;
    };
    // Only "0" turns validation off. A missing key and the values "1", "5" and "abc" all read as
    // on.
    const Case cases[] = {{"", true},
                          {"\"kontrola\"=\"0\"\r\n", false},
                          {"\"kontrola\"=\"1\"\r\n", true},
                          {"\"kontrola\"=\"5\"\r\n", true},
                          {"\"kontrola\"=\"abc\"\r\n", true}};
    for (const auto& c : cases) {
        test::TempDir config;
        config.write("registry.reg", std::string("Windows Registry Editor Version 5.00\r\n\r\n"
                                                 "[HKEY_CURRENT_USER\\Software\\Linkora\\Spy\\Vzhlad]\r\n") +
                                         c.values);
        test::RecordingPrompts hivePrompts;
        FileHive hive(config.file("registry.reg"), hivePrompts);
        // The injected flag is the opposite of the expected one. A result taken from the hook
        // instead of the file would fail.
        Fixture f(kLog, QDateTime(QDate(2000, 5, 20), QTime()), !c.expected, &hive);
        EXPECT_EQ(f.w().Kontrola(), c.expected) << c.values;
        EXPECT_TRUE(f.prompts.shown.empty()) << c.values;
    }
}

TEST(MainWindowTest, LinksOpenTheWebAndANewMailWithItsSubject)
{
    Fixture f;
    // The argument is arbitrary. The opened URLs do not follow it, because both come out as fixed
    // schemes.
    emit f.w().RzURLLabel1->linkActivated(QStringLiteral("x"));
    emit f.w().RzURLLabel2->linkActivated(QStringLiteral("x"));
    ASSERT_EQ(f.opened.size(), 2u);
    EXPECT_EQ(f.opened[0].scheme(), QStringLiteral("https"));
    EXPECT_EQ(f.opened[1].scheme(), QStringLiteral("mailto"));
    EXPECT_EQ(f.opened[1].query(QUrl::FullyDecoded), QStringLiteral("subject=Odoslane z programu Linkora"));
}

TEST(MainWindowTest, AutoSizeFitsTheWidestTextAndStaysOn)
{
    Fixture f;
    StringGrid* g = f.w().StringGrid1;
    // Before AutoSize, column 0 is at least 105 px wide.
    EXPECT_GE(g->columnWidth(0), 105);
    f.w().SpeedButton1->click();
    const QFontMetrics fm(g->font());
    // In May the widest text in column 9 is "Second", wider than "First", "Third" and the header
    // "ISP". The column is set to that width plus 10 px.
    EXPECT_EQ(g->columnWidth(9), fm.horizontalAdvance(QStringLiteral("Second")) + 10);
    f.w().RxRok->setValue(2001);
    // AutoSize stays on: the 2001 refill fits the column to "Next year" without another click.
    EXPECT_EQ(g->columnWidth(9), fm.horizontalAdvance(QStringLiteral("Next year")) + 10);
}

TEST(MainWindowTest, TypicalCellsFitWithoutAutoSize)
{
    // Wide values of every column, and providers' names as long as the meter's users have them.
    const std::string log =
        "01.12.2026 15:59:59 Ut 12:34:56 15060 99999 3892838 3892838 115200 100 Slovak Telekom\n"
        "02.12.2026 23:00:00 St 0:21:05 1560 11 372011 4407634 49333 51 Internet Slovakia\n"
        "03.12.2026 08:00:00 Št 0:12:25 360 3 61890 1928888 49333 50 EuroWeb Slovakia\n";
    // Fixing the clock in December 2026 lists all three records.
    Fixture f(log, QDateTime(QDate(2026, 12, 10), QTime(9, 0)));
    StringGrid* g = f.w().StringGrid1;
    ASSERT_EQ(g->rowCount(), 4);
    const QFontMetrics body(g->font());
    const QFontMetrics head(g->horizontalHeader()->font());
    // The view draws a cell's text between margins of a few pixels and elides what is wider.
    const int margins = 2 * (g->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, g) + 1) + 1;
    for (int c = 0; c < 10; ++c) {
        EXPECT_LE(head.horizontalAdvance(g->cell(c, 0)) + margins, g->columnWidth(c))
            << g->cell(c, 0).toStdString();
        for (int r = 1; r < g->rowCount(); ++r)
            EXPECT_LE(body.horizontalAdvance(g->cell(c, r)) + margins, g->columnWidth(c))
                << g->cell(c, r).toStdString() << " in column " << c;
    }
}

TEST(MainWindowTest, ErrorEscapingAHandlerIsShownAndTheProgramGoesOn)
{
    QStringList shown;
    // The sink is global, so the test's sink is swapped in and the old one put back before any
    // check.
    auto saved = Application::errorSink();
    Application::errorSink() = [&](const QString& t) { shown << t; };
    Fixture f;
    QObject::connect(f.w().Grafy1, &QAction::triggered,
                     [] { throw std::runtime_error("'abc' is not a valid integer value"); });
    // Delivered as an event, as a menu click would be.
    QMetaObject::invokeMethod(f.w().Grafy1, &QAction::trigger, Qt::QueuedConnection);
    QApplication::processEvents();
    Application::errorSink() = saved;
    EXPECT_EQ(shown, QStringList{"'abc' is not a valid integer value"});
    // After the error, refilling the grid still works.
    f.w().ComboBox1->setCurrentIndex(0);
    EXPECT_EQ(f.w().StringGrid1->rowCount(), 5);
}

TEST(MainWindowTest, SecondStartEndsAtOnceWithCodeZero)
{
    test::TempDir runtime;
    // The lock lives under this variable, so a private folder keeps the test apart from any
    // running copy.
    test::ScopedEnv runtimeDir("XDG_RUNTIME_DIR", runtime.path());
    InstanceLock first("evidor.exe");
    ASSERT_TRUE(first.acquired());
    QProcess second;
    second.setProcessChannelMode(QProcess::MergedChannels);
    // The second process of the program finds the lock held. It must end normally, with code 0 and
    // no output, within 20 s.
    second.start(QStringLiteral(EVIDOR_BINARY), {});
    ASSERT_TRUE(second.waitForFinished(20000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_EQ(second.readAll(), QByteArray());
}

TEST(MainWindowTest, PeriodPassReportsAMismatchAndMovesTheGridToItsRow)
{
    // One all-day band of 60 s at 1,00 Sk; the second May connection is logged with a wrong price.
    const std::string log = "02.05.2000 10:00:00 Ut 0:01:59 200 2 0 0 33600 50 Right\n"
                            "03.05.2000 10:00:00 St 0:00:00 999 1 0 0 33600 50 Wrong price\n";
    Fixture f(log);
    f.tarif = "test.tfa";
    // The tariff is read through `tarif` when the pass runs, so it may be set after the window
    // exists.
    test::writeTariff(f.dir, test::flatTariff(100, 60), "test.tfa");

    ImpulseComputation computation(f.prompts);
    // The main window itself is the host the pass reads rows from and moves.
    IPeriodHost& host = f.w();
    ASSERT_EQ(host.gridRowCount(), 3);
    const auto summary = computation.RunPeriodPass(host, slovakRegional());
    EXPECT_EQ(summary.mismatches, 1);
    // Row 2 is the mismatching record. It carries no bytes, so panel 1 shows "-".
    EXPECT_EQ(f.w().StringGrid1->currentRow(), 2);
    EXPECT_EQ(f.w().statusText(1), QStringLiteral(" Cena za 1MB : - "));
    // One beep and then one box, whose caption names the tariff in use.
    EXPECT_EQ(f.prompts.events, (std::vector<std::string>{"beep", "box"}));
    ASSERT_EQ(f.prompts.shown.size(), 1u);
    EXPECT_EQ(f.prompts.shown[0].caption, "Použitá tarifa: test.tfa");

    // With the validation off the same pass reports nothing and leaves the row alone.
    f.w().setKontrola(false);
    f.w().StringGrid1->setCurrentCell(1, 1);
    ImpulseComputation again(f.prompts);
    // With validation off, the mismatch is still counted, but the row stays and no box is added.
    EXPECT_EQ(again.RunPeriodPass(host, slovakRegional()).mismatches, 1);
    EXPECT_EQ(f.w().StringGrid1->currentRow(), 1);
    EXPECT_EQ(f.prompts.shown.size(), 1u);
}
