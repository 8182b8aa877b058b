/*
 * Builds small airfield files from a table of four fields and writes them once for each mix of
 * period, detail and time of day, then once more into the install. With 2 periods, 3 details and 2
 * times that makes 12 sets, so 48 templates and 4 installed files, 52 in all. One function
 * composes the lines of a field, and the writer loops over the same constant lists that the set
 * names are made from, so names and folders stay in step. The first failed write ends the run and
 * leaves the earlier files in place.
 */
#include "demo_facilities.h"

#include "platform/text_file.h"
#include "platform/win_path.h"

#include <array>

namespace qel::demo {

namespace {

namespace fs = std::filesystem;

// Four real fields of 1917 in the Flanders and Artois sectors; a name with
// "_ggeneric" is a German field. Each has one grass runway with its heading.
struct DemoField {
    // The texts of a row are pasted into XML attributes as they stand, without escaping, so they
    // must hold no quote, "<" or "&".
    const char* file;
    const char* name;
    const char* lat;
    const char* lon;
    int runway;  // degrees
    bool bothOnOneLine;  // a parked-aircraft line carrying both placeholders
};
// The array size is fixed: a fifth row does not compile until it is raised, and a row too few
// would leave null pointers that the loops then use.
constexpr std::array<DemoField, 4> FIELDS{{
    {"VertGalant.xml", "Vert Galant", "N50*9'0.00", "E2*19'48.00", 340, false},
    {"EstreeBlanche.xml", "Estree-Blanche", "N50*35'24.00", "E2*19'4.80", 90, false},
    {"Roucourt_ggeneric.xml", "Roucourt", "N50*19'1.20", "E3*9'0.00", 350, true},
    {"DouaiLaBrayelle_ggeneric.xml", "Douai La Brayelle", "N50*23'2.40", "E3*5'6.00", 180, false},
}};

constexpr std::array<const char*, 2> PERIODS{"1914+", "1917+"};
// High detail adds nothing to the folder name, so its sets lie in "1917+" beside "1917+Med" and
// "1917+Low". The empty text is also what fieldLines tests for.
constexpr std::array<const char*, 3> DETAILS{"", "Med", "Low"};  // high, medium, low
constexpr std::array<const char*, 2> TIMES{"Day", "Night"};

// Detail and night only add lines. A low-detail day set of Vert Galant has 8 lines, while a
// high-detail night set of Roucourt has 13. `set` goes into the XML comment alone and changes no
// unit.
std::vector<std::string> fieldLines(const DemoField& field, const std::string& detail, bool night,
                                    const std::string& set) {
    const std::string heading = std::to_string(field.runway);
    std::vector<std::string> lines{
        "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>",
        "<!-- Qelvane demo airfield " + std::string(field.name) + ", set " + set + " -->",
        "<Facility Name=\"" + std::string(field.name) + "\" Lat=\"" + field.lat + "\" Lon=\"" + field.lon + "\">",
        "\t<Unit Type=\"airbase1600_grass\" X=\"0\" Y=\"0\" Angle=\"" + heading + "\"/>",
        "\t<Unit Type=\"Windsock\" X=\"140\" Y=\"60\" Angle=\"0\"/>",
    };
    // The second line names placeholder 2 before 1 and the third 1 before 2, with the attributes
    // in another order as well, so code that fills them in meets both cases.
    if (field.bothOnOneLine) {
        lines.push_back("\t<Unit Type=\"#fighters#1\" X=\"60\" Y=\"-90\" Angle=\"" + heading + "\"/>");
        lines.push_back("\t<Unit Type=\"#fighters#2\" X=\"90\" Y=\"-90\" Angle=\"" + heading +
                        "\" Reserve=\"#fighters#1\"/>");
        lines.push_back("\t<Unit Type=\"#fighters#1\" X=\"120\" Y=\"-90\" Reserve=\"#fighters#2\" Angle=\"" + heading +
                        "\"/>");
    } else {
        lines.push_back("\t<Unit Type=\"#fighters#1\" X=\"60\" Y=\"-90\" Angle=\"" + heading + "\"/>");
        lines.push_back("\t<Unit Type=\"#fighters#2\" X=\"90\" Y=\"-90\" Angle=\"" + heading + "\"/>");
    }
    // More detail, more buildings.
    if (detail != "Low") lines.push_back("\t<Unit Type=\"hangar_bessonneau\" X=\"-60\" Y=\"-120\" Angle=\"0\"/>");
    // High detail gets the tent and the drums on top of the hangar, which medium detail has too.
    if (detail.empty()) {
        lines.push_back("\t<Unit Type=\"tent_canvas\" X=\"-120\" Y=\"-140\" Angle=\"0\"/>");
        lines.push_back("\t<Unit Type=\"fuel_drums\" X=\"-150\" Y=\"-100\" Angle=\"0\"/>");
    }
    if (night) lines.push_back("\t<Unit Type=\"flarepath_lamp\" X=\"0\" Y=\"200\" Angle=\"0\"/>");
    lines.push_back("</Facility>");
    return lines;
}

} // namespace

// The names are joined with a backslash on every platform and begin "1914+\Day", "1914+\Night",
// "1914+Med\Day". They are names of sets, while the writer below builds its paths with the file
// system's own separator.
std::vector<std::string> facilitySetNames() {
    std::vector<std::string> names;
    for (const char* period : PERIODS)
        for (const char* detail : DETAILS)
            for (const char* time : TIMES) names.push_back(std::string(period) + detail + "\\" + time);
    return names;
}

int writeDemoFacilities(const fs::path& sourceRoot, const fs::path& installRoot, std::string& error) {
    int written = 0;
    // A failure to create the folder shows up as a failed write, so it is not reported apart.
    auto put = [&](const fs::path& file, const std::vector<std::string>& lines) {
        std::error_code ec;
        fs::create_directories(file.parent_path(), ec);
        if (WriteResult result = writeTextLines(file, lines); !result) {
            error = "cannot write " + file.string() + ": " + result.reason();
            return false;
        }
        ++written;
        return true;
    };
    for (const char* period : PERIODS) {
        for (const char* detail : DETAILS) {
            for (const char* time : TIMES) {
                const std::string folder = std::string(period) + detail;
                const std::string set = folder + "\\" + time;
                const fs::path dir = sourceRoot / "Facilities" / folder / time;
                for (const DemoField& field : FIELDS) {
                    // The time is made a std::string first, because comparing two char pointers
                    // would compare addresses and not the text.
                    if (!put(dir / field.file, fieldLines(field, detail, std::string(time) == "Night", set))) return -1;
                }
            }
        }
    }
    // CFS3's own copies, as the last flight left them; the install may
    // already hold the folder in another case.
    const fs::path facilities = WinPath::native(installRoot.string() + "/Facilities");
    for (const DemoField& field : FIELDS) {
        // These equal the "1917+Low\Day" templates line for line, so staging any other set changes
        // them.
        if (!put(facilities / field.file, fieldLines(field, "Low", false, "1917+Low\\Day"))) return -1;
    }
    return written;
}

} // namespace qel::demo
