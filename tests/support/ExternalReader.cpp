// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/ExternalReader.h"

#include <chrono>
#include <cstring>
#include <filesystem>
#include <sstream>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// The process environment, passed unchanged to the spawned reader.
extern char** environ;

namespace evidor::test {

namespace {

// Used only in failure messages and never executed; each argument is wrapped in single quotes for
// readability.
std::string commandLine(const Reader& reader, const std::vector<std::string>& args)
{
    std::string line = reader.program;
    for (const auto& a : args)
        line += " '" + a + "'";
    return line;
}

/// Closes a descriptor once, whatever way the run ends.
struct Fd
{
    // -1 means no descriptor is held.
    int fd = -1;
    ~Fd() { reset(); }
    void reset()
    {
        // Setting fd back to -1 makes a second reset, or the destructor after an early reset, do
        // nothing.
        if (fd >= 0)
            ::close(fd);
        fd = -1;
    }
};

} // namespace

::testing::AssertionResult runReader(const Reader& reader, const std::vector<std::string>& args,
                                     ReaderRun& run, const std::string& stdinFile, int timeoutSeconds)
{
    // Clears output from any earlier use and puts exitCode back to -1 before any early return.
    run = {};
    const std::string command = commandLine(reader, args);
    Fd in, outRead, outWrite, errRead, errWrite;
    // Without a file, the child reads /dev/null and sees end of input at once instead of waiting
    // on a terminal.
    in.fd = ::open(stdinFile.empty() ? "/dev/null" : stdinFile.c_str(), O_RDONLY | O_CLOEXEC);
    if (in.fd < 0)
        return ::testing::AssertionFailure()
               << command << ": cannot open its input " << stdinFile << ": " << std::strerror(errno);
    int p[2];
    // O_CLOEXEC keeps every original descriptor out of the child. Only the copies that dup2 places
    // on 0, 1 and 2 survive the exec.
    if (::pipe2(p, O_CLOEXEC) != 0)
        return ::testing::AssertionFailure() << "pipe: " << std::strerror(errno);
    outRead.fd = p[0];
    outWrite.fd = p[1];
    if (::pipe2(p, O_CLOEXEC) != 0)
        return ::testing::AssertionFailure() << "pipe: " << std::strerror(errno);
    errRead.fd = p[0];
    errWrite.fd = p[1];

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in.fd, 0);
    posix_spawn_file_actions_adddup2(&actions, outWrite.fd, 1);
    posix_spawn_file_actions_adddup2(&actions, errWrite.fd, 2);
    // argv points into argStrings, which must outlive the spawn call; argv[0] is the program as
    // given.
    std::vector<std::string> argStrings{reader.program};
    argStrings.insert(argStrings.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& a : argStrings)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    // posix_spawnp searches PATH for names without a slash and returns an error number instead of
    // setting errno.
    const int spawned = ::posix_spawnp(&pid, reader.program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent drops its write ends at once. Reads then reach end of file when the child closes
    // its copies; otherwise the loop would wait for the deadline. The same closing also happens
    // when the spawn failed.
    in.reset();
    outWrite.reset();
    errWrite.reset();
    if (spawned != 0) {
        auto failure = ::testing::AssertionFailure()
                       << command << " did not start: " << std::strerror(spawned);
        // ENOENT means the program was not found, so the message names the package that provides
        // it.
        if (spawned == ENOENT)
            failure << " (install the Debian package " << reader.package << "; tools/test installs it)";
        return failure;
    }

    // Both streams are read as they come, so a reader that fills one pipe never blocks.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeoutSeconds);
    bool timedOut = false;
    pollfd fds[2] = {{outRead.fd, POLLIN, 0}, {errRead.fd, POLLIN, 0}};
    std::string* sinks[2] = {&run.out, &run.err};
    // Counts the streams not yet at end of file; the loop ends when both are closed.
    int open = 2;
    while (open > 0) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        // The remaining time is recomputed each round, so a reader that keeps writing is still
        // stopped at the deadline.
        if (left.count() <= 0) {
            timedOut = true;
            break;
        }
        const int ready = ::poll(fds, 2, static_cast<int>(left.count()));
        // An interrupted poll is retried with the time then left.
        if (ready < 0 && errno == EINTR)
            continue;
        // Any other poll error stops reading; the child is still waited for below.
        if (ready < 0)
            break;
        for (int i = 0; i < 2; ++i) {
            // Streams set to -1 are skipped here, and poll ignores negative descriptors.
            if (fds[i].fd < 0 || fds[i].revents == 0)
                continue;
            char buffer[65536];
            const ssize_t n = ::read(fds[i].fd, buffer, sizeof buffer);
            if (n > 0) {
                sinks[i]->append(buffer, static_cast<std::size_t>(n));
            } else if (n == 0 || errno != EINTR) {
                fds[i].fd = -1;
                --open;
            }
        }
    }
    if (timedOut)
        ::kill(pid, SIGKILL);
    int status = 0;
    // Reaps the child in every case, retrying when interrupted.
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }

    // Checked before the signal case, because a killed reader also reports SIGKILL and the timeout
    // is the real cause.
    if (timedOut)
        return ::testing::AssertionFailure()
               << command << " still ran after " << timeoutSeconds << " s and was killed; stderr:\n"
               << run.err;
    // exitCode stays -1 here, as the header documents.
    if (WIFSIGNALED(status))
        return ::testing::AssertionFailure()
               << command << " was ended by signal " << WTERMSIG(status) << "; stderr:\n"
               << run.err;
    // The exit code is recorded only for a normal exit.
    run.exitCode = WEXITSTATUS(status);
    if (run.exitCode != 0)
        return ::testing::AssertionFailure() << command << " exited with " << run.exitCode << "; stderr:\n"
                                             << run.err;
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult convertWithLibreOffice(const std::string& input, const std::string& format,
                                                  const std::string& outDir, ReaderRun& run)
{
    namespace fs = std::filesystem;
    const fs::path profile = fs::absolute(fs::path(outDir) / "libreoffice-profile");
    auto result = runReader(kLibreOffice,
                            {"-env:UserInstallation=file://" + profile.string(), "--headless", "--convert-to",
                             format, "--outdir", outDir, input},
                            run);
    if (!result)
        return result;
    // LibreOffice ends with 0 even when it could not load or convert the file.
    const std::string extension = format.substr(0, format.find(':'));
    // For example, input /x/t.rtf with format "txt:Text" is expected as outDir/t.txt.
    const fs::path converted = fs::path(outDir) / (fs::path(input).stem().string() + "." + extension);
    if (!fs::exists(converted))
        return ::testing::AssertionFailure() << "LibreOffice did not convert " << input << " to " << format
                                             << " (no " << converted.string() << "); stdout:\n"
                                             << run.out << "stderr:\n"
                                             << run.err;
    return ::testing::AssertionSuccess();
}

} // namespace evidor::test
