/*
 * Sets up a small install in a test folder, runs the skin set-up and the skin lists on it, and
 * reads back the textures, the log and the message boxes. A set-up first keeps the stock texture
 * as "default_t.dds", then copies the chosen skin, or else the first squadron skin it finds, over
 * the live texture. When no skin is found it brings the kept copy back. Several tests call it
 * twice, because the second run starts from a texture that is already painted. The list tests at
 * the end use the same folder and state, and store the player's pick.
 */
#include "campaign/player_skin.h"

#include "data/data_fixture.h"

#include "state/shared_state.h"
#include "support/disk_full.h"
#include "support/kill_while_writing.h"
#include "support/posix_only.h"

#include <filesystem>
#include <optional>

namespace qel {
namespace {

const std::string LOST =
    ", the default aircraft skin will be used instead!";

// An install with the squadron of No. 56 on the S.E.5 in May 1917: its
// textures folder holds the stock texture, the skins folder what a test puts there.
class PlayerSkin : public test::DataFolderTest {
protected:
    void SetUp() override {
        DataFolderTest::SetUp();
        SharedState& s = t.state;
        s.GInstallDir = dir.path().string() + "\\";
        s.GPlayerNation = "Britain";
        s.GYear = 1917;
        s.GMonth = 5;
        s.GDay = 15;
        // The names differ field by field so that a file name tells its source: skin type and unit
        // name give "QEL_SE5_56Sqn", skin type and squadron give "QEL_SE5_No56", and the default
        // skin gives "QEL_56Sqn_SE5".
        s.GSquadronSkinType = "SE5";
        s.GSquadronUnitName = "56Sqn";
        s.GPlayerSquadron = "No56";
        s.GSquadronDefaultSkin = "56Sqn_SE5";
        s.GSquadronCraftVariant = "SE5_Sqd";
        s.GSquadronAircraftModel = "SE5";
        s.GPlayerAircraft = "SE5_QC1";
        s.GAssignedAircraft = "SE5_QC1";
        s.GPlayerSkinChoice = "Spare";
        // The folder is "se5_sqd/Textures" on disk, while the variant reads "SE5_Sqd" and the
        // messages say "textures", so on a case-sensitive file system it has to be found without
        // regard to case.
        dir.write("Aircraft/se5_sqd/Textures/SE5_Sqd_t.dds", "stock");
    }

    // The file's content is its own name, so a texture read back after a copy names the skin it
    // came from.
    void skin(const std::string& name) { writeData("Skins/" + name, name); }
    std::string textures(const std::string& name) { return dir.read("Aircraft/se5_sqd/Textures/" + name); }
    bool hasTexture(const std::string& name) {
        return std::filesystem::exists(dir.path() / "Aircraft/se5_sqd/Textures" / name);
    }
    std::string skinsText() const { return t.state.GCampaignDataDir + "Skins\\"; }
    std::string texturesText() const { return t.state.GInstallDir + "Aircraft\\SE5_Sqd\\textures\\"; }
};

TEST(SkinYear, GermanSquadronsKeepTheir1917MarkingsUntilTheSixteenthOfMarch1918) {
    // 28 February and 1 April catch a test of the day alone: the first is past the 16th yet keeps
    // 1917, the second is before it yet gives 1918.
    struct Case {
        std::string_view nation;
        int year, month, day;
        int expected;
    } cases[] = {
        {"Germany", 1918, 3, 15, 1917}, {"Germany", 1918, 3, 16, 1918}, {"Germany", 1918, 1, 31, 1917},
        {"Germany", 1918, 2, 28, 1917}, {"Germany", 1917, 12, 31, 1917}, {"Britain", 1918, 2, 1, 1918},
        {"Germany", 1918, 4, 1, 1918},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.nation) + " " + std::to_string(c.month) + "/" + std::to_string(c.day));
        EXPECT_EQ(skinYear(c.nation, c.year, c.month, c.day), c.expected);
    }
}

TEST_F(PlayerSkin, CopiesTheFirstSourceThatExists) {
    // The rows step down the order of search: type and unit with the year, the same without it,
    // type and squadron with the year, without it, then the default skin. A skin of another year
    // is passed over, so "QEL_SE5_56Sqn 1918.dds" does not stop the third row from reaching the
    // No56 file.
    struct Case {
        std::vector<std::string> present;
        std::string expected;
    } cases[] = {
        {{"QEL_SE5_56Sqn 1917.dds", "QEL_SE5_No56 1917.dds", "QEL_SE5_56Sqn.dds"}, "QEL_SE5_56Sqn 1917.dds"},
        {{"QEL_SE5_56Sqn.dds", "QEL_SE5_No56 1917.dds"}, "QEL_SE5_56Sqn.dds"},
        {{"QEL_SE5_No56 1917.dds", "QEL_SE5_No56.dds", "QEL_SE5_56Sqn 1918.dds"}, "QEL_SE5_No56 1917.dds"},
        {{"QEL_SE5_No56.dds", "QEL_56Sqn_SE5.dds"}, "QEL_SE5_No56.dds"},
        {{"QEL_56Sqn_SE5.dds", "QEL_SE5_56Sqn 1916.dds"}, "QEL_56Sqn_SE5.dds"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        // A file left by an earlier row would rank above those of the later ones and win again, so
        // the folder is cleared first.
        std::filesystem::remove_all(dir.path() / "Campaigns/CampaignData/Skins");
        for (const std::string& name : c.present) skin(name);
        SetupPlayerSkin(t.context);
        EXPECT_EQ(textures("SE5_Sqd_t.dds"), c.expected);
    }
    EXPECT_EQ(t.state.GSkinYear, 1917);
    EXPECT_TRUE(t.ui.calls.empty());
}

TEST_F(PlayerSkin, KeepsTheStockTextureOnceAndLogsTheCopy) {
    skin("QEL_SE5_56Sqn 1917.dds");
    SetupPlayerSkin(t.context);
    // By now the live texture is the 1917 skin. If the second run kept it again, "default_t.dds"
    // would hold that skin and the stock texture would be gone.
    t.state.GYear = 1918;
    skin("QEL_SE5_56Sqn 1918.dds");
    SetupPlayerSkin(t.context);

    EXPECT_EQ(textures("SE5_Sqd_t.dds"), "QEL_SE5_56Sqn 1918.dds");
    EXPECT_EQ(textures("default_t.dds"), "stock");
    EXPECT_NE(logText().find("**Player Craft skin setup successfully: " + skinsText() + "QEL_SE5_56Sqn 1918.dds" +
                             " Copied To " + texturesText() + "SE5_Sqd_t.dds\r\n"),
              std::string::npos);
}

TEST_F(PlayerSkin, TheChosenSkinWinsAndAChoiceOutsideTheSkinsFolderCountsAsSpare) {
    skin("QEL_SE5_56Sqn 1917.dds");
    skin("SE5_Mannock.dds");
    // This lies one folder above the skins, so "../x.dds" leads to a real file and is turned down
    // for its path, not because it is absent.
    writeData("x.dds", "outside");
    t.state.GPlayerSkinChoice = "SE5_Mannock.dds";
    SetupPlayerSkin(t.context);
    EXPECT_EQ(textures("SE5_Sqd_t.dds"), "SE5_Mannock.dds");

    for (const char* choice : {"..\\x.dds", "../x.dds", "Skins\\SE5_Mannock.dds", "SE5_Gone.dds"}) {
        SCOPED_TRACE(choice);
        t.state.GPlayerSkinChoice = choice;
        SetupPlayerSkin(t.context);
        EXPECT_EQ(textures("SE5_Sqd_t.dds"), "QEL_SE5_56Sqn 1917.dds");
        EXPECT_EQ(t.state.GPlayerSkinChoice, choice);
    }
    const std::string log = logText();
    EXPECT_NE(log.find("??Player skin choice is not a file of the skins folder: ..\\x.dds"), std::string::npos);
    EXPECT_NE(log.find("??Player skin choice is not a file of the skins folder: SE5_Gone.dds"), std::string::npos);
    EXPECT_EQ(log.find("!!"), std::string::npos);
}

TEST_F(PlayerSkin, ATextureKeptOnlyUnderTheQelNameTakesTheSkin) {
    std::filesystem::rename(dir.path() / "Aircraft/se5_sqd/Textures/SE5_Sqd_t.dds",
                            dir.path() / "Aircraft/se5_sqd/Textures/qel_SE5_Sqd_t.dds");
    skin("QEL_SE5_56Sqn.dds");
    SetupPlayerSkin(t.context);
    EXPECT_EQ(textures("qel_SE5_Sqd_t.dds"), "QEL_SE5_56Sqn.dds");
    EXPECT_EQ(textures("default_t.dds"), "stock");
}

TEST_F(PlayerSkin, WithoutAnySkinTheStockTextureReturnsAndTheSoughtFileIsNamed) {
    skin("QEL_SE5_56Sqn 1917.dds");
    SetupPlayerSkin(t.context);
    // The first run has kept the stock texture, and this removal leaves the second nothing to
    // copy, so it must restore from that copy.
    std::filesystem::remove_all(dir.path() / "Campaigns/CampaignData/Skins");
    t.state.GShowNonCriticalErrors = true;
    SetupPlayerSkin(t.context);

    EXPECT_EQ(textures("SE5_Sqd_t.dds"), "stock");
    const std::string sought = skinsText() + "QEL_56Sqn_SE5.dds";
    EXPECT_EQ(boxes(), std::vector<std::string>{
                           "Non critical Player Specific Squadron Skin File Error, File could not be found: " +
                           sought + LOST});
    EXPECT_NE(logText().find("!!Non critical Player Specific Squadron Skin File could not be found: " + sought + LOST +
                             "\r\n"),
              std::string::npos);
}

TEST_F(PlayerSkin, AMissingTextureOrFolderTakesTheFailurePath) {
    skin("QEL_SE5_56Sqn 1917.dds");
    std::filesystem::remove(dir.path() / "Aircraft/se5_sqd/Textures/SE5_Sqd_t.dds");
    SetupPlayerSkin(t.context);
    const std::string alternative = texturesText() + "qel_SE5_Sqd_t.dds";
    // Shown whatever GShowNonCriticalErrors says; the failure box only with it.
    EXPECT_EQ(boxes(), std::vector<std::string>{"No skin! in Player craft textures! called: " + alternative});
    EXPECT_FALSE(hasTexture("default_t.dds"));

    t.state.GSquadronCraftVariant = "Camel_Sqd";
    SetupPlayerSkin(t.context);
    t.state.GSquadronCraftVariant = "..\\SE5_Sqd";
    SetupPlayerSkin(t.context);
    const std::string log = logText();
    EXPECT_NE(log.find("!!Non critical Player Specific Squadron Skin File could not be found: " + alternative + LOST),
              std::string::npos);
    EXPECT_NE(log.find("could not be found: " + t.state.GInstallDir + "Aircraft\\Camel_Sqd\\textures\\" + LOST),
              std::string::npos);
    EXPECT_NE(log.find("could not be found: " + t.state.GInstallDir + "Aircraft\\..\\SE5_Sqd\\textures\\" + LOST),
              std::string::npos);
    // Still the one box from the missing texture: the folder failures reach the log alone while
    // GShowNonCriticalErrors is off.
    EXPECT_EQ(boxes().size(), 1u);
}

TEST_F(PlayerSkin, ASquadronNameWithASeparatorIsNeverJoinedIntoAPath) {
    writeData("QEL_SE5_x.dds", "outside");
    skin("QEL_56Sqn_SE5.dds");
    // Unit and squadron carry a separator, one of each kind, so the names built from them are
    // dropped and the default skin is the first one left.
    t.state.GSquadronUnitName = "..\\..\\Campaigns\\CampaignData\\x";
    t.state.GPlayerSquadron = "../x";
    SetupPlayerSkin(t.context);
    EXPECT_EQ(textures("SE5_Sqd_t.dds"), "QEL_56Sqn_SE5.dds");

    t.state.GSquadronDefaultSkin = "..\\QEL_SE5_x";
    SetupPlayerSkin(t.context);
    EXPECT_EQ(textures("SE5_Sqd_t.dds"), "stock");
}

// Seen: a kill tore the kept "default_t.dds", a later set-up copied it over
// the live texture, and the stock texture was lost for good (10 of 300 kills).
TEST_F(PlayerSkin, AKilledSetUpNeverLosesTheStockTexture) {
    QEL_POSIX_ONLY("the writer is a child process killed by a signal");
#ifndef _WIN32
    // The two differ in length and in letter, so a file cut short or mixed equals neither.
    const std::string stock(40000, 's');
    const std::string painted(50000, 'p');
    writeData("Skins/QEL_SE5_56Sqn 1917.dds", painted);
    // With the stock texture live and no kept copy, a round has both writes ahead of it, and the
    // kill can fall in either.
    auto reset = [&] {
        dir.write("Aircraft/se5_sqd/Textures/SE5_Sqd_t.dds", stock);
        std::filesystem::remove(dir.path() / "Aircraft/se5_sqd/Textures/default_t.dds");
    };
    reset();
    test::killWhileWriting(
        test::KILL_ROUNDS, [&] { SetupPlayerSkin(t.context); },
        [&](int round) {
            SCOPED_TRACE(round);
            const std::string live = textures("SE5_Sqd_t.dds");
            EXPECT_TRUE(live == stock || live == painted) << live.size();
            // A kill before the copy leaves no kept file, which is fine, but one that exists must
            // be complete because a later set-up restores from it.
            if (hasTexture("default_t.dds")) EXPECT_EQ(textures("default_t.dds"), stock);
            reset();
        });
#endif
}

TEST_F(PlayerSkin, AFullDiskLeavesTheTexturesByteForByte) {
    QEL_POSIX_ONLY("the full disk is the process's file size limit");
#ifndef _WIN32
    // Both files exceed the 1000 bytes allowed below, so keeping the stock texture fails first,
    // and the skin may not be copied without it.
    const std::string stock(4000, 's');
    dir.write("Aircraft/se5_sqd/Textures/SE5_Sqd_t.dds", stock);
    writeData("Skins/QEL_SE5_56Sqn 1917.dds", std::string(8000, 'p'));
    {
        test::DiskFullAfter full(1000);
        SetupPlayerSkin(t.context);
    }
    EXPECT_EQ(textures("SE5_Sqd_t.dds"), stock);
    EXPECT_FALSE(hasTexture("default_t.dds"));
    // With the stock texture kept, a full disk stops only the skin's copy.
    SetupPlayerSkin(t.context);
    // The unlimited run above painted the live texture, so it is set back by hand. The kept copy
    // stays, and what fails next is the 8000-byte skin.
    dir.write("Aircraft/se5_sqd/Textures/SE5_Sqd_t.dds", stock);
    {
        test::DiskFullAfter full(1000);
        SetupPlayerSkin(t.context);
    }
    EXPECT_EQ(textures("SE5_Sqd_t.dds"), stock);
    EXPECT_EQ(textures("default_t.dds"), stock);
#endif
}

class PlayerSkinList : public PlayerSkin {};

TEST_F(PlayerSkinList, WithoutASkinsFolderTheListIsEmptyAndWarnsOnce) {
    SkinListContents list = FillPlayerSkinList(t.context);
    EXPECT_TRUE(list.items.empty());
    EXPECT_EQ(list.text, "Default....More to Select");  // a "Spare" choice shows it
    // With no folder to look in, the text depends on whether the chosen name fits the aircraft: it
    // does for the SE5, and not for the Camel below.
    t.state.GPlayerSkinChoice = "SE5_Mannock.dds";
    list = FillPlayerSkinList(t.context);
    EXPECT_EQ(list.text, "SE5_Mannock.dds");
    t.state.GAssignedAircraft = "Camel_QC1";
    list = FillPlayerSkinList(t.context);
    EXPECT_EQ(list.text, "None Available - Only Default");
    EXPECT_EQ(boxes().size(), 3u);
    EXPECT_EQ(boxes()[0], "Warning (Non Fatal): Player Optional Campaign Skins could not be found - make sure you have "
                          "skins in \\Campaigns\\CampaignData\\skins and or that you have installed any skins packs");
}

TEST_F(PlayerSkinList, OffersTheFittingFilesSortedThenTheSquadDefault) {
    for (const char* name : {"SE5_b.dds", "se5_A.dds", "SE5_late.dds", "Camel_x.dds", "QEL_SE5_56Sqn 1917.dds"})
        skin(name);
    t.state.GPlayerSkinChoice = "se5_A.dds";
    SkinListContents list = FillPlayerSkinList(t.context);
    // The order ignores case: by character code "SE5_b.dds" would come before "se5_A.dds".
    // "SE5_late.dds" is left out because its name asks for a variant this aircraft is not.
    EXPECT_EQ(list.items,
              (std::vector<std::string>{"QEL_SE5_56Sqn 1917.dds", "se5_A.dds", "SE5_b.dds", "Squad Default"}));
    EXPECT_EQ(list.text, "se5_A.dds");
    t.state.GAssignedAircraft = "SE5a_QC1";
    EXPECT_EQ(FillPlayerSkinList(t.context).text, "Default....More to Select");

    // A folder with nothing that fits is no error: the closing entry remains and no box appears,
    // unlike the missing folder above.
    std::filesystem::remove_all(dir.path() / "Campaigns/CampaignData/Skins");
    skin("Camel_x.dds");
    t.state.GPlayerSkinChoice = "Spare";
    list = FillPlayerSkinList(t.context);
    EXPECT_EQ(list.items, std::vector<std::string>{"Squad Default"});
    EXPECT_EQ(list.text, "Default....More to Select");
    EXPECT_TRUE(t.ui.calls.empty());
}

TEST_F(PlayerSkinList, TheQuickCombatListsStartFromTheAircraftNameAndEndInDefaultSkin) {
    for (const char* name : {"camel_Naval8.dds", "SE5_b.dds"}) skin(name);
    // The assigned aircraft is still the SE5, so finding the Camel's file shows that this list
    // goes by GQCEnemyAircraft.
    t.state.GQCEnemyAircraft = "Sopwith_Camel";
    const SkinListContents list = fillSkinList(skinListMember("QELQuickCombat.FillEnemySkinList"), t.state,
                                               dir.path() / "Campaigns/CampaignData/Skins");
    EXPECT_EQ(list.items, (std::vector<std::string>{"camel_Naval8.dds", "Default Skin"}));
    EXPECT_EQ(list.text, "Default....More to Select");
}

TEST_F(PlayerSkinList, AChoiceAnsweredYesIsKeptAndSquadDefaultMeansSpare) {
    // Picking "Squad Default" stores "Spare" but returns the entry's own text; a no leaves the
    // choice as it was and shows the prompt.
    struct Case {
        std::string picked;
        bool yes;
        std::string choice;
        std::string text;
    } cases[] = {
        {"se5_A.dds", true, "se5_A.dds", "se5_A.dds"},
        {"Squad Default", true, "Spare", "Squad Default"},
        {"SE5_b.dds", false, "Spare", "Default....More to Select"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picked);
        t.state.GPlayerSkinChoice = "Spare";
        t.ui.confirmAnswers.push_back(c.yes);
        EXPECT_EQ(choosePlayerSkin(t.context, c.picked), c.text);
        EXPECT_EQ(t.state.GPlayerSkinChoice, c.choice);
    }
    EXPECT_EQ(t.ui.texts("confirm"), std::vector<std::string>(3, "Make this skin default?"));
}

} // namespace
} // namespace qel
