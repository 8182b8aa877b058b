/*
 * Finds the period of the squadron's history that covers the campaign date and passes it on to the
 * shared state and the office labels. The parsers turn a record's lines into a
 * SquadronPeriodRecord, and small helpers derive variant names, skill levels and captions from its
 * texts. ReadSquadronPeriodData runs the whole chain, and its order matters: the upgrade check
 * needs the old aircraft model still in the state, while applyAircraft and fillOffice need the new
 * values that takeSquadronPeriod writes.
 */
#include "data/squadron_period.h"

#include "data/record_fields.h"
#include "data/squadron_office_view.h"
#include "platform/text_match.h"
#include "platform/ui.h"
#include "state/app_context.h"
#include "state/shared_state.h"
#include "state/side_page.h"

#include <optional>

namespace qel {

namespace {

constexpr std::string_view LINE_BREAK = "\r\n";

// Does no range check; the parsers make sure the record is long enough before they call it.
const std::string& field(const std::vector<std::string>& lines, int k) { return lines[static_cast<size_t>(k)]; }

// Reads day, month and year from three lines in a row: first = 9 takes fields 9, 10 and 11. The
// braces fix the order from left to right, so a bad day is met before a bad month.
PeriodDate dateFields(const std::vector<std::string>& lines, int first) {
    return PeriodDate{fieldInt(lines, first), fieldInt(lines, first + 1), fieldInt(lines, first + 2)};
}

// Must run before takeSquadronPeriod overwrites GSquadronAircraftModel, or the two models would
// always be equal. An empty model means no earlier period was loaded, so there is nothing to
// upgrade from. The other conditions keep the notice out of quick combat, single missions, the end
// of a pilot's service and the statistics mode.
bool upgradeNoticeDue(const SharedState& s, const SquadronPeriodRecord& period) {
    return period.aircraftModel != s.GSquadronAircraftModel && !s.GSquadronAircraftModel.empty() &&
           !s.GCFS3QCMode && !s.GSingleMissionMode && !s.GOutcomeDied && !s.GOutcomeCaptured &&
           s.GPilotStatsMode.empty();
}

// What only the campaign takes of a period besides the shared part.
void applySquadron(SharedState& s, const SquadronPeriodRecord& period) {
    s.GSquadronOffensive = containsNoCase(period.attitude, "offensive");
    s.GSquadronSkillLevel = squadronSkillLevel(period.quality);
}

// Runs after takeSquadronPeriod, since the fallback for "NULL" and the comparison below read the
// model and variant it has just stored.
void applyAircraft(SharedState& s, const SquadronPeriodRecord& period) {
    s.GSquadAceCraft[1] = period.aceAircraft == "NULL" ? s.GSquadronAircraftModel : period.aceAircraft;
    s.GSquadAceSkinFiles[1] = period.aceSkinFile;
    s.GSquadAceSkin = aceSkinName(period.aceSkinId);
    // GAssignedAircraft remembers the variant of the last load. When the variant changes, the skin
    // chosen for the old machine no longer applies and falls back to "Spare"; with the same
    // variant the player's choice survives.
    if (s.GAssignedAircraft != s.GPlayerAircraft) {
        s.GPlayerSkinChoice = "Spare";
        s.GAssignedAircraft = s.GPlayerAircraft;
    }
}

// Home field and region come from the state, so takeSquadronPeriod has to come first. Without an
// allocated machine the box keeps its heading and an empty second line.
void fillOffice(SharedState& s, SquadronOfficeView& office, const SquadronPeriodRecord& period) {
    std::string machine = "Allocated Machine:";
    machine += LINE_BREAK;
    if (period.allocatedMachine != "NULL") machine += period.allocatedMachine;
    machine += LINE_BREAK;
    office.setSquadAceCraft(machine);
    office.setSquadronStatus(period.status + " Rating.");
    office.setAirfieldName("Home Field : " + s.GHomeField);
    office.setAircraftName("Aircraft : " + period.aircraftName);
    office.setRegionOfOps(regionOfOpsCaption(s.GSquadronRegion));
}

} // namespace

// An equal date is not before: with a last day of 15 March 1918 the result is false on the 15th
// and true from the 16th, so a period still holds on its last day.
bool dateBefore(const PeriodDate& date, int day, int month, int year) {
    if (date.year != year) return date.year < year;
    if (date.month != month) return date.month < month;
    return date.day < day;
}

// Needs at least 51 elements, because the region stands in element 50, and throws before reading
// anything from a shorter vector.
SquadronPeriodLead parseSquadronPeriodLead(const std::vector<std::string>& lines) {
    // The reading buffer always holds the lines; this guards a caller's own vector.
    if (lines.size() <= static_cast<size_t>(PERIOD_REGION))
        throw RecordFieldError("the record ends before field " + std::to_string(PERIOD_REGION));
    SquadronPeriodLead r;
    r.status = field(lines, PERIOD_STATUS);
    r.description = field(lines, PERIOD_DESCRIPTION);
    r.pilotsFile = field(lines, PERIOD_PILOTS_FILE);
    r.homeFieldName = field(lines, PERIOD_HOME_FIELD_NAME);
    r.homeFieldKey = field(lines, PERIOD_HOME_FIELD_KEY);
    r.firstDay = dateFields(lines, PERIOD_FIRST_DAY);
    r.lastDay = dateFields(lines, PERIOD_LAST_DAY);
    r.aircraftName = field(lines, PERIOD_AIRCRAFT_NAME);
    r.aircraftModel = field(lines, PERIOD_AIRCRAFT_MODEL);
    r.defaultSkin = field(lines, PERIOD_DEFAULT_SKIN);
    r.skinType = field(lines, PERIOD_SKIN_TYPE);
    r.allocatedMachine = field(lines, PERIOD_ALLOCATED_MACHINE);
    r.aceAircraft = field(lines, PERIOD_ACE_AIRCRAFT);
    r.aceSkinFile = field(lines, PERIOD_ACE_SKIN_FILE);
    r.aceSkinId = field(lines, PERIOD_ACE_SKIN_ID);
    // The ten keys fill fields 40 to 49, right up to the region in field 50.
    for (size_t i = 0; i < r.aceKeys.size(); ++i)
        r.aceKeys[i] = field(lines, PERIOD_FIRST_ACE_KEY + static_cast<int>(i));
    r.region = field(lines, PERIOD_REGION);
    return r;
}

// Checks the length for the full record first, so a record that ends after the region is refused
// here although parseSquadronPeriodLead alone would accept it.
SquadronPeriodRecord parseSquadronPeriodRecord(const std::vector<std::string>& lines) {
    requireFields(lines, SQUADRON_PERIOD_LAST_FIELD);
    SquadronPeriodRecord r;
    // Assigns only the base part of the record; the four fields that the lead lacks follow.
    static_cast<SquadronPeriodLead&>(r) = parseSquadronPeriodLead(lines);
    r.unitName = field(lines, PERIOD_UNIT_NAME);
    r.role = field(lines, PERIOD_ROLE);
    r.attitude = field(lines, PERIOD_ATTITUDE);
    r.quality = field(lines, PERIOD_QUALITY);
    return r;
}

// The squadron's name serves both as file name and as key seed, so a file renamed for another
// squadron would no longer be read with the seed it was written with.
RecordFileRequest squadronPeriodRequest(const std::string& campaignDataDir, const std::string& squadron) {
    RecordFileRequest request;
    request.folder = campaignDataDir;
    request.name = "ScratchPad\\" + squadron + ".txt";
    request.enciphered = true;
    request.keySeed = squadron;
    request.eorCheck = EorCheck::EveryRecord;
    // Folder and name must be set by now, since path() goes into the text.
    request.report.errorText = "Squadron Data File Error: " + request.path() + ". EOR Check = ";
    request.report.flag = &SquadronState::GSquadronDataEnded;
    return request;
}

// The plain list is searched for the model, not the other way round, so part of a listed name also
// counts. The two tests at the end override the earlier result: with "_Sqd", "Camel" gives
// "Camel_Sqd", but a model containing "viper" gives "se5a-viper_Sqd" whatever else its name holds.
std::string CraftVariantName(std::string_view model, std::string_view suffix) {
    std::string variant;
    if (containsNoCase(PLAIN_VARIANT_MODELS, model))
        variant = std::string(model);
    else
        variant = std::string(model) + std::string(suffix);
    if (containsNoCase(model, "viper")) variant = "se5a-viper" + std::string(suffix);
    if (containsNoCase(model, "spad13")) variant = "Spad13" + std::string(suffix);
    return variant;
}

std::string squadronEmblemName(std::string_view unitName) { return std::string(unitName) + ".bmp"; }

void takeSquadronPeriod(SharedState& s, const SquadronPeriodRecord& period) {
    // The state counts ace keys from 1, the record from 0: the key from field 40 lands in
    // GSquadAceKeys[1].
    for (size_t i = 0; i < period.aceKeys.size(); ++i) s.GSquadAceKeys[i + 1] = period.aceKeys[i];
    s.GSquadronRegion = period.region;
    s.GSquadronUnitName = period.unitName;
    s.GSquadronRole = period.role;
    s.GSquadronAttitude = period.attitude;
    s.GSquadronMorale = period.quality;
    s.GSquadronClass = period.quality;
    s.GSquadronEmblem = squadronEmblemName(period.unitName);
    s.GHomeField = period.homeFieldName;
    s.GHomeFieldKey = period.homeFieldKey;
    s.GPlayerAircraftName = period.aircraftName;
    s.GSquadronAircraftModel = period.aircraftModel;
    s.GSquadronDefaultSkin = period.defaultSkin;
    s.GSquadronSkinType = period.skinType;
    // Both variants come from the same model and differ only in suffix, so they have to be renewed
    // together when the model changes.
    s.GPlayerAircraft = CraftVariantName(period.aircraftModel, PLAYER_VARIANT);
    s.GSquadronCraftVariant = CraftVariantName(period.aircraftModel, SQUADRON_VARIANT);
}

// Starts at 2, so "Good", which matches none of the words, counts as average.
int squadronSkillLevel(std::string_view quality) {
    int level = 2;
    if (containsNoCase(quality, "poor")) level = 1;
    if (containsNoCase(quality, "average")) level = 2;
    if (containsNoCase(quality, "elite")) level = 3;
    return level;
}

int flightSkillLevel(std::string_view quality) { return containsNoCase(quality, "elite") ? 3 : 2; }

// For Germany, 15 March 1918 gives 1917 and 16 March gives 1918; years other than 1918 pass
// through unchanged.
int skinYear(std::string_view nation, int year, int month, int day) {
    if (nation == "Germany" && year == 1918 && (month <= 2 || (month == 3 && day <= 15))) return 1917;
    return year;
}

// Only the four characters of the marker are exchanged and the rest stays: "Red_AC1_2" becomes
// "Red_Ace_2". An id without the marker comes back unchanged.
std::string aceSkinName(std::string_view skinId) {
    std::string name(skinId);
    size_t at = findNoCase(name, "_AC1");
    if (at != std::string::npos) name.replace(at, 4, "_Ace");
    return name;
}

std::string regionOfOpsCaption(std::string_view region) {
    std::string caption = "Region of Ops : " + std::string(region);
    if (region == "North") caption += " Flanders";
    return caption;
}

// GSquadronDataEnded is cleared first and set again by a failed read or by a history that has run
// out. In both cases the function returns before the squadron fields and labels are touched, so
// they still show the previous period.
void ReadSquadronPeriodData(AppContext& ctx, SquadronOfficeView& office) {
    SharedState& s = ctx.state;
    s.GSquadronDataEnded = false;

    std::optional<SquadronPeriodRecord> taken;
    // Records are tested in file order and the first that has not ended wins. If one period ends
    // on 10 January and the next begins on 1 February, then on 20 January the first is passed over
    // and the second is taken.
    RecordFileScan scan = readRecordFile(ctx, squadronPeriodRequest(s.GCampaignDataDir, s.GPlayerSquadron),
                                         [&](const std::vector<std::string>& lines, int) {
                                             // The whole record is parsed before its date is
                                             // tested, so even periods long past must be complete
                                             // and well formed.
                                             SquadronPeriodRecord period = parseSquadronPeriodRecord(lines);
                                             // Only the last day counts: a period that has not begun
                                             // yet is taken, so a gap in the history bridges forward.
                                             if (dateBefore(period.lastDay, s.GDay, s.GMonth, s.GYear))
                                                 return RecordStep::Next;
                                             taken = std::move(period);
                                             return RecordStep::Take;
                                         });
    if (!scan.ok()) return;  // reported, GSquadronDataEnded set

    if (!taken) {
        showSidePage(ctx, "INFORMATION", "INFORMATIONEN", "Logged",
                 "No further historical location data for squad - campaign is over");
        s.GSquadronDataEnded = true;
        return;
    }

    const SquadronPeriodRecord& period = *taken;
    // The notice compares the new machine with the one the squadron flew.
    const bool upgraded = upgradeNoticeDue(s, period);
    takeSquadronPeriod(s, period);
    applySquadron(s, period);
    if (upgraded) {
        std::string text = "Message from the CO :";
        text += LINE_BREAK;
        text += s.GPlayerRank + "  " + s.GPlayerFirstName + "  " + s.GPlayerLastName +
                " the latest in aviation fighter technology has recently arrived and your new craft is now a " +
                period.aircraftName;
        showSidePage(ctx, "AIRCRAFT UPGRADE!", "FLUGZEUFAUFSTEIGEN!", "Success", std::move(text));
        // Resets the skin on every announced upgrade, without the comparison that applyAircraft
        // makes.
        s.GPlayerSkinChoice = "Spare";
    }
    applyAircraft(s, period);
    fillOffice(s, office, period);
}

} // namespace qel
