/*
 * Exercises the filling of aircraft lists from a nation's base file and its numbered pack files.
 * Each test writes the files it needs, runs the fill for a list member into a recording list, and
 * then compares the list's operations, items and text with what was expected, together with the
 * message boxes raised. A base fill clears the list and a pack fill appends to it, so the tests
 * call the base member first where they want a whole list. Nation and aircraft name of the player
 * sit in the shared state that the fixture sets before each test.
 */
#include "data/aircraft_lists.h"

#include "aircraft_data_fixture.h"

namespace qel {
namespace {

using test::Record;
using Member = AircraftListMember;

// An aircraft record of `lines` lines ("EOR" last) with its model in line 1
// and, when there is one, its display name in line 10.
Record listRecord(const std::string& model, const std::string& name, size_t lines = 12) {
    // The name needs more than ten lines: with exactly ten, index 9 would be the closing "EOR"
    // line. A shorter record drops the name passed in, which the test of nine-line records relies
    // on.
    Record r(lines, "-");
    r.front() = model;
    if (lines > 10) r[9] = name;
    r.back() = "EOR";
    return r;
}

using test::RecordingList;

// Runs the fills for the Quick Combat screen unless a test calls fillAircraftList itself, as the
// Missions test does.
class AircraftLists : public test::AircraftDataTest {
protected:
    void SetUp() override {
        AircraftDataTest::SetUp();
        t.state.GPlayerNation = "Britain";
        // Most records here spell the aircraft's name differently ("RAF S.E.5"), so a list text of
        // "S.E.5a" must come from this state and not from a file.
        t.state.GPlayerAircraftName = "S.E.5a";
    }
    void fill(Member member, const std::string& nation, RecordingList& list) {
        fillAircraftList(t.context, QuickFlightScreen::QuickCombat, member, nation, list);
    }

};

TEST_F(AircraftLists, ThePlayersListShowsTheBaseFileThenThePacksInOrder) {
    writeAircraft("Britain", 0, {listRecord("SE5", "RAF S.E.5"), listRecord("Camel", "Sopwith Camel")});
    // Pack 7 is written before pack 3, so the expected order, Dolphin before Snipe, follows the
    // pack numbers and not the order in which the files were made.
    writeAircraft("Britain", 7, {listRecord("Snipe", "Sopwith Snipe")});
    writeAircraft("Britain", 3, {listRecord("Camel", "Sopwith Camel"), listRecord("Dolphin", "Sopwith Dolphin")});
    writeAircraft("Germany", 0, {listRecord("AlbD5", "Albatros D.V")});

    RecordingList list;
    list.addItem("left from before");
    // Forgets the recorded addItem but leaves the item itself in the list, so the fill has
    // something to clear.
    list.ops.clear();
    fill(Member::FillAircraftList, "Britain", list);
    fill(Member::FillPackAircraftList, "Britain", list);

    // The text is set before reading and stays, though no record carries that
    // name; the Camel of pack 3 is listed again, unsorted, after the base file.
    EXPECT_EQ(list.ops, (std::vector<std::string>{
                            "clear", "text S.E.5a", "add RAF S.E.5", "add Sopwith Camel",
                            "add Sopwith Camel", "add Sopwith Dolphin", "add Sopwith Snipe"}));
    EXPECT_TRUE(t.ui.calls.empty());

    // The pack member alone adds to what is there; the base member starts afresh.
    fill(Member::FillPackAircraftList, "Britain", list);
    // Five items from the first two fills plus the three pack records once more make eight.
    EXPECT_EQ(list.items.size(), 8u);
    // Clearing drops all eight British items. The text is still the player's aircraft, since this
    // member takes it from the state whatever nation is listed.
    fill(Member::FillAircraftList, "Germany", list);
    EXPECT_EQ(list.items, (std::vector<std::string>{"Albatros D.V"}));
    EXPECT_EQ(list.text, "S.E.5a");
}

TEST_F(AircraftLists, TheEnemyListShowsItsFirstItemAndANationWithoutPacksOnlyItsBaseFile) {
    writeAircraft("Germany", 0, {listRecord("AlbD3", "Albatros D.III"), listRecord("FokDr1", "Fokker Dr.I")});
    writeAircraft("Germany", 2, {listRecord("FokD7", "Fokker D.VII")});
    writeAircraft("France", 0, {listRecord("Spad7", "SPAD VII")});
    // A file with no records is still a readable file, so this nation must raise no box, unlike
    // one whose file is missing.
    writeAircraft("USA", 0, {});

    RecordingList list;
    fill(Member::FillEnemyAircraftList, "Germany", list);
    fill(Member::FillEnemyPackAircraftList, "Germany", list);
    // The text follows the base file's items because it is the first of them. The pack fill then
    // adds its item and leaves the text alone.
    EXPECT_EQ(list.ops, (std::vector<std::string>{"clear", "add Albatros D.III", "add Fokker Dr.I",
                                                  "text Albatros D.III", "add Fokker D.VII"}));

    list.ops.clear();
    fill(Member::FillEnemyAircraftList, "France", list);
    fill(Member::FillEnemyPackAircraftList, "France", list);
    // France has no pack file, so the second fill adds no operation and raises no box.
    EXPECT_EQ(list.ops, (std::vector<std::string>{"clear", "add SPAD VII", "text SPAD VII"}));

    // The list still holds the French item and text here, so both checks below prove that they
    // were removed.
    fill(Member::FillEnemyAircraftList, "USA", list);  // no record: the list shows nothing
    EXPECT_TRUE(list.items.empty());
    EXPECT_EQ(list.text, "");
    EXPECT_TRUE(t.ui.calls.empty());
}

TEST_F(AircraftLists, TheMissionsScreenFillsTheSameItemsButLeavesTheEnemyListsText) {
    writeAircraft("Germany", 0, {listRecord("AlbD3", "Albatros D.III"), listRecord("FokDr1", "Fokker Dr.I")});
    writeAircraft("Germany", 2, {listRecord("FokD7", "Fokker D.VII")});
    writeAircraft("Britain", 0, {listRecord("SE5", "RAF S.E.5")});
    writeAircraft("Britain", 4, {listRecord("Snipe", "Sopwith Snipe")});
    RecordingList enemy;
    RecordingList player;
    // Both members write to one list in sequence, base first, because the base fill would wipe
    // items that a pack fill had added before it.
    for (Member member : {Member::FillEnemyAircraftList, Member::FillEnemyPackAircraftList})
        fillAircraftList(t.context, QuickFlightScreen::Missions, member, "Germany", enemy);
    for (Member member : {Member::FillAircraftList, Member::FillPackAircraftList})
        fillAircraftList(t.context, QuickFlightScreen::Missions, member, "Britain", player);
    // On the Quick Combat screen a "text Albatros D.III" would stand between the base items and
    // the pack item; here the operations hold no text at all.
    EXPECT_EQ(enemy.ops, (std::vector<std::string>{"clear", "add Albatros D.III", "add Fokker Dr.I", "add Fokker D.VII"}));
    EXPECT_EQ(player.ops, (std::vector<std::string>{"clear", "text S.E.5a", "add RAF S.E.5", "add Sopwith Snipe"}));
    EXPECT_TRUE(t.ui.calls.empty());
}

TEST_F(AircraftLists, AnEmptyNationLeavesTheListUntouched) {
    writeAircraft("Britain", 0, {listRecord("SE5", "RAF S.E.5")});
    for (Member member : {Member::FillAircraftList, Member::FillPackAircraftList, Member::FillEnemyAircraftList,
                          Member::FillEnemyPackAircraftList}) {
        // A new list for each member keeps one member's operations from being blamed on the next.
        // An empty operation log means that not even a "clear" was made.
        RecordingList list;
        fill(member, "", list);
        EXPECT_TRUE(list.ops.empty()) << static_cast<int>(member);
    }
    EXPECT_TRUE(t.ui.calls.empty());
}

TEST_F(AircraftLists, ARecordShorterThanTenLinesAddsNoItem) {
    writeAircraft("Britain", 0, {listRecord("SE5", "RAF S.E.5")});
    // At nine lines, "EOR" is the last line and no tenth exists, so these two sound records have
    // no display name to list.
    writeAircraft("Britain", 1, {listRecord("Pup", "", 9), listRecord("Tripe", "", 9)});
    RecordingList list;
    // The base file leaves a line 10 in the shared buffer; the short records must not list it.
    fill(Member::FillAircraftList, "Britain", list);
    fill(Member::FillPackAircraftList, "Britain", list);
    EXPECT_EQ(list.items, (std::vector<std::string>{"RAF S.E.5"}));
    EXPECT_TRUE(t.ui.calls.empty());
}

// Keeps the first `keep` lines of an enciphered file: a file cut short.
std::string cutAfterLine(const std::string& bytes, int keep) {
    // Each step moves just past the next CRLF, so `at` is the length of the lines kept so far,
    // line ends included. The bytes must hold at least `keep` CRLF line ends.
    size_t at = 0;
    for (int i = 0; i < keep; ++i) at = bytes.find("\r\n", at) + 2;
    return bytes.substr(0, at);
}

TEST_F(AircraftLists, AFailingFileShowsTwoBoxesAndKeepsTheItemsBeforeIt) {
    const std::vector<Record> fourRecords{listRecord("Camel", "Sopwith Camel"), listRecord("Pup", "Sopwith Pup"),
                                          listRecord("Tripe", "Sopwith Triplane"), listRecord("Snipe", "Sopwith Snipe")};
    // The paths are worked out once because the second box of each case begins with the path of
    // the file that failed.
    const std::string base = file("Britain");
    const std::string pack2 = file("Britain", 2);
    struct Case {
        const char* name;
        Member member;
        // Writing is put off until the loop runs the case, since the cases use the same file names
        // with different content.
        std::function<void()> write;
        std::vector<std::string> items;
        std::string text;
        std::vector<std::string> boxes;  // box 1 critical, box 2 plain
    };
    const Case cases[] = {
        {"missing base file", Member::FillAircraftList, [] {}, {}, "S.E.5a",
         {"Aircraft File Error Record Number 0", base + " Total Records: "}},
        {"base header of another key", Member::FillEnemyAircraftList,
         [&] { writeEnciphered("BritainAircraft.txt", test::recordFileText(fourRecords), "GermanyAircraft"); },
         {}, "",  // the enemy list's text is not set after a failure
         {"Enemy Aircraft File Error Record Number 0", base + " Total Records: "}},
        // Pack 2 ends inside record 3: records 1 and 2 stay listed, pack 5 is never read.
        {"pack cut short", Member::FillPackAircraftList,
         [&] {
             writeAircraft("Britain", 1, {listRecord("SE5", "RAF S.E.5")});
             // Written whole and enciphered first. The next step reads those bytes back and stores
             // only their beginning, so the lines that remain still decipher and the reading fails
             // at the cut, not at the header.
             writeAircraft("Britain", 2, fourRecords);
             // The count is 3 + 2 * 12 + 5 = 32 lines: two whole records of 12 lines fit behind
             // the leading lines, and the third breaks off. That is why the box names record 3.
             writePlain("BritainAircraft_P2.txt", cutAfterLine(dir.read("Campaigns/CampaignData/BritainAircraft_P2.txt"),
                                                              3 + 2 * 12 + 5));
             writeAircraft("Britain", 5, {listRecord("Dolphin", "Sopwith Dolphin")});
         },
         {"RAF S.E.5", "Sopwith Camel", "Sopwith Pup"}, "S.E.5a",
         {"Aircraft Pack File Error Record Number 3", pack2 + " Total Records: "}},
        {"enemy pack header of another key", Member::FillEnemyPackAircraftList,
         [&] { writeEnciphered("BritainAircraft_P2.txt", test::recordFileText(fourRecords), "BritainAircraft_P3"); },
         {}, "S.E.5a",
         {"Enemy Aircraft Pack File Error Record Number 0", pack2 + " Total Records: "}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the files of the case before, or the missing base file would be found and a
        // stray pack could add items. It must come before the case writes its own.
        std::filesystem::remove_all(dir.path() / "Campaigns");
        c.write();
        t.ui.calls.clear();
        RecordingList list;
        // Gives the list a text to lose. The pack members must leave it as it is, while the enemy
        // base member must end with an empty one.
        list.setText("S.E.5a");
        fill(c.member, "Britain", list);
        EXPECT_EQ(list.items, c.items);
        EXPECT_EQ(list.text, c.text);
        // Stops the test here if a case lacks a box, because the next check indexes both.
        ASSERT_EQ(c.boxes.size(), 2u);
        EXPECT_EQ(shownBoxes(), (std::vector<Box>{{c.boxes[0], BoxIcon::Critical}, {c.boxes[1], BoxIcon::None}}));
        EXPECT_FALSE(t.state.GDataFileError);
    }
    // A list that cannot be filled is no data-file error of the campaign: the log stays quiet.
    EXPECT_EQ(logText().find("!!"), std::string::npos);
}

TEST_F(AircraftLists, TheSquadronHistoryListsEveryModelAndFlagsAFailure) {
    const std::string pack4 = file("Britain", 4);
    struct Case {
        const char* name;
        std::function<void()> write;
        std::vector<std::string> items;
        std::string text;
        std::vector<std::string> boxes;  // box 1 critical, box 2 plain; none for a sound reading
    };
    const Case cases[] = {
        {"base file and packs 1 and 3", [&] {
             // Model and display name differ ("SE5a" against "S.E.5a"), so the expected items show
             // which line was taken.
             writeAircraft("Britain", 0, {listRecord("SE5a", "S.E.5a"), listRecord("Camel", "Sopwith Camel")});
             writeAircraft("Britain", 1, {listRecord("Pup", "Sopwith Pup")});
             writeAircraft("Britain", 3, {listRecord("DH4", "Airco DH.4")});
         },
         {"SE5a", "Camel", "Pup", "DH4"}, "SE5a", {}},
        {"no records and no packs", [&] { writeAircraft("Britain", 0, {}); }, {}, "", {}},
        // The box names the record after pack 3's last; packs after 4 are not read.
        {"damaged header in pack 4", [&] {
             writeAircraft("Britain", 0, {listRecord("SE5a", "S.E.5a")});
             // Two records here make the box say 3, although it names pack 4: the number was not
             // set back to 0 when that file's header failed.
             writeAircraft("Britain", 3, {listRecord("DH4", "Airco DH.4"), listRecord("DH9", "Airco DH.9")});
             // Stored under the name of pack 4 but enciphered with the key text of pack 5, so the
             // header cannot be deciphered properly.
             writeEnciphered("BritainAircraft_P4.txt", test::recordFileText({listRecord("Snipe", "Snipe")}),
                             "BritainAircraft_P5");
             writeAircraft("Britain", 5, {listRecord("Dolphin", "Sopwith Dolphin")});
         },
         {"SE5a", "DH4", "DH9"}, "", {"Aircraft File Error Record Number 3", pack4 + " Total Records: . Try Re-installing QEL!"}},
        {"missing base file", [] {}, {}, "",
         {"Aircraft File Error Record Number 0", file("Britain") + " Total Records: . Try Re-installing QEL!"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(dir.path() / "Campaigns");
        c.write();
        t.ui.calls.clear();
        // A failing case leaves the flag set, so without this reset the last case would pass on
        // the flag of the one before.
        t.state.GDataFileError = false;
        RecordingList list;
        // Neither this item nor the old text may survive, even when the base file is missing and
        // nothing is read.
        list.addItem("design item");
        list.setText("old");
        fillSquadHistoryAircraftList(t.context, list);
        EXPECT_EQ(list.items, c.items);
        EXPECT_EQ(list.text, c.text);
        // A case that expects boxes expects the flag too, and one without boxes must leave it
        // down.
        EXPECT_EQ(t.state.GDataFileError, !c.boxes.empty());
        // A sound reading has no expected boxes, so indexing them has to be kept to the other
        // branch.
        if (c.boxes.empty()) {
            EXPECT_TRUE(shownBoxes().empty());
        } else {
            EXPECT_EQ(shownBoxes(), (std::vector<Box>{{c.boxes[0], BoxIcon::Critical}, {c.boxes[1], BoxIcon::None}}));
        }
    }
}

} // namespace
} // namespace qel
