// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/settings/VzhladPage.h"

#include "platform/FileHive.h"
#include "settings/LayoutRules.h"
#include "support/Bitmaps.h"
#include "support/RecordingPrompts.h"
#include "support/TempDir.h"
#include "ui/settings/Nastavenie.h"
#include "widgets/ColorCombo.h"
#include "widgets/FilenameEdit.h"
#include "widgets/FontDialog.h"
#include "widgets/PreviewPanel.h"
#include "widgets/StretchHandle.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFontDialog>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <tuple>
#include <utility>

using namespace evidor;
using evidor::test::put32;
using evidor::test::solidBitmap;

namespace {

// Drives the appearance page of the settings dialog through its widgets and checks what it shows,
// what it reports and what it writes back. Each test builds a Fixture, which owns temporary
// program and configuration directories, a prompt recorder, a file-backed hive and the dialog.
// Values put into the hive with store before open are what the page loads, because open builds a
// fresh TfNastavenie and switches to the tab at index 2. Tests act with simulated mouse and key
// events, or by replacing the page's dialog hooks (openDialog, ask). They then read results back
// through the widgets, GatherAppearance, the preview's pixels or the hive's file, while whenModal
// answers the modal dialogs Qt really opens.
const std::string kSpy = "Software\\Linkora\\Spy";
// Every appearance value the tests store or read sits under this subkey of kSpy; the defaults test
// expects the whole subkey to be gone after a reset and a close.
const std::string kVzhlad = kSpy + "\\Vzhlad";

// Minimal settings host: it reports the temporary program directory, routes prompts to the
// recorder shared with the hive, and keeps the Kontrola flag in memory, starting true, so the
// dialog can read and set it without touching disk.
class Host : public ISettingsHost
{
public:
    Host(std::string dir, IPrompts& prompts) : m_dir(std::move(dir)), m_prompts(prompts) {}
    std::string ProgramDir() const override { return m_dir; }
    IPrompts& prompts() const override { return m_prompts; }
    bool Kontrola() const override { return m_kontrola; }
    void setKontrola(bool on) override { m_kontrola = on; }

private:
    std::string m_dir;
    // Held by reference, so the prompts object must outlive the Host; in Fixture prompts is
    // declared before host and is therefore destroyed after it.
    IPrompts& m_prompts;
    bool m_kontrola = true;
};

// Member order matters: dir, conf and prompts are built before hive and host, which take them, and
// dlg, declared after both, is destroyed first, while the host and hive it was given still exist.
struct Fixture
{
    test::TempDir dir;
    test::TempDir conf;
    test::RecordingPrompts prompts;
    // The hive lives in registry.reg inside conf, so a test can reread the file text with
    // conf.read or open a second FileHive on it to see what the dialog wrote.
    FileHive hive{conf.file("registry.reg"), prompts};
    Host host{dir.path(), prompts};
    std::unique_ptr<TfNastavenie> dlg;
    VzhladPage* page = nullptr;

    // Each fixture writes a one-line sviatky.dat into the program directory before any dialog is
    // built, so every dialog opened later finds it in ProgramDir.
    Fixture() { dir.write("sviatky.dat", "01.01.2000   Nový rok\r\n"); }
    // Must run before open for the page to load the value; a later open rebuilds the dialog and
    // picks up values stored since. An ASSERT here returns only from store, so a failed write is
    // reported but the test goes on.
    void store(const char* name, const std::string& text)
    {
        ASSERT_TRUE(hive.createKey(kVzhlad));
        ASSERT_TRUE(hive.writeString(kVzhlad, name, text));
    }
    VzhladPage& open()
    {
        // Replaces any earlier dialog, so page pointers and widgets found before a second open
        // belong to a destroyed dialog and must not be used afterward.
        dlg = std::make_unique<TfNastavenie>(host, hive);
        // Shown before the tab switch so that isVisible checks in the tests reflect the real page
        // state.
        dlg->show();
        dlg->PageControl1->setCurrentIndex(2);
        page = dlg->findChild<VzhladPage*>(QStringLiteral("tsVzhlad"));
        EXPECT_NE(page, nullptr);
        return *page;
    }
    // Searches the whole dialog, not only the page, so the dialog's own buttons such as sbOK and
    // sbZavriet resolve too; a missing name is reported with that name and null is returned.
    template <class W> W* find(const char* name)
    {
        W* w = dlg->findChild<W*>(QLatin1String(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    QLineEdit* edit(const char* name) { return find<QLineEdit>(name); }
    /// A click on a control of the preview: press and release of the left button.
    void select(QWidget* w, Qt::MouseButton button = Qt::LeftButton)
    {
        // The point 1,1 lies inside even the smallest control, such as the bar, which is only 4
        // pixels high.
        QTest::mousePress(w, button, {}, QPoint(1, 1));
        QTest::mouseRelease(w, button, {}, QPoint(1, 1));
    }
    // Picks the first entry whose item data equals the colour exactly. It raises activated by
    // hand, because setCurrentIndex never emits that signal and activated is what a user's pick
    // emits.
    void choose(ColorCombo* combo, const QColor& color)
    {
        for (int i = 0; i < combo->count(); ++i)
            if (combo->itemData(i).value<QColor>() == color) {
                combo->setCurrentIndex(i);
                emit combo->activated(i);
                return;
            }
        // A colour that is not in the list fails the test and leaves the combo's index unchanged.
        ADD_FAILURE() << "no such colour in " << combo->objectName().toStdString();
    }
    // Each call gathers afresh into a default-constructed TMeterSettings, so the result reflects
    // the page's state at that moment.
    TMeterSettings gathered()
    {
        TMeterSettings s;
        page->GatherAppearance(s);
        return s;
    }
    // grab renders the panel together with its child widgets, so elements, bar and glyphs all
    // appear in the image.
    QImage preview() { return page->ElPanel1->grab().toImage(); }
    /// The preview's background and lines alone, without the elements on it.
    QImage background()
    {
        // Only paintBackground draws into an image of the panel's size, so pixel comparisons are
        // not disturbed by the labels; rows near the edges still carry the fixed lines.
        QImage img(page->ElPanel1->size(), QImage::Format_RGB32);
        QPainter painter(&img);
        page->ElPanel1->paintBackground(painter);
        return img;
    }
};

// TColor packs red in the low byte, then green, then blue, and the top byte is dropped: for
// example 0x00FF0000 gives qRgb(0, 0, 255).
QRgb rgb(TColor c)
{
    return qRgb(static_cast<int>(c & 0xFF), static_cast<int>(c >> 8 & 0xFF),
                static_cast<int>(c >> 16 & 0xFF));
}

} // namespace

// Checks positions, texts and flags as the page is built, before any selection; with nothing
// selected, the visibility box and both bar pickers stay hidden.
TEST(VzhladPageTest, ControlsStandWhereTheFormPutsThem)
{
    Fixture f;
    VzhladPage& p = f.open();
    EXPECT_EQ(p.ElPanel1->geometry(), QRect(34, 82, 162, 64));
    EXPECT_EQ(f.find<QLabel>("StaticText2")->text(), "ESC, font - pravé tlačítko,");
    EXPECT_EQ(f.edit("eLeft")->pos(), QPoint(248, 85));
    EXPECT_TRUE(f.edit("eLeft")->isReadOnly());
    EXPECT_EQ(f.find<QGroupBox>("RadioGroup1")->title(), " Pozadie okna ");
    EXPECT_EQ(p.RadioItems[2]->text(), "Obrázok pozadia");
    EXPECT_EQ(f.find<QToolButton>("SpeedButton6")->text(), "Štandartné hodnoty");
    EXPECT_EQ(f.find<QCheckBox>("ElCheckBox1")->text(), " zobrazovať");
    EXPECT_FALSE(p.ElCheckBox1->isVisible());
    EXPECT_FALSE(p.ElColorCombo1->isVisible());
    EXPECT_FALSE(p.ElColorCombo2->isVisible());
    // The filter keeps the pipe-separated pair of description and pattern, not Qt's own filter
    // syntax.
    EXPECT_EQ(p.FilenameEdit1->dialogTitle, "Vložiť obrázok");
    EXPECT_EQ(p.FilenameEdit1->filter, "BMP súbory  (*.BMP)|*.bmp");
    EXPECT_EQ(f.find<QAction>("font1")->text(), "&Font");
    auto* cena = f.find<QLabel>("lCena");
    EXPECT_EQ(cena->text(), "0,00 Sk");
    EXPECT_EQ(cena->toolTip(), "Cena");
    EXPECT_EQ(cena->pos(), QPoint(53, 5));
    EXPECT_EQ(f.find<QLabel>("lCasImpulzu")->toolTip(), "Čas do konca impulzu ");
    EXPECT_EQ(p.Shape1->geometry(), QRect(8, 20, 116, 4));
    EXPECT_EQ(p.Image1->geometry(), QRect(147, 5, 13, 11));
    EXPECT_EQ(p.Image2->geometry(), QRect(147, 16, 13, 10));
}

// The element is stored at 160, 56, the furthest right and down this test lets it go. One more
// step right or down is refused with a single beep and no move, while left and up each move it one
// pixel.
TEST(VzhladPageTest, ArrowKeysAtTheEdgeBeepOnceAndStay)
{
    Fixture f;
    f.store("lCenaLeft", "160");
    f.store("lCenaTop", "56");
    VzhladPage& p = f.open();
    auto* cena = f.find<QLabel>("lCena");
    f.select(cena);
    ASSERT_EQ(p.selection(), cena);
    // Selecting an element gives keyboard focus to the stretch handle, which is where the arrow
    // keys are sent.
    ASSERT_EQ(p.window()->focusWidget(), p.StretchHandle1);

    // Cleared before each step so that the comparison sees only that step's beeps.
    f.prompts.events.clear();
    QTest::keyClick(p.StretchHandle1, Qt::Key_Right);
    EXPECT_EQ(cena->pos(), QPoint(160, 56));
    EXPECT_EQ(f.prompts.events, std::vector<std::string>{"beep"});
    EXPECT_EQ(f.edit("eLeft")->text(), "160");

    f.prompts.events.clear();
    QTest::keyClick(p.StretchHandle1, Qt::Key_Down);
    EXPECT_EQ(cena->pos(), QPoint(160, 56));
    EXPECT_EQ(f.prompts.events, std::vector<std::string>{"beep"});
    EXPECT_EQ(f.edit("eTop")->text(), "56");

    f.prompts.events.clear();
    QTest::keyClick(p.StretchHandle1, Qt::Key_Left);
    QTest::keyClick(p.StretchHandle1, Qt::Key_Up);
    // Left then up move one pixel each with no beep: 160 - 1 = 159 and 56 - 1 = 55.
    EXPECT_EQ(cena->pos(), QPoint(159, 55));
    EXPECT_TRUE(f.prompts.events.empty());
    // The moved position is also what GatherAppearance reports, not only where the widget stands.
    EXPECT_EQ(f.gathered().textElement("lCena")->Left, 159);
    EXPECT_EQ(f.gathered().textElement("lCena")->Top, 55);
    // The handle still frames it, with the margin of two pixels.
    EXPECT_TRUE(p.StretchHandle1->attached());
    EXPECT_EQ(p.StretchHandle1->geometry(), cena->geometry().adjusted(-2, -2, 2, 2));

    // Esc clears the selection; with the panel selected the arrows change nothing.
    QTest::keyClick(p.StretchHandle1, Qt::Key_Escape);
    EXPECT_EQ(p.selection(), nullptr);
    EXPECT_FALSE(p.StretchHandle1->isVisible());
    // A press at 60,60 lands on the panel away from its elements and selects the panel itself; the
    // position edits are then disabled and the visibility box stays hidden.
    QTest::mousePress(p.ElPanel1, Qt::LeftButton, {}, QPoint(60, 60));
    QTest::mouseRelease(p.ElPanel1, Qt::LeftButton, {}, QPoint(60, 60));
    ASSERT_EQ(p.selection(), p.ElPanel1);
    EXPECT_FALSE(p.eLeft->isEnabled());
    EXPECT_FALSE(p.ElCheckBox1->isVisible());
    QTest::keyClick(p.StretchHandle1, Qt::Key_Right);
    // The panel keeps the place 34,82 it had in the layout test.
    EXPECT_EQ(p.ElPanel1->pos(), QPoint(34, 82));
    // A click on the frame around the panel takes it away; the selection stays.
    ASSERT_TRUE(p.StretchHandle1->isVisible());
    // The handle's local point 50,30 lies over the panel, not on any element.
    QTest::mouseClick(p.StretchHandle1, Qt::LeftButton, {}, QPoint(50, 30));
    EXPECT_FALSE(p.StretchHandle1->isVisible());
    EXPECT_EQ(p.selection(), p.ElPanel1);
}

// A press on an element hands the mouse grab to the stretch handle. The moves and the release that
// follow are therefore sent to the handle, in its coordinates, converted from points on the
// element through global coordinates by to.
TEST(VzhladPageTest, ADragBegunOnAnElementMovesItAndTheEditsShowItsFinalBounds)
{
    Fixture f;
    VzhladPage& p = f.open();
    auto* speed = f.find<QLabel>("Speed");
    const QRect before = speed->geometry();
    QTest::mousePress(speed, Qt::LeftButton, {}, QPoint(2, 2));
    ASSERT_EQ(QWidget::mouseGrabber(), p.StretchHandle1);
    // What the window system does with the capture: the mouse goes to the handle.
    StretchHandle* h = p.StretchHandle1;
    const auto to = [&](QPoint onSpeed) { return h->mapFromGlobal(speed->mapToGlobal(onSpeed)); };
    // The first move, one pixel right of the press, starts the drag; the next goes to -8,-5, which
    // is 11 left of it and 7 up.
    QTest::mouseMove(h, to(QPoint(3, 2)));
    QTest::mouseMove(h, to(QPoint(-8, -5)));
    // During the drag: the corner moved by the offset from the first movement.
    EXPECT_EQ(f.edit("eLeft")->text(), QString::number(before.left() - 11));
    EXPECT_EQ(f.edit("eTop")->text(), QString::number(before.top() - 7));
    QTest::mouseRelease(h, Qt::LeftButton, {}, to(QPoint(-8, -5)));
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
    const QRect after = speed->geometry();
    // After the release the element has moved by the offset from the press at 2,2: -8 - 2 = -10
    // and -5 - 2 = -7, one pixel off in x from what the edits showed mid-drag.
    EXPECT_EQ(after, before.translated(-10, -7));
    EXPECT_EQ(f.edit("eLeft")->text(), QString::number(after.left()));
    EXPECT_EQ(f.edit("eTop")->text(), QString::number(after.top()));
    EXPECT_EQ(f.edit("eWidth")->text(), QString::number(after.width()));
    EXPECT_EQ(f.edit("eHeight")->text(), QString::number(after.height()));
    EXPECT_EQ(f.gathered().textElement("Speed")->Left, after.left());
    EXPECT_EQ(f.gathered().textElement("Speed")->Top, after.top());
}

// The filled and unfilled colours of the bar are separate values: picking red in the first picker
// sets only LightColor, and Color keeps the stored clBtnFace.
TEST(VzhladPageTest, ChangingOnlyTheFilledColourKeepsTheStoredUnfilledOne)
{
    Fixture f;
    f.store("ShapeColor", "clBtnFace"); // a system colour, which no picker lists
    VzhladPage& p = f.open();
    // Selecting the bar shows both of its colour pickers.
    f.select(p.Shape1);
    ASSERT_TRUE(p.ElColorCombo1->isVisible());
    ASSERT_TRUE(p.ElColorCombo2->isVisible());
    f.choose(p.ElColorCombo1, QColor(255, 0, 0));
    const TMeterSettings s = f.gathered();
    EXPECT_EQ(s.Shape.LightColor, clRed);
    EXPECT_EQ(s.Shape.Color, clBtnFace);
    // Selecting anything else hides the bar's pickers.
    f.select(f.find<QLabel>("lCena"));
    EXPECT_FALSE(p.ElColorCombo1->isVisible());
}

// Stored mode 1 from white to black with PanelColorPrechod 1 opens as a vertical gradient. The
// direction box is shown and the picture edit disabled, and changing the first colour keeps the
// direction.
TEST(VzhladPageTest, AVerticalGradientStaysVerticalWhenItsFirstColourChanges)
{
    Fixture f;
    f.store("PanelColorPrepinac", "1");
    f.store("PanelStartColor", "clWhite");
    f.store("PanelEndColor", "clBlack");
    f.store("PanelColorPrechod", "1");
    VzhladPage& p = f.open();
    EXPECT_TRUE(p.CheckBoxVH->isVisible());
    EXPECT_FALSE(p.FilenameEdit1->isEnabled());
    f.choose(p.elColorStart, QColor(255, 0, 0));
    ASSERT_EQ(p.ElPanel1->mode(), PreviewPanel::Mode::Gradient);
    EXPECT_TRUE(p.ElPanel1->vertical());
    const QImage img = f.preview();
    // Top to bottom: red at the top edge, black at the bottom (under the fixed lines there, so
    // two rows in), each row one colour.
    EXPECT_GE(qRed(img.pixel(80, 2)), 240);
    EXPECT_EQ(qGreen(img.pixel(80, 2)), 0);
    EXPECT_LE(qRed(img.pixel(80, 61)), 15);
    // Along a single row the background has one colour, compared at x 3 and x 158, so the change
    // runs only from top to bottom.
    EXPECT_EQ(f.background().pixel(3, 40), f.background().pixel(158, 40));
    EXPECT_NE(img.pixel(80, 20), img.pixel(80, 40));

    // Unticked: left to right.
    QTest::mouseClick(p.CheckBoxVH, Qt::LeftButton);
    EXPECT_FALSE(p.ElPanel1->vertical());
    const QImage h = f.preview();
    // Now red at the left edge and dark at the right; columns compare equal at rows 10 and 50.
    EXPECT_GE(qRed(h.pixel(1, 40)), 250);
    EXPECT_LE(qRed(h.pixel(160, 40)), 5);
    EXPECT_EQ(f.background().pixel(60, 10), f.background().pixel(60, 50));
    // The unticked box is gathered as ColorPrechod false, and the start colour chosen earlier is
    // kept.
    EXPECT_EQ(f.gathered().Panel.StartColor, clRed);
    EXPECT_FALSE(f.gathered().Panel.ColorPrechod);

    // One colour, and the box goes.
    QTest::mouseClick(p.RadioItems[0], Qt::LeftButton);
    EXPECT_FALSE(p.CheckBoxVH->isVisible());
    // With one colour, the middle of the preview shows the panel colour the page uses when no
    // PanelColor was stored.
    EXPECT_EQ(f.preview().pixel(80, 40), rgb(0x0090B8A8));
    EXPECT_EQ(f.gathered().Panel.ColorPrepinac, TBackgroundMode::bmColour);
}

// Stored mode 2 with a quoted path that contains a space: the picture loads, yet the quotes are
// kept both in the edit and in the gathered value.
TEST(VzhladPageTest, PicturePathsQuotedOrInUpperCaseAreLoadedAtOpeningAndOnAChange)
{
    Fixture f;
    std::filesystem::create_directory(f.dir.file("moje obrazky"));
    f.dir.write("moje obrazky/sky.bmp", solidBitmap(4, 4, 0, 0, 255));
    f.dir.write("SKY.BMP", solidBitmap(3, 3, 255, 0, 0));
    f.dir.write("obrazok", solidBitmap(2, 2, 0, 255, 0));
    const std::string quoted = "\"" + f.dir.file("moje obrazky/sky.bmp") + "\"";
    f.store("PanelColorPrepinac", "2");
    f.store("PanelBMP", quoted);
    VzhladPage& p = f.open();
    EXPECT_TRUE(f.prompts.shown.empty());
    EXPECT_TRUE(p.FilenameEdit1->isEnabled());
    EXPECT_EQ(f.preview().pixel(80, 40), qRgb(0, 0, 255)); // tiled over the whole preview
    EXPECT_EQ(p.FilenameEdit1->text().toStdString(), quoted);
    EXPECT_EQ(f.gathered().Panel.BMP, quoted); // exactly as shown

    // Picked with the browse button in upper case.
    p.FilenameEdit1->openDialog = [&](const QString&, const QString&) {
        return QString::fromStdString(f.dir.file("SKY.BMP"));
    };
    p.FilenameEdit1->browse();
    EXPECT_TRUE(f.prompts.shown.empty());
    // An upper-case .BMP name loads too: the 3x3 red picture now fills the preview.
    EXPECT_EQ(f.preview().pixel(80, 40), qRgb(255, 0, 0));

    // A name without "bmp" is loaded when the dialog opens, but not on a change.
    p.FilenameEdit1->openDialog = [&](const QString&, const QString&) {
        return QString::fromStdString(f.dir.file("obrazok"));
    };
    p.FilenameEdit1->browse();
    // The preview still shows the red picture, because a name without bmp chosen through browse is
    // not loaded.
    EXPECT_EQ(f.preview().pixel(80, 40), qRgb(255, 0, 0));
    f.store("PanelBMP", f.dir.file("obrazok"));
    // Stored and reopened, the same name does load and the green picture shows; open rebuilds the
    // dialog, so p is not used after this.
    f.open();
    EXPECT_EQ(f.preview().pixel(80, 40), qRgb(0, 255, 0));
}

// A missing file, a text file, a header with giant dimensions and the first half of a valid file
// are each reported with one prompt. Each leaves no picture, so the preview falls back to the
// background colour.
TEST(VzhladPageTest, BadPicturesAreReportedAndShowNothing)
{
    Fixture f;
    f.dir.write("text.bmp", "no bitmap here");
    std::string huge = solidBitmap(2, 2, 0, 0, 0);
    put32(huge, 18, 40000); // a header claiming 40000 x 40000 pixels
    put32(huge, 22, 40000);
    f.dir.write("huge.bmp", huge);
    std::string cut = solidBitmap(50, 50, 0, 0, 0);
    f.dir.write("cut.bmp", cut.substr(0, cut.size() / 2));
    f.dir.write("good.bmp", solidBitmap(2, 2, 0, 0, 255));
    f.store("PanelColorPrepinac", "2");
    f.store("PanelBMP", f.dir.file("missing.bmp"));
    VzhladPage& p = f.open();
    // At opening, the missing file gives exactly one prompt naming its full path.
    EXPECT_EQ(f.prompts.texts(), std::vector<std::string>{"Cannot open file " + f.dir.file("missing.bmp")});
    EXPECT_TRUE(p.ElPanel1->picture().isNull());

    struct Case
    {
        const char* file;
        const char* message;
    };
    const Case cases[] = {{"text.bmp", "Bitmap image is not valid"},
                          {"huge.bmp", "Bitmap image is not valid"},
                          {"cut.bmp", "Bitmap image is not valid"}};
    for (const Case& c : cases) {
        // Each case first loads good.bmp, so a null picture afterward shows that the failed load
        // cleared a picture rather than one never being set.
        p.FilenameEdit1->openDialog = [&](const QString&, const QString&) {
            return QString::fromStdString(f.dir.file("good.bmp"));
        };
        p.FilenameEdit1->browse();
        ASSERT_FALSE(p.ElPanel1->picture().isNull());
        // Cleared after the good load so that only the bad file's prompt is compared.
        f.prompts.shown.clear();
        p.FilenameEdit1->openDialog = [&](const QString&, const QString&) {
            return QString::fromStdString(f.dir.file(c.file));
        };
        p.FilenameEdit1->browse();
        EXPECT_EQ(f.prompts.texts(), std::vector<std::string>{c.message}) << c.file;
        EXPECT_TRUE(p.ElPanel1->picture().isNull()) << c.file;
        // The edit keeps the name of the file that failed to load.
        EXPECT_EQ(p.FilenameEdit1->text().toStdString(), f.dir.file(c.file));
        EXPECT_EQ(f.preview().pixel(80, 40), rgb(0x0090B8A8)) << c.file;
    }
}

// ask replaces the font dialog: it records every starting font and returns answer, where an empty
// answer is taken as a cancel that changes nothing.
TEST(VzhladPageTest, TheFontDialogStartsFromItsLastFontAndACancelChangesNothing)
{
    Fixture f;
    // A face name the system does not have is stored for lCena and must survive untouched.
    f.store("lCenaFontName", "Nainštalované nie je");
    VzhladPage& p = f.open();
    std::vector<TFontChoice> starts;
    std::optional<TFontChoice> answer;
    p.FontDialog1->ask = [&](const TFontChoice& start) {
        starts.push_back(start);
        return answer;
    };
    auto* cena = f.find<QLabel>("lCena");
    // The right button selects the element and opens the menu with "&Font".
    f.select(cena, Qt::RightButton);
    ASSERT_EQ(p.selection(), cena);
    EXPECT_TRUE(p.PopupMenu1->isVisible());
    p.PopupMenu1->hide();
    const TTextElement before = *f.gathered().textElement("lCena");
    p.font1->trigger();
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0], TFontChoice{}); // "MS Sans Serif", 8 points, regular, not the element's
    EXPECT_EQ(*f.gathered().textElement("lCena"), before);
    EXPECT_EQ(before.FontName, "Nainštalované nie je"); // kept though Qt shows a substitute
    EXPECT_TRUE(p.StretchHandle1->attached());

    // A full answer sets face, size, colour and style on the element and on the label's font and
    // palette; 10 is the style code the test expects for this style set.
    answer = TFontChoice{"DejaVu Serif", 11, clBlue, {fsItalic}};
    p.font1->trigger();
    const TTextElement after = *f.gathered().textElement("lCena");
    EXPECT_EQ(after.FontName, "DejaVu Serif");
    EXPECT_EQ(after.FontSize, 11);
    EXPECT_EQ(after.FontColor, clBlue);
    EXPECT_EQ(EncodeFontStyle(after.FontStyle), 10);
    EXPECT_TRUE(cena->font().italic());
    EXPECT_EQ(cena->palette().color(QPalette::WindowText), QColor(0, 0, 255));

    // Selecting Speed and cancelling still calls ask; its start is the font chosen last, not
    // Speed's own, and starts[1] was lCena's accepted call.
    f.select(f.find<QLabel>("Speed"));
    answer.reset();
    p.font1->trigger();
    ASSERT_EQ(starts.size(), 3u);
    EXPECT_EQ(starts[2].Name, "DejaVu Serif"); // the font last chosen
    // The bar has no font.
    f.select(p.Shape1);
    p.font1->trigger();
    EXPECT_EQ(starts.size(), 3u);
}

// Unticking the visibility box for an element does not hide it in the preview. The flag is kept
// for each element: Image2 shows a ticked box, and reselecting Odoslane shows its box unticked
// again.
TEST(VzhladPageTest, AHiddenElementIsStillDrawnAndItsBoxUntickedNextTime)
{
    Fixture f;
    VzhladPage& p = f.open();
    auto* odoslane = f.find<QLabel>("Odoslane");
    f.select(odoslane);
    ASSERT_TRUE(p.ElCheckBox1->isVisible());
    EXPECT_TRUE(p.ElCheckBox1->isChecked());
    QTest::mouseClick(p.ElCheckBox1, Qt::LeftButton);
    EXPECT_TRUE(odoslane->isVisible());
    f.select(p.Image2);
    EXPECT_TRUE(p.ElCheckBox1->isChecked());
    f.select(odoslane);
    EXPECT_FALSE(p.ElCheckBox1->isChecked());
    EXPECT_TRUE(odoslane->isVisible());
    EXPECT_FALSE(f.gathered().textElement("Odoslane")->Zobraz);
    EXPECT_TRUE(f.gathered().Image2.Zobraz);
}

// SpeedButton6 deletes the whole appearance subkey and resets the page: lCena goes back to x 53,
// the mode to 0 and FilenameEdit2 to empty, though a WAV path was stored under the same subkey.
TEST(VzhladPageTest, DefaultsThenCloseLeaveTheAppearanceSectionEmpty)
{
    Fixture f;
    f.store("lCenaLeft", "99");
    f.store("SuborWAV", "/a/b.wav");
    f.store("PanelColorPrepinac", "1");
    VzhladPage& p = f.open();
    EXPECT_EQ(f.find<QLabel>("lCena")->x(), 99);
    QTest::mouseClick(p.SpeedButton6, Qt::LeftButton);
    EXPECT_FALSE(f.hive.keyExists(kVzhlad));
    EXPECT_EQ(f.find<QLabel>("lCena")->x(), 53);
    EXPECT_EQ(p.modeIndex(), 0);
    EXPECT_TRUE(f.find<FilenameEdit>("FilenameEdit2")->text().isEmpty());
    // Closing with sbZavriet writes nothing back, so the subkey stays absent.
    QTest::mouseClick(f.find<QToolButton>("sbZavriet"), Qt::LeftButton);
    EXPECT_FALSE(f.hive.keyExists(kVzhlad));
}

// The values are chosen to be awkward: negative and far coordinates, a zero size, clNone, system
// colours, a missing face and a quoted path with a space. ApplyAppearance followed by
// GatherAppearance must give every one back unchanged.
TEST(VzhladPageTest, ApplyThenGatherIsTheIdentityOnEveryAppearanceValue)
{
    Fixture f;
    VzhladPage& p = f.open();
    TMeterSettings s;
    for (std::size_t i = 0; i < s.TextElements.size(); ++i) {
        TTextElement& e = s.TextElements[i];
        const auto n = static_cast<std::int32_t>(i);
        e.Zobraz = i % 2 == 0;
        // For element 3, for example: Left = -5 + 37 * 3 = 106 and Top = 300 - 31 * 3 = 207.
        e.Left = -5 + 37 * n;
        e.Top = 300 - 31 * n;
        e.FontName = i == 3 ? "Písmo, ktoré nie je" : "Tahoma";
        e.FontSize = i == 4 ? 0 : 5 + n;
        e.FontColor = i == 1 ? clNone : i == 2 ? systemColor(8) : 0x00123456u + static_cast<TColor>(i);
        e.FontStyle = DecodeFontStyle(i % 2 == 0 ? 111 : 10);
    }
    s.Shape = {false, -3, 70, -2, systemColor(15), 0x00ABCDEF};
    s.Image1 = {false, 500, -9};
    s.Image2 = {true, 0, 0};
    s.Panel = {TBackgroundMode::bmGradient, clBtnFace, clNone, 0x00010203, true, "\"/nikde/a b.bmp\""};
    p.ApplyAppearance(s);
    TMeterSettings back;
    // Set to false first, to show that GatherAppearance leaves it alone.
    back.kontrola = false;
    p.GatherAppearance(back);
    EXPECT_EQ(back.TextElements, s.TextElements);
    EXPECT_EQ(back.Shape, s.Shape);
    EXPECT_EQ(back.Image1, s.Image1);
    EXPECT_EQ(back.Image2, s.Image2);
    EXPECT_EQ(back.Panel, s.Panel);
    EXPECT_FALSE(back.kontrola);
}

// For each background mode, the first OK fills in whatever values the hive lacked; a second open
// and OK must then leave the file byte for byte the same.
TEST(VzhladPageTest, OkAfterNoEditLeavesAFullHiveByteForByte)
{
    for (const char* mode : {"0", "1", "2"}) {
        Fixture f;
        // Every text element gets unusual stored values: hidden, an unknown face, a system colour
        // name and a stored style code.
        for (const auto& info : kTextElements) {
            const std::string n(info.Name);
            f.store((n + "Zobraz").c_str(), "0");
            f.store((n + "FontName").c_str(), "Neznáme písmo");
            f.store((n + "FontColor").c_str(), "clBtnFace");
            f.store((n + "FontStyle").c_str(), "111");
        }
        f.store("ShapeHeight", "-1");
        f.store("ShapeLightColor", "clNone");
        f.store("ShapeColor", "$00010203");
        f.store("Image1Left", "400");
        f.store("PanelColorPrepinac", mode);
        f.store("PanelColor", "clInfoBk");
        f.store("PanelStartColor", "clWindow");
        f.store("PanelEndColor", "$00FEDCBA");
        f.store("PanelColorPrechod", "1");
        f.store("PanelBMP", "\"" + f.dir.file("a b.bmp") + "\"");
        // Written after storing its name is fine, because the file is read only when open runs.
        f.dir.write("a b.bmp", solidBitmap(2, 2, 1, 2, 3));
        f.store("kontrola", "1");
        f.store("SuborWAV", "");
        // The dialog's first OK fills in every value it writes; the second one must change nothing.
        f.open();
        QTest::mouseClick(f.find<QToolButton>("sbOK"), Qt::LeftButton);
        // The file as it stands after the first OK, the reference for the second.
        const std::string full = f.conf.read("registry.reg");
        f.open();
        QTest::mouseClick(f.find<QToolButton>("sbOK"), Qt::LeftButton);
        EXPECT_EQ(f.conf.read("registry.reg"), full) << "mode " << mode;
        // Face names and colour names are written back as they were stored, not as substituted
        // faces or resolved colours.
        EXPECT_NE(full.find("\"lCenaFontName\"=\"Neznáme písmo\""), std::string::npos);
        EXPECT_NE(full.find("\"ShapeLightColor\"=\"clNone\""), std::string::npos);
        EXPECT_NE(full.find("\"PanelColor\"=\"clInfoBk\""), std::string::npos);
        EXPECT_TRUE(f.prompts.shown.empty()) << f.prompts.shown.front().text;
    }
}

// Stored colours red, blue and white make the bar's two parts, the black glyphs and the fixed
// lines easy to tell apart pixel by pixel.
TEST(VzhladPageTest, ThePreviewShowsTheBarTheCrossAndTheArrow)
{
    Fixture f;
    f.store("ShapeLightColor", "clRed");
    f.store("ShapeColor", "clBlue");
    f.store("PanelColor", "clWhite");
    VzhladPage& p = f.open();
    const QImage img = f.preview();
    ASSERT_EQ(img.size(), QSize(162, 64));
    // The bar: 116 wide at 8, 20, 4 high; its first 40 % (46 pixels) filled.
    for (int x = 8; x < 8 + 116; ++x)
        for (int y = 20; y < 24; ++y)
            ASSERT_EQ(img.pixel(x, y), x < 8 + 46 ? qRgb(255, 0, 0) : qRgb(0, 0, 255)) << x << "," << y;
    // Pixels just outside the bar, at x 7 and x 124, show the white panel.
    EXPECT_EQ(img.pixel(7, 21), qRgb(255, 255, 255));
    EXPECT_EQ(img.pixel(124, 21), qRgb(255, 255, 255));
    // 40 % of 116 is 46.4, which becomes 46 filled pixels.
    EXPECT_EQ(p.Shape1->filledWidth(), 46);

    // The cross at 147, 5 and the arrow at 147, 16: black where drawn, the background elsewhere.
    auto expectGlyph = [&](QPoint at, QSize box, const std::vector<QPoint>& black) {
        for (int y = 0; y < box.height(); ++y)
            for (int x = 0; x < box.width(); ++x) {
                const bool isBlack = std::find(black.begin(), black.end(), QPoint(x, y)) != black.end();
                EXPECT_EQ(img.pixel(at + QPoint(x, y)), isBlack ? qRgb(0, 0, 0) : qRgb(255, 255, 255))
                    << at.x() << "," << at.y() << " + " << x << "," << y;
            }
    };
    std::vector<QPoint> cross;
    // Two crossing diagonals, each two pixels thick, over rows 1 to 8: for y = 1 the points are at
    // x 1, 2, 9 and 8.
    for (int y = 1; y <= 8; ++y)
        for (int x : {y, y + 1, 10 - y, 9 - y})
            cross.emplace_back(x, y);
    expectGlyph({147, 5}, {13, 11}, cross);
    std::vector<QPoint> arrow;
    // A stem two pixels wide at x 4 and 5 for rows 1 to 4, then a head whose rows 5, 6 and 7
    // narrow from 6 to 4 to 2 pixels.
    for (int y = 1; y <= 4; ++y)
        arrow.insert(arrow.end(), {QPoint(4, y), QPoint(5, y)});
    for (int x = 2; x <= 7; ++x)
        arrow.emplace_back(x, 5);
    for (int x = 3; x <= 6; ++x)
        arrow.emplace_back(x, 6);
    arrow.insert(arrow.end(), {QPoint(4, 7), QPoint(5, 7)});
    expectGlyph({147, 16}, {13, 10}, arrow);

    // The fixed lines: two pixels along the top and bottom, one down each side, and across at 3
    // and 28.
    for (int x : {0, 80, 161}) {
        EXPECT_EQ(img.pixel(x, 0), qRgb(0, 0, 0));
        EXPECT_EQ(img.pixel(x, 1), qRgb(0, 0, 0));
        EXPECT_EQ(img.pixel(x, 62), qRgb(0, 0, 0));
        EXPECT_EQ(img.pixel(x, 63), qRgb(0, 0, 0));
        EXPECT_EQ(img.pixel(x, 3), qRgb(0, 0, 0));
        EXPECT_EQ(img.pixel(x, 28), qRgb(0, 0, 0));
    }
    EXPECT_EQ(img.pixel(0, 40), qRgb(0, 0, 0));
    EXPECT_EQ(img.pixel(161, 40), qRgb(0, 0, 0));
    // Column 1 and rows 2 and 29 lie next to the lines but are not part of them.
    EXPECT_EQ(img.pixel(1, 40), qRgb(255, 255, 255));
    EXPECT_EQ(img.pixel(80, 2), qRgb(255, 255, 255));
    EXPECT_EQ(img.pixel(80, 29), qRgb(255, 255, 255));
}

namespace {

// Runs `answer` on the modal dialog that opens next, as soon as it is up.
void whenModal(std::function<void(QWidget*)> answer)
{
    // Started before the call that opens the dialog, because that call blocks in the dialog's
    // event loop, where this timer fires every 20 ms. It has no parent and deletes itself once a
    // dialog turns up; if none does, it keeps polling.
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, answer] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog || !dialog->isVisible())
            return;
        // Stopped before answer runs, so each dialog is answered once even if answer spins the
        // event loop.
        poll->stop();
        poll->deleteLater();
        answer(dialog);
        // A dialog the answer did not close fails the test instead of waiting forever.
        QTimer::singleShot(2000, [d = QPointer<QDialog>(qobject_cast<QDialog*>(dialog))] {
            if (d && d->isVisible()) {
                ADD_FAILURE() << "the dialog stayed open";
                d->reject();
            }
        });
    });
    poll->start(20);
}

} // namespace

// With Return and with keypad Enter, the real dialog opens on the system's match for MS Sans
// Serif; confirming it untouched keeps MS Sans Serif, not the matched family, as the stored name.
TEST(VzhladPageTest, TheFontDialogOpensOnTheStoredFaceAndKeepsItsNameWhenConfirmed)
{
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        Fixture f;
        VzhladPage& p = f.open();
        auto* cena = f.find<QLabel>("lCena");
        f.select(cena, Qt::RightButton);
        p.PopupMenu1->hide();
        // Before any choice, FontDialog1 holds MS Sans Serif, the start the first trigger uses.
        ASSERT_EQ(p.FontDialog1->Font.Name, "MS Sans Serif");
        // The real dialog, confirmed with the key as it opened.
        QString shownFamily;
        bool answered = false;
        whenModal([&](QWidget* dialog) {
            if (auto* fonts = dialog->findChild<QFontDialog*>())
                shownFamily = fonts->currentFont().family();
            answered = true;
            // KeypadModifier makes the key arrive as the keypad's Enter rather than the main
            // Return.
            QTest::keyClick(dialog, key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        });
        // trigger blocks in the modal loop until the answer closes the dialog, so answered is set
        // by the time it returns.
        p.font1->trigger();
        ASSERT_TRUE(answered);
        // Where the system lacks the face, the nearest one it has is shown.
        EXPECT_EQ(shownFamily, QFontInfo(QFont(QStringLiteral("MS Sans Serif"))).family());
        EXPECT_EQ(p.FontDialog1->Font.Name, "MS Sans Serif");
        EXPECT_EQ(f.gathered().textElement("lCena")->FontName, "MS Sans Serif");
    }
}

// A larger bold font resizes the label, and the width and height edits follow its new size.
TEST(VzhladPageTest, AFontChangeShowsTheElementsNewSize)
{
    Fixture f;
    VzhladPage& p = f.open();
    p.FontDialog1->ask = [](const TFontChoice&) { return TFontChoice{"DejaVu Sans", 20, clBlack, {fsBold}}; };
    auto* cena = f.find<QLabel>("lCena");
    f.select(cena, Qt::RightButton);
    p.PopupMenu1->hide();
    const QSize before = cena->size();
    p.font1->trigger();
    ASSERT_NE(cena->size(), before);
    EXPECT_EQ(f.edit("eWidth")->text(), QString::number(cena->width()));
    EXPECT_EQ(f.edit("eHeight")->text(), QString::number(cena->height()));
}

// Each label's drawn text must end more than 3 pixels before its edit, and its box at least 2
// pixels before it.
TEST(VzhladPageTest, TheLabelsOfThePositionEditsDoNotTouchThem)
{
    Fixture f;
    f.open();
    const std::pair<const char*, const char*> pairs[] = {
        {"Label9", "eLeft"}, {"lTop", "eTop"}, {"Label10", "eWidth"}, {"lDole", "eHeight"}};
    for (const auto& [label, edit] : pairs) {
        auto* l = f.find<QLabel>(label);
        // The text as drawn, not the label's box.
        const int textRight = l->x() + l->fontMetrics().horizontalAdvance(l->text());
        EXPECT_LT(textRight + 3, f.edit(edit)->x()) << label;
        EXPECT_LE(l->geometry().right(), f.edit(edit)->x() - 2) << label;
    }
    EXPECT_EQ(f.edit("eLeft")->pos(), QPoint(248, 85));
    EXPECT_EQ(f.edit("eWidth")->pos(), QPoint(248, 120));
}

// With the panel selected, the handle draws a dotted frame two pixels outside each side. Each side
// is sampled along its length and must have more than a quarter dark and more than a quarter light
// pixels.
TEST(VzhladPageTest, TheSelectedPanelShowsItsFrame)
{
    Fixture f;
    VzhladPage& p = f.open();
    f.select(p.ElPanel1);
    ASSERT_EQ(p.selection(), p.ElPanel1);
    ASSERT_TRUE(p.StretchHandle1->attached());
    const QImage page = p.grab().toImage();
    const QRect panel = p.ElPanel1->geometry();
    // Dots along each side of the panel, outside its own black edge lines.
    auto dots = [&](QPoint from, QPoint step, int n) {
        int black = 0;
        int light = 0;
        for (int i = 0; i < n; ++i) {
            const QColor c = page.pixelColor(from + step * i);
            black += c.lightness() < 60;
            light += c.lightness() > 200;
        }
        return std::pair{black, light};
    };
    for (const auto& [from, step, n] :
         {std::tuple{QPoint(panel.left(), panel.top() - 2), QPoint(1, 0), panel.width()},
          std::tuple{QPoint(panel.left(), panel.bottom() + 2), QPoint(1, 0), panel.width()},
          std::tuple{QPoint(panel.left() - 2, panel.top()), QPoint(0, 1), panel.height()},
          std::tuple{QPoint(panel.right() + 2, panel.top()), QPoint(0, 1), panel.height()}}) {
        const auto [black, light] = dots(from, step, n);
        EXPECT_GT(black, n / 4) << from.x() << "," << from.y();
        EXPECT_GT(light, n / 4) << from.x() << "," << from.y();
    }
    // A click on it takes the frame away, and the next click on an element frames the element.
    QTest::mouseClick(p.StretchHandle1, Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_FALSE(p.StretchHandle1->attached());
    f.select(f.find<QLabel>("lCena"));
    EXPECT_EQ(p.StretchHandle1->control(), f.find<QLabel>("lCena"));
    EXPECT_TRUE(p.StretchHandle1->attached());
}

// A colour outside the list is named Vlastná with its components. Iná... opens the colour dialog
// titled Vyberte farbu, and Escape there keeps the colour and leaves the settings dialog open.
TEST(VzhladPageTest, ColoursAreNamedAndAskedForInSlovak)
{
    Fixture f;
    VzhladPage& p = f.open();
    p.elColor1->setColor(QColor(0xA8, 0xB8, 0x90));
    EXPECT_EQ(p.elColor1->currentText(), QStringLiteral("Vlastná (168, 184, 144)"));
    // "Iná..." opens the colour dialog with a Slovak title; Escape cancels it.
    QString title;
    whenModal([&](QWidget* dialog) {
        title = dialog->windowTitle();
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    const int other = p.elColor1->findText(QStringLiteral("Iná..."));
    p.elColor1->setCurrentIndex(other);
    emit p.elColor1->activated(other);
    EXPECT_EQ(title, QStringLiteral("Vyberte farbu"));
    EXPECT_EQ(p.elColor1->color(), QColor(0xA8, 0xB8, 0x90));
    EXPECT_TRUE(f.dlg->isVisible());
}

// Issue 29: "Vzhľad", a right click on "00:00", "&Font" from the keyboard, OK in the font dialog
// with nothing touched, then the dialog's OK: the hive holds the style, size and face it held,
// though the stand-in face of this machine calls its regular style "Book" (DejaVu Sans), and
// Qt's own dialog would have opened it on "Oblique".
TEST(VzhladPageTest, ConfirmingTheFontDialogUntouchedStoresTheFontItHeld)
{
    // With either Return or Escape on the real font dialog, opened from the menu's &Font key on
    // lCasImpulzu, OK must leave style 0, size 8 and face MS Sans Serif in the hive, and the label
    // not italic.
    for (const Qt::Key confirm : {Qt::Key_Return, Qt::Key_Escape}) {
        Fixture f;
        f.store("lCasImpulzuFontStyle", "0");
        VzhladPage& p = f.open();
        auto* element = f.find<QLabel>("lCasImpulzu");
        ASSERT_EQ(element->text(), "00:00");
        f.select(element, Qt::RightButton);
        ASSERT_TRUE(p.PopupMenu1->isVisible());
        QString shownStyle;
        bool shownItalic = true;
        // The dialog must open on the regular style that matchingStyle names for the system's
        // match of MS Sans Serif, never on an italic one.
        whenModal([&](QWidget* dialog) {
            auto* fonts = dialog->findChild<QFontDialog*>();
            shownItalic = fonts->currentFont().italic();
            shownStyle = fonts->currentFont().styleName();
            // Where the keyboard is when the dialog opens.
            QTest::keyClick(dialog->focusWidget() ? dialog->focusWidget() : dialog, confirm);
        });
        QTest::keyClick(p.PopupMenu1, Qt::Key_F); // "&Font"
        EXPECT_FALSE(shownItalic) << shownStyle.toStdString();
        EXPECT_EQ(shownStyle,
                  FontDialog::matchingStyle(QFontInfo(QFont("MS Sans Serif")).family(), false, false));
        QTest::mouseClick(f.find<QToolButton>("sbOK"), Qt::LeftButton);
        // A second FileHive with its own recorder rereads the file that the dialog's OK wrote.
        test::RecordingPrompts quiet;
        FileHive hive(f.conf.file("registry.reg"), quiet);
        EXPECT_EQ(hive.readValue(kVzhlad, "lCasImpulzuFontStyle")->text, "0");
        EXPECT_EQ(hive.readValue(kVzhlad, "lCasImpulzuFontSize")->text, "8");
        EXPECT_EQ(hive.readValue(kVzhlad, "lCasImpulzuFontName")->text, "MS Sans Serif");
        EXPECT_FALSE(element->font().italic());
    }
}
