/*
 * Checks which skin each ace's aircraft receives, and what is logged and shown when one is
 * missing. The fixture gives three aces a stock texture each; a test adds skins named after an ace
 * or his squadron, calls install() and reads the textures, the kept copies and the log. An ace's
 * own skin comes first, then a squadron skin, then the kept stock texture. Contents differ from
 * file to file, so a texture tells where it came from.
 */
#include "missiongen/friendly_ace_skin.h"

#include "data/data_fixture.h"

#include "state/shared_state.h"

#include <filesystem>
#include <string>
#include <vector>

namespace qel {
namespace {

// The shared end of several messages; the variant's name and a closing bracket follow it.
const std::string INSTEAD = " , the default aircraft skin will be used instead! (";

// No. 56 Squadron's aces on their own S.E.5a variants in May 1917: each ace's
// textures folder holds the texture as installed; the skins folder holds
// what a test puts there.
class FriendlyAceSkin : public test::DataFolderTest {
protected:
    void SetUp() override {
        // The base class goes first, so that the values below are laid over whatever it sets.
        DataFolderTest::SetUp();
        SharedState& s = t.state;
        s.GInstallDir = dir.path().string() + "\\";
        s.GPlayerNation = "Britain";
        s.GYear = 1917, s.GMonth = 5, s.GDay = 15;
        // Skins may be named after either of these two, and the squadron's name is tried before
        // the unit's.
        s.GPlayerSquadron = "No56";
        s.GSquadronUnitName = "56Sqn";
        // Only the first ace's variant is stored; the folders of the second and third follow from
        // it as SE5a_AC2 and SE5a_AC3.
        s.GSquadAceCraft[1] = "SE5a_AC1";
        s.GSquadAceSkin = "SE5a_Ace";
        s.GNumAcesOnDuty = 3;
        const char* names[][2] = {{"Albert", "Ball"}, {"Cecil", "Lewis"}, {"Arthur", "Rhys Davids"}};
        // The ace lists count from 1 and the table from 0. Each texture gets its own content,
        // "stock1" to "stock3", so that a mix-up between aces is seen.
        for (size_t i = 1; i <= 3; ++i) {
            s.GDutyAceFirstNames[i] = names[i - 1][0];
            s.GDutyAceLastNames[i] = names[i - 1][1];
            dir.write(texture(static_cast<int>(i)), "stock" + std::to_string(i));
        }
    }

    // The folder is spelled "SE5a" but the file "Se5a", a difference that counts where file names
    // are case-sensitive.
    static std::string texture(int ace) {
        return "Aircraft/SE5a_AC" + std::to_string(ace) + "/textures/Se5a_AC" + std::to_string(ace) + "_t.dds";
    }
    // Where the installer keeps an ace's texture before the first skin goes over it.
    static std::string stock(int ace) { return "Aircraft/SE5a_AC" + std::to_string(ace) + "/textures/default_t.dds"; }
    bool exists(const std::string& relative) const { return std::filesystem::exists(dir.path() / relative); }
    void skin(const std::string& name) { writeData("Skins/" + name, name); }
    // The path as the log writes it, with backslashes; this and targetPath are for comparing
    // messages, not for opening files.
    std::string skinPath(const std::string& name) const { return t.state.GCampaignDataDir + "Skins\\" + name; }
    std::string targetPath(int ace) const {
        const std::string n = std::to_string(ace);
        return t.state.GInstallDir + "Aircraft\\SE5a_AC" + n + "\\textures\\Se5a_AC" + n + "_t.dds";
    }
    void install() { InstallFriendlyAceSkin(t.context); }
};

TEST_F(FriendlyAceSkin, EachAceWearsHisOwnSkinAndTheInstalledTextureIsKeptOnce) {
    skin("Qel_SE5a_Ace_No56 1917_Albert_Ball.dds");
    skin("Qel_SE5a_Ace_56Sqn 1917_Cecil_Lewis.dds");  // by the unit's name
    skin("Qel_SE5a_Ace_No56 1917_Arthur_Rhys Davids.dds");
    install();
    install();  // a second mission finds the textures skinned already
    EXPECT_EQ(t.state.GSkinYear, 1917);
    EXPECT_EQ(dir.read(texture(1)), "Qel_SE5a_Ace_No56 1917_Albert_Ball.dds");
    EXPECT_EQ(dir.read(texture(2)), "Qel_SE5a_Ace_56Sqn 1917_Cecil_Lewis.dds");
    EXPECT_EQ(dir.read(texture(3)), "Qel_SE5a_Ace_No56 1917_Arthur_Rhys Davids.dds");
    // Had the second run kept the textures again, these would hold the skins from the first.
    for (int ace = 1; ace <= 3; ++ace) EXPECT_EQ(dir.read(stock(ace)), "stock" + std::to_string(ace));
    const std::string log = logText();
    EXPECT_NE(log.find("**Friendly Ace Skin Copied:" + skinPath("Qel_SE5a_Ace_No56 1917_Albert_Ball.dds") +
                       " to craft: " + targetPath(1) + "\r\n"),
              std::string::npos);
    // The second ace's skin was found under the unit's name, and the miss under the squadron's
    // name before it is not logged as an error.
    EXPECT_EQ(log.find("!!"), std::string::npos);
    EXPECT_TRUE(boxes().empty());
}

TEST_F(FriendlyAceSkin, AnAceWithoutHisOwnSkinFliesTheFirstSquadronSkinOfHisType) {
    // The squadron's names are tried before the unit's, each with the year
    // first: each round adds a skin that comes before all those present.
    t.state.GNumAcesOnDuty = 1;
    for (const char* name : {"QEL_SE5a_56Sqn.dds", "QEL_SE5a_56Sqn 1917.dds", "QEL_SE5a_No56.dds",
                             "QEL_SE5a_No56 1917.dds"}) {
        SCOPED_TRACE(name);
        skin(name);
        install();
        EXPECT_EQ(dir.read(texture(1)), name);
    }
    EXPECT_EQ(dir.read(stock(1)), "stock1");
    const std::string log = logText();
    // Of the names tried for the ace's own skin, the message gives the squadron's with the year.
    EXPECT_NE(log.find("!!Friendly Ace Skin File could not be found: " +
                       skinPath("Qel_SE5a_Ace_No56 1917_Albert_Ball.dds") +
                       " , attempting to use the default squadron skin instead! (SE5a_AC1)\r\n"),
              std::string::npos);
    // This line comes from the first round, when the undated skin of the unit was the only one
    // present.
    EXPECT_NE(log.find("**Friendly Ace matching Squadron Skin File has been found: " +
                       skinPath("QEL_SE5a_56Sqn.dds") + " and used instead of Ace skin! (SE5a_AC1)\r\n"),
              std::string::npos);
    // A squadron skin used in place of the ace's own has its own message, not the one for an ace's
    // skin.
    EXPECT_EQ(log.find("Friendly Ace Skin Copied"), std::string::npos);
}

TEST_F(FriendlyAceSkin, AnAceWithNoSkinAtAllGetsTheInstalledTextureBackWhenItWasKept) {
    t.state.GNumAcesOnDuty = 2;
    dir.write(texture(1), "an old skin");
    dir.write(stock(1), "stock1");
    // Without a kept copy there is nothing to put back, so this texture has to stay as it is.
    dir.write(texture(2), "an old skin");  // and no kept texture
    t.state.GShowNonCriticalErrors = true;
    install();
    EXPECT_EQ(dir.read(texture(1)), "stock1");
    EXPECT_EQ(dir.read(texture(2)), "an old skin");
    // The old skin must not be kept either, or it would later be put back as if it were the
    // installed texture.
    EXPECT_FALSE(exists(stock(2)));
    const std::string log = logText();
    // The file named is the last one tried, the unit's skin without a year.
    EXPECT_NE(log.find("!!Friendly Ace matching Squadron Skin File could not be found: " +
                       skinPath("QEL_SE5a_56Sqn.dds") + INSTEAD + "SE5a_AC2)\r\n"),
              std::string::npos);
    // The words "File Error" appear in the boxes but not in the log for a skin that is merely
    // missing.
    EXPECT_EQ(log.find("File Error"), std::string::npos);
    // Per ace: his own skin missing, then his squadron's.
    const auto shown = boxes();
    // Two aces with two boxes each, the first ace's at index 0 and 1.
    ASSERT_EQ(shown.size(), 4u);
    // A search from the end limited to position 0 finds the text only at the very start, so this
    // compares the beginning of the message.
    EXPECT_EQ(shown[0].rfind("Non critical Friendly Ace Pilot Skin File Error, File could not be found: " +
                                 skinPath("Qel_SE5a_Ace_No56 1917_Albert_Ball.dds"),
                             0),
              0u);
    EXPECT_EQ(shown[1], "Non critical Friendly Ace Pilot Skin File Error, matching Squadron Skin File could not be "
                        "found: " + skinPath("QEL_SE5a_56Sqn.dds") + INSTEAD + "SE5a_AC1)");
}

TEST_F(FriendlyAceSkin, AnAceWhoseTextureIsMissingEndsTheInstallerThere) {
    skin("QEL_SE5a_No56.dds");
    std::filesystem::remove(dir.path() / texture(2));
    install();
    // The first ace was finished before the missing texture was met, and his skin stays on.
    EXPECT_EQ(dir.read(texture(1)), "QEL_SE5a_No56.dds");
    // The third ace is not reached: his texture is unchanged, no copy of it is kept, and nothing
    // is logged for his variant.
    EXPECT_EQ(dir.read(texture(3)), "stock3");
    EXPECT_FALSE(exists(stock(3)));
    const std::string log = logText();
    EXPECT_NE(log.find("!!File Error: Friendly Ace Skin File could not be found: " + skinPath("QEL_SE5a_No56.dds") +
                       INSTEAD + "SE5a_AC2)\r\n"),
              std::string::npos);
    EXPECT_EQ(log.find("(SE5a_AC3)"), std::string::npos);
}

TEST_F(FriendlyAceSkin, TheAddOnsTextureNameAndAVariantWithoutAceMarkerAreFound) {
    SharedState& s = t.state;
    s.GNumAcesOnDuty = 1;
    // An aces' aircraft without "_AC1": the folders are the name and the number.
    s.GSquadAceCraft[1] = "Sopwith_Strutter";
    // The names in use come from this one with "_Ace" taken off: "Strutter" in the squadron's skin
    // and "qel_Strutter_AC1" in the texture.
    s.GSquadAceSkin = "Strutter_Ace";
    dir.write("Aircraft/Sopwith_Strutter1/textures/qel_Strutter_AC1_t.dds", "stock");
    skin("QEL_Strutter_No56.dds");
    install();
    EXPECT_EQ(dir.read("Aircraft/Sopwith_Strutter1/textures/qel_Strutter_AC1_t.dds"), "QEL_Strutter_No56.dds");
    EXPECT_EQ(dir.read("Aircraft/Sopwith_Strutter1/textures/default_t.dds"), "stock");
}

TEST_F(FriendlyAceSkin, GermanAcesKeepTheir1917MarkingsUntilMidMarch1918) {
    SharedState& s = t.state;
    s.GPlayerNation = "Germany";
    s.GNumAcesOnDuty = 1;
    s.GYear = 1918, s.GMonth = 3;
    skin("Qel_SE5a_Ace_No56 1917_Albert_Ball.dds");
    skin("Qel_SE5a_Ace_No56 1918_Albert_Ball.dds");
    // Both skins are present in both rounds, so only the day decides which one is put on. The
    // second round also has to replace the skin left by the first.
    for (const auto& [day, year] : {std::pair{15, 1917}, std::pair{16, 1918}}) {
        s.GDay = day;
        install();
        EXPECT_EQ(s.GSkinYear, year);
        EXPECT_EQ(dir.read(texture(1)), "Qel_SE5a_Ace_No56 " + std::to_string(year) + "_Albert_Ball.dds");
    }
}

TEST_F(FriendlyAceSkin, AcesFlyingTheSquadronsVariantGetNoSkinAndNoLine) {
    t.state.AceCraftFallback = true;
    // A year the installer would not arrive at itself; finding it unchanged shows that the work
    // ended before the skin year was set.
    t.state.GSkinYear = 1900;
    skin("Qel_SE5a_Ace_No56 1917_Albert_Ball.dds");
    install();
    EXPECT_EQ(dir.read(texture(1)), "stock1");
    EXPECT_FALSE(exists(stock(1)));
    EXPECT_EQ(t.state.GSkinYear, 1900);
    EXPECT_EQ(logText(), "");
}

TEST_F(FriendlyAceSkin, NamesThatWouldLeaveTheirFolderAreNeverJoined) {
    SharedState& s = t.state;
    s.GNumAcesOnDuty = 1;
    s.GDutyAceLastNames[1] = "..\\..\\Ball";
    // Joined blindly, the name would reach "Skins\Ball.dds" through this folder.
    writeData("Skins/Qel_SE5a_Ace_No56 1917_Albert_../keep", "");
    // With the folder above in place, "Albert_..\..\Ball.dds" would go into that folder, back up
    // to Skins and end at this file.
    writeData("Skins/Ball.dds", "not this ace's skin");
    install();
    EXPECT_EQ(dir.read(texture(1)), "stock1");
    // Refusing the ace's name does not end the search: the squadron's skins are still tried, and
    // none is there.
    EXPECT_NE(logText().find("!!Friendly Ace matching Squadron Skin File could not be found: "), std::string::npos);
}

} // namespace
} // namespace qel
