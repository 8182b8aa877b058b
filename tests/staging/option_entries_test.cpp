/*
 * Exercises WriteUiselToCurrentSettings, which writes the Workshops' choices from SharedState into
 * the master selections file and then makes the live copy match it. OptionsInstall provides a
 * master with decoy entries and a live file of one recognisable line, so that an unwanted write to
 * either shows up. The successful run is compared with a committed golden file; the failures must
 * leave both files alone. A last test checks the rule table itself, since the writing relies on
 * its numbering and search texts.
 */
#include "staging/option_entries.h"

#include "golden.h"

#include "platform/text_file.h"
#include "support/temp_dir.h"
#include "support/test_context.h"

#include <gtest/gtest.h>

namespace qel {
namespace {

using Strings = std::vector<std::string>;

// Spelled in other letter cases than in the multiplayer block's tests; the files must be found
// either way.
constexpr const char* MASTER = "install/Campaigns/CampaignData/Default/UISEL.xml";
constexpr const char* LIVE = "user/uisel.xml";

// A realism block inside the multiplayer block (not the one that counts),
// the one outside it, and two fader lines of which the last counts.
Strings masterLines() {
    // The entries marked "mp" are decoys that must keep that value. The closing line is the 27th
    // of 28, so a line also follows the end of the selections.
    return {
        "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>",
        "<UserSelections>",
        "  <FadersList type=\"string\" val=\"1,1,0,1,1,50\"/>",
        "<Pilot type=\"uint\" val=\"1\"/>",
        "  <Multiplayer>",
        "    <Realism>",
        "      <AutoRudder val=\"mp\"/>",
        "      <AircraftStressDamage val=\"mp\"/>",
        "      <PlayerInvincible val=\"mp\"/>",
        "    </Realism>",
        "  </Multiplayer>",
        "  <Realism>",
        "    <AutoRudder val=\"n\"/>",
        "    <AutoMixture val=\"n\"/>",
        "    <flightModel val=\"0\"/>",
        "    <AircraftStressDamage val=\"y\"/>",
        "    <UnlimitedWeapons val=\"n\"/>",
        "    <UnlimitedFuel val=\"n\"/>",
        "    <GEffects val=\"n\"/>",
        "    <SunGlare val=\"n\"/>",
        "    <weaponEffectiveness val=\"0\"/>",
        "    <PlayerInvincible val=\"n\"/>",
        "  </Realism>",
        "  <ForceFeedBackOn type=\"bool\" val=\"n\"/>",
        "  <Respawn type=\"bool\" val=\"n\"/>",
        "  <FadersList type=\"string\" val=\"2,2,0,2,2,50\"/>",
        "</UserSelections>",
        "<!-- a tail -->",
    };
}

struct OptionsInstall {
    OptionsInstall() {
        t.state.GInstallDir = (dir.path() / "install").string() + "\\";
        t.state.GUserDataDir = (dir.path() / "user").string();
        master(masterLines());
        // The live copy needs no valid content: it is replaced as a whole, never merged.
        dir.write(LIVE, "live\r\n");
    }
    void master(const Strings& lines) { dir.write(MASTER, joinCrlf(lines)); }
    // The two controls are a pair of which one is selected. The first argument is the one to
    // switch on, so choosing an "Off" control means passing it first.
    void select(OptionControl on, OptionControl off) {
        t.state.optionSelected[static_cast<size_t>(on)] = true;
        t.state.optionSelected[static_cast<size_t>(off)] = false;
    }
    void run() { WriteUiselToCurrentSettings(t.context); }

    test::TempDir dir;
    test::TestContext t;
};

TEST(OptionEntries, TheWorkshopsChoicesGoIntoTheMasterAndTheLiveCopy) {
    OptionsInstall f;
    SharedState& s = f.t.state;
    s.GEngineSL = s.GCockpitSL = s.GEffectsSL = s.GUserInterfaceSL = 100;
    s.GFMLevel = 0;  // "Easy": CFS3 is told 2 all the same
    s.GWeaponsLevel = 2;
    s.GCFS3QCRespawnOn = true;
    f.select(OptionControl::FFOn, OptionControl::FFOff);
    f.select(OptionControl::AutoRudderOn, OptionControl::AutoRudderOff);
    f.select(OptionControl::UnlimFuelOn, OptionControl::UnlimFuelOff);
    f.select(OptionControl::InvincibleOn, OptionControl::InvincibleOff);
    // The "Off" control comes first here, so this turns the sun glare off.
    f.select(OptionControl::GlareOff, OptionControl::GlareOn);
    f.run();

    const std::string master = f.dir.read(MASTER);
    // golden() returns the committed text, or a note that cannot match when the file is missing.
    // With QEL_UPDATE_GOLDEN set it first rewrites the file from this very text, and the
    // comparison then proves nothing.
    EXPECT_EQ(master, test::golden("uisel_options.xml", master));
    EXPECT_EQ(f.dir.read(LIVE), master);
    EXPECT_TRUE(f.t.ui.calls.empty());
    EXPECT_FALSE(s.GCFS3FileError);
}

TEST(OptionEntries, AMasterOfExactlyTheLongestLengthIsWritten) {
    OptionsInstall f;
    Strings lines = masterLines();
    lines.pop_back();
    lines.insert(lines.begin() + 2, 50000 - lines.size(), "  <Filler/>");
    ASSERT_EQ(lines.size(), 50000u);
    f.master(lines);
    f.run();
    EXPECT_FALSE(f.t.state.GCFS3FileError);
    EXPECT_TRUE(f.t.ui.calls.empty());
}

TEST(OptionEntries, FailuresWriteNothingAndSetTheFlag) {
    const std::string exceeds = "Uisel File exceeds expected length...aborting - Goto Workshops and Reset CFS3!!";
    const std::string missing = "uisel.xml entry missing - Goto Workshops and Reset CFS3!!";
    const std::string fileError = "UISEL.xml file error - Goto Workshops and Reset CFS3!!";
    // Takes out the lines that contain the text, so the text must be precise: the stress-damage
    // case includes val="y" and thereby spares the decoy in the multiplayer block.
    auto without = [](std::string_view text) {
        Strings lines = masterLines();
        std::erase_if(lines, [&](const std::string& line) { return line.find(text) != std::string::npos; });
        return lines;
    };
    struct Case {
        const char* what;
        // nullopt stands for no master at all; the file from the constructor is then removed.
        std::optional<Strings> master;
        std::string message;
    };
    Strings tooLong = masterLines();
    // 28 lines and 49975 fillers make 50003, with the closing line on 50002 and thus beyond the
    // limit.
    tooLong.insert(tooLong.begin() + 2, 50001 - tooLong.size() + 2, "  <Filler/>");
    Strings realismOnlyInMultiplayer = masterLines();
    // Compares whole lines, so the block's opening line with two blanks goes while the one inside
    // the multiplayer block, indented by four, stays.
    std::erase(realismOnlyInMultiplayer, "  <Realism>");
    Strings cut = masterLines();
    // Cuts off the tail and the closing line before it.
    cut.resize(cut.size() - 2);
    const std::vector<Case> cases{
        {"no stress-damage line outside the multiplayer block", without("    <AircraftStressDamage val=\"y\"/>"), missing},
        {"no realism block outside the multiplayer block", realismOnlyInMultiplayer, missing},
        {"no respawn entry", without("<Respawn"), missing},
        {"a closing line beyond 50000 lines", tooLong, exceeds},
        {"a master that ends before its closing line", cut, fileError},
        {"no master", std::nullopt, fileError},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OptionsInstall f;
        if (c.master)
            f.master(*c.master);
        else
            std::filesystem::remove(f.dir.path() / MASTER);
        const std::string before = f.dir.read(MASTER);
        f.run();
        EXPECT_EQ(f.dir.read(MASTER), before);
        // The live copy must not change either, which it would if it were written before the
        // master had been checked.
        EXPECT_EQ(f.dir.read(LIVE), "live\r\n");
        EXPECT_EQ(f.t.ui.texts("messageBox"), Strings{c.message});
        EXPECT_TRUE(f.t.state.GCFS3FileError);
        // The log is not opened here, so its lines are still held in memory.
        ASSERT_EQ(f.t.log.held().size(), 1u);
        EXPECT_EQ(f.t.log.held()[0].rfind("!!", 0), 0u);
    }
}

TEST(OptionEntryRules, EveryRowIsNumberedAndWritesTheEntryItFinds) {
    SharedState s;
    for (size_t i = 0; i < OPTION_ENTRY_RULES.size(); ++i) {
        const OptionEntryRule& rule = OPTION_ENTRY_RULES[i];
        SCOPED_TRACE(rule.number);
        EXPECT_EQ(rule.number, static_cast<int>(i) + 1);
        // The first three rows may match anywhere in the file; the others are bound to a certain
        // part of it.
        EXPECT_EQ(rule.where == OptionEntryWhere::Anywhere, rule.number <= 3);
        // A row without a line function finds its entry but writes nothing. The stress-damage row
        // alone may be like that, and calling its empty function has to be avoided.
        if (!rule.line) {
            EXPECT_EQ(rule.search, "<AircraftStressDamage");
            continue;
        }
        const std::string line = rule.line(s);
        // The new line has to begin with the search text, or the next run would no longer find the
        // entry.
        EXPECT_EQ(line.rfind(rule.search, 0), 0u) << line;
        EXPECT_TRUE(line.ends_with("\"/>")) << line;
    }
}

} // namespace
} // namespace qel
