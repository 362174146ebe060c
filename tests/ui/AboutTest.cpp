// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The About window: its credits, the direction flipped by clicks for the whole run, Escape only.
#include "ui/About.h"
#include "widgets/ScrollingText.h"

#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace evidor;

namespace {

// Returns how far one step moves the text: -1 upwards, +1 downwards, any other value when it wraps
// to the opposite edge.
int moved(ScrollingText& text)
{
    const int before = text.position();
    text.step();
    return text.position() - before;
}

} // namespace

TEST(AboutTest, SeventeenCentredLinesInTahomaOnBlack)
{
    TOPrograme about;
    EXPECT_EQ(about.objectName(), QStringLiteral("OPrograme"));
    EXPECT_EQ(about.windowTitle(), QStringLiteral("O programe"));
    EXPECT_EQ(about.size(), QSize(243, 134));
    ScrollingText* text = about.findChild<ScrollingText*>(QStringLiteral("CoolScrollingText1"));
    ASSERT_EQ(text, about.CoolScrollingText1);
    // The scrolling text fills the whole 243 by 134 window.
    EXPECT_EQ(text->geometry(), QRect(0, 0, 243, 134));
    const QStringList lines = text->lines();
    ASSERT_EQ(lines.size(), 17);
    EXPECT_EQ(lines[0], QStringLiteral("Evidor pripojenia na internet"));
    EXPECT_EQ(lines[4], QStringLiteral("na zobrazenie informácii "));
    EXPECT_EQ(lines[6], QStringLiteral("Linkora "));
    EXPECT_EQ(lines[9], QStringLiteral("minút strávených na internete"));
    EXPECT_EQ(lines[12], QStringLiteral("  "));
    for (int empty : {1, 2, 7, 10, 11, 14, 15})
        EXPECT_EQ(lines[empty], QString()) << empty;
    EXPECT_EQ(text->font().family(), QStringLiteral("Tahoma"));
    EXPECT_EQ(text->font().pixelSize(), 13);
    EXPECT_EQ(text->interval(), 40);
    EXPECT_FALSE(text->active()) << "still until the main window activates it";
    EXPECT_EQ(text->direction(), ScrollingText::Direction::BottomToTop);

    // Red 168, green 184, blue 152 with a red shadow 2 pixels right and down, on black.
    about.show();
    // The text starts at 134, just below the view; stepping until its top is at most 40 pixels
    // down puts lines in view before the grab.
    while (text->position() > 40)
        text->step();
    const QImage picture = text->grab().toImage();
    bool textColour = false, shadow = false;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QColor c = picture.pixelColor(x, y);
            // Only exact colours count, so at least one pixel of each pure colour must appear,
            // whatever the antialiasing does around them.
            textColour |= c == QColor(168, 184, 152);
            shadow |= c == QColor(Qt::red);
        }
    EXPECT_TRUE(textColour);
    EXPECT_TRUE(shadow);
    // The top-left corner is background.
    EXPECT_EQ(picture.pixelColor(0, 0), QColor(Qt::black));
}

TEST(AboutTest, ClicksFlipTheDirectionFromWhereTheTextIs)
{
    TOPrograme about;
    about.show();
    ScrollingText& text = *about.CoolScrollingText1;
    // 134 is the widget's height, so the first line starts just out of view at the bottom.
    EXPECT_EQ(text.position(), 134) << "enters from the bottom";
    EXPECT_EQ(moved(text), -1);
    const int here = text.position();
    // mouseClick presses and releases at the widget's centre.
    QTest::mouseClick(&text, Qt::LeftButton);
    EXPECT_TRUE(about.topToBottom());
    EXPECT_EQ(text.position(), here) << "no restart";
    EXPECT_EQ(moved(text), 1) << "the first click moves the text down";
    QTest::mouseClick(&text, Qt::LeftButton);
    EXPECT_FALSE(about.topToBottom());
    EXPECT_EQ(moved(text), -1) << "the second moves it up again";
}

TEST(AboutTest, ASmallToolWindowWhoseEveryLineFits)
{
    TOPrograme about;
    EXPECT_EQ(about.windowType(), Qt::Tool);
    // Though a tool window, it keeps its close button.
    EXPECT_TRUE(about.windowFlags() & Qt::WindowCloseButtonHint);
    about.show();
    const ScrollingText& text = *about.CoolScrollingText1;
    const QFontMetrics metrics(text.font());
    for (const QString& line : text.lines()) {
        // The shadow lies 2 pixels to the right of the centred text.
        EXPECT_LE(metrics.horizontalAdvance(line) + 2 * 2, text.width()) << line.toStdString();
    }
    // The last of the 17 lines.
    EXPECT_EQ(text.lines().at(16).toStdString(), "© 2026 autori Evidoru");
}

TEST(AboutTest, TheDirectionFlipsOnTheReleaseOfAClickOnTheText)
{
    TOPrograme about;
    about.show();
    ScrollingText& text = *about.CoolScrollingText1;
    // Press and release at the same point inside the widget make a click.
    QTest::mousePress(&text, Qt::LeftButton, {}, QPoint(100, 60));
    EXPECT_FALSE(about.topToBottom()) << "the press alone changes nothing";
    QTest::mouseRelease(&text, Qt::LeftButton, {}, QPoint(100, 60));
    EXPECT_TRUE(about.topToBottom());
    // Pressed on the text but let go off it: no click.
    QTest::mousePress(&text, Qt::LeftButton, {}, QPoint(100, 60));
    // x = 300 is beyond the widget's 243-pixel width.
    QTest::mouseRelease(&text, Qt::LeftButton, {}, QPoint(300, 60));
    EXPECT_TRUE(about.topToBottom());
    // Another button is no click either.
    QTest::mouseClick(&text, Qt::RightButton);
    EXPECT_TRUE(about.topToBottom());
}

TEST(AboutTest, TheTextReentersFromTheOppositeEdge)
{
    TOPrograme about;
    about.show();
    ScrollingText& text = *about.CoolScrollingText1;
    const int block = text.blockHeight();
    // The block is taller than the view, so it wraps only once it is wholly outside.
    ASSERT_GT(block, 134);
    // Steps until the text jumps instead of moving one pixel; returns where it was before.
    auto untilJump = [&text] {
        int before = text.position();
        // The cap of 10000 steps ends the loop if the text never wraps, so the test fails instead
        // of hanging.
        for (int i = 0; i < 10000; ++i) {
            before = text.position();
            text.step();
            if (std::abs(text.position() - before) != 1)
                break;
        }
        return before;
    };
    // Going up, the last position before the wrap is -block, where the block's bottom has just
    // reached the top edge.
    EXPECT_EQ(untilJump(), -block) << "the whole block left at the top";
    EXPECT_EQ(text.position(), 134) << "and comes back from the bottom";
    // The click handler is called directly, without a mouse event.
    about.CoolScrollingText1Click();
    // Going down, the block wraps after its top reaches the bottom edge at 134.
    EXPECT_EQ(untilJump(), 134) << "the whole block left at the bottom";
    EXPECT_EQ(text.position(), -block) << "and comes back from the top";
}

TEST(AboutTest, EscapeClosesOtherKeysDoNotAndTheDirectionLasts)
{
    TOPrograme about;
    about.show();
    // None of these keys closes the window, Return, Enter, Space and F4 included.
    for (Qt::Key key : {Qt::Key_A, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space, Qt::Key_F4, Qt::Key_Q}) {
        QTest::keyClick(&about, key);
        EXPECT_TRUE(about.isVisible()) << key;
    }
    // One click turns the direction downwards; the position after one more step is kept for the
    // check after reopening.
    QTest::mouseClick(about.CoolScrollingText1, Qt::LeftButton);
    about.CoolScrollingText1->step();
    const int here = about.CoolScrollingText1->position();
    QTest::keyClick(&about, Qt::Key_Escape);
    EXPECT_FALSE(about.isVisible());
    // Closing and showing again keeps both the direction and the position.
    about.show();
    EXPECT_TRUE(about.topToBottom());
    EXPECT_EQ(about.CoolScrollingText1->position(), here);
    EXPECT_EQ(moved(*about.CoolScrollingText1), 1) << "goes on in the direction last chosen";
}

TEST(AboutTest, TheMenuCommandScrollsOnlyWhileTheWindowIsShown)
{
    TOPrograme about;
    bool activeWhileShown = false;
    int position = 0;
    // The single shot fires inside the event loop of the menu command, which returns only once the
    // window is closed; the lambda records the state while shown and then sends Escape to let the
    // command return.
    QTimer::singleShot(200, &about, [&] {
        activeWhileShown = about.CoolScrollingText1->active();
        position = about.CoolScrollingText1->position();
        QTest::keyClick(&about, Qt::Key_Escape);
    });
    Oprograme1Click(about);
    EXPECT_TRUE(activeWhileShown);
    // With a 40 ms interval, 200 ms is enough for the text to move up from 134.
    EXPECT_LT(position, 134) << "the timer moved it";
    // Once closed, the text stops scrolling.
    EXPECT_FALSE(about.CoolScrollingText1->active());
    EXPECT_FALSE(about.isVisible());
}
