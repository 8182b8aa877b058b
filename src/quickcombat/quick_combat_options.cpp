/*
 * Ties the option boxes of a quick flight screen to the shared state, using tables that pair each
 * entry's text with a stored value. Get_Settings loads the saved options into the state,
 * SetControlsFromSettings shows them, the click handlers turn a chosen text back into state, and
 * Save_Settings writes the state out again. The enemy side is a chain: the nation fills the
 * aircraft list, the aircraft selects the record and the skins, so each step needs the box text
 * left by the one before. missions() marks the main menu's screen, which keeps its own flight
 * type, clock and date.
 */
#include "quickcombat/quick_combat_options.h"

#include "data/aircraft_lists.h"
#include "data/quick_flight_aircraft.h"
#include "platform/clock.h"
#include "platform/runtime_log.h"
#include "platform/settings_store.h"
#include "quickcombat/quick_combat_options_table.h"
#include "quickcombat/quick_flight_skins.h"
#include "shell/settings_reader.h"
#include "state/app_context.h"
#include "state/shared_state.h"
#include "state/vb.h"

#include <algorithm>
#include <array>

namespace qel {

namespace {

using C = QCControl;

constexpr std::string_view AGAINST = "Against:";
// Both shown and compared with the text of the flight type box, so it has to match the table entry
// letter for letter.
constexpr std::string_view FREE_FLIGHT = "Free Flight";
constexpr std::string_view NO_NATION = "None";
constexpr std::string_view GERMANY = "Germany";
constexpr std::string_view BRITAIN = "Britain";
constexpr std::string_view NO_PAYLOAD = "None";
// Percentage points that one click on a fuel or ammunition arrow adds or takes away.
constexpr int LOAD_STEP = 5;
constexpr int LOAD_MAX = 100;
// Slots count from 1, so the payload arrays are indexed 1 to 7 and their element 0 is not used
// here.
constexpr int PAYLOAD_SLOTS = 7;

// The enemy controls a flight type turns on and off.
constexpr std::array<QCControl, 3> ENEMY_CONTROLS{C::EnemyAircraftList, C::NumEnemyWingmen, C::EnemySkinList};

// The nation an Allied pilot meets, and a German one when his enemy would be his own.
std::string_view opposingDefault(const SharedState& s) { return s.GPlayerNation != GERMANY ? GERMANY : BRITAIN; }

// The enemy aircraft list as the aircraft readers fill it. It notes the
// first aircraft, since the main menu's screen's reader leaves the text empty.
class EnemyListSink : public ListSink {
public:
    explicit EnemyListSink(QuickCombatView& view) : m_view(view) {}
    void clear() override { m_view.clearItems(C::EnemyAircraftList); }
    void addItem(std::string_view item) override {
        // Only the first item is kept, and clear does not reset it, so refillEnemyAircraft makes a
        // new sink for each refill.
        if (m_first.empty()) m_first = item;
        m_view.addItem(C::EnemyAircraftList, item);
    }
    void setText(std::string_view text) override { m_view.setText(C::EnemyAircraftList, text); }
    const std::string& first() const { return m_first; }

private:
    QuickCombatView& m_view;
    std::string m_first;
};

// The payload number of slot 1..7: GPayload1, GPayload2, then GPayloadNumbers.
int payloadNumber(const SharedState& s, int slot) {
    if (slot == 1) return s.GPayload1;
    if (slot == 2) return s.GPayload2;
    // Slots 3 to 7 use their own number as the index; elements 1 and 2 are not read, because the
    // two separate globals stand for those slots.
    return s.GPayloadNumbers[static_cast<size_t>(slot)];
}

} // namespace

QuickCombatOptions::QuickCombatOptions(AppContext& ctx, QuickFlightScreen screen, QuickCombatView& view,
                                       QuickFlightReaders& readers, QuickFlightSkins& skins)
    : m_ctx(ctx), m_screen(screen), m_view(view), m_readers(readers), m_skins(skins) {}

void QuickCombatOptions::fillLists() {
    for (const QCOptionList& list : quickCombatLists(m_screen)) {
        // Clearing first lets the lists be filled again without doubling their entries.
        m_view.clearItems(list.control);
        for (const QCEntry& entry : list.entries) m_view.addItem(list.control, entry.text);
    }
}

void QuickCombatOptions::Get_Settings() {
    SharedState& s = m_ctx.state;
    for (const QCSettingRow& row : quickCombatSettings(m_screen)) {
        // A row carries either an integer setting or a text setting, each with the state member it
        // belongs to. A row without an integer is taken to have a text, which is used without a
        // test.
        if (row.integer)
            s.*row.integerGlobal = readSetting(m_ctx, *row.integer);
        else
            s.*row.textGlobal = readSetting(m_ctx, *row.text);
    }
}

bool QuickCombatOptions::Save_Settings() {
    const SharedState& s = m_ctx.state;
    m_ctx.settings.beginBatch();
    bool saved = true;
    for (const QCSettingRow& row : quickCombatSettings(m_screen)) {
        // The write stands before "&& saved" so that it still runs after an earlier failure: one
        // bad row does not keep the later ones from being written, yet the result stays false.
        if (row.integer)
            saved = writeSetting(m_ctx, *row.integer, s.*row.integerGlobal) && saved;
        else
            saved = writeSetting(m_ctx, *row.text, s.*row.textGlobal) && saved;
    }
    // endBatch comes first in the expression for the same reason: the batch that was begun is
    // ended even when a row failed.
    saved = m_ctx.settings.endBatch() && saved;
    if (!saved) m_ctx.log.error("Quick combat options could not be saved in the settings store");
    return saved;
}

void QuickCombatOptions::SetControlsFromSettings() {
    SharedState& s = m_ctx.state;
    if (missions()) {
        // Until a time or season is clicked, the flight uses the career's hour, minute and date;
        // TODList_Click sets this flag again.
        TimeFromList = false;
        s.GQCMissionHour = s.GHour;
        s.GQCMissionMinute = s.GMinute;
        s.GQCMissionDateText = s.GMissionDateText;
    }
    // While GFlightBusy is set, the time of day, season and snow cover are neither worked out anew
    // nor shown again.
    if (!s.GFlightBusy) {
        // The career hour gives the time of day; the night hours set no
        // night flag here, and the small hours keep the afternoon.
        const QCOptionList& times = *quickCombatList(m_screen, C::TODList);
        // The entry with value 2 serves an hour that lies in no entry's range, so the table must
        // hold it. The loop below does not stop at a match: if two ranges shared an hour, the
        // later entry would win.
        const QCEntry* time = entryOfValue(times, 2);
        for (const QCEntry& entry : times.entries)
            if (s.GHour >= entry.careerFrom && s.GHour <= entry.careerTo) time = &entry;
        s.GQCTODType = time->value;
        m_view.setText(C::TODList, time->text);
        if (missions()) {
            const QCOptionList& seasons = *quickCombatList(m_screen, C::SeasonsList);
            for (const QCEntry& entry : seasons.entries) {
                // Both ends of the range count. A month outside every range leaves GSeason and
                // GColdSeason as they were, and the box then shows that older season.
                if (s.GMonth < entry.careerFrom || s.GMonth > entry.careerTo) continue;
                s.GSeason = std::string(entry.text);
                s.GColdSeason = entry.value;
            }
            m_view.setText(C::SeasonsList, s.GSeason);
            s.GSnowCover = std::string(SNOW_NONE);
            m_view.setText(C::SeasonTypeList, SNOW_NONE);
        }
    }
    for (const QCControl control : {C::SituationList, C::NumWingmen, C::NumEnemyWingmen, C::FlakGunnersSkillList,
                                    C::EnemyPilotSkillList, C::EnemyGroundSkillList})
        showValue(control);
    // On the main menu's screen a start without an entry shows 2500 feet.
    if (missions()) m_view.setText(C::LocationList, "2500");
    showValue(C::LocationList);
}

void QuickCombatOptions::showValue(QCControl control) {
    // The lists differ by screen; a control without a list on this one is passed over, so callers
    // need not ask which screen is open.
    const QCOptionList* list = quickCombatList(m_screen, control);
    if (!list) return;
    // A list that names no global keeps its value in PlayerFlightSkill; chooseEntry makes the same
    // choice when it stores.
    const int value = list->global ? m_ctx.state.*list->global : PlayerFlightSkill;
    // A value that matches no entry leaves the box text alone, which is what lets a caller put a
    // default there beforehand.
    if (const QCEntry* entry = entryOfValue(*list, value)) m_view.setText(control, entry->text);
}

// The reverse of showValue: looks up the box text in the control's list and stores the entry's
// value. A text that is not an entry changes nothing, so the state keeps its last valid choice.
void QuickCombatOptions::chooseEntry(QCControl control) {
    const QCOptionList* list = quickCombatList(m_screen, control);
    if (!list) return;
    const QCEntry* entry = entryOfText(*list, m_view.text(control));
    if (!entry) return;
    if (list->global)
        m_ctx.state.*list->global = entry->value;
    else
        PlayerFlightSkill = entry->value;
}

void QuickCombatOptions::NumWingmen_Click() { chooseEntry(C::NumWingmen); }
void QuickCombatOptions::NumEnemyWingmen_Click() { chooseEntry(C::NumEnemyWingmen); }
void QuickCombatOptions::EnemyPilotSkillList_Click() { chooseEntry(C::EnemyPilotSkillList); }
void QuickCombatOptions::EnemyGroundSkillList_Click() { chooseEntry(C::EnemyGroundSkillList); }
void QuickCombatOptions::FlakGunnersSkillList_Click() { chooseEntry(C::FlakGunnersSkillList); }
void QuickCombatOptions::LocationList_Click() { chooseEntry(C::LocationList); }
void QuickCombatOptions::SituationList_Click() { chooseEntry(C::SituationList); }
void QuickCombatOptions::PilotSkillList_Click() { chooseEntry(C::PilotSkillList); }
// Snow cover is stored as the text itself, with no table lookup.
void QuickCombatOptions::SeasonTypeList_Click() { m_ctx.state.GSnowCover = m_view.text(C::SeasonTypeList); }

void QuickCombatOptions::TODList_Click() {
    SharedState& s = m_ctx.state;
    // The flags are cleared before the lookup, so even a text that matches no entry ends a night
    // flight chosen earlier.
    s.GCampaignNightFlight = false;
    // Only "Night" sets the night flags, so every other time clears both:
    // the airfield staging reads them together.
    s.GQCNight = false;
    if (missions()) TimeFromList = true;
    const QCOptionList& times = *quickCombatList(m_screen, C::TODList);
    const QCEntry* entry = entryOfText(times, m_view.text(C::TODList));
    if (!entry) return;
    s.GQCTODType = entry->value;
    if (missions()) {
        // For a time of day, flightClock is the hour the mission starts at; the minute is reset so
        // none is left over from the career time.
        s.GQCMissionHour = entry->flightClock;
        s.GQCMissionMinute = 0;
    }
    // The test is on the value, not the text, so any entry sharing the value of "Night" would
    // count as night too. The table must hold a "Night" entry, since the lookup result is used
    // without a test.
    if (entry->value == entryOfText(times, "Night")->value) s.GCampaignNightFlight = s.GQCNight = true;
}

void QuickCombatOptions::SeasonsList_Click() {
    SharedState& s = m_ctx.state;
    s.GSeason = m_view.text(C::SeasonsList);
    const QCOptionList& seasons = *quickCombatList(m_screen, C::SeasonsList);
    // An unknown season text is still kept in GSeason, but the cold flag and the mission date then
    // stay as they were.
    if (const QCEntry* entry = entryOfText(seasons, s.GSeason)) {
        s.GColdSeason = entry->value;
        if (missions())
            s.GQCMissionDateText = (entry->flightClock < 10 ? "0" : "") + std::to_string(entry->flightClock) + "/" +
                                   std::to_string(s.GDay) + "/" + std::to_string(s.GYear);
    }
    fillSnowCovers();
}

// Offers the snow covers that fit GSeason and goes back to none, so a cover picked for winter
// cannot stay chosen after a change of season. Seasons other than "Autumn" and "Winter" get the
// single entry for no snow. GSeason must be set before the call.
void QuickCombatOptions::fillSnowCovers() {
    SharedState& s = m_ctx.state;
    m_view.clearItems(C::SeasonTypeList);
    m_view.addItem(C::SeasonTypeList, SNOW_NONE);
    m_view.setText(C::SeasonTypeList, SNOW_NONE);
    s.GSnowCover = std::string(SNOW_NONE);
    for (const SnowCoverRow& cover : snowCovers())
        if ((s.GSeason == "Autumn" && cover.inAutumn) || (s.GSeason == "Winter" && cover.inWinter))
            m_view.addItem(C::SeasonTypeList, cover.text);
}

void QuickCombatOptions::refillEnemyAircraft() {
    const std::string nation = m_view.text(C::NationsList);
    EnemyListSink list(m_view);
    // Both readers are asked in turn with the same nation and the same sink.
    fillAircraftList(m_ctx, m_screen, AircraftListMember::FillEnemyAircraftList, nation, list);
    fillAircraftList(m_ctx, m_screen, AircraftListMember::FillEnemyPackAircraftList, nation, list);
    // The new nation's first aircraft, whichever reader filled the list:
    // an empty text would look the enemy up by the last nation's model.
    if (m_view.text(C::EnemyAircraftList).empty() && !list.first().empty())
        m_view.setText(C::EnemyAircraftList, list.first());
    // Taken from the box only after the fallback above, so the state names the aircraft that is
    // shown.
    m_ctx.state.GEnemyCraft = m_view.text(C::EnemyAircraftList);
}

void QuickCombatOptions::readEnemyAircraft() { ReadEnemyAircraftRecord(m_ctx, m_readers, m_view.text(C::NationsList)); }

void QuickCombatOptions::fillEnemySkins() { m_skins.FillEnemySkinList(m_view.text(C::EnemyAircraftList)); }

// Makes the stored enemy nation fit the player's side, then fills the enemy boxes from it. A
// German player whose stored enemy is Germany gets Britain, and any other enemy nation is kept; a
// player of any other nation ends up against Germany.
void QuickCombatOptions::openEnemy() {
    SharedState& s = m_ctx.state;
    const auto show = [&] {
        m_view.setText(C::NationsList, s.GQCEnemyNation);
        m_view.setText(C::Against, AGAINST);
        refillEnemyAircraft();
    };
    if (s.GQCEnemyNation == s.GPlayerNation) {
        s.GQCEnemyNation = std::string(opposingDefault(s));
        show();
    }
    if (s.GPlayerNation != GERMANY && s.GQCEnemyNation != GERMANY) {
        s.GQCEnemyNation = std::string(GERMANY);
        show();
    }
    // The real nation has to stand in the box while the list and the record are read, because both
    // take it from there. Only afterwards may "None" replace it for a free flight.
    m_view.setText(C::NationsList, s.GQCEnemyNation);
    refillEnemyAircraft();
    readEnemyAircraft();
    m_view.setText(C::NationsList, m_view.text(C::QCType) == FREE_FLIGHT ? NO_NATION : std::string_view(s.GQCEnemyNation));
    m_view.setText(C::EnemyAircraftList, s.GEnemyCraft);
    fillEnemySkins();
}

void QuickCombatOptions::QCType_Click() {
    const std::string type = m_view.text(C::QCType);
    if (missions())
        missionsFlightType(type);
    else
        quickCombatFlightType(type);
}

void QuickCombatOptions::missionsFlightType(const std::string& type) {
    SharedState& s = m_ctx.state;
    const QCEntry* entry = entryOfText(*quickCombatList(m_screen, C::QCType), type);
    if (!entry) return;
    s.GQCMissionType = entry->value;
    m_view.setText(C::Against, AGAINST);
    if (type == FREE_FLIGHT) {
        // Only the box says "None"; GQCEnemyNation keeps its nation.
        m_view.setText(C::NationsList, NO_NATION);
        for (const QCControl control : ENEMY_CONTROLS) m_view.setEnabled(control, false);
        for (const QCControl control : {C::SituationList, C::EnemyPilotSkillList, C::NationsList, C::Against})
            m_view.setEnabled(control, false);
        return;
    }
    for (const QCControl control : ENEMY_CONTROLS) m_view.setEnabled(control, true);
    m_view.setText(C::NationsList, s.GQCEnemyNation);
    const bool turkeyShoot = entry->value == 1;
    if (turkeyShoot) {
        // The text is what the mission file reads; the stored situation stays.
        m_view.setText(C::SituationList, "Disadvantage");
        m_view.setEnabled(C::SituationList, false);
    } else {
        m_view.setEnabled(C::SituationList, true);
    }
    m_view.setEnabled(C::EnemyPilotSkillList, true);
    m_view.setEnabled(C::NationsList, true);
    // The flight is flown against the side's default nation: the enemy list,
    // its record and GQCEnemyNation follow it as a nation click makes them.
    m_view.setText(C::NationsList, opposingDefault(s));
    // The handler takes the nation from the box, so the text must be set before this call.
    NationsList_Click();
    m_view.setEnabled(C::Against, true);
}

// Unlike missionsFlightType, this neither refills the enemy list nor reads a record; it sets the
// type and switches the enemy controls.
void QuickCombatOptions::quickCombatFlightType(const std::string& type) {
    SharedState& s = m_ctx.state;
    const QCEntry* entry = entryOfText(*quickCombatList(m_screen, C::QCType), type);
    if (!entry) return;
    s.GQCType = entry->value;
    m_view.setText(C::Against, AGAINST);
    const bool freeFlight = type == FREE_FLIGHT;
    if (freeFlight) m_view.setText(C::NationsList, NO_NATION);
    for (const QCControl control : ENEMY_CONTROLS) m_view.setEnabled(control, !freeFlight);
    m_view.setAgainstColour(freeFlight ? AgainstColour::Dimmed : AgainstColour::Normal);
    // GQCEnemyNation was not touched by the free flight, so leaving it brings the former enemy
    // nation back into the box.
    if (!freeFlight) m_view.setText(C::NationsList, s.GQCEnemyNation);
}

void QuickCombatOptions::NationsList_Click() {
    SharedState& s = m_ctx.state;
    const std::string nation = m_view.text(C::NationsList);
    // Choosing no nation on this screen means a free flight, so the flight type follows the
    // nation. The early return leaves GQCEnemyNation alone, and quickCombatFlightType can show it
    // again later.
    if (!missions() && nation == NO_NATION) {
        m_view.clearItems(C::EnemyAircraftList);
        m_view.setText(C::EnemyAircraftList, "List");
        // The value 1 goes with the text "None" set below; the two are written side by side here,
        // without the table.
        s.GQCEnemyNumWingmen = 1;
        m_view.setText(C::NumEnemyWingmen, "None");
        m_view.setText(C::Against, AGAINST);
        m_view.setText(C::NationsList, NO_NATION);
        s.GQCType = 4;
        m_view.setText(C::QCType, FREE_FLIGHT);
        for (const QCControl control : ENEMY_CONTROLS) m_view.setEnabled(control, false);
        m_view.setAgainstColour(AgainstColour::Dimmed);
        return;
    }
    m_view.setText(C::Against, AGAINST);
    // The order matters: the refill sets the aircraft text and GEnemyCraft, and the record and the
    // skins are then read for that aircraft.
    refillEnemyAircraft();
    readEnemyAircraft();
    fillEnemySkins();
    if (!missions()) {
        // Picking a real nation ends a free flight, but it also turns whatever other type was
        // chosen into "Dogfight".
        s.GQCType = 0;
        m_view.setText(C::QCType, "Dogfight");
    }
    s.GQCEnemyNation = nation;
    if (!missions()) {
        for (const QCControl control : ENEMY_CONTROLS) m_view.setEnabled(control, true);
        m_view.setAgainstColour(AgainstColour::Normal);
    }
}

void QuickCombatOptions::EnemyAircraftList_Click() {
    m_view.setPointer(QCPointer::Hourglass);
    // The record reader is handed the nation but not the aircraft, so the new choice has to be in
    // the state before it runs.
    m_ctx.state.GEnemyCraft = m_view.text(C::EnemyAircraftList);
    readEnemyAircraft();
    fillEnemySkins();
    m_view.setPointer(QCPointer::NoDrop);
    // Waiting events are handled last, when the aircraft, its record and its skins already agree,
    // since another handler may run in here.
    m_ctx.clock.processEvents();
}

int QuickCombatOptions::estimatedRange() const {
    const SharedState& s = m_ctx.state;
    // Scales the aircraft's full range by the fuel carried: a range of 300 with 75 percent fuel
    // gives 225. Dividing by 100.0 keeps the fraction until CInt makes a whole number.
    return vb::CInt(vb::Val(s.GAircraftRange) * s.GFuelPercentage / 100.0);
}

void QuickCombatOptions::showLoads() {
    const SharedState& s = m_ctx.state;
    m_view.setText(C::FuelPercent, std::to_string(s.GFuelPercentage));
    m_view.setText(C::AmmoPercent, std::to_string(s.GAmmoPercentage));
    m_view.setText(C::Range, std::to_string(estimatedRange()));
}

// Steps from whatever the box holds, so a stored 33 goes 38, 43 ... 98, 100.
void QuickCombatOptions::stepLoad(QCControl box, int step) {
    SharedState& s = m_ctx.state;
    // The clamp makes the last step shorter at both ends: 98 goes up to 100, and 3 goes down to 0.
    // Stepping back from there gives 95 or 5, not the number before.
    const int load = std::clamp(vb::CInt(vb::Val(m_view.text(box))) + step, 0, LOAD_MAX);
    m_view.setText(box, std::to_string(load));
    if (box == C::FuelPercent) {
        // Stored before the range is shown, because estimatedRange reads the state and not the
        // box. Ammunition has no part in the range.
        s.GFuelPercentage = load;
        m_view.setText(C::Range, std::to_string(estimatedRange()));
    } else {
        s.GAmmoPercentage = load;
    }
}

void QuickCombatOptions::FuelPercentUp_Click() { stepLoad(C::FuelPercent, LOAD_STEP); }
void QuickCombatOptions::FuelPercentDn_Click() { stepLoad(C::FuelPercent, -LOAD_STEP); }
void QuickCombatOptions::AmmoPercentUp_Click() { stepLoad(C::AmmoPercent, LOAD_STEP); }
void QuickCombatOptions::AmmoPercentDn_Click() { stepLoad(C::AmmoPercent, -LOAD_STEP); }

void QuickCombatOptions::FillPayloadList() {
    const SharedState& s = m_ctx.state;
    m_view.clearItems(C::PayloadList);
    // The list and its label start disabled and are enabled by the first slot with a number above
    // 0, so an aircraft without payloads leaves both off.
    m_view.setEnabled(C::PayloadList, false);
    m_view.setEnabled(C::LoadoutLabel, false);
    for (int slot = 1; slot <= PAYLOAD_SLOTS; ++slot) {
        if (payloadNumber(s, slot) <= 0) continue;
        m_view.addItem(C::PayloadList, s.GPayloadNames[static_cast<size_t>(slot)]);
        m_view.setText(C::PayloadList, NO_PAYLOAD);
        m_view.setEnabled(C::PayloadList, true);
        m_view.setEnabled(C::LoadoutLabel, true);
    }
    // "None" is an entry only beside a payload of the first two slots.
    if (s.GPayload1 > 0 || s.GPayload2 > 0) m_view.addItem(C::PayloadList, NO_PAYLOAD);
}

void QuickCombatOptions::PayloadList_Click() {
    SharedState& s = m_ctx.state;
    const std::string text = m_view.text(C::PayloadList);
    s.GPayloadChoice = 0;
    // The loop runs through all slots, so if two share a name the later one's number is taken. A
    // text that matches no slot leaves the choice at 0.
    for (int slot = 1; slot <= PAYLOAD_SLOTS; ++slot)
        if (text == s.GPayloadNames[static_cast<size_t>(slot)]) s.GPayloadChoice = payloadNumber(s, slot);
    // Comes after the loop so that "None" means no payload even if a slot bears that name.
    if (text == NO_PAYLOAD) s.GPayloadChoice = 0;
    s.GPlayerPayload = s.GPayloadChoice;
}

} // namespace qel
