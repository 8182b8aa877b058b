// The program killed at random moments of its start-up and its exit (a
// crash, a power cut, a session ended hard) must always leave the settings
// file whole: readable without damage and holding every key a save writes.

#include "platform/ini_settings_store.h"
#include "platform/registry.h"
#include "shell/settings_table.h"
#include "support/same_path.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#else
#include <csignal>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;
#endif

namespace qel {
namespace {

namespace fs = std::filesystem;

// The driver as a child process: started, killed hard (as a crash or a power
// cut would end it) and waited for.
#ifdef _WIN32
using Child = HANDLE;
constexpr DWORD KILLED = 0xDEAD;

Child startChild(const std::vector<std::string>& args) {
    std::string line;
    for (const auto& arg : args) line += (line.empty() ? "\"" : " \"") + arg + "\"";
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    EXPECT_TRUE(CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
        << GetLastError();
    CloseHandle(process.hThread);
    return process.hProcess;
}

void killChild(Child child) { TerminateProcess(child, KILLED); }

// Its exit code.
int waitFor(Child child) {
    WaitForSingleObject(child, INFINITE);
    DWORD code = 0;
    GetExitCodeProcess(child, &code);
    CloseHandle(child);
    return static_cast<int>(code);
}

bool endedWell(int status) { return status == 0; }
bool killed(int status) { return status == static_cast<int>(KILLED); }
#else
using Child = pid_t;

Child startChild(std::vector<std::string> args) {
    std::vector<char*> argv;
    for (auto& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    EXPECT_EQ(::posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ), 0);
    return pid;
}

void killChild(Child child) { ::kill(child, SIGKILL); }

// Its wait status.
int waitFor(Child child) {
    int status = 0;
    ::waitpid(child, &status, 0);
    return status;
}

bool endedWell(int status) { return WIFEXITED(status) && WEXITSTATUS(status) == 0; }
bool killed(int status) { return WIFSIGNALED(status); }
#endif

constexpr const char* GOOD_INI = "0\r\n0\r\n0\r\n2000\r\n3\r\n5\r\n8\r\n0\r\n0\r\n5\r\n8\r\n300\r\n600\r\n";
constexpr int KILLS = 40;

struct TwoInstalls {
    test::TempDir dir;
    fs::path settings = dir.path() / "config" / "settings.ini";
    fs::path registry[2] = {dir.path() / "config" / "registryA.ini", dir.path() / "config" / "registryB.ini"};

    TwoInstalls() {
        fs::create_directories(dir.path() / "config");
        fs::create_directories(dir.path() / "AppData");
        for (int i = 0; i < 2; ++i) {
            const std::string root = std::string(i == 0 ? "A" : "B") + "/Ostrevel Qelvane";
            dir.write(root + "/CFS3.exe", "MZ");
            dir.write(root + "/Campaigns/CampaignData/QELINI.txt", GOOD_INI);
            IniRegistry values;
            values.setString(RegistryHive::CurrentUser, "Software\\Vorn Software\\Qelvane", "QELPath",
                             (dir.path() / root).string());
            values.setString(RegistryHive::CurrentUser,
                             "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders", "AppData",
                             (dir.path() / "AppData").string());
            EXPECT_TRUE(values.save(registry[i]));
        }
    }

    Child start(const std::string& runs) const {
        return startChild({STARTUP_EXIT_DRIVER, settings.string(), registry[0].string(), registry[1].string(), runs});
    }

    std::vector<fs::path> beside(std::string_view prefix) const {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(settings.parent_path()))
            if (entry.path().filename().string().rfind(prefix, 0) == 0) found.push_back(entry.path());
        return found;
    }

    // Whole: read without damage, and every key a save writes is there.
    void expectWholeSettings() const {
        IniSettingsStore store(settings);
        EXPECT_EQ(store.loadProblem(), "");
        constexpr std::string_view ABSENT = "<absent>";
        for (std::string_view key : SETTINGS_WRITE_ORDER)
            EXPECT_NE(store.get(SETTINGS_APP, SETTINGS_SECTION, key, ABSENT), ABSENT) << key;
        for (const auto& row : PATCH_KEYS)
            EXPECT_NE(store.get(SETTINGS_APP, PATCH_SECTION, row.key, ABSENT), ABSENT) << row.key;
        const std::string root = store.get(SETTINGS_APP, SETTINGS_SECTION, "CFS3Path", "");
        EXPECT_TRUE(test::samePath(root, dir.path() / "A/Ostrevel Qelvane") ||
                    test::samePath(root, dir.path() / "B/Ostrevel Qelvane"))
            << root;
        EXPECT_TRUE(beside("settings.ini.damaged-").empty());
    }
};

TEST(StartupKill, TheSettingsAreWholeWhereverTheProgramIsKilled) {
    TwoInstalls install;
    // Two clean runs make the file and time one start-up and exit.
    const auto before = std::chrono::steady_clock::now();
    const int status = waitFor(install.start("2"));
    const auto cycle = (std::chrono::steady_clock::now() - before) / 2;
    ASSERT_TRUE(endedWell(status)) << status;
    install.expectWholeSettings();

    // Kills spread over the first few cycles of each run: the start of the
    // process, the start-up's write, the exit's write and all between.
    std::mt19937 rng(20261217);
    const auto window = std::chrono::duration_cast<std::chrono::microseconds>(cycle * 4).count() + 1;
    std::uniform_int_distribution<long> at(0, window);
    for (int kill = 0; kill < KILLS; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        const Child child = install.start("0");
        std::this_thread::sleep_for(std::chrono::microseconds(at(rng)));
        killChild(child);
        const int status = waitFor(child);
        ASSERT_TRUE(killed(status)) << "the driver ended by itself: " << status;
        install.expectWholeSettings();
        if (::testing::Test::HasFailure()) break;
#ifndef _WIN32
        // A temporary file of a killed writer lasts until the next write at
        // most. (The Windows writer does not remove them yet.)
        EXPECT_LE(install.beside("settings.ini.qeltmp-").size(), 1u);
#endif
    }
    ASSERT_TRUE(endedWell(waitFor(install.start("1"))));
#ifndef _WIN32
    EXPECT_TRUE(install.beside("settings.ini.qeltmp-").empty());
#endif
}

} // namespace
} // namespace qel
