#pragma once
// The home office: some logged missions after a claim, every pending claim
// line is confirmed or rejected at random, weighted by its credibility score;
// confirmed kills earn one medal per band and nation.

#include "launch/evaluation_record.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qel {

struct AppContext;

struct MedalBand {
    int band;             // 1..5, the value of MedalLevel
    int fromKills;        // confirmed kills, inclusive
    int toKills;          // inclusive; no upper bound for the last band
    int slotLine;         // the dossier line holding the band's medal
    std::string_view britain;
    std::string_view france;
    std::string_view germany;
    std::string_view usa;
};
extern const std::array<MedalBand, 5> MEDAL_BANDS;

// The band of a number of confirmed kills (25 to 29 lie in none).
const MedalBand* medalBandOf(int confirmedKills);
// The band's medal for a nation; empty for a nation outside the table.
std::string_view medalName(const MedalBand& band, std::string_view nation);

// The decision over the lines of a claims file (its count line first).
struct ClaimsDecision {
    bool failed = false;                    // missing, count 0, short, or a line that cannot be decided
    std::vector<std::string> lines;         // the file as it is to be written
    std::vector<std::string> confirmedLines;  // each with its score emptied
    int confirmedKills = 0;                 // kills of the confirmed lines
    int rejectedKills = 0;
};
// `draw` gives Rnd; it is called once per pending line.
ClaimsDecision decidePendingClaims(const std::vector<std::string>& fileLines, bool realismEasy, bool realismEasiest,
                                   const std::function<float()>& draw);

// Decides the active pilot's pending claim lines and rewrites his claims
// file as the next dossier save writes it (`DecidedClaimsLines`). A check
// that fails (" Error checking claims!") changes nothing.
// True when the check ran.
bool CheckClaimsAtHomeOffice(AppContext& context);

// The evaluation's home-office step: counts the logged mission, draws the
// threshold and, when it is passed (or with "Easiest"), runs the check, its
// result sentences and the medal step.
void homeOfficeStep(AppContext& context, EvaluationRecord& record);

} // namespace qel
