/*
 * Checks the reading, adding and removing of pilot blocks in CFS3's UnlimitedPilots.xml. The line
 * helpers are tested on plain strings; the other cases write a whole file, run one operation and
 * compare the file, its outcome and what the user was told. Adding takes a number that neither a
 * block nor a dossier on disk uses, and the start-up check later undoes an addition whose dossier
 * never came. A file that cannot be rewritten soundly must come out unchanged, with a failure as
 * the outcome.
 */
#include "pilots/unlimited_pilots.h"

#include "cfs3_fixture.h"

#include "pilots/pilot_file_set.h"
#include "platform/win_path.h"

namespace qel {
namespace {

TEST(Cfs3PilotLines, FindHeadersValuesAndIdsByTheirTexts) {
    const std::string header10 = "<CFS3Pilot type=\"Unlimited\" id=\"10\" default=\"n\">";
    EXPECT_TRUE(isPilotHeader(header10, 10));
    // The whole number has to match: 1 is only the first digit of 10.
    EXPECT_FALSE(isPilotHeader(header10, 1));
    EXPECT_EQ(idNumber(header10), 10);
    // Other attributes before "default", or none, do not hide the id.
    EXPECT_EQ(idNumber("<CFS3Pilot type=\"Unlimited\" id=\"4\" slot=\"2\" default=\"n\">"), 4);
    EXPECT_EQ(idNumber("<CFS3Pilot id=\"4\">"), 4);
    // An empty id gives no number, just like a missing one, so neither can be mistaken for pilot
    // 0.
    EXPECT_EQ(idNumber("<CFS3Pilot id=\"\" default=\"n\">"), std::nullopt);
    EXPECT_EQ(idNumber("<CFS3Pilot type=\"Unlimited\">"), std::nullopt);

    EXPECT_TRUE(isValueLine("  <value name=\"numAirKills\" value=\"3\"/>", "numAirKills"));
    // The name has to end where the searched one ends, or a longer name with the same beginning
    // would be taken for it.
    EXPECT_FALSE(isValueLine("<value name=\"numAirKillsTotal\" value=\"3\"/>", "numAirKills"));
    EXPECT_EQ(valueText("  <value name=\"numAirKills\" value=\"3\"/>"), "3");
    // An empty value is a value; only a line without the attribute gives none.
    EXPECT_EQ(valueText("<value name=\"numAirKills\" value=\"\"/>"), "");
    EXPECT_EQ(valueText("<value name=\"numAirKills\"/>"), std::nullopt);
}

TEST(Cfs3PilotLines, ANewBlockEscapesTheEnlistmentsTexts) {
    auto lines = newPilotBlockLines({12, "Jean-Pierre \"Pip\"", "O'Neil & Sons", "SPA3", "pilot_default.bmp",
                                     "FrenchPilot", "France", "Born <1895>\r\nin Lyon"});
    // One header, 35 value lines, the background and the end line make 38. The biography's line
    // break stays inside entry 36, so an entry can span more than one line of the file.
    ASSERT_EQ(lines.size(), 38u);
    EXPECT_EQ(lines[0], "<CFS3Pilot type=\"Unlimited\" id=\"12\" default=\"n\">");
    EXPECT_EQ(lines[1], "<value name=\"strFirstName\" value=\"Jean-Pierre &quot;Pip&quot;\"/>");
    // The ampersand is escaped but the apostrophe is not, since it may stand as it is inside a
    // value in double quotes.
    EXPECT_EQ(lines[2], "<value name=\"strLastName\" value=\"O'Neil &amp; Sons\"/>");
    EXPECT_EQ(lines[6], "<value name=\"Country\" value=\"France\"/>");
    EXPECT_EQ(lines[25], "<value name=\"numPrestigePoints\" value=\"1506\"/>");
    EXPECT_EQ(lines[35], "<value name=\"bCaptured\" value=\"0\"/>");
    EXPECT_EQ(lines[36], "<background>Born &lt;1895&gt;\r\nin Lyon</background>");
    EXPECT_EQ(lines[37], "</CFS3Pilot>");
    for (size_t i = 1; i < 36; ++i) EXPECT_TRUE(valueText(lines[i]).has_value()) << lines[i];
}

class RemovePilot : public test::Cfs3FolderTest {};

// Seen: the 501st enlist-and-retire cycle left 500 blank lines, and the
// integrity check then took the file for damaged.
TEST_F(RemovePilot, LeavesNoLineWhereARemovedBlockStood) {
    // Ids 10 and 12 both begin with 1, so a removal that compared only the start of the id would
    // take them too.
    writePilots(test::pilotFile({test::pilotBlock(1), test::pilotBlock(10), test::pilotBlock(12)}));
    ASSERT_EQ(RemoveUnlimitedPilot(t.context, 1), RemoveOutcome::Removed);
    EXPECT_EQ(pilots(), joinCrlf(test::pilotFile({test::pilotBlock(10), test::pilotBlock(12)})));
    // Block 12 is now the last one, so its removal must stop short of the file's closing line.
    ASSERT_EQ(RemoveUnlimitedPilot(t.context, 12), RemoveOutcome::Removed);
    EXPECT_EQ(pilots(), joinCrlf(test::pilotFile({test::pilotBlock(10)})));
    EXPECT_TRUE(t.ui.calls.empty());
}

// Seen: pilot 2 without his end line took pilot 3's block with him.
TEST_F(RemovePilot, ABlockThatMeetsTheNextPilotFirstRemovesNothing) {
    auto open2 = test::pilotBlock(2);
    // Takes off the block's end line, so the search for it runs into pilot 3's header.
    open2.pop_back();
    const auto lines = test::pilotFile({test::pilotBlock(1), open2, test::pilotBlock(3)});
    writePilots(lines);
    EXPECT_EQ(RemoveUnlimitedPilot(t.context, 2), RemoveOutcome::Failed);
    EXPECT_EQ(pilots(), joinCrlf(lines));
    ASSERT_EQ(t.ui.texts("messageBox").size(), 1u);
    EXPECT_NE(t.ui.texts("messageBox")[0].find("no end line for pilot 2's block"), std::string::npos);
    EXPECT_NE(t.ui.texts("messageBox")[0].find("left as it was"), std::string::npos);
    // Pilot 3 himself is removed whole.
    ASSERT_EQ(RemoveUnlimitedPilot(t.context, 3), RemoveOutcome::Removed);
    // The open block stands before pilot 3's and does not hinder his removal; it is still there
    // afterwards.
    EXPECT_EQ(pilots(), joinCrlf(test::pilotFile({test::pilotBlock(1), open2})));
}

// One call takes out both blocks with id 3, the one before and the one after pilot 5. The stray
// text goes too, because a rewritten file ends at its closing line.
TEST_F(RemovePilot, DropsTheLinesAfterTheClosingLineAndRemovesEveryBlockOfTheId) {
    auto lines = test::pilotFile({test::pilotBlock(3), test::pilotBlock(5), test::pilotBlock(3)});
    lines.emplace_back("left over by an editor");
    writePilots(lines);
    ASSERT_EQ(RemoveUnlimitedPilot(t.context, 3), RemoveOutcome::Removed);
    EXPECT_EQ(pilots(), joinCrlf(test::pilotFile({test::pilotBlock(5)})));
}

// With nothing to remove the file is not rewritten, so here even the line after the closing line
// stays. No message is shown either.
TEST_F(RemovePilot, AnAbsentPilotLeavesTheFileAlone) {
    auto lines = test::pilotFile({test::pilotBlock(10)});
    lines.emplace_back("after the end");
    writePilots(lines);
    EXPECT_EQ(RemoveUnlimitedPilot(t.context, 1), RemoveOutcome::NotFound);
    EXPECT_EQ(pilots(), joinCrlf(lines));
    EXPECT_TRUE(t.ui.calls.empty());
}

// Files the removal cannot rewrite soundly are reported and left as they are.
TEST_F(RemovePilot, FailsOnAFileItCannotRewriteSoundly) {
    auto indentedClosing = test::pilotFile({test::pilotBlock(1)});
    indentedClosing.back() = "  </UnlimitedPilots>";
    auto endless = test::pilotFile({test::pilotBlock(1)});
    endless.erase(endless.end() - 2);  // the block's end line
    auto tooLong = test::pilotBlock(1);
    // The extra lines go in before the end line, so this block is complete and fails by its length
    // alone.
    tooLong.insert(tooLong.end() - 1, 100, "<value name=\"extra\" value=\"0\"/>");
    for (const auto& lines : {indentedClosing, endless, test::pilotFile({tooLong})}) {
        t.ui.calls.clear();
        writePilots(lines);
        EXPECT_EQ(RemoveUnlimitedPilot(t.context, 1), RemoveOutcome::Failed);
        EXPECT_EQ(pilots(), joinCrlf(lines));
        ASSERT_EQ(t.ui.texts("messageBox").size(), 1u);
        // rfind with position 0 looks only at the start of the text, so the message has to begin
        // with these words.
        EXPECT_EQ(t.ui.texts("messageBox")[0].rfind("UnlimitedPilot.xml file error: ", 0), 0u);
    }
    std::filesystem::remove(dir.path() / "UserData/UnlimitedPilots.xml");
    EXPECT_EQ(RemoveUnlimitedPilot(t.context, 1), RemoveOutcome::Failed);
}

class AddPilot : public test::Cfs3FolderTest {
protected:
    // A file of blocks with the ids given.
    std::vector<std::string> fileOf(const std::vector<int>& ids) {
        std::vector<std::vector<std::string>> blocks;
        for (int id : ids) blocks.push_back(test::pilotBlock(id));
        return test::pilotFile(blocks);
    }
    static std::vector<int> range(int from, int to) {
        std::vector<int> ids;
        for (int id = from; id <= to; ++id) ids.push_back(id);
        return ids;
    }
    // The id 0 is a placeholder: adding chooses the number itself and returns it in the result.
    NewPilotBlock newPilot{0, "Cecil", "Lewis", "56Sqn", "pilot_default.bmp", "RFC_Pilot1", "Britain", "Bio"};
};

TEST_F(AddPilot, TakesTheSmallestFreeIdAndStandsBeforeTheClosingLine) {
    struct Case {
        std::vector<int> ids;
        int expected;
    };
    // A gap is filled before the numbering goes on: 1, 2, 10 gives 3, and 2 to 99 gives 1. The
    // last list has 50 and 51 blocks, 101 in all, and its only gap is 51, which is still given
    // out.
    const Case cases[] = {{{1, 2, 10}, 3}, {range(2, 99), 1}, {range(1, 99), 100}, {{}, 1},
                          // more blocks than a hundred, made outside the program
                          {[] { auto ids = range(1, 50); for (int id = 52; id <= 102; ++id) ids.push_back(id); return ids; }(), 51}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ids.size());
        auto lines = fileOf(c.ids);
        lines.emplace_back("left over by an editor");
        writePilots(lines);
        // Set beforehand to show that a successful addition clears an error left by something
        // earlier.
        t.state.GCFS3FileError = true;
        const AddResult added = AddUnlimitedPilot(t.context, newPilot);
        ASSERT_EQ(added.outcome, AddOutcome::Added);
        EXPECT_EQ(added.id, c.expected);
        EXPECT_FALSE(t.state.GCFS3FileError);
        // The stray last line is not expected back, so the closing line is last again and the new
        // block goes right before it.
        lines.pop_back();
        NewPilotBlock expected = newPilot;
        expected.id = c.expected;
        auto block = newPilotBlockLines(expected);
        lines.insert(lines.end() - 1, block.begin(), block.end());
        EXPECT_EQ(pilots(), joinCrlf(lines));
    }
    EXPECT_TRUE(t.ui.calls.empty());
}

// A dossier without a block in CFS3's file is a career all the same.
TEST_F(AddPilot, AnIdWhoseDossierIsOnDiskIsTaken) {
    // Block 2 and the dossiers of pilots 1 and 3 hold the first three numbers between them, so the
    // next free one is 4. Giving out 1 would have put a new pilot on an existing dossier.
    writePilots(fileOf({2}));
    writeData("Pilots/Pilot1Dossier.txt", {"kept"});
    writeData("Pilots/Pilot3Dossier.txt", {"kept"});
    EXPECT_EQ(AddUnlimitedPilot(t.context, newPilot).id, 4);
    EXPECT_EQ(readData("Pilots/Pilot1Dossier.txt"), "kept\r\n");
}

// The id is the digits after the marker: attributes after it do not hide a taken id.
TEST_F(AddPilot, AnIdFollowedByOtherAttributesIsTaken) {
    auto lines = fileOf({2});
    // This block holds id 1 and the file already has 2, so 3 is the answer. Reading no id from the
    // header would give out 1 a second time.
    lines.insert(lines.begin() + 2, "<CFS3Pilot type=\"Unlimited\" id=\"1\" slot=\"a\" default=\"n\">");
    lines.insert(lines.begin() + 3, "</CFS3Pilot>");
    writePilots(lines);
    EXPECT_EQ(AddUnlimitedPilot(t.context, newPilot).id, 3);
}

TEST_F(AddPilot, AFullFileIsRefusedAndLeftAlone) {
    struct Case {
        std::vector<int> ids;
        std::string kind;
        std::string text;
    };
    const Case cases[] = {
        {range(1, 100), "message", "One Hundred Pilots have been created - delete a Pilot Dossier first"},
        {range(2, 101), "message", "One Hundred Pilots have been created - delete a Pilot Dossier first"},
        // a hundred and one blocks holding every id a dossier can have
        {range(1, 101), "messageBox", " Cannot Find unique ID - Pilot not added "},
    };
    for (const Case& c : cases) {
        t.ui.calls.clear();
        const auto lines = fileOf(c.ids);
        writePilots(lines);
        EXPECT_EQ(AddUnlimitedPilot(t.context, newPilot).outcome, AddOutcome::Refused);
        EXPECT_TRUE(t.state.GCFS3FileError);
        EXPECT_EQ(t.ui.texts(c.kind), std::vector<std::string>{c.text});
        EXPECT_EQ(pilots(), joinCrlf(lines));
    }
}

TEST_F(AddPilot, AFileItCannotRewriteSoundlyIsReportedAndLeftAlone) {
    auto indentedClosing = fileOf({1});
    indentedClosing.back() = "  </UnlimitedPilots>";
    auto unclosed = fileOf({1});
    // Here the closing line is missing altogether, so there is no place to put a block before.
    unclosed.pop_back();
    for (const auto& lines : {indentedClosing, unclosed}) {
        t.ui.calls.clear();
        writePilots(lines);
        EXPECT_EQ(AddUnlimitedPilot(t.context, newPilot).outcome, AddOutcome::FileError);
        EXPECT_TRUE(t.state.GCFS3FileError);
        EXPECT_EQ(pilots(), joinCrlf(lines));
        ASSERT_EQ(t.ui.texts("messageBox").size(), 1u);
        EXPECT_EQ(t.ui.texts("messageBox")[0].rfind("UnlimitedPilot.xml file error - could not add pilot properly: ", 0),
                  0u);
        // The file was left alone, so the message must not speak of a reset.
        EXPECT_EQ(t.ui.texts("messageBox")[0].find("reset"), std::string::npos);
    }
    std::filesystem::remove(dir.path() / "UserData/UnlimitedPilots.xml");
    EXPECT_EQ(AddUnlimitedPilot(t.context, newPilot).outcome, AddOutcome::FileError);
}

// Seen: 109 of 300 killed enlistments left a block without a dossier, which
// held its pilot number for ever. The start-up check takes such a block out;
// a block whose dossier came stays.
TEST_F(AddPilot, AnEnlistmentCutShortIsUndoneByTheStartUpCheck) {
    // Pilot 1 is written straight into the file and has no dossier either, yet his block has to
    // survive the check. Only pilot 2, whose block came from an addition that got no further, is
    // taken out.
    writePilots(fileOf({1}));
    ASSERT_EQ(AddUnlimitedPilot(t.context, newPilot).id, 2);
    ASSERT_EQ(AddUnlimitedPilot(t.context, newPilot).id, 3);
    writeData("Pilots/Pilot3Dossier.txt", test::sampleDossier());
    SettlePilotFiles(t.context);
    EXPECT_EQ(pilots().find("id=\"2\""), std::string::npos);
    EXPECT_NE(pilots().find("id=\"3\""), std::string::npos);
    EXPECT_NE(pilots().find("id=\"1\""), std::string::npos);
    // After the check the folder holds the one finished dossier and nothing else.
    EXPECT_EQ(WinPath::listFiles(dir.path() / "Install/Campaigns/CampaignData/Pilots"),
              std::vector<std::string>{"Pilot3Dossier.txt"});
    // The number of the undone enlistment is free again, so 2 is given out before 4.
    ASSERT_EQ(AddUnlimitedPilot(t.context, newPilot).id, 2);
}

// Seen: a \x01 in a name made CFS3's pilot file invalid XML.
TEST(Cfs3PilotLines, NoControlCharacterReachesTheFile) {
    // The literal is split after \x1F because the c that follows is a hex digit and would be read
    // as part of the escape. In the biography the tab stays, \x02 goes and the bare \n becomes
    // \r\n.
    const auto lines = newPilotBlockLines({4, "Ce\x01\x1F" "cil", "Le\x0Bwis", "56Sqn", "pilot_default.bmp",
                                           "RFC_Pilot1", "Britain", "Tab\there,\x02 line\nbreak"});
    EXPECT_EQ(lines[1], "<value name=\"strFirstName\" value=\"Cecil\"/>");
    EXPECT_EQ(lines[2], "<value name=\"strLastName\" value=\"Lewis\"/>");
    EXPECT_EQ(lines[36], "<background>Tab\there, line\r\nbreak</background>");
}

// A biography typed on several lines makes the background element span them,
// with the file's own line ends.
TEST_F(AddPilot, ABiographyOfSeveralLinesIsWrittenWithCrLf) {
    // Starting without any block also shows that the first pilot can be added to an empty list.
    writePilots(fileOf({}));
    newPilot.biography = "Born in London.\nLearnt to fly at Brooklands.";
    ASSERT_EQ(AddUnlimitedPilot(t.context, newPilot).outcome, AddOutcome::Added);
    EXPECT_NE(pilots().find("<background>Born in London.\r\nLearnt to fly at Brooklands.</background>\r\n"),
              std::string::npos);
}

} // namespace
} // namespace qel
