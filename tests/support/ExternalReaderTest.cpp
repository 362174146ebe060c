// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/ExternalReader.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <functional>

using namespace evidor;

namespace {

// The shell stands in as a reader so each failure mode can be produced on demand.
const test::Reader kShell{"sh", "dash"};

// Runs `sh -c script` and hands back both the run and, through `result`, whether it succeeded.
test::ReaderRun shell(const std::string& script, ::testing::AssertionResult& result,
                      const std::string& stdinFile = {}, int timeoutSeconds = 120)
{
    test::ReaderRun run;
    result = test::runReader(kShell, {"-c", script}, run, stdinFile, timeoutSeconds);
    return run;
}

} // namespace

TEST(ExternalReaderTest, CapturesOutputErrorsAndInput)
{
    test::TempDir dir;
    dir.write("in.txt", "Štvrtok\n");
    // Needs a starting value; shell overwrites it.
    auto result = ::testing::AssertionSuccess();
    // cat copies the input file to stdout, while the warning goes only to stderr, so each stream
    // is checked separately.
    const auto run = shell("cat; echo warning >&2", result, dir.file("in.txt"));
    EXPECT_TRUE(result);
    // Non-ASCII bytes come back unchanged.
    EXPECT_EQ(run.out, "Štvrtok\n");
    EXPECT_EQ(run.err, "warning\n");
    EXPECT_EQ(run.exitCode, 0);

    // Without an input file the reader reads nothing and does not wait for a terminal.
    EXPECT_EQ(shell("cat", result).out, "");
    EXPECT_TRUE(result);
}

TEST(ExternalReaderTest, ManyMegabytesOnBothStreamsDoNotBlock)
{
    auto result = ::testing::AssertionSuccess();
    // Both amounts are larger than a pipe buffer. stdout gets 3,000,000 zero bytes plus "end\n",
    // which is 3,000,004 bytes; stderr gets 2,000,000.
    const auto run = shell("head -c 3000000 /dev/zero; head -c 2000000 /dev/zero >&2; echo end", result);
    EXPECT_TRUE(result);
    EXPECT_EQ(run.out.size(), 3000004u);
    EXPECT_EQ(run.err.size(), 2000000u);
}

// Every way a reader can fail fails the test and says why.
TEST(ExternalReaderTest, FailuresNameTheCauseAndShowStderr)
{
    // A label, the call that fails, and text fragments that must all appear in the failure
    // message.
    struct Case
    {
        const char* name;
        std::function<::testing::AssertionResult(test::ReaderRun&)> run;
        std::vector<std::string> said;
    };
    const Case cases[] = {
        {"missing program",
         [](test::ReaderRun& r) {
             // A program name not on PATH takes the ENOENT branch, which names the package.
             return test::runReader({"evidor-no-such-reader", "libevidor-reader"}, {"x"}, r);
         },
         {"evidor-no-such-reader 'x' did not start", "install the Debian package libevidor-reader"}},
        {"non-zero exit",
         [](test::ReaderRun& r) {
             return test::runReader(kShell, {"-c", "echo cannot read it >&2; exit 3"}, r);
         },
         {"exited with 3", "cannot read it"}},
        {"crash",
         [](test::ReaderRun& r) {
             // The shell sends itself SIGSEGV, which is signal 11 on Linux.
             return test::runReader(kShell, {"-c", "kill -SEGV $$"}, r);
         },
         {"ended by signal 11"}},
        {"hangs",
         [](test::ReaderRun& r) {
             // The limit is 1 s. exec makes sleep the spawned process itself, so the SIGKILL
             // reaches the process holding the pipes. The line written to stderr before the sleep
             // must show in the message.
             return test::runReader(kShell, {"-c", "echo stuck >&2; exec sleep 30"}, r, {}, 1);
         },
         {"still ran after 1 s and was killed", "stuck"}},
        {"missing input",
         [](test::ReaderRun& r) {
             // Opening the input fails before anything is spawned.
             return test::runReader(kShell, {"-c", "cat"}, r, "/nonexistent/in.txt");
         },
         {"cannot open its input /nonexistent/in.txt"}},
    };
    for (const auto& c : cases) {
        // Tags any failing expectation with the case name.
        SCOPED_TRACE(c.name);
        test::ReaderRun run;
        const auto result = c.run(run);
        EXPECT_FALSE(result);
        for (const auto& text : c.said)
            EXPECT_NE(std::string(result.message()).find(text), std::string::npos) << result.message();
    }
}

TEST(ExternalReaderTest, LibreOfficeConvertsOrSaysWhyNot)
{
    test::TempDir dir;
    // A minimal RTF document with one word, to be found again in the text output.
    dir.write("t.rtf", "{\\rtf1\\ansi Linkora\\par}");
    test::ReaderRun run;
    // The "txt:Text" format writes t.txt into the same folder.
    ASSERT_TRUE(test::convertWithLibreOffice(dir.file("t.rtf"), "txt:Text", dir.path(), run));
    EXPECT_NE(dir.read("t.txt").find("Linkora"), std::string::npos);

    // LibreOffice itself ends well when the file is missing; the helper does not.
    const auto missing = test::convertWithLibreOffice(dir.file("none.rtf"), "txt:Text", dir.path(), run);
    // LibreOffice exits with 0 here, so only the helper's check for the converted file makes this
    // fail.
    EXPECT_FALSE(missing);
    EXPECT_NE(std::string(missing.message()).find("did not convert"), std::string::npos) << missing.message();
}
