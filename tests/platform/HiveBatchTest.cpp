// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/HiveBatch.h"
#include "platform/FileHive.h"
#include "support/RecordingPrompts.h"
#include "support/TempDir.h"

#include <filesystem>
#include <gtest/gtest.h>

using namespace evidor;

namespace {

const std::string kSpy = "Software\\Linkora\\Spy";
const std::string kVzhlad = "Software\\Linkora\\Spy\\Vzhlad";

// Both hives open the same file; `meter` plays a second process, so tests can change the file
// behind a batch's back.
struct Fixture
{
    test::TempDir dir;
    test::RecordingPrompts prompts;
    FileHive file{dir.file("registry.reg"), prompts};
    FileHive meter{dir.file("registry.reg"), prompts}; ///< another process on the same file

    // Reads through `file` and returns only the text, so results compare directly with literals,
    // and nullopt shows absence.
    std::optional<std::string> stored(const std::string& key, const char* name)
    {
        const auto v = file.readValue(key, name);
        return v ? std::optional<std::string>(v->text) : std::nullopt;
    }
};

TEST(HiveBatchTest, ReadsSeeTheCollectedChangesBeforeTheyAreApplied)
{
    Fixture f;
    ASSERT_TRUE(f.file.createKey(kVzhlad));
    ASSERT_TRUE(f.file.writeString(kVzhlad, "kontrola", "1"));
    ASSERT_TRUE(f.file.writeString(kVzhlad, "SuborWAV", "a.wav"));
    const std::string before = f.dir.read("registry.reg");

    HiveBatch batch(f.file);
    EXPECT_TRUE(batch.createKey(kSpy + "\\Prenos\\Dalsi"));
    // Lookups in a batch ignore case: "PRENOS" finds the "Prenos" created only inside the batch.
    EXPECT_TRUE(batch.keyExists(kSpy + "\\PRENOS"));
    EXPECT_TRUE(batch.writeString(kSpy + "\\Prenos", "Zdrzanie", "5"));
    EXPECT_EQ(batch.readValue(kSpy + "\\prenos", "zdrzanie")->text, "5");
    // deleteValue returns true only when the value exists in the batch's current view, so the
    // second delete below fails.
    EXPECT_TRUE(batch.deleteValue(kVzhlad, "SuborWAV"));
    EXPECT_FALSE(batch.readValue(kVzhlad, "SuborWAV"));
    EXPECT_FALSE(batch.deleteValue(kVzhlad, "SuborWAV")); // no longer there
    EXPECT_EQ(batch.readValue(kVzhlad, "kontrola")->text, "1");
    // The stored subkey comes first, then the one added in the batch, in the order they became
    // known.
    EXPECT_EQ(batch.subkeyNames(kSpy), (std::vector<std::string>{"Vzhlad", "Prenos"}));
    EXPECT_TRUE(batch.deleteKey(kVzhlad));
    EXPECT_FALSE(batch.keyExists(kVzhlad));
    // Deleting a key also hides the values it held.
    EXPECT_FALSE(batch.readValue(kVzhlad, "kontrola"));
    EXPECT_EQ(batch.subkeyNames(kSpy), std::vector<std::string>{"Prenos"});
    EXPECT_EQ(f.dir.read("registry.reg"), before); // nothing written while collecting

    // nullopt from commit means every collected change was applied.
    EXPECT_EQ(batch.commit(), std::nullopt);
    EXPECT_FALSE(f.file.keyExists(kVzhlad));
    EXPECT_EQ(f.stored(kSpy + "\\Prenos", "Zdrzanie"), "5");
    EXPECT_TRUE(f.file.keyExists(kSpy + "\\Prenos\\Dalsi"));
}

TEST(HiveBatchTest, KeepsWhatAnotherProcessWroteWhileCollecting)
{
    Fixture f;
    ASSERT_TRUE(f.file.createKey(kVzhlad));
    HiveBatch batch(f.file);
    // Return values are ignored here; nothing reaches the file until commit.
    batch.writeString(kVzhlad, "kontrola", "0");
    batch.writeString(kVzhlad, "SuborWAV", "b.wav");
    // The meter writes its own values before the batch is applied.
    ASSERT_TRUE(f.meter.createKey(kSpy + "\\Tarifa"));
    ASSERT_TRUE(f.meter.writeString(kSpy + "\\Tarifa", "Tarif", "t.tfa"));
    ASSERT_TRUE(f.meter.writeString(kVzhlad, "lCenaLeft", "40"));

    // The changes are applied onto the file as it stands at commit time, so the meter's key and
    // value survive next to the batch's.
    EXPECT_EQ(batch.commit(), std::nullopt);
    EXPECT_EQ(f.stored(kSpy + "\\Tarifa", "Tarif"), "t.tfa");
    EXPECT_EQ(f.stored(kVzhlad, "lCenaLeft"), "40");
    EXPECT_EQ(f.stored(kVzhlad, "kontrola"), "0");
    EXPECT_EQ(f.stored(kVzhlad, "SuborWAV"), "b.wav");
}

TEST(HiveBatchTest, AChangeThatCannotBeMadeEndsTheBatchAndKeepsWhatCameBefore)
{
    Fixture f;
    HiveBatch batch(f.file);
    batch.createKey(kVzhlad);
    batch.writeString(kVzhlad, "kontrola", "1");
    batch.deleteValue(kVzhlad, "nikdy"); // absent: no failure
    // The control byte makes this the failing change. Counted from 0, it is index 3 after
    // createKey, the first write and the delete of an absent value.
    batch.writeString(kVzhlad, std::string("zly\x01nazov"), "x");
    batch.writeString(kVzhlad, "SuborWAV", "c.wav");

    // commit returns the index of the failing change: changes 0 to 2 stay in the file, and every
    // change after it is dropped.
    EXPECT_EQ(batch.commit(), std::size_t{3});
    EXPECT_EQ(f.stored(kVzhlad, "kontrola"), "1");
    EXPECT_FALSE(f.stored(kVzhlad, "SuborWAV"));
}

TEST(HiveBatchTest, AFileThatCannotBeWrittenKeepsTheOldHiveWhole)
{
    Fixture f;
    ASSERT_TRUE(f.file.createKey(kVzhlad));
    ASSERT_TRUE(f.file.writeString(kVzhlad, "kontrola", "1"));
    const std::string before = f.dir.read("registry.reg");
    // A folder where the lock file belongs: the hive cannot be locked, so nothing is written.
    std::filesystem::remove(f.dir.file("registry.reg.lock"));
    std::filesystem::create_directory(f.dir.file("registry.reg.lock"));

    HiveBatch batch(f.file);
    batch.createKey(kVzhlad);
    batch.writeString(kVzhlad, "kontrola", "0");
    batch.writeString(kVzhlad, "SuborWAV", "d.wav");
    // Index 0 means not even the first change went in, and the file stays byte for byte as before.
    EXPECT_EQ(batch.commit(), std::size_t{0});
    EXPECT_EQ(f.dir.read("registry.reg"), before);
}

/// Counts how the hive is changed: one call per change, or batches.
class CountingHive : public FileHive
{
public:
    using FileHive::FileHive;
    // Counts calls to writeString.
    int singleChanges = 0;
    // Counts calls to applyChanges.
    int batches = 0;
    // Counts the call, then writes through the base class.
    bool writeString(std::string_view p, std::string_view n, std::string_view t) override
    {
        ++singleChanges;
        return FileHive::writeString(p, n, t);
    }
    // Counts one batch, then applies its changes through the base class.
    std::optional<std::size_t> applyChanges(const std::vector<HiveChange>& changes) override
    {
        ++batches;
        return FileHive::applyChanges(changes);
    }
};

TEST(HiveBatchTest, TheFileHiveAppliesABatchAsOneChange)
{
    Fixture f;
    CountingHive hive(f.dir.file("registry.reg"), f.prompts);
    HiveBatch batch(hive);
    batch.createKey(kVzhlad);
    for (int i = 0; i < 50; ++i)
        batch.writeString(kVzhlad, "v" + std::to_string(i), std::to_string(i));
    EXPECT_EQ(batch.commit(), std::nullopt);
    // One applyChanges call and no writeString calls: commit hands over all 51 changes at once
    // instead of replaying them one by one.
    EXPECT_EQ(hive.batches, 1);
    EXPECT_EQ(hive.singleChanges, 0);
    EXPECT_EQ(f.stored(kVzhlad, "v49"), "49");
}

} // namespace
