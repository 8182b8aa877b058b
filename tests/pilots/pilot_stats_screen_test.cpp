/*
 * Checks that a dossier scan reaches the widgets of QELPilotStats and that mouse clicks on them
 * reach the logic behind. The fixture writes two equal dossiers and two bitmaps into a pilot
 * folder, and each test then loads, shows and scans a screen of its own. Results are read from the
 * widgets, from the recorded confirmations and from the files left on disk.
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
            const auto file = writeData(name, {});
            // Stops the test before its body if a bitmap cannot be written, since the roundel and
            // emblem checks depend on both.
            ASSERT_TRUE(roundel.save(QString::fromStdString(file.string()), "BMP"));
        }
    }
};

TEST_F(PilotStatsScreen, TheScanFillsTheControls) {
    QELPilotStats screen(t.context);
    screen.Form_Load();
    // Has to come before the visibility checks, as no child of a hidden window counts as visible.
    screen.show();
    screen.PilotDossierScan();
    EXPECT_EQ(screen.PilotName->text(), QStringLiteral("Pilot No.2  2nd Lieutenant Arthur Rhys-Davids"));
    EXPECT_TRUE(screen.PilotData->text().startsWith(QStringLiteral("Current Date : 9 May 1917  6h45\n")));
    EXPECT_EQ(screen.Total->text(), QStringLiteral("2 Pilots"));
    EXPECT_FALSE(screen.CurrentStatus->isVisible());
    EXPECT_TRUE(screen.control(PilotStatsLabel::ChangeActivePilot)->isVisible());
    EXPECT_TRUE(screen.NationRoundel->hasPixmap());
    EXPECT_TRUE(screen.SquadronEmblem->hasPixmap());
    EXPECT_FALSE(screen.PilotPhoto->hasPixmap());
    EXPECT_TRUE(screen.PilotID->isVisible());
    EXPECT_EQ(screen.PilotID->text(), QStringLiteral("Britain\\\nPilot2\n.bmp"));
    // No log file was written for pilot 3, so the field holds this notice in place of a log.
    EXPECT_EQ(screen.FlightLog->toPlainText(), QStringLiteral("Log does not exist"));
    EXPECT_EQ(screen.Active->text(), QStringLiteral("Currently Inactive"));
}

TEST_F(PilotStatsScreen, ClicksReachTheLogic) {
    QELPilotStats screen(t.context);
    screen.Form_Load();
    screen.show();
    screen.PilotDossierScan();
    click(screen.control(PilotStatsLabel::ViewClaims));
    EXPECT_EQ(screen.LogHeader->text(), QStringLiteral("Claims Registered"));
    EXPECT_EQ(screen.FlightLog->toPlainText(), QStringLiteral("Claims dossier does not exist"));
    // The two buttons take turns: showing the claims offers the way back to the log and hides the
    // button just used.
    EXPECT_TRUE(screen.control(PilotStatsLabel::ViewLog)->isVisible());
    EXPECT_FALSE(screen.control(PilotStatsLabel::ViewClaims)->isVisible());

    writeData("Pilots/Pilot3Log.txt", {"0"});
    // Queued before the click because the question is asked and answered while the click is being
    // handled.
    t.ui.confirmAnswers = {true};
    click(screen.control(PilotStatsLabel::ClearLog));
    EXPECT_EQ(t.ui.texts("confirm"), std::vector<std::string>{"Clear Pilot Log and Claims Log?"});
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "Install/Campaigns/CampaignData/Pilots/Pilot3Log.txt"));
}

} // namespace
} // namespace qel
