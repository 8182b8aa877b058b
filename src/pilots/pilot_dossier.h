#pragma once
// The pilot's dossier, "Pilots\Pilot<N>Dossier.txt": 91 lines, one value a
// line, read whole and written whole. The field table (dossier_fields.h)
// says what each line holds; this is the codec over it and the load.

#include "platform/result.h"
#include "state/pilot_state.h"

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace qel {

struct AppContext;
struct SharedState;
class Random;

// A line's value as the load converted it; monostate where the load takes nothing.
using DossierValue = std::variant<std::monostate, std::string, int, double>;

struct ParsedDossier {
    DossierLineBuffer lines;  // lines 0..90 as read, the medal count "Null" made "0"
    std::array<DossierValue, DOSSIER_LINE_COUNT> values;
    bool careerEnded = false;  // line 34 is "Deceased" or "Captured"
};

// Checks and converts every line the load uses, before anything is stored,
// so a damaged dossier changes nothing. Lines after 90 are ignored.
Result<ParsedDossier> parseDossier(const std::vector<std::string>& lines, std::string_view source);
// The one way a dossier file is read, by the load and the Pilot Dossiers
// screen alike: its lines through parseDossier.
Result<ParsedDossier> readDossierFile(const std::filesystem::path& file);

// Column Load: the globals and the dossier record from a parsed dossier. A
// dead or captured pilot also leaves no active pilot (GCampaignPilotID 0,
// GPilotUnavailable).
void applyDossier(const ParsedDossier& dossier, SharedState& s);

// Column Save, except the roster: rewrites in `lines` every line the save
// takes from the program state; line 34 records a death or capture once the
// flight is over.
void fillDossierLines(const SharedState& s, DossierLineBuffer& lines);
// Roster lines 63 .. 62 + GSquadronPilotsNum from GSquadRoster; the later
// slots keep their lines. False (nothing changed) when the squadron is
// larger than the roster's 16 slots.
[[nodiscard]] bool fillRosterLines(const SharedState& s, DossierLineBuffer& lines);

// Column New: lines 0..90 of a new pilot's dossier (91..100 "0"), from the
// enlistment's globals, the roster already generated and the biography.
DossierLineBuffer newDossierLines(const SharedState& s, std::string_view biography, Random& random);

// Lines 0..90 as the file holds them.
std::vector<std::string> dossierFileLines(const DossierLineBuffer& lines);

// Loads pilot `pilotId`'s dossier as the active pilot's. GPilotUnavailable
// afterwards: the dossier is missing, damaged (the player has been told) or
// the pilot is dead or captured. A dossier that fails to load changes
// nothing else.
void GetPilotDossier(AppContext& ctx, int pilotId);

} // namespace qel
