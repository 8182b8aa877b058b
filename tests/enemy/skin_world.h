#pragma once
// A temporary install for the skin installers: the campaign data's "Skins\"
// folder, CFS3's aircraft folders and the runtime log. Every input is set
// through the installer's own columns, so one case runs for each installer.

#include "enemy/flight_skins.h"

#include "support/temp_dir.h"
#include "support/test_context.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace qel::test {

struct SkinWorld {
    explicit SkinWorld(const SkinInstallerColumns& columns) : c(columns) {
        SharedState& s = t.state;
        s.GInstallDir = dir.path().string() + "\\install\\";
        s.GCampaignDataDir = s.GInstallDir + "Campaigns\\CampaignData\\";
        EXPECT_TRUE(t.log.open(dir.path() / "QELLog.txt"));
        s.*c.nation = "Britain";
        s.GDay = 10, s.GMonth = 1, s.GYear = 1918;
    }

    std::string& input(std::string SharedState::*column) { return t.state.*column; }
    void skin(const std::string& name, const std::string& bytes = "") {
        dir.write("install/Campaigns/CampaignData/Skins/" + name, bytes.empty() ? name : bytes);
    }
    // A file of an aircraft's textures folder ("camel_SQ1/textures/x_t.dds").
    void aircraftFile(const std::string& relative, const std::string& bytes) {
        dir.write("install/Aircraft/" + relative, bytes);
    }
    std::string aircraft(const std::string& relative) const {
        const auto path = dir.path() / "install" / "Aircraft" / relative;
        return std::filesystem::exists(path) ? dir.read("install/Aircraft/" + relative) : "(none)";
    }
    std::string skinPath(const std::string& name) const { return t.state.GCampaignDataDir + "Skins\\" + name; }
    std::string texturePath(const std::string& variant, const std::string& file) const {
        return t.state.GInstallDir + "Aircraft\\" + variant + "\\textures\\" + file;
    }
    std::vector<std::string> logLines() {
        t.log.close();
        return splitCrlfLines(dir.read("QELLog.txt"));
    }
    void install() { installFlightSkin(t.context, c); }

    const SkinInstallerColumns& c;
    TempDir dir;
    TestContext t;
};

// `format` with each "<X>" replaced by its text.
inline std::string filled(std::string format, const std::map<std::string, std::string>& values) {
    for (const auto& [mark, text] : values) {
        for (size_t at = format.find(mark); at != std::string::npos; at = format.find(mark, at + text.size()))
            format.replace(at, mark.size(), text);
    }
    return format;
}

} // namespace qel::test
