#include "data/aces_file.h"

#include "data/reader_support.h"
#include "data/squadron_panel_view.h"

#include "platform/ui.h"
#include "platform/runtime_log.h"
#include "state/app_context.h"
#include "state/shared_state.h"
#include "state/vb.h"

#include <algorithm>
#include <vector>

namespace qel {

namespace {

// Lines of an ace record, counted from 1 as the data files count them.
constexpr size_t ACE_KEY = 1;
constexpr size_t ACE_FIRST_NAME = 2;
constexpr size_t ACE_LAST_NAME = 3;
constexpr size_t ACE_DEATH_DAY = 7;  // then month and year
constexpr size_t ACE_MACHINE_FILE = 11;
constexpr size_t ACE_VICTORIES = 12;
constexpr size_t ACE_RANK = 17;
constexpr size_t ACE_PHOTO = 18;
constexpr int ACE_RECORD_LINES = 18;  // a record must reach the rank line before its "EOR"

// Lines of a machine-history record.
constexpr size_t MACHINE_UNTIL_DAY = 2;  // then month and year
constexpr size_t MACHINE_TYPE = 5;
constexpr size_t MACHINE_DETAIL = 6;     // the unit or a marking
constexpr int MACHINE_RECORD_LINES = 7;  // through the detail and the "EOR"

constexpr int ACE_SLOTS = 10;

const std::string KIA_STATUS{ACE_KIA_STATUS};
const std::string ACTIVE_STATUS{ACE_ACTIVE_STATUS};

std::string acesFileName(std::string_view nation) { return std::string(nation) + "Aces.txt"; }

AceRecord aceRecord(const std::vector<std::string>& lines, size_t first, int linesPerRecord) {
    auto line = [&](size_t k) -> const std::string& { return lines[first + k - 1]; };
    AceRecord ace;
    ace.key = line(ACE_KEY);
    ace.firstName = line(ACE_FIRST_NAME);
    ace.lastName = line(ACE_LAST_NAME);
    ace.survivedWar = line(ACE_DEATH_DAY) == "xx" || line(ACE_DEATH_DAY) == "XX";
    if (!ace.survivedWar) ace.death = dateFromLines(lines, first + ACE_DEATH_DAY - 1);
    ace.machineFile = line(ACE_MACHINE_FILE);
    ace.victories = vb::CInt(line(ACE_VICTORIES)).value_or(0);
    ace.rank = line(ACE_RANK);
    ace.photo = line(ACE_PHOTO);
    ace.lastLine = line(static_cast<size_t>(linesPerRecord));
    return ace;
}

// A fault of a record a reader walked, in the terms of the error report.
struct AcesFault {
    std::string eorLine;  // the line last compared with "EOR"
    int record = 0;       // 0 when the file failed before its records
    std::string detail;   // for the runtime log
    int line = 0;         // line of the file, 0 when not tied to one
};

// The file of `nation`, read and parsed; GReadLine keeps its lines-per-record text.
AcesFile loadAces(AppContext& ctx, std::string_view nation, AcesReading reading, std::string& path) {
    const std::string name = acesFileName(nation);
    path = ctx.state.GCampaignDataDir + name;
    auto bytes = readDataFileBytes(ctx.state.GCampaignDataDir, name);
    AcesFile file = bytes ? parseAcesFile(*bytes, name, reading)
                          : AcesFile{{}, ReadError{name, 0, "the file could not be opened"}, {}};
    ctx.state.GReadLine = file.header.linesPerRecordText;
    return file;
}

AcesFault readFault(const AcesFile& file) { return {"", 0, file.records.error().message, file.records.error().line}; }

void reportAces(AppContext& ctx, const ErrorBoxes& boxes, const std::string& path, const AcesFileHeader& header,
                const AcesFault& fault) {
    ctx.state.GDataFileError = true;
    ctx.state.GReadLine = header.linesPerRecordText;
    RecordFileScan scan;
    scan.fault = RecordFault::BadField;
    scan.countText = header.countText;
    scan.lastEorLine = fault.eorLine;
    scan.recordNumber = fault.record;
    scan.detail = fault.detail;
    scan.faultLine = fault.line;
    showErrorBoxes(ctx, boxes, path, scan);
}

struct ScreenTexts {
    AcesScreen screen;
    bool keepsRanksAndMachines;
    bool showsStatus;
    bool tellsMissingKeyInBox;  // else to the runtime log only
    const char* fatal;
};

constexpr ScreenTexts SCREEN_TEXTS[] = {
    {AcesScreen::CampaignManager, true, true, false, " Fatal error reading file from CampaignManager (Aces) : "},
    {AcesScreen::AddPilot, false, true, true, " Fatal error reading file from Addpilot (Aces) : "},
    {AcesScreen::SquadHistory, false, true, true, " Fatal error reading file from SquadHistory(Aces) : "},
};

const ScreenTexts& textsOf(AcesScreen screen) {
    return *std::find_if(std::begin(SCREEN_TEXTS), std::end(SCREEN_TEXTS),
                         [screen](const ScreenTexts& t) { return t.screen == screen; });
}

ErrorBoxes squadBoxes(const ScreenTexts& texts) {
    return {"Aces Data File Error EOR Check = ", "  Ace Record Number ", texts.fatal};
}

// How the flight readers name their aces.
struct FlightAceLookup {
    std::vector<std::string> nations;  // files sought in this order
    std::string fallbackNation;        // first name of a nameless airman
    std::string notFoundText;          // "!!Enemy Ace Not Found: " ...
    ErrorBoxes boxes;
};

enum class AceFound { Alive, Dead, Missing, Failed };

struct FlightAce {
    AceFound found = AceFound::Missing;
    std::string firstName;
    std::string lastName;
    AcesFault fault;  // Failed: why
};

// Looks `key` up in one nation's records, in file order.
FlightAce findFlightAce(const SharedState& s, const std::vector<AceRecord>& records, const std::string& key) {
    FlightAce ace;
    for (size_t i = 0; i < records.size(); ++i) {
        const AceRecord& record = records[i];
        const int r = static_cast<int>(i) + 1;
        // The file's "EOF" ends the search.
        if (record.lastLine == "EOF") return ace;
        if (record.key != key) continue;

        ace.firstName = record.firstName;
        ace.lastName = record.lastName;
        ace.found = AceFound::Alive;
        if (record.survivedWar) return ace;
        if (!record.death) {
            ace.found = AceFound::Failed;
            ace.fault = {"", r, "the death date of ace " + key + " is not three whole numbers"};
            return ace;
        }
        if (record.lastLine != "EOR") {
            ace.found = AceFound::Failed;
            ace.fault = {record.lastLine, r, "record " + std::to_string(r) + " does not end in EOR"};
            return ace;
        }
        if (!isAfterCampaignDate(s, *record.death)) ace.found = AceFound::Dead;
        return ace;
    }
    return ace;
}

// Names each ace of `keys`(1..count) into `firsts` and `lasts`; false after a
// reported failure, which leaves the aces after the failing one as they were.
bool nameFlightAces(AppContext& ctx, const FlightAceLookup& lookup, const AceSlots& keys, int count, AceSlots& firsts,
                    AceSlots& lasts, bool skipEmptyKeys) {
    for (int i = 1; i <= count; ++i) {
        const auto at = static_cast<size_t>(i);
        const std::string& key = keys[at];
        if (skipEmptyKeys && isEmptyAceKey(key)) {
            firsts[at].clear();
            lasts[at].clear();
            continue;
        }
        FlightAce ace;
        std::string nation;
        // Every ace is sought through the whole chain of files on his own, so
        // that aces of several Allied nations in one flight all keep their names.
        for (const std::string& n : lookup.nations) {
            nation = n;
            std::string path;
            AcesFile file = loadAces(ctx, n, AcesReading::RecordByRecord, path);
            if (!file.records) {
                reportAces(ctx, lookup.boxes, path, file.header, readFault(file));
                return false;
            }
            ace = findFlightAce(ctx.state, *file.records, key);
            if (ace.found == AceFound::Failed) {
                reportAces(ctx, lookup.boxes, path, file.header, ace.fault);
                return false;
            }
            if (ace.found != AceFound::Missing) break;
        }
        switch (ace.found) {
        case AceFound::Alive:
            firsts[at] = ace.firstName;
            lasts[at] = ace.lastName;
            break;
        case AceFound::Dead:
            firsts[at] = nation;
            lasts[at] = "Airman";
            break;
        default:
            ctx.log.write(lookup.notFoundText + nation + " : " + key);
            firsts[at] = lookup.fallbackNation;
            lasts[at] = "Airman";
            break;
        }
    }
    return true;
}

struct Machine {
    std::string type;    // MACHINE_TYPE
    std::string detail;  // MACHINE_DETAIL
};

std::string machineLine(const SharedState& s, size_t slot, const Machine& machine) {
    std::string line = s.GSquadAceFirstNames[slot] + " " + s.GSquadAceLastNames[slot] + " - " + machine.type;
    if (!machine.detail.empty()) line += " (" + machine.detail + ")";
    return line;
}

} // namespace

AcesFile parseAcesFile(std::string_view bytes, std::string_view source, AcesReading reading) {
    std::vector<std::string> lines;
    const RecordFileScan scan = scanWholeFile(bytes, lines);
    AcesFile file{{scan.countText, scan.linesPerRecordText, scan.count}, std::vector<AceRecord>{}, {}};
    const int perRecord = scan.linesPerRecord;
    const long promised = scan.count > 0 ? static_cast<long>(scan.count) * perRecord : 0;
    // Read record by record, a file whose N records are all there needs no closing "EOF".
    const bool countsRead = vb::CInt(scan.linesPerRecordText).has_value();
    const bool wholeWithoutEof = reading == AcesReading::RecordByRecord && scan.fault == RecordFault::ShortFile &&
                                 countsRead && scan.fileLineCount >= promised;
    if (!scan.ok() && !wholeWithoutEof) {
        file.records = ReadError{std::string(source), scan.faultLine, scan.detail};
        return file;
    }
    if (scan.count > 0 && perRecord < ACE_RECORD_LINES) {
        file.records = ReadError{std::string(source), 2, "an ace record has fewer lines than the rank line needs"};
        return file;
    }
    std::vector<AceRecord>& records = *file.records;
    for (int r = 1; r <= scan.count; ++r) {
        const long first = 1 + static_cast<long>(r - 1) * perRecord;
        if (first + perRecord - 1 > scan.fileLineCount) break;
        records.push_back(aceRecord(lines, static_cast<size_t>(first), perRecord));
    }
    const long after = promised + 1;
    if (after <= scan.fileLineCount) file.lineAfterRecords = lines[static_cast<size_t>(after)];
    return file;
}

void Aces(AppContext& ctx, AcesListView& view, AcesScreen screen) {
    SharedState& s = ctx.state;
    const ScreenTexts& texts = textsOf(screen);
    s.GSquadAceCount = 0;
    for (size_t i = 1; i <= ACE_SLOTS; ++i) {
        s.GSquadAceFirstNames[i].clear();
        s.GSquadAceLastNames[i].clear();
        s.GSquadAceStatus[i].clear();
        if (texts.keepsRanksAndMachines) {
            s.GSquadAceRanks[i].clear();
            s.SquadAceMachineFiles[i].clear();
        }
    }

    std::string path;
    const AcesFile file = loadAces(ctx, s.GPlayerNation, AcesReading::WholeFile, path);
    if (!file.records) {
        reportAces(ctx, squadBoxes(texts), path, file.header, readFault(file));
        return;
    }
    const std::vector<AceRecord>& records = *file.records;

    AceSlots ranks;  // the list shows ranks whichever screen it is on
    std::array<bool, ACE_SLOTS + 1> found{};
    for (size_t i = 1; i <= ACE_SLOTS; ++i) {
        const std::string& key = s.GSquadAceKeys[i];
        if (isEmptyAceKey(key)) continue;
        for (int r = 1; r <= file.header.count && !found[i]; ++r) {
            // Every record walked must end in "EOR", up to the one sought.
            const bool held = static_cast<size_t>(r) <= records.size();
            if (!held || records[static_cast<size_t>(r) - 1].lastLine != "EOR") {
                reportAces(ctx, squadBoxes(texts), path, file.header,
                           {held ? records[static_cast<size_t>(r) - 1].lastLine : std::string(), r,
                            "record " + std::to_string(r) + " does not end in EOR"});
                return;
            }
            const AceRecord& ace = records[static_cast<size_t>(r) - 1];
            if (ace.key != key) continue;
            found[i] = true;
            s.GSquadAceFirstNames[i] = ace.firstName;
            s.GSquadAceLastNames[i] = ace.lastName;
            ranks[i] = ace.rank;
            if (texts.keepsRanksAndMachines) s.GSquadAceRanks[i] = ranks[i];
            if (!ace.survivedWar && !ace.death) {
                reportAces(ctx, squadBoxes(texts), path, file.header,
                           {ace.lastLine, r, "the death date of ace " + key + " is not three whole numbers"});
                return;
            }
            if (texts.keepsRanksAndMachines) s.SquadAceMachineFiles[i] = ace.machineFile;
            // An ace who lived through the war is alive on every day of it, as
            // the flight readers have him: he flies and is counted.
            if (ace.survivedWar || isAfterCampaignDate(s, *ace.death)) {
                s.GSquadAceStatus[i] = ACTIVE_STATUS;
                ++s.GSquadAceCount;
            } else {
                s.GSquadAceStatus[i] = KIA_STATUS;
            }
        }
        if (found[i]) continue;
        // One ace missing from the file must not cost the squadron the others.
        if (texts.tellsMissingKeyInBox) {
            // Data the player can do nothing about: a box only when he asked to see such errors.
            const std::string notice = "Matching Squad Ace not Found! : " + key + " " + file.lineAfterRecords;
            ctx.log.warning(notice);
            if (s.GShowNonCriticalErrors) ctx.ui.messageBox(notice, BoxButtons::Ok, BoxIcon::Critical);
        } else {
            ctx.log.write("Non Critical Error: Matching Squad Ace not Found and will not fly! : " + key);
        }
    }

    std::string text = "Aces in Squadron: \r\n";
    for (size_t i = 1; i <= ACE_SLOTS; ++i) {
        if (!found[i]) continue;
        text += ranks[i] + " " + s.GSquadAceFirstNames[i] + " " + s.GSquadAceLastNames[i];
        if (texts.showsStatus) text += s.GSquadAceStatus[i];
        text += "\r\n";
    }
    view.setAcesText(text);
}

std::vector<int> activeAceSlots(const SharedState& s) {
    std::vector<int> slots;
    for (int i = 1; i <= ACE_SLOTS; ++i)
        if (s.GSquadAceStatus[static_cast<size_t>(i)] == ACTIVE_STATUS) slots.push_back(i);
    return slots;
}

void ReadEnemyAces(AppContext& ctx) {
    SharedState& s = ctx.state;
    FlightAceLookup lookup;
    // "Britain" stands for the whole Allied side.
    if (s.GEnemyCountry == "Britain")
        lookup.nations = {"Britain", "France", "USA"};
    else
        lookup.nations = {s.GEnemyCountry};
    lookup.fallbackNation = s.GEnemyCountry;
    lookup.notFoundText = "!!Enemy Ace Not Found: ";
    lookup.boxes = {"Enemy Aces Data File Error EOR Check = ", "  Record Number ",
                    " Fatal error reading file from MissionBrief (EnemyAce) : "};
    const int count = std::clamp(s.GEnemyFlightAceCount, 0, ACE_SLOTS);
    nameFlightAces(ctx, lookup, s.GEnemyFlightAceKeys, count, s.GEnemyAceLastNames, s.GEnemyAceSkills, false);
}

void ReadFriendlyAces(AppContext& ctx) {
    SharedState& s = ctx.state;
    FlightAceLookup lookup;
    lookup.nations = {s.GPlayerNation};
    lookup.fallbackNation = s.GPlayerNation;
    lookup.notFoundText = "!!Friendly Ace Not Found: ";
    lookup.boxes = {"Friendly Aces Data File Error EOR Check = ", "  Record Number ",
                    " Fatal error reading file from MissionBrief(FriendlyAce): "};
    nameFlightAces(ctx, lookup, s.GFlightAceKeys, ACE_SLOTS, s.GFlightAceFirstNames, s.GFlightAceLastNames, true);
}

void ReadAceMachines(AppContext& ctx, SquadronPanelView& view) {
    SharedState& s = ctx.state;
    // Without an ace on duty the text stays as the squadron period left it:
    // the squadron's own allocated machine.
    const std::vector<int> active = activeAceSlots(s);
    if (active.empty()) return;
    std::string text = "Allocated Machine:\r\n";
    for (int slot : active) {
        const auto i = static_cast<size_t>(slot);
        RecordFileRequest request;
        request.folder = s.GCampaignDataDir;
        request.name = "Aces\\" + s.SquadAceMachineFiles[i];
        ctx.log.info("Reading the machine history " + request.path());
        Machine machine;
        RecordFileScan scan =
            scanRecordFileQuietly(ctx, request, [&](const std::vector<std::string>& lines, int) {
                machine = Machine{lines[MACHINE_TYPE], lines[MACHINE_DETAIL]};
                auto until = dateFromLines(lines, MACHINE_UNTIL_DAY);
                if (!until) throw RecordFieldError("the date of a machine record is not three whole numbers");
                // The first machine flown until a day after today is today's.
                return isAfterCampaignDate(s, *until) ? RecordStep::Take : RecordStep::Next;
            });
        if (scan.ok() && scan.count > 0 && scan.linesPerRecord < MACHINE_RECORD_LINES) {
            scan.fault = RecordFault::BadNumber;
            scan.detail = "a machine record has fewer lines than the serial needs";
        }
        if (!scan.ok()) {
            logReadFailure(ctx, request.path(), scan);
            return;
        }
        text += machineLine(s, i, machine) + "\r\n";
    }
    view.setSquadAceCraft(text);
}

} // namespace qel
