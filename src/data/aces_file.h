#pragma once
// The aces of one nation: nation + "Aces.txt", read whole up to its "EOF" line.
// One record an ace:
//   1 key (matched exactly)   2 first name   3 last name
//   7/8/9 day, month, year of death, or "xx" on line 7 when he did not die in the war
//   10 browser file   11 machine-history file   12 victories   17 rank
//   18 photo ("xx.bmp" for none)   19 biography   ...   last "EOR"
// An ace is dead from the day of his death on, that day included.
//
// The machine history of an ace ("Aces\" + line 11) is a plain record file in
// date order: 2/3/4 day, month, year up to which he flew the machine of lines
// 5 (type) and 6 (unit or marking).

#include "data/reader_support.h"
#include "platform/result.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qel {

struct AppContext;
struct SharedState;
class AcesListView;
class SquadronPanelView;

// The squadron aces' status words as the lists show them.
inline constexpr std::string_view ACE_KIA_STATUS = " \"KIA\"";
inline constexpr std::string_view ACE_ACTIVE_STATUS = " \"Active\"";

// What the readers take from one ace record.
struct AceRecord {
    std::string key;                    // line 1, matched exactly
    std::string firstName;              // line 2
    std::string lastName;               // line 3
    bool survivedWar = false;           // line 7 is "xx" or "XX": no date of death
    std::optional<DayMonthYear> death;  // lines 7 to 9; nothing when he survived or they are not whole numbers
    std::string machineFile;            // line 11, below "Aces\"
    int victories = 0;                  // line 12; 0 when it is not a whole number
    std::string rank;                   // line 17
    std::string photo;                  // line 18: a file in "Aces\", "xx.bmp" for none
    std::string lastLine;               // line L, "EOR" in a sound record; checked where a reader walks it
};

// How a reader takes the file: whole up to its closing "EOF" (the squadron
// lists), or record by record (the flight readers), which needs no "EOF"
// after the N records the file promises.
enum class AcesReading { WholeFile, RecordByRecord };

// The count lines as read, kept for the error report even when the reading fails.
struct AcesFileHeader {
    std::string countText;
    std::string linesPerRecordText;
    int count = 0;  // N: the records the file promises
};

struct AcesFile {
    AcesFileHeader header;
    // The records the file holds, in order: fewer than N when it ends early
    // with "EOF". Or why it could not be read at all.
    Result<std::vector<AceRecord>> records;
    std::string lineAfterRecords;  // the line after record N: "EOF" in a sound file
};

// Parses a nation's aces file from its bytes. Faults of single records (a
// last line that is not "EOR", a death date that is not three numbers) are
// left to the reader that uses the record; `source` names the file in errors.
AcesFile parseAcesFile(std::string_view bytes, std::string_view source, AcesReading reading);

// Which screen's list the squadron aces fill; they differ in how they tell of
// a key not in the file, whether the list shows the status, and their messages.
enum class AcesScreen {
    CampaignManager,  // "SquadAces" of the campaign office; also keeps ranks and machine files
    AddPilot,         // "SquadAces" of the enlistment
    SquadHistory,     // "AcesList" of the squadron history
};

// Resolves the ten GSquadAceKeys against GPlayerNation's aces file into
// GSquadAceFirstNames, GSquadAceLastNames, GSquadAceStatus and GSquadAceCount
// (the campaign office also GSquadAceRanks and SquadAceMachineFiles), and
// writes the "Aces in Squadron: " list. A key in no record is told and
// skipped. A damaged file sets GDataFileError.
void Aces(AppContext& ctx, AcesListView& view, AcesScreen screen = AcesScreen::CampaignManager);

// The squadron's ace slots marked Active, in slot order: the aces alive on the
// campaign date, who fly in the duty roster, are listed in the Duty Room and
// have their machines shown. Their number is GSquadAceCount.
std::vector<int> activeAceSlots(const SharedState& s);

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
