#pragma once
// The aces of one nation: nation + "Aces.txt", read whole up to its "EOF" line.
// One record an ace:
//   1 key (matched exactly)   2 first name   3 last name
//   7/8/9 day, month, year of death, or "xx" on line 7 when he did not die in the war
//   10 browser file   11 machine-history file   12 victories   17 rank
//   18 photo   19 biography   ...   last "EOR"
// An ace is dead from the day of his death on, that day included.
//
// The machine history of an ace ("Aces\" + line 11) is a plain record file in
// date order: 2/3/4 day, month, year up to which he flew the machine of lines
// 5 (type) and 6 (unit or marking).

#include <string>
#include <string_view>

namespace qel {

struct AppContext;
class AcesListView;
class SquadronPanelView;

// Which screen's list the squadron aces fill; they differ in how they tell of
// a key not in the file, whether the list shows the status, and their messages.
enum class AcesScreen {
    CampaignManager,  // "SquadAces" of the campaign office; also keeps ranks and machine files
    AddPilot,         // "SquadAces" of the enlistment
    SquadHistory,     // "AcesList" of the squadron history, without status
};

// Resolves the ten GSquadAceKeys against GPlayerNation's aces file into
// GSquadAceFirstNames, GSquadAceLastNames, GSquadAceStatus and GSquadAceCount
// (the campaign office also GSquadAceRanks and SquadAceMachineFiles), and
// writes the "Aces in Squadron: " list. A key in no record is told and
// skipped. A damaged file sets GDataFileError.
void Aces(AppContext& ctx, AcesListView& view, AcesScreen screen = AcesScreen::CampaignManager);

// Names the first GEnemyFlightAceCount aces of GEnemyFlightAceKeys into
// GEnemyAceLastNames (first name) and GEnemyAceSkills (last name). The Allied
// side's keys are sought in the "Britain", then "France", then "USA" file. A
// dead ace, or one found nowhere, flies as a nameless airman of his side.
void ReadEnemyAces(AppContext& ctx);

// The same for the friendly flight: every real key of GFlightAceKeys, sought
// in GPlayerNation's file, into GFlightAceFirstNames and GFlightAceLastNames.
void ReadFriendlyAces(AppContext& ctx);

// The machine each active squadron ace flies on the campaign date, into the
// "Allocated Machine:" list. A history that cannot be read leaves the list as
// it was and is only logged.
void ReadAceMachines(AppContext& ctx, SquadronPanelView& view);

} // namespace qel
