#pragma once
// The option set of the two quick-combat screens without their widgets: the
// flight type, numbers, skills, flak, start, time of day, situation, season
// and snow, enemy nation and aircraft, fuel, ammunition and payload. Each
// option lives in a shared global; eleven of them persist in the settings
// store (quick_combat_options_table.h).
//
// Each screen owns one QuickCombatOptions beside its QuickFlightReaders and
// QuickFlightSkins, and forwards every option control's click to the handler
// of the same name. At an opening it calls, in order: fillLists (once, after
// building its controls), Get_Settings, SetControlsFromSettings, its own
// player aircraft steps with FillPayloadList, openEnemy, QCType_Click, then
// showLoads. Its launch calls Save_Settings before a flight and
// SetControlsFromSettings after it; "Main Menu" calls Save_Settings.
//
// A list's click compares the list's text with the entries in list order,
// exactly and with case, and sets the option's global to the matching
// entry's value; a text that matches none leaves the global as it was.

#include "data/quick_flight_screen.h"
#include "quickcombat/quick_combat_view.h"

#include <string>

namespace qel {

struct AppContext;
class QuickFlightSkins;

class QuickCombatOptions {
public:
    QuickCombatOptions(AppContext& ctx, QuickFlightScreen screen, QuickCombatView& view, QuickFlightReaders& readers,
                       QuickFlightSkins& skins);

    // Puts every option list's entries into its control (the nations,
    // aircraft, snow and payload lists are filled at run time).
    void fillLists();

    // The eleven persisted options from the store into their globals; a
    // stored integer that is not a 16-bit number takes its default with a
    // "??" line in the runtime log.
    void Get_Settings();
    // The eleven options from their globals to the store; false (with a "!!"
    // line) when the store did not take them all.
    bool Save_Settings();
    // The lists from the globals, and the time of day (on the main menu's
    // screen also the flight's date, time and season) from the career clock.
    void SetControlsFromSettings();

    // The enemy nation and aircraft at an opening: an Allied pilot meets
    // "Germany", a German pilot the stored nation unless it is his own, then
    // "Britain"; the enemy aircraft is the first of that nation's list.
    void openEnemy();
    // FuelPercent, AmmoPercent and Range from the globals.
    void showLoads();
    // SeasonTypeList emptied, then "None" added and shown (GSnowCover too),
    // then the covers GSeason offers.
    void fillSnowCovers();

    void QCType_Click();
    void NumWingmen_Click();
    void NumEnemyWingmen_Click();
    void EnemyPilotSkillList_Click();
    void EnemyGroundSkillList_Click();
    void FlakGunnersSkillList_Click();
    void LocationList_Click();
    void TODList_Click();
    void SituationList_Click();
    void NationsList_Click();
    void EnemyAircraftList_Click();
    void SeasonsList_Click();
    void SeasonTypeList_Click();
    void FuelPercentUp_Click();
    void FuelPercentDn_Click();
    void AmmoPercentUp_Click();
    void AmmoPercentDn_Click();
    void PayloadList_Click();
    void PilotSkillList_Click();  // the main menu's screen only

    // The player aircraft's payloads (the record reader's seven slots) into
    // PayloadList, which then shows "None".
    void FillPayloadList();

    // The estimated range of the player's aircraft at GFuelPercentage, in
    // miles: the record's range times the load, a half rounded to even.
    int estimatedRange() const;

    // Screen members of the main menu's screen.
    int PlayerFlightSkill = 2;  // the player's own flight's AI skill, 1..4
    bool TimeFromList = false;  // the flight's time came from TODList, not the career clock

private:
    bool missions() const { return m_screen == QuickFlightScreen::Missions; }
    void chooseEntry(QCControl control);
    void showValue(QCControl control);
    void refillEnemyAircraft();
    void readEnemyAircraft();
    void fillEnemySkins();
    void missionsFlightType(const std::string& type);
    void quickCombatFlightType(const std::string& type);
    void stepLoad(QCControl box, int step);

    AppContext& m_ctx;
    QuickFlightScreen m_screen;
    QuickCombatView& m_view;
    QuickFlightReaders& m_readers;
    QuickFlightSkins& m_skins;
};

} // namespace qel
