/*
 * Drives the Qt side of the Duty Room through its widgets: screens come from the registry, receive
 * simulated clicks and mouse moves, and are read back as text, geometry and palette colours. The
 * fixture fills the shared state and hooks the registry and the recording neighbours into the
 * media context before a test asks for a screen. Calls made on those neighbours land in the
 * journal, which shows their order.
 */
#include "office_fakes.h"

#include "campaign/QELCampaignManager.h"
#include "campaign/QELDutyRoom.h"
#include "shell/PageWidgets.h"
#include "state/Screens.h"
#include "support/qt_screen_test.h"

#include <QPlainTextEdit>

namespace qel {
namespace {

using namespace test;

// The office and the Duty Room on fakes, loaded through the screen registry
// as the program does.
class DutyRoomScreen : public QtScreenTest {
protected:
    void SetUp() override {
        // The temporary folder holds no pictures, so the roundel and the emblem are both missing.
        // The closing backslash is needed because file names are appended straight to this text.
        t.state.GCampaignDataDir = dir.path().string() + "\\";
        t.state.GPlayerNation = "Britain";
        t.state.GYear = 1917;
        t.state.GSquadronUnitName = "No. 56 Squadron RFC";
        t.state.GDateText = "12 May 1917";
        t.state.GClockText = "6h05";
        t.state.GSquadronClass = "Elite";
        t.state.GPlayerRank = "Captain";
        t.state.GPlayerFirstName = "Albert";
        t.state.GPlayerLastName = "Ball";
        // Four kills against Lewis's two put the player in the first row.
        t.state.GPlayerKillsText = "4";
        t.state.GPlayerClaimsText = "1";
        t.state.GSquadronPilotsNum = 1;
        t.state.GSquadRanks[1] = "Lieutenant";
        t.state.GSquadFirstNames[1] = "Cecil";
        t.state.GSquadLastNames[1] = "Lewis";
        t.state.GSquadClaims[1] = "0";
        t.state.GSquadKills[1] = "2";
        t.state.GSquadStatus[1] = "In Service";
        t.media.screens = &screens;
        t.media.campaign = &neighbours;
    }
    void TearDown() override {
        // The screens go while the state they use still exists. A widget given to deleteLater dies
        // when its DeferredDelete event is delivered, so pending ones are delivered here and don't
        // reach the next test.
        screens.unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    static QColor textColour(QWidget* w) { return w->palette().color(QPalette::WindowText); }

    // Declaration order matters: neighbours takes journal and screens takes t.media, so each
    // follows what it refers to and is destroyed before it.
    TempDir dir;
    MediaTestContext t;
    Journal journal;
    RecordingCampaignNeighbours neighbours{journal};
    Screens screens{t.media};
};

TEST_F(DutyRoomScreen, TheOfficeOpensItFilledAndBackEnablesTheOfficesButtonAgain) {
    QELCampaignManager& office = screens.get<QELCampaignManager>();
    LabelButton* goDutyRoom = office.label(OfficeLabel::GoDutyRoom);
    click(goDutyRoom);

    QELDutyRoom* room = screens.find<QELDutyRoom>();
    ASSERT_NE(room, nullptr);
    EXPECT_TRUE(room->isVisible());
    EXPECT_FALSE(goDutyRoom->isEnabled());
    EXPECT_EQ(room->SquadronHeader->text(),
              QStringLiteral("No. 56 Squadron RFC status as of   12 May 1917 6h05.   Rating:  Elite"));
    EXPECT_EQ(room->SquadronMembersName->toPlainText(),
              QStringLiteral("Captain  Albert  Ball\nLieutenant Cecil Lewis\n\n\n"));
    EXPECT_EQ(room->Notes->toPlainText(), QStringLiteral("Airman -- (PLAYER)\nAirman\n\n\n"));
    EXPECT_EQ(room->Claims->toPlainText(), QStringLiteral("1\n0\n\n\n"));
    // The missing roundel and emblem each warned once.
    EXPECT_EQ(t.ui.texts("messageBox").size(), 2u);

    // The hidden click on "Pilot" runs the captivity test.
    click(room->Label7);
    // Back unloads the screen, so room must not be used after this click.
    click(room->Back);
    EXPECT_EQ(journal, (Journal{"UnloadNews", "DetermineCaptivity"}));
    EXPECT_TRUE(goDutyRoom->isEnabled());
    EXPECT_FALSE(screens.isLoaded<QELDutyRoom>());
}

TEST_F(DutyRoomScreen, ScalesToTheDisplayAndNarrowsThePicturesFor1610) {
    // The display is set before get, because the room takes its scale while loading.
    t.state.GScreenWidth = 1280;
    t.state.GScreenHeight = 800;
    t.state.GAspect1610 = true;
    QELDutyRoom& room = screens.get<QELDutyRoom>();
    const double x = 1280 / 1024.0;
    const double y = 800 / 768.0;
    EXPECT_EQ(room.size(), QSize(1280, 800));
    // Rounding happens twice: 92 * 1.25 = 115, then 115 * 0.83 = 95.45 gives 95. Rounding once at
    // the end could differ by a pixel on other sizes.
    EXPECT_EQ(room.NationRoundel->width(), qRound(qRound(92 * x) * 0.83));
    EXPECT_EQ(room.SquadronEmblem->height(), qRound(94 * y));
    EXPECT_EQ(room.Notes->geometry().left(), qRound(542 * x));
    EXPECT_EQ(room.Back->toolTip(), QStringLiteral("Back To Officers Mess"));
}

TEST_F(DutyRoomScreen, HoverLightsOneButtonAndTheTableAndArtworkPutThemBack) {
    QELDutyRoom& room = screens.get<QELDutyRoom>();
    const QColor normal(225, 199, 128);
    const QColor hover(236, 233, 208);
    moveOver(room.Back);
    EXPECT_EQ(textColour(room.Back), hover);
    EXPECT_EQ(textColour(room.BrowsePilotStats), normal);
    moveOver(room.BrowsePilotStats);
    EXPECT_EQ(textColour(room.Back), normal);
    EXPECT_EQ(textColour(room.BrowsePilotStats), hover);
    for (QWidget* plain : {static_cast<QWidget*>(room.Kills->viewport()), static_cast<QWidget*>(room.Image2),
                           static_cast<QWidget*>(room.Image4), static_cast<QWidget*>(&room)}) {
        // Back is lit again on each pass, so every widget has to clear the highlight itself.
        moveOver(room.Back);
        moveOver(plain);
        EXPECT_EQ(textColour(room.Back), normal);
    }
    // The top strip is outside the rule: the highlight stays.
    moveOver(room.Back);
    moveOver(room.Image3);
    EXPECT_EQ(textColour(room.Back), hover);
}

} // namespace
} // namespace qel
