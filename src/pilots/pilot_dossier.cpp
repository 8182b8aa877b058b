/*
 * Moves a pilot's dossier between its file, a buffer of text lines and the program state, driven
 * by DOSSIER_FIELDS. Loading runs in two stages: parseDossier converts every line without touching
 * the state, then applyDossier stores the values, so a damaged file changes no pilot data. Saving
 * lays the current state over the lines kept from the load, which preserves lines the table does
 * not save. A new dossier is built from the same table by newDossierLines.
 */
#include "pilots/pilot_dossier.h"

#include "pilots/dossier_fields.h"
#include "pilots/pilot_file_set.h"
#include "pilots/pilot_paths.h"

#include "platform/random.h"
#include "platform/text_file.h"
#include "platform/win_path.h"
#include "platform/ui.h"
#include "platform/runtime_log.h"
#include "state/app_context.h"
#include "state/shared_state.h"
#include "state/vb.h"

#include <optional>
#include <system_error>

namespace qel {

namespace {

std::string asText(const DossierValue& v) {
    if (auto* text = std::get_if<std::string>(&v)) return *text;
    if (auto* integer = std::get_if<int>(&v)) return std::to_string(*integer);
    if (auto* number = std::get_if<double>(&v)) return vb::Str(*number);
    return {};
}

// A double is rounded half to even, so 2.5 gives 2 and 3.5 gives 4. Text is not parsed here and
// gives 0; convert has to do that first.
int asInt(const DossierValue& v) {
    if (auto* integer = std::get_if<int>(&v)) return *integer;
    if (auto* number = std::get_if<double>(&v)) return static_cast<int>(vb::roundHalfEven(*number));
    return 0;
}

double asNumber(const DossierValue& v) {
    if (auto* number = std::get_if<double>(&v)) return *number;
    if (auto* integer = std::get_if<int>(&v)) return *integer;
    return 0;
}

// Each pointer is tested on its own and the value is converted to the type of its destination.
// That is how loadAlso can keep an integer as text.
void store(const DossierSlot& slot, const DossierValue& v, SharedState& s) {
    DossierRecord& r = s.dossierRecord;
    if (slot.text) s.*slot.text = asText(v);
    if (slot.integer) s.*slot.integer = asInt(v);
    if (slot.number) s.*slot.number = asNumber(v);
    if (slot.recordText) r.*slot.recordText = asText(v);
    if (slot.recordInteger) r.*slot.recordInteger = asInt(v);
    if (slot.recordNumber) r.*slot.recordNumber = asNumber(v);
}

// Returns the first pointer that is set, or an empty value if there is none; callers that save
// test isSet first.
DossierValue fetch(const DossierSlot& slot, const SharedState& s) {
    const DossierRecord& r = s.dossierRecord;
    if (slot.text) return s.*slot.text;
    if (slot.integer) return s.*slot.integer;
    if (slot.number) return s.*slot.number;
    if (slot.recordText) return r.*slot.recordText;
    if (slot.recordInteger) return r.*slot.recordInteger;
    if (slot.recordNumber) return r.*slot.recordNumber;
    return {};
}

// The text a line of `type` holds for a value.
std::string format(DossierType type, const DossierValue& v) {
    // The way back from convert. The special words do not return: a medal count read from "Null"
    // is written as "0", a rank read from "Spare" as "5".
    switch (type) {
    case DossierType::Integer:
    case DossierType::MedalCount:
    case DossierType::RankLevel:
        return std::to_string(asInt(v));
    case DossierType::Number:
        return vb::Str(asNumber(v));
    case DossierType::WholeNumber:
        return vb::Str(vb::roundHalfEven(asNumber(v)));
    default:
        return asText(v);
    }
}

// nullopt means the text is not a number of the wanted kind. The special words match only in this
// exact spelling, and the text types in the default case cannot fail.
std::optional<DossierValue> convert(DossierType type, const std::string& text) {
    switch (type) {
    case DossierType::Integer:
        if (auto v = vb::CInt(text)) return DossierValue{*v};
        return std::nullopt;
    case DossierType::MedalCount:
        if (text == "Null") return DossierValue{0};
        if (auto v = vb::CInt(text)) return DossierValue{*v};
        return std::nullopt;
    case DossierType::RankLevel:
        if (text == "Spare") return DossierValue{5};
        if (auto v = vb::CInt(text)) return DossierValue{*v};
        return std::nullopt;
    case DossierType::Number:
        if (auto v = vb::CDbl(text)) return DossierValue{*v};
        return std::nullopt;
    case DossierType::WholeNumber:
        if (auto v = vb::CDbl(text)) return DossierValue{vb::roundHalfEven(*v)};
        return std::nullopt;
    default:
        return DossierValue{text};
    }
}

bool endsCareer(std::string_view status) { return status == "Deceased" || status == "Captured"; }

size_t at(int line) { return static_cast<size_t>(line); }

} // namespace

Result<ParsedDossier> parseDossier(const std::vector<std::string>& lines, std::string_view source) {
    if (lines.size() < DOSSIER_LINE_COUNT)
        return ReadError{std::string(source), static_cast<int>(lines.size()) + 1,
                         "the dossier has " + std::to_string(lines.size()) + " lines of 91"};
    ParsedDossier parsed;
    for (int line = 0; line < DOSSIER_LINE_COUNT; ++line) parsed.lines[at(line)] = lines[at(line)];
    for (const DossierField& field : DOSSIER_FIELDS) {
        std::string& text = parsed.lines[at(field.line)];
        // text refers into the kept lines, so the "0" also reaches the file at the next save.
        if (field.type == DossierType::MedalCount && text == "Null") text = "0";
        if (field.type == DossierType::Status) parsed.careerEnded = endsCareer(text);
        // Done before the load slot is tested, because applyDossier takes roster values from here
        // whether or not the row has a slot.
        if (field.type == DossierType::Roster) parsed.values[at(field.line)] = text;
        if (!field.load.isSet()) continue;
        auto value = convert(field.type, text);
        // The file's own numbering starts at 0; the report counts lines from 1.
        if (!value) return ReadError{std::string(source), field.line + 1, "line " + std::to_string(field.line) +
                                     " is not a number: \"" + text + "\""};
        parsed.values[at(field.line)] = std::move(*value);
    }
    return parsed;
}

Result<ParsedDossier> readDossierFile(const std::filesystem::path& file) {
    auto lines = readTextLines(file);
    if (!lines) return ReadError{file.string(), 0, "cannot be read"};
    return parseDossier(*lines, file.string());
}

// Nothing can fail here, since parseDossier has already converted the values.
void applyDossier(const ParsedDossier& dossier, SharedState& s) {
    for (const DossierField& field : DOSSIER_FIELDS) {
        const DossierValue& value = dossier.values[at(field.line)];
        if (field.type == DossierType::Roster) {
            s.GSquadRoster[at(field.line - ROSTER_FIRST_LINE + 1)] = asText(value);
            continue;
        }
        if (field.load.isSet()) store(field.load, value, s);
        if (field.loadAlso.isSet()) store(field.loadAlso, value, s);
        if (field.type == DossierType::Nation) s.GPlayerSide = asText(value) == "Germany" ? "Germany" : "Britain";
    }
    // This comes after the rows so that no row can put a pilot number back. The rest of the
    // dossier stays loaded, but with pilot 0 a save has nothing to do.
    if (dossier.careerEnded) {
        s.GCampaignPilotID = 0;
        s.GPilotUnavailable = true;
    }
}

// Overwrites only lines that have a save slot; the caller must pass in the pilot's loaded lines,
// as the others keep what they held.
void fillDossierLines(const SharedState& s, DossierLineBuffer& lines) {
    for (const DossierField& field : DOSSIER_FIELDS) {
        if (field.type == DossierType::Status) {
            // While the flight is still under way the outcome is not final.
            if (s.GFlightBusy) continue;
            // Death wins if both flags are set. With neither, the status line keeps its text.
            if (s.GOutcomeDied) lines[at(field.line)] = "Deceased";
            else if (s.GOutcomeCaptured) lines[at(field.line)] = "Captured";
            continue;
        }
        if (field.save.isSet()) lines[at(field.line)] = format(field.type, fetch(field.save, s));
    }
}

bool fillRosterLines(const SharedState& s, DossierLineBuffer& lines) {
    if (s.GSquadronPilotsNum > ROSTER_SLOTS) return false;
    for (int slot = 1; slot <= s.GSquadronPilotsNum; ++slot)
        lines[at(ROSTER_FIRST_LINE + slot - 1)] = s.GSquadRoster[at(slot)];
    return true;
}

namespace {

// The second roster index, drawn again until it differs from the first. A
// random source stuck on one value must not hang the enlistment: after
// enough draws the next index of 1 to 9 is taken.
template <class Draw>
std::string secondDraw(const std::string& first, Draw draw) {
    constexpr int MAX_DRAWS = 100;
    for (int i = 0; i < MAX_DRAWS; ++i)
        if (std::string line = draw(); line != first) return line;
    const int index = vb::CInt(first).value_or(0);
    // A first index of 4 gives 5, and 9 wraps round to 1, so the result differs from any first
    // index of 1 to 9.
    return std::to_string(index % 9 + 1);
}

} // namespace

DossierLineBuffer newDossierLines(const SharedState& s, std::string_view biography, Random& random) {
    DossierLineBuffer lines;
    lines.fill("0");
    // r = 0.25 gives 3; r = 0.1875 gives 2.5, which rounds to 2. The results run from 1 to 9, with
    // both ends about half as likely as the rest.
    auto draw = [&random] { return std::to_string(static_cast<int>(vb::roundHalfEven(8.0 * random.Rnd() + 1.0))); };
    for (const DossierField& field : DOSSIER_FIELDS) {
        std::string& line = lines[at(field.line)];
        switch (field.fresh.rule) {
        case NewRule::Constant: line = std::string(field.fresh.constant); break;
        case NewRule::State: line = format(field.type, fetch(field.fresh.slot, s)); break;
        case NewRule::Biography: line = std::string(biography); break;
        case NewRule::WingmanDraw: line = draw(); break;
        // The wingman line must already be drawn, so its row has to come earlier in the table;
        // otherwise the comparison would be with the "0" filled in above.
        case NewRule::SecondDraw: line = secondDraw(lines[at(WINGMAN_LINE)], draw); break;
        case NewRule::Roster: line = s.GSquadRoster[at(field.line - ROSTER_FIRST_LINE + 1)]; break;
        }
    }
    return lines;
}

std::vector<std::string> dossierFileLines(const DossierLineBuffer& lines) {
    return {lines.begin(), lines.begin() + DOSSIER_LINE_COUNT};
}

// The result is reported through GPilotUnavailable, which callers must check. It is set for a
// missing file, a damaged one and an ended career; only the damaged file brings up a message.
void GetPilotDossier(AppContext& ctx, int pilotId) {
    SharedState& s = ctx.state;
    s.GPilotUnavailable = false;
    // A save or an enlistment a crash cut short is finished or undone first.
    SettlePilotFiles(ctx);
    const auto path = dossierPath(s, pilotId);
    if (!WinPath::isFile(path)) {
        s.GPilotUnavailable = true;
        return;
    }
    Result<ParsedDossier> parsed = readDossierFile(path);
    if (!parsed) {
        const ReadError& e = parsed.error();
        ctx.log.error("Pilot dossier " + e.file + " line " + std::to_string(e.line) + ": " + e.message);
        ctx.ui.messageBox("Error Getting Pilot Dossier File! " + e.file + " line " + std::to_string(e.line) + ": " +
                              e.message + ". The file was left as it is.",
                          BoxButtons::Ok, BoxIcon::Critical);
        // Callers stop on an unavailable pilot; a damaged dossier must not
        // be flown or saved over.
        s.GPilotUnavailable = true;
        return;
    }
    applyDossier(*parsed, s);
    // What waits for the next save belongs to the pilot it was made for:
    // another pilot's lines must never reach this one's files.
    if (s.ActiveDossierPilot != pilotId) {
        s.PendingLogEntries.clear();
        s.PendingClaimLines.clear();
        s.DecidedClaimsLines.clear();
    }
    // These lines and the pilot number must change together: the save starts from the lines and
    // refuses to run if the number is not the active pilot's.
    s.ActiveDossierLines = parsed->lines;
    s.ActiveDossierPilot = pilotId;
    s.DossierLines = parsed->lines;
}

} // namespace qel
