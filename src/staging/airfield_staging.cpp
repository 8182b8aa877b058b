/*
 * Turns a folder of facility templates into edited copies in the install's facilities folder, one
 * file at a time. Stage_Airfields chooses the folder from the shared flags, then for each file
 * takes the side from its name, reads that side's aircraft list and passes the lines through
 * editFacilityLines. The helpers report trouble by throwing FacilityError, and one catch in
 * Stage_Airfields turns it into the data file flag, a log line and a message box. The random
 * generator is shared across files, so the order of files and lines affects which aircraft are
 * parked where.
 */
#include "staging/airfield_staging.h"

#include "data/counted_list_file.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "platform/runtime_log.h"
#include "platform/text_file.h"
#include "platform/text_match.h"
#include "platform/ui.h"
#include "platform/win_path.h"
#include "state/app_context.h"
#include "state/shared_state.h"
#include "state/vb.h"

#include <array>
#include <filesystem>

namespace qel {

namespace {

// The attribute that holds a unit's heading, and what closes the element.
constexpr std::string_view ANGLE = "Angle=\"";
// The runway's old heading is read up to this text, so Angle has to be the element's last
// attribute, closed with no space before the slash.
constexpr std::string_view CLOSE = "\"/>";

constexpr std::string_view WINDSOCK = "<Unit Type=\"Windsock\"";
// The quote that ends this text matters: it keeps a runway already of the intowind type from
// matching and being turned again.
constexpr std::string_view GRASS_RUNWAY = "<Unit Type=\"airbase1600_grass\"";
constexpr std::string_view GRASS = "airbase1600_grass";
constexpr std::string_view GRASS_INTO_WIND = "airbase1600_grass_intowind";
constexpr std::string_view FACILITY_END = "</Facility>";
// Parked in place of a real aircraft when the other side's list is empty.
constexpr std::string_view NO_AIRCRAFT = "crates";

struct Placeholder {
    std::string_view unit;  // the line holds this, exact case
    std::string_view name;  // and this is replaced, any case
};
constexpr std::array<Placeholder, 2> PLACEHOLDERS{{
    {"<Unit Type=\"#fighters#1\"", "#fighters#1"},
    {"<Unit Type=\"#fighters#2\"", "#fighters#2"},
}};

// Which spawnable list stocks a field, by its side and the player's nation;
// the first row that fits is taken. An empty nation fits any.
struct SpawnListRow {
    FacilitySide side;
    // Only the first entry is tested for being empty, so a row for any nation must leave that one
    // blank.
    std::array<std::string_view, 2> nations;
    std::string_view list;
};
// The Allied row for any nation has to stay below the one for France and USA; above it, it would
// take those two as well.
constexpr std::array<SpawnListRow, 3> SPAWN_LISTS{{
    {FacilitySide::Axis, {"", ""}, "germanyspawnablecraft.txt"},
    {FacilitySide::Allied, {"France", "USA"}, "francespawnablecraft.txt"},
    {FacilitySide::Allied, {"", ""}, "britainspawnablecraft.txt"},
}};

// The spawnable lists hold at most this many names.
constexpr int MAX_LIST_NAMES = 100;

constexpr std::string_view FAILURE_MESSAGE = "Populate Airfield Facility: Aircraft Set Up error";

// Being noreturn, it lets callers end a switch case or a whole function with it and need no break
// or return after it.
[[noreturn]] void fail(const std::string& what) { throw FacilityError(what); }

// Everything from the first ANGLE on is replaced by ANGLE, `degrees` and CLOSE.
std::string withAngle(const std::string& line, int degrees) {
    // Callers make sure the attribute is there first. Without it the whole line would be kept and
    // a second ending added to it.
    const size_t at = line.find(ANGLE);
    return line.substr(0, at) + std::string(ANGLE) + std::to_string(degrees) + std::string(CLOSE);
}

std::string replaceFirstNoCase(const std::string& line, std::string_view what, std::string_view by) {
    const size_t at = findNoCase(line, what);
    if (at == std::string::npos) return line;
    return line.substr(0, at) + std::string(by) + line.substr(at + what.size());
}

// The player's own side gets the squadron's aircraft without a draw, so only placeholders on the
// other side advance the random sequence.
std::string parkedAircraft(const FacilityEdit& edit) {
    if (edit.ownSide) return edit.ownCraft;
    const int n = static_cast<int>(edit.list->size());
    // The draw is made even for an empty list, so the sequence does not
    // depend on the lists' contents.
    const float r = edit.random->Rnd();
    // With five names and a draw of 0.4 this gives 1.6, which rounds to 2 and makes i 3, the third
    // name.
    const float scaled = r * static_cast<float>(n - 1);
    int i = 1 + static_cast<int>(vb::roundHalfEven(scaled));
    if (i > n) i = n;
    // Has to come before the indexing: with n at 0 the clamp above leaves i at 0, and i - 1 would
    // wrap to a huge index.
    if (n < 1) return std::string(NO_AIRCRAFT);
    return (*edit.list)[static_cast<size_t>(i - 1)];
}

// Works on its own copy of the line, so the steps can build on each other while the caller still
// holds the original text. The line number only serves the error messages.
std::string editFacilityLine(std::string line, const FacilityEdit& edit, size_t lineNumber) {
    const std::string where = " on line " + std::to_string(lineNumber);
    if (containsNoCase(line, WINDSOCK)) {
        if (line.find(ANGLE) == std::string::npos) fail("the windsock has no angle" + where);
        line = withAngle(line, edit.wind);
    }
    if (containsNoCase(line, GRASS_RUNWAY)) {
        const size_t angle = line.find(ANGLE);
        if (angle == std::string::npos) fail("the runway has no angle" + where);
        const size_t from = angle + ANGLE.size();
        const size_t close = line.find(CLOSE, from);
        if (close == std::string::npos) fail("the runway's angle is not closed" + where);
        const auto heading = vb::CInt(trim(std::string_view(line).substr(from, close - from)));
        if (!heading) fail("the runway's angle is not a number" + where);
        // Heading 270 with wind 80 gives -170, so the runway is reversed to 450 - 360 = 90. A
        // runway exactly 90 degrees off the wind stays as it is.
        const int d = windAngle(*heading, edit.wind);
        if (d > 90 || d < -90) {
            int reversed = *heading + 180;
            if (reversed > 359) reversed -= 360;
            line = withAngle(replaceFirstNoCase(line, GRASS, GRASS_INTO_WIND), reversed);
        }
    }
    for (const Placeholder& placeholder : PLACEHOLDERS) {
        // The aircraft is picked only after a match, so lines without a placeholder use up no
        // random draw.
        if (line.find(placeholder.unit) == std::string::npos) continue;
        line = replaceFirstNoCase(line, placeholder.name, parkedAircraft(edit));
        // One line gets at most one aircraft.
        break;
    }
    return line;
}

std::vector<std::string> readSpawnList(const SharedState& s, std::string_view listName) {
    const std::string folder = s.GInstallDir + "campaigns\\campaigndata";
    CountedList list = readCountedListFile(folder, std::string(listName));
    const std::string named = "the aircraft list " + std::string(listName);
    // Each case but None leaves by the exception, so nothing falls through to the next message.
    switch (list.fault) {
    case CountedListFault::None: break;
    case CountedListFault::Missing: fail(named + " cannot be read");
    case CountedListFault::BadCount: fail(named + " does not begin with its count");
    case CountedListFault::Short: fail(named + " holds fewer names than its count");
    }
    if (list.count > MAX_LIST_NAMES) fail(named + " holds more than 100 names");
    return list.items;
}

// True when both comparisons agree: USA with an Allied field is false == false, so it is the
// player's side; Germany with an Allied field is not. Any nation other than exactly "Germany"
// counts as Allied.
bool isPlayerSide(FacilitySide side, std::string_view nation) {
    return (nation == "Germany") == (side == FacilitySide::Axis);
}

} // namespace

FacilitySide facilitySide(std::string_view fileName) {
    return containsNoCase(fileName, "_ggeneric") ? FacilitySide::Axis : FacilitySide::Allied;
}

// For an Allied field, USA stops at the second row, while a German player passes it and gets the
// British list from the third. The empty result is for a side that has no row.
std::string_view spawnableListFor(FacilitySide side, std::string_view playerNation) {
    for (const SpawnListRow& row : SPAWN_LISTS) {
        if (row.side != side) continue;
        const bool anyNation = row.nations[0].empty();
        if (anyNation || row.nations[0] == playerNation || row.nations[1] == playerNation) return row.list;
    }
    return {};
}

std::string airfieldSourceFolder(const SharedState& s) {
    std::string folder = s.GYear >= 1917 ? "\\Facilities\\1917+" : "\\Facilities\\1914+";
    // "Low" is tested last, so it wins when both detail flags are set.
    if (s.GTerrainDetailNone)
        folder += "Low";
    else if (s.GTerrainDetailNormal)
        folder += "Med";
    // Both flags are needed for the night set; a night campaign flight without GQCNight still gets
    // the day set.
    folder += s.GCampaignNightFlight && s.GQCNight ? "\\Night" : "\\Day";
    return folder;
}

int windAngle(int heading, int wind) {
    // The remainder keeps the sign of the difference, hence the correction below: heading 10 with
    // wind 350 gives -340, then 20.
    int d = (heading - wind) % 360;
    if (d < 0) d += 360;
    return d > 180 ? d - 360 : d;
}

std::vector<std::string> editFacilityLines(const std::vector<std::string>& lines, const FacilityEdit& edit) {
    std::vector<std::string> edited;
    for (size_t i = 0; i < lines.size(); ++i) {
        edited.push_back(editFacilityLine(lines[i], edit, i + 1));
        // Tested after the line is added, so the closing line is kept and whatever follows it in
        // the template is dropped.
        if (lines[i].find(FACILITY_END) != std::string::npos) return edited;
    }
    fail("the file ends before its " + std::string(FACILITY_END) + " line");
}

void Stage_Airfields(AppContext& ctx) {
    SharedState& s = ctx.state;
    ctx.ui.notice("Setting Up Airfields....");
    ctx.clock.processEvents();

    const std::string sourceText = s.GScenerySourceDir + airfieldSourceFolder(s);
    // Names what is being worked on for the log line in the catch: the folder at first, then each
    // file in turn.
    std::string current = sourceText;
    try {
        const std::filesystem::path source = WinPath::native(sourceText);
        std::error_code ec;
        if (!std::filesystem::is_directory(source, ec)) fail("the folder does not exist");
        const std::vector<std::string> files = WinPath::listFiles(source);
        ctx.log.success("Facilities Edited and Copied!! From: " + WinPath::uniform(sourceText));

        for (const std::string& name : files) {
            current = WinPath::uniform(sourceText + "\\" + name);
            const FacilitySide side = facilitySide(name);
            const std::vector<std::string> list = readSpawnList(s, spawnableListFor(side, s.GPlayerNation));
            Result<std::string> bytes = readFileContents(source / name);
            if (!bytes) fail("it cannot be read: " + bytes.error().message);
            // Holds pointers to this pass's list and to the shared generator, so it must not
            // outlive the loop body.
            const FacilityEdit edit{s.GWindDirection, isPlayerSide(side, s.GPlayerNation), s.GSquadronCraftVariant,
                                    &list, &ctx.random};
            // The whole file is edited in memory before the destination is touched, so a template
            // that fails here leaves the installed facility as it was.
            const std::vector<std::string> edited = editFacilityLines(splitLines(*bytes), edit);

            const std::filesystem::path destination = WinPath::native(s.GInstallDir + "facilities\\" + name);
            // Only the airfields CFS3 already has are replaced.
            if (!WinPath::isFile(destination))
                fail("CFS3 has no facility " + WinPath::uniform(s.GInstallDir + "facilities\\" + name));
            if (WriteResult written = writeTextLines(destination, edited); !written)
                fail("the facility cannot be written: " + written.reason());
        }
    } catch (const FacilityError& error) {
        // Only FacilityError ends up here; any other exception passes on to the caller.
        s.GDataFileError = true;
        ctx.log.error(std::string(FAILURE_MESSAGE) + ": " + current + ": " + error.what());
        ctx.ui.messageBox(FAILURE_MESSAGE, BoxButtons::Ok, BoxIcon::Critical);
    }
}

} // namespace qel
