// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window follows evidor.log while the meter appends to it: after every change the grid,
// the row-to-record map, the totals and the selected row's details are those a fresh start on
// the same file shows for the same period.
#include "stats/Period.h"
#include "support/RecordingPrompts.h"
#include "support/TempDir.h"
#include "ui/Grafy.h"
#include "ui/Main.h"
#include "widgets/StringGrid.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QFileSystemWatcher>
#include <QLabel>
#include <QScrollBar>
#include <QSpinBox>
#include <QStatusBar>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

using namespace evidor;

namespace {

std::string line(const std::string& date, int price, const std::string& isp, const char* duration = "0:10:00")
{
    return date + " 10:00:00 Po " + duration + " " + std::to_string(price) + " 1 1024 2048 33600 50 " + isp +
           "\r\n";
}

// May 2000 has three connections, June one, May 2001 one.
const std::string kLog = line("02.05.2000", 1000, "First") + line("15.06.2000", 2000, "June") +
                         line("20.05.2000", 500, "Second") + line("21.05.2000", 100, "Third") +
                         line("01.05.2001", 300, "Next year");

MainContext contextFor(const std::string& dir, IPrompts& prompts)
{
    MainContext ctx;
    ctx.prompts = &prompts;
    ctx.regional = slovakRegional();
    ctx.programDir = dir;
    ctx.now = [] { return QDateTime(QDate(2000, 5, 20), QTime(9, 0)); };
    ctx.readKontrola = [] { return false; };
    return ctx;
}

// Runs the event loop until `done` holds or `ms` pass; the milliseconds it took, or -1.
qint64 waitFor(const std::function<bool()>& done, int ms = 3000)
{
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > ms)
            return -1;
        QApplication::processEvents(QEventLoop::AllEvents, 10);
        QTest::qWait(5);
    }
    return t.elapsed();
}

void settle(int ms = 100)
{
    QTest::qWait(ms);
    QApplication::processEvents();
}

QStringList labels(const TfMain& w)
{
    QStringList out;
    for (const QLabel* l : {w.Obdobie, w.lCelkovyCas, w.Impulzy, w.CelkovaSuma, w.CelkovoPrijate,
                            w.CelkovoOdoslane, w.PriemRychlost})
        out << l->text();
    return out;
}

struct Fixture
{
    test::TempDir dir;
    test::RecordingPrompts prompts;
    std::unique_ptr<TfMain> window;

    explicit Fixture(const std::string& log = kLog)
    {
        dir.write("evidor.log", log);
        window = std::make_unique<TfMain>(contextFor(dir.path(), prompts));
        window->show();
    }
    TfMain& w() { return *window; }
    int rows() { return w().StringGrid1->rowCount() - 1; }
    void append(const std::string& bytes)
    {
        std::ofstream(std::filesystem::path(dir.file("evidor.log")), std::ios::binary | std::ios::app)
            .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    // The window as a fresh start on the file shows it, on the same period and row.
    void expectFreshStart()
    {
        SCOPED_TRACE("against a fresh start");
        test::RecordingPrompts freshPrompts;
        TfMain fresh(contextFor(dir.path(), freshPrompts));
        fresh.RxRok->setValue(w().RxRok->value());
        fresh.ComboBox1->setCurrentIndex(w().ComboBox1->currentIndex());
        fresh.ComboBox1Change();
        EXPECT_EQ(w().RecordCount(), fresh.RecordCount());
        EXPECT_EQ(w().log().skippedCount, fresh.log().skippedCount);
        ASSERT_EQ(w().StringGrid1->rowCount(), fresh.StringGrid1->rowCount());
        ASSERT_EQ(w().period().rows, fresh.period().rows);
        for (int r = 0; r < fresh.StringGrid1->rowCount(); ++r)
            for (int c = 0; c < 10; ++c)
                ASSERT_EQ(w().StringGrid1->cell(c, r), fresh.StringGrid1->cell(c, r)) << r << "," << c;
        for (int r = 1; r <= fresh.period().rows; ++r)
            EXPECT_EQ(recordOfRow(w().log(), r), recordOfRow(fresh.log(), r)) << r;
        EXPECT_EQ(labels(w()), labels(fresh));
        EXPECT_EQ(w().period().totals.Price, fresh.period().totals.Price);
        EXPECT_EQ(w().period().totals.Seconds, fresh.period().totals.Seconds);
        // The details of the row selected are that row's as the fresh start shows them.
        const int row = w().StringGrid1->currentRow();
        if (row >= 1 && fresh.period().rows > 0)
            fresh.StringGrid1->setCurrentCell(1, row);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(w().statusText(i), fresh.statusText(i)) << i;
    }
};

} // namespace

TEST(FollowLogTest, AnAppendInThePeriodShownAppearsWithinTwoSeconds)
{
    Fixture f;
    ASSERT_EQ(f.rows(), 3);
    f.w().StringGrid1->setCurrentCell(2, 2);
    const QString details = f.w().statusText(0);
    const QString price = f.w().CelkovaSuma->text();

    f.append(line("25.05.2000", 700, "Fourth"));
    const qint64 took = waitFor([&] { return f.rows() == 4; });
    ASSERT_GE(took, 0) << "not seen within 3 s";
    EXPECT_LT(took, 2000);
    EXPECT_EQ(f.w().StringGrid1->cell(9, 4), QStringLiteral("Fourth"));
    EXPECT_EQ(f.w().StringGrid1->currentRow(), 2); // the selected connection stays
    EXPECT_EQ(f.w().statusText(0), details);
    EXPECT_NE(f.w().CelkovaSuma->text(), price);
    EXPECT_EQ(f.w().CelkovaSuma->text(), QStringLiteral("23,00 Sk"));
    EXPECT_TRUE(f.prompts.shown.empty());
    f.expectFreshStart();
}

TEST(FollowLogTest, TheScrollPositionAndTheSelectedRowStay)
{
    std::string log;
    for (int i = 0; i < 200; ++i)
        log += line("10.05.2000", 100 + i, "Row" + std::to_string(i + 1));
    Fixture f(log);
    f.w().StringGrid1->setCurrentCell(3, 120);
    f.w().StringGrid1->verticalScrollBar()->setValue(90);
    settle();
    const int scroll = f.w().StringGrid1->verticalScrollBar()->value();
    ASSERT_GT(scroll, 0);
    f.append(line("11.05.2000", 5, "New1") + line("12.05.2000", 6, "New2"));
    f.w().followLog();
    EXPECT_EQ(f.rows(), 202);
    EXPECT_EQ(f.w().StringGrid1->cell(9, 202), QStringLiteral("New2"));
    EXPECT_EQ(f.w().StringGrid1->currentRow(), 120);
    EXPECT_EQ(f.w().StringGrid1->verticalScrollBar()->value(), scroll);
    f.expectFreshStart();

    // Read again whole (F5), the same connection stays selected and the view where it was.
    f.w().Obnovit1->trigger();
    EXPECT_EQ(f.w().StringGrid1->currentRow(), 120);
    EXPECT_EQ(f.w().StringGrid1->cell(9, 120), QStringLiteral("Row120"));
    EXPECT_EQ(f.w().StringGrid1->verticalScrollBar()->value(), scroll);
    f.expectFreshStart();
}

TEST(FollowLogTest, AnAppendOutsideThePeriodChangesOnlyThePeriodsThatHoldIt)
{
    Fixture f;
    const QStringList before = labels(f.w());
    f.append(line("16.06.2000", 900, "June again"));
    f.w().followLog();
    EXPECT_EQ(f.rows(), 3);
    EXPECT_EQ(labels(f.w()), before);
    EXPECT_EQ(f.w().RecordCount(), 6);
    f.expectFreshStart();

    // The whole year holds it, and follows the next one too.
    f.w().ComboBox1->setCurrentIndex(0);
    EXPECT_EQ(f.rows(), 5);
    f.append(line("17.07.2000", 50, "July"));
    f.w().followLog();
    EXPECT_EQ(f.rows(), 6);
    EXPECT_EQ(f.w().StringGrid1->cell(9, 6), QStringLiteral("July"));
    f.expectFreshStart();

    // A period without connections lists its first one as a period change would.
    f.w().ComboBox1->setCurrentIndex(8);
    EXPECT_EQ(f.w().StringGrid1->cell(0, 1), QString());
    f.append(line("01.08.2000", 10, "August"));
    f.w().followLog();
    EXPECT_EQ(f.rows(), 1);
    EXPECT_EQ(f.w().StringGrid1->cell(9, 1), QStringLiteral("August"));
    EXPECT_EQ(f.w().StringGrid1->currentRow(), 1);
    f.expectFreshStart();
}

TEST(FollowLogTest, AHalfLineIsListedWhenItsLineEndComes)
{
    Fixture f;
    const std::string l = line("26.05.2000", 400, "Half");
    f.append(l.substr(0, 40));
    f.w().followLog();
    EXPECT_EQ(f.rows(), 3);
    EXPECT_TRUE(f.w().StatusBar1->currentMessage().isEmpty());
    f.expectFreshStart();
    f.append(l.substr(40));
    EXPECT_GE(waitFor([&] { return f.rows() == 4; }), 0);
    EXPECT_EQ(f.w().StringGrid1->cell(9, 4), QStringLiteral("Half"));
    EXPECT_TRUE(f.w().StatusBar1->currentMessage().isEmpty());
    EXPECT_TRUE(f.prompts.shown.empty());
    f.expectFreshStart();
}

TEST(FollowLogTest, ADamagedLineIsNamedInTheStatusBar)
{
    Fixture f;
    f.append("27.05.2000 10:00:00 Po 0:10:00 5O0 1 1024 2048 33600 50 Damaged\r\n" +
             line("28.05.2000", 600, "After"));
    f.w().followLog();
    EXPECT_EQ(f.rows(), 4);
    EXPECT_EQ(f.w().StringGrid1->cell(9, 4), QStringLiteral("After"));
    EXPECT_EQ(
        f.w().StatusBar1->currentMessage(),
        QStringLiteral("Niektoré riadky súboru evidor.log majú chybné číslo alebo neúplný záznam a boli "
                       "vynechané (1). Prvý z nich je riadok 6: \"5O0\""));
    EXPECT_TRUE(f.prompts.shown.empty()); // no box
    f.expectFreshStart();
    // Choosing a row brings its details back.
    f.w().StringGrid1->setCurrentCell(1, 2);
    EXPECT_TRUE(f.w().StatusBar1->currentMessage().isEmpty());
}

TEST(FollowLogTest, AShrunkFileIsReadAgainWhole)
{
    Fixture f;
    f.w().StringGrid1->setCurrentCell(1, 3);
    f.dir.write("evidor.log", line("02.05.2000", 1000, "First") + line("21.05.2000", 100, "Third"));
    EXPECT_GE(waitFor([&] { return f.rows() == 2; }), 0);
    EXPECT_EQ(f.w().RecordCount(), 2);
    EXPECT_EQ(f.w().StringGrid1->currentRow(), 2); // "Third" is still selected
    f.expectFreshStart();
}

TEST(FollowLogTest, AReplacedFileIsReadAgainWholeAndFollowed)
{
    Fixture f;
    f.dir.write("restored.log", line("03.05.2000", 1, "A") + line("04.05.2000", 2, "B") +
                                    line("05.05.2000", 3, "C") + line("06.05.2000", 4, "D"));
    std::filesystem::rename(f.dir.file("restored.log"), f.dir.file("evidor.log"));
    EXPECT_GE(waitFor([&] { return f.rows() == 4; }), 0);
    EXPECT_EQ(f.w().StringGrid1->cell(9, 1), QStringLiteral("A"));
    f.expectFreshStart();
    // The new file is the one followed now.
    f.append(line("07.05.2000", 5, "E"));
    EXPECT_GE(waitFor([&] { return f.rows() == 5; }), 0);
    f.expectFreshStart();

    // A log that goes is an empty log, named in the status bar; it is read when it comes back.
    std::filesystem::remove(f.dir.file("evidor.log"));
    EXPECT_GE(waitFor([&] { return f.w().RecordCount() == 0; }), 0);
    EXPECT_EQ(f.w().StatusBar1->currentMessage(), QStringLiteral("Neexistuje subor evidor.log"));
    f.dir.write("evidor.log", kLog);
    EXPECT_GE(waitFor([&] { return f.rows() == 3; }), 0);
    EXPECT_TRUE(f.prompts.shown.empty());
    f.expectFreshStart();
}

TEST(FollowLogTest, AnAppendWaitsWhileTheChartsWindowIsOpen)
{
    Fixture f;
    f.w().onGrafy = [&] { Grafy1Click(f.w()); };
    bool waited = false;
    int rowsWhileOpen = -1;
    QTimer::singleShot(0, [&] {
        auto* charts = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(charts, nullptr);
        f.append(line("29.05.2000", 800, "While charts"));
        f.w().followLog();
        // Through the watcher and the check a second too.
        settle(1300);
        waited = f.w().logUpdateWaiting();
        rowsWhileOpen = f.rows();
        charts->close();
    });
    f.w().Grafy1->trigger();
    EXPECT_TRUE(waited);
    EXPECT_EQ(rowsWhileOpen, 3);
    EXPECT_GE(waitFor([&] { return f.rows() == 4; }), 0);
    EXPECT_FALSE(f.w().logUpdateWaiting());
    EXPECT_EQ(f.w().StringGrid1->cell(9, 4), QStringLiteral("While charts"));
    f.expectFreshStart();
}

TEST(FollowLogTest, F5ReadsTheWholeLogAgain)
{
    Fixture f;
    EXPECT_EQ(f.w().Obnovit1->text(), QStringLiteral("&Obnoviť"));
    EXPECT_EQ(f.w().Obnovit1->shortcut(), QKeySequence(Qt::Key_F5));
    // Rewritten in place to the same size: no look at the file can tell (a network share may
    // give no notice either); F5 reads it.
    std::string changed = kLog;
    changed.replace(changed.find(" 500 "), 5, " 555 ");
    {
        std::fstream out(std::filesystem::path(f.dir.file("evidor.log")),
                         std::ios::binary | std::ios::in | std::ios::out);
        out.write(changed.data(), static_cast<std::streamsize>(changed.size()));
    }
    f.w().followLog();
    EXPECT_EQ(f.w().StringGrid1->cell(3, 2), QStringLiteral("5,00 Sk"));
    f.w().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f.w()));
    QTest::keyClick(f.w().StringGrid1, Qt::Key_F5);
    EXPECT_EQ(f.w().StringGrid1->cell(3, 2), QStringLiteral("5,55 Sk"));
    f.expectFreshStart();
}

TEST(FollowLogTest, WithoutNoticesTheCheckASecondFindsTheAppend)
{
    Fixture f;
    auto* watcher = f.w().findChild<QFileSystemWatcher*>();
    ASSERT_NE(watcher, nullptr);
    EXPECT_TRUE(watcher->files().contains(QString::fromStdString(f.dir.file("evidor.log"))));
    watcher->removePaths(watcher->files() + watcher->directories());
    f.append(line("30.05.2000", 900, "Unnoticed"));
    const qint64 took = waitFor([&] { return f.rows() == 4; });
    EXPECT_GE(took, 0);
    EXPECT_LT(took, 2000);
    f.expectFreshStart();
}
