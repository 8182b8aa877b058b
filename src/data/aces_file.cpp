#include "data/aces_file.h"

#include "data/reader_support.h"
#include "data/squadron_panel_view.h"

#include "platform/ui.h"
#include "platform/runtime_log.h"
#include "state/app_context.h"
#include "state/shared_state.h"

#include <algorithm>
#include <vector>

namespace qel {

namespace {

constexpr size_t LINE_KEY = 1;
constexpr size_t LINE_FIRST_NAME = 2;
constexpr size_t LINE_LAST_NAME = 3;
constexpr size_t LINE_DEATH_DAY = 7;
constexpr size_t LINE_MACHINE_FILE = 11;
constexpr size_t LINE_RANK = 17;
constexpr int ACE_RECORD_LINES = 18;  // a record must reach the rank line before its "EOR"
constexpr int ACE_SLOTS = 10;

const std::string KIA_STATUS = " \"KIA\"";
const std::string ACTIVE_STATUS = " \"Active\"";

std::string acesFileName(std::string_view nation) { return std::string(nation) + "Aces.txt"; }

// No death date on record: the ace lived through the war.
bool survivedTheWar(std::string_view dayLine) { return dayLine == "xx" || dayLine == "XX"; }

// The aces file loaded whole into GFileLines, with its records found by index.
class AcesBuffer {
public:
    AcesBuffer(AppContext& ctx, std::string_view nation) : m_ctx(ctx) {
        m_request.folder = ctx.state.GCampaignDataDir;
        m_request.name = acesFileName(nation);
        m_scan = scanWholeFileQuietly(ctx, m_request);
        if (m_scan.ok() && m_scan.count > 0 && m_scan.linesPerRecord < ACE_RECORD_LINES) {
            m_scan.fault = RecordFault::BadNumber;
            m_scan.detail = "an ace record has fewer lines than the rank line needs";
        }
    }

    const RecordFileScan& scan() const { return m_scan; }
    RecordFileScan& scan() { return m_scan; }
    std::string path() const { return m_request.path(); }
    int count() const { return m_scan.count; }

    // Whether record r lies within the lines that were read.
    bool holds(int r) const { return lastIndex(r) <= m_scan.fileLineCount; }
    // Line k of record r.
    const std::string& line(int r, size_t k) const {
        return m_ctx.state.GFileLines[static_cast<size_t>(first(r)) + k - 1];
    }
    // Record r as field k in element k, for the date helpers.
    std::vector<std::string> record(int r) const {
        std::vector<std::string> lines(1);
        for (int k = 1; k <= m_scan.linesPerRecord; ++k) lines.push_back(line(r, static_cast<size_t>(k)));
        return lines;
    }
    // The line that follows the last record ("EOF" in a sound file).
    std::string lineAfterRecords() const {
        long index = lastIndex(m_scan.count) + 1;
        if (index < 1 || index > m_scan.fileLineCount) return {};
        return m_ctx.state.GFileLines[static_cast<size_t>(index)];
    }
    // Checks the "EOR" line of record r, noting it for the report.
    bool endsInEor(int r) {
        m_scan.recordNumber = r;
        m_scan.lastEorLine = holds(r) ? line(r, static_cast<size_t>(m_scan.linesPerRecord)) : std::string();
        return holds(r) && m_scan.lastEorLine == "EOR";
    }
    void fail(int r, std::string detail) {
        m_scan.fault = RecordFault::BadField;
        m_scan.recordNumber = r;
        m_scan.detail = std::move(detail);
    }

private:
    long first(int r) const { return 1 + static_cast<long>(r - 1) * m_scan.linesPerRecord; }
    long lastIndex(int r) const { return first(r) + m_scan.linesPerRecord - 1; }

    AppContext& m_ctx;
    RecordFileRequest m_request;
    RecordFileScan m_scan;
};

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
    {AcesScreen::SquadHistory, false, false, true, " Fatal error reading file from SquadHistory(Aces) : "},
};

const ScreenTexts& textsOf(AcesScreen screen) {
    return *std::find_if(std::begin(SCREEN_TEXTS), std::end(SCREEN_TEXTS),
                         [screen](const ScreenTexts& t) { return t.screen == screen; });
}

void failAces(AppContext& ctx, const ScreenTexts& texts, const AcesBuffer& buffer) {
    ctx.state.GDataFileError = true;
    showErrorBoxes(ctx, {"Aces Data File Error EOR Check = ", "  Ace Record Number ", texts.fatal}, buffer.path(),
                   buffer.scan());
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
};

// Looks `key` up in one nation's file. On Failed the buffer's scan says why.
FlightAce findFlightAce(AppContext& ctx, AcesBuffer& buffer, const std::string& key) {
    FlightAce ace;
    for (int r = 1; r <= buffer.count(); ++r) {
        // A file whose count promises more records than it holds ends with "EOF"
        // inside the record: the key is not in it.
        if (!buffer.holds(r)) return ace;
        for (int k = 1; k <= buffer.scan().linesPerRecord; ++k)
            if (buffer.line(r, static_cast<size_t>(k)) == "EOF") return ace;
        if (buffer.line(r, LINE_KEY) != key) continue;

        ace.firstName = buffer.line(r, LINE_FIRST_NAME);
        ace.lastName = buffer.line(r, LINE_LAST_NAME);
        ace.found = AceFound::Alive;
        if (survivedTheWar(buffer.line(r, LINE_DEATH_DAY))) return ace;
        auto death = dateFromLines(buffer.record(r), LINE_DEATH_DAY);
        if (!death) {
            buffer.fail(r, "the death date of ace " + key + " is not three whole numbers");
            ace.found = AceFound::Failed;
            return ace;
        }
        if (!buffer.endsInEor(r)) {
            buffer.scan().fault = RecordFault::BadEor;
            buffer.scan().detail = "record " + std::to_string(r) + " does not end in EOR";
            ace.found = AceFound::Failed;
            return ace;
        }
        if (!isAfterCampaignDate(ctx.state, *death)) ace.found = AceFound::Dead;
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
            AcesBuffer buffer(ctx, n);
            if (!buffer.scan().ok()) {
                ctx.state.GDataFileError = true;
                showErrorBoxes(ctx, lookup.boxes, buffer.path(), buffer.scan());
                return false;
            }
            ace = findFlightAce(ctx, buffer, key);
            if (ace.found == AceFound::Failed) {
                ctx.state.GDataFileError = true;
                showErrorBoxes(ctx, lookup.boxes, buffer.path(), buffer.scan());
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
    std::string type;    // line 5
    std::string detail;  // line 6: the unit or a marking
};

std::string machineLine(const SharedState& s, size_t slot, const Machine& machine) {
    std::string line = s.GSquadAceFirstNames[slot] + " " + s.GSquadAceLastNames[slot] + " - " + machine.type;
    if (!machine.detail.empty()) line += " (" + machine.detail + ")";
    return line;
}

} // namespace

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

    AcesBuffer buffer(ctx, s.GPlayerNation);
    if (!buffer.scan().ok()) {
        failAces(ctx, texts, buffer);
        return;
    }

    AceSlots ranks;  // the list shows ranks whichever screen it is on
    std::array<bool, ACE_SLOTS + 1> found{};
    for (size_t i = 1; i <= ACE_SLOTS; ++i) {
        const std::string& key = s.GSquadAceKeys[i];
        if (isEmptyAceKey(key)) continue;
        for (int r = 1; r <= buffer.count() && !found[i]; ++r) {
            if (!buffer.endsInEor(r)) {
                buffer.scan().fault = RecordFault::BadEor;
                buffer.scan().detail = "record " + std::to_string(r) + " does not end in EOR";
                failAces(ctx, texts, buffer);
                return;
            }
            if (buffer.line(r, LINE_KEY) != key) continue;
            found[i] = true;
            s.GSquadAceFirstNames[i] = buffer.line(r, LINE_FIRST_NAME);
            s.GSquadAceLastNames[i] = buffer.line(r, LINE_LAST_NAME);
            ranks[i] = buffer.line(r, LINE_RANK);
            if (texts.keepsRanksAndMachines) s.GSquadAceRanks[i] = ranks[i];
            if (survivedTheWar(buffer.line(r, LINE_DEATH_DAY))) break;
            auto death = dateFromLines(buffer.record(r), LINE_DEATH_DAY);
            if (!death) {
                buffer.fail(r, "the death date of ace " + key + " is not three whole numbers");
                failAces(ctx, texts, buffer);
                return;
            }
            if (texts.keepsRanksAndMachines) s.SquadAceMachineFiles[i] = buffer.line(r, LINE_MACHINE_FILE);
            if (isAfterCampaignDate(s, *death)) {
                s.GSquadAceStatus[i] = ACTIVE_STATUS;
                ++s.GSquadAceCount;
            } else {
                s.GSquadAceStatus[i] = KIA_STATUS;
            }
        }
        if (found[i]) continue;
        // One ace missing from the file must not cost the squadron the others.
        if (texts.tellsMissingKeyInBox) {
            ctx.log.warning("Matching Squad Ace not Found! : " + key);
            ctx.ui.messageBox("Matching Squad Ace not Found! : " + key + " " + buffer.lineAfterRecords(),
                              BoxButtons::Ok, BoxIcon::Critical);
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
    bool anyActive = false;
    for (size_t i = 1; i <= ACE_SLOTS; ++i) anyActive = anyActive || s.GSquadAceStatus[i] == ACTIVE_STATUS;
    if (!anyActive) return;
    std::string text = "Allocated Machine:\r\n";
    // The machines of the aces who fly today: the slots marked Active.
    for (size_t i = 1; i <= ACE_SLOTS; ++i) {
        if (s.GSquadAceStatus[i] != ACTIVE_STATUS) continue;
        RecordFileRequest request;
        request.folder = s.GCampaignDataDir;
        request.name = "Aces\\" + s.SquadAceMachineFiles[i];
        ctx.log.info("Reading the machine history " + request.path());
        Machine machine;
        RecordFileScan scan =
            scanRecordFileQuietly(ctx, request, [&](const std::vector<std::string>& lines, int) {
                machine = Machine{lines[5], lines[6]};
                auto until = dateFromLines(lines, 2);
                if (!until) throw RecordFieldError("the date of a machine record is not three whole numbers");
                // The first machine flown until a day after today is today's.
                return isAfterCampaignDate(s, *until) ? RecordStep::Take : RecordStep::Next;
            });
        if (scan.ok() && scan.count > 0 && scan.linesPerRecord < 7) {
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
