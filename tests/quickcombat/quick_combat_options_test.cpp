/*
 * Checks the options behind the two quick flight screens, Missions and QuickCombat, from their
 * tables through the click handlers to the settings store. The first test walks the tables alone;
 * the others build a Screen_, which joins a recording view, readers, skins and options over the
 * fixture's one test context. A test puts text into a control or a value into t.state, calls the
 * handler itself, and then reads the view, the state or the store. The state belongs to the
 * fixture and outlives a Screen_, so values carry over between screens opened in one test unless
 * the test resets them.
 */
#include "quickcombat/quick_combat_options.h"

#include "quickcombat/quick_combat_options_table.h"
#include "quickcombat/quick_flight_skins.h"

#include "data/aircraft_data_fixture.h"
#include "recording_quick_combat_view.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace qel {
namespace {

using C = QCControl;
using Screen = QuickFlightScreen;
using Items = std::vector<std::string>;

// Rows count from 1 without gaps across both screens together, so a row inserted in the middle
// means renumbering those after it.
TEST(QuickCombatOptionsTable, RowsAreNumberedAndEachScreenHasElevenKeysAndOneRowPerList) {
    int row = 1;
    for (const QCOptionList& list : allQuickCombatLists()) {
        SCOPED_TRACE(list.row);
        EXPECT_EQ(list.row, row++);
        EXPECT_FALSE(list.entries.empty());
        std::set<std::string_view> texts;
        for (const QCEntry& entry : list.entries) {
            // The insert fails on a repeated text. Texts must be unique within a list because a
            // chosen text is what leads back to its entry.
            EXPECT_TRUE(texts.insert(entry.text).second);
            // Addresses are compared, so the lookup has to return the table's own entry and not an
            // equal one elsewhere.
            EXPECT_EQ(entryOfText(list, entry.text), &entry);
        }
    }
    row = 1;
    for (const QCSettingRow& setting : allQuickCombatSettings()) {
        SCOPED_TRACE(setting.row);
        EXPECT_EQ(setting.row, row++);
        // Exactly one of the two pointers is set: a row with both or with neither fails here. The
        // next two checks tie each kind to the global of the same kind.
        EXPECT_NE(setting.integer == nullptr, setting.text == nullptr);
        EXPECT_EQ(setting.integer == nullptr, setting.integerGlobal == nullptr);
        EXPECT_EQ(setting.text == nullptr, setting.textGlobal == nullptr);
    }
    for (const Screen screen : {Screen::Missions, Screen::QuickCombat}) {
        SCOPED_TRACE(static_cast<int>(screen));
        // Started afresh for each screen: a control may have a list on both, as QCType does with
        // different entries, but only one list on either.
        std::set<QCControl> controls;
        for (const QCOptionList& list : quickCombatLists(screen)) EXPECT_TRUE(controls.insert(list.control).second);
        std::set<std::string_view> keys;
        // The key is read from whichever pointer is set, which relies on the exactly-one rule
        // checked above.
        for (const QCSettingRow& setting : quickCombatSettings(screen))
            EXPECT_TRUE(keys.insert(setting.integer ? setting.integer->key : setting.text->key).second);
        EXPECT_EQ(keys.size(), 11u);
    }
}

class QuickCombatOptionsTest : public test::AircraftDataTest {
protected:
    void SetUp() override {
        AircraftDataTest::SetUp();
        // The order within a nation matters to the tests below, which expect the first aircraft to
        // be chosen when a nation is opened. Britain and Germany get two each, so that first and
        // second can be told apart.
        writeAircraft("Britain", 0, {craft("SE5a", "SE5a Hispano-Suiza"), craft("Camel", "Sopwith Camel F.1")});
        writeAircraft("France", 0, {craft("Spad7", "SPAD S.VII")});
        writeAircraft("USA", 0, {craft("Nieuport28", "Nieuport 28")});
        writeAircraft("Germany", 0, {craft("AlbatrosD3", "Albatros DIII")});
        writeAircraft("Germany", 3, {craft("FokkerD7", "Fokker D.VII")});
        // The only skin these tests write. It fits the Albatros, so that aircraft's list holds
        // this name and the default.
        writePlain("Skins/AlbatrosD3_J11.dds", "skin");
        t.state.GPlayerNation = "Britain";
        t.state.GHour = 9;
        t.state.GMonth = 4;
        t.state.GDay = 9;
        t.state.GYear = 1917;
        // Month first: the same 9 April 1917 as the separate fields above.
        t.state.GMissionDateText = "4/9/1917";
    }
    static test::Record craft(const std::string& model, const std::string& name) {
        return test::aircraftRecord(test::Craft{model, name});
    }

    // A screen's option set, its controls and its readers.
    struct Screen_ {
        // Members are built in the order they are declared, not in the order of this list: view,
        // enemyList, readers, skins, options. Options takes three of the others, so it has to stay
        // last. The body completes the readers after options was built with them, but before
        // fillLists() is called.
        Screen_(test::TestContext& t, Screen screen) : skins(t.context, screen), options(t.context, screen, view, readers, skins) {
            readers.screen = screen;
            readers.EnemyAircraftList = &enemyList;
            options.fillLists();
        }
        test::RecordingQuickCombatView view;
        test::EnemyListText enemyList{view};
        QuickFlightReaders readers;
        QuickFlightSkins skins;
        QuickCombatOptions options;
    };
    // The fallback text tells a key that was never written from one stored with some value.
    std::string stored(std::string_view key) { return t.settings.get("QELManager", "Settings", key, "(absent)"); }
};

TEST_F(QuickCombatOptionsTest, EachListOffersItsEntriesInOrder) {
    struct Case {
        Screen screen;
        QCControl list;
        Items items;
    } cases[] = {
        {Screen::Missions, C::QCType, {"Free Flight", "Dog Fight", "Turkey Shoot"}},
        {Screen::QuickCombat, C::QCType, {"Free Flight", "Dogfight"}},
        {Screen::Missions, C::NumWingmen, {"One", "Two", "Three", "Four", "Five", "None"}},
        {Screen::Missions, C::NumEnemyWingmen, {"One", "Two", "Three", "Four", "Five", "None"}},
        {Screen::Missions, C::EnemyPilotSkillList, {"Rookie", "Veteran", "Ace", "Random"}},
        {Screen::QuickCombat, C::EnemyGroundSkillList, {"Rookie", "Veteran", "Ace"}},
        {Screen::QuickCombat, C::FlakGunnersSkillList, {"Low", "Medium", "High"}},
        {Screen::Missions, C::LocationList, {"Field", "2500", "5000", "10000", "15000"}},
        {Screen::QuickCombat, C::LocationList, {"Runway", "2500", "5000", "10000", "15000"}},
        {Screen::QuickCombat, C::TODList, {"Dawn", "Morning", "Afternoon", "Dusk", "Night"}},
        {Screen::Missions, C::SituationList, {"Normal", "Advantage", "Disadvantage"}},
        {Screen::Missions, C::SeasonsList, {"Spring", "Summer", "Autumn", "Winter"}},
        {Screen::Missions, C::PilotSkillList, {"Rookie", "Veteran", "Ace", "Random"}},
        {Screen::QuickCombat, C::PilotSkillList, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.list));
        Screen_ screen(t, c.screen);
        // An empty expected list means that the screen offers no entries for that control, as with
        // PilotSkillList in QuickCombat.
        EXPECT_EQ(screen.view.items[c.list], c.items);
    }
    // "None" enemy wingmen is one aircraft, "Five" six.
    Screen_ screen(t, Screen::Missions);
    for (const auto& [text, value] : {std::pair{"None", 1}, std::pair{"Five", 6}}) {
        screen.view.setText(C::NumEnemyWingmen, text);
        screen.options.NumEnemyWingmen_Click();
        EXPECT_EQ(t.state.GQCEnemyNumWingmen, value);
    }
    screen.view.setText(C::NumEnemyWingmen, "five");  // no entry: the global stays
    screen.options.NumEnemyWingmen_Click();
    // The 6 is left from the "Five" turn of the loop. The lookup minds case, and a text without an
    // entry neither resets the value nor picks a near match.
    EXPECT_EQ(t.state.GQCEnemyNumWingmen, 6);
}

TEST_F(QuickCombatOptionsTest, TheElevenKeysRoundTripAndAStoredTextThatIsNoNumberTakesItsDefault) {
    Screen_ missions(t, Screen::Missions);
    missions.options.Get_Settings();
    const SharedState& s = t.state;
    // Nine integers here and the two texts below make up the eleven keys. Nothing has been saved
    // yet, so these are the defaults.
    EXPECT_EQ((std::vector<int>{s.GEnemyGroundSkillType, s.GQCNumWingmen, s.GQCEnemyNumWingmen, s.GEnemyPilotSkillType,
                                s.GQCLocationType, s.GFlakSkillType, s.GQCTODType, s.GQCSituationType, s.GQCMissionType}),
              (std::vector<int>{1, 0, 1, 2, 1, 2, 2, 0, 4}));
    EXPECT_EQ(s.GQCEnemyNation, "Britain");
    EXPECT_EQ(s.GEnemyCraft, "SE5a Hispano-Suiza");

    // The values differ from the defaults checked above, so that reading them back later cannot be
    // confused with falling back.
    t.state.GQCNumWingmen = 3;
    t.state.GQCMissionType = 1;
    t.state.GQCType = 0;
    t.state.GQCEnemyNation = "France";
    t.state.GEnemyCraft = "SPAD S.VII";
    ASSERT_TRUE(missions.options.Save_Settings());
    EXPECT_EQ(stored("GQCNumWingmen"), "3");
    EXPECT_EQ(stored("GQCMissionType"), "1");
    EXPECT_EQ(stored("GQCType"), "(absent)");  // CFS3's quick combat keeps its own flight type
    EXPECT_EQ(stored("GEnemyCraft"), "SPAD S.VII");

    // Wiping the state leaves the settings store as the only source, so what returns below was
    // really read from it.
    t.state = SharedState{};
    // Replaces the stored number with a text that cannot be parsed. The load takes the default 1
    // for this key alone, logs the text it found, and still reads the other keys.
    t.settings.set("QELManager", "Settings", "GQCLocationType", "abc");
    Screen_ quickCombat(t, Screen::QuickCombat);
    quickCombat.options.Get_Settings();
    EXPECT_EQ(t.state.GQCNumWingmen, 3);
    // The 0 set earlier was never stored by Missions and went with the old state, so QuickCombat
    // finds no key and takes its default.
    EXPECT_EQ(t.state.GQCType, 4);
    EXPECT_EQ(t.state.GQCEnemyNation, "France");
    EXPECT_EQ(t.state.GQCLocationType, 1);
    EXPECT_NE(logText().find("??Settings: Settings\\GQCLocationType holds \"abc\""), std::string::npos);
}

TEST_F(QuickCombatOptionsTest, TheTimeOfDayFollowsTheCareerHour) {
    struct Case {
        int hour;
        std::string tod;
        int type;
    } cases[] = {{0, "Afternoon", 2}, {3, "Afternoon", 2}, {4, "Dawn", 0}, {13, "Morning", 1},
                 {15, "Afternoon", 2}, {18, "Dusk", 3}, {22, "Night", 4}, {23, "Afternoon", 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hour);
        Screen_ screen(t, Screen::Missions);
        t.state.GHour = c.hour;
        t.state.GMinute = 35;
        // Cleared first to show that opening at hour 22 displays Night without raising either
        // night flag. The click on the list raises them, not the opening.
        t.state.GCampaignNightFlight = t.state.GQCNight = false;
        screen.options.SetControlsFromSettings();
        EXPECT_EQ(screen.view.text(C::TODList), c.tod);
        EXPECT_EQ(t.state.GQCTODType, c.type);
        EXPECT_FALSE(t.state.GCampaignNightFlight || t.state.GQCNight);
        // The career's own time is kept, not a time belonging to the entry shown: 13:35 displays
        // "Morning" and stays 13:35, while a click on "Morning" would give 10:00.
        EXPECT_EQ(t.state.GQCMissionHour, c.hour);
        EXPECT_EQ(t.state.GQCMissionMinute, 35);
    }
    // A flight under way keeps the time chosen.
    Screen_ screen(t, Screen::QuickCombat);
    // GHour is still 23 from the last case and would give Afternoon, type 2. The chosen 4 survives
    // only because the busy flag stops the career hour from being applied.
    t.state.GFlightBusy = true;
    t.state.GQCTODType = 4;
    screen.options.SetControlsFromSettings();
    EXPECT_EQ(t.state.GQCTODType, 4);
}

TEST_F(QuickCombatOptionsTest, TheOpeningShowsTheCareerSeasonAndTheStoredChoices) {
    Screen_ screen(t, Screen::Missions);
    t.state.GMonth = 11;
    t.state.GQCLocationType = 9;  // no entry: "2500" stays
    // The stored number is turned back into its text, the reverse of the click: 6 shows as "Five".
    t.state.GQCEnemyNumWingmen = 6;
    // The opening drops this cover together with choosing the season from month 11, so the old
    // snow is not carried into the flight.
    t.state.GSnowCover = "Full Snow";
    screen.options.SetControlsFromSettings();
    EXPECT_EQ(t.state.GSeason, "Autumn");
    EXPECT_EQ(t.state.GColdSeason, 1);
    EXPECT_EQ(t.state.GSnowCover, "None");
    EXPECT_EQ(t.state.GQCMissionDateText, "4/9/1917");
    EXPECT_EQ(screen.view.text(C::LocationList), "2500");
    EXPECT_EQ(screen.view.text(C::NumEnemyWingmen), "Five");
    // False because the time came from the career; choosing from the list sets it.
    EXPECT_FALSE(screen.options.TimeFromList);
}

// One pilot and stored enemy, with the nation that must result and the aircraft chosen from it.
struct NationCase {
    std::string pilot;
    std::string stored;
    std::string met;
    std::string firstAircraft;
};

TEST_F(QuickCombatOptionsTest, AnAlliedPilotAlwaysMeetsGermanyAndAGermanTheStoredNationButHisOwn) {
    // The first three show the stored nation being overruled for an Allied pilot. The last shows
    // the fallback for a German whose stored enemy is Germany: Britain.
    const NationCase cases[] = {
        {"Britain", "USA", "Germany", "Albatros DIII"},
        {"France", "Britain", "Germany", "Albatros DIII"},
        {"USA", "Germany", "Germany", "Albatros DIII"},
        {"Germany", "France", "France", "SPAD S.VII"},
        {"Germany", "USA", "USA", "Nieuport 28"},
        {"Germany", "Germany", "Britain", "SE5a Hispano-Suiza"},
    };
    for (const NationCase& c : cases) {
        SCOPED_TRACE(c.pilot + " against " + c.stored);
        Screen_ screen(t, Screen::QuickCombat);
        t.state.GPlayerNation = c.pilot;
        t.state.GQCEnemyNation = c.stored;
        // A real aircraft of the fixture's Germany, so it would be a valid choice in the first
        // three cases. The first aircraft still replaces it.
        t.state.GEnemyCraft = "Fokker D.VII";  // whatever the store held
        // Set before openEnemy(), which looks at the flight type: with "Free Flight" the nation
        // list would show "None" instead.
        screen.view.setText(C::QCType, "Dogfight");
        screen.options.openEnemy();
        EXPECT_EQ(t.state.GQCEnemyNation, c.met);
        EXPECT_EQ(screen.view.text(C::NationsList), c.met);
        EXPECT_EQ(t.state.GEnemyCraft, c.firstAircraft);
        EXPECT_EQ(screen.view.text(C::EnemyAircraftList), c.firstAircraft);
    }
    // No turn of the loop may have raised a message box.
    EXPECT_EQ(boxes(), std::vector<std::string>{});

    // A free flight shows no nation; the enemy stays chosen behind it.
    Screen_ screen(t, Screen::Missions);
    // The last case left a German pilot in the state.
    t.state.GPlayerNation = "Britain";
    screen.view.setText(C::QCType, "Free Flight");
    screen.options.openEnemy();
    EXPECT_EQ(screen.view.text(C::NationsList), "None");
    EXPECT_EQ(t.state.GQCEnemyNation, "Germany");
    EXPECT_EQ(screen.view.items[C::EnemyAircraftList], (Items{"Albatros DIII", "Fokker D.VII"}));
    // This global takes the model name, while GEnemyCraft takes the name shown in the list.
    EXPECT_EQ(t.state.GQCEnemyAircraft, "AlbatrosD3");
    // The skins are filled for the hidden enemy too, so they are ready if the flight type changes.
    EXPECT_EQ(screen.skins.list(SkinSide::Enemy).items, (Items{"AlbatrosD3_J11.dds", "Default Skin"}));
}

TEST_F(QuickCombatOptionsTest, ADogFightByAGermanPilotAgainstFranceFliesBritishAircraft) {
    Screen_ screen(t, Screen::Missions);
    t.state.GPlayerNation = "Germany";
    t.state.GQCEnemyNation = "France";
    screen.view.setText(C::QCType, "Free Flight");
    screen.options.openEnemy();
    // The free flight click sets the starting point: the nation list must be disabled here for its
    // return below to mean anything.
    screen.options.QCType_Click();
    EXPECT_FALSE(screen.view.isEnabled(C::NationsList));

    screen.view.setText(C::QCType, "Dog Fight");
    // This click is what turns France into Britain. Nation, aircraft list, chosen aircraft and
    // model all have to change together, or the flight would mix French and British values.
    screen.options.QCType_Click();
    EXPECT_EQ(t.state.GQCMissionType, 0);
    EXPECT_EQ(screen.view.text(C::NationsList), "Britain");
    EXPECT_EQ(t.state.GQCEnemyNation, "Britain");
    EXPECT_EQ(screen.view.items[C::EnemyAircraftList], (Items{"SE5a Hispano-Suiza", "Sopwith Camel F.1"}));
    EXPECT_EQ(t.state.GEnemyCraft, "SE5a Hispano-Suiza");
    EXPECT_EQ(t.state.GQCEnemyAircraft, "SE5a");
    EXPECT_EQ(screen.view.text(C::Against), "Against:");
    for (const QCControl c : {C::NationsList, C::EnemyAircraftList, C::EnemySkinList, C::SituationList, C::Against})
        EXPECT_TRUE(screen.view.isEnabled(c));
    EXPECT_EQ(boxes(), std::vector<std::string>{});
}

TEST_F(QuickCombatOptionsTest, ATurkeyShootShowsDisadvantageButKeepsTheStoredSituation) {
    Screen_ screen(t, Screen::Missions);
    // Stored as 0, "Normal", so that a Disadvantage leaking into the global would be seen in the
    // save.
    t.state.GQCSituationType = 0;
    screen.options.SetControlsFromSettings();
    screen.view.setText(C::QCType, "Turkey Shoot");
    screen.options.QCType_Click();
    EXPECT_EQ(t.state.GQCMissionType, 1);
    // Only the control's text changes. Were the global changed with it, the save below would
    // overwrite the player's own choice with one forced by the flight type.
    EXPECT_EQ(screen.view.text(C::SituationList), "Disadvantage");
    EXPECT_FALSE(screen.view.isEnabled(C::SituationList));
    EXPECT_TRUE(screen.view.isEnabled(C::EnemyPilotSkillList));
    ASSERT_TRUE(screen.options.Save_Settings());
    EXPECT_EQ(stored("GQCSituationType"), "0");
}

TEST_F(QuickCombatOptionsTest, CFS3sQuickCombatTurnsAFreeFlightIntoADogfightByANation) {
    Screen_ screen(t, Screen::QuickCombat);
    t.state.GQCEnemyNation = "Germany";
    screen.view.setText(C::QCType, "Free Flight");
    screen.options.QCType_Click();
    EXPECT_EQ(t.state.GQCType, 4);
    EXPECT_EQ(screen.view.againstColour, AgainstColour::Dimmed);
    EXPECT_FALSE(screen.view.isEnabled(C::EnemyAircraftList));

    // Naming a nation is enough to leave the free flight: the handler changes the flight type and
    // its text, then picks the nation's first aircraft.
    screen.view.setText(C::NationsList, "Germany");
    screen.options.NationsList_Click();
    EXPECT_EQ(t.state.GQCType, 0);
    EXPECT_EQ(screen.view.text(C::QCType), "Dogfight");
    EXPECT_EQ(screen.view.text(C::EnemyAircraftList), "Albatros DIII");
    EXPECT_EQ(screen.view.againstColour, AgainstColour::Normal);

    // The way back: the type returns to 4, the enemy count to 1 and the aircraft box to "List".
    // GQCEnemyNation keeps "Germany", so "None" is something shown and never the stored enemy.
    screen.view.setText(C::NationsList, "None");
    screen.options.NationsList_Click();
    EXPECT_EQ(t.state.GQCType, 4);
    EXPECT_EQ(t.state.GQCEnemyNumWingmen, 1);
    EXPECT_EQ(screen.view.text(C::EnemyAircraftList), "List");
    EXPECT_EQ(t.state.GQCEnemyNation, "Germany");
}

TEST_F(QuickCombatOptionsTest, TheLoadsStepByFiveWithinZeroAndAHundredAndTheRangeRoundsHalvesToEven) {
    Screen_ screen(t, Screen::QuickCombat);
    t.state.GAircraftRange = "150";
    struct Case {
        std::string box;
        bool up;
        std::string after;
    } cases[] = {{"0", false, "0"}, {"100", true, "100"}, {"33", true, "38"}, {"97", false, "92"}, {"98", true, "100"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        screen.view.setText(C::FuelPercent, c.box);
        c.up ? screen.options.FuelPercentUp_Click() : screen.options.FuelPercentDn_Click();
        EXPECT_EQ(screen.view.text(C::FuelPercent), c.after);
        EXPECT_EQ(t.state.GFuelPercentage, std::stoi(c.after));
        screen.view.setText(C::AmmoPercent, c.box);
        c.up ? screen.options.AmmoPercentUp_Click() : screen.options.AmmoPercentDn_Click();
        EXPECT_EQ(t.state.GAmmoPercentage, std::stoi(c.after));
    }
    // The click adds five first, so 0 gives 5% of 150 and 10 gives 15%. A half goes to the even
    // neighbour: 7.5 to 8 but 22.5 to 22, where rounding halves up would give 23.
    for (const auto& [fuel, range] : {std::pair{"0", "8"}, std::pair{"10", "22"}}) {  // 7.5 and 22.5 miles
        screen.view.setText(C::FuelPercent, fuel);
        screen.options.FuelPercentUp_Click();
        EXPECT_EQ(screen.view.text(C::Range), range);
    }
}

TEST_F(QuickCombatOptionsTest, PayloadsOnlyInTheLaterSlotsShowNoneWithoutOfferingIt) {
    Screen_ screen(t, Screen::Missions);
    SharedState& s = t.state;
    // With the first two slots empty, "None" is shown as the text but is not one of the items.
    s.GPayload1 = s.GPayload2 = 0;
    s.GPayloadNumbers[3] = 3, s.GPayloadNames[3] = "Le Prieur rockets";
    s.GPayloadNumbers[5] = 5, s.GPayloadNames[5] = "Cooper bombs";
    s.GPayloadNumbers[6] = 6, s.GPayloadNames[6] = "Cooper bombs";  // a later slot of one name wins
    screen.options.FillPayloadList();
    // Slots of the same name are each listed, though the text cannot tell them apart when it is
    // chosen.
    EXPECT_EQ(screen.view.items[C::PayloadList], (Items{"Le Prieur rockets", "Cooper bombs", "Cooper bombs"}));
    EXPECT_EQ(screen.view.text(C::PayloadList), "None");
    EXPECT_TRUE(screen.view.isEnabled(C::LoadoutLabel));
    // The text is turned back into a number through the slots: "Cooper bombs" fits slots 5 and 6
    // and gives 6. "None" gives 0 although the list does not offer it.
    for (const auto& [text, number] : {std::pair{"Cooper bombs", 6}, std::pair{"None", 0}, std::pair{"Le Prieur rockets", 3}}) {
        screen.view.setText(C::PayloadList, text);
        screen.options.PayloadList_Click();
        EXPECT_EQ(s.GPlayerPayload, number);
    }

    // A payload in the first slot changes the rule: "None" now joins the items, after the
    // payloads.
    s.GPayload1 = 12, s.GPayloadNames[1] = "Bombs";
    // Only the numbers are cleared. The names stay behind, so the next list shows that a slot
    // counts as empty by its number.
    for (int slot = 3; slot <= 7; ++slot) s.GPayloadNumbers[static_cast<size_t>(slot)] = 0;
    screen.options.FillPayloadList();
    EXPECT_EQ(screen.view.items[C::PayloadList], (Items{"Bombs", "None"}));
    // With no payload left in any slot the list is emptied and disabled.
    s.GPayload1 = 0;
    screen.options.FillPayloadList();
    EXPECT_TRUE(screen.view.items[C::PayloadList].empty());
    EXPECT_FALSE(screen.view.isEnabled(C::PayloadList));
}

TEST_F(QuickCombatOptionsTest, NightSetsBothNightFlagsAndAnyOtherTimeClearsThem) {
    Screen_ screen(t, Screen::Missions);
    screen.view.setText(C::TODList, "Night");
    screen.options.TODList_Click();
    EXPECT_TRUE(t.state.GCampaignNightFlight && t.state.GQCNight);
    // The click replaces the career time with the entry's own, 23 for Night, and TimeFromList
    // records that it came from here.
    EXPECT_EQ(t.state.GQCMissionHour, 23);
    EXPECT_TRUE(screen.options.TimeFromList);
    // Follows Night on the same screen, so both flags are really set when this click has to clear
    // them.
    screen.view.setText(C::TODList, "Morning");
    screen.options.TODList_Click();
    EXPECT_FALSE(t.state.GCampaignNightFlight || t.state.GQCNight);
    EXPECT_EQ(t.state.GQCTODType, 1);
    EXPECT_EQ(t.state.GQCMissionHour, 10);
    EXPECT_EQ(t.state.GQCMissionMinute, 0);
}

TEST_F(QuickCombatOptionsTest, ASeasonAlwaysStartsWithoutSnowAndMovesTheFlightDate) {
    Screen_ screen(t, Screen::Missions);
    struct Case {
        std::string season;
        Items covers;
        std::string date;
        int cold;
    } cases[] = {
        {"Winter", {"None", "Light Snow", "Medium Snow", "Full Snow"}, "10/9/1917", 1},
        {"Winter", {"None", "Light Snow", "Medium Snow", "Full Snow"}, "10/9/1917", 1},
        {"Autumn", {"None", "Light Snow"}, "10/9/1917", 1},
        {"Summer", {"None"}, "04/9/1917", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.season);
        // Chosen before the season, so that a cover left over from earlier would show up in the
        // checks below.
        screen.view.setText(C::SeasonTypeList, "Full Snow");
        screen.options.SeasonTypeList_Click();
        screen.view.setText(C::SeasonsList, c.season);
        screen.options.SeasonsList_Click();
        EXPECT_EQ(screen.view.items[C::SeasonTypeList], c.covers);
        EXPECT_EQ(screen.view.text(C::SeasonTypeList), "None");
        EXPECT_EQ(t.state.GSnowCover, "None");
        EXPECT_EQ(t.state.GQCMissionDateText, c.date);
        EXPECT_EQ(t.state.GColdSeason, c.cold);
        EXPECT_EQ(t.state.GSeason, c.season);
    }
}

} // namespace
} // namespace qel
