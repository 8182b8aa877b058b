/*
 * Plays the enlistment screen's events against a fake view and fake neighbours, from loading the
 * nations to leaving by Quit. The path runs from nation to role to squadron: each click reads its
 * box, updates the shared state and decides which controls come next. What the form knows lies
 * partly in the boxes and partly in that state, so the tests set one and check the other. The
 * remaining tests cover the biography, the two aircraft names, the label colours and the emblem.
 */
#include "enlist/add_pilot_form.h"

#include "enlist_fixture.h"
#include "support/same_path.h"

namespace qel {
namespace {

using C = AddPilotControl;

class AddPilotFormTest : public test::EnlistTest {
protected:
    void SetUp() override {
        EnlistTest::SetUp();
        writePlain("Nations.txt", test::recordFileText({{"Britain", "Null", "Null", "Null", "Times", "EOR"},
                                                        {"Germany", "Null", "Null", "Null", "Zeitung", "EOR"}}));
        writePlain("GermanyFighterSquadrons.txt", "1\r\nJasta11\r\n");
        writePlain("GermanyBomberSquadrons.txt", "1\r\nBogohl3\r\n");
        // The first line is the number of squadrons, so this role exists for Germany but is empty.
        // That keeps it out of the role list below.
        writePlain("GermanyHomeDefenceSquadrons.txt", "0\r\n");
    }
    // The form reads the choice from the box, so the text must be set before the click is sent.
    // The same holds for the role.
    void chooseNation(const std::string& nation) {
        view.setText(C::NationsList, nation);
        form.NationsList_Click();
    }
    void chooseRole(const std::string& role) {
        view.setText(C::ServiceList, role);
        form.ServiceList_Click();
    }
    AddPilotForm form{t.context, view, neighbours};
};

TEST_F(AddPilotFormTest, LoadListsTheNationsAndStartsOnTheFirstOfTheMonth) {
    // Any day but the first would do; loading must turn 17 into 1.
    t.state.GDay = 17;
    form.Form_Load();
    EXPECT_EQ(view.items(C::NationsList), (std::vector<std::string>{"Britain", "Germany"}));
    EXPECT_EQ(view.lists[C::NationsList].text, "Select");
    EXPECT_EQ(t.state.GDay, 1);
    EXPECT_FALSE(view.visible[C::SquadHistory]);
    for (C c : {C::Year, C::Month, C::RankList, C::ServiceList}) EXPECT_FALSE(view.enabled[c]);
    EXPECT_TRUE(t.state.GStretchForm);
}

TEST_F(AddPilotFormTest, LoadLeavesTheNationsUnfilledAfterARefusalOrAMissingAircraft) {
    t.state.GCraftInvalid = true;
    form.Form_Load();
    EXPECT_TRUE(view.items(C::NationsList).empty());
    // The date is still set back to the first, although the nations are left out.
    EXPECT_EQ(t.state.GDay, 1);
}

TEST_F(AddPilotFormTest, TheHintComesOncePerRun) {
    form.Form_Activate();
    form.Form_Activate();
    EXPECT_EQ(t.ui.texts("message"), (std::vector<std::string>{std::string(ENLIST_HINT_TEXT)}));
    // A second form on the same context. The hint must not return, so the note that it was shown
    // has to outlive the form.
    AddPilotForm again(t.context, view, neighbours);  // a fresh load of the screen
    again.Form_Activate();
    EXPECT_EQ(t.ui.texts("message").size(), 1u);
}

TEST_F(AddPilotFormTest, ChoosingANationListsItsRolesWithSquadrons) {
    // Leftover text, so that the empty biography below proves the choice of a nation cleared it.
    view.setText(C::Biography, "old text");
    chooseNation("Germany");
    EXPECT_EQ(t.state.GPlayerNation, "Germany");
    EXPECT_EQ(t.state.GPlayerSide, "Germany");
    EXPECT_EQ(view.items(C::ServiceList), (std::vector<std::string>{"Fighter", "Bomber"}));
    EXPECT_EQ(view.text(C::ServiceList), "Select");
    EXPECT_TRUE(view.visible[C::ServiceList]);
    EXPECT_TRUE(view.enabled[C::ServiceList]);
    EXPECT_FALSE(view.visible[C::SelectASquad]);
    EXPECT_FALSE(view.visible[C::SquadronEmblem]);
    EXPECT_EQ(view.text(C::CurrentNationHeading), "New Pilot Flying for: ");
    EXPECT_EQ(view.text(C::CurrentSquadronHeading), "Select Pilot Role:");
    EXPECT_EQ(view.text(C::Biography), "");
    // The first role listed is already stored, although the box still reads "Select".
    EXPECT_EQ(t.state.GSquadronRole, "Fighter");
}

TEST_F(AddPilotFormTest, AnAlliedNationSidesWithBritain) {
    writePlain("FranceFighterSquadrons.txt", "0\r\n");
    writePlain("FranceBomberSquadrons.txt", "0\r\n");
    writePlain("FranceHomeDefenceSquadrons.txt", "0\r\n");
    chooseNation("France");
    // The side is not the nation: a French pilot is put on Britain's side, while a German one has
    // Germany.
    EXPECT_EQ(t.state.GPlayerSide, "Britain");
    EXPECT_TRUE(view.items(C::ServiceList).empty());  // no role, so "Select A Squad" never comes
}

TEST_F(AddPilotFormTest, OnlyFighterAndBomberOfferASquadron) {
    chooseNation("Germany");
    // HomeDefence is set by hand here, since Germany's list leaves it out. Choosing it must still
    // hide the squadron button.
    for (const auto& [role, offered] : {std::pair{"Fighter", true}, {"Bomber", true}, {"HomeDefence", false}}) {
        SCOPED_TRACE(role);
        chooseRole(role);
        EXPECT_EQ(view.visible[C::SelectASquad], offered);
        EXPECT_TRUE(view.visible[C::HideData]);
        EXPECT_FALSE(view.visible[C::AddPilot]);
    }
}

TEST_F(AddPilotFormTest, SelectASquadTakesTheRolesFirstSquadronAndOpensTheHistoryByDate) {
    chooseNation("Germany");
    // "Select" is the prompt and not a role, so the click must open nothing.
    view.setText(C::ServiceList, "Select");
    form.SelectASquad_Click();
    EXPECT_TRUE(neighbours.calls.empty());

    // An error left over from an earlier choice. If it stayed set, the new squadron would count as
    // one without a posting and the enlistment would be refused.
    t.state.GDataFileError = true;
    chooseRole("Bomber");
    form.SelectASquad_Click();
    EXPECT_FALSE(t.state.GDataFileError);
    EXPECT_EQ(t.state.GSquadronRole, "Bomber");
    EXPECT_EQ(t.state.GPlayerSquadron, "Bogohl3");
    EXPECT_EQ(view.text(C::CurrentSquadron), "Bogohl3");
    EXPECT_EQ(neighbours.calls, (std::vector<std::string>{"ShowSquadHistory by date"}));
    EXPECT_EQ(view.events, (std::vector<std::string>{"hideScreen"}));
    EXPECT_EQ(t.ui.texts("notice"), (std::vector<std::string>{std::string(RESOLVING_TEXT)}));
    EXPECT_EQ(t.ui.texts("closeNotice").size(), 1u);
    // The notice stays up for half a second on the fake clock, so the test itself does not wait.
    EXPECT_EQ(t.clock.elapsedMs(), 500);
    EXPECT_EQ(view.pointer, AddPilotPointer::NoDrop);
}

TEST_F(AddPilotFormTest, RefineDatesStepsThroughTheHistoryAndStaysWhenItCannotOpen) {
    // The history reports that it could not open. The form must then not hide itself, or the
    // player would be left without a screen.
    neighbours.historyShows = false;
    form.RefineDates_Click();
    EXPECT_TRUE(t.state.GSquadHistoryByRecord);
    EXPECT_EQ(neighbours.calls, (std::vector<std::string>{"ShowSquadHistory by record"}));
    EXPECT_TRUE(view.events.empty());
}

TEST_F(AddPilotFormTest, BiographyIsRebuiltFromTheBoxesAndTheSquadron) {
    t.state.GSquadronUnitName = "Jasta 11";
    t.state.GHomeField = "Douai";
    t.state.GPlayerNation = "Germany";
    view.setText(C::PlayerRank, "Leutnant");
    // The season brings its own leading blank, which is why the expected text has two blanks in
    // "the  Spring".
    view.setText(C::StartSeason, " Spring");
    view.setText(C::Year, "1917");
    view.setText(C::PlayerFirstName, "Karl");
    view.setText(C::PlayerLastName, "Allmenroeder");
    // A change in one name box rebuilds the whole text from the boxes and the state, not just the
    // name in it.
    form.PlayerLastName_Change();
    EXPECT_EQ(view.text(C::Biography),
              "Leutnant Karl Allmenroeder joined Jasta 11 in the  Spring of 1917. Initially based at the airfield "
              "of Douai, Allmenroeder set out to help achieve victory for Germany.");
}

TEST_F(AddPilotFormTest, TheAircraftBoxAndButtonShowDifferentNames) {
    form.AircraftName_Click();
    form.AircraftStats_Click();
    EXPECT_TRUE(neighbours.calls.empty());  // nothing while the aircraft is unavailable

    t.state.GPlayerNation = "Britain";
    t.state.GPlayerAircraft = "SE5_QC1";
    t.state.GSquadronAircraftModel = "SE5";
    // The box asks for the player's own variant, SE5_QC1, and the button for the squadron's model,
    // SE5.
    form.AircraftName_Click();
    form.AircraftStats_Click();
    EXPECT_EQ(neighbours.calls,
              (std::vector<std::string>{"Show_Aircraft_Stats Britain / SE5_QC1", "Show_Aircraft_Stats Britain / SE5"}));
}

TEST_F(AddPilotFormTest, QuitAnsweredNoLeavesEverythingAndYesLeaves) {
    t.state.GCraftInvalid = true;
    // The answers are used in order: the first click on Quit is refused and the second confirmed.
    t.ui.confirmAnswers = {false, true};
    form.Exits_Click();
    EXPECT_TRUE(view.events.empty());
    EXPECT_TRUE(t.state.GCraftInvalid);

    t.state.QELAddPilotMembers.EnlistRefused = true;
    t.state.GPlayerAircraft = "SE5_QC1";
    form.Exits_Click();
    EXPECT_EQ(t.ui.texts("confirm"), (std::vector<std::string>(2, std::string(QUIT_QUESTION))));
    // The main menu is shown before this screen is unloaded, and the screen itself goes last.
    EXPECT_EQ(view.events, (std::vector<std::string>{"showMainMenu", "unloadInformationPage", "unloadScreen"}));
    EXPECT_EQ(neighbours.calls, (std::vector<std::string>{"UnloadPilotStats"}));
    EXPECT_FALSE(t.state.GCraftInvalid);
    EXPECT_FALSE(t.state.QELAddPilotMembers.EnlistRefused);
    EXPECT_EQ(t.state.GPlayerAircraft, "");
}

TEST_F(AddPilotFormTest, QuitAfterADataFileErrorLeavesWithoutAsking) {
    // With this flag set Quit must not ask, so the list of questions stays empty.
    t.state.GDataFileError = true;
    form.Exits_Click();
    EXPECT_TRUE(t.ui.texts("confirm").empty());
    EXPECT_EQ(view.events.back(), "unloadScreen");
}

TEST_F(AddPilotFormTest, HoverHighlightsOneLabelAndTheScreenResetsThemAll) {
    form.mouseOver(AddPilotButton::RefineDates);
    // Goes through the button table itself, so a button added there is checked as well.
    for (const AddPilotButtonRow& row : ADD_PILOT_BUTTONS) {
        SCOPED_TRACE(std::string(row.caption));
        EXPECT_EQ(view.colours[row.control],
                  row.button == AddPilotButton::RefineDates ? ADD_PILOT_LABEL_HOVER : ADD_PILOT_LABEL_NORMAL);
    }
    // No button means that the pointer is over the screen itself, which puts the last highlighted
    // label back to normal.
    form.mouseOver(std::nullopt);
    for (const AddPilotButtonRow& row : ADD_PILOT_BUTTONS) EXPECT_EQ(view.colours[row.control], ADD_PILOT_LABEL_NORMAL);
}

TEST_F(AddPilotFormTest, EmblemFallsBackToTheSquadronsAndWarnsWhenNoneExists) {
    t.state.GPlayerNation = "Britain";
    t.state.GPlayerSquadron = "56Sqn";
    t.state.GSquadronEmblem = "56 Squadron RFC.bmp";
    // The emblem named in the state does not exist, so the form falls back to the squadron's name.
    // The file is written as 56sqn.bmp while the squadron is 56Sqn, so the search must also ignore
    // the case of the letters.
    writePlain("ScratchPad/56sqn.bmp", "BM");
    form.DisplaySquadEmblem();
    ASSERT_EQ(view.pictures.size(), 1u);
    EXPECT_PRED2(test::samePath, std::filesystem::path(view.pictures[0]).filename(), "56sqn.bmp");
    EXPECT_TRUE(boxes().empty());

    // Now neither the named emblem nor a 46Sqn.bmp exists, which leaves just the warning.
    t.state.GPlayerSquadron = "46Sqn";
    form.DisplaySquadEmblem();
    EXPECT_EQ(boxes(), (std::vector<std::string>{" Warning Emblem file not found in \\scratchpad"}));
}

} // namespace
} // namespace qel
