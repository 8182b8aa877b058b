/*
 * Runs the real office widget with fake neighbours, fake media and a temporary data directory. A
 * test sets the shared state, loads the office through the registry, sends mouse events or calls a
 * handler, and then reads the widgets, the journal or the state. The display size has to be in the
 * state before load(), because the tests expect the geometry to be settled by then; changing it
 * takes an unload and a new load.
 */
#include "office_fakes.h"

#include "campaign/QELCampaignManager.h"
#include "shell/PageWidgets.h"
#include "state/Screens.h"
#include "support/qt_screen_test.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTimer>

namespace qel {
namespace {

using namespace test;

// The office on fakes, loaded through the screen registry as the program does.
class OfficeScreen : public QtScreenTest {
protected:
    void SetUp() override {
        // The data directory is the temporary directory itself, so tests write Skins and
        // ScratchPad directly under it.
        t.state.GCampaignDataDir = dir.path().string() + "\\";
        t.state.GUserDataDir = dir.path().string() + "\\User";
        // The office finds the registry and its neighbours through the media context, so both
        // pointers must be set before the first load().
        t.media.screens = &screens;
        t.media.campaign = &neighbours;
    }
    void TearDown() override {
        screens.unloadAll();
        // Objects given to deleteLater() are freed only when that event is delivered, and no event
        // loop runs here. Delivering it now destroys them while the state and the neighbours they
        // refer to still exist.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QELCampaignManager& load() { return screens.get<QELCampaignManager>(); }
    // Red is in the lowest byte and blue in the third, so 0x0000FF comes out as pure red.
    static QColor colour(BgrColour c) { return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)); }
    static QColor textColour(QWidget* w) { return w->palette().color(QPalette::WindowText); }

    // The registry is declared last and so destroyed first, before the fakes its screens use.
    TempDir dir;
    MediaTestContext t;
    Journal journal;
    RecordingCampaignNeighbours neighbours{journal};
    Screens screens{t.media};
};

TEST_F(OfficeScreen, LoadsUnseenAtItsDesignWithTheClockRunning) {
    QELCampaignManager& office = load();
    EXPECT_FALSE(office.isVisible());
    EXPECT_EQ(office.size(), QSize(1024, 768));
    EXPECT_TRUE(office.tmrSec2->isActive());
    EXPECT_EQ(office.tmrSec2->interval(), 1000);
    for (const OfficeLabelRow& row : OFFICE_LABELS) {
        SCOPED_TRACE(row.name);
        LabelButton* label = office.label(row.label);
        EXPECT_EQ(label->objectName().toStdString(), row.name);
        EXPECT_EQ(label->text().toStdString(), row.caption);
        // isHidden() and not isVisible(): the office itself is not shown, so isVisible() would be
        // false for any label in it.
        EXPECT_EQ(label->isHidden(), !row.shownAtLoad);
        // The table is in twips, 15 to the pixel, and each edge is rounded on its own.
        EXPECT_EQ(label->geometry(), QRect(qRound(row.left / 15.0), qRound(row.top / 15.0),
                                           qRound(row.width / 15.0), qRound(row.height / 15.0)));
        EXPECT_EQ(textColour(label), colour(row.normal));
    }
    EXPECT_EQ(office.Clock->geometry(), QRect(793, 20, 202, 202));
    EXPECT_TRUE(office.Picture1->isHidden());
    EXPECT_TRUE(office.Picture2->isHidden());
    EXPECT_TRUE(office.CurrentTime->isHidden());
    EXPECT_EQ(office.PlayerSkinList->toolTip(), QStringLiteral("Select an Alternative Skin"));
    EXPECT_DOUBLE_EQ(office.hands().hour.x1, 13380);
    EXPECT_DOUBLE_EQ(office.hands().hour.y1, 1785);
}

TEST_F(OfficeScreen, ScalesToTheDisplayAndNarrowsFor1610) {
    t.state.GScreenWidth = 1280;
    t.state.GScreenHeight = 960;
    {
        QELCampaignManager& office = load();
        EXPECT_EQ(office.size(), QSize(1280, 960));
        // Both factors are 1.25: 793 * 1.25 = 991.25 becomes 991, and 202 * 1.25 = 252.5 becomes
        // 253.
        EXPECT_EQ(office.Clock->geometry(), QRect(991, 25, 253, 253));
        // QRect::right() is left + width - 1, hence the - 1 after the scaled edge.
        EXPECT_EQ(office.label(OfficeLabel::NextMission)->geometry().right(), qRound(1002 * 1.25) - 1);
        EXPECT_DOUBLE_EQ(office.hands().hour.x1, 13380 * 1.25 - 0.25 * 180);
        // The reference to the office must not be used after this, and the next load() has to
        // build a new one for the 16:10 setting to count.
        screens.unload<QELCampaignManager>();
    }
    t.state.GAspect1610 = true;
    QELCampaignManager& narrow = load();
    // The clock keeps its height but is narrowed to 0.83 of its width, 253 * 0.83 = 210, and moves
    // 15 pixels to the right. The roundel is narrowed the same way, while the list of aces keeps
    // its full scaled width.
    EXPECT_EQ(narrow.Clock->geometry(), QRect(991 + 15, 25, qRound(253 * 0.83), 253));
    EXPECT_EQ(narrow.NationRoundel->width(), qRound(141 * 0.83));
    EXPECT_EQ(narrow.SquadAces->width(), qRound(247 * 1.25));
}

TEST_F(OfficeScreen, TheSkinListIsReadableAndClearOfTheAircraftLine) {
    for (const QSize display : {QSize(1024, 768), QSize(1920, 1080), QSize(1280, 1024)}) {
        SCOPED_TRACE(std::to_string(display.width()) + "x" + std::to_string(display.height()));
        t.state.GScreenWidth = display.width();
        t.state.GScreenHeight = display.height();
        QELCampaignManager& office = load();
        const QComboBox& skins = *office.PlayerSkinList;
        EXPECT_EQ(skins.font().family(), office.AircraftName->font().family());
        // Not the desktop's small default: the size of the line it continues.
        EXPECT_EQ(skins.font().pixelSize(), office.AircraftName->font().pixelSize());
        // If the list wanted more height than it has, its text would be cut off.
        EXPECT_LE(skins.sizeHint().height(), skins.height());
        EXPECT_FALSE(skins.geometry().intersects(office.AircraftName->geometry()));
        EXPECT_LT(skins.geometry().bottom(), office.SquadAces->y());
        // Unloaded so that the next pass builds the office for the next display size.
        screens.unload<QELCampaignManager>();
    }
}

TEST_F(OfficeScreen, HoverFollowsTheTableRowByRow) {
    QELCampaignManager& office = load();
    for (const OfficeLabelRow& over : OFFICE_LABELS) {
        SCOPED_TRACE(over.name);
        moveOver(office.label(over.label));
        for (const OfficeLabelRow& row : OFFICE_LABELS)
            EXPECT_EQ(textColour(office.label(row.label)), colour(row.label == over.label ? row.hover : row.normal));
    }
    // The clock face has no hover handler: the last highlight stays.
    moveOver(office.Clock);
    // The loop above ends on the last row of the table, so this relies on NextMission being that
    // row.
    EXPECT_EQ(textColour(office.label(OfficeLabel::NextMission)), colour(LABEL_HOVER));
    // Unlike the clock, these three put the highlight out. The pilot list is entered through its
    // viewport, the widget that receives the mouse in a scrolling list.
    for (QWidget* plain : {static_cast<QWidget*>(office.SquadPilotList->viewport()),
                           static_cast<QWidget*>(office.Image5), static_cast<QWidget*>(&office)}) {
        // News is lit again for each widget, so that its return to normal can be put down to that
        // widget.
        moveOver(office.label(OfficeLabel::News));
        moveOver(plain);
        EXPECT_EQ(textColour(office.label(OfficeLabel::News)), colour(NEWS_NORMAL));
    }
}

TEST_F(OfficeScreen, ButtonsReachTheirNeighboursAndMainMenuUnloadsTheOffice) {
    QELCampaignManager& office = load();
    t.state.GCampaignPilotID = 2;
    click(office.AircraftName);
    click(office.label(OfficeLabel::BrowsePilotStats));
    click(office.SquadAces->viewport());  // the lists do nothing
    EXPECT_EQ(office.cursor().shape(), Qt::ForbiddenCursor);
    // Exits is made visible by the office entry, which is not run here, so the test shows it
    // itself before clicking.
    office.label(OfficeLabel::Exits)->show();
    click(office.label(OfficeLabel::Exits));
    // Leaving saves the dossier first, then the daily settings, and unloads the news last. No
    // aircraft was set, hence the empty names in the first entry.
    EXPECT_EQ(journal, (Journal{"Show_Aircraft_Stats  / ", "OpenPilotDossier 2", "SavePilotDossier",
                                "Save_Daily_Settings", "UnloadNews"}));
    // The office is gone from here on, so the reference above must not be used any more.
    EXPECT_FALSE(screens.isLoaded<QELCampaignManager>());
    // The pilot number outlives the office by being written to the settings.
    EXPECT_EQ(t.settings.get("QELManager", "Settings", "GCampaignPilotID", ""), "2");
}

TEST_F(OfficeScreen, TheClockTickFillsTheCalendarLeafAndTheDayPicture) {
    // The file exists but is empty, so it is found and then fails to load as a picture.
    dir.write("ScratchPad/Day.bmp", "");
    QELCampaignManager& office = load();
    t.state.GDay = 30;
    t.state.GMonth = 4;
    t.state.GYear = 1917;
    t.state.GHour = 12;
    office.Season_And_Date();
    EXPECT_EQ(office.DispCurrentDate->text(), QStringLiteral("30 April 1917 12h00 Spring"));
    // An empty file is no picture: the clock reports it and stops.
    office.tmrSec2_Timer();
    // The calendar leaf is filled in although the picture fails, and the failure is reported in a
    // single message box.
    EXPECT_TRUE(t.state.GDataFileError);
    EXPECT_EQ(office.Day->text(), QStringLiteral("30"));
    EXPECT_EQ(office.Month->text(), QStringLiteral("Apr"));
    EXPECT_EQ(office.Year->text(), QStringLiteral("1917"));
    EXPECT_EQ(t.ui.texts("messageBox").size(), 1u);
}

} // namespace
} // namespace qel

namespace qel {
namespace {

// Only the skin that fits the SE5 model is listed, followed by the squad default; the Camel file
// is left out. The text shown at first is a prompt and not one of the two entries.
TEST_F(OfficeScreen, TheSkinListShowsTheFittingSkinsAndAPickAnsweredYesBecomesTheChoice) {
    dir.write("Skins/SE5_b.dds", "skin");
    dir.write("Skins/Camel_x.dds", "skin");
    t.state.GSquadronAircraftModel = "SE5";
    t.state.GPlayerAircraft = t.state.GAssignedAircraft = "SE5_QC1";
    t.state.GPlayerSkinChoice = "Spare";
    QELCampaignManager& office = load();
    office.FillPlayerSkinList();
    ASSERT_EQ(office.PlayerSkinList->count(), 2);
    EXPECT_EQ(office.PlayerSkinList->itemText(0), QStringLiteral("SE5_b.dds"));
    EXPECT_EQ(office.PlayerSkinList->itemText(1), QStringLiteral("Squad Default"));
    EXPECT_EQ(office.PlayerSkinList->currentText(), QStringLiteral("Default....More to Select"));

    // setCurrentIndex() does not emit activated(), which Qt keeps for a choice by the user, so the
    // signal is sent by hand.
    office.PlayerSkinList->setCurrentIndex(0);
    emit office.PlayerSkinList->activated(0);
    EXPECT_EQ(t.state.GPlayerSkinChoice, "SE5_b.dds");
    // The first pick had no queued answer and counted as yes. This one is refused, so the prompt
    // comes back and the earlier choice stays.
    t.ui.confirmAnswers.push_back(false);
    emit office.PlayerSkinList->activated(0);
    EXPECT_EQ(office.PlayerSkinList->currentText(), QStringLiteral("Default....More to Select"));
    EXPECT_EQ(t.state.GPlayerSkinChoice, "SE5_b.dds");
}

} // namespace
} // namespace qel
