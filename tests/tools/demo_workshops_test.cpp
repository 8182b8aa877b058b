/*
 * Writes the screen's three background pictures into a temporary campaign data folder, then loads
 * and shows the workshops screen and expects Image1, Image2 and Image4 each to hold a pixmap. The
 * data folder and the workshops neighbours are put in the context before the screen is built on
 * it.
 */
#include "demo_workshops.h"

#include "app/settings_installation_neighbours.h"
#include "app/staging_workshops_neighbours.h"
#include "shell/PageWidgets.h"
#include "support/qt_screen_test.h"
#include "support/temp_dir.h"
#include "support/test_context.h"
#include "weather/QELSceneryManager.h"
#include "weather/workshops_service.h"

namespace qel {
namespace {

class DemoWorkshopsScreen : public test::QtScreenTest {};

TEST_F(DemoWorkshopsScreen, TheScreenFindsItsThreeBackgroundPictures) {
    test::TempDir dir;
    test::TestContext t;
    const auto data = dir.path() / "Campaigns" / "CampaignData";
    std::string error;
    ASSERT_EQ(demo::writeWorkshopsPictures(data, error), 3) << error;
    // The folder is stored with its closing backslash, as the other tests store it too.
    t.state.GCampaignDataDir = data.string() + "\\";
    WorkshopsService service(t.context);
    SettingsInstallationNeighbours installation(t.context, service);
    StagingWorkshopsNeighbours staging(t.context, installation);
    t.context.workshopsNeighbours = &staging;
    QELSceneryManager screen(t.context);
    screen.Form_Load();
    screen.showScreen();
    for (PictureBox* picture : {screen.Image1, screen.Image2, screen.Image4}) {
        SCOPED_TRACE(picture->objectName().toStdString());
        EXPECT_TRUE(picture->hasPixmap());
    }
}

} // namespace
} // namespace qel
