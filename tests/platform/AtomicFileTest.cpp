// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/AtomicFile.h"
#include "platform/NativePath.h"
#include "platform/WholeFile.h"
#include "support/TempDir.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace evidor;
namespace fs = std::filesystem;

TEST(AtomicFileTest, ReplacesAndLeavesNoTemporaryFiles)
{
    test::TempDir dir;
    const auto path = dir.file("a.dat");
    EXPECT_FALSE(writeFileAtomically(path, "first"));
    EXPECT_FALSE(writeFileAtomically(path, std::string("sec\0nd", 6)));
    EXPECT_EQ(readWholeFile(path), std::string("sec\0nd", 6));
    int files = 0;
    for ([[maybe_unused]] auto& e : fs::directory_iterator(dir.path()))
        ++files;
    EXPECT_EQ(files, 1);
}

TEST(AtomicFileTest, FailureLeavesTheOldFileAndSaysWhy)
{
    test::TempDir dir;
    const auto err = writeFileAtomically(dir.file("missing/sub/a.dat"), "x");
    ASSERT_TRUE(err);
    EXPECT_EQ(err->kind, WriteFault::FolderRefused);
    EXPECT_NE(err->text.find("missing"), std::string::npos);
    EXPECT_FALSE(readWholeFile(dir.file("nothing")));

    // A folder in the file's place fails at the rename and stays a folder.
    fs::create_directory(dir.file("folder"));
    const auto folder = writeFileAtomically(dir.file("folder"), "x");
    ASSERT_TRUE(folder);
    EXPECT_EQ(folder->kind, WriteFault::WriteFailed);
    EXPECT_TRUE(fs::is_directory(dir.file("folder")));
}

// A name too long for the folder is said to be that, not a folder that cannot be written; and
// fileNameFits tells it beforehand, with room for the temporary file's name.
TEST(AtomicFileTest, ANameTooLongIsSaidToBeToo)
{
    test::TempDir dir;
    std::string longest;
    for (std::size_t n = 1; n < 400; ++n)
        if (fileNameFits(dir.path(), std::string(n, 'd')))
            longest.assign(n, 'd');
    ASSERT_FALSE(longest.empty());
    EXPECT_FALSE(writeFileAtomically(dir.file(longest), "x").has_value());
    EXPECT_EQ(dir.read(longest), "x");
#ifndef _WIN32
    // Windows' limits are the whole path's too, which Wine does not hold to.
    EXPECT_EQ(longest.size(), 255u - 8u); // ".", the name, ".XXXXXX"
    const auto err = writeFileAtomically(dir.file(longest + "d"), "x");
    ASSERT_TRUE(err);
    EXPECT_EQ(err->kind, WriteFault::NameTooLong);
    EXPECT_EQ(writeFaultReason(*err).rfind("názov súboru je príliš dlhý (", 0), 0u) << writeFaultReason(*err);
#endif
}

TEST(AtomicFileTest, ReasonsAreInSlovakBeforeTheSystemsOwn)
{
    test::TempDir dir;
    fs::create_directory(dir.file("folder"));
    dir.write("old", "old");
    fs::permissions(dir.file("old"), fs::perms::owner_read);
    const struct
    {
        std::string path;
        std::string text;
    } cases[] = {
#ifdef _WIN32
        {dir.file("nodir/a.doc"),
         "Vedľa súboru " + dir.file("nodir/a.doc") + " sa nedá vytvoriť dočasný súbor: "},
#else
        {dir.file("nodir/a.doc"), "V priečinku " + dir.file("nodir") + " sa nedá vytvoriť súbor: "},
#endif
        {dir.file("old"), "Súbor " + dir.file("old") + " je len na čítanie"},
        {dir.file("folder"), "Súbor " + dir.file("folder") + " sa nedá nahradiť novým: "},
    };
    for (const auto& c : cases) {
        const auto err = writeFileAtomically(c.path, "new");
        ASSERT_TRUE(err) << c.path;
        // The system's reason, in the system's language, follows ours.
        EXPECT_EQ(err->text.substr(0, c.text.size()), c.text);
        if (c.text.back() == ' ')
            EXPECT_GT(err->text.size(), c.text.size()) << err->text;
    }
    fs::permissions(dir.file("old"), fs::perms::owner_all);
}

TEST(AtomicFileTest, ReadOnlyFileIsLeftAsItWas)
{
    // Whoever runs the program, root included: the rename would need only the folder.
    test::TempDir dir;
    const std::pair<fs::perms, const char*> cases[] = {
        {fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read, "444"},
        {fs::perms::owner_read, "400"},
        {fs::perms::none, "000"},
    };
    for (const auto& [perms, name] : cases) {
        const auto path = dir.file(name);
        dir.write(name, "old");
        fs::permissions(path, perms);
        const auto err = writeFileAtomically(path, "new");
        ASSERT_TRUE(err) << name;
        EXPECT_EQ(err->kind, WriteFault::TargetNotWritable) << name;
        EXPECT_NE(err->text.find(path), std::string::npos) << err->text;
        EXPECT_EQ(fs::status(path).permissions(), test::keptPermissions(perms)) << name;
        fs::permissions(path, fs::perms::owner_all);
        EXPECT_EQ(dir.read(name), "old") << name;
    }
    // Only the temporary files of successful writes are ever left: none here.
    int files = 0;
    for ([[maybe_unused]] auto& e : fs::directory_iterator(dir.path()))
        ++files;
    EXPECT_EQ(files, 3);
}

TEST(AtomicFileTest, ReplacedFileKeepsItsPermissions)
{
    test::TempDir dir;
    using P = fs::perms;
    const P cases[] = {
        P::owner_read | P::owner_write, P::owner_read | P::owner_write | P::group_read,
        P::owner_all | P::group_read | P::group_exec,
        P::owner_write, // writable but not readable by its owner: still replaced, still so
    };
    for (const P perms : cases) {
        const auto path = dir.file("a.dat");
        dir.write("a.dat", "old");
        fs::permissions(path, perms);
        EXPECT_FALSE(writeFileAtomically(path, "new"));
        EXPECT_EQ(fs::status(path).permissions(), test::keptPermissions(perms));
        fs::permissions(path, P::owner_all);
        EXPECT_EQ(dir.read("a.dat"), "new");
        fs::remove(path);
    }
    // A new file gets the usual permissions.
    EXPECT_FALSE(writeFileAtomically(dir.file("new.dat"), "x"));
    EXPECT_EQ(fs::status(dir.file("new.dat")).permissions(),
              test::keptPermissions(P::owner_read | P::owner_write | P::group_read | P::others_read));
}

// Names are UTF-8 inside the program and wide at every Windows call.
TEST(AtomicFileTest, FolderAndFileNamesOutsideAsciiWork)
{
    test::TempDir dir;
    fs::create_directory(pathFromUtf8(dir.file("Účty č. 2")));
    const std::string path = joinPath(dir.file("Účty č. 2"), "sviatky – kópia.dat");
    EXPECT_FALSE(writeFileAtomically(path, "prvé"));
    EXPECT_FALSE(writeFileAtomically(path, "druhé"));
    EXPECT_EQ(readWholeFile(path), "druhé");
    EXPECT_EQ(dir.read("Účty č. 2/sviatky – kópia.dat"), "druhé");
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(pathFromUtf8(dir.file("Účty č. 2"))))
        names.push_back(utf8FromPath(e.path().filename()));
    EXPECT_EQ(names, std::vector<std::string>{"sviatky – kópia.dat"});
}

// The temporary file has a name of its own: a file the user keeps beside the target under the
// name a fixed temporary would take is never overwritten or moved.
TEST(AtomicFileTest, TemporaryNamesNeverTakeAnExistingFile)
{
    test::TempDir dir;
    for (const char* neighbour : {"a.dat.tmp", ".a.dat.tmp", "a.tmp"})
        dir.write(neighbour, "keep");
    EXPECT_FALSE(writeFileAtomically(dir.file("a.dat"), "new"));
    EXPECT_FALSE(writeFileAtomically(dir.file("a.dat"), "newer"));
    EXPECT_EQ(dir.read("a.dat"), "newer");
    int files = 0;
    for ([[maybe_unused]] auto& e : fs::directory_iterator(dir.path()))
        ++files;
    EXPECT_EQ(files, 4);
    for (const char* neighbour : {"a.dat.tmp", ".a.dat.tmp", "a.tmp"})
        EXPECT_EQ(dir.read(neighbour), "keep") << neighbour;
}

#ifdef _WIN32
// The attributes the user gave the file stay with it (a replace would give the new file its
// own); the read-only attribute refuses the write, alone or with others.
TEST(AtomicFileTest, ReplacedFileKeepsItsAttributes)
{
    test::TempDir dir;
    const std::wstring path = *wideFromUtf8(dir.file("a.dat"));
    dir.write("a.dat", "old");
    ASSERT_TRUE(SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE));
    EXPECT_FALSE(writeFileAtomically(dir.file("a.dat"), "new"));
    EXPECT_EQ(dir.read("a.dat"), "new");
    EXPECT_TRUE(GetFileAttributesW(path.c_str()) & FILE_ATTRIBUTE_HIDDEN);

    ASSERT_TRUE(SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN));
    const auto err = writeFileAtomically(dir.file("a.dat"), "newer");
    ASSERT_TRUE(err);
    EXPECT_EQ(err->kind, WriteFault::TargetNotWritable);
    const DWORD both = FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN;
    EXPECT_EQ(GetFileAttributesW(path.c_str()) & both, both);
    SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
    EXPECT_EQ(dir.read("a.dat"), "new");
}
#endif

TEST(AtomicFileTest, ALinkStaysALinkAndItsFileIsReplaced)
{
    test::TempDir dir;
    fs::create_directory(pathFromUtf8(dir.file("data")));
    dir.write("data/real.tfa", "old");
    std::error_code ec;
    // Absolute and relative targets, a link to a link, and a link whose file is not there yet.
    fs::create_symlink(pathFromUtf8(dir.file("data/real.tfa")), pathFromUtf8(dir.file("abs.tfa")), ec);
    if (ec)
        GTEST_SKIP() << "this system makes no symbolic links here: " << ec.message();
    fs::create_symlink("data/real.tfa", pathFromUtf8(dir.file("rel.tfa")));
    fs::create_symlink("rel.tfa", pathFromUtf8(dir.file("chain.tfa")));
    fs::create_symlink("data/new.tfa", pathFromUtf8(dir.file("dangling.tfa")));

    const std::pair<const char*, const char*> cases[] = {
        {"abs.tfa", "data/real.tfa"},
        {"rel.tfa", "data/real.tfa"},
        {"chain.tfa", "data/real.tfa"},
        {"dangling.tfa", "data/new.tfa"},
    };
    for (const auto& [link, file] : cases) {
        const std::string bytes = std::string("written through ") + link;
        EXPECT_FALSE(writeFileAtomically(dir.file(link), bytes)) << link;
        EXPECT_TRUE(fs::is_symlink(pathFromUtf8(dir.file(link)))) << link;
        EXPECT_EQ(dir.read(file), bytes) << link;
        EXPECT_EQ(readWholeFile(dir.file(link)), bytes) << link;
    }
    // The temporary file went to the folder of the file, and nothing is left of it.
    int files = 0;
    for ([[maybe_unused]] auto& e : fs::directory_iterator(pathFromUtf8(dir.file("data"))))
        ++files;
    EXPECT_EQ(files, 2);
}

TEST(AtomicFileTest, FaultsAreExplainedInSlovak)
{
    test::TempDir dir;
    const auto missing = writeFileAtomically(dir.file("missing/a.tfa"), "x");
    ASSERT_TRUE(missing);
    EXPECT_NE(writeFaultReason(*missing).find("priečinok neexistuje"), std::string::npos);
    EXPECT_NE(writeFaultReason(*missing).find(missing->text), std::string::npos);
    EXPECT_NE(writeFaultReason({WriteFault::TargetNotWritable, "t"}).find("iba na čítanie"),
              std::string::npos);
    EXPECT_NE(writeFaultReason({WriteFault::WriteFailed, "t"}).find("plný disk"), std::string::npos);
}

TEST(AtomicFileTest, JoinsPaths)
{
#ifdef _WIN32
    EXPECT_EQ(joinPath("C:\\Meter", "evidor.log"), "C:\\Meter\\evidor.log");
    EXPECT_EQ(joinPath("C:\\", "x"), "C:\\x");
    EXPECT_EQ(joinPath("C:/Meter/", "x"), "C:/Meter/x");
#else
    EXPECT_EQ(joinPath("/opt/evidor", "evidor.log"), "/opt/evidor/evidor.log");
    EXPECT_EQ(joinPath("/", "x"), "/x");
#endif
    EXPECT_EQ(joinPath("", "x"), "x");
}

TEST(WholeFileTest, ReadsTheWholeFileWithItsPadding)
{
    test::TempDir dir;
    const std::string bytes("a\0b\r\n\xff", 6);
    dir.write("f", bytes);
    const WholeFile file = readFileBytes(dir.file("f"), 16);
    ASSERT_TRUE(file) << file.error;
    EXPECT_EQ(file.view(), bytes);
    for (std::size_t i = 0; i < 16; ++i)
        EXPECT_EQ(file.bytes[file.size + i], '\0');
    EXPECT_EQ(readWholeFile(dir.file("f")), bytes);

    // Larger than any first guess, and empty.
    const std::string big(300000, 'x');
    dir.write("big", big);
    EXPECT_EQ(readWholeFile(dir.file("big")), big);
    dir.write("empty", "");
    const WholeFile empty = readFileBytes(dir.file("empty"), 4);
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty.size, 0u);
}

TEST(WholeFileTest, ReadsFromAnOffsetAndTellsTheFile)
{
    test::TempDir dir;
    dir.write("f", "0123456789");
    const std::optional<FileIdentity> id = fileIdentity(dir.file("f"));
    ASSERT_TRUE(id);
    EXPECT_EQ(id->size, 10u);

    const WholeFile tail = readFileFrom(dir.file("f"), 6, 8);
    ASSERT_TRUE(tail) << tail.error;
    EXPECT_EQ(tail.view(), "6789");
    for (std::size_t i = 0; i < 8; ++i)
        EXPECT_EQ(tail.bytes[tail.size + i], '\0');
    EXPECT_TRUE(tail.identity.sameFile(*id));
    EXPECT_EQ(tail.identity.size, 10u);
    EXPECT_EQ(readFileFrom(dir.file("f"), 10).size, 0u);
    // Shorter than the offset: nothing read, and the size tells it.
    const WholeFile beyond = readFileFrom(dir.file("f"), 20);
    ASSERT_TRUE(beyond);
    EXPECT_EQ(beyond.size, 0u);
    EXPECT_EQ(beyond.identity.size, 10u);

    // The whole read tells the same file; one appended to stays that file, one renamed over it
    // is another.
    const WholeFile whole = readFileBytes(dir.file("f"), 0, 1000);
    ASSERT_TRUE(whole);
    EXPECT_TRUE(whole.identity.sameFile(*id));
    EXPECT_GE(whole.capacity, 1000u + 10u);
    std::ofstream(fs::path(dir.file("f")), std::ios::binary | std::ios::app) << "ab";
    EXPECT_TRUE(fileIdentity(dir.file("f"))->sameFile(*id));
    EXPECT_EQ(fileIdentity(dir.file("f"))->size, 12u);
    dir.write("g", "0123456789ab");
    fs::rename(dir.file("g"), dir.file("f"));
    EXPECT_FALSE(fileIdentity(dir.file("f"))->sameFile(*id));

    fs::create_directory(dir.file("folder"));
    EXPECT_FALSE(fileIdentity(dir.file("folder")));
    EXPECT_FALSE(fileIdentity(dir.file("nothing")));
    EXPECT_EQ(readFileFrom(dir.file("nothing"), 0).fault, ReadFault::Missing);
    EXPECT_EQ(readFileFrom(dir.file("folder"), 0).fault, ReadFault::NotAFile);
}

TEST(WholeFileTest, BytesReadGrowInPlaceOrMoveWhole)
{
    LargeChars bytes(static_cast<char*>(allocateLarge(4 + 4 + 8)));
    std::memcpy(bytes.get(), "abcd\0\0\0\0", 8);
    FileView view(std::move(bytes), 4, 8, 16);
    const char* const before = view.data();
    view.append("ef", 4);
    EXPECT_EQ(view.view(), "abcdef");
    EXPECT_EQ(view.data(), before); // room enough: in place
    EXPECT_EQ(view.readable(), 10u);
    for (std::size_t i = 6; i < 10; ++i)
        EXPECT_EQ(view.data()[i], '\0');
    std::string more(1000, 'x');
    view.append(more, 4);
    EXPECT_EQ(view.view(), "abcdef" + more);
    EXPECT_EQ(view.readable(), 1010u);
    EXPECT_EQ(view.data()[1009], '\0');

    FileView empty;
    empty.append("xyz", 2);
    EXPECT_EQ(empty.view(), "xyz");
    EXPECT_EQ(empty.readable(), 5u);
}

TEST(WholeFileTest, RefusesWhatIsNoFile)
{
    test::TempDir dir;
    fs::create_directory(dir.file("folder"));
    struct Case
    {
        std::string path;
        ReadFault fault;
    };
    std::vector<Case> cases = {
        {dir.file("nothing"), ReadFault::Missing},
        {dir.file("folder"), ReadFault::NotAFile},
        {dir.path(), ReadFault::NotAFile},
    };
#ifndef _WIN32
    // A pipe with no writer must not hang the reader, and a device has no end.
    ASSERT_EQ(::mkfifo(dir.file("pipe").c_str(), 0600), 0);
    cases.push_back({dir.file("pipe"), ReadFault::NotAFile});
    cases.push_back({"/dev/zero", ReadFault::NotAFile});
    dir.write("file", "x");
    cases.push_back({dir.file("file/below"), ReadFault::Unreadable});
#endif
    for (const auto& c : cases) {
        const WholeFile file = readFileBytes(c.path, 8);
        ASSERT_FALSE(file) << c.path;
        EXPECT_EQ(file.fault, c.fault) << c.path;
        EXPECT_FALSE(file.error.empty());
        EXPECT_FALSE(readWholeFile(c.path)) << c.path;
        const MappedFile mapped = mapFileBytes(c.path, 8);
        ASSERT_FALSE(mapped) << c.path;
        EXPECT_EQ(mapped.fault, c.fault) << c.path;
        EXPECT_FALSE(mapped.error.empty());
    }
}

TEST(WholeFileTest, MapsTheFileAsItWasWhenOpened)
{
    test::TempDir dir;
    std::string bytes;
    for (int i = 0; bytes.size() < 20000; ++i)
        bytes += std::to_string(i) + (i % 7 ? " " : "\r\n");
    dir.write("log", bytes);
    for (const bool keepsAll : {true, false}) {
        dir.write("log", bytes);
        MappedFile file = mapFileBytes(dir.file("log"), 16, keepsAll);
        ASSERT_TRUE(file) << file.error;
        EXPECT_TRUE(file.bytes.mapped());
        EXPECT_TRUE(file.bytes.view() == bytes);
        EXPECT_GE(file.bytes.readable(), file.bytes.size());
        // What the meter appends later is not part of the snapshot.
        {
            std::ofstream(pathFromUtf8(dir.file("log")), std::ios::binary | std::ios::app) << "appended\n";
        }
        EXPECT_TRUE(file.bytes.view() == bytes);
        // Pages given back read the same when touched again.
        file.bytes.dropPages(0, file.bytes.size());
        EXPECT_TRUE(file.bytes.view() == bytes);
        // A view moved on keeps the bytes; the one it came from holds none.
        FileView moved = std::move(file.bytes);
        EXPECT_TRUE(moved.view() == bytes);
        EXPECT_EQ(file.bytes.size(), 0u);
        // The file is rewritten above only once no view maps it: Windows refuses to cut a
        // mapped file.
    }

    // An empty file has nothing to map and is read, with its padding.
    dir.write("empty", "");
    const MappedFile empty = mapFileBytes(dir.file("empty"), 4);
    ASSERT_TRUE(empty);
    EXPECT_FALSE(empty.bytes.mapped());
    EXPECT_EQ(empty.bytes.size(), 0u);
    EXPECT_EQ(empty.bytes.readable(), 4u);
}
