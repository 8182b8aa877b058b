// The enlistment killed at random moments: CFS3's pilot file is always whole,
// and after the start-up check every block has its three files and every
// dossier its block.

#include "enlist/new_pilot_files.h"

#include "roster_fixture.h"

#include "pilots/pilot_file_set.h"
#include "pilots/pilot_log.h"
#include "pilots/unlimited_pilots.h"
#include "platform/text_file.h"
#include "platform/win_path.h"
#include "state/shared_state.h"
#include "support/kill_while_writing.h"
#include "support/posix_only.h"

#include <set>

namespace qel {
namespace {

// Each round starts from a pilot file holding only pilot 1 and a folder without pilot files, so
// whatever is found afterwards comes from the enlistments of that round.
class EnlistmentKilled : public test::RosterTest {
protected:
    void SetUp() override {
        RosterTest::SetUp();
        SharedState& s = t.state;
        s.GUserDataDir = dir.path().string() + "\\UserData";
        s.GDay = 1, s.GMonth = 4, s.GYear = 1917;
        s.GSquadronUnitName = "No. 56 Squadron RFC";
        s.GPlayerFirstName = "Cecil";
        s.GPlayerLastName = "Lewis";
        s.GPlayerRank = "Lieutenant";
        resetPilots();
    }
    // Runs in SetUp and again at the end of each round, so that blocks and files do not pile up
    // between rounds. Names containing "Ranks" are spared by the clean-up.
    void resetPilots() {
        auto block = newPilotBlockLines({1, "A", "B", "56Sqn", "pilot_default.bmp", "RFC_Pilot1", "Britain", ""});
        std::vector<std::string> lines{"<?xml version=\"1.0\"?>", "<UnlimitedPilots>"};
        lines.insert(lines.end(), block.begin(), block.end());
        lines.emplace_back("</UnlimitedPilots>");
        dir.write("UserData/UnlimitedPilots.xml", joinCrlf(lines));
        for (const auto& name : WinPath::listFiles(pilotsFolder()))
            if (name.rfind("Pilot", 0) == 0 && name.find("Ranks") == std::string::npos)
                std::filesystem::remove(pilotsFolder() / name);
    }
    std::filesystem::path pilotsFolder() const { return dir.path() / "Campaigns/CampaignData/Pilots"; }
};

TEST_F(EnlistmentKilled, EveryBlockHasItsFilesAfterTheStartUpCheck) {
    QEL_POSIX_ONLY("the writer is a child process killed by a signal");
#ifndef _WIN32
    // The id 0 is not the one used for the files; AddUnlimitedPilot returns the pilot's id in its
    // result.
    const NewPilotBlock recruit{0, "Cecil", "Lewis", "56Sqn", "pilot_default.bmp", "RFC_Pilot1", "Britain", "Bio"};
    int enlisted = 0;
    // The first callable is the writer that gets killed, the second checks what it left on the
    // disk.
    test::killWhileWriting(
        test::KILL_ROUNDS,
        [&] {
            const AddResult added = AddUnlimitedPilot(t.context, recruit);
            // The block is written before the files, so a kill between the two calls leaves a
            // block without its dossier. That is one of the states SettlePilotFiles has to put
            // right.
            if (added.outcome == AddOutcome::Added) (void)CreateDossierFiles(t.context, added.id, "Bio");
        },
        [&](int round) {
            SCOPED_TRACE(round);
            auto lines = readTextLines(dir.path() / "UserData/UnlimitedPilots.xml");
            ASSERT_TRUE(lines);
            // Checked before SettlePilotFiles runs: the pilot file must be whole straight after
            // the kill, not only once it has been settled.
            EXPECT_TRUE(isSoundPilotFile(pilotFileShape(*lines)));
            SettlePilotFiles(t.context);
            // Read again so that the ids come from the file as the start-up check left it.
            lines = readTextLines(dir.path() / "UserData/UnlimitedPilots.xml");
            const auto ids = scanPilotIds(*lines).ids;
            std::set<std::string> expected;
            for (int id : ids) {
                // Pilot 1 is the seed block and was given no files, so none are expected for him.
                if (id == 1) continue;
                ++enlisted;
                const std::string stem = "Pilot" + std::to_string(id);
                for (const char* kind : {"Dossier.txt", "Log.txt", "Claims.txt"}) expected.insert(stem + kind);
                auto dossier = readTextLines(pilotsFolder() / (stem + "Dossier.txt"));
                ASSERT_TRUE(dossier);
                EXPECT_EQ(dossier->size(), 91u);
                for (const char* kind : {"Log.txt", "Claims.txt"}) {
                    auto counted = readTextLines(pilotsFolder() / (stem + kind));
                    ASSERT_TRUE(counted);
                    EXPECT_TRUE(parseCountedLines(*counted, kind)) << stem << kind;
                }
            }
            std::set<std::string> found;
            // Names with ".qeltmp-" are passed over, so a temporary file left by a kill does not
            // count as a pilot's file.
            for (const auto& name : WinPath::listFiles(pilotsFolder()))
                if (name.rfind("Pilot", 0) == 0 && name.find(".qeltmp-") == std::string::npos) found.insert(name);
            // Comparing whole sets catches both faults: a block lacking one of its files, and a
            // file whose block is gone.
            EXPECT_EQ(found, expected);
            resetPilots();
        },
        // An enlistment is a dozen flushes to the disk: the kills must reach past a whole one.
        60000);
    // Guards against an empty success: if no enlistment had survived in any round, the loop above
    // would have checked nothing.
    EXPECT_GT(enlisted, 0);
#endif
}

} // namespace
} // namespace qel
