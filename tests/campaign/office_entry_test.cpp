/*
 * Drives the entry into the campaign office on fakes and checks which steps run, in which order,
 * and how the entry ends. The fixture sets up a quiet day in a temporary directory, a test changes
 * the flags or files it cares about, and enter() then runs the preload. The two view fakes and the
 * neighbours write to one shared journal, so the order of calls across them can be compared. The
 * last two tests skip the fixture and call the status page's text and ambience functions on a bare
 * SharedState.
 */
#include "campaign/office_entry.h"

#include "campaign/campaign_office.h"
#include "data/nations.h"
#include "news_fixtures.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace qel {
namespace {

using namespace test;

// Writes its entries into the same journal as the office view, which lets a test see film steps
// and office steps interleaved. Handing out the player leaves no entry; what was played is read
// from the fake player itself.
class RecordingEntryView : public OfficeEntryView {
public:
    RecordingEntryView(Journal& journal, FakeVideoPlayer& player) : m_journal(journal), m_player(player) {}
    void setDeadMsgVisible(bool v) override { note(v ? "DeadMsg shown" : "DeadMsg hidden"); }
    void setCurtainVisible(bool v) override { note(v ? "curtain shown" : "curtain hidden"); }
    void setOfficeVisible(bool v) override { note(v ? "office shown" : "office hidden"); }
    VideoPlayer& player() override { return m_player; }
    void setPlayerVisible(bool v) override { note(v ? "player shown" : "player hidden"); }
    void putPlayerAway() override { note("player put away"); }

private:
    void note(const std::string& what) { m_journal.push_back(what); }
    Journal& m_journal;
    FakeVideoPlayer& m_player;
};

constexpr const char* FILM = "CamVids/QEL_brit start Camel.wmv";  // the first of the Allied films

// The constructor body runs after the members are built, so the office, the news and the entry
// exist before the state is filled in. They therefore have to read the state when enter() runs,
// not while they are constructed.
class OfficeEntryTest : public ::testing::Test {
protected:
    OfficeEntryTest() {
        SharedState& s = t.state;
        s.GCampaignDataDir = dir.path().string() + "\\CampaignData\\";
        s.GInstallDir = dir.path().string() + "\\Install\\";
        s.GDay = 15;
        s.GMonth = 5;
        s.GYear = 1917;
        s.GPlayerNation = "Britain";
        s.GPlayerSquadron = "56Sqn";
        s.GSquadronUnitName = "56 Squadron RFC";
        s.GCampAdvAuto = false;
        s.GMenuMusic = true;
        // A scripted draw takes the place of a random one, which keeps the run repeatable.
        t.random.script({0.0f});
        t.log.open(dir.path() / "QELLog.txt");
        // A quiet day: nobody dies, nothing is dated today.
        dir.write("CampaignData/BritainAces.txt", acesFile({}));
        // The row is dated 16 May 1917 while the state stands at 15 May, so the news file exists
        // and can be read but has nothing for today.
        dir.write("CampaignData/News/News1917.txt", newsFile({{"16", "5", "1917", "Tomorrow", "Not yet.", ""}}));
        nations.NationList = {"Britain"};
        nations.NationCount = 1;
    }
    EntryEnd enter() { return entry.Form_Preload(); }
    // Matches a whole entry, not a part of it: "office" would not find "office shown".
    bool noted(const std::string& what) const { return std::count(journal.begin(), journal.end(), what) > 0; }
    // The entries of the journal that name one of `kinds`, in order.
    Journal only(std::initializer_list<const char*> kinds) const {
        // An entry is kept once for each kind equal to it, so a kind listed twice would double its
        // entries. Repeated journal entries all stay, which lets a test check that a step ran
        // twice.
        Journal kept;
        for (const std::string& e : journal)
            for (const char* k : kinds)
                if (e == k) kept.push_back(e);
        return kept;
    }

    // Declaration order matters here. The views and neighbours hold references to the journal, and
    // the office, the news and the entry are built from members above them. Destruction runs the
    // other way, so t with its open log goes before the directory the log lies in.
    TempDir dir;
    MediaTestContext t;
    Journal journal;
    RecordingOfficeView view{journal};
    RecordingEntryView entryView{journal, t.player};
    RecordingCampaignNeighbours neighbours{journal};
    CampaignOffice office{t.media, view, neighbours};
    RecordingNewsPage page{journal};
    OfficeNations nations;
    OfficeNews news{t.media, view, page, nations};
    OfficeEntry entry{t.media, view, entryView, office, news};
};

TEST_F(OfficeEntryTest, EachCallerTakesItsRowOfTheEntryPaths) {
    // The two flags are the input; film, statusPage and newsChecked are the steps expected to
    // follow from them.
    struct Case {
        const char* caller;
        bool campaignEntry;
        bool briefingReturn;
        bool film;
        bool statusPage;
        bool newsChecked;
    };
    // The briefing return outweighs the campaign entry: with both flags set nothing extra runs,
    // just as with the return alone. With neither flag the news is still checked, but there is no
    // film and no status page.
    const Case cases[] = {
        {"main menu Campaign", true, false, true, true, true},
        {"briefing Back", false, false, false, false, true},
        {"briefing Fly Later", false, true, false, false, false},
        {"after Go to Field! with the campaign entry set", true, true, false, false, false},
    };
    // The film has to exist on disk before the loop, since the first row expects it to be played.
    dir.write(std::string("CampaignData/") + FILM, "film");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caller);
        // The rows share one fixture, so the records of the row before are emptied; otherwise its
        // film or status page would be counted again.
        journal.clear();
        t.ui.pages.clear();
        t.player.urls.clear();
        t.state.GCampaignEntry = c.campaignEntry;
        t.state.GBriefingReturn = c.briefingReturn;
        t.state.GNewsShown = true;  // a news check clears it
        EXPECT_EQ(enter(), EntryEnd::OfficeShown);
        EXPECT_EQ(!t.player.urls.empty(), c.film);
        EXPECT_EQ(t.ui.pages.size(), c.statusPage ? 1u : 0u);
        EXPECT_EQ(!t.state.GNewsShown, c.newsChecked);
        // Both flags are used up by the entry whichever path it takes, so a later entry starts
        // from what its own caller sets.
        EXPECT_FALSE(t.state.GCampaignEntry);
        EXPECT_FALSE(t.state.GBriefingReturn);
        EXPECT_TRUE(noted("office shown"));
        // The curtain has to be the last thing to change, so that the office is uncovered only
        // once it is complete.
        EXPECT_EQ(journal.back(), "curtain hidden");
        EXPECT_TRUE(view.visible.at(OfficeLabel::Exits));
    }
}

// Walks the longest path, with a film, a status page, a battle and news of the day, and pins the
// order of the steps.
TEST_F(OfficeEntryTest, TheFirstEntryPlaysTheFilmThenShowsTheStatusPageThenChecksTheNews) {
    dir.write(std::string("CampaignData/") + FILM, "film");
    // The fake player gets these states to report, which lets the film run its course without real
    // video.
    t.player.openStates = {13};
    t.player.playStates = {3, 3, 8};
    t.state.GCampaignEntry = true;
    // The battle flag is what makes the ambience below the battle sound instead of the peace one.
    t.state.GBattleOn = true;
    // Takes the place of the fixture's news file with a row dated 15 May 1917, the day in the
    // state, so the check has something to show.
    dir.write("CampaignData/News/News1917.txt", newsFile({{"15", "5", "1917", "Bullecourt", "Fighting.", ""}}));
    EXPECT_EQ(enter(), EntryEnd::OfficeShown);

    // GoMission is disabled before the film and enabled again once the player is put away, so no
    // mission can be started from under it. "office shown" comes twice, before the film and again
    // after it, ahead of the news page. Entries not named in the list are ignored, so other calls
    // in between do not fail the test.
    EXPECT_EQ(only({"DeadMsg hidden", "curtain shown", "office shown", "GoMission disabled", "Picture1 shown",
                    "player shown", "player put away", "Picture1 hidden", "GoMission enabled", "showNewsPage",
                    "curtain hidden"}),
              (Journal{"DeadMsg hidden", "curtain shown", "office shown", "GoMission disabled", "Picture1 shown",
                       "player shown", "player put away", "Picture1 hidden", "GoMission enabled", "office shown",
                       "showNewsPage", "curtain hidden"}));
    // An assertion that stops the test, because the lines below index the first page.
    ASSERT_EQ(t.ui.pages.size(), 1u);
    EXPECT_EQ(t.ui.pages[0].heading, "CURRENT STATUS - IN  56 Squadron RFC");
    EXPECT_EQ(t.ui.pages[0].picture, "Success");
    EXPECT_EQ(t.state.GPageTitle, "CURRENT STATUS - IN  56 Squadron RFC");
    EXPECT_EQ(t.sound.playedNames(), std::vector<std::string>{"ambiencebattle.wav"});
    // at() throws for a label whose visibility was never set, so this also fails if the entry
    // leaves News alone.
    EXPECT_TRUE(view.visible.at(OfficeLabel::News));
    EXPECT_EQ(page.shown.at(0).NewsHeading1, "Bullecourt");
}

TEST_F(OfficeEntryTest, AGermanPilotGetsTheGermanHeadingAndPicture) {
    t.state.GPlayerNation = "Germany";
    t.state.GSquadronUnitName = "Jasta 11";
    t.state.GCampaignEntry = true;
    // With the historical films switched off no film is played, although this is a campaign entry;
    // the status page still comes up.
    t.state.GHistoricalVidsOn = false;
    nations.NationList.clear();
    enter();
    ASSERT_EQ(t.ui.pages.size(), 1u);
    EXPECT_EQ(t.ui.pages[0].heading, "GEGENWAERTIGE STATUS - Jasta 11");
    EXPECT_EQ(t.ui.pages[0].picture, "SuccessG");
    EXPECT_TRUE(t.player.urls.empty());
}

TEST_F(OfficeEntryTest, AHeldSpaceBarDelaysTheFilmUntilItIsReleased) {
    dir.write(std::string("CampaignData/") + FILM, "film");
    t.state.GCampaignEntry = true;
    // The key is down before the entry starts, so the entry finds it held when it reaches the
    // film.
    t.keys.press(Key::Space);
    int rounds = 0;
    bool startedWhileHeld = false;
    // Runs each time the entry lets events through. The check comes before the count, so calls one
    // to five see rounds 0 to 4 and would catch a film started early; the fifth call then releases
    // the key. From the sixth on rounds is at least 5 and a film may start. The locals are
    // captured by reference, so the clock must not call this once the test body has ended.
    t.clock.onProcessEvents = [&] {
        if (!t.player.urls.empty() && rounds < 5) startedWhileHeld = true;
        if (++rounds == 5) t.keys.release(Key::Space);
    };
    enter();
    EXPECT_FALSE(startedWhileHeld);
    EXPECT_EQ(t.player.urls.size(), 1u);
    // Proves that the entry really waited; without it a film that started only after too few
    // rounds could pass unnoticed.
    EXPECT_GE(rounds, 5);
}

TEST_F(OfficeEntryTest, TheButtonsFollowTheStateOfTheCampaign) {
    t.state.GCampAdvAuto = true;
    // A mission file on disk is what there is to fly again, so FlyLast is offered in the first
    // half. NextMission stays hidden there because the campaign advances by itself.
    dir.write("Install/Missions/Historical/QEL_Camp_Mission.xml", "<Mission/>");
    enter();
    EXPECT_FALSE(view.visible.at(OfficeLabel::NextMission));
    EXPECT_TRUE(view.visible.at(OfficeLabel::FlyLast));
    EXPECT_TRUE(view.visible.at(OfficeLabel::GoMission));

    // Emptied so that the second entry is judged by its own calls and not by what the first one
    // left in the map.
    view.visible.clear();
    t.state.GCampAdvAuto = false;
    t.state.GMissionReadyToFly = true;  // flown from the briefing: nothing to fly again
    // GCampAdvAuto is now off, so it is the end of the war that hides NextMission, together with
    // GoMission.
    t.state.GWarOver = true;
    enter();
    // A count of 0 means that the entry never touched the label, which differs from hiding it:
    // that would leave a false in the map.
    EXPECT_EQ(view.visible.count(OfficeLabel::FlyLast), 0u);
    EXPECT_FALSE(view.visible.at(OfficeLabel::GoMission));
    EXPECT_FALSE(view.visible.at(OfficeLabel::NextMission));
}

// Either flag alone ends the entry with the same message box and the same way out.
TEST_F(OfficeEntryTest, AnInvalidAircraftOrTheEndOfTheSquadronDataLeavesThroughMainMenu) {
    for (bool craftInvalid : {true, false}) {
        SCOPED_TRACE(craftInvalid ? "aircraft invalid" : "squadron data ended");
        journal.clear();
        t.ui.calls.clear();
        t.state.GCraftInvalid = craftInvalid;
        t.state.GSquadronDataEnded = !craftInvalid;
        // A campaign entry would normally bring up the status page; setting the flag shows that
        // the exit comes before it.
        t.state.GCampaignEntry = true;
        EXPECT_EQ(enter(), EntryEnd::LeftCampaign);
        EXPECT_EQ(t.ui.texts("messageBox"),
                  std::vector<std::string>{"Aircraft Invalid - Campaign Manager will Exit"});
        EXPECT_EQ(t.ui.calls[0].icon, BoxIcon::None);
        EXPECT_TRUE(noted("showMainMenu"));
        EXPECT_TRUE(noted("unloadOffice"));
        EXPECT_FALSE(noted("office shown"));
        EXPECT_TRUE(t.ui.pages.empty());
    }
}

TEST_F(OfficeEntryTest, NoActivePilotLeavesTheOfficeUnshownAndADataErrorReturnsToTheMenu) {
    // An empty squadron is how the entry recognises that there is no active pilot.
    t.state.GPlayerSquadron.clear();
    EXPECT_EQ(enter(), EntryEnd::NoPilot);
    EXPECT_FALSE(noted("office shown"));

    journal.clear();
    t.state.GPlayerSquadron = "56Sqn";
    // Without the aces file of the one listed nation the data cannot be read. By then the office
    // is already shown, so the entry has to go to the main menu and hide the office again.
    std::filesystem::remove(dir.path() / "CampaignData/BritainAces.txt");
    EXPECT_EQ(enter(), EntryEnd::DataError);
    EXPECT_TRUE(t.state.GDataFileError);
    EXPECT_EQ(only({"office shown", "showMainMenu", "office hidden"}),
              (Journal{"office shown", "showMainMenu", "office hidden"}));
}

// The status page's text, piece by piece as the page joins them.
constexpr const char* GREETING_BACK = "Welcome back Captain Arthur Rhys Davids.";
// The pieces are joined with nothing between them, so this one and the farewell bring their own
// leading space.
constexpr const char* QUIET_WAR =
    " Currently ground activity is quite low in our sector and battle action is also relatively quiet on the local "
    "front apart from the usual barrrages and occasional sorties across no mans land. We must keep the enemy in "
    "check! We are presently holding our own.";
// Holds for a home field in Flanders and a pilot who is not German; other regions change the place
// name, and a German pilot gets another closing wish.
constexpr const char* FAREWELL =
    " The date is 15th May 1917 and there seems to be no sign of the war letting up in the future. This Spring of "
    "1917 sees us based at the field of Vert Galand in the heart of Flanders and our S.E.5 aircraft have been "
    "serving us well enough. Good Luck";

// The rows sit on both sides of each limit. Praise starts at 16 missions and grows stronger at 26.
// The survival remark needs more than 17 hours: 1020 / 60 is exactly 17 and gets none, while 1021
// / 60 = 17.0167 is printed as 17.02 and gets it.
TEST(StatusPageText, IsByteExactForEachCaseOfTheRecordTheWarAndTheSector) {
    struct Case {
        const char* what;
        int missions;
        double minutes;
        const char* region;
        const char* nation;
        std::string expected;
    };
    // A std::string and not a literal, because GREETING_BACK is a bare pointer and + needs a
    // string on one side.
    const std::string record = " You have flown ";
    // The England row has no missions and no minutes, so it expects the newcomer's greeting in
    // place of the welcome and the flying record. The region North is written out as "North
    // Flanders".
    const Case cases[] = {
        {"one mission", 1, 90, "Flanders", "France",
         GREETING_BACK + record + "1 mission. Your total flying time is approximately 1.5 hours." + QUIET_WAR +
             FAREWELL},
        {"15 missions", 15, 180, "Flanders", "France",
         GREETING_BACK + record + "15 missions. Your total flying time is approximately 3 hours." + QUIET_WAR +
             FAREWELL},
        {"16 missions", 16, 180, "Flanders", "France",
         GREETING_BACK + record +
             "16 missions. Your total flying time is approximately 3 hours You have been serving your country well ." +
             QUIET_WAR + FAREWELL},
        {"25 missions", 25, 180, "Flanders", "France",
         GREETING_BACK + record +
             "25 missions. Your total flying time is approximately 3 hours You have been serving your country well ." +
             QUIET_WAR + FAREWELL},
        {"26 missions", 26, 180, "Flanders", "France",
         GREETING_BACK + record +
             "26 missions. Your total flying time is approximately 3 hours You have been serving your country "
             "exceedingly well ." +
             QUIET_WAR + FAREWELL},
        {"1020 minutes", 3, 1020, "Flanders", "France",
         GREETING_BACK + record + "3 missions. Your total flying time is approximately 17 hours." + QUIET_WAR +
             FAREWELL},
        {"1021 minutes", 3, 1021, "Flanders", "France",
         GREETING_BACK + record +
             "3 missions. Your total flying time is approximately 17.02 hours and you have survived more than the "
             "average 17 hours of expected combat flying time - keep a sharp look out." +
             QUIET_WAR + FAREWELL},
        {"England with a British pilot", 0, 0, "England", "Britain",
         std::string("You are now in the Great War as an airman! Visit the duty room to introduce yourself to your "
                     "squadmates, Captain Arthur Rhys Davids. We are currently enjoying a well deserved break back in "
                     "ol' blighty. We now have a chance to freshen up our tactics, fly routine patrols and repair our "
                     "battered craft. The date is 15th May 1917 and there seems to be no sign of the war letting up "
                     "in the future. This Spring of 1917 sees us based at the field of Vert Galand in the heart of "
                     "England and our S.E.5 aircraft have been serving us well enough. Good Luck")},
        {"North", 2, 60, "North", "Britain",
         GREETING_BACK + record + "2 missions. Your total flying time is approximately 1 hours." + QUIET_WAR +
             " The date is 15th May 1917 and there seems to be no sign of the war letting up in the future. This "
             "Spring of 1917 sees us based at the field of Vert Galand in the heart of North Flanders and our S.E.5 "
             "aircraft have been serving us well enough. Good Luck"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new state for each row, so that nothing carries over from the row before.
        SharedState s;
        s.GPlayerRank = "Captain";
        s.GPlayerFirstName = "Arthur";
        s.GPlayerLastName = "Rhys Davids";
        s.GPlayerNation = c.nation;
        s.GMissionsFlown = c.missions;
        s.GTotalFlightMinutes = c.minutes;
        s.GSquadronRegion = c.region;
        s.GDateText = "15th May 1917";
        s.GSeason = "Spring";
        s.GYear = 1917;
        s.GHomeField = "Vert Galand";
        s.GPlayerAircraftName = "S.E.5";
        s.GBattleOn = true;  // England with a British pilot: no battle, whatever the state
        s.GBattleName = "Arras";
        s.GBattleRegion = "Artois";
        // Only the England row keeps the battle switched on, and its text and its empty ambience
        // must still say nothing of it.
        if (std::string(c.region) != "England") s.GBattleOn = false;
        EXPECT_EQ(statusPageText(s), c.expected);
        EXPECT_EQ(statusPageAmbience(s), std::string(c.region) == "England" && std::string(c.nation) == "Britain"
                                             ? ""
                                             : "ambiencepeace.wav");
    }
}

// The same battle is told in two ways, depending on whether the squadron's region equals the
// battle's region.
TEST(StatusPageText, TellsOfTheBattleTheAirWarAndSaysFarewellInGerman) {
    SharedState s;
    s.GPlayerNation = "Germany";
    s.GPlayerRank = "Leutnant";
    s.GPlayerFirstName = "Kurt";
    s.GPlayerLastName = "Wolff";
    s.GSquadronRegion = "Artois";
    s.GBattleOn = true;
    s.GBattleName = "Arras";
    s.GBattleRegion = "Artois";
    s.GAirWarOn = true;
    s.GAirWarName = "Bloody April";
    const std::string text = statusPageText(s);
    EXPECT_NE(text.find(" There is currently a major battle, the battle of Arras, raging in the region of Artois and we "
                        "are right in the thick of it! Be extremely careful, flying low for too long over a battle "
                        "field is ill advised. Operations are dangerous and the airwar has been dubbed Bloody April."),
              std::string::npos);
    // 13 is the length of " Viel Glueck!" with its leading space, so the wish must be the very end
    // of the text.
    EXPECT_EQ(text.substr(text.size() - 13), " Viel Glueck!");
    EXPECT_EQ(statusPageAmbience(s), "ambiencebattle.wav");

    // The battle stays in Artois while the squadron moves to Flanders, which switches the text to
    // the battle being elsewhere.
    s.GSquadronRegion = "Flanders";
    EXPECT_NE(statusPageText(s).find("Artois but fortunately that is not in our sector! However be careful out "
                                     "there, flying low over any battle field for an extended period is ill advised. "
                                     "There are still frequent barrages and occasional sorties across no mans land to "
                                     "let the enemy know we are here and mean to stay!"),
              std::string::npos);
}

} // namespace
} // namespace qel
