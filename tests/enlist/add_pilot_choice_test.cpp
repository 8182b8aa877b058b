/*
 * Presses Done on the squadron history and checks what the enlistment form then shows. The fixture
 * points the shared context at the fake neighbours and those at an AddPilotChoice built on the
 * form, so Back_Click is given the context and the history and still reaches the form's fields.
 */
#include "enlist/add_pilot_choice.h"
#include "enlist/add_pilot_form.h"
#include "enlist/squad_history_choice.h"

#include "enlist_fixture.h"

namespace qel {
namespace {

using C = AddPilotControl;

class NoHistory : public SquadHistoryExit {
public:
    void processEvents() override {}
    std::string seasonText() const override { return " Spring"; }
    void stopDrag() override {}
    void unloadHistory() override { unloaded = true; }
    bool unloaded = false;
};

class AddPilotChoiceTest : public test::EnlistTest {
protected:
    void SetUp() override {
        EnlistTest::SetUp();
        t.context.enlist = &neighbours;
        // The form and the choice are members, so both are built before SetUp runs and the address
        // can be handed out here.
        neighbours.choice = &choice;
        t.state.GPlayerNation = "Britain";
        t.state.GPlayerSquadron = "56Sqn";
        writeHistory("56Sqn", {test::periodRecord({})});
    }
    AddPilotForm form{t.context, view, neighbours};
    AddPilotChoice choice{form};
};

// The squadron history's Done, written into the enlistment screen itself.
TEST_F(AddPilotChoiceTest, DoneFillsTheEnlistmentScreenWithTheChosenPeriod) {
    // Record 1 is the one period SetUp wrote for 56Sqn.
    t.state.GSquadHistoryRecord = 1;
    t.state.GDay = 7, t.state.GMonth = 4, t.state.GYear = 1917;
    // Shown beforehand, so that the check below proves Done hid it.
    view.visible[C::HideData] = true;
    NoHistory history;
    EXPECT_TRUE(Back_Click(t.context, history));
    EXPECT_TRUE(history.unloaded);
    for (C shown : {C::AddPilot, C::RefineDates, C::AircraftStats, C::SquadronEmblem}) EXPECT_TRUE(view.visible[shown]);
    EXPECT_FALSE(view.visible[C::HideData]);
    EXPECT_FALSE(view.visible[C::SelectASquad]);
    EXPECT_EQ(view.texts[C::Month], "4");
    EXPECT_EQ(view.texts[C::Year], "1917");
    EXPECT_EQ(view.texts[C::CurrentSquadron], "56Sqn");
    EXPECT_EQ(view.texts[C::DOE], "Date of Enlistment: 7 April 1917");
    EXPECT_EQ(view.texts[C::StartSeason], " Spring");
    EXPECT_EQ(t.state.GSquadronUnitName, "56Sqn");  // the posting was read
    EXPECT_FALSE(view.texts[C::AirfieldName].empty());
}

} // namespace
} // namespace qel
