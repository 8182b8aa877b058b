/*
 * Drives the QELPilotStats widget with real Qt events and reads back what its labels, fields and
 * buttons then show. The fixture lays out a folder with two pilot dossiers and two pictures, and
 * sets the display size in the shared state before a test builds its own screen. A test calls
 * Form_Load first, shows the screen where visibility matters, then runs a scan or sets a mode.
 * Clicks and hovering end in widget text, colours, files on disk, recorded messages or calls to
 * the neighbours, and the checks compare those.
 */
#include "pilots/QELPilotStats.h"

#include "pilot_fixture.h"

#include "shell/PageWidgets.h"
#include "support/qt_screen_test.h"

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace qel {
namespace {

class PilotStatsScreen : public test::QtScreenTest, protected test::PilotFolder {
protected:
    // Both dossiers hold the same sample text, so a test that browses can tell pilot 3 from pilot
    // 7 by the number in the state, not by the name on the screen.
    void SetUp() override {
        t.context.pilots = &neighbours;
        t.state.GScreenWidth = 1024;
        t.state.GScreenHeight = 768;
        t.state.GMenuMusic = true;
        writeData("Pilots/Pilot3Dossier.txt", test::sampleDossier());
        writeData("Pilots/Pilot7Dossier.txt", test::sampleDossier());
        QImage roundel(20, 20, QImage::Format_RGB32);
        roundel.fill(Qt::red);
        for (const char* name : {"Nations/Britain.bmp", "ScratchPad/Britainblank.bmp"}) {
            // The empty file is written first to get its path, and the save then replaces it with
            // a real bitmap. QImage::save does not create missing folders itself.
            const auto file = writeData(name, {});
            // A fatal failure in SetUp makes GoogleTest skip the test body, so a picture that
            // could not be written is not mistaken for one the screen failed to load.
            ASSERT_TRUE(roundel.save(QString::fromStdString(file.string()), "BMP"));
        }
    }
};

TEST_F(PilotStatsScreen, TheScanFillsTheControls) {
    QELPilotStats screen(t.context);
    screen.Form_Load();
    // A child widget's isVisible is true just when its window is shown too. Without this call the
    // visibility checks below would fail even for controls the logic turned on.
    screen.show();
    screen.PilotDossierScan();
    // The dossier file is number 3, but this caption and the photo name below carry 2: the number
    // the player sees is not the file number.
    EXPECT_EQ(screen.PilotName->text(), QStringLiteral("Pilot No.2  2nd Lieutenant Arthur Rhys-Davids"));
    EXPECT_TRUE(screen.PilotData->text().startsWith(QStringLiteral("Current Date : 9 May 1917  6h45\n")));
    EXPECT_EQ(screen.Total->text(), QStringLiteral("2 Pilots"));
    EXPECT_FALSE(screen.CurrentStatus->isVisible());
    EXPECT_TRUE(screen.control(PilotStatsLabel::ChangeActivePilot)->isVisible());
    EXPECT_TRUE(screen.NationRoundel->hasPixmap());
    EXPECT_TRUE(screen.SquadronEmblem->hasPixmap());
    // The fixture writes no photo, so the photo place stays empty and the label naming the
    // expected bitmap is visible.
    EXPECT_FALSE(screen.PilotPhoto->hasPixmap());
    EXPECT_TRUE(screen.PilotID->isVisible());
    EXPECT_EQ(screen.PilotID->text(), QStringLiteral("Britain\\\nPilot2\n.bmp"));
    EXPECT_EQ(screen.FlightLog->toPlainText(), QStringLiteral("Log does not exist"));
    EXPECT_EQ(screen.Active->text(), QStringLiteral("Currently Inactive"));
    // No active pilot: the medal places show nothing, not their placeholder captions.
    for (size_t place = 0; place < 5; ++place) {
        EXPECT_EQ(screen.Medal1Desc[place]->text(), QString());
        EXPECT_FALSE(screen.Medal1[place]->isVisible());
    }
}

// Compares the size the label needs for its text with the size it was given, so a line cut off at
// the bottom or the side fails. The player statistics add lines to the block, which makes their
// cases the tight ones.
TEST_F(PilotStatsScreen, TheDossierBlockShowsEveryLineAtEveryDisplaySize) {
    struct Case { int width, height; bool playerStats; };
    for (const Case c : {Case{1024, 768, false}, Case{1024, 768, true}, Case{1920, 1080, true},
                         Case{1280, 1024, true}, Case{800, 600, true}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + (c.playerStats ? " stats" : ""));
        t.state.GScreenWidth = c.width;
        t.state.GScreenHeight = c.height;
        t.state.GPlayerStatsOn = c.playerStats;
        QELPilotStats screen(t.context);
        screen.Form_Load();
        screen.PilotDossierScan();
        const QLabel& block = *screen.PilotData;
        EXPECT_EQ(block.text().contains(QStringLiteral("Rockets Fired")), c.playerStats);
        EXPECT_LT(block.sizeHint().height(), block.height());
        EXPECT_LE(block.sizeHint().width(), block.width());
        if (!c.playerStats) {
            // At 96 dots per inch, 8.25 points are 8.25 * 96 / 72 = 11 pixels.
            EXPECT_EQ(block.font().pixelSize(), 11);  // the design's 8.25 points: no step down
        }
    }
}

TEST_F(PilotStatsScreen, ClicksReachTheLogic) {
    QELPilotStats screen(t.context);
    screen.Form_Load();
    screen.show();
    screen.PilotDossierScan();
    click(screen.control(PilotStatsLabel::ViewClaims));
    EXPECT_EQ(screen.LogHeader->text(), QStringLiteral("Claims Registered"));
    EXPECT_EQ(screen.FlightLog->toPlainText(), QStringLiteral("Claims dossier does not exist"));
    EXPECT_TRUE(screen.control(PilotStatsLabel::ViewLog)->isVisible());
    EXPECT_FALSE(screen.control(PilotStatsLabel::ViewClaims)->isVisible());

    // Written after the scan, when the log view has already reported no log, so the clearing has
    // to work from the disk and not from what the scan found.
    writeData("Pilots/Pilot3Log.txt", {"0"});
    t.ui.confirmAnswers = {true};
    click(screen.control(PilotStatsLabel::ClearLog));
    EXPECT_EQ(t.ui.texts("confirm"), std::vector<std::string>{"Clear Pilot Log and Claims Log?"});
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "Install/Campaigns/CampaignData/Pilots/Pilot3Log.txt"));
}

TEST_F(PilotStatsScreen, EachModeLeavesExactlyItsButtonsOnTheScreen) {
    using L = PilotStatsLabel;
    const std::vector<L> all{L::NextPilot, L::PrevPilot, L::SelectPilot, L::NewPilot, L::EnlistPilotBox,
                             L::DeletePilot, L::Back, L::Main, L::ChangeActivePilot, L::ActivePilot,
                             L::ClearLog, L::Help, L::Index, L::Outof, L::Total};
    const std::vector<L> help{L::Help, L::Index, L::Outof, L::Total};
    // Takes the first list by value, so extending it leaves the shared help list unchanged for the
    // next case.
    auto with = [](std::vector<L> labels, const std::vector<L>& more) {
        labels.insert(labels.end(), more.begin(), more.end());
        return labels;
    };
    struct Case {
        const char* mode;
        std::vector<L> shown;  // from the design, where every button shows
    };
    const Case cases[] = {
        {"current", {L::Back, L::ClearLog}},
        {"findcurrent", with({L::NextPilot, L::PrevPilot, L::NewPilot, L::EnlistPilotBox, L::DeletePilot, L::Main,
                              L::ChangeActivePilot, L::ActivePilot, L::ClearLog}, help)},
        {"maintain", with({L::NextPilot, L::PrevPilot, L::NewPilot, L::EnlistPilotBox, L::DeletePilot, L::Main,
                           L::ChangeActivePilot, L::ActivePilot, L::ClearLog}, help)},
        {"peruse", with({L::NextPilot, L::PrevPilot, L::Back, L::ActivePilot, L::ClearLog}, help)},
        {"select", with({L::NextPilot, L::PrevPilot, L::SelectPilot, L::NewPilot, L::EnlistPilotBox, L::Back,
                         L::ClearLog}, help)},
        {"change", with({L::NextPilot, L::PrevPilot, L::SelectPilot, L::NewPilot, L::EnlistPilotBox, L::Back,
                         L::ClearLog}, help)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        // A new screen for each mode starts from the design's buttons again. On a shared screen, a
        // button hidden by one mode could still be hidden in the next.
        QELPilotStats screen(t.context);
        screen.Form_Load();
        screen.show();
        std::string mode = c.mode;
        screen.PilotStatsMode(mode);
        for (L label : all) {
            // Checks both directions over the fifteen labels: a button that shows when it should
            // not fails just as a missing one does. For "current", two are expected visible and
            // thirteen hidden.
            const bool expected = std::find(c.shown.begin(), c.shown.end(), label) != c.shown.end();
            EXPECT_EQ(screen.control(label)->isVisible(), expected) << static_cast<int>(label);
        }
    }
}

TEST_F(PilotStatsScreen, BrowsingHoverAndActivationReachTheLogic) {
    QELPilotStats screen(t.context);
    screen.Form_Load();
    screen.show();
    screen.PilotDossierScan();
    click(screen.control(PilotStatsLabel::NextPilot));
    EXPECT_EQ(t.state.dossierBrowse.ShownPilotNumber, 7);
    EXPECT_EQ(screen.Index->text(), QStringLiteral("2"));
    // Pilot 7 is at position 2 of 2, so there is nothing to go on to.
    EXPECT_FALSE(screen.control(PilotStatsLabel::NextPilot)->isEnabled());
    click(screen.control(PilotStatsLabel::PrevPilot));
    EXPECT_EQ(t.state.dossierBrowse.ShownPilotNumber, 3);

    auto ink = [&screen](PilotStatsLabel label) {
        return screen.control(label)->palette().color(QPalette::WindowText);
    };
    moveOver(screen.control(PilotStatsLabel::Help));
    EXPECT_EQ(ink(PilotStatsLabel::Help), QColor(236, 233, 208));
    EXPECT_EQ(ink(PilotStatsLabel::NewPilot), QColor(225, 199, 128));
    // Entering the background picture has to put Help back to its resting colour, or the highlight
    // would stay after the mouse has left.
    moveOver(screen.Image1);
    EXPECT_EQ(ink(PilotStatsLabel::Help), QColor(225, 199, 128));

    click(screen.PilotID);
    EXPECT_TRUE(t.ui.texts("message").back().ends_with("The name of this file must be Pilot2.bmp\r\n"));

    // Without a dossier the screen's activation asks for the enlistment.
    for (const char* file : {"Pilots/Pilot3Dossier.txt", "Pilots/Pilot7Dossier.txt"})
        std::filesystem::remove(dir.path() / "Install/Campaigns/CampaignData" / file);
    // With both dossiers gone, this scan finds none and opens the enlistment itself. That is the
    // first of the two calls counted below; the activation makes the second.
    screen.PilotDossierScan();
    QEvent activate(QEvent::WindowActivate);
    // sendEvent delivers before it returns, so the event can live on the stack and its effect is
    // recorded by the time of the count.
    QApplication::sendEvent(&screen, &activate);
    EXPECT_EQ(std::count(neighbours.calls.begin(), neighbours.calls.end(), "OpenEnlistment"), 2);
}

} // namespace
} // namespace qel
