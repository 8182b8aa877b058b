// The pilot records' writers killed at random moments: every file is found
// old or new and whole, and a pilot's three files agree once the start-up
// check has run.

#include "pilots/dossier_save.h"
#include "pilots/pilot_dossier.h"
#include "pilots/pilot_file_set.h"
#include "pilots/pilot_log.h"
#include "pilots/uisel_pilot.h"
#include "pilots/unlimited_pilots.h"

#include "cfs3_fixture.h"
#include "platform/win_path.h"
#include "support/kill_while_writing.h"
#include "support/posix_only.h"

namespace qel {
namespace {

class PilotFilesKilled : public test::Cfs3FolderTest {
protected:
    std::vector<std::string> entries(const char* kind) const {
        auto parsed = parseCountedLines(dataLines(std::string("Pilots/Pilot7") + kind + ".txt"), kind);
        return parsed ? *parsed : std::vector<std::string>{"unreadable", "unreadable", "unreadable"};
    }
    // No staged file or note outlives the start-up check. (A killed writer's
    // own temporary file stays until that file is next written.)
    void expectNoLeftovers() const {
        for (const auto& name : WinPath::listFiles(dir.path() / "Install/Campaigns/CampaignData/Pilots"))
            if (name.find(".qeltmp-") == std::string::npos) {
                EXPECT_EQ(name.find(".qel"), std::string::npos) << name;
            }
    }
};

// Seen in 300 kills: 151 logs ahead of their claims, 69 dossiers behind
// their log. Each save logs one flight with one claim and stores the number
// of flights as the prestige, so the three files agree when the log, the
// claims and the dossier's line 52 give one number.
TEST_F(PilotFilesKilled, ASavesThreeFilesAreFoundInStep) {
    QEL_POSIX_ONLY("the writer is a child process killed by a signal");
#ifndef _WIN32
    auto dossier = test::sampleDossier();
    dossier[52] = "0";
    writeData("Pilots/Pilot7Dossier.txt", dossier);
    writeData("Pilots/Pilot7Log.txt", {"0"});
    writeData("Pilots/Pilot7Claims.txt", {"0"});
    SharedState& s = t.state;
    s.GCampaignPilotID = 7;
    GetPilotDossier(t.context, 7);
    ASSERT_FALSE(s.GPilotUnavailable);
    s.GSquadronRegion = "Flanders";
    s.GPlayerAircraftName = "SE5";

    int saved = 0;
    test::killWhileWriting(
        test::KILL_ROUNDS,
        [&] {
            s.GPrestigePoints = static_cast<double>(entries("Log").size() + 1);
            s.GFlightEvaluated = true;
            s.GClaimsThisFlight = s.GClaimRows = 1;
            s.GClaimQuantity[1] = 1;
            s.GClaimCraft[1] = "Albatros DIII";
            (void)SavePilotDossier(t.context, neighbours);
        },
        [&](int round) {
            SCOPED_TRACE(round);
            SettlePilotFiles(t.context);
            const auto lines = dataLines("Pilots/Pilot7Dossier.txt");
            ASSERT_EQ(lines.size(), 91u);
            const auto logged = entries("Log").size();
            EXPECT_EQ(entries("Claims").size(), logged);
            EXPECT_EQ(lines[52], std::to_string(logged));
            expectNoLeftovers();
            saved = static_cast<int>(logged);
        },
        // A save is some ten flushes to the disk: the kills must reach past a whole one.
        40000);
    EXPECT_GT(saved, 0);  // the kills did not all land before the first save
#endif
}

// Adding and retiring pilots over and over: the pilot file is always whole,
// pilot 1 is always in it, and the start-up check takes out the block of an
// enlistment that never got its dossier.
TEST_F(PilotFilesKilled, CFS3sPilotFileIsAlwaysWhole) {
    QEL_POSIX_ONLY("the writer is a child process killed by a signal");
#ifndef _WIN32
    writePilots(test::pilotFile({test::pilotBlock(1)}));
    const NewPilotBlock recruit{0, "Cecil", "Lewis", "56Sqn", "pilot_default.bmp", "RFC_Pilot1", "Britain", "Bio"};
    test::killWhileWriting(
        test::KILL_ROUNDS,
        [&] {
            const AddResult added = AddUnlimitedPilot(t.context, recruit);
            if (added.outcome == AddOutcome::Added) (void)RemoveUnlimitedPilot(t.context, added.id);
        },
        [&](int round) {
            SCOPED_TRACE(round);
            const auto shape = pilotFileShape(splitLines(pilots()));
            EXPECT_TRUE(isSoundPilotFile(shape));
            SettlePilotFiles(t.context);
            EXPECT_EQ(pilots(), joinCrlf(test::pilotFile({test::pilotBlock(1)})));
            expectNoLeftovers();
        });
#endif
}

TEST_F(PilotFilesKilled, TheUserSelectionsAreAlwaysWhole) {
    QEL_POSIX_ONLY("the writer is a child process killed by a signal");
#ifndef _WIN32
    auto master = [](int pilot) {
        return joinCrlf({"<UserSelections>", "<Pilot type=\"uint\" val=\"" + std::to_string(pilot) + "\"/>",
                         "  <MissionEnemyGroundSkill type=\"uint\" val=\"2\"/>",
                         "<MissionPilot type=\"uint\" val=\"" + std::to_string(pilot) + "\"/>",
                         std::string(4000, ' ') + "<Padding/>", "</UserSelections>"});
    };
    const auto file = "Default/uisel.xml";
    writeData(file, splitLines(master(1)));
    int pilot = 1;
    test::killWhileWriting(
        test::KILL_ROUNDS,
        [&] {
            pilot = pilot % 9 + 1;
            WriteUiselToCurrentPilot(t.context, neighbours, pilot);
        },
        [&](int round) {
            SCOPED_TRACE(round);
            const std::string now = readData(file);
            bool known = false;
            for (int p = 1; p <= 9; ++p) known = known || now == master(p);
            EXPECT_TRUE(known) << now.substr(0, 120);
        });
#endif
}

} // namespace
} // namespace qel
