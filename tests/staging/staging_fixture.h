#pragma once
// A CFS3 install and the add-on's source folder beside it, in a fresh
// temporary folder, with the test context pointed at both.

#include "staging/staging_neighbours.h"

#include "support/temp_dir.h"
#include "support/test_context.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace qel::test {

inline constexpr const char* ROOT = "Games/Ostrevel Qelvane/";
inline constexpr const char* SRC = "Games/ZU1Rezirav/";

struct StagingInstall {
    TempDir dir;
    TestContext t;

    StagingInstall() {
        t.state.GInstallDir = (dir.path() / "Games" / "Ostrevel Qelvane").string() + "\\";
        t.state.GScenerySourceDir = (dir.path() / "Games" / "ZU1Rezirav").string();
        std::filesystem::create_directories(dir.path() / "Games" / "Ostrevel Qelvane");
        std::filesystem::create_directories(dir.path() / "Games" / "ZU1Rezirav");
        t.state.GQEL3Loaded = true;
    }

    // Writes a file; the text is the file's own marker unless given.
    void file(const std::string& relative, const std::string& text = "") const {
        dir.write(relative, text.empty() ? relative : text);
    }
    void folder(const std::string& relative) const { std::filesystem::create_directories(dir.path() / relative); }
    std::string read(const std::string& relative) const { return dir.read(relative); }
    bool exists(const std::string& relative) const { return std::filesystem::exists(dir.path() / relative); }

    // Every file below `relative`, "/"-separated and sorted.
    std::vector<std::string> tree(const std::string& relative) const {
        std::vector<std::string> files;
        const auto base = dir.path() / relative;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(base))
            if (entry.is_regular_file()) files.push_back(entry.path().lexically_relative(base).generic_string());
        std::sort(files.begin(), files.end());
        return files;
    }

    // The runtime log's lines so far.
    std::vector<std::string> logLines() const { return splitCrlfLines(read("QELLog.txt")); }
    void openLog() { t.log.open(dir.path() / "QELLog.txt"); }
};

// Records the calls; each answers as scripted.
struct RecordingStagingNeighbours : StagingNeighbours {
    std::vector<std::string> calls;
    bool spawnListsSucceed = true;
    bool spawnsSucceed = true;

    bool SetAircraftSpawnLists() override {
        calls.push_back("SetAircraftSpawnLists");
        return spawnListsSucceed;
    }
    bool SetAircraftSpawns() override {
        calls.push_back("SetAircraftSpawns");
        return spawnsSucceed;
    }
    void Stage_Airfields() override { calls.push_back("Stage_Airfields"); }
    void SetWorkshopsPointerBusy(bool busy) override { calls.push_back(busy ? "busy" : "arrow"); }
};

} // namespace qel::test
