/*
 * Checks the reading of a nation's squadron lists from plain files named after nation and role,
 * which open with a count and then hold one name a line. LoadRoles offers the roles whose count is
 * above zero; LoadSquadronList shows the first squadron of the chosen role and makes it the
 * player's. The file names start with GPlayerNation, so the fixture sets it first.
 */
#include "enlist/squadron_lists.h"

#include "enlist_fixture.h"

namespace qel {
namespace {

class SquadronLists : public test::EnlistTest {
protected:
    void SetUp() override {
        EnlistTest::SetUp();
        t.state.GPlayerNation = "France";
    }
    void writeList(const std::string& role, const std::string& text) {
        writePlain("France" + role + "Squadrons.txt", text);
    }
    test::RecordingList roles;
    test::RecordingList current;
};

TEST_F(SquadronLists, OnlyRolesWithSquadronsAreListed) {
    writeList("Fighter", "2\r\nSPA3\r\nSPA124\r\n");
    // A count of 0 keeps the role off the list without a box.
    writeList("Bomber", "0\r\n");
    writeList("HomeDefence", "1\r\nSPA162\r\n");
    LoadRoles(t.context, roles);
    EXPECT_EQ(roles.items, (std::vector<std::string>{"Fighter", "HomeDefence"}));
    EXPECT_TRUE(boxes().empty());
}

TEST_F(SquadronLists, AMissingFighterListEndsTheListingWithTwoBoxes) {
    // The missing fighter list alone ends the listing: the readable bomber list is not offered. No
    // count was read, so the second box ends after Total Records.
    writeList("Bomber", "1\r\nGB1\r\n");
    LoadRoles(t.context, roles);
    EXPECT_TRUE(roles.items.empty());
    ASSERT_EQ(boxes().size(), 2u);
    EXPECT_EQ(boxes()[0], "Squadrons File Error Record Number 0");
    EXPECT_EQ(boxes()[1], path("FranceFighterSquadrons.txt") + " Total Records: ");
    EXPECT_FALSE(t.state.GDataFileError);
}

TEST_F(SquadronLists, NoNationListsNothing) {
    t.state.GPlayerNation.clear();
    LoadRoles(t.context, roles);
    // The list is still emptied, so no roles of an earlier nation stay.
    EXPECT_EQ(roles.ops, (std::vector<std::string>{"clear"}));
    EXPECT_TRUE(boxes().empty());
}

TEST_F(SquadronLists, TheFirstSquadronOfTheRoleIsTaken) {
    writeList("Fighter", "2\r\nSPA3\r\nSPA124\r\n");
    t.state.GSquadronRole = "Fighter";
    LoadSquadronList(t.context, current);
    EXPECT_EQ(t.state.GPlayerSquadron, "SPA3");
    EXPECT_EQ(current.text, "SPA3");
}

TEST_F(SquadronLists, AnEmptyRoleShowsNoneInThisPhase) {
    writeList("Bomber", "0\r\n");
    t.state.GSquadronRole = "Bomber";
    LoadSquadronList(t.context, current);
    EXPECT_EQ(current.text, "None In This Phase");
    EXPECT_EQ(t.state.GPlayerSquadron, "");
    EXPECT_TRUE(boxes().empty());
}

TEST_F(SquadronLists, TwoHundredAndOneNamesFailAfterTheFirstIsTaken) {
    std::string text = "201\r\n";
    // The limit is 200 names. The first is taken before the count proves too high, so Esc1 stays
    // chosen after the failure.
    for (int i = 1; i <= 201; ++i) text += "Esc" + std::to_string(i) + "\r\n";
    writeList("Fighter", text);
    t.state.GSquadronRole = "Fighter";
    LoadSquadronList(t.context, current);
    EXPECT_EQ(t.state.GPlayerSquadron, "Esc1");
    ASSERT_EQ(boxes().size(), 2u);
    EXPECT_EQ(boxes()[0], "Squadrons File Error Record Number 201");
    EXPECT_EQ(boxes()[1], path("FranceFighterSquadrons.txt") + " Total Records: 201");
}

} // namespace
} // namespace qel
