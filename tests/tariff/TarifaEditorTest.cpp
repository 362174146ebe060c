// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tariff/TarifaEditor.h"

#include "SampleData.h"
#include "platform/NativePath.h"

#include "support/RecordingPrompts.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <random>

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

TEST(TarifaEditorTest, TariffNamesOutsideTheMetersCodePageAreRefused)
{
    Editor e;
    for (const char* bad : {"Жук", "日本", "ñandú"}) {
        e.prompts.shown.clear();
        EXPECT_EQ(e.editor.create(bad), std::nullopt) << bad;
        ASSERT_EQ(e.prompts.shown.size(), 1u) << bad;
        EXPECT_NE(e.prompts.shown[0].text.find(firstNameCharOutsideCodePage(bad)), std::string::npos);
    }
    EXPECT_EQ(firstNameCharOutsideCodePage("VOĽNÝ Жук"), "Ж");
    EXPECT_EQ(firstNameCharOutsideCodePage("Voľný – €"), "");
    EXPECT_EQ(e.editor.create("Voľný"), 1);
    EXPECT_TRUE(std::filesystem::exists(pathFromUtf8(e.dir.file("Voľný.tfa"))));
}

TEST(TarifaEditorTest, ListedNamesAreFoundIgnoringTheCaseOfEveryLetter)
{
    Editor e;
    ASSERT_EQ(e.editor.create("Voľný"), 1);
    ASSERT_EQ(e.editor.create("ŠŤASTNÝ"), 2);
    EXPECT_EQ(e.editor.findIgnoringCase("VOĽNÝ.TFA"), 1);
    EXPECT_EQ(e.editor.findIgnoringCase("voľný.tfa"), 1);
    EXPECT_EQ(e.editor.findIgnoringCase("šťastný.TFA"), 2);
    EXPECT_EQ(e.editor.findIgnoringCase("A.TFA"), 0);
    EXPECT_EQ(e.editor.findIgnoringCase("VOLNY.TFA"), -1); // letters differ, not only their case
}

TEST(TarifaEditorTest, TheWeekendBandCannotBecomeAWorkingDayBand)
{
    Editor e;
    EXPECT_TRUE(e.editor.allowWorkingDays(0));
    EXPECT_TRUE(e.prompts.shown.empty());
    EXPECT_FALSE(e.editor.allowWorkingDays(1));
    ASSERT_EQ(e.prompts.shown.size(), 1u);
    EXPECT_EQ(e.prompts.shown[0].text, kWeekendKept);
    EXPECT_EQ(e.prompts.shown[0].caption, kWeekendLastCaption);
    EXPECT_EQ(e.prompts.shown[0].icon, IPrompts::Icon::Information);
    EXPECT_TRUE(e.editor.band(1).vikend);
}

TEST(TarifaEditorTest, ATariffWithoutItsWeekendBandLastIsNotSaved)
{
    Editor e;
    // As a file whose weekend band is not last reads: the page turns that band into a working-day one.
    e.editor.setVikend(1, false);
    e.editor.markChanged();
    EXPECT_FALSE(e.editor.wellFormed());
    EXPECT_FALSE(e.editor.save());
    ASSERT_EQ(e.prompts.shown.size(), 1u);
    EXPECT_NE(e.prompts.shown[0].text.find("neuložila"), std::string::npos);
    EXPECT_EQ(e.dir.read("a.tfa"), kTarifaTemplate);
    // Made whole again, it is saved.
    ASSERT_TRUE(e.editor.allowWeekend(1));
    e.editor.setVikend(1, true);
    EXPECT_TRUE(e.editor.save());
}

TEST(TarifaEditorTest, AFailedYesKeepsTheEditsWhereTheyAre)
{
    namespace fs = std::filesystem;
    Editor e;
    e.editor.setPopis("zmenená", true);
    fs::permissions(e.dir.file("a.tfa"), fs::perms::owner_read);
    EXPECT_FALSE(e.editor.askToSave()); // answered Yes
    ASSERT_EQ(e.prompts.shown.size(), 2u);
    EXPECT_NE(e.prompts.shown[1].text.find(e.dir.file("a.tfa")), std::string::npos);
    EXPECT_NE(e.prompts.shown[1].text.find("iba na čítanie"), std::string::npos);
    EXPECT_NE(e.prompts.shown[1].text.find("Zmeny ostali v okne nastavení."), std::string::npos);
    EXPECT_TRUE(e.editor.tarifaZmenena());
    EXPECT_EQ(e.dir.read("a.tfa"), kTarifaTemplate);
    fs::permissions(e.dir.file("a.tfa"), fs::perms::owner_all);
    EXPECT_TRUE(e.editor.askToSave());
    EXPECT_EQ(NacitajTarifu(e.dir.file("a.tfa"), e.prompts)->tarifa.popis, "zmenená");
}

TEST(TarifaEditorTest, ReplacingAReadOnlyFileIsRefusedAndSaidSo)
{
    namespace fs = std::filesystem;
    Editor e;
    e.dir.write("b.tfa", "old");
    fs::permissions(e.dir.file("b.tfa"), fs::perms::owner_read);
    EXPECT_EQ(e.editor.create("b"), std::nullopt); // Yes to the replace question
    ASSERT_EQ(e.prompts.shown.size(), 2u);
    EXPECT_EQ(e.prompts.shown[1].text.rfind(
                  "Súbor s tarifou " + e.dir.file("b.tfa") + " sa nepodarilo vytvoriť: ", 0),
              0u);
    EXPECT_EQ(e.prompts.shown[1].text.find("Zmeny ostali"), std::string::npos); // nothing was changed
    EXPECT_EQ(e.dir.read("b.tfa"), "old");
    EXPECT_EQ(e.editor.list().size(), 1u);
    fs::permissions(e.dir.file("b.tfa"), fs::perms::owner_all);
}

TEST(TarifaEditorTest, CancellingTheSaveQuestionKeepsTheEditsAndWritesNothing)
{
    Editor e;
    e.editor.setPopis("zmenená", true);
    e.prompts.answers = {IPrompts::Answer::Cancel};
    EXPECT_FALSE(e.editor.askToSave());
    EXPECT_EQ(e.prompts.shown.at(0).buttons, IPrompts::Buttons::YesNoCancel);
    EXPECT_TRUE(e.editor.tarifaZmenena());
    EXPECT_EQ(e.editor.popis(), "zmenená");
    EXPECT_EQ(e.dir.read("a.tfa"), kTarifaTemplate);
    e.prompts.answers = {IPrompts::Answer::No};
    EXPECT_TRUE(e.editor.askToSave());
    EXPECT_EQ(e.dir.read("a.tfa"), kTarifaTemplate);
}

TEST(TarifaEditorTest, ANameInAnotherLetterCaseIsTheFileThatIsThere)
{
    Editor e;
    e.dir.write("Volný Internet.tfa", "old");
    e.editor.fillList();
    e.prompts.answers = {IPrompts::Answer::Yes};
    const auto entry = e.editor.create("VOLNÝ INTERNET");
    ASSERT_TRUE(entry.has_value());
    EXPECT_EQ(e.prompts.shown.at(0).text, replaceQuestion("Volný Internet.tfa"));
    EXPECT_EQ(e.editor.list().at(static_cast<std::size_t>(*entry)), "Volný Internet.tfa");
    EXPECT_EQ(e.dir.read("Volný Internet.tfa"), kTarifaTemplate);
    std::vector<std::string> names;
    for (const FolderEntry& f : listFolder(e.dir.path()))
        names.push_back(f.name);
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Volný Internet.tfa", "a.tfa"}));
}

#ifndef _WIN32
// Linux: 255 bytes a file name, less ".tfa" and the temporary's "." and ".XXXXXX".
TEST(TarifaEditorTest, ANameTooLongForTheFolderNamesTheLimit)
{
    Editor e;
    EXPECT_EQ(tariffNameTooLong(e.dir.path(), std::string(243, 'n')), "");
    EXPECT_EQ(tariffNameTooLong(e.dir.path(), std::string(244, 'n')),
              "Názov tarify je príliš dlhý: má 244 znakov, v tomto priečinku môže mať najviac 243 znakov.");
    e.prompts.shown.clear();
    EXPECT_EQ(e.editor.create(std::string(260, 'n')), std::nullopt);
    EXPECT_EQ(e.prompts.texts(),
              std::vector<std::string>{tariffNameTooLong(e.dir.path(), std::string(260, 'n'))});
}
#endif

// Every sequence of the editor's operations that the page can make saves a tariff that reads
// back exactly as the editor holds it: the same description and the same bands, in order.
TEST(TarifaEditorProperty, EverySaveReadsBackAsTheEditorHoldsIt)
{
    constexpr int kSequences = 3000;
    constexpr int kSteps = 40;
    const TempDir dir = TempDir::inMemory();
    RecordingPrompts prompts;
    const std::string sample = *encodeTarifa(sample::sampleTariff(), 4);
    const char* const names[] = {"a", "b", "Voľný", "nový"};
    const char* const words[] = {"", "nova", "Slovak Telecom – špička", "cena €", "ľščťžýáíé", " x "};
    int saves = 0;
    int steps = 0;

    for (int seq = 0; seq < kSequences; ++seq) {
        std::mt19937 rng(static_cast<unsigned>(seq) * 2654435761u + 17u);
        auto pick = [&rng](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
        for (const auto& f : std::filesystem::directory_iterator(pathFromUtf8(dir.path())))
            std::filesystem::remove(f.path());
        dir.write("a.tfa", kTarifaTemplate);
        dir.write("b.tfa", sample);
        prompts = {};
        TarifaEditor ed(dir.path(), prompts);
        ed.fillList();
        std::string trail;

        // What the editor holds is what its file must read back as.
        auto expectReadsBack = [&](const std::string& path, const TTarifa& held) {
            ++saves;
            RecordingPrompts quiet;
            const auto back = NacitajTarifu(path, quiet);
            ASSERT_TRUE(back) << trail;
            EXPECT_TRUE(quiet.shown.empty()) << trail;
            EXPECT_FALSE(back->formatError) << trail;
            EXPECT_EQ(back->bandsInFile, static_cast<int>(held.pasma.size())) << trail;
            EXPECT_EQ(back->tarifa.popis, held.popis) << trail;
            EXPECT_EQ(back->tarifa.pasma, held.pasma) << trail;
        };
        auto held = [&ed] {
            TTarifa t{ed.popis(), {}};
            for (int i = 0; i < ed.bandCount(); ++i)
                t.pasma.push_back(ed.band(i));
            return t;
        };
        // Choosing a tariff, as the page does: the save question (Yes or No), then the load.
        auto choose = [&](int index) {
            const bool yes = pick(2) == 0;
            const bool asks = ed.loaded() && ed.tarifaZmenena();
            const TTarifa before = held();
            const std::string path = ed.loadedPath();
            prompts.answers = {yes ? IPrompts::Answer::Yes : IPrompts::Answer::No};
            ASSERT_TRUE(ed.askToSave()) << trail;
            prompts.answers.clear();
            if (asks && yes)
                expectReadsBack(path, before);
            ed.load(index);
        };
        choose(pick(static_cast<int>(ed.list().size())));

        for (int step = 0; step < kSteps && !testing::Test::HasFailure(); ++step, ++steps) {
            const int n = ed.bandCount();
            const int band = n > 0 ? pick(n + 1) - 1 : -1; // -1: no line selected
            const int op = pick(13);
            trail += std::to_string(op) + ":" + std::to_string(band) + " ";
            switch (op) {
            case 0:
                if (!ed.list().empty())
                    choose(pick(static_cast<int>(ed.list().size())));
                break;
            case 1:
                ed.newBand();
                break;
            case 2:
                if (ed.deleteBand(band)) {
                    EXPECT_TRUE(ed.tarifaZmenena());
                }
                break;
            case 3:
                ed.setZaciatok(band, timeOfDay(pick(24), pick(60), pick(60)));
                ed.markChanged();
                break;
            case 4:
                ed.setKoniec(band, timeOfDay(pick(24), pick(60), pick(60)));
                ed.markChanged();
                break;
            case 5:
                ed.setDlzkaImpulzu(band, pick(100) * 60 + pick(60));
                ed.markChanged();
                break;
            case 6:
                ed.setCenaImpulzu(band, pick(100) * 100 + pick(100));
                ed.markChanged();
                break;
            case 7: // the validity group, as RadioGroup2Click takes a choice
                if (pick(2) == 0) {
                    if (ed.allowWeekend(band)) {
                        if (band >= 0 && !ed.band(band).vikend)
                            ed.markChanged();
                        ed.setVikend(band, true);
                    }
                } else if (ed.allowWorkingDays(band)) {
                    if (band >= 0 && ed.band(band).vikend)
                        ed.markChanged();
                    ed.setVikend(band, false);
                }
                break;
            case 8:
                if (ed.loaded())
                    ed.setPopis(words[pick(6)], true);
                break;
            case 9:
                if (const auto entry = ed.create(names[pick(4)]))
                    choose(*entry);
                break;
            case 10:
                ed.deleteLoaded();
                break;
            default: { // OK
                const bool writes = ed.loaded() && ed.tarifaZmenena();
                const TTarifa before = held();
                ASSERT_TRUE(ed.save()) << trail;
                if (writes)
                    expectReadsBack(ed.loadedPath(), before);
                break;
            }
            }
        }
        if (testing::Test::HasFailure()) {
            ADD_FAILURE() << "sequence " << seq << ": " << trail;
            return;
        }
    }
    // The figures of the run, for whoever reads the log.
    std::printf("%d sequences, %d steps, %d saves read back\n", kSequences, steps, saves);
    EXPECT_GT(saves, kSequences);
}
