/*
 * Checks what the two ace skin installers copy into the aircraft folders and which lines they log,
 * running the TEST_P cases once for each row of ACE_INSTALLERS. A case builds an AceWorld, puts
 * skins and textures on disk, calls install() and then compares texture contents and log text. A
 * skin file holds its own name unless given other bytes, so a texture's content tells which skin
 * was copied. The log is read after the last install, since logLines() closes it. The plain TEST
 * at the end covers a flag that makes the friendly installer do nothing.
 */
#include "enemy/flight_skins.h"

#include "skin_world.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qel {
namespace {

using test::filled;
using test::SkinWorld;

// What tells one ace installer from the other: its lines (<S> a skin, <T> the
// texture, <V> the ace's variant) and the order of his squadron's skins.
struct AceInstaller {
    // Looks up the installer's columns through skinInstaller() and, without its first seven
    // letters, names the test instance.
    const char* name;
    const char* copied;
    const char* missing;
    const char* used;
    const char* none;
    const char* failure;
    // The "_Ace" of the skin type "SE5a_Ace" is gone from these names.
    std::vector<std::string> squadronSkins;  // tried in this order
};

// Lines are compared whole, so spacing counts: the friendly copied line has no space before <S>,
// the enemy one has. The friendly row tries the squadron name "No56" before the unit name "56Sqn",
// the enemy row the reverse; within each name the skin with the year comes first.
const AceInstaller ACE_INSTALLERS[] = {
    {"InstallFriendlyAceSkin", "**Friendly Ace Skin Copied:<S> to craft: <T>",
     "!!Friendly Ace Skin File could not be found: <S> , attempting to use the default squadron skin instead! (<V>)",
     "**Friendly Ace matching Squadron Skin File has been found: <S> and used instead of Ace skin! (<V>)",
     "!!Friendly Ace matching Squadron Skin File could not be found: <S> , the default aircraft skin will be used "
     "instead! (<V>)",
     "!!File Error: Friendly Ace Skin File could not be found: <S> , the default aircraft skin will be used instead! "
     "(<V>)",
     {"QEL_SE5a_No56 1918.dds", "QEL_SE5a_No56.dds", "QEL_SE5a_56Sqn 1918.dds", "QEL_SE5a_56Sqn.dds"}},
    {"InstallEnemyAceSkin", "**Enemy Ace Skin Copied: <S> to craft: <T>",
     "!!Enemy Ace Skin File could not be found: <S> , attempting to use the default squadron skin instead! (<V>)",
     "**Enemy Ace matching Squadron Skin File has been found: <S> and used instead of Ace skin! (<V>)",
     "!!Enemy Ace matching Squadron Skin File could not be found: <S> , the default aircraft skin will be used "
     "instead! (<V>)",
     "!! Enemy Ace Skin File could not be found: <S>, the default aircraft skin will be used instead! (<V>)",
     {"QEL_SE5a_56Sqn 1918.dds", "QEL_SE5a_56Sqn.dds", "QEL_SE5a_No56 1918.dds", "QEL_SE5a_No56.dds"}},
};

// Three aces of one squadron on their own S.E.5a variants; each textures
// folder holds the texture as installed; the skins folder what a test puts there.
struct AceWorld : SkinWorld {
    // Only entry 1 of the ace craft is set: the installer derives the other folders from it, so
    // "SE5a_AC1" also leads to "SE5a_AC2" and "SE5a_AC3".
    AceWorld() : SkinWorld(skinInstaller(param().name)) {
        (t.state.*c.aceCraft)[1] = "SE5a_AC1";
        input(c.skinType) = "SE5a_Ace";
        input(c.squadron) = "No56";
        input(c.unitName) = "56Sqn";
        t.state.*c.aceCount = 3;
        const char* names[][2] = {{"Albert", "Ball"}, {"Cecil", "Lewis"}, {"Arthur", "Rhys Davids"}};
        // The state's ace arrays are used from index 1, the names table from 0, hence the i - 1.
        for (size_t i = 1; i <= 3; ++i) {
            (t.state.*c.firstNames)[i] = names[i - 1][0];
            (t.state.*c.lastNames)[i] = names[i - 1][1];
            aircraftFile(texture(static_cast<int>(i)), "stock" + std::to_string(i));
        }
    }
    // GetParam() has a value only while a parameterized test runs, so an AceWorld can be built
    // only inside a TEST_P.
    static const AceInstaller& param() { return ::testing::TestWithParam<AceInstaller>::GetParam(); }

    static std::string variant(int ace) { return "SE5a_AC" + std::to_string(ace); }
    // The folder keeps the variant's spelling "SE5a" while the file takes the stem "Se5a"; the
    // difference matters where file names are case sensitive.
    static std::string texture(int ace) { return variant(ace) + "/textures/Se5a_AC" + std::to_string(ace) + "_t.dds"; }
    static std::string stock(int ace) { return variant(ace) + "/textures/default_t.dds"; }
    // A mark that the format lacks is simply not replaced, so one helper serves the formats with
    // <T> and those without.
    std::string line(const char* format, const std::string& skin, int ace) const {
        return filled(format, {{"<S>", skinPath(skin)},
                               {"<T>", texturePath(variant(ace), "Se5a_AC" + std::to_string(ace) + "_t.dds")},
                               {"<V>", variant(ace)}});
    }
};

class AceSkins : public ::testing::TestWithParam<AceInstaller> {};

TEST_P(AceSkins, EachAceWearsHisOwnSkinAndTheInstalledTextureIsKeptOnce) {
    AceWorld w;
    w.skin("Qel_SE5a_Ace_No56 1918_Albert_Ball.dds");
    w.skin("Qel_SE5a_Ace_56Sqn 1918_Cecil_Lewis.dds");  // by the unit's name
    w.skin("Qel_SE5a_Ace_No56 1918_Arthur_Rhys Davids.dds");
    // Ace 3 has a skin under both names; the squadron's name must win over the unit's, for either
    // installer.
    w.skin("Qel_SE5a_Ace_56Sqn 1918_Arthur_Rhys Davids.dds");
    w.install();
    w.install();  // a second mission finds the textures skinned already
    EXPECT_EQ(w.t.state.GSkinYear, 1918);
    EXPECT_EQ(w.aircraft(AceWorld::texture(1)), "Qel_SE5a_Ace_No56 1918_Albert_Ball.dds");
    EXPECT_EQ(w.aircraft(AceWorld::texture(2)), "Qel_SE5a_Ace_56Sqn 1918_Cecil_Lewis.dds");
    EXPECT_EQ(w.aircraft(AceWorld::texture(3)), "Qel_SE5a_Ace_No56 1918_Arthur_Rhys Davids.dds");
    // Had the second install kept the texture again, default_t.dds would now hold a skin instead
    // of "stock1" to "stock3".
    for (int ace = 1; ace <= 3; ++ace) EXPECT_EQ(w.aircraft(AceWorld::stock(ace)), "stock" + std::to_string(ace));
    const auto log = w.logLines();
    // Three aces in two installs give one copied line each, with the first mission's lines at 0 to
    // 2.
    ASSERT_EQ(log.size(), 6u);
    EXPECT_EQ(log[0], w.line(GetParam().copied, "Qel_SE5a_Ace_No56 1918_Albert_Ball.dds", 1));
    EXPECT_EQ(log[1], w.line(GetParam().copied, "Qel_SE5a_Ace_56Sqn 1918_Cecil_Lewis.dds", 2));
    EXPECT_TRUE(w.t.ui.calls.empty());
}

TEST_P(AceSkins, AnAceWithoutHisOwnSkinFliesHisSquadronsSkinsInTheirOrderWithoutACopiedLine) {
    // Each round adds a skin that comes before all those present.
    AceWorld w;
    w.t.state.*w.c.aceCount = 1;
    const std::vector<std::string>& order = GetParam().squadronSkins;
    // Walking the order backwards puts the least preferred skin down first, so each new file must
    // displace the one worn since the round before.
    for (auto rung = order.rbegin(); rung != order.rend(); ++rung) {
        SCOPED_TRACE(*rung);
        w.skin(*rung);
        w.install();
        EXPECT_EQ(w.aircraft(AceWorld::texture(1)), *rung);
    }
    EXPECT_EQ(w.aircraft(AceWorld::stock(1)), "stock1");
    const auto log = w.logLines();
    // Four rounds log two lines each, the ace's missing skin and then the squadron skin used:
    // index 1 belongs to the last name in the order, index 7 to the first.
    ASSERT_EQ(log.size(), 8u);
    EXPECT_EQ(log[0], w.line(GetParam().missing, "Qel_SE5a_Ace_No56 1918_Albert_Ball.dds", 1));
    EXPECT_EQ(log[1], w.line(GetParam().used, order.back(), 1));
    EXPECT_EQ(log[7], w.line(GetParam().used, order.front(), 1));
}

TEST_P(AceSkins, AnAceWithNoSkinAtAllGetsTheInstalledTextureBackWhenItWasKept) {
    AceWorld w;
    w.t.state.*w.c.aceCount = 2;
    w.aircraftFile(AceWorld::texture(1), "an old skin");
    w.aircraftFile(AceWorld::stock(1), "stock1");
    // Without a default_t.dds there is nothing to put back, so ace 2 keeps the old skin, and that
    // skin must not be stored as his installed texture either.
    w.aircraftFile(AceWorld::texture(2), "an old skin");  // and no kept texture
    w.t.state.GShowNonCriticalErrors = true;
    w.install();
    EXPECT_EQ(w.aircraft(AceWorld::texture(1)), "stock1");
    EXPECT_EQ(w.aircraft(AceWorld::texture(2)), "an old skin");
    EXPECT_EQ(w.aircraft(AceWorld::stock(2)), "(none)");
    const auto log = w.logLines();
    ASSERT_EQ(log.size(), 4u);
    // The line names the last squadron skin tried, not the first. Each ace logs his missing line
    // and then this one, which puts them at 1 and 3.
    EXPECT_EQ(log[1], w.line(GetParam().none, GetParam().squadronSkins.back(), 1));
    EXPECT_EQ(log[3], w.line(GetParam().none, GetParam().squadronSkins.back(), 2));
    // Per ace: his own skin missing, then his squadron's.
    EXPECT_EQ(w.t.ui.texts("messageBox").size(), 4u);
}

TEST_P(AceSkins, AnAceWhoseTextureIsMissingEndsTheInstallerThere) {
    AceWorld w;
    for (const char* name : {"Albert_Ball", "Cecil_Lewis", "Arthur_Rhys Davids"})
        w.skin("Qel_SE5a_Ace_No56 1918_" + std::string(name) + ".dds");
    // Only the file goes. Ace 2's skin is present, so the missing texture alone causes the
    // failure.
    std::filesystem::remove(w.dir.path() / "install" / "Aircraft" / AceWorld::texture(2));
    w.install();
    EXPECT_EQ(w.aircraft(AceWorld::texture(1)), "Qel_SE5a_Ace_No56 1918_Albert_Ball.dds");
    // Ace 3 has both skin and texture, yet stays as installed because the loop over the aces
    // stopped at ace 2.
    EXPECT_EQ(w.aircraft(AceWorld::texture(3)), "stock3");
    EXPECT_EQ(w.aircraft(AceWorld::stock(3)), "(none)");
    const auto log = w.logLines();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[1], w.line(GetParam().failure, "Qel_SE5a_Ace_No56 1918_Cecil_Lewis.dds", 2));
}

TEST_P(AceSkins, AnAircraftWithoutAceMarkerGivesNumberedFoldersAndTheQelTextureServes) {
    AceWorld w;
    w.t.state.*w.c.aceCount = 2;
    (w.t.state.*w.c.aceCraft)[1] = "Sopwith_Strutter";
    w.input(w.c.skinType) = "Strutter_Ace";
    // The plain name would be "Strutter_AC1_t.dds"; as only the "qel_" one exists, the installer
    // has to fall back to it.
    w.aircraftFile("Sopwith_Strutter1/textures/qel_Strutter_AC1_t.dds", "stock");
    w.skin("QEL_Strutter_No56.dds");
    w.skin("QEL_Strutter_56Sqn.dds");
    w.install();
    // Entry 1 of the order is the first name without a year, "QEL_SE5a_No56.dds" for the friendly
    // side, and so tells which of the two Strutter skins is preferred.
    EXPECT_EQ(w.aircraft("Sopwith_Strutter1/textures/qel_Strutter_AC1_t.dds"), GetParam().squadronSkins[1] == "QEL_SE5a_No56.dds" ? "QEL_Strutter_No56.dds" : "QEL_Strutter_56Sqn.dds");
    EXPECT_EQ(w.aircraft("Sopwith_Strutter1/textures/default_t.dds"), "stock");
    // Ace 2's folder holds no texture: the installer ends with him.
    const auto log = w.logLines();
    ASSERT_FALSE(log.empty());
    EXPECT_TRUE(log.back().ends_with("(Sopwith_Strutter2)")) << log.back();
    // Twenty characters end before the <S> mark in both failure lines and already differ from the
    // start of the missing lines.
    EXPECT_TRUE(log.back().starts_with(std::string(GetParam().failure).substr(0, 20))) << log.back();
}

TEST_P(AceSkins, GermanAcesKeepTheir1917MarkingsUntilMidMarch1918) {
    AceWorld w;
    w.input(w.c.nation) = "Germany";
    w.t.state.*w.c.aceCount = 1;
    w.t.state.GYear = 1918, w.t.state.GMonth = 3;
    w.skin("Qel_SE5a_Ace_No56 1917_Albert_Ball.dds");
    w.skin("Qel_SE5a_Ace_No56 1918_Albert_Ball.dds");
    // Both years' skins are on disk, so the date alone decides: 15 March 1918 still gives 1917,
    // the 16th gives 1918 and replaces the skin just put on.
    for (const auto& [day, year] : {std::pair{15, 1917}, std::pair{16, 1918}}) {
        w.t.state.GDay = day;
        w.install();
        EXPECT_EQ(w.t.state.GSkinYear, year);
        EXPECT_EQ(w.aircraft(AceWorld::texture(1)), "Qel_SE5a_Ace_No56 " + std::to_string(year) + "_Albert_Ball.dds");
    }
}

TEST_P(AceSkins, NamesThatWouldLeaveTheirFolderCopyNothing) {
    AceWorld w;
    w.t.state.*w.c.aceCount = 2;
    (w.t.state.*w.c.lastNames)[2] = "..\\..\\Ball";
    w.skin("Qel_SE5a_Ace_No56 1918_Albert_Ball.dds");
    // Joined blindly, the name would reach "Skins\Ball.dds" through this folder.
    w.skin("Qel_SE5a_Ace_No56 1918_Cecil_../keep");
    w.skin("Ball.dds", "not this ace's skin");
    w.install();
    EXPECT_EQ(w.aircraft(AceWorld::texture(1)), "Qel_SE5a_Ace_No56 1918_Albert_Ball.dds");
    EXPECT_EQ(w.aircraft(AceWorld::texture(2)), "stock2");
    EXPECT_EQ(w.aircraft(AceWorld::stock(2)), "(none)");
    const auto log = w.logLines();
    // Ace 1's copied line and ace 2's failure: a refused name logs no missing line and leads to no
    // squadron skin.
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[1], w.line(GetParam().failure, "Qel_SE5a_Ace_No56 1918_Cecil_..\\..\\Ball.dds", 2));
}

// Cutting the seven letters of "Install" leaves instance names such as "FriendlyAceSkin".
INSTANTIATE_TEST_SUITE_P(BothSides, AceSkins, ::testing::ValuesIn(ACE_INSTALLERS),
                         [](const auto& info) { return std::string(info.param.name).substr(7); });

TEST(FriendlyAceSkin, AcesFlyingTheSquadronsVariantGetNoSkinAndNoLine) {
    SkinWorld w(skinInstaller("InstallFriendlyAceSkin"));
    SharedState& s = w.t.state;
    s.AceCraftFallback = true;
    // A year the installer would not work out for January 1918, so finding it unchanged shows that
    // the installer returned before setting the year.
    s.GSkinYear = 1900;
    s.GSquadAceCraft[1] = "SE5a_AC1";
    s.GSquadAceSkin = "SE5a_Ace";
    s.GPlayerSquadron = "No56";
    s.GNumAcesOnDuty = 1;
    s.GDutyAceFirstNames[1] = "Albert", s.GDutyAceLastNames[1] = "Ball";
    w.aircraftFile("SE5a_AC1/textures/Se5a_AC1_t.dds", "stock1");
    // Skin and texture are both in place, so nothing but the flag can hold the copy back.
    w.skin("Qel_SE5a_Ace_No56 1918_Albert_Ball.dds");
    InstallFriendlyAceSkin(w.t.context);
    EXPECT_EQ(w.aircraft("SE5a_AC1/textures/Se5a_AC1_t.dds"), "stock1");
    EXPECT_EQ(w.aircraft("SE5a_AC1/textures/default_t.dds"), "(none)");
    EXPECT_EQ(s.GSkinYear, 1900);
    EXPECT_TRUE(w.logLines().empty());
    // The enemy's installer has no such gate.
    SkinWorld enemy(skinInstaller("InstallEnemyAceSkin"));
    EXPECT_EQ(enemy.c.skippedWhen, nullptr);
}

} // namespace
} // namespace qel
