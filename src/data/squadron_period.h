#pragma once
// The history file of a squadron: "ScratchPad\<squadron>.txt", enciphered,
// one record per period of the squadron's war in time order. This reader
// loads the active pilot's period for the campaign date; the sector lists,
// the enlistment and the squadron history read the same records.

#include "data/reader_support.h"
#include "data/record_file_read.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace qel {

struct AppContext;
struct SharedState;
class SquadronOfficeView;

// A day as the data files write it: three whole-number lines.
using PeriodDate = DayMonthYear;

// True when `date` lies before day/month/year (year, then month, then day).
bool dateBefore(const PeriodDate& date, int day, int month, int year);

// Where each field stands in a record (field k in element k), the one place
// that says so. The mappings below read them from here, and so does a reader
// that checks fewer of the fields than they do (the escort partner search
// takes only the start year).
inline constexpr int PERIOD_STATUS = 1;
inline constexpr int PERIOD_DESCRIPTION = 2;
inline constexpr int PERIOD_PILOTS_FILE = 3;
inline constexpr int PERIOD_HOME_FIELD_NAME = 4;
inline constexpr int PERIOD_HOME_FIELD_KEY = 5;
inline constexpr int PERIOD_FIRST_DAY = 6;  // then month and year
inline constexpr int PERIOD_LAST_DAY = 9;   // then month and year
inline constexpr int PERIOD_AIRCRAFT_NAME = 16;
inline constexpr int PERIOD_AIRCRAFT_MODEL = 17;
inline constexpr int PERIOD_DEFAULT_SKIN = 18;
inline constexpr int PERIOD_SKIN_TYPE = 19;
inline constexpr int PERIOD_ALLOCATED_MACHINE = 28;
inline constexpr int PERIOD_ACE_AIRCRAFT = 29;
inline constexpr int PERIOD_ACE_SKIN_FILE = 30;
inline constexpr int PERIOD_ACE_SKIN_ID = 31;
inline constexpr int PERIOD_FIRST_ACE_KEY = 40;  // ten keys
inline constexpr int PERIOD_REGION = 50;
inline constexpr int PERIOD_UNIT_NAME = 53;
inline constexpr int PERIOD_ROLE = 54;
inline constexpr int PERIOD_ATTITUDE = 55;
inline constexpr int PERIOD_QUALITY = 56;

// The fields up to the region: where, when and on what the squadron served.
// The posting check and the sector lists read no further.
struct SquadronPeriodLead {
    std::string status;            // shown followed by " Rating."
    std::string description;
    std::string pilotsFile;        // below the campaign data folder, without ".txt"
    std::string homeFieldName;
    std::string homeFieldKey;      // key in the airfields file
    PeriodDate firstDay;
    PeriodDate lastDay;
    std::string aircraftName;      // display name
    std::string aircraftModel;     // CFS3 model
    std::string defaultSkin;
    std::string skinType;
    std::string allocatedMachine;  // "NULL" = none
    std::string aceAircraft;       // "NULL" = the squadron's own model
    std::string aceSkinFile;       // "NULL" = none
    std::string aceSkinId;
    std::array<std::string, 10> aceKeys;
    std::string region;            // "North" stands for Flanders
};

struct SquadronPeriodRecord : SquadronPeriodLead {
    std::string unitName;
    std::string role;      // "Fighter", "Bomber" or "HomeDefence"
    std::string attitude;
    std::string quality;   // "Poor", "Average", "Good" or "Elite"
};

// The last field any reader takes; a record has at least one line more ("EOR").
inline constexpr int SQUADRON_PERIOD_LAST_FIELD = PERIOD_QUALITY;

// Maps one loaded record (field k in element k). Throws RecordFieldError
// when a date line is not a number or the record is too short.
SquadronPeriodRecord parseSquadronPeriodRecord(const std::vector<std::string>& lines);

// Maps the leading fields of a loaded record, for readers that accept records
// ending after the region. Throws RecordFieldError when a date line (6 to 11,
// in that order) is not a number. It does not look for a short record: the
// reader's request asks for the lines (minLinesPerRecord), or the reader
// checks them itself (requireFields).
SquadronPeriodLead parseSquadronPeriodLead(const std::vector<std::string>& lines);

// The request for a squadron's history file; the report texts are those of
// the active pilot's reader, which other readers replace with their own.
RecordFileRequest squadronPeriodRequest(const std::string& campaignDataDir, const std::string& squadron);

// The folder name of the CFS3 variant that flies `model` with `suffix`
// ("_QC1" the player's machine, "_Sqd" the squadron's, "_SQ1" AI flights).
std::string CraftVariantName(std::string_view model, std::string_view suffix);
inline constexpr std::string_view PLAYER_VARIANT = "_QC1";
// The models that are not CFS3 aircraft of their own: a model lying within
// this text (case-blind) keeps its name as its variant, whatever the suffix.
inline constexpr std::string_view PLAIN_VARIANT_MODELS = "Model_T_Ford , bicycle ";
inline constexpr std::string_view SQUADRON_VARIANT = "_Sqd";

// The squadron's emblem picture, named for its unit.
std::string squadronEmblemName(std::string_view unitName);

// What every reader of a period writes of it into the shared state: the
// squadron (aces, region, unit, role, attitude, morale, emblem), its home
// field and its aircraft with the player's and the squadron's variants.
// The campaign's reader adds what only a campaign needs.
void takeSquadronPeriod(SharedState& s, const SquadronPeriodRecord& period);

// Shown when a period asked for is past the squadron's history and its
// latest period is taken instead.
inline constexpr std::string_view REVERT_TO_LATEST_PERIOD_TEXT =
    "No further historical location data for squad - reverting to latest squadron location date";

// The player's squadron: 1 poor, 2 average, 3 elite, else 2; the last match wins.
int squadronSkillLevel(std::string_view quality);
// The flights of other friendly squadrons (escort partners, other friendly
// flights): 3 when the quality contains "elite", else 2; poor pilots fly as
// average ones.
int flightSkillLevel(std::string_view quality);
// The year in squadron skin file names: the campaign year, except that
// German squadrons keep their 1917 markings until 16 March 1918.
int skinYear(std::string_view nation, int year, int month, int day);
// The aces' skin name: the first "_AC1" of the skin id becomes "_Ace".
std::string aceSkinName(std::string_view skinId);
// The caption of the office's region label.
std::string regionOfOpsCaption(std::string_view region);

// Loads the period of GPlayerSquadron for the campaign date into the shared
// state and the office's labels; announces an aircraft upgrade; ends the
// campaign when the history has run out. Reports through GSquadronDataEnded.
void ReadSquadronPeriodData(AppContext& ctx, SquadronOfficeView& office);

} // namespace qel
