#include "demo_install_fixture.h"
#include "demo_kill_histories.h"
#include "demo_office.h"
#include "demo_pilot_pictures.h"
#include "demo_skins.h"

#include "campaign/QELCampaignManager.h"
#include "campaign/QELDutyRoom.h"
#include "data/aces_file.h"
#include "folder_certify.h"
#include "pilots/pilot_dossier.h"
#include "platform/codepage.h"
#include "platform/text_file.h"
#include "shell/PageWidgets.h"
#include "support/qt_screen_test.h"

#include <QPlainTextEdit>

#include <cstdlib>

namespace qel {
namespace {

class DemoDutyRoom : public test::QtScreenTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(test::installDemo(dir, t));
        std::string error;
        ASSERT_EQ(demo::writeKillHistories(data(), error), 50) << error;
    }
    std::filesystem::path data() const { return dir.path() / "install" / "Campaigns" / "CampaignData"; }

    test::TempDir dir;
    test::TestContext t;
};

// Every ace's history counts all his victories on the armistice day but
// Crowe's, which is damaged.
TEST_F(DemoDutyRoom, EveryAceHasAHistoryThatCountsHisVictories) {
    const auto pair = readSharedSurnameAces(t.context);
    ASSERT_TRUE(pair);
    EXPECT_EQ(pair->surname, "Richthofen");
    t.state.GDay = 11;
    t.state.GMonth = 11;
    t.state.GYear = 1918;
    int aces = 0;
    for (const char* nation : {"Britain", "France", "USA", "Germany"}) {
        const auto file = data() / (std::string(nation) + "Aces.txt");
        AcesFile parsed = parseAcesFile(*readFileBytes(file), file.string(), AcesReading::WholeFile);
        ASSERT_TRUE(parsed.records);
        for (const AceRecord& ace : *parsed.records) {
            SCOPED_TRACE(win1252ToUtf8(ace.key));
            ++aces;
            EXPECT_EQ(CountAceKills(t.context, pair, ace.firstName, ace.lastName),
                      ace.key == "Crowe" ? NO_KILL_HISTORY : ace.victories);
        }
    }
    EXPECT_EQ(aces, 51);

    // Meintjes's victories of 23 April to 26 May 1917: the one of pilot 1's
    // day counts, and the record dated 10 May after his next one does not.
    t.state.GDay = 15;
    t.state.GMonth = 5;
    t.state.GYear = 1917;
    EXPECT_EQ(CountAceKills(t.context, pair, "Henry", "Meintjes"), 6);
    t.state.GDay = 14;
    EXPECT_EQ(CountAceKills(t.context, pair, "Henry", "Meintjes"), 5);
}

// The Duty Room of pilot 1 on the demo install, after the office's refresh.
// With QELVANE_SCREENSHOT_DUTY_ROOM set, the screen is also saved there as a picture.
TEST_F(DemoDutyRoom, PilotOnesSquadronFillsTheTable) {
    const auto install = dir.path() / "install";
    std::string error;
    ASSERT_GT(demo::writeDemoSkins(QEL_DEMO_SOURCES, install, error), 0) << error;
    ASSERT_GT(demo::writeOfficePictures(data(), error), 0) << error;
    ASSERT_GT(demo::writePilotPictures(data(), error), 0) << error;
    SharedState& s = t.state;
    s.GInstallDir = install.string() + "\\";
    s.GScreenWidth = 1024;
    s.GScreenHeight = 768;
    s.GCampaignPilotID = 1;
    GetPilotDossier(t.context, 1);
    ASSERT_FALSE(s.GPilotUnavailable);
    test::Journal journal;
    test::FolderCertify neighbours(journal, s);
    t.context.campaign = &neighbours;
    QELCampaignManager office(t.context);
    office.Form_Load();
    ASSERT_EQ(office.DataRefresh(), RefreshOutcome::Done);

    QELDutyRoom room(t.context);
    room.Form_Load();
    room.Form_Preload();
    EXPECT_TRUE(t.ui.calls.empty()) << t.ui.calls.front().text;
    EXPECT_TRUE(room.NationRoundel->hasPixmap());
    EXPECT_TRUE(room.SquadronEmblem->hasPixmap());
    EXPECT_TRUE(room.Image4->hasPixmap());
    const QStringList names = room.SquadronMembersName->toPlainText().split(QLatin1Char('\n'));
    const QStringList kills = room.Kills->toPlainText().split(QLatin1Char('\n'));
    const QStringList status = room.PilotStatus->toPlainText().split(QLatin1Char('\n'));
    ASSERT_EQ(names.size(), kills.size());
    // Ball fell on 7 May and no longer flies; Meintjes and Crowe, who lived
    // through the war, fly as the roster has them. Meintjes scored on the day.
    EXPECT_EQ(names.indexOf(QStringLiteral("Captain Albert Ball")), -1) << names.join(QLatin1Char('|')).toStdString();
    const int meintjes = names.indexOf(QStringLiteral("Captain Henry Meintjes"));
    ASSERT_GE(meintjes, 0);
    EXPECT_EQ(kills[meintjes], QStringLiteral("6"));
    EXPECT_EQ(status[meintjes], QStringLiteral("In Service"));
    EXPECT_TRUE(names.contains(QStringLiteral("Captain Cyril Crowe")));
    EXPECT_TRUE(names.contains(QStringLiteral("2nd Lieutenant  Arthur  Rhys-Davids")));
    EXPECT_TRUE(room.SquadronHeader->text().startsWith(QStringLiteral("56Sqn status as of   15 May 1917 ")))
        << room.SquadronHeader->text().toStdString();

    if (const char* shot = std::getenv("QELVANE_SCREENSHOT_DUTY_ROOM")) {
        room.show();
        for (int i = 0; i < 20; ++i) QApplication::processEvents();
        EXPECT_TRUE(room.grab().save(QString::fromLocal8Bit(shot)));
    }
    office.Form_Unload();
}

} // namespace
} // namespace qel
