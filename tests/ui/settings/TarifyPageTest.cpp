// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/settings/TarifyPage.h"

#include "Cli.h"
#include "app/Translations.h"
#include "support/RecordingPrompts.h"
#include "support/TempDir.h"
#include "support/WhenBox.h"
#include "tariff/Tarifa.h"
#include "widgets/QtPrompts.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

using namespace evidor;
using Answer = IPrompts::Answer;

namespace {

// Builds a band from start and end times of day, an impulse length in seconds and a price in
// hundredths; note that the initializer takes the price before the length, so band(7, 0, 0, 18,
// 59, 59, 120, 150) is a band from 07:00:00 to 18:59:59 with 120 s impulses at 150, shown as
// "02:00" and "01,50".
TPasmo band(int h1, int m1, int s1, int h2, int m2, int s2, int length, int price, bool weekend = false)
{
    return {timeOfDay(h1, m1, s1), timeOfDay(h2, m2, s2), price, length, weekend};
}

using Files = std::vector<std::pair<std::string, std::string>>;

// The page on a program directory of its own, shown at the size the dialog gives it.
struct Page
{
    // Each Page gets its own temporary program directory, so tests never see each other's tariff
    // files.
    test::TempDir dir;
    // Records every prompt text, the boxes shown with caption, icon and buttons, and "tone"
    // events; a test preloads the answers it should give, in order.
    test::RecordingPrompts prompts;
    std::unique_ptr<TarifyPage> page;

    // With no argument the folder holds one file, a.tfa, with the template bytes; Files{} gives an
    // empty folder.
    explicit Page(Files files = {{"a.tfa", std::string(kTarifaTemplate)}})
    {
        for (const auto& [name, bytes] : files)
            dir.write(name, bytes);
        page = std::make_unique<TarifyPage>(dir.path(), prompts);
        // The page is sized and shown before the list is filled, so item rectangles exist and the
        // mouse clicks of clickLine and chooseValidity land on laid-out widgets.
        page->resize(585, 385);
        page->show();
        page->fillTariffList();
    }
    TarifyPage& p() { return *page; }
    const TarifaEditor& e() { return page->editor(); }
    QStringList entries()
    {
        QStringList out;
        // Collects the drop-down entries in list order, which follows the directory listing.
        for (int i = 0; i < p().cbTarifa->count(); ++i)
            out << p().cbTarifa->itemText(i);
        return out;
    }
    QStringList lines()
    {
        QStringList out;
        // Collects the band list captions, such as "1. pásmo".
        for (int i = 0; i < p().lbPasma->count(); ++i)
            out << p().lbPasma->item(i)->text();
        return out;
    }
    // Picks an entry from the drop-down list, as a mouse click does.
    void choose(const QString& name)
    {
        // The drop-down handler runs first, as when the popup opens, and then the activation
        // signal is emitted by hand, since setCurrentIndex alone does not emit activated.
        p().cbTarifaDropDown();
        const int i = p().cbTarifa->findText(name);
        // An ASSERT here returns only from choose, not from the calling test, which then goes on
        // with the current choice unchanged.
        ASSERT_GE(i, 0) << name.toStdString();
        p().cbTarifa->setCurrentIndex(i);
        emit p().cbTarifa->activated(i);
    }
    // Types into the editable combo box, which runs the page's per-keystroke handling of a typed
    // tariff name.
    void type(const QString& text) { QTest::keyClicks(p().cbTarifa, text); }
    void clickLine(int i)
    {
        QListWidget* l = p().lbPasma;
        // Clicks the centre of the item's rectangle in the viewport, so selection goes through the
        // list's own mouse handling.
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(i)).center());
    }
    // Types keys into a band field from the caret position given.
    void typeAt(QLineEdit* edit, int caret, const QString& keys)
    {
        // The band fields hold masked text; the KeyFilters test shows typed digits replacing the
        // characters from the caret on rather than inserting.
        edit->setCursorPosition(caret);
        QTest::keyClicks(edit, keys);
    }
    void chooseValidity(int item)
    {
        // Item 0 is the working-day choice and item 1 the weekend choice.
        QRadioButton* b = p().RadioGroup2Items[item];
        b->setFocus(Qt::MouseFocusReason);
        // Clicks near the left edge, where the radio indicator sits, halfway down the button.
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(5, b->height() / 2));
    }
    int count(const std::string& text)
    {
        // Counts how many recorded prompts had exactly this text, so repeated messages can be
        // counted.
        const auto t = prompts.texts();
        return static_cast<int>(std::count(t.begin(), t.end(), text));
    }
    // Counts warning beeps, which the prompts record as "tone" events in the same list as boxes.
    int tones() { return static_cast<int>(std::count(prompts.events.begin(), prompts.events.end(), "tone")); }
};

// Types any text, letters outside ASCII too, as key presses.
void typeText(QWidget* w, const QString& text)
{
    // Each character goes as a press and a release with no key code and the character as the event
    // text, so letters that have no Qt key code arrive as typed text.
    for (const QChar c : text) {
        QTest::sendKeyEvent(QTest::Press, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

QString text(QLineEdit* e)
{
    // displayText rather than text, so unfilled mask positions appear as they are shown on screen.
    return e->displayText();
}

} // namespace

TEST(TarifyPageTest, ControlsAsTheFormHasThem)
{
    Page t;
    auto& p = t.p();
    // Looks the controls up by object name, so renaming one in the form breaks this test.
    for (const char* name : {"cbTarifa", "bNovaTarifa", "bZmazatTarifu", "PopisTarify", "lbPasma", "zacPasma",
                             "konPasma", "dlzkaImp", "cenaImp", "RadioGroup2", "bNovePasmo", "bZmazatPasmo"})
        EXPECT_NE(p.findChild<QWidget*>(QString::fromLatin1(name)), nullptr) << name;
    EXPECT_EQ(p.findChild<QGroupBox*>("GroupBox1")->title(), " Súbor s tarifou ");
    EXPECT_EQ(p.findChild<QGroupBox*>("GroupBox2")->title(), " Nastavenie tarifikácie ");
    EXPECT_EQ(p.bNovaTarifa->text(), "Nová tarifa");
    EXPECT_EQ(p.bZmazatTarifu->text(), "Zmazať tarifu");
    EXPECT_EQ(p.bNovePasmo->text(), "Nové pásmo");
    EXPECT_EQ(p.bZmazatPasmo->text(), "Zmazať pásmo");
    EXPECT_EQ(p.RadioGroup2Items[0]->text(), "Platí cez pracovné dni");
    EXPECT_EQ(p.RadioGroup2Items[1]->text(), "Platí cez víkendy a štátne sviatky");
    EXPECT_TRUE(p.cbTarifa->isEditable());
    EXPECT_EQ(t.entries(), QStringList{"a.tfa"});
    // The list is filled but nothing is chosen yet, so no tariff is loaded at start.
    EXPECT_EQ(p.cbTarifa->currentIndex(), -1);
    // Unfilled digit positions show 0.
    EXPECT_EQ(text(p.zacPasma), "00:00:00");
    EXPECT_EQ(text(p.dlzkaImp), "00:00");
    EXPECT_EQ(text(p.cenaImp), "00,00");
    // Everything that edits a loaded tariff or its bands stays disabled until a tariff is loaded;
    // the description field is the exception checked next.
    for (QWidget* w :
         std::initializer_list<QWidget*>{p.bNovaTarifa, p.bZmazatTarifu, p.zacPasma, p.konPasma, p.dlzkaImp,
                                         p.cenaImp, p.RadioGroup2, p.bNovePasmo, p.bZmazatPasmo})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_TRUE(p.PopisTarify->isEnabled());
    // Neither validity button is checked while no band is shown.
    EXPECT_EQ(p.RadioGroup2Items[0]->isChecked() || p.RadioGroup2Items[1]->isChecked(), false);
}

TEST(TarifyPageTest, NoTariffFilesThenTypingThenNewTariff)
{
    // An empty folder: every change of the typed name reports that no tariff file exists.
    Page t(Files{});
    t.type("abc");
    // Three characters typed, three messages.
    EXPECT_EQ(t.count(kNoTariffFiles), 3);
    EXPECT_EQ(t.p().typingMark(), 1);
    EXPECT_TRUE(t.p().bNovaTarifa->isEnabled());
    QTest::mouseClick(t.p().bNovaTarifa, Qt::LeftButton);
    // The new tariff gets ".tfa" appended and is written as the template bytes unchanged.
    EXPECT_EQ(t.dir.read("abc.tfa"), kTarifaTemplate);
    EXPECT_EQ(t.entries(), QStringList{"abc.tfa"});
    EXPECT_EQ(t.p().cbTarifa->currentIndex(), 0);
    EXPECT_EQ(t.p().cbTarifa->currentText(), "abc.tfa");
    EXPECT_TRUE(t.e().loaded());
    // The template's description is "nova" and it holds two bands, the second being the weekend
    // band.
    EXPECT_EQ(t.p().PopisTarify->text(), "nova");
    EXPECT_EQ(t.lines(), (QStringList{"1. pásmo", "2. pásmo"}));
    EXPECT_FALSE(t.p().bNovaTarifa->isEnabled());
    EXPECT_TRUE(t.p().bZmazatTarifu->isEnabled());
    EXPECT_TRUE(t.p().bNovePasmo->isEnabled());
    // Creating the file and loading it add no further message, and a freshly created tariff counts
    // as unchanged.
    EXPECT_EQ(t.count(kNoTariffFiles), 3);
    EXPECT_FALSE(t.p().tarifaZmenena());
}

TEST(TarifyPageTest, SaveQuestionAtEveryTypedChangeWhileChanged)
{
    Page t({{"a.tfa", std::string(kTarifaTemplate)}, {"b.tfa", std::string(kTarifaTemplate)}});
    t.choose("a.tfa");
    // Appending "X" to the description marks the loaded tariff changed.
    QTest::keyClicks(t.p().PopisTarify, "X");
    ASSERT_TRUE(t.p().tarifaZmenena());
    // One answer for each of the three characters typed next: while the tariff stays changed, each
    // keystroke asks again.
    t.prompts.answers = {Answer::Yes, Answer::No, Answer::Yes};
    t.type("new");
    const std::string question = "Bola zmenená tarifa 'a.tfa'. Uložiť zmeny ?";
    EXPECT_EQ(t.count(question), 3);
    EXPECT_EQ(t.prompts.shown.back().caption, "Varovanie");
    EXPECT_EQ(t.prompts.shown.back().icon, IPrompts::Icon::Warning);
    EXPECT_EQ(t.prompts.shown.back().buttons, IPrompts::Buttons::YesNoCancel);
    // Yes saves but leaves the changed flag set, and No keeps it as well, so the next keystroke
    // still asks.
    EXPECT_TRUE(t.p().tarifaZmenena()); // neither answer clears it
    test::RecordingPrompts quiet;
    // Reads the file with its own quiet prompts so nothing lands in the page's record; the first
    // Yes saved "nova" with the appended "X".
    EXPECT_EQ(NacitajTarifu(t.dir.file("a.tfa"), quiet)->tarifa.popis, "novaX");
    // Typing empties the editor and offers the new tariff only.
    EXPECT_TRUE(t.lines().isEmpty());
    EXPECT_TRUE(t.p().bNovaTarifa->isEnabled());
    for (QWidget* w : std::initializer_list<QWidget*>{t.p().PopisTarify, t.p().bNovePasmo, t.p().bZmazatPasmo,
                                                      t.p().bZmazatTarifu, t.p().RadioGroup2})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
}

TEST(TarifyPageTest, ChoosingTheLoadedTariffAgainThenNoDropsTheEdits)
{
    Page t;
    t.choose("a.tfa");
    // Selecting a band is needed before its fields accept input; "0120" makes its price 1,20 and
    // marks the tariff changed.
    t.clickLine(0);
    t.typeAt(t.p().cenaImp, 0, "0120");
    ASSERT_TRUE(t.p().tarifaZmenena());
    t.prompts.answers = {Answer::No};
    // Choosing the same tariff again still asks whether to save.
    t.choose("a.tfa");
    EXPECT_EQ(t.count("Bola zmenená tarifa 'a.tfa'. Uložiť zmeny ?"), 1);
    // No reloads the tariff from disk: the price goes back to 0, the file was never written, and
    // no band stays selected, so the band fields are disabled again.
    EXPECT_FALSE(t.p().tarifaZmenena());
    EXPECT_EQ(t.e().band(0).cenaImpulzu, 0);
    EXPECT_EQ(t.dir.read("a.tfa"), kTarifaTemplate);
    EXPECT_EQ(t.p().lbPasma->currentRow(), -1);
    EXPECT_FALSE(t.p().zacPasma->isEnabled());
}

TEST(TarifyPageTest, PreselectsTheTariffInUseIgnoringLetterCase)
{
    struct Case
    {
        std::string tarif;
        bool selected;
    };
    // The match ignores letter case in both the name and the extension; an unknown name and an
    // empty name select nothing.
    const Case cases[] = {
        {"Slovak Telecom.tfa", true}, {"SLOVAK telecom.TFA", true}, {"none.tfa", false}, {"", false}};
    for (const auto& c : cases) {
        Page t({{"a.tfa", std::string(kTarifaTemplate)}});
        // Replaces the template's description with "popis" and keeps its bands, so a successful
        // load can be told apart from the template by its description.
        t.dir.write("Slovak Telecom.tfa", "popis\xFF" + std::string(kTarifaTemplate.substr(5)));
        // The list is filled again because this file was written after the page had filled it.
        t.p().fillTariffList();
        t.p().preselectTarif(c.tarif);
        // The list keeps the directory's order, which differs from one file system to another.
        const int expected = c.selected ? static_cast<int>(t.entries().indexOf("Slovak Telecom.tfa")) : -1;
        EXPECT_EQ(t.p().cbTarifa->currentIndex(), expected) << c.tarif;
        EXPECT_EQ(t.e().loaded(), c.selected) << c.tarif;
        if (c.selected) {
            EXPECT_EQ(t.p().PopisTarify->text(), "popis");
            EXPECT_EQ(t.lines().size(), 2);
        }
        // Preselecting never shows a box, whether it matches or not.
        EXPECT_TRUE(t.prompts.shown.empty()) << c.tarif;
    }
}

TEST(TarifyPageTest, TariffDeletedByAnotherProgramLeavesTheList)
{
    Page t({{"a.tfa", std::string(kTarifaTemplate)}, {"b.tfa", std::string(kTarifaTemplate)}});
    t.choose("a.tfa");
    // The file goes away behind the page's back after the list was filled, so the entry is stale.
    std::filesystem::remove(t.dir.file("b.tfa"));
    t.choose("b.tfa");
    // A beep comes before the box.
    EXPECT_EQ(t.prompts.events, (std::vector<std::string>{"tone", "box"}));
    EXPECT_EQ(t.prompts.shown.at(0).text, "Chyba pri otvorení súboru s tarifou !");
    EXPECT_EQ(t.prompts.shown.at(0).caption, "Varovanie");
    // The stale entry is dropped from the list and nothing stays loaded, so the editing controls
    // are disabled.
    EXPECT_EQ(t.entries(), QStringList{"a.tfa"});
    EXPECT_FALSE(t.e().loaded());
    EXPECT_TRUE(t.lines().isEmpty());
    for (QWidget* w : std::initializer_list<QWidget*>{t.p().PopisTarify, t.p().bNovePasmo, t.p().bZmazatPasmo,
                                                      t.p().bZmazatTarifu})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
}

TEST(TarifyPageTest, DeletedTariffIsNeverWrittenBack)
{
    // Then "Zavrieť" (the band table released), or OK, or choosing another tariff with Yes ready.
    for (int ending = 0; ending < 3; ++ending) {
        // Each ending starts on a fresh folder so an earlier ending cannot leave a.tfa behind.
        Page t({{"a.tfa", std::string(kTarifaTemplate)}, {"b.tfa", std::string(kTarifaTemplate)}});
        t.choose("a.tfa");
        QTest::keyClicks(t.p().PopisTarify, "zmena");
        ASSERT_TRUE(t.p().tarifaZmenena());
        // Deleting the changed tariff removes its file, its list entry and its bands, and clears
        // the changed flag, so no later step has anything to save.
        QTest::mouseClick(t.p().bZmazatTarifu, Qt::LeftButton);
        EXPECT_FALSE(std::filesystem::exists(t.dir.file("a.tfa")));
        EXPECT_EQ(t.entries(), QStringList{"b.tfa"});
        EXPECT_TRUE(t.lines().isEmpty());
        EXPECT_EQ(t.p().PopisTarify->text(), "");
        EXPECT_FALSE(t.p().PopisTarify->isEnabled());
        EXPECT_FALSE(t.p().tarifaZmenena());
        // Ending 0 releases the band table, ending 1 saves the loaded tariff, ending 2 switches to
        // the other tariff; none of them writes a.tfa again or asks anything.
        if (ending == 0)
            t.p().releaseBandTable();
        else if (ending == 1)
            EXPECT_TRUE(t.p().saveLoadedTariff());
        else
            t.choose("b.tfa");
        EXPECT_FALSE(std::filesystem::exists(t.dir.file("a.tfa"))) << ending;
        EXPECT_TRUE(t.prompts.shown.empty()) << ending;
    }
}

TEST(TarifyPageTest, FreshTariffShowsItsTwoBands)
{
    Page t;
    t.choose("a.tfa");
    struct Case
    {
        int line;
        int item;
    };
    for (const Case c : {Case{0, 0}, Case{1, 1}}) {
        t.clickLine(c.line);
        EXPECT_EQ(text(t.p().zacPasma), "00:00:00");
        EXPECT_EQ(text(t.p().konPasma), "23:59:59");
        EXPECT_EQ(text(t.p().dlzkaImp), "00:00");
        EXPECT_EQ(text(t.p().cenaImp), "00,00");
        EXPECT_TRUE(t.p().RadioGroup2Items[c.item]->isChecked()) << c.line;
        EXPECT_TRUE(t.p().zacPasma->isEnabled());
        EXPECT_TRUE(t.p().RadioGroup2->isEnabled());
    }
    // Merely showing bands changes nothing and asks nothing.
    EXPECT_FALSE(t.p().tarifaZmenena());
    EXPECT_TRUE(t.prompts.shown.empty());
}

TEST(TarifyPageTest, KeyFiltersReplaceByCaretWithTheirBeeps)
{
    struct Case
    {
        const char* field;
        const char* shown;
        int caret;
        const char* keys;
        const char* want;
        int tones;
    };
    // The cases show the limits: hour tens above 2 become 2 silently only when typed onto a zero
    // field, a 2 before hour units 9 is refused with a beep, and hour units above 3 after a 2,
    // minute tens and second tens above 5 are clamped with a beep each, so "296999" gives 23:59:59
    // with three beeps (at the 9, the 6 and the second 9).
    const Case cases[] = {
        {"zacPasma", "00:00:00", 0, "9", "20:00:00", 0},
        {"zacPasma", "19:00:00", 0, "2", "19:00:00", 1},
        {"konPasma", "20:00:00", 1, "7", "23:00:00", 1},
        {"zacPasma", "00:00:00", 3, "8", "00:50:00", 1},
        {"konPasma", "00:00:00", 6, "8", "00:00:50", 1},
        {"zacPasma", "00:00:00", 0, "235959", "23:59:59", 0},
        {"zacPasma", "00:00:00", 0, "296999", "23:59:59", 3},
        // Every impulse length up to 99:59 can be typed; tens of seconds stay silently below 6.
        {"dlzkaImp", "00:00", 0, "0430", "04:30", 0},
        {"dlzkaImp", "00:00", 0, "1759", "17:59", 0},
        {"dlzkaImp", "00:00", 0, "9999", "99:59", 0},
        {"dlzkaImp", "00:00", 3, "7", "00:50", 0},
        {"cenaImp", "00,00", 0, "9999", "99,99", 0},
        {"cenaImp", "00,00", 0, "ab12", "12,00", 0},
    };
    Page t;
    t.choose("a.tfa");
    t.clickLine(0);
    // All cases run on band 0 of one page; setText puts each field into its starting text before
    // typing.
    for (const auto& c : cases) {
        auto* e = t.p().findChild<QLineEdit*>(QString::fromLatin1(c.field));
        e->setText(QString::fromLatin1(c.shown));
        // Beeps are counted as the difference from before, since earlier cases already recorded
        // some.
        const int before = t.tones();
        t.typeAt(e, c.caret, QString::fromLatin1(c.keys));
        EXPECT_EQ(text(e), c.want) << c.field << " " << c.shown << " " << c.keys;
        EXPECT_EQ(t.tones() - before, c.tones) << c.field << " " << c.shown << " " << c.keys;
    }
    // Filtering beeps but never shows a box.
    EXPECT_TRUE(t.prompts.shown.empty());
}

TEST(TarifyPageTest, FieldsStoreTheirValuesAndMarkTheTariffChanged)
{
    Page t;
    t.choose("a.tfa");
    t.clickLine(0);
    // The price is kept in hundredths: "01,20" is 120.
    t.typeAt(t.p().cenaImp, 0, "0120");
    EXPECT_EQ(t.e().band(0).cenaImpulzu, 120);
    // The length is kept in seconds: "01:30" is 1 × 60 + 30 = 90.
    t.typeAt(t.p().dlzkaImp, 0, "0130");
    EXPECT_EQ(t.e().band(0).dlzkaImpulzu, 90);
    t.typeAt(t.p().zacPasma, 0, "0800");
    EXPECT_EQ(t.e().band(0).zaciatok, timeOfDay(8, 0, 0));
    // Four digits typed over "23:59:59" leave the seconds 59, so the end becomes 16:59:59.
    t.typeAt(t.p().konPasma, 0, "1659");
    EXPECT_EQ(t.e().band(0).koniec, timeOfDay(16, 59, 59));
    EXPECT_TRUE(t.p().tarifaZmenena());
    // Showing another band and back shows the stored values and changes nothing more.
    t.clickLine(1);
    t.clickLine(0);
    EXPECT_EQ(text(t.p().cenaImp), "01,20");
    EXPECT_EQ(text(t.p().dlzkaImp), "01:30");
    // Band 1 is untouched: still the whole-day weekend band with zero length and price.
    EXPECT_EQ(t.e().band(1), band(0, 0, 0, 23, 59, 59, 0, 0, true));

    // A text that does not convert is reported and the band keeps its value.
    t.p().zacPasma->selectAll();
    t.p().zacPasma->insert("29:00:00");
    EXPECT_EQ(t.prompts.texts(), std::vector<std::string>{"'29:00:00' nie je platný čas."});
    EXPECT_EQ(t.e().band(0).zaciatok, timeOfDay(8, 0, 0));
    t.p().dlzkaImp->selectAll();
    t.p().dlzkaImp->insert("01:75");
    EXPECT_EQ(t.prompts.texts().back(), "'01:75' nie je platná dĺžka impulzu.");
    EXPECT_EQ(t.e().band(0).dlzkaImpulzu, 90);
}

TEST(TarifyPageTest, WeekendItemOnlyOnTheLastLine)
{
    // Two working-day records and no weekend record: three bands, the last one counted only.
    const std::string work = std::string("t\xFF") + std::string(kTarifaTemplate.substr(5, 10)) + "\xFF" +
                             std::string(kTarifaTemplate.substr(5, 10));
    struct Case
    {
        int line;
        bool accepted;
    };
    for (const Case c : {Case{2, true}, Case{0, false}}) {
        Page t({{"w.tfa", work}});
        t.choose("w.tfa");
        ASSERT_EQ(t.lines().size(), 3);
        t.clickLine(c.line);
        t.chooseValidity(1);
        EXPECT_EQ(t.e().band(c.line).vikend, c.accepted) << c.line;
        // A refused choice leaves the weekend button unchecked and the tariff unchanged.
        EXPECT_EQ(t.p().RadioGroup2Items[1]->isChecked(), c.accepted) << c.line;
        EXPECT_EQ(t.p().tarifaZmenena(), c.accepted) << c.line;
        if (c.accepted) {
            EXPECT_TRUE(t.prompts.shown.empty());
        } else {
            ASSERT_EQ(t.prompts.shown.size(), 1u);
            EXPECT_EQ(t.prompts.shown[0].text, "Víkendové pámo musí byť posledné");
            EXPECT_EQ(t.prompts.shown[0].caption, "Info");
            EXPECT_EQ(t.prompts.shown[0].icon, IPrompts::Icon::Information);
        }
    }
}

TEST(TarifyPageTest, NewBandGoesBeforeTheWeekendBandUpToThirty)
{
    Page t;
    t.choose("a.tfa");
    // With the weekend band selected, each new band goes in before it and the selection moves down
    // with the weekend band, from row 1 to row 2.
    t.clickLine(1); // the weekend band stays selected while bands are added before it
    QTest::mouseClick(t.p().bNovePasmo, Qt::LeftButton);
    EXPECT_EQ(t.lines(), (QStringList{"1. pásmo", "2. pásmo", "3. pásmo"}));
    EXPECT_EQ(t.p().lbPasma->currentRow(), 2);
    // Adding a band alone does not mark the tariff changed.
    EXPECT_FALSE(t.p().tarifaZmenena());
    t.clickLine(1);
    // The new band shows an end of 00:00:00 and is a working-day band.
    EXPECT_EQ(text(t.p().konPasma), "00:00:00");
    EXPECT_TRUE(t.p().RadioGroup2Items[0]->isChecked());
    t.clickLine(2);
    EXPECT_TRUE(t.p().RadioGroup2Items[1]->isChecked());
    EXPECT_TRUE(t.prompts.shown.empty());
    EXPECT_FALSE(t.p().tarifaZmenena());

    // Fills up to MaxPasiem bands; one click more is refused with a message and adds nothing.
    while (t.lines().size() < MaxPasiem)
        QTest::mouseClick(t.p().bNovePasmo, Qt::LeftButton);
    QTest::mouseClick(t.p().bNovePasmo, Qt::LeftButton);
    EXPECT_EQ(t.prompts.texts(), std::vector<std::string>{"30 pasiem ti nestaci ?!"});
    EXPECT_EQ(t.lines().size(), MaxPasiem);
    EXPECT_EQ(t.e().bandCount(), MaxPasiem);
    EXPECT_EQ(t.lines().back(), "30. pásmo");
    // The weekend band remains last after every insertion.
    EXPECT_TRUE(t.e().band(MaxPasiem - 1).vikend);
}

TEST(TarifyPageTest, DeletingABandRenumbersAndShowsTheOneBefore)
{
    Page t;
    t.choose("a.tfa");
    // Three bands now: two working-day bands and the weekend band last.
    QTest::mouseClick(t.p().bNovePasmo, Qt::LeftButton);
    t.clickLine(1);
    t.typeAt(t.p().cenaImp, 0, "0250");
    t.clickLine(0);
    t.typeAt(t.p().cenaImp, 0, "0100");
    t.clickLine(1);
    QTest::mouseClick(t.p().bZmazatPasmo, Qt::LeftButton);
    EXPECT_EQ(t.lines(), (QStringList{"1. pásmo", "2. pásmo"}));
    EXPECT_EQ(t.e().bandCount(), 2);
    EXPECT_EQ(t.p().lbPasma->currentRow(), 0);
    EXPECT_EQ(text(t.p().cenaImp), "01,00");
    EXPECT_TRUE(t.e().band(1).vikend);
    EXPECT_TRUE(t.p().tarifaZmenena());
    // The weekend band and the only working-day band stay.
    for (int line : {1, 0}) {
        t.clickLine(line);
        QTest::mouseClick(t.p().bZmazatPasmo, Qt::LeftButton);
        EXPECT_EQ(t.lines().size(), 2) << line;
    }
    EXPECT_EQ(t.prompts.shown.size(), 2u);
}

TEST(TarifyPageTest, CreatingUnderAnExistingNameAsksFirst)
{
    struct Case
    {
        const char* typed;
        std::vector<Answer> answers;
        std::vector<std::string> told;
        std::string bFile;
        QStringList entries;
    };
    // An existing b.tfa whose description "old" tells it apart from the template.
    const std::string old = "old\xFF" + std::string(kTarifaTemplate.substr(5));
    // No keeps the old file, Yes replaces it with the template, and names with "/" or ":" are
    // refused without creating anything.
    const Case cases[] = {
        {"b", {Answer::No}, {replaceQuestion("b.tfa")}, old, {"b.tfa"}},
        {"b", {Answer::Yes}, {replaceQuestion("b.tfa")}, std::string(kTarifaTemplate), {"b.tfa"}},
        {"x/y", {}, {badTariffName("x/y")}, old, {"b.tfa"}},
        {"c:", {}, {badTariffName("c:")}, old, {"b.tfa"}},
    };
    for (const auto& c : cases) {
        Page t({{"b.tfa", old}});
        t.type(QString::fromUtf8(c.typed));
        // Clears whatever typing reported, so only the messages of the click are compared.
        t.prompts.shown.clear();
        t.prompts.answers = {c.answers.begin(), c.answers.end()};
        QTest::mouseClick(t.p().bNovaTarifa, Qt::LeftButton);
        EXPECT_EQ(t.prompts.texts(), c.told) << c.typed;
        EXPECT_EQ(t.dir.read("b.tfa"), c.bFile) << c.typed;
        EXPECT_EQ(t.entries(), c.entries) << c.typed;
        // Exactly one file stays in the folder in every case: no second file and no leftover
        // temporary.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(t.dir.path()), {}), 1) << c.typed;
    }
}

TEST(TarifyPageTest, DescriptionRefusesWhatTheFileCannotHold)
{
    Page t;
    t.choose("a.tfa");
    t.p().PopisTarify->clear();
    // Š, č, €, the spaces and the "i", "k", "a" are accepted; ñ and ˙ are refused, each with its
    // own message, and dropped from the text.
    typeText(t.p().PopisTarify, QString::fromUtf8("Špička € ñ˙"));
    // Lets any handling queued by the typed events run before the text is checked.
    QApplication::processEvents();
    EXPECT_EQ(t.p().PopisTarify->text(), QString::fromUtf8("Špička € "));
    EXPECT_EQ(t.prompts.texts(),
              (std::vector<std::string>{unstorableCharMessage("ñ"), unstorableCharMessage("˙")}));
    // The editor holds the accepted text, trailing space included.
    EXPECT_EQ(t.e().popis(), "Špička € ");
    EXPECT_TRUE(t.p().tarifaZmenena());
}

// A tariff edited in the window and saved as OK does reads back with the same bands, byte for
// byte the golden file, and evidor-cli prices a log with it as the edited tariff says.
TEST(TarifyPageTest, EditedTariffSavedReadBackAndPricedByTheCli)
{
    Page t(Files{});
    t.type("edit");
    QTest::mouseClick(t.p().bNovaTarifa, Qt::LeftButton);
    // Four characters typed into an empty folder gave four messages; creating the file gave none.
    EXPECT_EQ(t.prompts.texts(), std::vector<std::string>(4, kNoTariffFiles));
    t.prompts.shown.clear();
    t.p().PopisTarify->selectAll();
    typeText(t.p().PopisTarify, QString::fromUtf8("Test – špička"));
    QTest::mouseClick(t.p().bNovePasmo, Qt::LeftButton);
    struct Edit
    {
        int line;
        const char *from, *to, *length, *price;
    };
    // Each edit types start, end, impulse length and price over a band's fields: "0200" is 120 s
    // and "0150" is 150 hundredths.
    for (const Edit& e :
         {Edit{0, "070000", "185959", "0200", "0150"}, Edit{1, "190000", "235959", "0500", "0120"},
          Edit{2, "000000", "235959", "0600", "0100"}}) {
        t.clickLine(e.line);
        t.typeAt(t.p().zacPasma, 0, QString::fromLatin1(e.from));
        t.typeAt(t.p().konPasma, 0, QString::fromLatin1(e.to));
        t.typeAt(t.p().dlzkaImp, 0, QString::fromLatin1(e.length));
        t.typeAt(t.p().cenaImp, 0, QString::fromLatin1(e.price));
    }
    ASSERT_TRUE(t.p().tarifaZmenena());
    // Saves the tariff as the OK button would, then releases the band table as closing does.
    ASSERT_TRUE(t.p().saveLoadedTariff());
    t.p().releaseBandTable();
    EXPECT_TRUE(t.prompts.shown.empty());

    test::RecordingPrompts quiet;
    const auto back = NacitajTarifu(t.dir.file("edit.tfa"), quiet);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->tarifa.popis, "Test – špička");
    EXPECT_EQ(back->bandCount, 3);
    EXPECT_EQ(back->tarifa.pasma,
              (std::vector<TPasmo>{band(7, 0, 0, 18, 59, 59, 120, 150), band(19, 0, 0, 23, 59, 59, 300, 120),
                                   band(0, 0, 0, 23, 59, 59, 360, 100, true)}));

    const std::string golden = std::string(EVIDOR_TARIFY_DATA) + "/edited.tfa";
    const std::string actual = t.dir.read("edit.tfa");
    std::ifstream in(golden, std::ios::binary);
    const std::string want{std::istreambuf_iterator<char>(in), {}};
    // On a mismatch the actual bytes are written beside the golden file and cmp -l lists the
    // differing bytes; its exit code is ignored and the test is failed explicitly.
    if (actual != want) {
        std::ofstream(golden + ".actual", std::ios::binary) << actual;
        const std::string diff = "cmp -l '" + golden + "' '" + golden + ".actual'";
        std::system(diff.c_str());
        ADD_FAILURE() << "edit.tfa differs from " << golden << "; written beside it as .actual";
    }

    // A Tuesday at peak (299 s at 2:00: 3 impulses of 1,50) and in the evening (599 s at 5:00: 2 of
    // 1,20), a Saturday (630 s at 6:00: 2 of 1,00).
    t.dir.write("evidor.log", "02.05.2000 10:00:00 Ut 0:04:59 1 1 0 0 1 1 Peak\n"
                              "02.05.2000 20:00:00 Ut 0:09:59 1 1 0 0 1 1 Evening\n"
                              "06.05.2000 10:00:00 So 0:10:30 1 1 0 0 1 1 Weekend\n");
    // An empty holiday file, so no day of the month counts as a holiday.
    t.dir.write("sviatky.dat", "");
    std::ostringstream out, err;
    // The command line prices the month with the edited tariff by name, in Slovak formatting.
    const int code = runCli({"stats", "--dir", t.dir.path(), "--year", "2000", "--month", "5", "--locale",
                             "sk", "--tariff", "edit.tfa"},
                            out, err);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(err.str(), "");
    const std::string stats = out.str();
    // The working-day total line: 898 s is 299 + 599, and 690 is 3 × 150 + 2 × 120 from 5
    // impulses.
    EXPECT_NE(stats.find("\n3\t898\t690\t5\n"), std::string::npos) << stats;
    EXPECT_NE(stats.find("\n7\t630\t200\t2\n"), std::string::npos) << stats;
    // The month total: 690 + 200 = 890.
    EXPECT_NE(stats.find("\n5\t890\n"), std::string::npos) << stats;
}

// ---- Issue 29 ----

// On the meter's system "VOLNY INTERNET.tfa" is the file "Volny Internet.tfa": the name typed in
// another letter case is asked about as that file, and Yes replaces it under its own name.
TEST(TarifyPageTest, ANameDifferingOnlyInLetterCaseIsTheExistingTariff)
{
    const std::string old = "old\xFF" + std::string(kTarifaTemplate.substr(5));
    for (const Answer answer : {Answer::No, Answer::Yes}) {
        // The folder holds one file whose name differs from the typed one only in letter case.
        Page t({{"Volny Internet.tfa", old}});
        t.type("VOLNY INTERNET");
        ASSERT_TRUE(t.p().bNovaTarifa->isEnabled());
        t.prompts.shown.clear();
        t.prompts.answers = {answer};
        QTest::mouseClick(t.p().bNovaTarifa, Qt::LeftButton);
        // The question names the existing file, and it offers Yes and No only.
        EXPECT_EQ(t.prompts.texts(), std::vector<std::string>{replaceQuestion("Volny Internet.tfa")});
        EXPECT_EQ(t.prompts.shown[0].buttons, IPrompts::Buttons::YesNo);
        // One file, under its own name, whatever the answer.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(t.dir.path()), {}), 1);
        EXPECT_FALSE(std::filesystem::exists(t.dir.file("VOLNY INTERNET.tfa")));
        EXPECT_EQ(t.entries(), QStringList{"Volny Internet.tfa"});
        if (answer == Answer::Yes) {
            // Yes writes the template under the existing file's own name and loads it under that
            // name.
            EXPECT_EQ(t.dir.read("Volny Internet.tfa"), kTarifaTemplate);
            EXPECT_EQ(t.p().cbTarifa->currentText(), "Volny Internet.tfa");
            EXPECT_EQ(t.e().loadedName(), "Volny Internet.tfa");
            EXPECT_EQ(t.p().PopisTarify->text(), "nova");
        } else {
            // No leaves the old file as it was and loads nothing.
            EXPECT_EQ(t.dir.read("Volny Internet.tfa"), old);
            EXPECT_FALSE(t.e().loaded());
        }
    }
}

namespace {

// A box left open is closed with Yes.
void whenBox(std::function<void(QMessageBox*)> answer)
{
    // Answers a box the callback left open with Yes, so a test does not hang on it.
    test::whenBox(std::move(answer), QMessageBox::Yes);
}

} // namespace

// Escape in "Bola zmenená tarifa ..." (a real message box) is no answer: the switch is not made,
// and the tariff stays selected and loaded with its edits. Only an explicit "Nie" drops them.
TEST(TarifyPageTest, EscapeInTheSaveQuestionKeepsTheTariffWithItsEdits)
{
    test::TempDir dir;
    dir.write("a.tfa", std::string(kTarifaTemplate));
    dir.write("b.tfa", std::string(kTarifaTemplate));
    // Real Qt prompts, so the questions are real message boxes that can be escaped or closed.
    QtPrompts prompts;
    TarifyPage p(dir.path(), prompts);
    p.resize(585, 385);
    p.show();
    p.fillTariffList();
    // The same steps as Page::choose, without the assertion.
    auto choose = [&](const QString& name) {
        p.cbTarifaDropDown();
        const int i = p.cbTarifa->findText(name);
        p.cbTarifa->setCurrentIndex(i);
        emit p.cbTarifa->activated(i);
    };
    choose("a.tfa");
    p.PopisTarify->selectAll();
    QTest::keyClicks(p.PopisTarify, "Doma");
    QListWidget* l = p.lbPasma;
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(0)).center());
    p.cenaImp->setCursorPosition(0);
    QTest::keyClicks(p.cenaImp, "0120");
    ASSERT_TRUE(p.tarifaZmenena());
    // Checks that the page still has a.tfa chosen and loaded with both edits, the typing mark
    // cleared and the file on disk unchanged.
    auto expectKept = [&](const char* how) {
        SCOPED_TRACE(how);
        EXPECT_EQ(p.cbTarifa->currentText(), "a.tfa");
        EXPECT_EQ(p.editor().loadedName(), "a.tfa");
        EXPECT_TRUE(p.tarifaZmenena());
        EXPECT_EQ(p.PopisTarify->text(), "Doma");
        EXPECT_TRUE(p.PopisTarify->isEnabled());
        EXPECT_EQ(p.editor().band(0).cenaImpulzu, 120);
        EXPECT_EQ(p.lbPasma->count(), 2);
        EXPECT_TRUE(p.bZmazatTarifu->isEnabled());
        EXPECT_FALSE(p.bNovaTarifa->isEnabled());
        EXPECT_EQ(p.typingMark(), 0);
        EXPECT_EQ(dir.read("a.tfa"), kTarifaTemplate);
    };

    // Choosing another tariff from the list, then Escape.
    QString question;
    QStringList buttons;
    // Records the question and its button captions and then presses Escape; three buttons means
    // Yes, No and Cancel are offered.
    whenBox([&](QMessageBox* box) {
        question = box->text();
        for (QAbstractButton* b : box->buttons())
            buttons << b->text();
        QTest::keyClick(box, Qt::Key_Escape);
    });
    choose("b.tfa");
    EXPECT_EQ(question, "Bola zmenená tarifa 'a.tfa'. Uložiť zmeny ?");
    EXPECT_EQ(buttons.size(), 3);
    expectKept("a list choice cancelled");
    // The band selected before the question stays selected and shows its edited price.
    EXPECT_EQ(p.lbPasma->currentRow(), 0); // the band shown stays shown
    EXPECT_EQ(p.cenaImp->displayText(), "01,20");

    // Typing a new name, then Escape: the name typed goes, the tariff stays.
    whenBox([](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Escape); });
    // The typed "N" replaces the shown name; after Escape the name goes back to a.tfa.
    p.cbTarifa->lineEdit()->selectAll();
    QTest::keyClicks(p.cbTarifa->lineEdit(), "N");
    expectKept("typing cancelled");

    // The close box of the question is no answer either.
    whenBox([](QMessageBox* box) { box->close(); });
    choose("b.tfa");
    expectKept("closed");

    // "Nie" switches and drops the edits.
    whenBox([](QMessageBox* box) { QTest::mouseClick(box->button(QMessageBox::No), Qt::LeftButton); });
    choose("b.tfa");
    EXPECT_EQ(p.editor().loadedName(), "b.tfa");
    EXPECT_FALSE(p.tarifaZmenena());
    EXPECT_EQ(dir.read("a.tfa"), kTarifaTemplate);
}

// A name too long for a file name says so and how long it may be, instead of blaming the folder;
// nothing is created, and nothing is said about changes kept in the window.
TEST(TarifyPageTest, ATooLongNameIsNamedAsTheCause)
{
    Page t(Files{});
    // A 260-character name into an empty folder.
    t.type(QString(260, u'a'));
    // Clears the no-tariff messages that each typed character produced.
    t.prompts.shown.clear();
    QTest::mouseClick(t.p().bNovaTarifa, Qt::LeftButton);
    ASSERT_EQ(t.prompts.texts().size(), 1u);
    // Linux: 255 bytes a name, less ".tfa" and the temporary's "." and ".XXXXXX".
    EXPECT_EQ(t.prompts.texts()[0], "Názov tarify je príliš dlhý: má 260 znakov, v tomto priečinku môže mať "
                                    "najviac 243 znakov.");
    // Nothing was created, not even a temporary file.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(t.dir.path()), {}), 0);
    EXPECT_TRUE(t.entries().isEmpty());

    // Letters of two bytes count as what they are: 130 "č" are 260 bytes.
    t.p().cbTarifa->lineEdit()->selectAll();
    // 130 "č" of two bytes each make 260 bytes; the limit of 243 bytes allows 243 / 2 = 121 of
    // them, rounded down.
    typeText(t.p().cbTarifa->lineEdit(), QString(130, QChar(0x010D)));
    t.prompts.shown.clear();
    QTest::mouseClick(t.p().bNovaTarifa, Qt::LeftButton);
    EXPECT_EQ(t.prompts.texts(),
              std::vector<std::string>{"Názov tarify je príliš dlhý: má 130 znakov, v tomto "
                                       "priečinku môže mať najviac 121 znakov."});

    // The longest name that fits is created.
    t.p().cbTarifa->lineEdit()->selectAll();
    // 243 single-byte letters are exactly the limit and are created without a message.
    t.type(QString(243, u'b'));
    t.prompts.shown.clear();
    QTest::mouseClick(t.p().bNovaTarifa, Qt::LeftButton);
    EXPECT_TRUE(t.prompts.shown.empty());
    EXPECT_EQ(t.entries(), QStringList{QString(243, u'b') + ".tfa"});
    EXPECT_TRUE(t.e().loaded());
}

// A "Nová tarifa" that fails says why it could not be created, and never that changes stayed in
// the window: nothing was changed.
TEST(TarifyPageTest, AFailedNewTariffSaysNothingOfChangesKept)
{
    Page t({{"a.tfa", std::string(kTarifaTemplate)}});
    // A folder under the new file's name makes the name exist, so the replace question comes
    // first.
    std::filesystem::create_directory(t.dir.file("b.tfa")); // a folder where the file would go
    t.type("b");
    t.prompts.shown.clear();
    t.prompts.answers = {Answer::Yes}; // replace it
    QTest::mouseClick(t.p().bNovaTarifa, Qt::LeftButton);
    // Two texts: the replace question and then the failure.
    ASSERT_EQ(t.prompts.texts().size(), 2u);
    const std::string told = t.prompts.texts()[1];
    // rfind from position 0 checks that the message starts with the file's full path and the
    // failure text.
    EXPECT_EQ(told.rfind("Súbor s tarifou " + t.dir.file("b.tfa") + " sa nepodarilo vytvoriť: ", 0), 0u)
        << told;
    EXPECT_EQ(told.find("Zmeny ostali"), std::string::npos) << told;
    // The folder in the way is left untouched.
    EXPECT_TRUE(std::filesystem::is_directory(t.dir.file("b.tfa")));
}

// The message of an empty tariff list speaks the window's language. It comes at every change of
// the typed text while the folder has no tariff file, so each typed character shows it once.
TEST(TarifyPageTest, TheMessageOfNoTariffFilesIsTranslatedAndShownOncePerTypedCharacter)
{
    // The language is installed for the whole application, so it stays in force for the Page made
    // next.
    installLanguage(*qApp, Language::English);
    {
        // The inner scope destroys the English page before the language changes.
        Page t(Files{});
        t.type("abc");
        EXPECT_EQ(t.prompts.texts(), std::vector<std::string>(3, "No tariff file (*.tfa) exists."));
        QTest::mouseClick(t.p().bNovaTarifa, Qt::LeftButton);
        EXPECT_EQ(t.entries(), QStringList{"abc.tfa"});
        // Creating the file adds no message to the three typed ones.
        EXPECT_EQ(t.prompts.texts().size(), 3u);
    }
    installLanguage(*qApp, Language::Slovak);
    Page t(Files{});
    t.type("abc");
    EXPECT_EQ(t.prompts.texts(), std::vector<std::string>(3, "neexistuje subor s tarifou *.tfa"));
}
