/*
 * Checks how one period is picked from a squadron's history and what it does to the game state.
 * Each Period is turned into record lines, enciphered into the pilot's squadron file and read back
 * by ReadSquadronPeriodData for a chosen date. The tests then look at the state, the office
 * controls, the notice pages and the boxes. State survives between reads in a test, and the
 * upgrade notice depends on that, since it compares the new model with the one already held. The
 * naming and skill helpers are tested directly, without files.
 */
#include "data/squadron_period.h"

#include "squadron_data_fixture.h"

namespace qel {
namespace {

using test::Record;

// The defaults form a valid period, so a test changes just the fields it is about.
struct Period {
    std::string status = "Good";
    std::string field = "Estree Blanche";
    std::string fieldKey = "EstreeBlanche";
    // Only the last day can vary; periodRecord starts each period on 1 January 1917.
    int lastDay = 30, lastMonth = 6, lastYear = 1917;
    std::string aircraftName = "SE5a";
    std::string model = "SE5a";
    std::string machine = "SE5a B4863";
    std::string aceCraft = "NULL";
    std::string aceSkinId = "SE5a_AC1_56_ac1";
    std::string region = "North";
    std::string unit = "56 Squadron RFC";
    std::string attitude = "Offensive patrols";
    std::string quality = "Elite";
    // Counts the closing "EOR" line as well.
    int lines = 58;
};

Record periodRecord(const Period& p) {
    Record r(58, "");
    // Takes line numbers counted from 1, as in the file, and stores at k - 1. Lines that are not
    // set stay empty.
    auto set = [&](int k, std::string v) { r[static_cast<size_t>(k - 1)] = std::move(v); };
    set(1, p.status);
    set(2, "Scout squadron");
    set(3, "Names\\BritishPilots");
    set(4, p.field);
    set(5, p.fieldKey);
    set(6, "1"), set(7, "1"), set(8, "1917");
    set(9, std::to_string(p.lastDay)), set(10, std::to_string(p.lastMonth)), set(11, std::to_string(p.lastYear));
    set(16, p.aircraftName);
    set(17, p.model);
    set(18, "56Sqn_SE5a");
    set(19, "SE5a");
    set(28, p.machine);
    set(29, p.aceCraft);
    set(30, "56Sqn_Aces");
    set(31, p.aceSkinId);
    for (int i = 0; i < 10; ++i) set(40 + i, i < 2 ? "BRACE" + std::to_string(i + 1) : "NULL");
    set(50, p.region);
    set(53, p.unit);
    set(54, "Fighter");
    set(55, p.attitude);
    set(56, p.quality);
    // A shorter record keeps its first fields and still closes with "EOR".
    r.resize(static_cast<size_t>(p.lines));
    r.back() = "EOR";
    return r;
}

class SquadronPeriod : public test::SquadronDataTest {
protected:
    void SetUp() override {
        SquadronDataTest::SetUp();
        setPilot();
    }
    // Kept out of SetUp because a test that replaces the state has to set the pilot again. The
    // squadron must stay 56Sqn, the name and seed under which writeHistory stores the file.
    void setPilot() {
        t.state.GPlayerSquadron = "56Sqn";
        t.state.GPlayerNation = "Britain";
        t.state.GPlayerRank = "Lieutenant";
        t.state.GPlayerFirstName = "Arthur";
        t.state.GPlayerLastName = "Rhys Davids";
    }
    void writeHistory(const std::vector<Period>& periods) {
        std::vector<Record> records;
        for (const Period& p : periods) records.push_back(periodRecord(p));
        writeEnciphered("ScratchPad/56Sqn.txt", test::recordFileText(records), "56Sqn");
    }
    void setDate(int day, int month, int year) {
        t.state.GDay = day;
        t.state.GMonth = month;
        t.state.GYear = year;
    }
    // Three periods with a gap between the first two.
    void writeThreePeriods() {
        // The last days rise in file order: 30 June 1917, 31 December 1917 and 11 November 1918.
        // The choice of period rests on them, and the unit names tell which one was taken.
        Period first;
        first.unit = "first";
        Period second;
        second.unit = "second";
        second.lastDay = 31, second.lastMonth = 12;
        Period third;
        third.unit = "third";
        third.lastDay = 11, third.lastMonth = 11, third.lastYear = 1918;
        writeHistory({first, second, third});
    }
};

TEST_F(SquadronPeriod, TakesTheFirstPeriodWhoseLastDayIsNotBeforeTheDate) {
    writeThreePeriods();
    struct Case {
        int day, month, year;
        const char* unit;
    };
    // Only last days decide. On 1 July 1917 the first period has ended, so the second is taken.
    // The last day is inclusive, unlike in the sector search, where a period ending today is
    // already over.
    const Case cases[] = {
        {1, 1, 1916, "first"},    // before the first period: it has not begun, but is taken
        {30, 6, 1917, "first"},   // the last day itself still belongs to the period
        {1, 7, 1917, "second"},   // in the gap: the next period that has not ended
        {31, 12, 1917, "second"},
        {1, 1, 1918, "third"},
        {11, 11, 1918, "third"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.day) + "/" + std::to_string(c.month) + "/" + std::to_string(c.year));
        setDate(c.day, c.month, c.year);
        ReadSquadronPeriodData(t.context, office);
        EXPECT_FALSE(t.state.GSquadronDataEnded);
        EXPECT_EQ(t.state.GSquadronUnitName, c.unit);
    }
    EXPECT_TRUE(t.ui.calls.empty());
}

TEST_F(SquadronPeriod, TheTakenPeriodFillsTheSquadronTheAircraftAndTheOffice) {
    Period p;
    // A model with "viper" in it makes the derived names differ from the model text, so the checks
    // can tell which fields hold the model and which the variant name.
    p.model = "SE5a_Viper";
    writeHistory({p});
    setDate(1, 5, 1917);
    // Differs from the variant the period yields, which makes the reader replace it and set the
    // skin choice to "Spare".
    t.state.GAssignedAircraft = "Camel_QC1";
    ReadSquadronPeriodData(t.context, office);
    const SharedState& s = t.state;
    EXPECT_FALSE(s.GSquadronDataEnded);
    EXPECT_EQ(s.GSquadAceKeys[1], "BRACE1");
    EXPECT_EQ(s.GSquadAceKeys[10], "NULL");
    EXPECT_EQ(s.GSquadronRegion, "North");
    EXPECT_EQ(s.GSquadronRole, "Fighter");
    EXPECT_EQ(s.GSquadronMorale, "Elite");
    EXPECT_EQ(s.GSquadronClass, "Elite");
    EXPECT_TRUE(s.GSquadronOffensive);
    // "Elite" maps to level 3.
    EXPECT_EQ(s.GSquadronSkillLevel, 3);
    EXPECT_EQ(s.GSquadronEmblem, "56 Squadron RFC.bmp");
    EXPECT_EQ(s.GPlayerAircraftName, "SE5a");
    EXPECT_EQ(s.GSquadronAircraftModel, "SE5a_Viper");
    EXPECT_EQ(s.GSquadronDefaultSkin, "56Sqn_SE5a");
    EXPECT_EQ(s.GSquadronSkinType, "SE5a");
    EXPECT_EQ(s.GSquadAceCraft[1], "SE5a_Viper");  // "NULL": the aces fly the squadron's model
    EXPECT_EQ(s.GPlayerAircraft, "se5a-viper_QC1");
    EXPECT_EQ(s.GSquadronCraftVariant, "se5a-viper_Sqd");
    EXPECT_EQ(s.GSquadAceSkinFiles[1], "56Sqn_Aces");
    EXPECT_EQ(s.GSquadAceSkin, "SE5a_Ace_56_ac1");  // only the first marker
    EXPECT_EQ(s.GHomeFieldKey, "EstreeBlanche");
    EXPECT_EQ(s.GHomeField, "Estree Blanche");
    EXPECT_EQ(s.GAssignedAircraft, "se5a-viper_QC1");
    EXPECT_EQ(s.GPlayerSkinChoice, "Spare");

    // The whole map is compared, so the player and nation headings must stay unset. The region
    // reads "North Flanders" in the office although the state keeps plain "North".
    const std::map<std::string, std::string> expected{
        {"SquadAceCraft", "Allocated Machine:\r\nSE5a B4863\r\n"},
        {"SquadronStatus", "Good Rating."},
        {"AirfieldName", "Home Field : Estree Blanche"},
        {"AircraftName", "Aircraft : SE5a"},
        {"RegionOfOps", "Region of Ops : North Flanders"},
    };
    EXPECT_EQ(office.controls, expected);
}

TEST_F(SquadronPeriod, AcesModelNoneMachineAndARegionOtherThanNorth) {
    Period p;
    p.aceCraft = "Null";  // only the exact "NULL" means the squadron's own model
    // A machine of "NULL" leaves the line under the heading blank instead of showing the word.
    p.machine = "NULL";
    p.region = "Verdun";
    p.attitude = "defensive";
    p.quality = "Good";
    writeHistory({p});
    setDate(1, 5, 1917);
    t.state.GPlayerSkinChoice = "Mannock";
    // Already the name that model SE5a produces, so the aircraft does not change and the chosen
    // skin is kept.
    t.state.GAssignedAircraft = "SE5a_QC1";
    ReadSquadronPeriodData(t.context, office);
    EXPECT_EQ(t.state.GSquadAceCraft[1], "Null");
    EXPECT_FALSE(t.state.GSquadronOffensive);
    EXPECT_EQ(t.state.GSquadronSkillLevel, 2);
    EXPECT_EQ(t.state.GPlayerSkinChoice, "Mannock");  // same machine: the choice stays
    EXPECT_EQ(office.controls["SquadAceCraft"], "Allocated Machine:\r\n\r\n");
    EXPECT_EQ(office.controls["RegionOfOps"], "Region of Ops : Verdun");
}

TEST(CraftVariantName, FollowsTheModelRules) {
    struct Case {
        const char* model;
        const char* qc1;
        const char* sqd;
    };
    // The match ignores case and looks anywhere in the model, so "VIPERx" counts as a Viper.
    // "spad13_viper" meets two rules and the later one decides. Models passed through unchanged
    // get no suffix, whichever one was asked for.
    const Case cases[] = {
        {"SE5a", "SE5a_QC1", "SE5a_Sqd"},
        {"Camel", "Camel_QC1", "Camel_Sqd"},
        {"SE5a_Viper", "se5a-viper_QC1", "se5a-viper_Sqd"},
        {"VIPERx", "se5a-viper_QC1", "se5a-viper_Sqd"},
        {"SPAD13", "Spad13_QC1", "Spad13_Sqd"},
        {"spad13_viper", "Spad13_QC1", "Spad13_Sqd"},  // spad13 is tested last and wins
        {"bicycle", "bicycle", "bicycle"},
        {"Model_T_Ford", "Model_T_Ford", "Model_T_Ford"},
        {"t", "t", "t"},  // any piece of the fixed text
        {"", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        EXPECT_EQ(CraftVariantName(c.model, "_QC1"), c.qc1);
        EXPECT_EQ(CraftVariantName(c.model, "_Sqd"), c.sqd);
    }
}

TEST(SquadronQuality, SkillLevelAndAceSkinName) {
    // The player's squadron knows poor pilots; the flights of other squadrons do not.
    struct Case {
        const char* quality;
        int squadron;
        int flight;
    };
    // The words are looked for inside the text, without regard to case. "poorly elite" contains
    // both and gives 3, so elite outranks poor. "Poor" alone gives 1 for the player's squadron and
    // 2 for a flight.
    const Case levels[] = {
        {"Elite", 3, 3}, {"Poor", 1, 2}, {"Average", 2, 2}, {"Good", 2, 2}, {"", 2, 2}, {"poorly elite", 3, 3},
        {"ELITE", 3, 3},
    };
    for (const Case& c : levels) {
        SCOPED_TRACE(c.quality);
        EXPECT_EQ(squadronSkillLevel(c.quality), c.squadron);
        EXPECT_EQ(flightSkillLevel(c.quality), c.flight);
    }
    // Only the first marker is replaced, in either case: "_ac1" becomes "_Ace" and the later
    // "_AC1" stays. A name without a marker comes back unchanged.
    EXPECT_EQ(aceSkinName("Alb_ac1_x_AC1"), "Alb_Ace_x_AC1");
    EXPECT_EQ(aceSkinName("plain"), "plain");
}

TEST_F(SquadronPeriod, AnUpgradeIsAnnouncedOnceWhenThePeriodBringsANewModel) {
    Period pup;
    pup.model = "Pup";
    pup.aircraftName = "Sopwith Pup";
    Period camel;
    camel.model = "Camel";
    camel.aircraftName = "Sopwith Camel";
    camel.lastDay = 31, camel.lastMonth = 12;
    writeHistory({pup, camel});

    // Inside the Pup period, which runs to 30 June; 1 August below falls in the Camel period.
    setDate(1, 6, 1917);
    ReadSquadronPeriodData(t.context, office);  // the first load of a run never announces
    EXPECT_TRUE(t.ui.pages.empty());

    // Both values are set so that a change is visible: "x" matches no variant name, so the new
    // aircraft must reset the skin choice.
    t.state.GPlayerSkinChoice = "Personal";
    t.state.GAssignedAircraft = "x";
    setDate(1, 8, 1917);
    ReadSquadronPeriodData(t.context, office);
    ASSERT_EQ(t.ui.pages.size(), 1u);
    EXPECT_EQ(t.ui.pages[0].heading, "AIRCRAFT UPGRADE!");
    EXPECT_EQ(t.state.GPageTitle, "AIRCRAFT UPGRADE!");
    EXPECT_EQ(t.ui.pages[0].picture, "Success");
    EXPECT_EQ(t.ui.pages[0].mode, PageMode::Picture);
    EXPECT_EQ(t.ui.pages[0].text1,
              "Message from the CO :\r\nLieutenant  Arthur  Rhys Davids the latest in aviation fighter technology has "
              "recently arrived and your new craft is now a Sopwith Camel");
    EXPECT_EQ(t.state.GPlayerSkinChoice, "Spare");
    EXPECT_EQ(t.state.GSquadronAircraftModel, "Camel");

    ReadSquadronPeriodData(t.context, office);  // same model: no second notice
    EXPECT_EQ(t.ui.pages.size(), 1u);
}

TEST_F(SquadronPeriod, TheUpgradeNoticeIsGermanForGermanPilotsAndSilentInOtherModes) {
    Period camel;
    camel.model = "Camel";
    writeHistory({camel});
    setDate(1, 6, 1917);
    struct Case {
        const char* name;
        std::function<void(SharedState&)> set;
        bool shown;
    };
    const Case cases[] = {
        {"German pilot", [](SharedState& s) { s.GPlayerNation = "Germany"; }, true},
        {"quick combat", [](SharedState& s) { s.GCFS3QCMode = true; }, false},
        {"single mission", [](SharedState& s) { s.GSingleMissionMode = true; }, false},
        {"died", [](SharedState& s) { s.GOutcomeDied = true; }, false},
        {"captured", [](SharedState& s) { s.GOutcomeCaptured = true; }, false},
        {"dossier mode", [](SharedState& s) { s.GPilotStatsMode = "maintain"; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh state drops the flags of the previous case, but also the folder, key base and
        // pilot, which is why those are set again before the read.
        t.state = SharedState{};
        setFolders();
        setPilot();
        t.ui.pages.clear();
        setDate(1, 6, 1917);
        // Without an earlier model this would count as the first load of a run and stay silent in
        // every case.
        t.state.GSquadronAircraftModel = "Pup";
        // Applied after setPilot, which would otherwise put the nation back to Britain.
        c.set(t.state);
        ReadSquadronPeriodData(t.context, office);
        ASSERT_EQ(t.ui.pages.size(), c.shown ? 1u : 0u);
        if (c.shown) {
            EXPECT_EQ(t.ui.pages[0].heading, "FLUGZEUFAUFSTEIGEN!");
            EXPECT_EQ(t.ui.pages[0].picture, "SuccessG");
        }
        // The new model is stored even when no notice is shown; the modes silence the page, not
        // the change.
        EXPECT_EQ(t.state.GSquadronAircraftModel, "Camel");
    }
}

TEST_F(SquadronPeriod, AHistoryThatHasRunOutEndsTheCampaign) {
    writeThreePeriods();
    // Marker values: if they survive, the reader wrote nothing from a period that has ended.
    t.state.GSquadronUnitName = "kept";
    t.state.GHomeField = "kept";
    for (const char* nation : {"Britain", "Germany"}) {
        SCOPED_TRACE(nation);
        t.state.GPlayerNation = nation;
        t.ui.pages.clear();
        // One day after the last period's final day, the earliest date for which no period is
        // left.
        setDate(12, 11, 1918);
        ReadSquadronPeriodData(t.context, office);
        EXPECT_TRUE(t.state.GSquadronDataEnded);
        ASSERT_EQ(t.ui.pages.size(), 1u);
        // The nation changes the heading and the picture; the message itself is the same for both.
        const bool german = std::string(nation) == "Germany";
        EXPECT_EQ(t.ui.pages[0].heading, german ? "INFORMATIONEN" : "INFORMATION");
        EXPECT_EQ(t.ui.pages[0].picture, german ? "LoggedG" : "Logged");
        EXPECT_EQ(t.ui.pages[0].text1, "No further historical location data for squad - campaign is over");
        EXPECT_TRUE(t.ui.pages[0].text2.empty());
        EXPECT_EQ(t.state.GSquadronUnitName, "kept");
        EXPECT_EQ(t.state.GHomeField, "kept");
        EXPECT_TRUE(office.controls.empty());
    }
    // Running out of history is a normal end of the campaign, so it raises neither a box nor the
    // file error flag.
    EXPECT_TRUE(t.ui.texts("messageBox").empty());
    EXPECT_FALSE(t.state.GDataFileError);
}

TEST_F(SquadronPeriod, ADamagedFileShowsTheSquadronReportAndEndsTheData) {
    const std::string file = path("ScratchPad\\56Sqn.txt");
    struct Case {
        const char* name;
        std::function<void()> write;
        std::string box1;
        std::string box2;
    };
    Period shortRecord;
    shortRecord.lines = 40;
    Period eorLower;
    // The damage is in the second record, so the report must show number 2; records are counted
    // from 1.
    std::vector<Record> badEor{periodRecord(Period{}), periodRecord(eorLower)};
    badEor[1].back() = "eor";
    Record badDate = periodRecord(Period{});
    badDate[9] = "June";
    // When the file is missing or cannot be deciphered no header is known, so both totals are
    // blank and the record number is 0. The short record does close with "EOR" and still fails,
    // because 40 lines do not reach all the fields.
    const Case cases[] = {
        {"missing", [] {}, "Squadron Data File Error: " + file + ". EOR Check =  Record Number 0",
         file + " Total Records:  Lines Per Record: "},
        {"wrong key",
         [&] { writeEnciphered("ScratchPad/56Sqn.txt", test::recordFileText({periodRecord(Period{})}), "Jasta11"); },
         "Squadron Data File Error: " + file + ". EOR Check =  Record Number 0",
         file + " Total Records:  Lines Per Record: "},
        {"lower-case eor", [&] { writeEnciphered("ScratchPad/56Sqn.txt", test::recordFileText(badEor), "56Sqn"); },
         "Squadron Data File Error: " + file + ". EOR Check = eor Record Number 2",
         file + " Total Records: 2 Lines Per Record: 58"},
        {"short record",
         [&] { writeEnciphered("ScratchPad/56Sqn.txt", test::recordFileText({periodRecord(shortRecord)}), "56Sqn"); },
         "Squadron Data File Error: " + file + ". EOR Check = EOR Record Number 1",
         file + " Total Records: 1 Lines Per Record: 40"},
        {"date not a number",
         [&] { writeEnciphered("ScratchPad/56Sqn.txt", test::recordFileText({badDate}), "56Sqn"); },
         "Squadron Data File Error: " + file + ". EOR Check = EOR Record Number 1",
         file + " Total Records: 1 Lines Per Record: 58"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes what the previous case wrote, so that no case can read another's file. The write
        // that follows has to create the folders again.
        std::filesystem::remove_all(dir.path() / "Campaigns");
        c.write();
        t.ui.calls.clear();
        // Later than the default last day of 30 June 1917, so the reader passes over the sound
        // first record and reaches the damaged second one.
        setDate(1, 1, 1918);
        ReadSquadronPeriodData(t.context, office);
        EXPECT_TRUE(t.state.GSquadronDataEnded);
        EXPECT_FALSE(t.state.GDataFileError);
        // Two boxes describe the position in the file and the third is the fatal message, in that
        // order.
        ASSERT_EQ(t.ui.calls.size(), 3u);
        EXPECT_EQ(t.ui.calls[0].text, c.box1);
        EXPECT_EQ(t.ui.calls[0].icon, BoxIcon::Critical);
        EXPECT_EQ(t.ui.calls[1].text, c.box2);
        EXPECT_EQ(t.ui.calls[2].text, " Fatal error reading file : " + file + " - suggest re-installing QEL");
    }
}

TEST_F(SquadronPeriod, ReadsThroughTheRealPathCaseBlindWithWindows1252Text) {
    Period p;
    // Each \xE9 is a single Windows-1252 byte, and the home field must come back with the same
    // bytes, not converted to another encoding.
    p.field = "Vert Galand \xE9t\xE9";
    std::string bytes = test::recordFileText({periodRecord(p)});
    auto enciphered = crypt::encipherRecordFile(bytes, test::FIXTURE_KEY_BASE, "56Sqn", "fixture");
    ASSERT_TRUE(enciphered.ok());
    // The folder and file names differ in case from the path the reader builds, yet the file must
    // be found. The seed stays "56Sqn", the squadron name in the state, not the spelling on disk.
    dir.write("Campaigns/CampaignData/SCRATCHPAD/56sqn.TXT", *enciphered);
    setDate(1, 1, 1917);
    ReadSquadronPeriodData(t.context, office);
    EXPECT_FALSE(t.state.GSquadronDataEnded);
    EXPECT_EQ(t.state.GHomeField, "Vert Galand \xE9t\xE9");
}

} // namespace
} // namespace qel
