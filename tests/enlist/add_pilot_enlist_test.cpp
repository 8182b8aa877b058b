/*
 * Drives an enlistment from the Add Pilot click down to the files on disk, and checks both what it
 * creates and what it leaves alone. The fixture fills the shared state and the boxes with a valid
 * entry. A test then spoils one thing, clicks, and compares the messages, the CFS3 pilot file and
 * the new pilot's Dossier, Log and Claims files. The CFS3 block is written before those three
 * files, so later tests cover a failure or a kill between the two steps.
 */
#include "enlist/add_pilot_form.h"
#include "enlist/new_pilot_files.h"
#include "enlist/pilot_model.h"

#include "roster_fixture.h"

#include "pilots/pilot_log.h"
#include "pilots/unlimited_pilots.h"
#include "platform/text_file.h"
#include "platform/win_path.h"
#include "pilots/pilot_file_set.h"
#include "support/kill_while_writing.h"
#include "support/posix_only.h"

#include <set>
#include "state/shared_state.h"

namespace qel {
namespace {

using C = AddPilotControl;

// An enlistment screen with No. 56 Squadron chosen for April 1917, and a CFS3
// pilot file that already holds pilots 1 and 2.
class Enlisting : public test::RosterTest {
protected:
    // Some tests call this again inside a loop to get back to the valid entry. It rewrites the
    // files, the state and the boxes set here, but the form and the fakes stay the same objects,
    // so their recorded calls must be cleared separately.
    void SetUp() override {
        RosterTest::SetUp();
        // The three records cover the cases of the figure draw: Britain has two usable names,
        // Germany one in the third place, and France none. The unused places are spelt "Null",
        // "NULL" and as empty text, and must all count as no figure.
        writePlain("Nations.txt", test::recordFileText({{"Britain", "RFC_Pilot1", "RFC_Pilot2", "Null", "Times", "EOR"},
                                                        {"Germany", "NULL", "", "LSK_Pilot3", "Zeitung", "EOR"},
                                                        {"France", "Null", "NULL", "", "Matin", "EOR"}}));
        cfs3Before = joinCrlf(pilotFile({1, 2}));
        dir.write("UserData/UnlimitedPilots.xml", cfs3Before);
        SharedState& s = t.state;
        // The state keeps this folder with a backslash, while the tests reach the same folder
        // through dir as UserData/.
        s.GUserDataDir = dir.path().string() + "\\UserData";
        s.GDay = 1, s.GMonth = 4, s.GYear = 1917;
        s.GSquadronEmblem = "56Sqn.bmp";
        s.GSquadronRole = "Fighter";
        s.GSquadronUnitName = "No. 56 Squadron RFC";
        s.GSquadronAircraftModel = "SE5";
        s.GPlayerAircraft = "SE5_QC1";
        s.GPlayerAircraftName = "RAF S.E.5";
        s.GHomeField = "Vert Galant";
        s.GSquadronRegion = "Flanders";
        view.setText(C::NationsList, "Britain");
        view.setText(C::CurrentSquadron, "56Sqn");
        view.setText(C::PlayerRank, "Lieutenant");
        view.setText(C::PlayerFirstName, "Cecil");
        view.setText(C::PlayerLastName, "Lewis");
        view.setText(C::Biography, "Lieutenant Cecil Lewis joined No. 56 Squadron RFC.");
    }

    // Takes the blocks from the same newPilotBlockLines the program offers, so the existing pilots
    // have the layout of a newly added one. An empty list would give a file with its header and
    // closing tag but no pilot.
    static std::vector<std::string> pilotFile(const std::vector<int>& ids) {
        std::vector<std::string> lines{"<?xml version=\"1.0\"?>", "<UnlimitedPilots>"};
        for (int id : ids) {
            auto block = newPilotBlockLines({id, "A", "B", "56Sqn", "pilot_default.bmp", "RFC_Pilot1", "Britain", ""});
            lines.insert(lines.end(), block.begin(), block.end());
        }
        lines.emplace_back("</UnlimitedPilots>");
        return lines;
    }
    std::string cfs3() const { return dir.read("UserData/UnlimitedPilots.xml"); }
    bool pilotFileExists(int id, const char* kind) const {
        return std::filesystem::exists(dir.path() / ("Campaigns/CampaignData/Pilots/Pilot" + std::to_string(id) +
                                                     kind + ".txt"));
    }
    // True as soon as one of the three files exists, so a false result means that none was
    // created.
    bool anyFilesOf(int id) const {
        return pilotFileExists(id, "Dossier") || pilotFileExists(id, "Log") || pilotFileExists(id, "Claims");
    }
    std::vector<std::string> fileLines(int id, const char* kind) const {
        return splitLines(dir.read("Campaigns/CampaignData/Pilots/Pilot" + std::to_string(id) + kind + ".txt"));
    }
    // Text and picture are joined into one string, such as "some text [Transfer]", so a single
    // comparison checks the number of pages, their wording and their pictures.
    std::vector<std::string> pageTexts() const {
        std::vector<std::string> texts;
        for (const InformationPage& page : t.ui.pages) texts.push_back(page.text1 + " [" + page.picture + "]");
        return texts;
    }

    AddPilotForm form{t.context, view, neighbours};
    // The exact bytes of the file before the click. Comparing against them also catches a rewrite
    // that keeps the pilots but changes the line ends.
    std::string cfs3Before;
};

TEST_F(Enlisting, CreatesThePilotShowsHisDossierAndOffersToMakeHimActive) {
    // A retired pilot 3 left his log and claims behind.
    writePlain("Pilots/Pilot3Log.txt", "1\r\nold flight\r\n");
    // Number 3 is free in the CFS3 file, so the new pilot takes it over together with these
    // leftovers. They must be replaced, or he would start with another man's flights and claims.
    writePlain("Pilots/Pilot3Claims.txt", "1\r\nold claim\r\n");
    form.AddPilot_Click();

    const SharedState& s = t.state;
    // Pilots 1 and 2 hold the first two numbers, so the next one is 3.
    EXPECT_EQ(s.QELAddPilotMembers.NewPilotID, 3);
    EXPECT_FALSE(s.QELAddPilotMembers.EnlistRefused);
    // Britain has two figures and the draw is random, so either is right. The block check below
    // uses whichever was drawn.
    EXPECT_TRUE(s.GPilotModel == "RFC_Pilot1" || s.GPilotModel == "RFC_Pilot2") << s.GPilotModel;
    EXPECT_EQ(s.GRankLevel, 1);  // the fourth title of the rank file
    EXPECT_EQ(s.GPilotStatsMode, "maintain");
    EXPECT_TRUE(s.GSelectPilotNoticeShown);

    const std::string file = cfs3();
    EXPECT_NE(file.find("<CFS3Pilot type=\"Unlimited\" id=\"3\" default=\"n\">\r\n"
                        "<value name=\"strFirstName\" value=\"Cecil\"/>\r\n"
                        "<value name=\"strLastName\" value=\"Lewis\"/>\r\n"
                        "<value name=\"strSquadron\" value=\"56Sqn\"/>\r\n"
                        "<value name=\"strPortrait\" value=\"pilot_default.bmp\"/>\r\n"
                        "<value name=\"strModel\" value=\"" + s.GPilotModel + "\"/>\r\n"),
              std::string::npos);
    // The closing line of the block is 12 characters and that of the file 18, and with two line
    // ends of 2 that makes 34. The new block must therefore be the last thing before the end of
    // the file.
    EXPECT_EQ(file.substr(file.size() - 34), "</CFS3Pilot>\r\n</UnlimitedPilots>\r\n");

    const auto dossier = fileLines(3, "Dossier");
    // The dossier is read by line position, and its first line holds its own line count, 91. One
    // line too many or too few would shift the fields after it.
    ASSERT_EQ(dossier.size(), 91u);
    EXPECT_EQ((std::vector<std::string>(dossier.begin(), dossier.begin() + 6)),
              (std::vector<std::string>{"91", "Britain", "56Sqn", "Lieutenant", "Cecil", "Lewis"}));
    EXPECT_EQ(dossier[35], "Lieutenant Cecil Lewis joined No. 56 Squadron RFC.");
    EXPECT_EQ(dossier[63], s.GSquadRoster[1]);
    EXPECT_EQ(dossier[81], "16");
    EXPECT_EQ(dossier[86], "RAF S.E.5");
    EXPECT_EQ(dossier[87], "1");
    // The count on the first line leaves out the header, so a log without flights is "0" followed
    // by the header line.
    EXPECT_EQ(fileLines(3, "Log"), (std::vector<std::string>{"0", std::string(LOG_HEADER)}));
    EXPECT_EQ(fileLines(3, "Claims"), (std::vector<std::string>{"0", std::string(CLAIMS_HEADER)}));

    // The order matters here: the dossier is shown first, and the offer to make him the active
    // pilot follows.
    EXPECT_EQ(neighbours.calls, (std::vector<std::string>{"ShowNewPilotDossier 3", "ChangeActivePilot"}));
    ASSERT_FALSE(view.events.empty());
    EXPECT_EQ(view.events.back(), "unloadScreen");
    EXPECT_EQ(view.pointer, AddPilotPointer::NoDrop);
    EXPECT_TRUE(t.ui.pages.empty());
}

// The checks run in their fixed order, and a refusal creates nothing.
TEST_F(Enlisting, RefusesUnfinishedEntriesInTheirOrder) {
    // One spoiled entry and the answer expected. The enter function runs after SetUp, so it
    // changes an otherwise valid entry.
    struct Case {
        std::string name;
        std::function<void()> enter;
        std::string page;  // empty: no page
        bool refused;      // EnlistRefused
    };
    // The names are tested for characters first, then for form, then for being left at their
    // design text. One design name is enough to refuse: the last name "Last" is turned down
    // although the first name is still Cecil.
    const std::vector<Case> cases{
        {"a name with an umlaut", [&] { view.setText(C::PlayerLastName, "M\xFCller"); },
         std::string(SPECIAL_CHARACTERS_TEXT) + " [Transfer]", true},
        {"a brace", [&] { view.setText(C::PlayerFirstName, "{"); }, std::string(SPECIAL_CHARACTERS_TEXT) + " [Transfer]",
         true},
        // Seen: a pasted line break made a dossier that never loads, a \x01 an invalid CFS3 pilot file.
        {"a pasted line break", [&] { view.setText(C::PlayerLastName, "Lewis\r\nJr"); },
         std::string(NAME_FORM_TEXT) + " [Transfer]", true},
        {"a control character", [&] { view.setText(C::PlayerFirstName, "Ce\x01il"); },
         std::string(NAME_FORM_TEXT) + " [Transfer]", true},
        {"an empty name", [&] { view.setText(C::PlayerFirstName, ""); }, std::string(NAME_FORM_TEXT) + " [Transfer]",
         true},
        {"a blank name", [&] { view.setText(C::PlayerLastName, "  "); }, std::string(NAME_FORM_TEXT) + " [Transfer]",
         true},
        {"the aircraft missing before the names", [&] {
             // Two faults at once: the aircraft is unavailable and both names are still the design
             // ones. The page about the aircraft shows that this check comes before the one for
             // unfinished names. It also differs in leaving EnlistRefused false.
             t.state.GCraftInvalid = true;
             view.setText(C::PlayerFirstName, "First");
             view.setText(C::PlayerLastName, "Last");
         },
         "The SE5 is not available yet therefore you cannot enlist in 56Sqn at this moment in time in the war - try "
         "enlisting at a later date i.e with another craft - also new craft are being released all the time please "
         "check the Qelvane web site for more details [Killed]",
         false},
        {"the design names", [&] { view.setText(C::PlayerLastName, "Last"); },
         std::string(INCOMPLETE_TEXT) + " [Transfer]", true},
        {"no rank", [&] { view.setText(C::PlayerRank, ""); }, std::string(INCOMPLETE_TEXT) + " [Transfer]", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts the valid entry back after the last case. The recorded calls and pages and the
        // aircraft flag are reset next, so that one case cannot answer for another.
        SetUp();
        t.ui.calls.clear();
        t.ui.pages.clear();
        t.state.GCraftInvalid = false;
        c.enter();
        form.AddPilot_Click();
        EXPECT_EQ(pageTexts(), std::vector<std::string>{c.page});
        EXPECT_EQ(t.state.QELAddPilotMembers.EnlistRefused, c.refused);
        EXPECT_EQ(view.pointer, AddPilotPointer::NoDrop);
        EXPECT_EQ(cfs3(), cfs3Before);
        EXPECT_FALSE(anyFilesOf(3));
        // The neighbours' calls are not cleared between cases, so one call in an earlier round
        // would still show up here.
        EXPECT_TRUE(neighbours.calls.empty());
    }
}

TEST_F(Enlisting, ACharacterRefusalResetsBothNames) {
    t.state.GPlayerNation = "Germany";
    view.setText(C::NationsList, "Germany");
    // Only the first name is at fault, yet the last name, Lewis until now, is reset too.
    view.setText(C::PlayerFirstName, "J\xFCrgen");
    form.AddPilot_Click();
    EXPECT_EQ(view.text(C::PlayerFirstName), "First");
    EXPECT_EQ(view.text(C::PlayerLastName), "Last");
    EXPECT_EQ(t.state.GPlayerFirstName, "First");
    EXPECT_EQ(t.state.GPlayerLastName, "Last");
    // The biography is rebuilt with them.
    EXPECT_NE(view.text(C::Biography).find(" First Last joined "), std::string::npos);
    ASSERT_EQ(t.ui.pages.size(), 1u);
    // The page follows the player's nation: a German pilot gets the German heading, and the
    // picture name takes a "G" after "Transfer".
    EXPECT_EQ(t.ui.pages[0].heading, "INFORMATIONEN");
    EXPECT_EQ(t.ui.pages[0].picture, "TransferG");
}

TEST_F(Enlisting, WithoutANationOrSquadronItAsksForTheSetUpFirst) {
    // Each round spoils one box: the nation list goes back to its "Select" prompt, or the squadron
    // is emptied. SetUp in between restores the other, so either alone must stop the enlistment.
    for (auto unset : {std::pair{C::NationsList, "Select"}, std::pair{C::CurrentSquadron, ""}}) {
        SetUp();
        t.ui.calls.clear();
        view.setText(unset.first, unset.second);
        form.AddPilot_Click();
        EXPECT_EQ(t.ui.texts("message"), std::vector<std::string>{std::string(SETUP_FIRST_TEXT)});
        EXPECT_EQ(cfs3(), cfs3Before);
    }
    // A squadron whose posting could not be read is none.
    SetUp();
    t.ui.calls.clear();
    // Both boxes are filled here. The error flag alone must be enough to treat the squadron as not
    // chosen.
    t.state.GDataFileError = true;
    form.AddPilot_Click();
    EXPECT_EQ(t.ui.texts("message"), std::vector<std::string>{std::string(SETUP_FIRST_TEXT)});
    EXPECT_FALSE(anyFilesOf(3));
}

// Letters up to "z" pass; double quotes become apostrophes before the check,
// so none reaches CFS3's pilot file.
TEST_F(Enlisting, NamesUpToZPassAndQuotesBecomeApostrophes) {
    // The limit lies directly after "z", which is 0x7A, so "{" at 0x7B is the first character
    // refused. An empty name passes this test because it looks at characters alone; the form turns
    // it down in a separate check.
    EXPECT_TRUE(nameCharactersPass("O'Neil-Smith Jr. 2nd z"));
    EXPECT_TRUE(nameCharactersPass(""));
    for (const char* refused : {"{", "|", "}", "~", "Ren\xE9", "\x7F"}) EXPECT_FALSE(nameCharactersPass(refused)) << refused;

    // A run of quotes in front and one at the end, so replacing just the first would fail. A quote
    // left in the name would end the value attribute of the CFS3 file too early.
    view.setText(C::PlayerFirstName, "\"\"\"\"\"\"\"\"\"\"\"\"Mick\"");
    form.AddPilot_Click();
    EXPECT_EQ(t.state.GPlayerFirstName, "''''''''''''Mick'");
    EXPECT_NE(cfs3().find("value=\"''''''''''''Mick'\""), std::string::npos);
    EXPECT_EQ(t.state.QELAddPilotMembers.NewPilotID, 3);
}

TEST_F(Enlisting, AFullPilotFileCreatesNoPilotFiles) {
    std::vector<int> ids;
    // Numbers 1 to 100 fill the file to its limit without a gap to reuse.
    for (int id = 1; id <= 100; ++id) ids.push_back(id);
    dir.write("UserData/UnlimitedPilots.xml", joinCrlf(pilotFile(ids)));
    form.AddPilot_Click();
    EXPECT_EQ(t.ui.texts("message"),
              std::vector<std::string>{"One Hundred Pilots have been created - delete a Pilot Dossier first"});
    // Number 101 is included because it is the one that simple counting on would have given.
    for (int id = 1; id <= 101; ++id) EXPECT_FALSE(anyFilesOf(id));
    EXPECT_TRUE(neighbours.calls.empty());
    EXPECT_EQ(view.events, std::vector<std::string>{"unloadInformationPage"});  // the screen stays
}

// A pilot file that cannot be processed ends the enlistment through Quit.
TEST_F(Enlisting, AnUnreadablePilotFileLeavesTheEnlistment) {
    // Without the file there is no number to give, so the enlistment must stop before it creates a
    // dossier.
    std::filesystem::remove(dir.path() / "UserData/UnlimitedPilots.xml");
    form.AddPilot_Click();
    EXPECT_TRUE(t.state.GCFS3FileError);
    // The Quit question is still asked on this path, unlike after a data file error, where Quit
    // leaves at once.
    EXPECT_EQ(t.ui.texts("confirm"), std::vector<std::string>{std::string(QUIT_QUESTION)});
    EXPECT_EQ(view.events.back(), "unloadScreen");
    EXPECT_FALSE(anyFilesOf(1));
}

// Once his CFS3 block is written, a failure takes it out again, and leaves
// the pilot file as it was, blank lines and all. A file already there under
// his number is nobody's to delete.
TEST_F(Enlisting, ARosterThatCannotBeMadeLeavesNoPilotBehind) {
    // This log was there before the enlistment, so clearing up after the failure must spare it,
    // although it bears the new pilot's number.
    writePlain("Pilots/Pilot3Log.txt", "0\r\n");
    // No roster can be generated for this class. The failure comes late, when the CFS3 block has
    // already been written and has to be taken out again.
    t.state.GSquadronClass = "elite";
    form.AddPilot_Click();
    EXPECT_EQ(t.ui.texts("messageBox").back(),
              "Error Creating Pilot Dossier File! the squadron roster could not be generated");
    EXPECT_EQ(cfs3(), cfs3Before);
    EXPECT_FALSE(pilotFileExists(3, "Dossier"));
    EXPECT_FALSE(pilotFileExists(3, "Claims"));
    EXPECT_EQ(fileLines(3, "Log"), std::vector<std::string>{"0"});
    // Makes sure the folder holds something, since the loop below would pass without checking
    // anything on an empty one.
    EXPECT_TRUE(WinPath::listFiles(dir.path() / "Campaigns/CampaignData/Pilots").size() > 0);
    // Temporary files carry ".qel" in their names, so none may be left behind by the failed write.
    for (const auto& name : WinPath::listFiles(dir.path() / "Campaigns/CampaignData/Pilots"))
        EXPECT_EQ(name.find(".qel"), std::string::npos) << name;
    EXPECT_TRUE(neighbours.calls.empty());
    EXPECT_EQ(view.pointer, AddPilotPointer::NoDrop);
}

TEST_F(Enlisting, AMissingRankFileIsAnEnlistmentError) {
    // The rank file is named after the nation. The fixture's player is British, so his enlistment
    // needs this one.
    std::filesystem::remove(dir.path() / "Campaigns/CampaignData/Pilots/BritainRanks.txt");
    form.AddPilot_Click();
    EXPECT_EQ(t.ui.texts("messageBox"), std::vector<std::string>{std::string(ENLIST_ERROR_TEXT)});
    EXPECT_EQ(cfs3(), cfs3Before);
}

TEST_F(Enlisting, PilotFiguresNamedNullOrEmptyAreNeverDrawn) {
    t.state.GPlayerNation = "Germany";
    // The first draws are spread from the bottom to near the top of the range. Wherever the draw
    // starts, it must end on Germany's one usable figure in the third place.
    for (float r : {0.0f, 0.4f, 0.9f}) {
        t.random.script({r, 0.1f, 0.5f, 0.95f});
        t.state.GPilotModel.clear();
        EXPECT_EQ(PickPilotModel(t.context), PilotModelPick::Drawn);
        EXPECT_EQ(t.state.GPilotModel, "LSK_Pilot3");
    }
    // No figure at all, or no record: the enlistment is refused rather than drawing for ever.
    for (const char* nation : {"France", "USA"}) {
        SCOPED_TRACE(nation);
        SetUp();
        t.ui.calls.clear();
        t.state.GPilotModel = "before";
        // The nation comes from the state: the list box still reads Britain after SetUp, yet the
        // message names this one.
        t.state.GPlayerNation = nation;
        // Gives the nation its ranks, so that the rank file error tested above cannot be what
        // stops the enlistment.
        writePlain("Pilots/" + std::string(nation) + "Ranks.txt", test::rankFileText(test::BRITISH_RANKS));
        EXPECT_EQ(PickPilotModel(t.context), PilotModelPick::NoFigure);
        // A failed draw leaves the earlier figure in place instead of emptying it.
        EXPECT_EQ(t.state.GPilotModel, "before");
        form.AddPilot_Click();
        EXPECT_EQ(t.ui.texts("messageBox"),
                  std::vector<std::string>{std::string(nation) +
                                           " has no CFS3 pilot figure in Nations.txt - the pilot cannot be enlisted - "
                                           "try re-installing QEL"});
        EXPECT_EQ(cfs3(), cfs3Before);
    }
}

TEST_F(Enlisting, ADamagedNationsFileShowsItsBoxesAndCreatesNothing) {
    // The first record ends in EOX where EOR is expected. Britain's own record is sound but comes
    // second, so damage in a record before it is enough to stop the enlistment.
    writePlain("Nations.txt", test::recordFileText({{"France", "SA_Pilot1", "Null", "Null", "Matin", "EOX"},
                                                    {"Britain", "RFC_Pilot1", "Null", "Null", "Times", "EOR"}}));
    form.AddPilot_Click();
    const auto shown = boxes();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0], "Nations File Error (Model Name) EOR Check = EOX Record Number 1");
    EXPECT_EQ(cfs3(), cfs3Before);
    EXPECT_FALSE(anyFilesOf(3));
}

// A biography typed on several lines stays on the dossier's one line.
TEST_F(Enlisting, NewFilesKeepTheBiographyOnOneLine) {
    // Both kinds of line break are used, and "\r\n" must become one blank, not two. A break kept
    // in the text would move the dossier's later lines away from their positions.
    ASSERT_TRUE(CreateDossierFiles(t.context, 9, "Born in London.\r\nLearnt to fly\nat Brooklands."));
    const auto dossier = fileLines(9, "Dossier");
    ASSERT_EQ(dossier.size(), 91u);
    EXPECT_EQ(dossier[35], "Born in London. Learnt to fly at Brooklands.");
}

// The enlistment killed at random moments: CFS3's pilot file is always
// whole, and after the start-up check every block has its three files and
// every pilot file its block. Seen: 109 of 300 kills left a block without a
// dossier, holding its number for ever.
TEST_F(Enlisting, AKilledEnlistmentLeavesEveryBlockWithItsFiles) {
    QEL_POSIX_ONLY("the writer is a child process killed by a signal");
#ifndef _WIN32
    const auto pilots = dir.path() / "Campaigns/CampaignData/Pilots";
    const auto cfs3File = dir.path() / "UserData/UnlimitedPilots.xml";
    // Puts back the two-pilot file and removes the files whose names begin with "Pilot". The rank
    // files lie in the same folder and must survive.
    auto reset = [&] {
        dir.write("UserData/UnlimitedPilots.xml", cfs3Before);
        for (const auto& name : WinPath::listFiles(pilots))
            if (name.rfind("Pilot", 0) == 0) std::filesystem::remove(pilots / name);
    };
    reset();
    // The number is left at 0 because AddUnlimitedPilot chooses it and returns it in added.id,
    // which the dossier files are then made with.
    const NewPilotBlock recruit{0, "Cecil", "Lewis", "56Sqn", "pilot_default.bmp", "RFC_Pilot1", "Britain", "Bio"};
    int enlisted = 0;
    test::killWhileWriting(
        test::KILL_ROUNDS,
        [&] {
            const AddResult added = AddUnlimitedPilot(t.context, recruit);
            // The files follow only after a block was added. A kill between the two calls leaves a
            // block without its files, which is the state that SettlePilotFiles has to put right.
            if (added.outcome == AddOutcome::Added) (void)CreateDossierFiles(t.context, added.id, "Bio");
        },
        [&](int round) {
            SCOPED_TRACE(round);
            auto lines = readTextLines(cfs3File);
            ASSERT_TRUE(lines);
            // Checked before the settling step, because the CFS3 file must be whole at the moment
            // of the kill and not just after a repair.
            EXPECT_TRUE(isSoundPilotFile(pilotFileShape(*lines)));
            SettlePilotFiles(t.context);
            // Read again, since settling may have changed which pilots are in the file.
            lines = readTextLines(cfs3File);
            std::set<std::string> expected;
            for (int id : scanPilotIds(*lines).ids) {
                // Numbers 1 and 2 come from the reset, so a higher one was added by the writer.
                if (id <= 2) continue;
                ++enlisted;
                const std::string stem = "Pilot" + std::to_string(id);
                EXPECT_EQ(fileLines(id, "Dossier").size(), 91u);
                for (const char* kind : {"Log", "Claims"}) {
                    EXPECT_TRUE(parseCountedLines(fileLines(id, kind), kind)) << stem << kind;
                    expected.insert(stem + kind + ".txt");
                }
                expected.insert(stem + "Dossier.txt");
            }
            std::set<std::string> found;
            // A kill can leave a temporary file behind, and these are not counted as pilot files.
            for (const auto& name : WinPath::listFiles(pilots))
                if (name.rfind("Pilot", 0) == 0 && name.find(".qeltmp-") == std::string::npos) found.insert(name);
            // The comparison works both ways: a block without one of its files fails, and so does
            // a file whose number has no block.
            EXPECT_EQ(found, expected);
            reset();
        },
        // An enlistment is a dozen flushes to the disk: the kills must reach past a whole one.
        60000);
    // Proves that at least one new pilot outlived a kill. Otherwise the checks on his files would
    // have passed without ever running.
    EXPECT_GT(enlisted, 0);
#endif
}

} // namespace
} // namespace qel
