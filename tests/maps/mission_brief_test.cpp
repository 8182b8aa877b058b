/*
 * Checks the briefing room's logic without a window. The scale factors, the range text and the
 * hover table are tried as plain functions, case by case. MissionBrief itself runs against one
 * Recorder that plays both its view and its neighbours, so calls to either side land in a single
 * list in their true order. Each noted call also carries a snapshot of sounds, log lines and two
 * flags, which places the steps that make no call of their own.
 */
#include "maps/mission_brief.h"

#include "data/mission_brief_state.h"
#include "maps/brief_hover_table.h"
#include "maps/map_view.h"
#include "state/shared_state.h"

#include "support/fake_media.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace qel {
namespace {

using namespace test;

TEST(MissionBriefScale, TheFactorsFollowTheDisplayAndShrinkOnlyAboveTenThirty) {
    struct Case {
        int screenWidth, screenHeight;
        double innerWidth;  // the screen before it is scaled: 1024 at 96 dpi, 1280 at 120
        float x, y;
    };
    // 1280 / 1024 = 1.25 across and 1024 / 768 = 1.3333 down. Above an inner width of 1030 both
    // factors lose a fifth: 1.25 * 0.8 = 1.0 and 1.3333 * 0.8 = 1.0667. The cut is the same at
    // 1031 as at 1280, so it does not grow with the width.
    const Case cases[] = {
        {1280, 1024, 1024, 1.25f, 1.3333333f},
        {1280, 1024, 1280, 1.0f, 1.0666667f},
        {1280, 1024, 1030, 1.25f, 1.3333333f},
        {1280, 1024, 1031, 1.0f, 1.0666667f},
        {1024, 768, 1024, 1.0f, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.innerWidth);
        const ScaleFactors f = mapScreenScaleFactors(c.screenWidth, c.screenHeight, c.innerWidth);
        EXPECT_NEAR(f.x, c.x, 1e-6);
        EXPECT_NEAR(f.y, c.y, 1e-6);
    }
}

TEST(MissionBriefRange, TheLoadShowsTheUnroundedRangeOrNothing) {
    struct Case {
        std::string_view range;
        int fuel;
        char separator;
        std::string_view shown;
    };
    // 155 at 33 percent gives 155 * 33 / 100 = 51.15, with no rounding to whole units and no stray
    // digits of binary fractions. The separator is passed in and changes the text alone. Text that
    // is no number, empty text included, gives an empty result instead of 0.
    const Case cases[] = {
        {"250", 75, '.', "187.5"},
        {"250", 100, '.', "250"},
        {"250", 75, ',', "187,5"},
        {"155", 33, '.', "51.15"},
        {"abc", 75, '.', ""},
        {"", 75, '.', ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.range) + " at " + std::to_string(c.fuel));
        EXPECT_EQ(loadRangeText(c.range, c.fuel, c.separator), c.shown);
    }
}

TEST(MissionBriefHover, EveryRowNamesItsPlaceOnceAndLightsAtMostItsOwnLabel) {
    std::set<BriefHoverArea> seen;
    int number = 0;
    for (const BriefHoverRow& row : BRIEF_HOVER) {
        SCOPED_TRACE(row.row);
        EXPECT_EQ(row.row, ++number);
        EXPECT_TRUE(seen.insert(row.over).second);
        // Compares addresses: the lookup has to return the table's own row, not a copy or an
        // earlier row for the same place.
        EXPECT_EQ(briefHoverRow(row.over), &row);
        // A label lights itself; the three surfaces light none.
        if (row.lit) {
            // The two enums share the numbers of their labels, and the cast in the loop over
            // BRIEF_LABELS below relies on it too.
            EXPECT_EQ(static_cast<int>(row.over), static_cast<int>(*row.lit));
        }
    }
    for (BriefLabel label : BRIEF_LABELS) EXPECT_TRUE(seen.count(static_cast<BriefHoverArea>(label)));
    EXPECT_EQ(briefHoverRow(BriefHoverArea::Other), nullptr);
}

// The room's controls and neighbours as one recorder: each call is written
// down with what the other parts of the program had seen by then.
class Recorder : public MissionBriefView, public BriefingRoomNeighbours {
public:
    Recorder(MediaTestContext& t, MissionBriefState& brief) : m_t(t), m_brief(brief) {}

    double innerWidthPx() const override { return 1024; }
    void stretch(ScaleFactors) override { note("stretch"); }
    void loadMapView(double) override { note("loadMapView"); }
    void UpdateMapView() override { note("UpdateMapView"); }
    void LoadMapPictures() override { note("LoadMapPictures"); }
    void HomeFieldMapPosition() override { note("HomeFieldMapPosition"); }
    void centreOnHomeField() override { note("centreOnHomeField"); }
    void Centre_Click() override { note("Centre_Click"); }
    void stopDrag() override { note("stopDrag"); }
    void setCurrentDate(std::string_view text) override { note("date " + std::string(text)); }
    void setCurrentTime(std::string_view text) override { note("time " + std::string(text)); }
    void setFuelPercent(std::string_view text) override { note("fuel " + std::string(text)); }
    void setRange(std::string_view text) override { note("range " + std::string(text)); }
    void setAmmoPercent(std::string_view text) override { note("ammo " + std::string(text)); }
    void FillPayloadList() override { note("FillPayloadList"); }
    void setAirStartChecked(bool checked) override { note(checked ? "airStart on" : "airStart off"); }
    // The roster and the lights are kept as plain state and leave no note, so they never show up
    // in the call lists.
    bool isSecondRosterVisible() const override { return secondRoster; }
    void setSecondRosterVisible(bool visible) override { secondRoster = visible; }
    void setLabelLit(BriefLabel label, bool lit) override { lights[static_cast<int>(label)] = lit; }
    void closeScreen() override { note("closeScreen"); }

    void DataRefresh() override { note("DataRefresh"); }
    void enableGoMission() override { note("enableGoMission"); }
    void officeForm_Preload() override { note("officeForm_Preload"); }
    void Show_Aircraft_Stats(std::string& nation, std::string& model) override {
        note("Show_Aircraft_Stats " + nation + " " + model);
    }
    void Fly_Click() override {}
    void AcceptMission_Click() override {}
    void OptionalFlight_Click() override {}
    void SecondaryTargetOption_Click() override {}

    std::vector<std::string> calls;
    bool secondRoster = false;
    std::array<bool, BRIEF_LABEL_COUNT> lights{};

private:
    // With each call: the sounds played, the log lines written, the
    // alternative target and the air start as they stand.
    void note(const std::string& call) {
        // Example: "closeScreen | sounds 1 log 1 alt 0 air 0". The text before " |" is the call
        // itself, which some tests cut out to compare alone.
        calls.push_back(call + " | sounds " + std::to_string(m_t.sound.playedNames().size()) + " log " +
                        std::to_string(m_t.log.held().size()) + " alt " +
                        std::to_string(m_brief.AlternativeTargetChosen) + " air " +
                        std::to_string(m_t.state.GAirStart));
    }

    MediaTestContext& m_t;
    MissionBriefState& m_brief;
};

class MissionBriefLogic : public ::testing::Test {
protected:
    // Declaration order matters: the recorder takes t and brief, and the room takes all three, so
    // each must be built earlier and destroyed later. The fixed '.' keeps decimal text independent
    // of the machine's locale.
    MediaTestContext t;
    MissionBriefState brief;
    Recorder recorder{t, brief};
    MissionBrief room{t.media, brief, recorder, &recorder, '.'};
};

TEST_F(MissionBriefLogic, BackLeavesInItsNineStepsWithoutAMission) {
    brief.AlternativeTargetChosen = true;
    t.state.GAirStart = true;
    t.state.GInBriefing = true;
    // "Back" sounds while the menu music plays too.
    t.state.GMenuMusic = true;
    room.Back_Click();
    // The snapshots place the silent steps: sound and log line come before the first call,
    // AlternativeTargetChosen falls between officeForm_Preload and stopDrag, and GAirStart falls
    // after its check box is cleared but before the screen closes.
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{
                                  "DataRefresh | sounds 1 log 1 alt 1 air 1",
                                  "enableGoMission | sounds 1 log 1 alt 1 air 1",
                                  "officeForm_Preload | sounds 1 log 1 alt 1 air 1",
                                  "stopDrag | sounds 1 log 1 alt 0 air 1",
                                  "airStart off | sounds 1 log 1 alt 0 air 1",
                                  "closeScreen | sounds 1 log 1 alt 0 air 0",
                              }));
    EXPECT_EQ(t.sound.playedNames(), std::vector<std::string>{"button1.wav"});
    EXPECT_EQ(t.log.held(), std::vector<std::string>{"--Briefing: Exiting"});
    EXPECT_FALSE(t.state.GInBriefing);
    EXPECT_TRUE(brief.MissionText.empty());
}

TEST_F(MissionBriefLogic, TheLoadRunsItsStepsInOrder) {
    t.state.GScreenWidth = 1024;
    t.state.GScreenHeight = 768;
    t.state.GDateText = "12 March 1917";
    t.state.GSeason = "Spring";
    t.state.GClockText = "14h30";
    t.state.GAircraftRange = "250";
    t.state.GFuelPercentage = 75;
    t.state.GAmmoPercentage = 50;
    t.state.GAirStart = true;
    room.Form_Load();
    EXPECT_TRUE(t.state.GStretchForm);
    EXPECT_FALSE(t.state.GResizeArmed);
    std::vector<std::string> steps;
    for (const std::string& call : recorder.calls) steps.push_back(call.substr(0, call.find(" |")));
    // UpdateMapView runs twice: before the pictures are loaded, and again once the view is centred
    // on the home field. The range is 250 * 75 / 100 = 187.5, and the air start box comes last.
    EXPECT_EQ(steps, (std::vector<std::string>{"stretch", "loadMapView", "UpdateMapView", "LoadMapPictures",
                                               "HomeFieldMapPosition", "centreOnHomeField", "UpdateMapView",
                                               "date 12 March 1917 Spring", "time 14h30", "Centre_Click", "fuel 75",
                                               "range 187.5", "ammo 50", "FillPayloadList", "airStart off"}));
    EXPECT_FALSE(t.state.GAirStart);
}

TEST_F(MissionBriefLogic, TheSecondRosterBoxShowsOnlyWithAces) {
    struct Case {
        int aces;
        bool shownByFirstClick;
    };
    for (const Case c : {Case{0, false}, Case{2, true}}) {
        SCOPED_TRACE(c.aces);
        t.state.GNumAcesOnDuty = c.aces;
        recorder.secondRoster = false;
        room.DutyRosterList_Click();
        EXPECT_EQ(recorder.secondRoster, c.shownByFirstClick);
        // A click on the second box hides it, whether or not the first click had shown it.
        room.DutyRosterList1_Click();
        EXPECT_FALSE(recorder.secondRoster);
    }
}

TEST_F(MissionBriefLogic, TheMissionTextOpensTheSquadronsAircraftSheet) {
    t.state.GPlayerNation = "France";
    t.state.GSquadronAircraftModel = "Spad7";
    room.MissionDetail_Click();
    // Stops the test here when the list is empty, before calls[0] would read past its end.
    ASSERT_EQ(recorder.calls.size(), 1u);
    EXPECT_EQ(recorder.calls[0].substr(0, recorder.calls[0].find(" |")), "Show_Aircraft_Stats France Spad7");
}

TEST_F(MissionBriefLogic, EachMoveSetsEveryLabelAfreshAndOtherControlsChangeNothing) {
    // Collects the lit labels in the order of BRIEF_LABELS, so a comparison with one label also
    // proves that the others are dark.
    auto lit = [&] {
        std::vector<BriefLabel> on;
        for (BriefLabel label : BRIEF_LABELS)
            if (recorder.lights[static_cast<int>(label)]) on.push_back(label);
        return on;
    };
    room.mouseOver(BriefHoverArea::Back);
    EXPECT_EQ(lit(), std::vector<BriefLabel>{BriefLabel::Back});
    // Straight from "Back" onto "Zoom In".
    room.mouseOver(BriefHoverArea::ZoomIn);
    EXPECT_EQ(lit(), std::vector<BriefLabel>{BriefLabel::ZoomIn});
    // On to a pan button: "Zoom In" stays lit.
    room.mouseOver(BriefHoverArea::Other);
    EXPECT_EQ(lit(), std::vector<BriefLabel>{BriefLabel::ZoomIn});
    for (BriefHoverArea surface : {BriefHoverArea::MapPicture, BriefHoverArea::Image3, BriefHoverArea::Background}) {
        // Lights a label anew for each surface; otherwise the lights would already be out after
        // the first and the next two would prove nothing.
        room.mouseOver(BriefHoverArea::Fly);
        room.mouseOver(surface);
        EXPECT_TRUE(lit().empty());
    }
}

} // namespace
} // namespace qel
