/*
 * Builds the squadron office for pilot 1 on a temporary demo install and checks the texts and
 * pictures a player would see. The install and its drawn pictures come first, then the pilot's
 * dossier, then the office is loaded, refreshed and given a duty roster. Each stage feeds the next
 * through the shared state, so their order cannot be changed.
 */
#include "demo_install_fixture.h"
#include "demo_office.h"
#include "demo_pictures.h"
#include "demo_pilot_pictures.h"
#include "demo_skins.h"

#include "campaign/QELCampaignManager.h"
#include "folder_certify.h"
#include "pilots/pilot_dossier.h"
#include "platform/win_path.h"
#include "shell/PageWidgets.h"
#include "support/qt_screen_test.h"

#include <QLabel>
#include <QPlainTextEdit>

#include <cstdlib>
#include <filesystem>

namespace qel {
namespace {


class DemoOfficeScreen : public test::QtScreenTest {};

// The office on the demo install, refreshed for pilot 1 and given a roster.
// With QELVANE_SCREENSHOT set, the screen is also saved there as a picture.
TEST_F(DemoOfficeScreen, ARefreshAndARosterFillTheOffice) {
    test::TempDir dir;
    test::TestContext t;
    ASSERT_TRUE(test::installDemo(dir, t));
    const auto install = dir.path() / "install";
    const auto data = install / "Campaigns" / "CampaignData";
    std::string error;
    ASSERT_GT(demo::writeDemoSkins(QEL_DEMO_SOURCES, install, error), 0) << error;
    ASSERT_GT(demo::writeOfficePictures(data, error), 0) << error;
    ASSERT_GT(demo::writePilotPictures(data, error), 0) << error;
    SharedState& s = t.state;
    s.GInstallDir = install.string() + "\\";
    s.GScreenWidth = 1024;
    s.GScreenHeight = 768;
    s.GCampaignPilotID = 1;
    GetPilotDossier(t.context, 1);
    ASSERT_FALSE(s.GPilotUnavailable);

    test::Journal journal;
    test::FolderCertify neighbours(journal, s);
    // Set before the office is made, since its loading and refresh work through this context.
    t.context.campaign = &neighbours;
    QELCampaignManager office(t.context);
    office.Form_Load();
    ASSERT_EQ(office.DataRefresh(), RefreshOutcome::Done);
    // Fixed draws make the roster repeatable; other values may put other pilots into the flights
    // checked below.
    t.random.script({0.5f, 0.9f, 0.0f, 0.0f, 0.5f});
    ASSERT_TRUE(office.DutyRoster());
    EXPECT_TRUE(t.ui.calls.empty()) << t.ui.calls.front().text;

    EXPECT_EQ(office.CurrentSquadronHeading->text(), QStringLiteral("In 56Sqn as a Fighter pilot"));
    EXPECT_TRUE(office.SquadAces->toPlainText().contains(QStringLiteral("Albert Ball \"KIA\"")));
    EXPECT_TRUE(office.SquadPilotList->toPlainText().contains(QStringLiteral("Rhys-Davids")));
    // The heading's five pilots are the three named men and the two wingmen. Only the start of
    // Flight 2 is compared, so its size is left open.
    EXPECT_TRUE(office.DutyRosterList->toPlainText().startsWith(
        QStringLiteral("Flight 1  (5 Pilots)\n\nHenry Meintjes\nCyril Crowe\nCecil Lewis\nand two accompanying wingmen\n\n"
                       "Flight 2  (")));
    EXPECT_TRUE(office.NationRoundel->hasPixmap());
    EXPECT_TRUE(office.SquadronEmblem->hasPixmap());

    if (const char* shot = std::getenv("QELVANE_SCREENSHOT")) {
        // The timer is called directly, so the saved picture does not depend on real time passing.
        office.tmrSec2_Timer();  // a second of the office's clock: the hands and the calendar leaf
        office.show();
        for (int i = 0; i < 20; ++i) QApplication::processEvents();
        EXPECT_TRUE(office.grab().save(QString::fromLocal8Bit(shot)));
    }
    office.Form_Unload();
}

} // namespace
} // namespace qel
