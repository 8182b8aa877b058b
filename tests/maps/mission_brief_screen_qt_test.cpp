/*
 * Drives the briefing room's real Qt window with clicks and mouse moves, and reads back its
 * widgets, the shared state, the room's record and the calls to its neighbours. The fixture seeds
 * the shared state and writes two small pictures before a test asks Screens for the window,
 * because that first request runs the load, which reads them. A later request returns the living
 * window without loading, so a test that needs another load closes the room first. The window dies
 * then, while its record stays in Screens.
 */
#include "maps/QELMissionBrief.h"

#include "data/mission_brief_state.h"
#include "maps/MapView.h"
#include "maps/map_room.h"
#include "shell/PageWidgets.h"
#include "state/Screens.h"
#include "state/shared_state.h"

#include "support/fake_media.h"
#include "support/qt_screen_test.h"
#include "support/temp_dir.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace qel {
namespace {

using namespace test;

// What the room reaches, written down.
class NeighbourRecorder : public BriefingRoomNeighbours {
public:
    void DataRefresh() override { calls.push_back("DataRefresh"); }
    void enableGoMission() override { calls.push_back("enableGoMission"); }
    void officeForm_Preload() override { calls.push_back("officeForm_Preload"); }
    void Show_Aircraft_Stats(std::string& nation, std::string& model) override {
        calls.push_back("Show_Aircraft_Stats " + nation + " " + model);
    }
    void Fly_Click() override { calls.push_back("Fly_Click"); }
    void AcceptMission_Click() override { calls.push_back("AcceptMission_Click"); }
    void OptionalFlight_Click() override { calls.push_back("OptionalFlight_Click"); }
    void SecondaryTargetOption_Click() override { calls.push_back("SecondaryTargetOption_Click"); }
    std::vector<std::string> calls;
};

class MissionBriefScreen : public QtScreenTest {
protected:
    void SetUp() override {
        SharedState& s = t.state;
        // At a design width of 1024 this display scales by 1 in both directions, so the geometry
        // test can compare unscaled pixels.
        s.GScreenWidth = 1024;
        s.GScreenHeight = 768;
        s.GCampaignDataDir = dir.path().string() + "\\data\\";
        s.GScenerySourceDir = dir.path().string() + "\\source";
        s.GBriefingMapPath = s.GScenerySourceDir + "\\Period\\1917\\map\\alt_low.bmp";
        s.GHomeFieldLat = "N50*35'24";
        s.GHomeFieldLon = "E2*15'36";
        s.GDateText = "12 March 1917";
        s.GSeason = "Spring";
        s.GClockText = "09h05";
        s.GAircraftRange = "250";
        s.GFuelPercentage = 75;
        s.GAmmoPercentage = 100;
        // Small stand-ins for the period map and the zoom picture.
        for (const char* picture : {"source/Period/1917/map/alt_low.bmp", "source/Period/Battlemaps/zoommap.bmp"}) {
            QImage map(240, 240, QImage::Format_RGB32);
            map.fill(QColor(90, 120, 80));
            // QImage::save creates no folders, so dir.write first puts an empty file in place and
            // returns its path, and the save overwrites it.
            ASSERT_TRUE(map.save(QString::fromStdString(dir.write(picture, "").string()), "BMP"));
        }
        t.media.screens = &screens;
        t.media.briefingRoom = &neighbours;
    }
    // t.media points at screens and at neighbours, and neighbours is destroyed first, being
    // declared last. Unloading here closes the windows while everything they can reach is still
    // alive.
    void TearDown() override { screens.unloadAll(); }

    // A part of the program touches the room: the time advance writes its date.
    QELMissionBrief& advanceTime(const std::string& clock) {
        // The clock goes in before the window is asked for, since a load started by get copies
        // GClockText into the time box. That load writes the date without a clock;
        // showAdvancedDate then replaces it with the longer text.
        t.state.GClockText = clock;
        QELMissionBrief& room = screens.get<QELMissionBrief>();
        room.showAdvancedDate(t.state.GDateText + " " + t.state.GSeason + " " + clock, clock);
        return room;
    }
    void closeRoom() {
        screens.unload<QELMissionBrief>();
        // A widget given to deleteLater waits for an event loop, and the test body runs none, so
        // pending deletions are delivered by hand. References to the old room dangle afterwards.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    MissionBriefState& record() { return screens.record<MissionBriefState>(); }
    // Qt ends lines with a single \n here, so a record's \r\n reads back as \n.
    static std::string text(const QPlainTextEdit* box) { return box->toPlainText().toStdString(); }
    static QColor colour(const QWidget* w) { return w->palette().color(QPalette::WindowText); }

    TempDir dir;
    MediaTestContext t;
    Screens screens{t.media};
    NeighbourRecorder neighbours;
};

TEST_F(MissionBriefScreen, ATouchMakesTheWindowHiddenAndLoadsItOncePerLife) {
    // GAirStart serves as the marker of a load: the load clears it, so a true value that survives
    // means no load ran.
    t.state.GAirStart = true;
    QELMissionBrief& room = advanceTime("14h30");
    EXPECT_FALSE(room.isVisible());
    // The load ran before the write: it cleared the air start, and the date
    // box holds what the time advance wrote, with its clock.
    EXPECT_FALSE(t.state.GAirStart);
    EXPECT_EQ(text(room.CurrentDate), "12 March 1917 Spring 14h30");
    EXPECT_EQ(text(room.CurrentTime), "14h30");

    // While the window lives, a second write loads nothing and the map keeps its view.
    room.map().ZoomIn_Click();
    // Taken after a zoom step, so the view differs from the one a load sets up and a second load
    // would show.
    const int zoom = room.map().view().MapZoom;
    const float panX = room.map().view().MapPanX;
    t.state.GAirStart = true;
    advanceTime("15h00");
    EXPECT_TRUE(t.state.GAirStart);
    EXPECT_EQ(room.map().view().MapZoom, zoom);
    EXPECT_EQ(room.map().view().MapPanX, panX);
    EXPECT_EQ(text(room.CurrentDate), "12 March 1917 Spring 15h00");

    // Closed and touched again: a new load, and the record kept its values.
    record().AlternativeTargetChosen = true;
    closeRoom();
    EXPECT_FALSE(screens.isLoaded<QELMissionBrief>());
    // GAirStart is still true from the second write, so finding it false below shows that this
    // request loaded. The time box gets 15h00 from GClockText, but the date has no clock because
    // showAdvancedDate was not called.
    QELMissionBrief& again = screens.get<QELMissionBrief>();
    EXPECT_FALSE(t.state.GAirStart);
    EXPECT_TRUE(record().AlternativeTargetChosen);
    EXPECT_EQ(text(again.CurrentDate), "12 March 1917 Spring");
    EXPECT_EQ(text(again.CurrentTime), "15h00");
    EXPECT_EQ(again.map().view().MapZoom, 60);
    EXPECT_TRUE(t.ui.texts("messageBox").empty());
}

TEST_F(MissionBriefScreen, TheSetupBoxesShowTheLoadsValuesAndARangeThatIsNoNumberStaysBlank) {
    struct Case {
        const char* range;
        int fuel;
        const char* shown;
    };
    // 250 at 75 percent is 250 * 75 / 100 = 187.5; a full tank shows 250 without a decimal part.
    // "abc" leaves the range box blank while the fuel and ammo boxes are still filled.
    for (const Case c : {Case{"250", 75, "187.5"}, Case{"250", 100, "250"}, Case{"abc", 75, ""}}) {
        SCOPED_TRACE(c.range);
        t.state.GAircraftRange = c.range;
        t.state.GFuelPercentage = c.fuel;
        t.state.GAirStart = true;
        QELMissionBrief& room = screens.get<QELMissionBrief>();
        EXPECT_EQ(room.Range->text().toStdString(), c.shown);
        EXPECT_EQ(room.FuelPercent->text().toStdString(), std::to_string(c.fuel));
        EXPECT_EQ(room.AmmoPercent->text().toStdString(), "100");
        // The load went on to its end.
        EXPECT_FALSE(t.state.GAirStart);
        EXPECT_FALSE(room.CampaignAirStart->isChecked());
        // Without this the next round would get the living window, still showing this round's
        // values.
        closeRoom();
    }
}

TEST_F(MissionBriefScreen, TheRosterBoxesSwitchOnlyOnADayWithAces) {
    const std::string br = "\r\n";
    struct Case {
        const char* name;
        int aces;
        std::string first, second;
        bool secondShown;
    };
    const Case cases[] = {
        {"one flight", 0, "Flight 1" + br + br + "Lt Smith", "", false},
        {"two flights", 2, "Flight 1 - Click to see Flight 2" + br + br + "Capt Ball",
         "Flight 2 - Click to see Flight 1" + br + br + "Lt Smith", true},
        {"lone wolf", 2, "Solo Flight: " + br + "John Smith", "1", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        t.state.GNumAcesOnDuty = c.aces;
        record().DutyRosterList = c.first;
        record().DutyRosterList1 = c.second;
        QELMissionBrief& room = screens.get<QELMissionBrief>();
        room.showMission();
        // isHidden reads the box's own state, whereas isVisible also depends on the window being
        // shown.
        EXPECT_TRUE(room.DutyRosterList1->isHidden());
        // A text edit receives its mouse events on the viewport, so the click has to go there.
        // With no aces it leaves the second box hidden.
        click(room.DutyRosterList->viewport());
        EXPECT_EQ(!room.DutyRosterList1->isHidden(), c.secondShown);
        if (c.secondShown) {
            EXPECT_EQ(text(room.DutyRosterList1), c.second == "1" ? "1" : "Flight 2 - Click to see Flight 1\n\nLt Smith");
            click(room.DutyRosterList1->viewport());
            EXPECT_TRUE(room.DutyRosterList1->isHidden());
        }
        closeRoom();
    }
}

TEST_F(MissionBriefScreen, TheLabelsLightUnderTheMouseAsTheTableSays) {
    QELMissionBrief& room = screens.get<QELMissionBrief>();
    LabelButton* back = room.label(BriefLabel::Back);
    LabelButton* zoomIn = room.label(BriefLabel::ZoomIn);
    moveOver(back);
    EXPECT_EQ(colour(back), HOVER_PALE);
    // Moving straight from one label to the next checks that the first goes dark without the mouse
    // crossing the map in between.
    moveOver(zoomIn);
    EXPECT_EQ(colour(zoomIn), HOVER_PALE);
    EXPECT_EQ(colour(back), PROMPT_GOLD);
    // A pan button changes nothing; the map puts every label back.
    moveOver(room.map().panButtons()[0]);
    EXPECT_EQ(colour(zoomIn), HOVER_PALE);
    moveOver(room.map().picture());
    for (BriefLabel label : BRIEF_LABELS) EXPECT_EQ(colour(room.label(label)), PROMPT_GOLD);
    moveOver(room.label(BriefLabel::OptionalFlight));
    moveOver(room.Image3);
    EXPECT_EQ(colour(room.label(BriefLabel::OptionalFlight)), PROMPT_GOLD);
}

TEST_F(MissionBriefScreen, TheMissionTextOpensTheSheetAndTheUnbuiltButtonsAskTheirNeighbours) {
    t.state.GPlayerNation = "Britain";
    t.state.GSquadronAircraftModel = "SE5";
    QELMissionBrief& room = screens.get<QELMissionBrief>();
    click(room.MissionDetail->viewport());
    for (BriefLabel label : {BriefLabel::Fly, BriefLabel::OptionalFlight, BriefLabel::SecondaryTargetOption})
        click(room.label(label));
    EXPECT_EQ(neighbours.calls, (std::vector<std::string>{"Show_Aircraft_Stats Britain SE5", "Fly_Click",
                                                          "OptionalFlight_Click", "SecondaryTargetOption_Click"}));
    // "Fly Later" waits hidden and disabled.
    EXPECT_TRUE(room.label(BriefLabel::AcceptMission)->isHidden());
    EXPECT_FALSE(room.label(BriefLabel::AcceptMission)->isEnabled());
}

TEST_F(MissionBriefScreen, BackClosesTheRoomWithTheAirStartClearedAndNoNewMission) {
    QELMissionBrief& room = screens.get<QELMissionBrief>();
    room.CampaignAirStart->click();
    // Set outright, so the test does not depend on what clicking the box did to the flag.
    t.state.GAirStart = true;
    record().AlternativeTargetChosen = true;
    click(room.label(BriefLabel::Back));
    // The click itself unloads the room; closeRoom is not needed, and room must not be used from
    // here on.
    EXPECT_FALSE(screens.isLoaded<QELMissionBrief>());
    EXPECT_FALSE(t.state.GAirStart);
    EXPECT_FALSE(record().AlternativeTargetChosen);
    EXPECT_EQ(neighbours.calls, (std::vector<std::string>{"DataRefresh", "enableGoMission", "officeForm_Preload"}));
    EXPECT_EQ(t.log.held(), std::vector<std::string>{"--Briefing: Exiting"});
}

TEST_F(MissionBriefScreen, AnUnreadableHomeFieldIsToldAndStopsTheOpening) {
    // The star and the apostrophe that part the numbers in SetUp's "E2*15'36" are replaced by
    // spaces here. The request still returns; the failure shows in GDataFileError and in a single
    // message box.
    t.state.GHomeFieldLon = "E2 15 36";
    screens.get<QELMissionBrief>();
    EXPECT_TRUE(t.state.GDataFileError);
    EXPECT_EQ(t.ui.texts("messageBox"), std::vector<std::string>{homeFieldPositionMessage()});
}

TEST_F(MissionBriefScreen, TheGeneratorsBoxesAreShownAndTheMapStandsWhereTheDesignPutsIt) {
    MissionBriefState& r = record();
    r.MissionDesc = "Offensive Patrol";
    r.MissionDetail = "Patrol the lines.\r\nGood Luck!";
    r.Depart = "Take Off: Estree-Blanche\r\n at 09h05";
    r.SecondaryTargetOptionVisible = false;
    r.PayloadListText = "Bombs";
    QELMissionBrief& room = screens.get<QELMissionBrief>();
    room.showMission();
    EXPECT_EQ(text(room.MissionDesc), "Offensive Patrol");
    EXPECT_EQ(text(room.MissionDetail), "Patrol the lines.\nGood Luck!");
    EXPECT_EQ(text(room.Depart), "Take Off: Estree-Blanche\n at 09h05");
    EXPECT_TRUE(room.label(BriefLabel::SecondaryTargetOption)->isHidden());
    EXPECT_EQ(room.PayloadList->currentText().toStdString(), "Bombs");
    EXPECT_EQ(room.map().picture()->parentWidget(), &room);
    EXPECT_EQ(room.map().picture()->geometry(), QRect(3, 3, 699, 632));
    EXPECT_EQ(room.label(BriefLabel::ZoomIn)->geometry(), QRect(79, 652, 89, 32));
    EXPECT_EQ(room.size(), QSize(1024, 768));
    // Holds because SetUp wrote real pictures; an empty file would not decode as an image.
    EXPECT_FALSE(room.map().picture()->shown().isNull());
}

} // namespace
} // namespace qel
