/*
 * Fills a source tree with small made-up files, following the rows of the staging tables, and
 * creates the install folders they are meant for. writeStagingSets runs the steps one after
 * another and stops at the first that fails. They share one Writer, which makes missing folders,
 * counts files and puts its failures into the caller's error text. The periods need the front
 * lines from the demo sources and the battle sets need the order of battle; the other steps work
 * from tables and fixed lists alone.
 */
#include "demo_staging.h"

#include "demo_maps.h"
#include "demo_skins.h"

#include "data/war_period.h"
#include "platform/text_file.h"
#include "staging/difficulty_staging.h"
#include "staging/season_staging_tables.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <set>
#include <span>

namespace qel::demo {

namespace {

namespace fs = std::filesystem;

// Splits at backslashes so that a Windows path works on any platform: "assets\WW1Cubics" becomes
// two nested folders under `base`. Empty parts are dropped, so a leading, doubled or trailing
// backslash adds nothing.
fs::path below(const fs::path& base, std::string_view windowsPath) {
    fs::path path = base;
    std::string part;
    for (char c : windowsPath) {
        if (c == '\\') {
            if (!part.empty()) path /= part;
            part.clear();
        } else {
            part += c;
        }
    }
    if (!part.empty()) path /= part;
    return path;
}

// Keeps a reference to the caller's error text, which must outlive it. text and texture both end
// in bytes, the one place where files are counted. Folders are not counted, and a file written
// twice counts twice.
class Writer {
public:
    explicit Writer(std::string& error) : m_error(error) {}

    bool text(const fs::path& file, const std::vector<std::string>& lines) { return bytes(file, joinCrlf(lines)); }
    bool bytes(const fs::path& file, std::string_view content) {
        std::error_code ec;
        // The result is not checked here: a folder that cannot be made shows up as the failed
        // write that follows.
        fs::create_directories(file.parent_path(), ec);
        if (!writeFileAtomic(file, content)) {
            m_error = "cannot write " + file.string();
            return false;
        }
        ++m_written;
        return true;
    }
    bool texture(const fs::path& file) { return bytes(file, placeholderDds(file.generic_string())); }
    bool folder(const fs::path& path) {
        std::error_code ec;
        fs::create_directories(path, ec);
        if (ec) m_error = "cannot create " + path.string() + ": " + ec.message();
        return !ec;
    }
    int written() const { return m_written; }

private:
    std::string& m_error;
    int m_written = 0;
};

// "N51*08'00&quot;": the position text of the front-line file, whole seconds.
std::string dms(double value, char positive, char negative) {
    const char hemisphere = value < 0 ? negative : positive;
    // Rounding to whole seconds before splitting lets the carry work: 2.99999 becomes 10800
    // seconds and so 3*00'00, never 60 seconds. In the same way 184080 seconds give 51*08'00.
    long seconds = std::lround(std::fabs(value) * 3600);
    char text[40];
    // The seconds mark is an entity because the text goes inside a double-quoted attribute.
    std::snprintf(text, sizeof text, "%c%ld*%02ld'%02ld&quot;", hemisphere, seconds / 3600, seconds / 60 % 60,
                  seconds % 60);
    return text;
}

bool writePeriods(const fs::path& demoSources, const fs::path& sourceRoot, Writer& out, std::string& error) {
    const auto fronts = readGeoLines(demoSources / "maps" / "fronts.txt", error);
    if (fronts.empty()) return false;
    for (const WarPeriodRow& period : WAR_PERIODS) {
        // The search does not stop at a match, so the last line wins if the file names a period
        // twice. The pointer stays valid because `fronts` outlives the loop.
        const GeoLine* front = nullptr;
        for (const GeoLine& line : fronts)
            if (line.kind == period.folder) front = &line;
        if (!front) {
            error = "no front line for the period " + std::string(period.folder);
            return false;
        }
        const fs::path at = sourceRoot / "Period" / std::string(period.folder);
        const std::string title = std::string(period.folder) + ": " + front->text;
        // The points hold longitude before latitude, while the lines written put latitude first.
        std::vector<std::string> frontLines{"<FrontLine>"};
        for (auto [lon, lat] : front->points)
            frontLines.push_back("<Point Lat=\"" + dms(lat, 'N', 'S') + "\" Lon=\"" + dms(lon, 'E', 'W') + "\"/>");
        frontLines.push_back("</FrontLine>");
        frontLines.push_back("EOF");
        // The quick-combat location is the middle point of the front by count: the third of five
        // points, and also the third of four.
        if (!out.text(at / "Frontlines" / "Frontlines.txt", frontLines) ||
            !out.text(at / "QELFront.lcf", {"; land classes of the front, " + title, "trenches 2", "shell holes 3"}) ||
            !out.text(at / "QELFront.txt", {"; the front's terrain layer, " + title}) ||
            !out.text(at / "global_layer" / "QELGlobalLayer.txt", {"; global layer objects, " + title}) ||
            !out.text(at / "global_layer" / "QELGlobalLayer.lib", {"; global layer library, " + title}) ||
            !out.text(at / "global_layer" / "QELGlobalLayer.csv", {"object,latitude,longitude"}) ||
            // Not a layer file: a copy of the layer leaves it behind.
            !out.text(at / "global_layer" / "QELGlobalLayer.bak", {"; an editor's backup, " + title}) ||
            !out.text(at / "QCLocations" / "QELQCLocations.xml",
                      {"<QCLocations Period=\"" + std::string(period.folder) + "\">",
                       "<Location Name=\"Front\" Lat=\"" + dms(front->points[front->points.size() / 2].second, 'N', 'S') +
                           "\" Lon=\"" + dms(front->points[front->points.size() / 2].first, 'E', 'W') + "\"/>",
                       "</QCLocations>"}))
            return false;
    }
    return true;
}

bool writeSeasonSets(const fs::path& sourceRoot, Writer& out) {
    // The tables may differ in length; the spans give them one type so that a single list can hold
    // them.
    for (auto table : {std::span<const CoverSetRow>(WARM_SEASON_SETS), std::span<const CoverSetRow>(COLD_SEASON_SETS),
                       std::span<const CoverSetRow>(SCENERY_SETS), std::span<const CoverSetRow>(GROUND_TEXTURE_SETS)})
        for (const CoverSetRow& set : table)
            for (const char* name : {"QELGround1.dds", "QELGround2.dds"})
                if (!out.texture(below(sourceRoot, set.source) / name)) return false;
    for (std::string_view word : LIGHTING_WORDS)
        if (!out.text(sourceRoot / "Weather" / "Lighting" / std::string(word) / "suneffect.xml",
                      {"<SunEffect Lighting=\"" + std::string(word) + "\"/>"}))
            return false;
    if (!out.text(sourceRoot / "TerrainDetail" / "Normal" / "QELBarn.M3d", {"; a barn of the Flanders fields"}))
        return false;
    for (const char* trees : {"HighTrees", "LowTrees"})
        if (!out.text(sourceRoot / "TerrainDetail" / trees / "QELPoplar.sm", {std::string("; poplars, ") + trees}))
            return false;
    // A reflection set for every sky and time of day the staging can ask for.
    for (auto table : {std::span<const CoverSetRow>(WARM_REFLECTIONS), std::span<const CoverSetRow>(COLD_REFLECTIONS)})
        for (const CoverSetRow& set : table)
            for (const char* sky : {"Good", "Heavy"})
                for (const TimeOfDayRow& time : TIME_OF_DAY_FOLDERS)
                    if (!out.texture(below(sourceRoot, set.source) / sky / std::string(time.folder) / "QELCubeSky.dds"))
                        return false;
    return true;
}

bool writeDifficultySets(const fs::path& sourceRoot, Writer& out) {
    for (std::string_view level : DIFFICULTY_LEVELS)
        for (const GunSetRow& set : GUN_SETS) {
            const fs::path at = sourceRoot / "Difficulty" / std::string(level) / std::string(set.from);
            const std::string what = std::string(level) + " " + std::string(set.from);
            // The layout follows how the set is to be copied: GunCopy::Files puts an .xdp and a
            // .txt straight into the folder, while any other kind puts a subfolder with one .xdp
            // there. The text inside names level and set, so copies from two levels can be told
            // apart.
            const bool ok = set.copy == GunCopy::Files
                                ? out.text(at / ("QEL" + std::string(set.from) + ".xdp"), {"<!-- " + what + " -->"}) &&
                                      out.text(at / ("QEL" + std::string(set.from) + ".txt"), {"; " + what})
                                : out.text(at / ("QEL" + std::string(set.from)) / "QELRound.xdp", {"<!-- " + what + " -->"});
            if (!ok) return false;
        }
    return true;
}

// The battle keys of the order of battle with the years they can rage in:
// a record holds until its date, so its battle may rage in the year before.
std::set<std::string> battleStems(const fs::path& demoSources) {
    std::set<std::string> stems;
    // A file that cannot be opened yields no lines, so the result is empty and no error is set;
    // writeBattleSets then writes nothing under "Raging".
    std::ifstream in(demoSources / "install" / "Campaigns" / "CampaignData" / "QELWW1OOB.txt");
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line)) {
        // getline leaves the carriage return of a CRLF line, which would otherwise end up in the
        // file names built from the keys.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    if (lines.size() < 2) return stems;
    // The second line gives the number of lines per record, and records start at the third. With
    // 20 lines per record and 43 lines in all, records start at indexes 2 and 22, and the odd last
    // line is left out.
    const size_t perRecord = std::stoul(lines[1]);
    for (size_t at = 2; at + perRecord <= lines.size(); at += perRecord) {
        const std::string& key = lines[at + 17];
        if (key.find("none") != std::string::npos) continue;
        const int year = std::stoi(lines[at + 5]);
        // A record of 1917 gives its key with 1916 and with 1917 in front. The set keeps one copy
        // when records of neighbouring years share a key.
        for (int y : {year - 1, year}) stems.insert(std::to_string(y) + key);
    }
    return stems;
}

bool writeBattleSets(const fs::path& demoSources, const fs::path& sourceRoot, Writer& out) {
    const auto stems = battleStems(demoSources);
    for (const BattleSetRow& set : BATTLE_SETS) {
        const fs::path at = sourceRoot / "Facilities" / std::string(set.folder);
        const std::string detail = " (" + std::string(set.folder) + ")";
        if (!out.text(at / "Quiet" / "QELFrontQuiet.xml", {"<Facility Name=\"Quiet front" + detail + "\"/>"}) ||
            !out.text(at / "Smoke" / "ground_smoke_1.xml", {"<Facility Name=\"Battle smoke" + detail + "\"/>"}) ||
            !out.text(at / "Gas" / "ground_gas_1.xml", {"<Facility Name=\"Gas clouds" + detail + "\"/>"}))
            return false;
        for (const std::string& stem : stems)
            if (!out.text(at / "Raging" / (stem + "_QELFront.xml"), {"<Facility Name=\"" + stem + detail + "\"/>"}))
                return false;
    }
    return true;
}

// The install's folders the staging copies into.
bool writeInstallFolders(const fs::path& installRoot, Writer& out) {
    // Only the rows based on the assets folder are made here; writeStagingSets makes the source
    // rows before any file is written.
    for (const RequiredFolderRow& row : REQUIRED_FOLDERS)
        if (row.base == StagingBase::Assets && !out.folder(below(installRoot / "assets", row.folder))) return false;
    for (const char* folder : {"assets\\WW1Cubics", "assets\\WW1Models", "Buildings\\Summergrass", "Guns", "weapons",
                               "Facilities", "terrains", "uires\\map", "global_layer",
                               "Campaigns\\CampaignData\\MissionData"})
        if (!out.folder(below(installRoot, folder))) return false;
    return true;
}

} // namespace

int writeStagingSets(const fs::path& demoSources, const fs::path& sourceRoot, const fs::path& installRoot,
                     std::string& error) {
    Writer out(error);
    for (const RequiredFolderRow& row : REQUIRED_FOLDERS)
        if (row.base == StagingBase::Source && !out.folder(below(sourceRoot, row.folder))) return -1;
    if (!writePeriods(demoSources, sourceRoot, out, error) || !writeSeasonSets(sourceRoot, out) ||
        !writeDifficultySets(sourceRoot, out) || !writeBattleSets(demoSources, sourceRoot, out) ||
        !writeInstallFolders(installRoot, out))
        return -1;
    return out.written();
}

} // namespace qel::demo
