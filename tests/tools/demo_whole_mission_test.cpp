// A whole campaign mission on the demo install, with its date, pilot,
// weather and random draws fixed: the player's flight, the squadron's aces
// and the other friendly fighters, bombers and escorts of Flanders in May
// 1917, written byte for byte as the golden file holds it.

#include "demo_mission_fixture.h"

#include "app/campaign_mission.h"
#include "platform/folder_listings.h"

#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>

namespace qel {
namespace {

// The values of `attribute` in every element named `element` ("" for any).
std::vector<int> ids(const std::string& text, const std::string& element, const std::string& attribute) {
    const std::regex pattern("<" + (element.empty() ? std::string("\\w+") : element) + "\\b[^>]*? " + attribute +
                             "=\"(\\d+)\"");
    std::vector<int> out;
    for (std::sregex_iterator it(text.begin(), text.end(), pattern), end; it != end; ++it)
        out.push_back(std::stoi((*it)[1]));
    return out;
}

void expectConsecutive(const std::vector<int>& values, int first, const char* what) {
    for (size_t i = 0; i < values.size(); ++i)
        EXPECT_EQ(values[i], first + static_cast<int>(i)) << what << " " << i;
}

const std::string GOLDEN = std::string(QEL_TOOLS_GOLDEN) + "/demo_mission.xml";

std::string goldenMission() {
    std::ifstream in(GOLDEN, std::ios::binary);
    std::ostringstream expected;
    expected << in.rdbuf();
    return expected.str();
}

// The variants whose stock texture was kept because a skin went over it.
int skinnedVariants(const std::filesystem::path& install) {
    int count = 0;
    for (const auto& variant : std::filesystem::directory_iterator(install / "aircraft"))
        count += std::filesystem::exists(variant.path() / "textures" / "default_t.dds") ? 1 : 0;
    return count;
}

TEST(DemoWholeMission, TheMissionIsWrittenAsTheGoldenFileHoldsIt) {
    test::DemoMission demo;
    const std::string written = demo.build();

    // QEL_UPDATE_GOLDEN=1 rewrites the golden file from what the code makes now.
    if (std::getenv("QEL_UPDATE_GOLDEN")) std::ofstream(GOLDEN, std::ios::binary) << written;
    EXPECT_EQ(written, goldenMission());

    // The player's flight, the aces and flights of other squadrons are all there.
    EXPECT_NE(written.find("IsPlayer=\"y\""), std::string::npos);
    EXPECT_NE(written.find("PilotFirstName=\"56Sqn Leonard\""), std::string::npos);
    const std::string& log = demo.generator.MissionLog;
    EXPECT_NE(log.find("Friendly Ace Flight #1: 2 Aircraft"), std::string::npos);
    EXPECT_NE(log.find("Friendly Fighter Flight "), std::string::npos);
    EXPECT_NE(log.find("Friendly Bomber Flight "), std::string::npos);

    QXmlStreamReader xml(QByteArray::fromStdString(written));
    while (!xml.atEnd()) xml.readNext();
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();

    const auto formations = ids(written, "AirFormation", "ID");
    EXPECT_GT(formations.size(), 3u);
    expectConsecutive(formations, 6000, "formation");
    expectConsecutive(ids(written, "Route", "ID"), 5000, "route");
    expectConsecutive(ids(written, "Unit", "ID"), 9570, "unit");
    std::set<int> named(formations.begin(), formations.end());
    for (int facility : ids(written, "Facility", "ID")) EXPECT_TRUE(named.insert(facility).second) << facility;
    for (int target : ids(written, "", "TargetID")) EXPECT_TRUE(named.count(target)) << target;
}

// The program's road puts the skins on, and reads each folder once while it
// builds: the mission is the same byte for byte, with the listings and without.
TEST(DemoWholeMission, SkinsAndFolderListingsLeaveTheMissionAsTheGoldenFileHoldsIt) {
    for (const bool listed : {false, true}) {
        SCOPED_TRACE(listed ? "with folder listings" : "without");
        test::DemoMission demo(test::DemoSkins::Written);
        CampaignMissionNeighbours skins(demo.t.context);
        std::optional<FolderListings> listings;
        if (listed) listings.emplace();
        EXPECT_EQ(demo.build(skins), goldenMission());
        EXPECT_GT(skinnedVariants(demo.dir.path() / "install"), 0);
        if (listings) {
            EXPECT_GT(listings->folderReads(), 0);
        }
    }
}

} // namespace
} // namespace qel
