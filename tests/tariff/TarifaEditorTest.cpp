#include "tariff/TarifaEditor.h"

#include "support/RecordingPrompts.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace evidor;
using evidor::test::RecordingPrompts;
using evidor::test::TempDir;

namespace {

struct Editor
{
    TempDir dir;
    RecordingPrompts prompts;
    TarifaEditor editor{dir.path(), prompts};

    // One tariff file holding the template, listed and loaded.
    Editor()
    {
        dir.write("a.tfa", kTarifaTemplate);
        editor.fillList();
        EXPECT_TRUE(editor.load(0));
    }
};

} // namespace

TEST(TarifaEditorTest, NewBandsGoBeforeTheWeekendBandUpToThirty)
{
    Editor e;
    EXPECT_EQ(e.editor.newBand(), 1);
    EXPECT_EQ(e.editor.bandCount(), 3);
    EXPECT_TRUE(e.editor.band(2).vikend);
    EXPECT_EQ(e.editor.band(1), TPasmo{});
    EXPECT_FALSE(e.editor.tarifaZmenena());
    while (e.editor.bandCount() < MaxPasiem)
        ASSERT_TRUE(e.editor.newBand());
    EXPECT_TRUE(e.prompts.shown.empty());
    EXPECT_EQ(e.editor.newBand(), std::nullopt);
    EXPECT_EQ(e.prompts.texts(), std::vector<std::string>{kTooManyBands});
    EXPECT_EQ(e.editor.bandCount(), MaxPasiem);
    EXPECT_TRUE(e.editor.band(MaxPasiem - 1).vikend);

    // Without a weekend band at the end the new band is appended.
    e.editor.setVikend(MaxPasiem - 1, false);
    ASSERT_TRUE(e.editor.deleteBand(3));
    EXPECT_EQ(e.editor.newBand(), MaxPasiem - 1);
}

TEST(TarifaEditorTest, DeletingBandsKeepsATariffThatReadsBack)
{
    Editor e;
    e.editor.newBand();
    e.editor.setCenaImpulzu(1, 150);
    // The weekend band and the only working-day band stay.
    EXPECT_EQ(e.editor.deleteBand(2), std::nullopt);
    EXPECT_EQ(e.editor.deleteBand(0), 0);
    EXPECT_EQ(e.editor.bandCount(), 2);
    EXPECT_EQ(e.editor.band(0).cenaImpulzu, 150);
    EXPECT_TRUE(e.editor.tarifaZmenena());
    EXPECT_EQ(e.editor.deleteBand(0), std::nullopt);
    EXPECT_EQ(e.prompts.shown.size(), 2u);
    EXPECT_EQ(e.editor.deleteBand(5), std::nullopt);
    ASSERT_TRUE(e.editor.save());
    RecordingPrompts quiet;
    const auto back = NacitajTarifu(e.dir.file("a.tfa"), quiet);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->bandCount, 2);
    EXPECT_EQ(back->tarifa.pasma[0].cenaImpulzu, 150);
    EXPECT_TRUE(back->tarifa.pasma[1].vikend);
}

TEST(TarifaEditorTest, CreatingAskBeforeReplacingAndRefusesBadNames)
{
    Editor e;
    e.dir.write("b.tfa", "old");
    e.prompts.answers = {IPrompts::Answer::No};
    EXPECT_EQ(e.editor.create("b"), std::nullopt);
    EXPECT_EQ(e.prompts.shown.at(0).text, replaceQuestion("b.tfa"));
    EXPECT_EQ(e.prompts.shown.at(0).buttons, IPrompts::Buttons::YesNo);
    EXPECT_EQ(e.dir.read("b.tfa"), "old");
    EXPECT_EQ(e.editor.create("b"), 1); // answered Yes
    EXPECT_EQ(e.dir.read("b.tfa"), kTarifaTemplate);
    // An entry already listed is chosen again, not listed twice.
    EXPECT_EQ(e.editor.create("a"), 0);
    EXPECT_EQ(e.editor.list().size(), 2u);

    for (const char* bad : {"x/y", "a:b", "q?", "s*", "<>", "p|", "\"", "back\\slash", "tab\t"}) {
        e.prompts.shown.clear();
        EXPECT_EQ(e.editor.create(bad), std::nullopt) << bad;
        ASSERT_EQ(e.prompts.shown.size(), 1u) << bad;
        EXPECT_EQ(e.prompts.shown[0].text, badTariffName(bad));
    }
    EXPECT_EQ(e.editor.list().size(), 2u);
    EXPECT_FALSE(std::filesystem::exists(e.dir.path() + "/x"));
}

TEST(TarifaEditorTest, ReplacingTheLoadedTariffDropsItsEdits)
{
    Editor e;
    e.editor.setPopis("zmenená", true);
    ASSERT_EQ(e.editor.create("a"), 0); // Yes: replace
    e.editor.askToSave();               // nothing to ask: the template stays
    EXPECT_EQ(e.prompts.shown.size(), 1u);
    EXPECT_EQ(e.dir.read("a.tfa"), kTarifaTemplate);
}

TEST(TarifaEditorTest, DeletingTheLoadedTariffDropsItsChanges)
{
    Editor e;
    e.editor.setPopis("iná", true);
    EXPECT_EQ(e.editor.deleteLoaded(), 0);
    EXPECT_FALSE(e.editor.loaded());
    EXPECT_FALSE(e.editor.tarifaZmenena());
    EXPECT_TRUE(e.editor.list().empty());
    e.editor.askToSave();
    EXPECT_TRUE(e.editor.save());
    EXPECT_TRUE(e.prompts.shown.empty());
    EXPECT_FALSE(std::filesystem::exists(e.dir.file("a.tfa")));
}

TEST(TarifaEditorTest, UnstorableDescriptionCharacters)
{
    EXPECT_EQ(firstUnstorableChar("Slovak Telecom – špička"), "");
    EXPECT_EQ(firstUnstorableChar("cena €"), ""); // Windows-1250 has the euro sign
    EXPECT_EQ(firstUnstorableChar("ab€˙cd"), "˙");
    EXPECT_EQ(firstUnstorableChar("ñandú"), "ñ");
    EXPECT_EQ(firstUnstorableChar("日本"), "日");
}
