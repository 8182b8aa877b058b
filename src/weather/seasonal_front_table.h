#pragma once
// The seasonal front model as data: where each season keeps its state and
// reads its parameters, and which cover autumn and winter lay in each phase
// of a front by the panel's precipitation rate.

#include "state/shared_state.h"
#include "weather/seasonal_cover_table.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace qel {

enum class Season { Spring, Summer, Autumn, Winter };

// "Spring", "Summer" and "Autumn" (compared exactly) run their own season;
// every other word, "Winter" and an empty text included, runs winter.
Season seasonOf(std::string_view seasonWord);

struct SeasonRow {
    int row;        // 1-based, in the order of Season
    Season season;
    // The season's state (generations counted; see WorkshopsState).
    int SharedState::*day;         // clear-day counter
    int SharedState::*frontDay;    // the clear day the next front begins on; 0 while none is drawn
    int SharedState::*front;       // front counter
    bool SharedState::*precip;     // a front is under way
    int SharedState::*thaw;        // thaw counter; nullptr: the season has no thaw
    bool SharedState::*thawing;    // a thaw is under way; nullptr likewise
    // Its parameters, texts of the weather panel (whole numbers; the
    // settings table holds their defaults).
    std::string SharedState::*periodMin;  // fewest clear days before a front
    std::string SharedState::*periodMax;  // most clear days before a front
    std::string SharedState::*duration;   // generations a front lasts
    std::string SharedState::*precipRate; // "High", "Med", else Low; nullptr: no snow
    std::string SharedState::*thawLength; // generations a thaw lasts; nullptr: no thaw
    int warningLevel;  // the lowest level two clear days before a front (this or one more)
};

extern const std::array<SeasonRow, 4> SEASON_ROWS;
const SeasonRow& seasonRow(Season season);

// Sets every season's counters to 0 and its flags False; nothing else.
void resetSeasonState(SharedState& state);

// The number a parameter text of the weather panel stands for. The settings
// store may hand over any text; one that is no whole number ("4.5", "x")
// stands for its setting's default.
struct PanelNumber {
    int value = 0;
    bool isDefault = false;         // the text held no whole number
    std::string_view key;           // the text's settings key
    std::string_view defaultText;   // and its default
};
PanelNumber panelNumber(const SharedState& state, std::string SharedState::*text);

// The generation of a front (or a thaw) from which it eases: half its length
// rounded half to even, plus one; 1 2 3 3 3 4 5 for lengths 1 to 7.
int halfOf(int length);

// The phases of autumn and winter in which their cover is set.
enum class CoverPhase { ClearDay, FrontBeforeHalf, FrontFromHalf, ThawBeforeHalf, ThawFromHalf, ThawEnds };
enum class PrecipRate { Low, Med, High };

// "High" and "Med" (compared exactly); any other text is "Low".
PrecipRate precipRateOf(std::string_view text);

struct PhaseCoverRow {
    int row;
    CoverPhase phase;
    std::array<Cover, 3> winter;  // by PrecipRate: Low, Med, High
    std::array<Cover, 3> autumn;  // likewise
};

extern const std::array<PhaseCoverRow, 6> PHASE_COVER_ROWS;

// The cover of autumn or winter in a phase at a rate; Spring and Summer keep
// one cover the whole year and have no entry here.
Cover phaseCover(Season season, CoverPhase phase, PrecipRate rate);

} // namespace qel
