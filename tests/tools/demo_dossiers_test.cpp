/*
 * Writes the demo's pictures, then opens the dossier of each of the three demo pilots through a
 * view that records what it is told to show. The pictures must be on disk before a dossier is
 * opened, since a missing one would raise a message. At the end the dossier files are removed and
 * the scan is repeated to see the empty state.
 */
#include "demo_install_fixture.h"
#include "demo_pictures.h"
#include "demo_pilot_pictures.h"

#include "pilots/pilot_stats_fixture.h"

#include <QGuiApplication>
#include <QImage>

namespace qel {
namespace {

// Every demo pilot's dossier shows with its roundel, unit emblem, photo and
// medals, and nothing on the way warns of a missing picture.
TEST(DemoDossiers, ShowEveryPictureWithoutAWarning) {
    // The emblems are drawn with text, which needs fonts.
    int argc = 1;
    char arg0[5] = "test";
    char* argv[2] = {arg0, nullptr};
    QGuiApplication app{argc, argv};
    test::TempDir dir;
    test::TestContext t;
    ASSERT_TRUE(test::installDemo(dir, t));
    const auto campaignData = dir.path() / "install" / "Campaigns" / "CampaignData";
    std::string error;
    ASSERT_GT(demo::writePagePictures(campaignData, error), 0) << error;
    ASSERT_EQ(demo::writePilotPictures(campaignData, error), int(demo::pilotPictureFiles().size())) << error;
    // The names are relative to the campaign data folder; loading each one shows that it is a
    // readable BMP and not merely present.
    for (const std::string& file : demo::pilotPictureFiles())
        EXPECT_FALSE(QImage(QString::fromStdString((campaignData / file).string()), "BMP").isNull()) << file;

    test::RecordingPilotNeighbours neighbours;
    struct Expected {
        int pilot;
        const char* roundel;
        const char* emblem;
        const char* photo;
        // One caption for each of the five medal places, with an empty string where no medal is
        // shown.
        std::vector<std::string> medals;
    };
    const Expected pilots[] = {
        {1, "Britain.bmp", "56Sqn.bmp", "Pilot0.bmp", {"Military Cross", "", "", "", ""}},
        {2, "Germany.bmp", "Jasta11.bmp", "Pilot1.bmp", {"", "", "", "", ""}},
        {3, "France.bmp", "SPA3.bmp", "Pilot2.bmp", {"", "", "", "", ""}},
    };
    for (const Expected& e : pilots) {
        SCOPED_TRACE(e.pilot);
        // A new view for each pilot, so a picture recorded for the one before cannot satisfy the
        // checks.
        test::RecordingPilotStatsView view;
        PilotStats stats(t.context, neighbours, view);
        t.state.GCampaignPilotID = e.pilot;
        // The scan comes first, as it counts the dossiers on disk; the count is 3 whichever pilot
        // is shown.
        stats.PilotDossierScan();
        stats.PilotDossierCurrent(e.pilot);
        EXPECT_EQ(t.state.dossierBrowse.DossierCount, 3);
        EXPECT_EQ(view.picture(DossierPicture::Roundel), e.roundel);
        EXPECT_EQ(view.picture(DossierPicture::Emblem), e.emblem);
        EXPECT_EQ(view.picture(DossierPicture::Photo), e.photo);
        for (int place = 0; place < 5; ++place) EXPECT_EQ(view.medalCaptions[place], e.medals[size_t(place)]);
        EXPECT_EQ(view.logVisible, true);
        // The streamed message is evaluated only when the check fails, and then there is at least
        // one call for front() to return.
        EXPECT_TRUE(t.ui.calls.empty()) << t.ui.calls.front().text;
    }

    // The first start clears the pilots: the screen then shows the blank emblem, hidden.
    for (int pilot = 1; pilot <= 3; ++pilot)
        std::filesystem::remove(campaignData / "Pilots" / ("Pilot" + std::to_string(pilot) + "Dossier.txt"));
    // A new view and a new object, so nothing remembered from the three pilots reaches the check
    // of the empty state.
    test::RecordingPilotStatsView view;
    PilotStats stats(t.context, neighbours, view);
    stats.PilotDossierScan();
    EXPECT_EQ(t.state.dossierBrowse.DossierCount, 0);
    EXPECT_EQ(view.picture(DossierPicture::Emblem), "blank.bmp");
    // Other messages are allowed when no pilots are left; only one that mentions an emblem fails
    // the test.
    for (const auto& call : t.ui.calls) EXPECT_EQ(call.text.find("Emblem"), std::string::npos) << call.text;
}

} // namespace
} // namespace qel
