/*
 * Writes the demo skins to a temporary folder and sends the demo's squadron periods through the
 * program's own skin installers: the player's, the friendly aces' and the friendly squadron's.
 * Each test reads the periods from the demo sources, copies a period's fields into the shared
 * state in place of the program's data readers, and calls the installer. The verdict comes mostly
 * from the log the installer writes, which has to be closed before it is read back. Counters make
 * sure that the special cases really occur in the data, so a loop that met none of them cannot
 * pass.
 */
#include "demo_skins.h"

#include "campaign/player_skin.h"
#include "data/aces_file.h"
#include "demo_enlist.h"
#include "missiongen/friendly_ace_flight.h"
#include "enemy/flight_skins.h"
#include "platform/codepage.h"
#include "platform/text_file.h"
#include "platform/win_path.h"

#include "platform/runtime_log.h"
#include "state/shared_state.h"
#include "support/temp_dir.h"
#include "support/test_context.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace qel {
namespace {

// Every period of every demo squadron finds its skin and its texture.
TEST(DemoSkins, EverySquadronPeriodWearsItsSkin) {
    test::TempDir dir;
    std::string error;
    ASSERT_GT(demo::writeDemoSkins(QEL_DEMO_SOURCES, dir.path(), error), 0) << error;
    std::vector<demo::DemoSquadronPeriod> periods;
    ASSERT_TRUE(demo::readDemoSquadronPeriods(QEL_DEMO_SOURCES, periods, error)) << error;
    ASSERT_FALSE(periods.empty());

    test::TestContext t;
    SharedState& s = t.state;
    // The trailing backslash is needed, because the folder below is made by plain appending.
    s.GInstallDir = dir.path().string() + "\\";
    s.GCampaignDataDir = s.GInstallDir + "Campaigns\\CampaignData\\";
    ASSERT_TRUE(t.log.open(dir.path() / "QELLog.txt"));
    int qelNamed = 0;
    for (const demo::DemoSquadronPeriod& p : periods) {
        SCOPED_TRACE(p.squadron + " " + p.record.aircraftModel);
        s.GPlayerNation = "Britain";
        // Only the year comes from the record: a period whose last day falls in 1917 is tried on 1
        // January 1917.
        s.GYear = p.record.lastDay.year;
        s.GMonth = s.GDay = 1;
        s.GPlayerSquadron = p.squadron;
        s.GSquadronUnitName = p.record.unitName;
        s.GSquadronSkinType = p.record.skinType;
        s.GSquadronDefaultSkin = p.record.defaultSkin;
        s.GSquadronAircraftModel = p.record.aircraftModel;
        s.GSquadronCraftVariant = CraftVariantName(p.record.aircraftModel, "_Sqd");
        s.GPlayerAircraft = s.GAssignedAircraft = CraftVariantName(p.record.aircraftModel, "_QC1");
        s.GPlayerSkinChoice = "Spare";
        SetupPlayerSkin(t.context);
        // Counts the periods that use the variant singled out by QEL_NAMED_VARIANT; the check
        // after the loop fails if the demo data no longer holds one.
        if (s.GSquadronCraftVariant == demo::QEL_NAMED_VARIANT) ++qelNamed;

        const SkinListContents list = FillPlayerSkinList(t.context);
        EXPECT_TRUE(std::any_of(list.items.begin(), list.items.end(),
                                [](const std::string& item) { return item.find("Flight_A") != std::string::npos; }));
        EXPECT_TRUE(std::none_of(list.items.begin(), list.items.end(),
                                 [](const std::string& item) { return item.find("_late") != std::string::npos; }));
    }
    EXPECT_GT(qelNamed, 0);
    EXPECT_TRUE(t.ui.calls.empty());
    // Closed first so that the file holds all entries; the log covers all periods, so one marked
    // entry from any of them fails the test.
    t.log.close();
    const std::string log = dir.read("QELLog.txt");
    EXPECT_EQ(log.find("!!"), std::string::npos) << log;
    EXPECT_EQ(log.find("??"), std::string::npos) << log;
}

// Every squadron whose aces fly machines of their own finds, for each ace of
// each period, his own skin and the texture it goes over; names with letters
// beyond ASCII are sought as the program holds them, in Windows-1252.
TEST(DemoSkins, EveryAceOfAPeriodWearsHisOwnSkin) {
    test::TempDir dir;
    std::string error;
    ASSERT_GT(demo::writeDemoSkins(QEL_DEMO_SOURCES, dir.path(), error), 0) << error;
    std::vector<demo::DemoSquadronPeriod> periods;
    ASSERT_TRUE(demo::readDemoSquadronPeriods(QEL_DEMO_SOURCES, periods, error)) << error;
    // The keys are in Windows-1252, because the files are converted before they are parsed. The
    // periods hold their ace keys in UTF-8, so each lookup has to convert as well.
    std::map<std::string, AceRecord> aces;
    for (const char* nation : {"Britain", "France", "Germany", "USA"}) {
        const auto file = std::filesystem::path(QEL_DEMO_SOURCES) / "install" / "Campaigns" / "CampaignData" /
                          (std::string(nation) + "Aces.txt");
        // A file that cannot be read is parsed as empty text; the check for records on the next
        // line names the nation if the parse yields none.
        AcesFile parsed = parseAcesFile(utf8ToWin1252(readFileBytes(file).value_or("")), nation, AcesReading::WholeFile);
        ASSERT_TRUE(parsed.records) << nation;
        for (const AceRecord& ace : *parsed.records) aces[ace.key] = ace;
    }

    test::TestContext t;
    SharedState& s = t.state;
    s.GInstallDir = dir.path().string() + "\\";
    // The folder is spelled "Campaigndata" here and "CampaignData" in the other two tests, so the
    // skins must be found whatever the letter case.
    s.GCampaignDataDir = s.GInstallDir + "Campaigns\\Campaigndata\\";
    ASSERT_TRUE(t.log.open(dir.path() / "QELLog.txt"));
    int flights = 0, copied = 0, nonAscii = 0;
    for (const demo::DemoSquadronPeriod& p : periods) {
        const SquadronPeriodRecord& r = p.record;
        // These periods have no ace machine to dress, so they count neither as flights nor as
        // expected copies.
        if (r.aceAircraft == "NULL" || r.aceAircraft == demo::ACE_CRAFT_NOT_INSTALLED) continue;
        SCOPED_TRACE(p.squadron + " " + r.aceAircraft);
        // Jasta11 and JastaBoelcke give Germany; a name without that beginning gives Britain.
        s.GPlayerNation = p.squadron.starts_with("Jasta") ? "Germany" : "Britain";
        s.GYear = r.lastDay.year, s.GMonth = r.lastDay.month, s.GDay = r.lastDay.day;
        s.GPlayerSquadron = p.squadron;
        s.GSquadronUnitName = r.unitName;
        s.GSquadAceCraft[1] = r.aceAircraft;
        s.GSquadAceSkin = aceSkinName(r.aceSkinId);
        // Reset for each period, so that a fallback set during one flight does not carry over into
        // the next.
        s.AceCraftFallback = false;
        s.GNumAcesOnDuty = 0;
        for (const std::string& key : r.aceKeys) {
            const auto ace = aces.find(utf8ToWin1252(key));
            // Keys without an ace record are passed over, and so are aces beyond MAX_FLYING_ACES,
            // which keeps the slot below within that limit.
            if (ace == aces.end() || s.GNumAcesOnDuty == MAX_FLYING_ACES) continue;
            // The count is raised before it is used, so the first ace goes into slot 1 and slot 0
            // is not written. The count is then also the number of the last filled slot.
            const auto slot = static_cast<size_t>(++s.GNumAcesOnDuty);
            s.GDutyAceFirstNames[slot] = ace->second.firstName;
            s.GDutyAceLastNames[slot] = ace->second.lastName;
            // 0xF6 is the letter ö in Windows-1252. In UTF-8 that letter is the two bytes C3 B6,
            // so a match also shows that the names were converted.
            if (ace->second.lastName.find('\xF6') != std::string::npos) ++nonAscii;
        }
        if (s.GNumAcesOnDuty == 0) continue;
        ++flights;
        // Adds up the log lines to expect, one for each ace: flights of three and five aces must
        // leave eight "Copied" lines.
        copied += s.GNumAcesOnDuty;
        InstallFriendlyAceSkin(t.context);
    }
    t.log.close();
    EXPECT_GT(flights, 10);
    EXPECT_GT(nonAscii, 0);
    EXPECT_TRUE(t.ui.calls.empty());
    const std::string log = dir.read("QELLog.txt");
    EXPECT_EQ(log.find("!!"), std::string::npos) << log;
    size_t lines = 0;
    // Each search starts one character past the last hit, so an entry is counted once and the loop
    // ends when no more are found.
    for (size_t at = log.find("Friendly Ace Skin Copied:"); at != std::string::npos;
         at = log.find("Friendly Ace Skin Copied:", at + 1))
        ++lines;
    EXPECT_EQ(lines, static_cast<size_t>(copied));
}

// Every computer-flown variant of every demo squadron finds its squadron's
// skin on the squadron skins' first rung, but the two the demo keeps apart:
// one whose texture has only the add-on's "qel_" name, and one without
// texture, whose installer says so and copies nothing.
TEST(DemoSkins, EveryFlightVariantWearsItsSquadronsSkin) {
    test::TempDir dir;
    std::string error;
    ASSERT_GT(demo::writeDemoSkins(QEL_DEMO_SOURCES, dir.path(), error), 0) << error;
    std::vector<demo::DemoSquadronPeriod> periods;
    ASSERT_TRUE(demo::readDemoSquadronPeriods(QEL_DEMO_SOURCES, periods, error)) << error;

    test::TestContext t;
    SharedState& s = t.state;
    s.GInstallDir = dir.path().string() + "\\";
    s.GCampaignDataDir = s.GInstallDir + "Campaigns\\CampaignData\\";
    s.GPlayerNation = "Britain";
    int qelNamed = 0, textureless = 0;
    for (const demo::DemoSquadronPeriod& p : periods) {
        const SquadronPeriodRecord& r = p.record;
        s.GYear = r.lastDay.year, s.GMonth = r.lastDay.month, s.GDay = r.lastDay.day;
        s.GFriendlySquadron = p.squadron;
        s.GFlightUnitName = r.unitName;
        s.GFlightSkinType = r.skinType;
        s.GFlightDefaultSkin = r.defaultSkin;
        for (const char* suffix : {"_SQ1", "_SQ2", "_SQ3", "_SQ4"}) {
            s.GFlightCraftVariant = CraftVariantName(r.aircraftModel, suffix);
            SCOPED_TRACE(p.squadron + " " + s.GFlightCraftVariant);
            // Opened anew for each variant, so that the log read below holds the entry of this one
            // installer call.
            ASSERT_TRUE(t.log.open(dir.path() / "QELLog.txt"));
            InstallFriendlySquadronSkin(t.context);
            t.log.close();
            const auto log = test::splitCrlfLines(dir.read("QELLog.txt"));
            // Fatal on purpose: the checks below read log[0], which must not be touched when the
            // log is empty.
            ASSERT_EQ(log.size(), 1u);
            // For this variant the right outcome is the "could not be found" entry, so the checks
            // on a copied skin are skipped.
            if (s.GFlightCraftVariant == demo::TEXTURELESS_FLIGHT_VARIANT) {
                ++textureless;
                EXPECT_TRUE(log[0].starts_with("!!Friendly Squad Skin File could not be found: ")) << log[0];
                continue;
            }
            // Built after the installer has run, because GSkinYear is not set by this test. With
            // skin type X, unit name 56Sqn and year 1917 it gives "QEL_X_56Sqn 1917.dds".
            const std::string rung1 = "QEL_" + r.skinType + "_" + r.unitName + " " + std::to_string(s.GSkinYear) + ".dds";
            EXPECT_TRUE(log[0].starts_with("**Friendly Squad Skin Copied: " + s.GCampaignDataDir + "Skins\\" + rung1))
                << log[0];
            // The source skin is the same first rung as for the other variants; only the texture
            // it is copied over differs, and that name ends the log entry.
            if (s.GFlightCraftVariant == demo::QEL_NAMED_FLIGHT_VARIANT) {
                ++qelNamed;
                EXPECT_TRUE(log[0].ends_with("\\qel_" + s.GFlightCraftVariant + "_t.dds")) << log[0];
            }
        }
        // Every other rung of the ladder is there too, whatever its spelling.
        for (const std::string& rung :
             {"QEL_" + r.skinType + "_" + r.unitName + ".dds", "QEL_" + r.skinType + "_" + p.squadron + " " +
                                                                  std::to_string(r.firstDay.year) + ".dds",
              "QEL_" + r.skinType + "_" + p.squadron + ".dds", "QEL_" + r.defaultSkin + ".dds"})
            EXPECT_TRUE(std::filesystem::exists(WinPath::native(s.GCampaignDataDir + "Skins\\" + rung))) << rung;
    }
    // Without these two checks the special branches could go untested if the demo data lost its
    // exceptions.
    EXPECT_GT(qelNamed, 0);
    EXPECT_GT(textureless, 0);
}

} // namespace
} // namespace qel
