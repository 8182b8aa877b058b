// A whole campaign mission on the demo install, with its date, pilot,
// weather and random draws fixed: the player's flight, the squadron's aces,
// the other friendly fighters, bombers and escorts and the enemy flights of
// Flanders in May 1917, written byte for byte as the golden file holds it.

#include "demo_mission_fixture.h"

#include "app/campaign_mission.h"
#include "platform/folder_listings.h"
#include "platform/same_bytes_copy.h"

#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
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
    ASSERT_TRUE(demo.t.log.open(demo.dir.path() / "QELLog.txt"));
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
    EXPECT_NE(log.find("Enemy Flight #1: "), std::string::npos);
    EXPECT_NE(log.find("Enemy Ace Flight #1 "), std::string::npos);
    EXPECT_NE(log.find("Enemy Fighter Flight "), std::string::npos);

    // The text is Windows-1252 as the data files give the names (the enemy
    // aces' "Allmenr\xF6der"), with no declaration: read as such.
    QXmlStreamReader xml(QString::fromLatin1(written));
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

    // The ground forces open the facilities block after the front line.
    const std::regex spawn("Type=\"mission_spawn_facility_6k");
    const auto spawns = std::distance(std::sregex_iterator(written.begin(), written.end(), spawn), std::sregex_iterator());
    EXPECT_TRUE(spawns == 17 || spawns == 9) << spawns;
    EXPECT_NE(written.find("</FrontLine>\r\n<Facilities>\r\n<Facility ID=\"9550\" Type=\"mission_spawn_facility_6k1\""),
              std::string::npos);
    // Every friendly flight but the player's wears its skin: one line for each
    // flight of another squadron, one for each ace; the enemy's flights and
    // aces wear theirs.
    size_t squadronSkins = 0, aceSkins = 0, enemySkins = 0, enemyAceSkins = 0;
    demo.t.log.close();
    for (const std::string& line : test::splitCrlfLines(demo.dir.read("QELLog.txt"))) {
        if (line.starts_with("**Friendly Squad Skin Copied: ")) ++squadronSkins;
        if (line.starts_with("**Friendly Ace Skin Copied:")) ++aceSkins;
        if (line.starts_with("**Enemy Squad Skin Copied: ")) ++enemySkins;
        if (line.starts_with("**Enemy Ace Skin Copied: ")) ++enemyAceSkins;
    }
    const std::regex friendly("<AirFormation ID=\"[0-9]+\" Directive=\"[a-z]+\" Country=\"Britain\"");
    const auto friendlyFormations =
        std::distance(std::sregex_iterator(written.begin(), written.end(), friendly), std::sregex_iterator());
    EXPECT_EQ(aceSkins, 2u);
    EXPECT_EQ(static_cast<long>(squadronSkins), friendlyFormations - 2);
    EXPECT_GT(enemySkins, 0u);
    EXPECT_GT(enemyAceSkins, 0u);
}

// Every texture of the install's aircraft, by its name below the install.
std::map<std::string, std::string> aircraftTextures(const std::filesystem::path& install) {
    std::map<std::string, std::string> textures;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(install / "aircraft")) {
        if (entry.path().extension() != ".dds") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        textures[std::filesystem::relative(entry.path(), install).generic_string()] =
            std::string(std::istreambuf_iterator<char>(in), {});
    }
    return textures;
}

// The program's road puts the skins on, reads each folder once and compares
// each skin with its texture once while it builds: the mission is the same
// byte for byte, and every texture ends as it does, with those scopes and
// without.
TEST(DemoWholeMission, SkinsAndFolderListingsLeaveTheMissionAsTheGoldenFileHoldsIt) {
    std::map<std::string, std::string> texturesWithout;
    for (const bool scoped : {false, true}) {
        SCOPED_TRACE(scoped ? "with folder listings and settled copies" : "without");
        test::DemoMission demo(test::DemoSkins::Written);
        CampaignMissionNeighbours skins(demo.t.context, '.');
        std::optional<FolderListings> listings;
        std::optional<SettledCopies> settled;
        if (scoped) {
            listings.emplace();
            settled.emplace();
        }
        EXPECT_EQ(demo.build(skins), goldenMission());
        const std::filesystem::path install = demo.dir.path() / "install";
        EXPECT_GT(skinnedVariants(install), 0);
        if (!scoped) {
            texturesWithout = aircraftTextures(install);
            continue;
        }
        EXPECT_TRUE(aircraftTextures(install) == texturesWithout);
        EXPECT_GT(listings->folderReads(), 0);
        EXPECT_GT(settled->comparisons(), 0);
    }
}

} // namespace
} // namespace qel
