// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/LayoutRules.h"

#include "support/RecordingPrompts.h"

#include <gtest/gtest.h>

using namespace evidor;

TEST(LayoutRulesTest, ArrowMovesAreBroughtBackIntoReachWithABeepEach)
{
    struct Case
    {
        ElementPosition moved;
        ElementPosition expected;
        int beeps;
    };
    const Case cases[] = {
        {{161, 10}, {160, 10}, 1}, // the right arrow at Left 160
        {{10, 57}, {10, 56}, 1},   // the down arrow at Top 56
        {{-1, 10}, {0, 10}, 1},     {{10, -1}, {10, 0}, 1},    {{-1, -1}, {0, 0}, 2},
        {{161, 57}, {160, 56}, 2},  {{160, 56}, {160, 56}, 0}, {{0, 0}, {0, 0}, 0},
        {{500, 200}, {160, 56}, 2}, // a stored place far off still comes back in one step
    };
    for (const Case& c : cases) {
        test::RecordingPrompts prompts;
        EXPECT_EQ(correctArrowMove(c.moved, prompts), c.expected) << c.moved.Left << "," << c.moved.Top;
        EXPECT_EQ(prompts.events.size(), static_cast<std::size_t>(c.beeps));
        for (const auto& e : prompts.events)
            EXPECT_EQ(e, "beep");
    }
}

TEST(LayoutRulesTest, DragTargetIsTheCornerMovedByTheMouse)
{
    EXPECT_EQ(dragTarget({10, 20}, {100, 100}, {105, 97}), (ElementPosition{15, 17}));
    EXPECT_EQ(dragTarget({10, 20}, {100, 100}, {100, 100}), (ElementPosition{10, 20}));
    EXPECT_EQ(dragTarget({INT32_MAX, 0}, {0, 0}, {10, 0}).Left, INT32_MAX);
}

TEST(LayoutRulesTest, PictureRuleFindsBmpInAnyCaseAndDropsTheQuotes)
{
    struct Case
    {
        const char* shown;
        std::optional<std::string> loaded;
    };
    const Case cases[] = {
        {"C:\\PICS\\sky.bmp", "C:\\PICS\\sky.bmp"},
        {"C:\\PICS\\SKY.BMP", "C:\\PICS\\SKY.BMP"}, // picked with the browse button in upper case
        {"/home/a/Obloha.Bmp", "/home/a/Obloha.Bmp"},
        {"\"/home/a/moje obrazky/sky.bmp\"", "/home/a/moje obrazky/sky.bmp"},
        {"/home/a/sky.png", std::nullopt},
        {"", std::nullopt},
        {"\"", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pictureRulePath(c.shown), c.loaded) << c.shown;
    EXPECT_EQ(picturePath("\"/a b/c.png\""), "/a b/c.png");
    EXPECT_EQ(picturePath("/a/c.png"), "/a/c.png");
}

TEST(LayoutRulesTest, FontChoiceAndAppearanceCopyTouchOnlyTheirValues)
{
    TMeterSettings s;
    TFontChoice font{"Arial", 12, clRed, {fsBold, fsUnderline}};
    applyFontChoice(s.TextElements[1], font);
    EXPECT_EQ(s.TextElements[1].FontName, "Arial");
    EXPECT_EQ(s.TextElements[1].FontSize, 12);
    EXPECT_EQ(s.TextElements[1].FontColor, clRed);
    EXPECT_EQ(EncodeFontStyle(s.TextElements[1].FontStyle), 101);
    EXPECT_TRUE(s.TextElements[1].Zobraz);
    EXPECT_EQ(s.TextElements[1].Left, 53);

    TMeterSettings to;
    to.kontrola = false;
    to.Zdrzanie = 7;
    to.SuborWAV = "a.wav";
    to.Tarif = "x.tfa";
    s.Panel.BMP = "p.bmp";
    s.Shape.Height = -3;
    s.kontrola = true;
    copyAppearance(s, to);
    EXPECT_EQ(to.TextElements, s.TextElements);
    EXPECT_EQ(to.Shape, s.Shape);
    EXPECT_EQ(to.Panel, s.Panel);
    EXPECT_FALSE(to.kontrola);
    EXPECT_EQ(to.Zdrzanie, 7);
    EXPECT_EQ(to.SuborWAV, "a.wav");
    EXPECT_EQ(to.Tarif, "x.tfa");
}
