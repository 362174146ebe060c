// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/InstanceLock.h"
#include "platform/NativePath.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#ifdef _WIN32
#include <windows.h>
#else
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
// Declared for posix_spawn, which passes this process's environment on to the holder.
extern char** environ;
#endif

using namespace evidor;

namespace {

// The process id makes lock names unique to this run, so separate runs do not refuse each other.
int processId()
{
#ifdef _WIN32
    return static_cast<int>(GetCurrentProcessId());
#else
    return static_cast<int>(::getpid());
#endif
}

/// The lock holder (tests/platform/LockHolder.cpp), started beside this test program and
/// waited for when the object goes.
class Holder
{
public:
    // Starts LOCK_HOLDER from the folder of this test program's own executable, passing the lock
    // name and the path of the signal file.
    Holder(const std::string& name, const std::string& signal)
    {
#ifdef _WIN32
        wchar_t self[MAX_PATH];
        const DWORD n = GetModuleFileNameW(nullptr, self, MAX_PATH);
        const std::wstring program =
            (std::filesystem::path(std::wstring(self, n)).parent_path() / LOCK_HOLDER).wstring();
        std::wstring command =
            L"\"" + program + L"\" \"" + *wideFromUtf8(name) + L"\" \"" + *wideFromUtf8(signal) + L"\"";
        STARTUPINFOW si{};
        si.cb = sizeof si;
        m_started = CreateProcessW(program.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                                   nullptr, &si, &m_process);
#else
        const std::string program =
            (std::filesystem::read_symlink("/proc/self/exe").parent_path() / LOCK_HOLDER).string();
        std::string a0 = program, a1 = name, a2 = signal;
        char* argv[] = {a0.data(), a1.data(), a2.data(), nullptr};
        m_started = ::posix_spawn(&m_pid, program.c_str(), nullptr, nullptr, argv, environ) == 0;
#endif
    }
    // Waits for the holder, so no child outlives the object.
    ~Holder()
    {
        exitCode();
    }
    bool started() const
    {
        return m_started;
    }
    /// Waits for the holder to end.
    int exitCode()
    {
        if (!m_started)
            return -1;
        // Cleared first, so a later call, including the one in the destructor, returns -1 instead
        // of waiting again.
        m_started = false;
#ifdef _WIN32
        WaitForSingleObject(m_process.hProcess, INFINITE);
        DWORD code = 0;
        GetExitCodeProcess(m_process.hProcess, &code);
        CloseHandle(m_process.hProcess);
        CloseHandle(m_process.hThread);
        return static_cast<int>(code);
#else
        int status = 0;
        ::waitpid(m_pid, &status, 0);
        // Returns -1 when the holder did not exit normally.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
#endif
    }

private:
    bool m_started = false;
#ifdef _WIN32
    PROCESS_INFORMATION m_process{};
#else
    pid_t m_pid = 0;
#endif
};

} // namespace

TEST(InstanceLockTest, SecondHolderOfTheNameIsRefusedUntilTheFirstEnds)
{
    // A name outside ASCII as well: Windows takes it wide.
    for (const std::string base : {"evidor-test-", "evidor-Účty-č-"}) {
        const std::string name = base + std::to_string(processId());
        {
            InstanceLock first(name);
            ASSERT_TRUE(first.acquired()) << name;
            // A second lock on the same name in the same process is refused.
            InstanceLock second(name);
            EXPECT_FALSE(second.acquired()) << name;
        }
        // Once `first` goes out of scope the name is free again.
        InstanceLock again(name);
        EXPECT_TRUE(again.acquired()) << name;
    }
}

TEST(InstanceLockTest, AnotherProcessSeesTheLockHeldWhileItRunsAndFreeOnceItEnded)
{
    test::TempDir dir;
    const std::string name = "evidor-test-holder-" + std::to_string(processId());
    const std::string signal = dir.file("held");
    Holder holder(name, signal);
    ASSERT_TRUE(holder.started());
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // Polls every 10 ms, for up to 30 seconds, until the holder has written "held" into the signal
    // file.
    while (dir.read("held") != "held" && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_EQ(dir.read("held"), "held");
    EXPECT_FALSE(InstanceLock(name).acquired());

    // Once the signal file is removed, the holder is expected to end with exit code 0 and release
    // the lock.
    std::filesystem::remove(pathFromUtf8(signal));
    EXPECT_EQ(holder.exitCode(), 0);
    EXPECT_TRUE(InstanceLock(name).acquired());

    // And the other way round: while this process holds it, the other is refused.
    {
        InstanceLock mine(name);
        ASSERT_TRUE(mine.acquired());
        // While this process holds the name, the holder is expected to exit with 1 and write
        // "refused" into its own signal file.
        Holder refused(name, dir.file("refused"));
        ASSERT_TRUE(refused.started());
        EXPECT_EQ(refused.exitCode(), 1);
        EXPECT_EQ(dir.read("refused"), "refused");
    }
}
