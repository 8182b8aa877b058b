#include "demo_maps.h"
#include "demo_sprites.h"
#include "demo_tree.h"

#include "data/war_period.h"
#include "maps/MapView.h"
#include "maps/home_drome.h"

#include "support/temp_dir.h"
#include "support/test_context.h"

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <gtest/gtest.h>

#include <cstdlib>

namespace qel {
namespace {

using namespace test;
namespace fs = std::filesystem;

TEST(DemoMaps, TheFrontLinesStayOnTheWesternFrontAndCoverEveryPeriod) {
    std::string error;
    const auto fronts = demo::readGeoLines(QEL_DEMO_SOURCES "/maps/fronts.txt", error);
    ASSERT_TRUE(error.empty()) << error;
    for (const WarPeriodRow& period : WAR_PERIODS) {
        SCOPED_TRACE(std::string(period.folder));
        auto front = std::find_if(fronts.begin(), fronts.end(),
                                  [&](const demo::GeoLine& line) { return line.kind == period.folder; });
        ASSERT_NE(front, fronts.end());
        EXPECT_GE(front->points.size(), 10u);
        for (auto [lon, lat] : front->points) {
            EXPECT_TRUE(lon > 2 && lon < 8 && lat > 47 && lat < 52) << lon << " " << lat;
        }
        // North to south, from the sea to the Swiss border.
        EXPECT_GT(front->points.front().second, 51);
        EXPECT_LT(front->points.back().second, 47.6);
    }
    const auto geography = demo::readGeoLines(QEL_DEMO_SOURCES "/maps/westernfront.txt", error);
    EXPECT_GT(geography.size(), 100u) << error;
}

// The demo's period maps and sprites, drawn into a temporary install, under
// the squadron history's view: the home drome of a British squadron stands on
// the map where its field is. QEL_MAP_SHOTS=<folder> also saves the view at
// three zooms as PNG pictures.
class DemoMapView : public ::testing::Test {
protected:
    void SetUp() override {
        const fs::path campaignData = dir.path() / "install" / "Campaigns" / "CampaignData";
        std::string error;
        ASSERT_GT(demo::copyTree(QEL_DEMO_SOURCES "/install", dir.path() / "install", error), 0) << error;
        ASSERT_GT(demo::writeDemoSprites(campaignData, error), 0) << error;
        ASSERT_GT(demo::writeDemoMaps(QEL_DEMO_SOURCES, dir.path() / "source", campaignData, error), 0) << error;
        t.state.GCampaignDataDir = campaignData.string() + "/";
        t.state.GScenerySourceDir = (dir.path() / "source").string();
    }

    int argc = 1;
    char arg0[8] = "test";
    char* argv[1] = {arg0};
    QApplication app{argc, argv};
    TempDir dir;
    TestContext t;
};

TEST_F(DemoMapView, TheHomeDromeStandsOnItsFieldOfTheDemoPeriodMap) {
    t.state.GYear = 1917;
    t.state.GMonth = 7;
    t.state.GPlayerSide = "Britain";
    t.state.GPlayerNation = "Britain";
    t.state.GSquadronRegion = "Flanders";
    t.state.GHomeFieldKey = "EstreeBlanche";
    t.state.GHomeField = "Estr\xe9" "e-Blanche";  // Windows-1252, as the data files hold it
    t.state.GSquadronUnitName = "No. 56 Squadron RFC";
    MapView view(t.context, MapScreen::SquadHistory);
    ASSERT_TRUE(view.loadMapRoom());
    ASSERT_TRUE(t.ui.calls.empty()) << t.ui.calls[0].text;
    EXPECT_EQ(view.view().MapZoom, 60);  // Centre at 60 keeps 60

    const char* shots = std::getenv("QEL_MAP_SHOTS");
    // The whole map; Centre, which raises the zoom to 50; the closest view,
    // centred again since the zoom keeps the pan's fractions.
    using Click = void (MapView::*)();
    const std::pair<std::vector<Click>, int> steps[] = {{{&MapView::ZoomMin_Click}, 1},
                                                        {{&MapView::Centre_Click}, 50},
                                                        {{&MapView::ZoomMax_Click, &MapView::Centre_Click}, 85}};
    for (const auto& [clicks, zoom] : steps) {
        SCOPED_TRACE(zoom);
        for (Click click : clicks) (view.*click)();
        EXPECT_EQ(view.view().MapZoom, zoom);
        const MapPoint field = *view.homeField();
        const MapPoint at = surfacePoint(view.view(), field.x, field.y);
        // Below the yellow dot, the British marking's blue ring: the drome's own pixels.
        const QPoint centre(static_cast<int>(std::nearbyint(at.x - 8)) + 8, static_cast<int>(std::nearbyint(at.y - 8)) + 8);
        EXPECT_EQ(view.picture()->shown().pixel(centre + QPoint(0, 4)), qRgb(30, 52, 140));
        if (shots) {
            const QString file = QStringLiteral("%1/wt20-zoom-%2.png").arg(QString::fromLocal8Bit(shots)).arg(zoom);
            EXPECT_TRUE(view.grab().save(file));
        }
    }
}

} // namespace
} // namespace qel
