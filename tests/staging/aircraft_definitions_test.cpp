/*
 * Checks two rewrites of the installed aircraft's .xdp files, switching spawning off and setting
 * the pilot's field of view, along with the removal of the .bdp file beside a rewritten one. Each
 * test builds its own install, puts in text made by definition(), calls the function with the test
 * context and then compares the files byte for byte, as well as the messages, flags and clock held
 * in that context. Input and expected output come from the same builder, so a case spells out just
 * the lines that matter to it.
 */
#include "staging/aircraft_definitions.h"

#include "platform/win_path.h"
#include "staging_fixture.h"

#include <gtest/gtest.h>

namespace qel {
namespace {

using test::ROOT;
using Strings = std::vector<std::string>;

std::string crlf(const Strings& lines) {
    std::string text;
    for (const auto& line : lines) text += line + "\r\n";
    return text;
}

// An empty general or station leaves its line out altogether, so the builder also makes files that
// lack the entry being edited. The general line is indented here, while station and closing go in
// exactly as passed because some cases depend on their indentation. Lines in tail follow the
// closing line and show what happens to text after the unit data.
std::string definition(const std::string& general, const std::string& station = "",
                       const std::string& closing = "</UnitData>", const Strings& tail = {}) {
    Strings lines{"<UnitData>"};
    if (!general.empty()) lines.push_back("  " + general);
    if (!station.empty()) lines.push_back(station);
    lines.push_back("  <Weapon WeaponType=\"vickers\"/>");
    lines.push_back(closing);
    lines.insert(lines.end(), tail.begin(), tail.end());
    return crlf(lines);
}

const std::string GENERAL_Y = "<General Allegience=\"Allied\" AllowSpawn=\"y\" Name=\"x\"/>";
const std::string GENERAL_N = "<General Allegience=\"Allied\" AllowSpawn=\"n\" Name=\"x\"/>";

struct AircraftInstall : test::StagingInstall {
    std::string at(const std::string& relative) const { return std::string(ROOT) + "aircraft/" + relative; }
    void craft(const std::string& relative, const std::string& text) const {
        file(at(relative), text);
    }
    std::string craftText(const std::string& relative) const { return read(at(relative)); }
    bool has(const std::string& relative) const { return exists(at(relative)); }
};

// The companion file tells a rewrite from a skip where the text cannot: Albatros has no
// AllowSpawn, is written back the same and loses its .bdp. Only a lower-case n counts as already
// off, so Camel's N is rewritten while Spad is skipped. Fokker has no General line, Nieuport ends
// in .bak, Pfalz b comes second in its folder and shared holds no aircraft, so these keep both
// files.
TEST(SetAircraftSpawns, TurnsEverySpawnFlagOffAndDropsTheCompiledCopies) {
    AircraftInstall install;
    struct Case {
        const char* file;
        std::string before;
        std::string after;        // empty: unchanged
        const char* companion;    // the ".bdp" written beside it
        bool companionDeleted;
    };
    const std::string tail = "<!-- notes after the unit data -->";
    const Case cases[] = {
        {"Albatros_Sqd/Albatros.xdp", definition("<General Allegience=\"Central\" Name=\"x\"/>"),
         definition("<General Allegience=\"Central\" Name=\"x\"/>"), "Albatros_Sqd/Albatros.bdp", true},
        {"Camel_Sqd/Camel.xdp", definition("<General Allegience=\"Allied\" AllowSpawn=\"N\"/>", "", "</UnitData>", {tail}),
         definition("<General Allegience=\"Allied\" AllowSpawn=\"n\"/>", "", "</UnitData>", {tail}),
         "Camel_Sqd/Camel.bdp", true},
        {"Fokker_Sqd/Fokker.xdp", definition(""), "", "Fokker_Sqd/Fokker.bdp", false},
        {"Halb_Sqd/HALB.XDP", definition(GENERAL_Y), definition(GENERAL_N), "Halb_Sqd/HALB.BDP", true},
        {"Nieuport_Sqd/nieuport.xdp.bak", definition(GENERAL_Y), "", "Nieuport_Sqd/nieuport.bdp", false},
        {"Pfalz_Sqd/a.xdp", definition(GENERAL_Y, "", "  </unitdata>"), definition(GENERAL_N, "", "  </unitdata>"),
         "Pfalz_Sqd/a.bdp", true},
        {"Pfalz_Sqd/b.xdp", definition(GENERAL_Y), "", "Pfalz_Sqd/b.bdp", false},
        {"SE5a_Sqd/SE5a.xdp", definition(GENERAL_Y), definition(GENERAL_N), "SE5a_Sqd/SE5a.bdp", true},
        {"Spad_Sqd/Spad.xdp", definition(GENERAL_N), "", "Spad_Sqd/Spad.bdp", false},
        {"shared/shared.xdp", definition(GENERAL_Y), "", "shared/shared.bdp", false},
    };
    for (const Case& c : cases) {
        install.craft(c.file, c.before);
        install.craft(c.companion, "compiled");
    }
    EXPECT_TRUE(SetAircraftSpawns(install.t.context));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        EXPECT_EQ(install.craftText(c.file), c.after.empty() ? c.before : c.after);
        EXPECT_EQ(install.has(c.companion), !c.companionDeleted);
    }
    EXPECT_EQ(install.t.ui.texts("notice"), Strings{"Disabling All Spawns...."});
    EXPECT_TRUE(install.t.ui.texts("closeNotice").empty());  // the caller closes it
    EXPECT_FALSE(install.t.state.GDataFileError);
}

// The manual flag ends the call early and with success. The spawn flag still at y, the remaining
// .bdp and the empty list of UI calls show that not even a notice was opened.
TEST(SetAircraftSpawns, UserDefinedSpawnsTouchNothing) {
    AircraftInstall install;
    install.t.state.GSpawnsManual = true;
    install.craft("SE5a_Sqd/SE5a.xdp", definition(GENERAL_Y));
    install.craft("SE5a_Sqd/SE5a.bdp", "compiled");
    EXPECT_TRUE(SetAircraftSpawns(install.t.context));
    EXPECT_EQ(install.craftText("SE5a_Sqd/SE5a.xdp"), definition(GENERAL_Y));
    EXPECT_TRUE(install.has("SE5a_Sqd/SE5a.bdp"));
    EXPECT_TRUE(install.t.ui.calls.empty());
}

// The files are taken in the order A, B, C. A is finished before the error and stays changed, B
// lacks </UnitData> and keeps its text, and C is not reached, so a failure does not undo earlier
// files.
TEST(SetAircraftSpawns, AFileWithoutItsClosingLineFailsUnwrittenAndEndsTheWalk) {
    AircraftInstall install;
    install.craft("A_Sqd/A.xdp", definition(GENERAL_Y));
    install.craft("B_Sqd/B.xdp", crlf({"<UnitData>", GENERAL_Y}));
    install.craft("C_Sqd/C.xdp", definition(GENERAL_Y));
    EXPECT_FALSE(SetAircraftSpawns(install.t.context));
    EXPECT_TRUE(install.t.state.GDataFileError);
    // GInstallDir has to end in its own separator, because the aircraft path is appended to it
    // directly.
    const std::string b = install.t.state.GInstallDir + "aircraft\\B_Sqd\\B.xdp";
    EXPECT_EQ(install.t.ui.texts("messageBox"),
              (Strings{"Error setting Spawn to 'n' :" + WinPath::uniform(b) + " Try Re-installing QEL!"}));
    EXPECT_EQ(install.craftText("A_Sqd/A.xdp"), definition(GENERAL_N));
    EXPECT_EQ(install.craftText("B_Sqd/B.xdp"), crlf({"<UnitData>", GENERAL_Y}));
    EXPECT_EQ(install.craftText("C_Sqd/C.xdp"), definition(GENERAL_Y));
}

TEST(SetAircraftFOVs, BoundsTheBoxesAndWritesThemIntoEveryPilotStation) {
    struct Case {
        const char *horiz, *vert;
        const char *horizAfter, *vertAfter;
    };
    // Horizontal values stop at 30 and vertical ones stay within 13 to 25. Halves go to the even
    // number, 22.5 to 22 and 23.5 to 24; 25.5 would round to 26 but ends at the upper bound.
    const Case cases[] = {
        {"35", "12", "30", "13"},
        {"22.5", "16", "22", "16"},
        {"23.5", "25.5", "24", "25"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.horiz);
        AircraftInstall install;
        auto& s = install.t.state;
        s.FOVHoriz = c.horiz;
        s.FOVVert = c.vert;
        s.GMenuMusic = true;
        // The same line goes in before and after </UnitData>, so a rewrite that ran on past the
        // closing line would change the second copy and fail the comparison.
        const std::string kept = "    <Station Name=\"Pilot\" Type=\"pilot_station\" View=\"0\" FovUp=\"25\" "
                                 "FovDown=\"18\" Eye=\"0,0.6,0\">";
        install.craft("SE5a_Sqd/SE5a.xdp", definition(GENERAL_N, kept, "</UnitData>", {kept}));
        install.craft("SE5a_Sqd/SE5a.bdp", "compiled");
        install.craft("Camel_Sqd/Camel.xdp", definition(GENERAL_N, "<Station Name=\"Pilot\" Type=\"pilot_station\">"));
        install.craft("Spad_Sqd/Spad.xdp", definition(GENERAL_N));
        install.craft("Spad_Sqd/Spad.bdp", "compiled");

        EXPECT_TRUE(SetAircraftFOVs_click(install.t.context));
        EXPECT_EQ(s.FOVHoriz, c.horizAfter);
        EXPECT_EQ(s.FOVVert, c.vertAfter);
        EXPECT_EQ(s.GFovHoriz, std::stoi(c.horizAfter));
        EXPECT_EQ(s.GFovVert, std::stoi(c.vertAfter));
        // The horizontal box ends up in FovUp and the vertical one in FovDown.
        const std::string up = c.horizAfter, down = c.vertAfter;
        // The values change in place; the station line after the unit data stays.
        EXPECT_EQ(install.craftText("SE5a_Sqd/SE5a.xdp"),
                  definition(GENERAL_N,
                             "    <Station Name=\"Pilot\" Type=\"pilot_station\" View=\"0\" FovUp=\"" + up +
                                 "\" FovDown=\"" + down + "\" Eye=\"0,0.6,0\">",
                             "</UnitData>", {kept}));
        EXPECT_EQ(install.craftText("Camel_Sqd/Camel.xdp"),
                  definition(GENERAL_N, "<Station Name=\"Pilot\" Type=\"pilot_station\" View=\"0\" FovUp=\"" + up +
                                            "\" FovDown=\"" + down + "\">"));
        // No station line: rewritten as it was, its compiled copy gone all the same.
        EXPECT_EQ(install.craftText("Spad_Sqd/Spad.xdp"), definition(GENERAL_N));
        EXPECT_FALSE(install.has("Spad_Sqd/Spad.bdp"));
        EXPECT_FALSE(install.has("SE5a_Sqd/SE5a.bdp"));
        EXPECT_EQ(install.t.ui.texts("notice"),
                  (Strings{"Setting Craft FOVs....", "Setting Craft FOVs....completed"}));
        EXPECT_EQ(install.t.ui.calls.back().kind, "closeNotice");
        EXPECT_EQ(install.t.clock.elapsedMs(), 2000);
    }
}

// 40000 is a number, yet it fails instead of being pulled down to 25 as 25.5 is. The message names
// no file, and the absence of any notice shows that the boxes are checked before the work is
// announced.
TEST(SetAircraftFOVs, ABoxThatIsNoNumberFailsBeforeAnyFile) {
    for (const char* box : {"wide", "40000"}) {
        SCOPED_TRACE(box);
        AircraftInstall install;
        install.t.state.FOVVert = box;
        install.craft("SE5a_Sqd/SE5a.xdp", definition(GENERAL_N, "<Station Name=\"Pilot\">"));
        EXPECT_FALSE(SetAircraftFOVs_click(install.t.context));
        EXPECT_TRUE(install.t.state.GDataFileError);
        EXPECT_EQ(install.t.ui.texts("messageBox"),
                  (Strings{"Error setting FOVs to desired value : Try Re-installing QEL!"}));
        EXPECT_TRUE(install.t.ui.texts("notice").empty());
        EXPECT_EQ(install.craftText("SE5a_Sqd/SE5a.xdp"), definition(GENERAL_N, "<Station Name=\"Pilot\">"));
    }
}

// A line that has both attributes keeps its tab, its ending and its other text, and just the two
// numbers are replaced.
TEST(PilotStationLine, KeepsTheLineOrWritesThePlainOne) {
    EXPECT_EQ(pilotStationLine("\t<Station Name=\"Pilot\" FovUp=\"1\" FovDown=\"2\"/>", 23, 16),
              "\t<Station Name=\"Pilot\" FovUp=\"23\" FovDown=\"16\"/>");
    // One of the two attributes alone is not enough to keep the line.
    EXPECT_EQ(pilotStationLine("<Station Name=\"Pilot\" FovUp=\"1\">", 23, 16),
              "<Station Name=\"Pilot\" Type=\"pilot_station\" View=\"0\" FovUp=\"23\" FovDown=\"16\">");
    // Letter case and surrounding blanks do not matter in the closing line, but further text after
    // the tag does.
    EXPECT_TRUE(isUnitDataClosingLine("  </UNITDATA> "));
    EXPECT_FALSE(isUnitDataClosingLine("</UnitData><!-- -->"));
}

} // namespace
} // namespace qel
