#pragma once
// Installs the war period of the campaign date into CFS3: the period's
// terrain, interface maps and front line, its spawnable aircraft and spawn
// flags, its global layer, its target files and its quick-combat locations,
// all from the source folder's "Period\<key>\" set.

#include <array>
#include <string_view>

namespace qel {

struct AppContext;
struct SharedState;
class StagingNeighbours;

// The four copying steps of a period set-up.
enum class PeriodStep { FrontLines, GlobalLayer, QCLocations, Targets };

struct PeriodCopyRow {
    int row;
    PeriodStep step;
    std::string_view stepText;  // names the copy in the front-line step's message; empty elsewhere
    std::string_view from;      // below the period folder; empty for the folder itself
    std::string_view pattern;   // must match at least one file
    std::string_view to;        // below the install root; empty for the root itself
};

// Within a step the rows run in order and the first failing copy ends the
// step; the files copied before it stay.
inline constexpr std::array<PeriodCopyRow, 9> PERIOD_COPIES{{
    {1,  PeriodStep::FrontLines,  "copying LCF",        "",             "*.lcf", "terrains"},
    {2,  PeriodStep::FrontLines,  "copying TxT",        "",             "*.txt", "terrains"},
    {3,  PeriodStep::FrontLines,  "copying Map",        "Map",          "*.bmp", "uires\\map"},
    {4,  PeriodStep::FrontLines,  "copying Frontlines", "Frontlines",   "*.txt", "campaigns\\CampaignData\\MissionData"},
    {5,  PeriodStep::GlobalLayer, "",                   "global_layer", "*.txt", "global_layer"},
    {6,  PeriodStep::GlobalLayer, "",                   "global_layer", "*.lib", "global_layer"},
    {7,  PeriodStep::GlobalLayer, "",                   "global_layer", "*.csv", "global_layer"},
    {8,  PeriodStep::QCLocations, "",                   "QCLocations",  "*.xml", ""},
    {9,  PeriodStep::Targets,     "",                   "targets",      "*.txt", "campaigns\\CampaignData"},
}};

// The whole set-up, each step announced on the progress notice. Each step
// is judged by its own result: a failure sets GDataFileError (never cleared
// here), closes the notice and ends the set-up with false.
bool SetPeriod(AppContext& context, StagingNeighbours& neighbours);

// The single steps, each picking the period of GYear and GMonth itself. A
// failure shows the step's message, sets GDataFileError and answers false.
// SetFrontLines first sets GMapPath and GBriefingMapPath to the new period.
bool SetFrontLines(AppContext& context);
bool SetGlobalLayer(AppContext& context);
bool CopyQClocations(AppContext& context);
bool SetTargets(AppContext& context);

// The global layer step's copies from the period `folder`, which need not be
// the date's: a squadron posted on the eve of a new period installs the next
// period's layer. Shows nothing and sets no flag.
bool copyGlobalLayer(const SharedState& s, std::string_view folder);

} // namespace qel
