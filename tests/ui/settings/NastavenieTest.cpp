// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/settings/Nastavenie.h"

#include "app/Translations.h"
#include "platform/FileHive.h"
#include "platform/NativePath.h"
#include "settings/RegIniFile.h"
#include "support/RecordingPrompts.h"
#include "support/TempDir.h"
#include "tariff/SviatkyRoka.h"
#include "tariff/Tarifa.h"
#include "tariff/TarifaEditor.h"
#include "ui/Main.h"
#include "ui/settings/TarifyPage.h"
#include "ui/settings/VzhladPage.h"
#include "widgets/FilenameEdit.h"
#include "widgets/StretchHandle.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

using namespace evidor;

namespace {

/// Types text as the keyboard does, characters outside ASCII included.
void type(QWidget* w, const QString& text)
{
    // Each character goes out as its own press and release with key code 0, so the widget acts
    // only on the event's text, as it would for a letter from any keyboard layout. sendEvent
    // delivers at once, so each character is handled before the next one is sent.
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &release);
    }
}

// Root key of the dialog's stored settings. Tests build section keys as kSpy plus a backslash plus
// the section name, for example Prenos, Vzhlad or Tarifa.
const std::string kSpy = "Software\\Linkora\\Spy";
// Autostart key. The autostart test expects a value here holding the program directory's
// executable path while the box is ticked, and no value once it is unticked.
const std::string kRun = "Software\\Microsoft\\Windows\\CurrentVersion\\Run";

// Shared setup. It builds a program directory holding a log and, optionally, a holiday file, and a
// hive file in a separate temporary directory. It also builds a main window with a fixed clock.
// Message boxes are recorded rather than shown. open() builds a fresh dialog each time, so every
// opening reads the hive and the files again.
struct Fixture
{
    test::TempDir dir;  ///< the program directory
    test::TempDir conf; ///< where the hive file lives
    // Records every prompt the code under test raises. Tests read shown, texts() and events from
    // it and clear them between steps.
    test::RecordingPrompts prompts;
    // Declared after conf because members are initialized in declaration order, and the hive's
    // file path comes from conf's directory.
    FileHive hive{conf.file("registry.reg"), prompts};
    std::unique_ptr<TfMain> main;
    // Declared after main, so it is destroyed first while the main window it was built on still
    // exists.
    std::unique_ptr<TfNastavenie> dlg;

    // Passing false leaves sviatky.dat absent, so a test can create it itself, make it a folder or
    // a link, or leave it missing.
    explicit Fixture(bool withHolidays = true)
    {
        // One log line, so the main window has a record to load at start.
        dir.write("evidor.log", "02.05.2000 10:20:00 Po 0:01:00 100 1 1000 2000 33600 50 Isp\n");
        if (withHolidays)
            dir.write("sviatky.dat", "01.01.2000   De\xf2 vzniku SR\r\n06.01.2000   Zjavenie P\xe1na\r\n");
        MainContext ctx;
        ctx.prompts = &prompts;
        ctx.regional = slovakRegional();
        ctx.programDir = dir.path();
        // Fixed clock at 20 May 2000, 09:00. Tests rely on it: the calendar opens on May 2000 and
        // the fill button first names the year 2000.
        ctx.now = [] { return QDateTime(QDate(2000, 5, 20), QTime(9, 0)); };
        main = std::make_unique<TfMain>(std::move(ctx));
    }
    // ASSERT inside a void helper only returns from the helper, so a failed write marks the test
    // failed but does not stop it.
    void store(const std::string& section, const char* name, const char* text)
    {
        ASSERT_TRUE(hive.createKey(kSpy + "\\" + section));
        ASSERT_TRUE(hive.writeString(kSpy + "\\" + section, name, text));
    }
    // Gives nullopt when the value is absent. The autostart test uses this to see that an entry
    // was removed rather than emptied.
    std::optional<std::string> stored(const std::string& key, const char* name)
    {
        const auto v = hive.readValue(key, name);
        return v ? std::optional<std::string>(v->text) : std::nullopt;
    }
    // Clears recorded prompts so the test sees only what this opening raises. Assigning a new
    // dialog destroys the previous one.
    TfNastavenie& open()
    {
        prompts.shown.clear();
        dlg = std::make_unique<TfNastavenie>(*main, hive);
        dlg->show();
        return *dlg;
    }
    // Looks children up by object name. A missing one is reported with its name through EXPECT,
    // and the helper returns null.
    template <class W> W* find(const char* name)
    {
        W* w = dlg->findChild<W*>(QLatin1String(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    // OK and Zavrieť are tool buttons on the bottom bar, pressed by a real mouse click so their
    // click handlers run.
    void ok() { QTest::mouseClick(find<QToolButton>("sbOK"), Qt::LeftButton); }
    void close() { QTest::mouseClick(find<QToolButton>("sbZavriet"), Qt::LeftButton); }
    // Reads the holiday list's lines top to bottom, as displayed.
    QStringList holidays()
    {
        QStringList lines;
        auto* lb = find<QListWidget>("lbSviatky");
        for (int i = 0; i < lb->count(); ++i)
            lines << lb->item(i)->text();
        return lines;
    }
    // Clears the field first so names from earlier calls do not pile up. It types through type()
    // so the name passes the same per-character check as user typing. Then it picks the day in the
    // calendar and clicks the add button.
    void addHoliday(const QString& name, QDate day)
    {
        auto* e = find<QLineEdit>("eSviatok");
        e->clear();
        type(e, name);
        find<QCalendarWidget>("MonthCalendar1")->setSelectedDate(day);
        QTest::mouseClick(find<QPushButton>("bPridatSviatok"), Qt::LeftButton);
    }
};

// Compares byte for byte with a file under the test data's settings folder. A missing golden file
// reads as empty, so any non-empty output fails against it.
void expectGolden(const std::string& actual, const std::string& name)
{
    const std::string golden = std::string(EVIDOR_TEST_DATA) + "/settings/" + name;
    std::ifstream in(golden, std::ios::binary);
    std::stringstream expected;
    expected << in.rdbuf();
    // On a mismatch the actual bytes are saved beside the golden file as .actual, and diff -u
    // prints the difference into the test log.
    if (actual != expected.str()) {
        std::ofstream(golden + ".actual", std::ios::binary) << actual;
        const std::string diff = "diff -u '" + golden + "' '" + golden + ".actual'";
        std::system(diff.c_str());
        ADD_FAILURE() << "written file differs from " << golden << "; see " << golden << ".actual";
    }
}

// Checks the dialog's fixed layout: title, size, four pages in order with the first one current,
// and the bottom bar's texts and positions. The button texts start with a space.
TEST(NastavenieTest, WindowPagesAndBottomBar)
{
    Fixture f;
    TfNastavenie& d = f.open();
    EXPECT_EQ(d.windowTitle(), "Nastavenie");
    EXPECT_EQ(d.size(), QSize(584, 460));
    auto* pages = f.find<QTabWidget>("PageControl1");
    ASSERT_EQ(pages->count(), 4);
    EXPECT_EQ(pages->tabText(0), "Tarify");
    EXPECT_EQ(pages->tabText(1), "Sviatky");
    EXPECT_EQ(pages->tabText(2), "Vzhľad");
    EXPECT_EQ(pages->tabText(3), "Ostatné");
    EXPECT_EQ(pages->currentIndex(), 0);
    EXPECT_EQ(f.find<QToolButton>("sbOK")->text(), " OK");
    EXPECT_EQ(f.find<QToolButton>("sbZavriet")->text(), " Zavrieť");
    EXPECT_EQ(f.find<QToolButton>("sbOK")->geometry(), QRect(184, 7, 81, 22));
    EXPECT_EQ(f.find<QToolButton>("sbZavriet")->geometry(), QRect(302, 7, 81, 22));
    EXPECT_EQ(f.find<QLabel>("Label23")->text(), "Korekcia prihlasenia :");
    const QRect spin = f.find<QSpinBox>("RxZdrzanie")->geometry();
    EXPECT_EQ(spin.size(), QSize(45, 20));
    EXPECT_GE(spin.left(), 137);
    // The spin box must start right of the label's right edge, so the label text is never covered.
    EXPECT_GT(spin.left(), f.find<QLabel>("Label23")->geometry().right()); // the label is not covered
    EXPECT_GT(f.find<QLabel>("Label24")->x(), spin.right());
    EXPECT_EQ(f.find<QCheckBox>("cbSpustPoStarte")->text(), "Spustiť Linkora po štarte Windows");
    EXPECT_EQ(f.find<QCheckBox>("cbKontrola")->text(), "Zapnúť kontrolu nameraných hodnôt (pri grafoch)");
    // The fixed clock says 20 May 2000, yet the calendar is expected to select 21 May 2000.
    EXPECT_EQ(f.find<QCalendarWidget>("MonthCalendar1")->selectedDate(), QDate(2000, 5, 21));
    // The add button stays disabled until a holiday name is typed.
    EXPECT_FALSE(f.find<QPushButton>("bPridatSviatok")->isEnabled());
    EXPECT_TRUE(f.prompts.shown.empty());
}

TEST(NastavenieTest, UnitWordFollowsTheLoginCorrection)
{
    Fixture f;
    f.open();
    auto* spin = f.find<QSpinBox>("RxZdrzanie");
    auto* unit = f.find<QLabel>("Label24");
    EXPECT_EQ(unit->text(), "sekúnd.");
    // 1 takes the singular form, 2 to 4 take one plural form, and 5 and above take the other. 21
    // shows the choice does not go by the last digit, and 0 falls with 5 and above.
    const std::pair<int, const char*> cases[] = {{1, "sekunda."}, {2, "sekundy."}, {4, "sekundy."},
                                                 {5, "sekúnd."},  {21, "sekúnd."}, {99, "sekúnd."},
                                                 {0, "sekúnd."}};
    for (const auto& [v, word] : cases) {
        spin->setValue(v);
        EXPECT_EQ(unit->text(), QString::fromUtf8(word)) << v;
    }
}

TEST(NastavenieTest, StoredLoginCorrectionOutsideItsRangeIsShownAndStoredWithinIt)
{
    // Values outside the range are pulled to its ends: 150 shows as 99 and -3 as 0. OK then writes
    // the shown value back as text, so "150" becomes "99".
    for (const auto& [stored, shown] : {std::pair{"150", 99}, std::pair{"-3", 0}}) {
        Fixture f;
        f.store("Prenos", "Zdrzanie", stored);
        f.open();
        EXPECT_EQ(f.find<QSpinBox>("RxZdrzanie")->value(), shown);
        f.ok();
        EXPECT_EQ(f.stored(kSpy + "\\Prenos", "Zdrzanie"), std::to_string(shown));
        EXPECT_EQ(f.dlg->result(), QDialog::Accepted);
    }
}

TEST(NastavenieTest, WithoutTheHolidayFileTheAppearanceIsStillLoadedAndWrittenBack)
{
    // Without a holiday file the opening raises exactly one kSviatkyMissing prompt and leaves the
    // list empty. Appearance values from the hive are still loaded and written back by OK.
    Fixture f(false);
    f.store("Vzhlad", "lCenaLeft", "40");
    f.store("Vzhlad", "PanelColor", "clRed");
    f.open();
    EXPECT_EQ(f.prompts.texts(), std::vector<std::string>{kSviatkyMissing});
    EXPECT_TRUE(f.holidays().isEmpty());
    // Cleared so the next check covers only what OK raises.
    f.prompts.shown.clear();
    f.ok();
    EXPECT_TRUE(f.prompts.shown.empty());
    EXPECT_EQ(f.stored(kSpy + "\\Vzhlad", "lCenaLeft"), "40");
    EXPECT_EQ(f.stored(kSpy + "\\Vzhlad", "PanelColor"), "clRed");
    EXPECT_EQ(f.dir.read("sviatky.dat"), ""); // a missing file is created by OK
}

// A sviatky.dat that is a folder is said to be one, not to be missing. OK never replaces it: the
// holidays added meanwhile stay in the window until the file can be read, then follow its lines.
TEST(NastavenieTest, AHolidayFileThatCannotBeReadIsNotReplacedAndTheAdditionsWait)
{
    Fixture f(false);
    // A folder with a file inside it, so any attempt to replace the folder would show in the kept
    // file's content.
    std::filesystem::create_directory(f.dir.file("sviatky.dat"));
    f.dir.write("sviatky.dat/keep", "x");
    f.open();
    const std::string folder =
        "Zoznam sviatkov sa nedá prečítať: " + f.dir.file("sviatky.dat") + " je priečinok, nie súbor.";
    EXPECT_EQ(f.prompts.texts(), std::vector<std::string>{folder});
    // Holidays added while the file cannot be read; the test expects OK to keep them in the
    // window.
    f.addHoliday("Nový rok", QDate(2001, 1, 1));
    f.addHoliday("Veľký piatok", QDate(2001, 4, 13));
    f.prompts.shown.clear();
    f.ok();
    // One prompt joining three parts: that the additions were not saved, the folder message from
    // the opening, and that they stayed in the dialog.
    ASSERT_EQ(f.prompts.shown.size(), 1u);
    EXPECT_NE(f.prompts.shown[0].text.find("Pridané sviatky sa neuložili"), std::string::npos);
    EXPECT_NE(f.prompts.shown[0].text.find(folder), std::string::npos);
    EXPECT_NE(f.prompts.shown[0].text.find("ostali v okne nastavení"), std::string::npos);
    EXPECT_TRUE(f.dlg->isVisible());
    EXPECT_EQ(f.holidays(), (QStringList{"01.01.2001   Nový rok", "13.04.2001   Veľký piatok"}));
    EXPECT_TRUE(std::filesystem::is_directory(f.dir.file("sviatky.dat")));
    EXPECT_EQ(f.dir.read("sviatky.dat/keep"), "x");

    // The user puts the file right; the next OK keeps its lines and adds the new ones after them.
    std::filesystem::remove_all(f.dir.file("sviatky.dat"));
    // Written in the same single-byte form with CRLF. The following OK must keep this line first
    // and append the two additions after it in that form.
    f.dir.write("sviatky.dat", "06.01.2001   Zjavenie P\xe1na\r\n");
    f.prompts.shown.clear();
    f.ok();
    EXPECT_TRUE(f.prompts.shown.empty());
    EXPECT_EQ(f.dlg->result(), QDialog::Accepted);
    EXPECT_EQ(
        f.dir.read("sviatky.dat"),
        "06.01.2001   Zjavenie P\xe1na\r\n01.01.2001   Nov\xfd rok\r\n13.04.2001   Ve\xbek\xfd piatok\r\n");
}

// With nothing added, OK accepts and does not touch an unreadable holiday file.
TEST(NastavenieTest, AnUnreadableHolidayFileWithNothingAddedIsLeftAloneByOk)
{
    Fixture f(false);
    std::filesystem::create_directory(f.dir.file("sviatky.dat"));
    f.open();
    f.prompts.shown.clear();
    f.ok();
    EXPECT_TRUE(f.prompts.shown.empty());
    EXPECT_EQ(f.dlg->result(), QDialog::Accepted);
    EXPECT_TRUE(std::filesystem::is_directory(f.dir.file("sviatky.dat")));

    // A file gone meanwhile is created with the additions.
    f.open();
    f.addHoliday("Nový rok", QDate(2001, 1, 1));
    // filesystem::remove deletes an empty folder, so at OK the path is missing and is created
    // holding only the addition.
    std::filesystem::remove(f.dir.file("sviatky.dat"));
    f.ok();
    EXPECT_EQ(f.dlg->result(), QDialog::Accepted);
    EXPECT_EQ(f.dir.read("sviatky.dat"), "01.01.2001   Nov\xfd rok\r\n");
}

TEST(NastavenieTest, AHolidayFileThatIsALinkToItselfSaysWhy)
{
    Fixture f(false);
    // A relative link target is resolved from the link's own folder, so the link points at itself.
    // Opening it fails with ELOOP, and the prompt quotes the system's text for that error.
    std::filesystem::create_symlink("sviatky.dat", f.dir.file("sviatky.dat"));
    f.open();
    ASSERT_EQ(f.prompts.texts().size(), 1u);
    EXPECT_EQ(f.prompts.texts()[0], "Zoznam sviatkov sa nedá prečítať zo súboru " +
                                        f.dir.file("sviatky.dat") + ": " + std::strerror(ELOOP) + ".");
}

// No tariff file exists here. The stored name is still returned with its letter case as written,
// and no prompt is raised.
TEST(NastavenieTest, TheTariffInUseIsReadWhenShownWhateverItsCase)
{
    Fixture f;
    f.store("Tarifa", "Tarif", "Domov.TFA");
    f.open();
    EXPECT_EQ(f.dlg->Tarif(), "Domov.TFA");
    EXPECT_TRUE(f.prompts.shown.empty());
}

// Ticking the box changes the main window at once. Zavrieť leaves the hive at "0", but the main
// window keeps the new value. The next opening shows the main window's value, and only OK stores
// "1".
TEST(NastavenieTest, ValidationBoxChangesTheMainWindowAtOnceAndOnlyOkStoresIt)
{
    Fixture f;
    f.store("Vzhlad", "kontrola", "0");
    f.main->setKontrola(false);
    f.open();
    EXPECT_FALSE(f.find<QCheckBox>("cbKontrola")->isChecked());
    QTest::mouseClick(f.find<QCheckBox>("cbKontrola"), Qt::LeftButton);
    EXPECT_TRUE(f.main->Kontrola());
    f.close();
    EXPECT_EQ(f.dlg->result(), QDialog::Rejected);
    EXPECT_EQ(f.stored(kSpy + "\\Vzhlad", "kontrola"), "0");
    EXPECT_TRUE(f.main->Kontrola());

    f.open();
    EXPECT_TRUE(f.find<QCheckBox>("cbKontrola")->isChecked()); // the main window's, not the stored
    f.ok();
    EXPECT_EQ(f.stored(kSpy + "\\Vzhlad", "kontrola"), "1");
}

// Ticking and pressing OK writes the autostart value and stores "1". Unticking removes the value
// and stores "0". A third OK with the box unticked and no value present raises nothing and
// accepts.
TEST(NastavenieTest, AutostartEntryFollowsTheBoxAndIsRemovedOnlyWhenThere)
{
    Fixture f;
    f.open();
    QTest::mouseClick(f.find<QCheckBox>("cbSpustPoStarte"), Qt::LeftButton);
    f.ok();
    EXPECT_EQ(f.stored(kRun, "Linkora"), f.dir.file("Linkora.exe"));
    EXPECT_EQ(f.stored(kSpy + "\\Prenos", "SpustitPoStarte"), "1");

    f.open();
    EXPECT_TRUE(f.find<QCheckBox>("cbSpustPoStarte")->isChecked());
    QTest::mouseClick(f.find<QCheckBox>("cbSpustPoStarte"), Qt::LeftButton);
    f.ok();
    EXPECT_FALSE(f.stored(kRun, "Linkora"));
    EXPECT_EQ(f.stored(kSpy + "\\Prenos", "SpustitPoStarte"), "0");

    f.open(); // unticked and absent: OK reports nothing
    f.ok();
    EXPECT_TRUE(f.prompts.shown.empty());
    EXPECT_EQ(f.dlg->result(), QDialog::Accepted);
}

// A picked path containing a blank is shown and stored in quotes. Pressing Play strips the quotes.
// The file is not a WAV, so one prompt with the device's error text is raised, and OK then stores
// the unquoted path.
TEST(NastavenieTest, WavPathWithABlankIsQuotedUnlessPlayRemovedTheQuotes)
{
    Fixture f;
    f.dir.write("moje zvuky.wav", "not a wave at all");
    const QString path = QString::fromStdString(f.dir.file("moje zvuky.wav"));
    QString askedTitle, askedFilter;
    f.open();
    auto* edit = f.find<FilenameEdit>("FilenameEdit2");
    // Replaces the file dialog, so no real window opens. It records the title and filter it was
    // asked with and returns the prepared path.
    edit->openDialog = [&](const QString& title, const QString& filter) {
        askedTitle = title;
        askedFilter = filter;
        return path;
    };
    EXPECT_TRUE(edit->edit()->isReadOnly());
    QTest::mouseClick(edit->button(), Qt::LeftButton);
    EXPECT_EQ(askedTitle, "Vložiť obrázok");
    EXPECT_EQ(askedFilter, "súbory  (*.wav)");
    EXPECT_EQ(edit->text(), "\"" + path + "\"");
    f.ok();
    EXPECT_EQ(f.stored(kSpy + "\\Vzhlad", "SuborWAV"), "\"" + path.toStdString() + "\"");

    f.open();
    EXPECT_EQ(f.find<FilenameEdit>("FilenameEdit2")->text(), "\"" + path + "\"");
    QTest::mouseClick(f.dlg->findChild<QToolButton*>("Play"), Qt::LeftButton);
    EXPECT_EQ(f.find<FilenameEdit>("FilenameEdit2")->text(), path);
    ASSERT_EQ(f.prompts.shown.size(), 1u); // not a WAV: the device's error text
    EXPECT_NE(f.prompts.shown[0].text.find("WAV"), std::string::npos);
    f.ok();
    EXPECT_EQ(f.stored(kSpy + "\\Vzhlad", "SuborWAV"), path.toStdString());
}

// A missing file makes Play raise one prompt, and Stop then only beeps. With a playable file, the
// count of prompts depends on the machine's sound device, so only their texts are checked.
TEST(NastavenieTest, PlaybackFailuresAreShownAndStopOnlyBeeps)
{
    Fixture f;
    // A real WAV header with a second of silence; on a machine without a sound device the
    // player is never waited for.
    std::string wav(
        "RIFF\x24\x1f\0\0WAVEfmt \x10\0\0\0\x01\0\x01\0\x40\x1f\0\0\x40\x1f\0\0\x01\0\x08\0data\0\x1f\0\0",
        44);
    // The sample body follows the 44-byte header.
    wav += std::string(8000, '\x80');
    f.dir.write("pip.wav", wav);
    f.open();
    auto* edit = f.find<FilenameEdit>("FilenameEdit2");
    auto* play = f.dlg->findChild<QToolButton*>("Play");
    auto* stop = f.dlg->findChild<QToolButton*>("Stop");

    edit->setText(QString::fromStdString(f.dir.file("chyba.wav")));
    QTest::mouseClick(play, Qt::LeftButton);
    ASSERT_EQ(f.prompts.shown.size(), 1u);
    EXPECT_NE(f.prompts.shown[0].text.find("nedá otvoriť"), std::string::npos);
    f.prompts.events.clear();
    QTest::mouseClick(stop, Qt::LeftButton);
    EXPECT_EQ(f.prompts.events, std::vector<std::string>{"beep"});

    f.prompts.shown.clear();
    edit->setText(QString::fromStdString(f.dir.file("pip.wav")));
    QTest::mouseClick(play, Qt::LeftButton);
    // Runs the event loop for 200 ms, so a player error raised asynchronously is recorded before
    // Stop.
    QTest::qWait(200); // a player error comes from the event loop, if at all
    QTest::mouseClick(stop, Qt::LeftButton);
    for (const auto& s : f.prompts.shown)
        EXPECT_FALSE(s.text.empty());
    f.close();
}

// The list opens with its first line selected, and additions do not move the selection. The
// trailing blank of "Silvester " shows until OK, and the reopened list shows the name without it.
TEST(NastavenieTest, HolidayAddedSurvivesOkAndReopening)
{
    Fixture f;
    f.open();
    EXPECT_EQ(f.find<QListWidget>("lbSviatky")->currentRow(), 0);
    f.addHoliday("Nový rok", QDate(2001, 1, 1));
    f.addHoliday("Silvester ", QDate(2000, 12, 31));
    EXPECT_EQ(f.holidays().back(), "31.12.2000   Silvester ");
    EXPECT_EQ(f.find<QListWidget>("lbSviatky")->currentRow(), 0);
    f.ok();
    expectGolden(f.dir.read("sviatky.dat"), "sviatky-after-ok.dat");

    f.open();
    // Lines come back in file order: the two from the fixture, then the additions in the order
    // they were added, not sorted by date.
    EXPECT_EQ(f.holidays(), (QStringList{"01.01.2000   Deň vzniku SR", "06.01.2000   Zjavenie Pána",
                                         "01.01.2001   Nový rok", "31.12.2000   Silvester"}));
}

// keyClicks is enough here because the text is plain ASCII.
TEST(NastavenieTest, ClearingTheNameDisablesAdding)
{
    Fixture f;
    f.open();
    auto* e = f.find<QLineEdit>("eSviatok");
    QTest::keyClicks(e, "x");
    EXPECT_TRUE(f.find<QPushButton>("bPridatSviatok")->isEnabled());
    QTest::keyClick(e, Qt::Key_Backspace);
    EXPECT_FALSE(f.find<QPushButton>("bPridatSviatok")->isEnabled());
}

// Characters the holiday file's code page can hold are accepted without a prompt. Ж is refused:
// one prompt naming it, and the field keeps the earlier text. The field also caps its length at
// 49.
TEST(NastavenieTest, ANameTheHolidayFileCannotHoldIsRefusedWhereTyped)
{
    Fixture f;
    f.open();
    auto* e = f.find<QLineEdit>("eSviatok");
    type(e, QString::fromUtf8("Deň"));
    type(e, QString::fromUtf8("€")); // in Windows-1250
    EXPECT_TRUE(f.prompts.shown.empty());
    type(e, QString::fromUtf8("ł")); // in Windows-1250 too
    type(e, QString::fromUtf8("ß"));
    EXPECT_TRUE(f.prompts.shown.empty());
    type(e, QString::fromUtf8("Ж"));
    ASSERT_EQ(f.prompts.shown.size(), 1u);
    EXPECT_NE(f.prompts.shown[0].text.find("Ж"), std::string::npos);
    EXPECT_EQ(e->text(), QString::fromUtf8("Deň€łß"));
    EXPECT_EQ(e->maxLength(), 49);
}

// The list starts with the fixture's two lines plus one added, three in all. Deleting the last
// line selects the one above it, and deleting the first selects the new first line. Deleting with
// the list empty does nothing, and OK then writes an empty file.
TEST(NastavenieTest, DeletingMovesTheSelectionUp)
{
    Fixture f;
    f.open();
    auto* lb = f.find<QListWidget>("lbSviatky");
    auto* del = f.find<QPushButton>("SpeedButton9");
    f.addHoliday("Tretí", QDate(2001, 3, 3));
    lb->setCurrentRow(2);
    QTest::mouseClick(del, Qt::LeftButton);
    EXPECT_EQ(lb->currentRow(), 1);
    lb->setCurrentRow(0);
    QTest::mouseClick(del, Qt::LeftButton); // the first line: the new first line is selected
    EXPECT_EQ(f.holidays(), QStringList{"06.01.2000   Zjavenie Pána"});
    EXPECT_EQ(lb->currentRow(), 0);
    QTest::mouseClick(del, Qt::LeftButton); // the only line
    EXPECT_TRUE(f.holidays().isEmpty());
    QTest::mouseClick(del, Qt::LeftButton); // nothing left: nothing happens
    f.ok();
    EXPECT_EQ(f.dir.read("sviatky.dat"), "");
}

// An addition and a deletion followed by Zavrieť leave the file as it was. No Prenos key is
// created, so Zavrieť writes nothing to the hive.
TEST(NastavenieTest, ZavrietLeavesTheHolidayFileAsItWas)
{
    Fixture f;
    const std::string before = f.dir.read("sviatky.dat");
    f.open();
    f.addHoliday("Nový rok", QDate(2001, 1, 1));
    QTest::mouseClick(f.find<QPushButton>("SpeedButton9"), Qt::LeftButton);
    f.close();
    EXPECT_EQ(f.dir.read("sviatky.dat"), before);
    EXPECT_FALSE(f.hive.keyExists(kSpy + "\\Prenos"));
}

namespace {

// Builds the expected lines from the same sviatkyRoka table the dialog fills from, so the tests
// check only counts and a few dates by hand.
QStringList linesOf(int year)
{
    QStringList lines;
    for (const TSviatok& s : sviatkyRoka(year))
        lines << QString::fromStdString(s.displayLine());
    return lines;
}

// Shows `year` in the calendar and presses "Doplniť sviatky roka" from the keyboard.
void fillYear(Fixture& f, int year, int month = 5)
{
    // setCurrentPage changes the shown month without selecting a day. The fill button works on the
    // shown year.
    f.find<QCalendarWidget>("MonthCalendar1")->setCurrentPage(year, month);
    auto* b = f.find<QPushButton>("bDoplnitSviatky");
    // Focus first, so the Space key reaches the button.
    b->setFocus();
    QTest::keyClick(b, Qt::Key_Space);
}

} // namespace

// An empty file and an empty list. The button names the fixed clock's year, 2000, before the
// calendar is moved.
TEST(NastavenieTest, FillingAYearIntoAnEmptyListAddsItsDaysOffOnce)
{
    Fixture f(false);
    f.dir.write("sviatky.dat", "");
    f.open();
    EXPECT_EQ(f.find<QPushButton>("bDoplnitSviatky")->text(), "Doplniť sviatky roka 2000");
    auto* said = f.find<QLabel>("lDoplneneSviatky");
    EXPECT_EQ(said->text(), "");
    fillYear(f, 2026);
    EXPECT_EQ(f.holidays(), linesOf(2026));
    EXPECT_EQ(f.holidays().size(), 11);
    EXPECT_EQ(said->text(), "Doplnených 11 sviatkov roka 2026.");
    // Another month of the same year adds nothing, and the label says all of that year's holidays
    // are already listed.
    fillYear(f, 2026, 12); // another month of the same year adds nothing
    EXPECT_EQ(f.holidays(), linesOf(2026));
    EXPECT_EQ(said->text(), "Všetky sviatky roka 2026 už v zozname sú.");
    // Filling only changes the dialog's list. The file is written at OK.
    EXPECT_EQ(f.dir.read("sviatky.dat"), ""); // nothing is written before OK
    f.ok();
    std::vector<std::string> written;
    for (const QString& line : linesOf(2026))
        written.push_back(line.toStdString());
    // The written bytes must match encodeSviatky of the same lines, so the file takes the holiday
    // file's encoding and line ends.
    EXPECT_EQ(f.dir.read("sviatky.dat"), *encodeSviatky(written));
    EXPECT_TRUE(f.prompts.shown.empty());
}

TEST(NastavenieTest, FillingAYearKeepsTheUsersLinesAndAddsOnlyTheDatesTheyLack)
{
    // The fixture's file gives 01.01.2000 and 06.01.2000 under the user's own names.
    Fixture f; // 01.01.2000 and 06.01.2000 under the user's own names
    f.open();
    auto* lb = f.find<QListWidget>("lbSviatky");
    lb->setCurrentRow(1);
    // Adding with row 1 selected leaves the selection on row 1.
    f.addHoliday("Môj sviatok", QDate(2000, 4, 21)); // Good Friday 2000, under another name
    // The fill adds only dates not already listed and keeps the user's names. linesOf(2000) has 14
    // lines, 3 of which the user already covers, so 14 − 3 = 11 are appended. That matches the
    // label's 11 and the total of 3 + 11.
    fillYear(f, 2000);                               // the calendar opens on May 2000
    QStringList expected{"01.01.2000   Deň vzniku SR", "06.01.2000   Zjavenie Pána",
                         "21.04.2000   Môj sviatok"};
    for (const QString& line : linesOf(2000))
        if (!line.startsWith("01.01.") && !line.startsWith("06.01.") && !line.startsWith("21.04."))
            expected << line;
    EXPECT_EQ(f.holidays(), expected);
    EXPECT_EQ(f.holidays().size(), 3 + 11);
    EXPECT_EQ(lb->currentRow(), 1); // the selection stays where the user left it
    EXPECT_EQ(f.find<QLabel>("lDoplneneSviatky")->text(), "Doplnených 11 sviatkov roka 2000.");
}

// 2025: 17 November stopped being a day off; 2026: neither are 8 May and 15 September, for that
// year only. A line the user typed under the old law stays; the button never removes anything.
TEST(NastavenieTest, FillingTheYearsTheLawChangedFollowsEachYearsLaw)
{
    // The user's 17.11.2025 line stays after the fill. Filling 2025 adds 13 lines, so
    // linesOf(2025) holds 13 dates without 17 November, and the user's line comes before them.
    Fixture f(false);
    f.dir.write("sviatky.dat", "17.11.2025   De\xf2 boja za slobodu a demokraciu\r\n");
    f.open();
    fillYear(f, 2025);
    EXPECT_EQ(f.find<QLabel>("lDoplneneSviatky")->text(), "Doplnených 13 sviatkov roka 2025.");
    fillYear(f, 2026);
    fillYear(f, 2027);
    QStringList expected{"17.11.2025   Deň boja za slobodu a demokraciu"};
    expected << linesOf(2025) << linesOf(2026) << linesOf(2027);
    EXPECT_EQ(f.holidays(), expected);
    EXPECT_FALSE(f.holidays().contains("08.05.2026   Deň víťazstva nad fašizmom"));
    EXPECT_TRUE(f.holidays().contains("08.05.2027   Deň víťazstva nad fašizmom"));
    EXPECT_TRUE(f.holidays().contains("08.05.2025   Deň víťazstva nad fašizmom"));
    EXPECT_FALSE(f.holidays().contains("01.09.2025   Deň Ústavy Slovenskej republiky"));
    EXPECT_EQ(f.find<QLabel>("lDoplneneSviatky")->text(), "Doplnených 13 sviatkov roka 2027.");

    // Years before 1993 add nothing, and the label names the range 1993 to 2099.
    const int before = f.holidays().size();
    fillYear(f, 1992); // before the rules begin: said, nothing added
    EXPECT_EQ(f.holidays().size(), before);
    EXPECT_EQ(f.find<QLabel>("lDoplneneSviatky")->text(), "Sviatky poznám len pre roky 1993 až 2099.");
}

// Filling changes only the dialog's list, so Zavrieť afterwards leaves the file as it was.
TEST(NastavenieTest, ZavrietAfterFillingAYearLeavesTheHolidayFileAsItWas)
{
    Fixture f;
    const std::string before = f.dir.read("sviatky.dat");
    f.open();
    fillYear(f, 2000);
    EXPECT_GT(f.holidays().size(), 2);
    f.close();
    EXPECT_EQ(f.dir.read("sviatky.dat"), before);
}

// Sets a value on every page, presses OK and compares the whole hive file with a golden copy.
TEST(NastavenieTest, OkWritesTheHiveTheMeterReads)
{
    Fixture f;
    f.store("Tarifa", "Tarif", "domov.tfa");
    f.store("Vzhlad", "lCenaFontColor", "clRed");
    f.main->setKontrola(false);
    f.open();
    f.find<QSpinBox>("RxZdrzanie")->setValue(12);
    QTest::mouseClick(f.find<QCheckBox>("cbSpustPoStarte"), Qt::LeftButton);
    f.find<FilenameEdit>("FilenameEdit2")->setText("/opt/zvuky/pípnutie.wav");
    f.ok();
    std::string file = f.conf.read("registry.reg");
    // The program directory differs from run to run.
    const std::string dir = f.dir.path();
    // Each temp directory path in the file is replaced with a fixed path, so the golden copy does
    // not depend on the run.
    for (auto at = file.find(dir); at != std::string::npos; at = file.find(dir))
        file.replace(at, dir.size(), "/opt/Linkora");
    expectGolden(file, "dialog-ok.reg");
}

// Locking the hive fails, so OK raises one prompt naming the Vzhlad key. The dialog stays open,
// and neither the hive nor the holiday file changes. Once the lock can be taken again, the same OK
// goes through and writes the addition.
TEST(NastavenieTest, ARegistryErrorKeepsTheDialogOpenAndWritesNothingElse)
{
    Fixture f;
    f.open();
    const std::string before = f.dir.read("sviatky.dat");
    f.addHoliday("Nový rok", QDate(2001, 1, 1));
    // The hive cannot be locked: nothing of the save reaches it.
    std::filesystem::remove(f.conf.file("registry.reg.lock"));
    std::filesystem::create_directory(f.conf.file("registry.reg.lock"));
    const std::string hiveBefore = f.conf.read("registry.reg");
    f.prompts.shown.clear();
    f.ok();
    EXPECT_EQ(f.prompts.texts(), std::vector<std::string>{"Failed to create key " + kSpy + "\\Vzhlad"});
    EXPECT_TRUE(f.dlg->isVisible());
    EXPECT_EQ(f.conf.read("registry.reg"), hiveBefore);
    EXPECT_EQ(f.dir.read("sviatky.dat"), before);

    std::filesystem::remove(f.conf.file("registry.reg.lock"));
    f.prompts.shown.clear();
    f.ok(); // once the hive can be written, OK goes through
    EXPECT_TRUE(f.prompts.shown.empty());
    EXPECT_FALSE(f.dlg->isVisible());
    EXPECT_NE(f.dir.read("sviatky.dat").find("Nov\xfd rok"), std::string::npos);
}

TEST(NastavenieTest, TheMenuCommandOpensTheDialogModally)
{
    Fixture f;
    // Routes the menu command to Nastavenie1Click with the test's hive.
    f.main->onNastavenie = [&] { Nastavenie1Click(*f.main, f.hive); };
    bool seen = false;
    // trigger() blocks while the modal dialog runs, so a zero timer, which fires once that
    // dialog's event loop starts, is where the dialog is inspected and closed. The ASSERT returns
    // only from the lambda.
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        seen = d->windowTitle() == "Nastavenie";
        d->findChild<QToolButton*>("sbZavriet")->click();
    });
    f.main->Nastavenie1->trigger();
    EXPECT_TRUE(seen);
}

} // namespace

// The stored name differs from the file's only in case and is still chosen. The template's
// description is "nova". An edit closed with Zavrieť is not written, and the same edit confirmed
// with OK is. Deleting removes the file at once, and only that file.
TEST(NastavenieTest, TheEditedTariffIsWrittenByOkOnlyAndADeletedOneStaysDeleted)
{
    Fixture f;
    f.dir.write("Domov.tfa", std::string(kTarifaTemplate));
    f.dir.write("Praca.tfa", std::string(kTarifaTemplate));
    f.store("Tarifa", "Tarif", "domov.TFA");
    const std::string before = f.dir.read("Domov.tfa");

    // Shown: the tariff in use is loaded; an edit closed with Zavrieť is not written.
    f.open();
    EXPECT_EQ(f.find<QComboBox>("cbTarifa")->currentText(), "Domov.tfa");
    EXPECT_EQ(f.find<QLineEdit>("PopisTarify")->text(), "nova");
    auto* popis = f.find<QLineEdit>("PopisTarify");
    popis->selectAll();
    type(popis, "Doma");
    f.close();
    EXPECT_EQ(f.dir.read("Domov.tfa"), before);

    // The same edit confirmed with OK is written, and the next opening reads it back.
    f.open();
    popis = f.find<QLineEdit>("PopisTarify");
    popis->selectAll();
    type(popis, "Doma");
    f.ok();
    EXPECT_EQ(f.dlg->result(), QDialog::Accepted);
    EXPECT_NE(f.dir.read("Domov.tfa"), before);
    f.open();
    EXPECT_EQ(f.find<QLineEdit>("PopisTarify")->text(), "Doma");

    // Deleting takes effect at once and stays so when the dialog is then closed.
    QTest::mouseClick(f.find<QPushButton>("bZmazatTarifu"), Qt::LeftButton);
    f.close();
    EXPECT_FALSE(std::filesystem::exists(f.dir.file("Domov.tfa")));
    EXPECT_TRUE(std::filesystem::exists(f.dir.file("Praca.tfa")));
}

namespace {

// The keys that close or confirm a dialog, as the keyboard sends them.
struct DialogKey
{
    // Key, modifiers and a name for test traces.
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* name;
};
const DialogKey kEscape{Qt::Key_Escape, Qt::NoModifier, "Escape"};
// Return and keypad Enter differ in key code and in KeypadModifier, and each test below runs with
// both.
const DialogKey kEnterKeys[] = {{Qt::Key_Return, Qt::NoModifier, "Return"},
                                {Qt::Key_Enter, Qt::KeypadModifier, "keypad Enter"}};

void press(QWidget* w, const DialogKey& k)
{
    QTest::keyClick(w, k.key, k.modifiers);
}

// Clicks the centre of the item's rectangle inside the viewport, so the list gets a real mouse
// click rather than a programmatic change of row.
void clickLine(QListWidget* l, int i)
{
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(i)).center());
}

// Opens the popup, moves its view to the entry and presses Return there, as a user choosing from
// an open list does.
void chooseEntry(QComboBox* cb, const QString& name)
{
    const int i = cb->findText(name);
    ASSERT_GE(i, 0) << name.toStdString();
    cb->showPopup();
    cb->setCurrentIndex(i);
    cb->view()->setCurrentIndex(cb->model()->index(i, 0));
    QTest::keyClick(cb->view(), Qt::Key_Return);
}

} // namespace

// Sets up edits on three kinds of data: a tariff description, a band selection and a holiday.
// Escape is then pressed twice on each page's input controls, and the dialog must stay open.
TEST(NastavenieKeysTest, EscapeNeverClosesTheDialogNorDropsAnEdit)
{
    Fixture f;
    f.dir.write("Domov.tfa", std::string(kTarifaTemplate));
    f.store("Tarifa", "Tarif", "Domov.tfa");
    f.open();
    auto* tabs = f.find<QTabWidget>("PageControl1");
    auto* popis = f.find<QLineEdit>("PopisTarify");
    popis->selectAll();
    type(popis, "Doma");
    clickLine(f.find<QListWidget>("lbPasma"), 0);
    f.addHoliday("Nový rok", QDate(2001, 1, 1));
    const QStringList holidays = f.holidays();

    // Every page, with the controls a user types into focused; twice, as a user does who wants
    // the dialog gone.
    const std::pair<int, const char*> focused[] = {
        {0, "cbTarifa"}, {0, "PopisTarify"}, {0, "zacPasma"}, {0, "cenaImp"},    {0, "lbPasma"},
        {1, "eSviatok"}, {1, "lbSviatky"},   {2, "eLeft"},    {3, "RxZdrzanie"}, {3, "cbKontrola"},
    };
    for (const auto& [page, name] : focused) {
        tabs->setCurrentIndex(page);
        QWidget* w = f.find<QWidget>(name);
        // On an editable combo box, keys go to its line edit, where the user types.
        if (auto* cb = qobject_cast<QComboBox*>(w))
            w = cb->lineEdit();
        press(w, kEscape);
        press(w, kEscape);
        ASSERT_TRUE(f.dlg->isVisible()) << name;
    }
    // On "Vzhľad" the first Escape clears the selection, the second one does nothing.
    tabs->setCurrentIndex(2);
    auto* cena = f.find<QLabel>("lCena");
    // Press and release at the label's corner selects it on the Vzhľad page.
    QTest::mousePress(cena, Qt::LeftButton, {}, QPoint(1, 1));
    QTest::mouseRelease(cena, Qt::LeftButton, {}, QPoint(1, 1));
    auto* vzhlad = f.dlg->tsVzhlad;
    ASSERT_EQ(vzhlad->selection(), cena);
    // The first Escape goes to the stretch handle and clears the selection. A second Escape, sent
    // to the dialog, must still leave it open.
    press(vzhlad->StretchHandle1, kEscape); // the handle took the focus
    EXPECT_EQ(vzhlad->selection(), nullptr);
    press(f.dlg.get(), kEscape);
    ASSERT_TRUE(f.dlg->isVisible());

    // Every edit is still there, and OK saves it.
    EXPECT_EQ(popis->text(), "Doma");
    EXPECT_EQ(f.holidays(), holidays);
    f.ok();
    EXPECT_EQ(f.dlg->result(), QDialog::Accepted);
    // The tariff file read back after OK holds the description typed before all the Escape
    // presses.
    EXPECT_EQ(NacitajTarifu(f.dir.file("Domov.tfa"), f.prompts)->tarifa.popis, "Doma");
}

// Typing a name into the tariff box and pressing Enter keeps the dialog open and the typed text,
// and enables the new-tariff button. It creates no file, neither with a doubled extension nor
// under a new name, and loads no bands.
TEST(NastavenieKeysTest, EnterInTheTariffListOnlyMarksTypingUnlessTheListIsOpen)
{
    for (const DialogKey& enter : kEnterKeys) {
        SCOPED_TRACE(enter.name);
        Fixture f;
        f.dir.write("Audit.tfa", std::string(kTarifaTemplate));
        f.dir.write("Domov.tfa", std::string(kTarifaTemplate));
        f.open();
        auto* cb = f.find<QComboBox>("cbTarifa");
        for (const char* typed : {"Audit", "Audit.tfa", "Nový"}) {
            cb->lineEdit()->selectAll();
            type(cb->lineEdit(), QString::fromUtf8(typed));
            press(cb->lineEdit(), enter);
            EXPECT_TRUE(f.dlg->isVisible()) << typed;
            EXPECT_EQ(cb->currentText(), QString::fromUtf8(typed));
            EXPECT_TRUE(f.find<QPushButton>("bNovaTarifa")->isEnabled()) << typed;
        }
        EXPECT_FALSE(std::filesystem::exists(f.dir.file("Audit.tfa.tfa")));
        EXPECT_FALSE(std::filesystem::exists(pathFromUtf8(f.dir.file("Nový.tfa"))));
        EXPECT_EQ(f.find<QListWidget>("lbPasma")->count(), 0);

        // With the list open, Enter chooses the entry under the cursor and loads it.
        cb->showPopup();
        const int i = cb->findText("Domov.tfa");
        cb->view()->setCurrentIndex(cb->model()->index(i, 0));
        press(cb->view(), enter);
        EXPECT_EQ(cb->currentText(), "Domov.tfa");
        EXPECT_EQ(f.find<QListWidget>("lbPasma")->count(), 2);
        EXPECT_EQ(f.find<QLineEdit>("PopisTarify")->text(), "nova");
        EXPECT_TRUE(f.dlg->isVisible());
    }
}

// No push button is default or auto-default, so Enter in any field triggers none. The holiday
// list, the band count and the single tariff entry must be unchanged afterwards.
TEST(NastavenieKeysTest, EnterInAFieldPressesNoButton)
{
    for (const DialogKey& enter : kEnterKeys) {
        SCOPED_TRACE(enter.name);
        Fixture f;
        f.dir.write("Domov.tfa", std::string(kTarifaTemplate));
        f.store("Tarifa", "Tarif", "Domov.tfa");
        f.open();
        for (QPushButton* b : f.dlg->findChildren<QPushButton*>())
            EXPECT_FALSE(b->isDefault() || b->autoDefault()) << b->objectName().toStdString();
        const QStringList holidays = f.holidays();
        const int bands = f.find<QListWidget>("lbPasma")->count();
        clickLine(f.find<QListWidget>("lbPasma"), 0);
        auto* name = f.find<QLineEdit>("eSviatok");
        type(name, "Deň");
        ASSERT_TRUE(f.find<QPushButton>("bPridatSviatok")->isEnabled());
        for (const char* field : {"zacPasma", "konPasma", "dlzkaImp", "cenaImp", "PopisTarify", "eSviatok"})
            press(f.find<QLineEdit>(field), enter);
        press(f.find<QSpinBox>("RxZdrzanie"), enter);
        press(f.find<QListWidget>("lbSviatky"), enter);
        EXPECT_TRUE(f.dlg->isVisible());
        EXPECT_EQ(f.holidays(), holidays);
        EXPECT_EQ(f.find<QListWidget>("lbPasma")->count(), bands);
        EXPECT_EQ(f.find<QComboBox>("cbTarifa")->count(), 1);
    }
}

// A read-only tariff file makes OK fail with a prompt naming the file and the read-only cause. The
// edit stays in the field, and the file keeps its template bytes.
TEST(NastavenieKeysTest, AFailedTariffWriteIsShownAndARetryWritesOnlyWhatIsLeft)
{
    namespace fs = std::filesystem;
    Fixture f;
    f.dir.write("Domov.tfa", std::string(kTarifaTemplate));
    f.store("Tarifa", "Tarif", "Domov.tfa");
    f.open();
    auto* popis = f.find<QLineEdit>("PopisTarify");
    popis->selectAll();
    type(popis, "Doma");
    fs::permissions(f.dir.file("Domov.tfa"), fs::perms::owner_read);

    f.ok();
    EXPECT_TRUE(f.dlg->isVisible());
    ASSERT_EQ(f.prompts.shown.size(), 1u);
    EXPECT_NE(f.prompts.shown[0].text.find(f.dir.file("Domov.tfa")), std::string::npos);
    EXPECT_NE(f.prompts.shown[0].text.find("iba na čítanie"), std::string::npos);
    EXPECT_EQ(popis->text(), "Doma");
    EXPECT_EQ(f.dir.read("Domov.tfa"), kTarifaTemplate);

    // The holiday list was written by that OK; the retry leaves it alone.
    f.dir.write("sviatky.dat", "01.05.2000   Zapísané inde\r\n");
    f.prompts.shown.clear();
    f.ok();
    EXPECT_TRUE(f.dlg->isVisible());
    EXPECT_EQ(f.prompts.shown.size(), 1u);
    EXPECT_EQ(f.dir.read("sviatky.dat"), "01.05.2000   Zapísané inde\r\n");

    // With write permission back, the third OK writes only the tariff and accepts.
    fs::permissions(f.dir.file("Domov.tfa"), fs::perms::owner_read | fs::perms::owner_write);
    f.ok();
    EXPECT_EQ(f.dlg->result(), QDialog::Accepted);
    EXPECT_EQ(NacitajTarifu(f.dir.file("Domov.tfa"), f.prompts)->tarifa.popis, "Doma");
}

// Two prompts are raised: the question about replacing, answered by the recorder, and then a
// refusal naming the read-only file. The file keeps its content, and no empty tariff is loaded in
// its place.
TEST(NastavenieKeysTest, ReplacingAReadOnlyTariffIsRefusedAndShown)
{
    namespace fs = std::filesystem;
    Fixture f;
    f.dir.write("Audit.tfa", "old");
    fs::permissions(f.dir.file("Audit.tfa"), fs::perms::owner_read);
    f.open();
    auto* cb = f.find<QComboBox>("cbTarifa");
    cb->lineEdit()->selectAll();
    type(cb->lineEdit(), "Audit");
    f.prompts.shown.clear();
    QTest::mouseClick(f.find<QPushButton>("bNovaTarifa"), Qt::LeftButton); // Yes: replace
    ASSERT_EQ(f.prompts.shown.size(), 2u);
    EXPECT_NE(f.prompts.shown[1].text.find(f.dir.file("Audit.tfa")), std::string::npos);
    EXPECT_EQ(f.dir.read("Audit.tfa"), "old");
    EXPECT_EQ(f.find<QListWidget>("lbPasma")->count(), 0); // nothing loaded as if it were new
    // Gives the file full permissions again before the temporary directory is removed.
    fs::permissions(f.dir.file("Audit.tfa"), fs::perms::owner_all);
}

TEST(NastavenieKeysTest, TheOnlyWeekendBandStaysTheWeekendBand)
{
    Fixture f;
    f.dir.write("Domov.tfa", std::string(kTarifaTemplate));
    f.store("Tarifa", "Tarif", "Domov.tfa");
    f.open();
    clickLine(f.find<QListWidget>("lbPasma"), 1);
    auto* working = f.find<QRadioButton>("RadioGroup2_0");
    auto* weekend = f.find<QRadioButton>("RadioGroup2_1");
    ASSERT_TRUE(weekend->isChecked());
    f.prompts.shown.clear();
    // On the round button itself: the item is wider than its text.
    QTest::mouseClick(working, Qt::LeftButton, {}, QPoint(6, working->height() / 2));
    ASSERT_EQ(f.prompts.shown.size(), 1u);
    EXPECT_EQ(f.prompts.shown[0].text, kWeekendKept);
    EXPECT_EQ(f.prompts.shown[0].caption, "Info");
    EXPECT_EQ(f.prompts.shown[0].icon, IPrompts::Icon::Information);
    EXPECT_TRUE(weekend->isChecked());
    // By the keyboard too.
    weekend->setFocus();
    QTest::keyClick(weekend, Qt::Key_Up);
    EXPECT_TRUE(weekend->isChecked());
    f.ok();
    EXPECT_EQ(f.dlg->result(), QDialog::Accepted);
    EXPECT_EQ(f.dir.read("Domov.tfa"), kTarifaTemplate);
}

// The stored name differs from the file's in the case of non-ASCII letters too, and the file is
// still chosen and its two bands loaded.
TEST(NastavenieKeysTest, ATariffNamedInAnyLetterCaseIsPreselected)
{
    Fixture f;
    f.dir.write("Voľný.tfa", std::string(kTarifaTemplate));
    f.store("Tarifa", "Tarif", "VOĽNÝ.TFA");
    f.open();
    EXPECT_EQ(f.find<QComboBox>("cbTarifa")->currentText(), QStringLiteral("Voľný.tfa"));
    EXPECT_EQ(f.find<QListWidget>("lbPasma")->count(), 2);
}

// A letter the meter's code page cannot hold is refused where it is typed, with a prompt naming
// it, and the box stays empty. A name the code page can hold is accepted, and the new-tariff
// button creates a file under that name.
TEST(NastavenieKeysTest, ANameTheMetersCodePageCannotHoldIsRefusedWhereTyped)
{
    Fixture f;
    f.open();
    auto* cb = f.find<QComboBox>("cbTarifa");
    f.prompts.shown.clear();
    type(cb->lineEdit(), QStringLiteral("Жук"));
    // Lets queued events run, in case the refusal is carried out through the event loop.
    QCoreApplication::processEvents();
    EXPECT_EQ(cb->currentText(), QString());
    ASSERT_FALSE(f.prompts.shown.empty());
    EXPECT_NE(f.prompts.shown[0].text.find("Ж"), std::string::npos);
    type(cb->lineEdit(), QStringLiteral("Voľný"));
    EXPECT_EQ(cb->currentText(), QStringLiteral("Voľný"));
    QTest::mouseClick(f.find<QPushButton>("bNovaTarifa"), Qt::LeftButton);
    EXPECT_TRUE(std::filesystem::exists(pathFromUtf8(f.dir.file("Voľný.tfa"))));
    // No file in the program directory may have a name containing the refused letter.
    for (const auto& e : std::filesystem::directory_iterator(pathFromUtf8(f.dir.path())))
        EXPECT_EQ(utf8FromPath(e.path().filename()).find("Ж"), std::string::npos);
}

TEST(NastavenieKeysTest, BandFieldsAreEmptyWhileNoBandIsShown)
{
    Fixture f;
    // Three bands: day, night, and a weekend band covering the whole day.
    TTarifa t{"iná",
              {TPasmo{timeOfDay(7, 0, 0), timeOfDay(18, 59, 59), 150, 90, false},
               TPasmo{timeOfDay(19, 0, 0), timeOfDay(6, 59, 59), 80, 240, false},
               TPasmo{0, timeOfDay(23, 59, 59), 80, 240, true}}};
    ASSERT_TRUE(UlozTarifu(f.dir.file("Ina.tfa"), t, 3, f.prompts));
    f.dir.write("Domov.tfa", std::string(kTarifaTemplate));
    f.store("Tarifa", "Tarif", "Ina.tfa");
    f.open();
    auto* cb = f.find<QComboBox>("cbTarifa");
    const char* fields[] = {"zacPasma", "konPasma", "dlzkaImp", "cenaImp"};
    for (const char* field : fields)
        EXPECT_EQ(f.find<QLineEdit>(field)->displayText(), QString()) << field;
    clickLine(f.find<QListWidget>("lbPasma"), 0);
    EXPECT_EQ(f.find<QLineEdit>("zacPasma")->displayText(), "07:00:00");
    // A price of 150 is shown as 01,50: two digits either side of a comma.
    EXPECT_EQ(f.find<QLineEdit>("cenaImp")->displayText(), "01,50");

    // After another tariff is chosen, the fields are empty and disabled and neither radio button
    // is checked, until a band line is clicked again.
    chooseEntry(cb, "Domov.tfa");
    for (const char* field : fields) {
        EXPECT_EQ(f.find<QLineEdit>(field)->displayText(), QString()) << field;
        EXPECT_FALSE(f.find<QLineEdit>(field)->isEnabled()) << field;
    }
    EXPECT_FALSE(f.find<QRadioButton>("RadioGroup2_0")->isChecked());
    EXPECT_FALSE(f.find<QRadioButton>("RadioGroup2_1")->isChecked());
    clickLine(f.find<QListWidget>("lbPasma"), 1);
    EXPECT_EQ(f.find<QLineEdit>("konPasma")->displayText(), "23:59:59");
    EXPECT_TRUE(f.find<QRadioButton>("RadioGroup2_1")->isChecked());
}

TEST(NastavenieKeysTest, ClickingTheSelectedBandLineShowsItsBandAgain)
{
    Fixture f;
    f.dir.write("Domov.tfa", std::string(kTarifaTemplate));
    f.store("Tarifa", "Tarif", "Domov.tfa");
    f.open();
    auto* lb = f.find<QListWidget>("lbPasma");
    clickLine(lb, 0);
    // Pasted digits pass the edit mask but not the time rules: the band keeps its value.
    auto* zac = f.find<QLineEdit>("zacPasma");
    // The clipboard gives digits that fill the time mask as 99:99:99. The band keeps its start of
    // 0.0, because the time is not valid.
    QApplication::clipboard()->setText(QStringLiteral("999999"));
    zac->selectAll();
    QTest::keyClick(zac, Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(zac->displayText(), "99:99:99");
    EXPECT_EQ(f.dlg->tsTarify->editor().band(0).zaciatok, 0.0);
    // Clicking the already selected line reloads the fields from the band, so the field shows
    // 00:00:00 again.
    clickLine(lb, 0);
    EXPECT_EQ(zac->displayText(), "00:00:00");
}

TEST(NastavenieKeysTest, SavingOverALinkWritesItsFileAndKeepsTheLink)
{
    namespace fs = std::filesystem;
    Fixture f;
    test::TempDir elsewhere;
    elsewhere.write("Domov.tfa", std::string(kTarifaTemplate));
    elsewhere.write("sviatky.dat", "01.01.2000   Nový rok\r\n");
    // The tariff, the holiday file and the hive file are all links into another folder.
    fs::create_symlink(elsewhere.file("Domov.tfa"), f.dir.file("Domov.tfa"));
    fs::remove(f.dir.file("sviatky.dat"));
    fs::create_symlink(elsewhere.file("sviatky.dat"), f.dir.file("sviatky.dat"));
    // The hive too: its file lives elsewhere, its link where the program looks.
    f.store("Tarifa", "Tarif", "Domov.tfa");
    fs::rename(f.conf.file("registry.reg"), elsewhere.file("registry.reg"));
    fs::create_symlink(elsewhere.file("registry.reg"), f.conf.file("registry.reg"));

    f.open();
    auto* popis = f.find<QLineEdit>("PopisTarify");
    popis->selectAll();
    type(popis, "Doma");
    f.addHoliday("Deň", QDate(2001, 9, 1));
    f.find<QSpinBox>("RxZdrzanie")->setValue(7);
    // After OK, each link is still a link, and the saved content is found in the files they point
    // to.
    f.ok();
    ASSERT_EQ(f.dlg->result(), QDialog::Accepted);
    for (const char* link : {"Domov.tfa", "sviatky.dat"})
        EXPECT_TRUE(fs::is_symlink(f.dir.file(link))) << link;
    EXPECT_TRUE(fs::is_symlink(f.conf.file("registry.reg")));
    EXPECT_EQ(NacitajTarifu(elsewhere.file("Domov.tfa"), f.prompts)->tarifa.popis, "Doma");
    EXPECT_NE(elsewhere.read("sviatky.dat").find("01.09.2001   De"), std::string::npos);
    EXPECT_NE(elsewhere.read("registry.reg").find("Zdrzanie"), std::string::npos);
}

// ---- Issue 29 ----

// An emptied "Korekcia prihlasenia" is never stored as the value it showed before: OK says which
// field is empty and stays; leaving the field shows the value again.
TEST(NastavenieKeysTest, AnEmptiedLoginCorrectionIsRefusedByOkAndRestoredWhenLeft)
{
    Fixture f;
    f.store("Prenos", "Zdrzanie", "99");
    f.open();
    // The window must be active for keyboard focus to land on the spin box.
    f.dlg->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.dlg.get()));
    auto* tabs = f.find<QTabWidget>("PageControl1");
    // The fourth page is opened by clicking its tab, as a user does.
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(3).center());
    ASSERT_EQ(tabs->currentIndex(), 3);
    auto* spin = f.find<QSpinBox>("RxZdrzanie");
    spin->setFocus(Qt::MouseFocusReason);
    ASSERT_TRUE(spin->hasFocus());
    // Ctrl+A selects the whole text, so Backspace leaves the field empty.
    QTest::keyClick(spin, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(spin, Qt::Key_Backspace);
    ASSERT_EQ(spin->text(), "");
    f.prompts.shown.clear();
    f.ok(); // the bar's buttons take no focus: the field stays empty
    EXPECT_TRUE(f.dlg->isVisible());
    // OK names the empty field and the allowed range, 0 to 99, and stays open on the field's page
    // with the field focused. It writes nothing: Zdrzanie keeps 99, and no Vzhlad key is created.
    EXPECT_EQ(
        f.prompts.texts(),
        std::vector<std::string>{"Pole „Korekcia prihlasenia“ je prázdne. Zadajte počet sekúnd od 0 do 99."});
    EXPECT_EQ(tabs->currentIndex(), 3); // the page of the field, with the field to type in
    EXPECT_TRUE(spin->hasFocus());
    EXPECT_EQ(f.stored(kSpy + "\\Prenos", "Zdrzanie"), "99");
    EXPECT_FALSE(f.hive.keyExists(kSpy + "\\Vzhlad"));

    // Typed again, it is stored.
    QTest::keyClicks(spin, "7");
    f.ok();
    EXPECT_EQ(f.dlg->result(), QDialog::Accepted);
    EXPECT_EQ(f.stored(kSpy + "\\Prenos", "Zdrzanie"), "7");

    // Emptied and left with Tab, it shows its value again at once.
    f.open();
    f.dlg->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.dlg.get()));
    f.find<QTabWidget>("PageControl1")->setCurrentIndex(3);
    spin = f.find<QSpinBox>("RxZdrzanie");
    spin->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(spin, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(spin, Qt::Key_Backspace);
    ASSERT_EQ(spin->text(), "");
    // Leaving the emptied field with Tab shows the last accepted value, 7, at once, and OK then
    // stores 7 without a prompt.
    QTest::keyClick(spin, Qt::Key_Tab);
    EXPECT_FALSE(spin->hasFocus());
    EXPECT_EQ(spin->text(), "7");
    f.prompts.shown.clear();
    f.ok();
    EXPECT_TRUE(f.prompts.shown.empty());
    EXPECT_EQ(f.stored(kSpy + "\\Prenos", "Zdrzanie"), "7");
}

namespace {

// Whether every line of a label's text is on the label, inside its group's frame.
void expectWhole(QLabel* l, QWidget* group)
{
    // The label's height must hold its text wrapped at its width. Its bottom must stay inside the
    // group's contents rectangle, and its font must not shrink below 6 points.
    SCOPED_TRACE(l->text().toStdString());
    EXPECT_GE(l->height(), l->heightForWidth(l->width()));
    EXPECT_LE(l->geometry().bottom(), group->contentsRect().bottom());
    EXPECT_GE(l->font().pointSizeF(), 6.0);
}

} // namespace

// "Doplniť sviatky roka" names the year it fills, the one the calendar shows, and follows the
// calendar's pages; its results are never cut, in Slovak or in English.
TEST(NastavenieKeysTest, TheHolidayButtonNamesItsYearAndItsResultsAreWhole)
{
    // Runs once in each language. Each run builds a new fixture after installLanguage, so the
    // dialog is made with that language's texts.
    for (const Language language : {Language::Slovak, Language::English}) {
        SCOPED_TRACE(language == Language::English ? "English" : "Slovak");
        installLanguage(*qApp, language);
        Fixture f(false);
        f.dir.write("sviatky.dat", "");
        f.open();
        auto* tabs = f.find<QTabWidget>("PageControl1");
        tabs->setCurrentIndex(1);
        auto* button = f.find<QPushButton>("bDoplnitSviatky");
        auto* said = f.find<QLabel>("lDoplneneSviatky");
        auto* group = f.find<QGroupBox>("GroupBox3");
        const QString fill =
            language == Language::English ? "Add the holidays of %1" : "Doplniť sviatky roka %1";
        EXPECT_EQ(button->text(), fill.arg(2000)); // the calendar opens on May 2000
        // The button must fit its text plus 8 pixels.
        EXPECT_LE(button->fontMetrics().horizontalAdvance(button->text()) + 8, button->width());

        // Eight pages on from the keyboard: January 2001.
        auto* calendar = f.find<QCalendarWidget>("MonthCalendar1");
        QWidget* days = calendar->findChild<QAbstractItemView*>();
        ASSERT_NE(days, nullptr);
        days->setFocus();
        // Eight PageDown presses from May 2000 give January 2001, since May plus 8 months is
        // January of the next year.
        for (int i = 0; i < 8; ++i)
            QTest::keyClick(days, Qt::Key_PageDown);
        ASSERT_EQ(calendar->yearShown(), 2001);
        EXPECT_EQ(button->text(), fill.arg(2001));
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_EQ(f.holidays(), linesOf(2001));
        expectWhole(said, group);
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_EQ(said->text(), language == Language::English
                                    ? "All the holidays of 2001 are already in the list."
                                    : "Všetky sviatky roka 2001 už v zozname sú.");
        expectWhole(said, group);
        // A screenshot is saved only when EVIDOR_SHOT_DIR is set.
        if (const char* out = std::getenv("EVIDOR_SHOT_DIR"))
            f.dlg->grab().save(QString::fromLocal8Bit(out) + (language == Language::English
                                                                  ? "/sviatky-en-2001.png"
                                                                  : "/sviatky-sk-2001.png"));

        // Back to 1992, before the rules: the years it knows, whole.
        for (int i = 0; i < 9 * 12; ++i)
            QTest::keyClick(days, Qt::Key_PageUp);
        ASSERT_EQ(calendar->yearShown(), 1992);
        EXPECT_EQ(button->text(), fill.arg(1992));
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_EQ(said->text(), language == Language::English
                                    ? "Holidays are known only for the years 1993 to 2099."
                                    : "Sviatky poznám len pre roky 1993 až 2099.");
        expectWhole(said, group);

        // A wider font, as another screen's resolution gives, wraps the text onto a second line.
        QFont wider = group->font();
        // A font 1.25 times larger makes the label wrap. The next click rewrites it, and it must
        // then be at least two lines tall and still fit the group.
        wider.setPointSizeF(wider.pointSizeF() * 1.25);
        group->setFont(wider);
        QTest::mouseClick(button, Qt::LeftButton);
        expectWhole(said, group);
        EXPECT_GE(said->height(), 2 * said->fontMetrics().lineSpacing());
        if (const char* out = std::getenv("EVIDOR_SHOT_DIR"))
            f.dlg->grab().save(QString::fromLocal8Bit(out) +
                               (language == Language::English ? "/sviatky-en.png" : "/sviatky-sk.png"));
    }
    // Slovak is put back so later tests see Slovak texts.
    installLanguage(*qApp, Language::Slovak);
}
