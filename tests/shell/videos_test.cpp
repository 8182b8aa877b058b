/*
 * Checks which film is drawn for the campaign or for the result of a flight, how a missing film is
 * handled and which music goes with it. A test scripts the random value, writes the wanted film
 * into a temporary data folder, and calls Play_Video or Play_Results_Video. The outcome is read
 * from GVideoMissing, GVideoPath, the player's URLs, the sound requests and the log. Each videos()
 * call makes a new object over the same context, so whatever lasts between calls lies in that
 * context.
 */
#include "shell/videos.h"
#include "shell/videos_table.h"

#include "support/fake_media.h"
#include "support/same_path.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <set>

namespace qel {
namespace {

// A random value that makes draw(size) pick row n.
float pickRow(int n, int size) { return (n - 0.5f) / size; }

struct VideosFixture : ::testing::Test {
    VideosFixture() {
        // Only the name is set. The folder does not exist until addFilm writes into it, which the
        // tests of missing films rely on.
        t.state.GCampaignDataDir = (dir.path() / "Data").string() + "\\";
        t.state.GPlayerNation = "Britain";
        t.log.open(dir.path() / "QELLog.txt");
    }
    // The callback records each pointer change, so a film that is tried leaves true and then false
    // in the list.
    Videos videos() {
        return Videos(t.media, t.player, [this](bool on) { pointer.push_back(on); });
    }
    // Takes the name as the tables spell it and turns backslashes into slashes, because elsewhere
    // than on Windows a backslash is an ordinary character in a file name.
    // "CamVids\\QEL_wounded.wmv" becomes "Data/CamVids/QEL_wounded.wmv".
    void addFilm(std::string_view entry) {
        std::string relative = "Data/" + std::string(entry);
        for (char& c : relative) {
            if (c == '\\') c = '/';
        }
        dir.write(relative, "film");
    }
    std::string logText() {
        t.log.close();
        return dir.read("QELLog.txt");
    }

    test::TempDir dir;
    test::MediaTestContext t;
    std::vector<bool> pointer;
};

TEST(VideoTables, EveryListIsNumberedFromOneAndNamesFilmsOfTheFilmFolder) {
    struct List {
        const char* name;
        std::span<const VideoRow> rows;
        size_t size;
    };
    // The flag is true for the German list. The sizes matter to the other tests too, since pickRow
    // needs the length of the list it aims at.
    for (const List& list : {List{"Allied campaign", campaignVideos(false), 16}, List{"German campaign", campaignVideos(true), 12},
                             List{"Allied action", actionVideos(false), 13}, List{"German action", actionVideos(true), 14},
                             List{"burial", burialVideos(), 3}}) {
        SCOPED_TRACE(list.name);
        ASSERT_EQ(list.rows.size(), list.size);
        for (size_t i = 0; i < list.rows.size(); ++i) {
            // Numbers must run from 1 without gaps, so that every draw from 1 to the size finds
            // its row.
            EXPECT_EQ(list.rows[i].n, static_cast<int>(i + 1));
            // The prefix has eight characters; the escaped backslash counts as one.
            EXPECT_EQ(list.rows[i].file.substr(0, 8), "CamVids\\");
            EXPECT_EQ(list.rows[i].file.substr(list.rows[i].file.size() - 4), ".wmv");
        }
    }
}

TEST_F(VideosFixture, TheCampaignFilmComesFromTheListOfThePilotsSide) {
    struct Case {
        const char* nation;
        int n;
        std::string_view film;
    };
    // Any nation but Germany uses the Allied list. The fifth attack film closes both lists, as row
    // 12 of the German one and row 16 of the Allied one.
    for (const Case& c : {Case{"Germany", 1, "CamVids\\QEL_ger start eindecker.wmv"},
                          Case{"Germany", 12, "CamVids\\QEL_Attack5.wmv"},
                          Case{"Britain", 16, "CamVids\\QEL_Attack5.wmv"},
                          Case{"France", 5, "CamVids\\QEL_french start brequet.wmv"},
                          Case{"USA", 8, "CamVids\\QEL_US troops marching.wmv"}}) {
        SCOPED_TRACE(std::string(c.nation) + " " + std::to_string(c.n));
        bool german = std::string_view(c.nation) == "Germany";
        t.state.GPlayerNation = c.nation;
        // The value lies in the middle of the row's share, so rounding cannot push it into a
        // neighbour: row 5 of 16 gives 4.5 / 16 = 0.28125. The size must be that of the list in
        // use, or another row is drawn.
        t.random.script({pickRow(c.n, german ? 12 : 16)});
        addFilm(c.film);
        t.player.urls.clear();
        pointer.clear();
        // Set beforehand, so that false afterwards shows the call cleared it.
        t.state.GVideoMissing = true;
        videos().Play_Video();
        EXPECT_FALSE(t.state.GVideoMissing);
        // The stored path is the folder and the table entry simply joined, backslashes included.
        EXPECT_EQ(t.state.GVideoPath, t.state.GCampaignDataDir + std::string(c.film));
        ASSERT_EQ(t.player.urls.size(), 1u);
        // The player, unlike GVideoPath, must get a path that names the real file on this
        // platform.
        EXPECT_TRUE(std::filesystem::is_regular_file(t.player.urls[0]));
        EXPECT_EQ(pointer, (std::vector<bool>{true, false}));
    }
    // Campaign films ask for no music; only the result films do.
    EXPECT_TRUE(t.sound.requests.empty());
}

TEST_F(VideosFixture, AMissingFilmIsLoggedEveryTimeAndNeverShowsABox) {
    t.random.script({pickRow(3, 16)});
    videos().Play_Video();
    EXPECT_TRUE(t.state.GVideoMissing);
    t.random.script({pickRow(1, 12)});
    t.state.GPlayerNation = "Germany";
    videos().Play_Video();
    EXPECT_TRUE(t.state.GVideoMissing);
    EXPECT_TRUE(t.player.urls.empty());
    EXPECT_TRUE(t.ui.calls.empty());
    // The pointer is switched back even when there is no film to show.
    EXPECT_EQ(pointer, (std::vector<bool>{true, false, true, false}));
    // Each path is written with the one separator its folder starts with.
    const std::string sep = test::separatorOf(dir.path().string());
    const std::string data = dir.path().string() + sep + "Data" + sep + "CamVids" + sep;
    // Two misses give two lines, though each came from a new Videos object.
    EXPECT_EQ(logText(), "!!Video File Not Found! " + data + "QEL_brit SE5 start.wmv\r\n" +
                             "!!Video File Not Found! " + data + "QEL_ger start eindecker.wmv\r\n");
}

TEST_F(VideosFixture, AFilmNoPlayerCanBeMadeForIsAMissingFilm) {
    // The files are there, so only the lack of a player can make these films count as missing.
    t.player.creatable = false;
    addFilm("CamVids\\QEL_brit SE5 start.wmv");
    addFilm("CamVids\\QEL_wounded.wmv");
    t.random.script({pickRow(3, 16)});
    videos().Play_Video();
    EXPECT_TRUE(t.state.GVideoMissing);
    t.state.GOutcomeInjured = true;
    videos().Play_Results_Video();
    EXPECT_TRUE(t.state.GVideoMissing);
    // The one sound comes from the result film; its music does not depend on the film being shown.
    EXPECT_EQ(t.sound.playedNames(), std::vector<std::string>{"DefeatMusic.wav"});
    EXPECT_TRUE(t.ui.calls.empty());
    const std::string sep = test::separatorOf(dir.path().string());
    const std::string data = dir.path().string() + sep + "Data" + sep + "CamVids" + sep;
    EXPECT_EQ(logText(), "!!Video File Not Found! " + data + "QEL_brit SE5 start.wmv\r\n" +
                             "!!Video File Not Found! " + data + "QEL_wounded.wmv\r\n");
}

TEST_F(VideosFixture, TheResultFilmAndMusicFollowTheOutcome) {
    struct Case {
        const char* why;
        const char* nation;
        bool success, medal, injured, died;
        std::vector<float> draws;
        std::string_view film;
        std::string_view music;
    };
    // Harm outranks success: the injured row has success set and still gets the wounded film and
    // the defeat music. Death outranks injury: with both set, a burial film is drawn from the list
    // of three.
    const Case cases[] = {
        {"Allied success", "Britain", true, false, false, false, {pickRow(4, 13)}, "CamVids\\QEL_brit archie.wmv",
         "MenuMusic3.wav"},
        {"German success", "Germany", true, false, false, false, {pickRow(1, 14)}, "CamVids\\QEL_ger attack.wmv",
         "MenuMusic3.wav"},
        {"Allied medal", "France", true, true, false, false, {pickRow(2, 13)}, "CamVids\\QEL_ger promoted.wmv",
         "MenuMusic3.wav"},
        {"injured", "USA", true, false, true, false, {0.5f}, "CamVids\\QEL_wounded.wmv", "DefeatMusic.wav"},
        {"injured and killed", "Germany", false, false, true, true, {pickRow(2, 3)}, "CamVids\\QEL_burial2.wmv",
         "DefeatMusic.wav"},
        {"killed", "Britain", false, false, false, true, {pickRow(3, 3)}, "CamVids\\QEL_burial3.wmv",
         "DefeatMusic.wav"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        t.state.GPlayerNation = c.nation;
        t.state.GMissionSuccess = c.success;
        t.state.GNewMedal = c.medal;
        t.state.GOutcomeInjured = c.injured;
        t.state.GOutcomeDied = c.died;
        t.random.script(c.draws);
        addFilm(c.film);
        // The player and the sound fake are shared by all rows, so their records are emptied
        // before each call.
        t.player.urls.clear();
        t.sound.requests.clear();
        videos().Play_Results_Video();
        EXPECT_FALSE(t.state.GVideoMissing);
        EXPECT_EQ(t.state.GVideoPath, t.state.GCampaignDataDir + std::string(c.film));
        EXPECT_EQ(t.player.urls.size(), 1u);
        ASSERT_EQ(t.sound.requests.size(), 1u);
        EXPECT_EQ(t.sound.requests[0].file.filename(), c.music);
        // The result music is asked for in looping mode.
        EXPECT_EQ(t.sound.requests[0].mode, SoundMode::AsyncLoop);
    }
}

TEST_F(VideosFixture, AFlightWithoutSuccessOrHarmPlaysNothingAtAll) {
    // An old missing mark must be cleared even when there is nothing to play.
    t.state.GVideoMissing = true;
    t.state.GMissionSuccess = false;
    videos().Play_Results_Video();
    EXPECT_FALSE(t.state.GVideoMissing);
    EXPECT_TRUE(t.player.urls.empty());
    EXPECT_TRUE(t.sound.requests.empty());
    EXPECT_TRUE(pointer.empty());
    // No random number is used up either, so later draws are not shifted.
    EXPECT_EQ(t.random.draws(), 0);
    EXPECT_EQ(logText(), "");
}

TEST_F(VideosFixture, WithoutTheFilmFolderTheResultMusicStillPlays) {
    // No film is added, so even the data folder is absent when the wounded film is looked for.
    t.state.GOutcomeInjured = true;
    videos().Play_Results_Video();
    EXPECT_TRUE(t.state.GVideoMissing);
    EXPECT_EQ(t.sound.playedNames(), std::vector<std::string>{"DefeatMusic.wav"});
    const std::string sep = test::separatorOf(dir.path().string());
    EXPECT_EQ(logText(), "!!Video File Not Found! " + dir.path().string() + sep + "Data" + sep + "CamVids" + sep +
                             "QEL_wounded.wmv\r\n");
}

TEST_F(VideosFixture, TheResultMusicIsSilentWhileTheMenuMusicIsOffButTheFilmStillPlays) {
    // The menu music option also governs the result music. The other tests here leave it alone and
    // do get music, so it starts switched on.
    t.state.GMenuMusic = false;
    t.state.GMissionSuccess = true;
    // Row 5 of the 13 Allied action films is the flying scenes film added below.
    t.random.script({pickRow(5, 13)});
    addFilm("CamVids\\QEL_flying scenes.wmv");
    videos().Play_Results_Video();
    EXPECT_TRUE(t.sound.requests.empty());
    EXPECT_EQ(t.player.urls.size(), 1u);
}

TEST_F(VideosFixture, TheTwoSpellingsOfTheFifthAttackFilmAreOneFile) {
    t.state.GPlayerNation = "Germany";
    t.state.GMissionSuccess = true;
    // Only one file is written, so rows 3 and 14 of the German action list both have to lead to
    // it, however each spells the name.
    addFilm("CamVids\\QEL_Attack5.wmv");
    for (int n : {3, 14}) {
        t.random.script({pickRow(n, 14)});
        videos().Play_Results_Video();
        EXPECT_FALSE(t.state.GVideoMissing) << "row " << n;
    }
    // The URLs are not cleared between the two rounds, so both are here to compare; the count is
    // asserted before they are indexed.
    ASSERT_EQ(t.player.urls.size(), 2u);
    EXPECT_PRED2(test::samePath, t.player.urls[0], t.player.urls[1]);
}

} // namespace
} // namespace qel
