/*
 * Collects the aircraft types of each demo nation from its base file and packs, opens the sheet of
 * each type and checks which picture it asks for. The pictures are first drawn into the campaign
 * data folder, so the sheets load real bitmaps from disk. The list of models with a photograph
 * decides whether a type should show its own picture or its nation's blank.
 */
#include "demo_aircraft_sheet.h"
#include "demo_install_fixture.h"

#include "browsers/aircraft_sheet.h"
#include "data/aircraft_files.h"
#include "data/record_file_read.h"

#include <QGuiApplication>
#include <QImage>
#include <gtest/gtest.h>

#include <set>

namespace qel {
namespace {

// Every type of every demo nation, base file and packs, has a sheet; all but
// the Pup have a photograph of their own, and the Pup its nation's blank.
TEST(DemoAircraftSheet, EveryDemoTypeHasItsSheetAndAPicture) {
    // The pictures' captions draw text, which needs fonts, which need an application.
    int argc = 1;
    char arg0[5] = "test";
    char* argv[2] = {arg0, nullptr};
    QGuiApplication app(argc, argv);
    test::TempDir dir;
    test::TestContext t;
    ASSERT_TRUE(test::installDemo(dir, t));
    const auto campaignData = dir.path() / "install" / "Campaigns" / "CampaignData";
    std::string error;
    const auto models = demo::aircraftSnapshotModels();
    const auto nations = demo::blankSnapshotNations();
    // One photograph for each model, one blank for each nation, and the three backgrounds measured
    // next.
    ASSERT_EQ(demo::writeAircraftSheetPictures(campaignData, error), int(models.size() + nations.size() + 3)) << error;
    for (const char* background : {"Britain", "Germany", "France"})
        EXPECT_EQ(QImage(QString::fromStdU16String(
                             (campaignData / "ScratchPad" / ("AircraftSheet" + std::string(background) + ".bmp")).u16string()))
                      .size(),
                  QSize(800, 727));

    // A set, because each type found below is looked up in it by its model name.
    const std::set<std::string> photographed(models.begin(), models.end());
    int types = 0, fromPacks = 0;
    for (const std::string& nation : nations) {
        std::vector<std::string> typesOfNation;
        // Used for the base file and the packs alike, so the names of both gather in one vector,
        // base file first.
        auto collect = [&](RecordFileRequest& request, int) {
            RecordFileScan scan = scanRecordFileQuietly(t.context, request, [&](const std::vector<std::string>& lines, int) {
                // The second line of a record is the type's name, which is later handed to the
                // sheet as the model.
                typesOfNation.push_back(lines[1]);
                return RecordStep::Next;
            });
            EXPECT_TRUE(scan.ok()) << request.name;
            return true;
        };
        // Number 0 stands for the base file; a sheet whose pack number is above 0 is counted as
        // coming from a pack.
        RecordFileRequest base = aircraftFileRequest(t.state.GCampaignDataDir, nation, 0);
        collect(base, 0);
        forEachAircraftPack(t.state.GCampaignDataDir, nation, collect);
        for (const std::string& model : typesOfNation) {
            SCOPED_TRACE(nation + " " + model);
            // Cleared for each type, so that a message is reported under the type that caused it.
            t.ui.calls.clear();
            std::vector<std::filesystem::path> loaded;
            AircraftSheet sheet = ShowAircraftSheet(t.context, nation, model, [&](const std::filesystem::path& picture) {
                loaded.push_back(picture);
                // The file is really decoded, so a missing or damaged bitmap is reported to the
                // sheet as not loaded.
                return !QImage(QString::fromStdU16String(picture.u16string())).isNull();
            });
            EXPECT_FALSE(sheet.failed);
            EXPECT_TRUE(t.ui.calls.empty());
            // Exactly one request means that the sheet found its picture at the first try; it also
            // guards the index below.
            ASSERT_EQ(loaded.size(), 1u);
            // In Britain, a photographed model is expected as its name plus "_Sqd.bmp", and any
            // other as "Britainblank.bmp".
            const std::string expected = photographed.count(model) ? model + "_Sqd.bmp" : nation + "blank.bmp";
            EXPECT_EQ(loaded[0].filename().string(), expected);
            ++types;
            fromPacks += sheet.pack > 0;
        }
    }
    // These lower bounds keep the test from passing when the scans find few types or none, as the
    // checks in the loop would then hardly run.
    EXPECT_GT(types, 30);
    EXPECT_GE(fromPacks, 2);  // the Dolphin, the Snipe, the Fokker D.VII, the Siemens-Schuckert
}

} // namespace
} // namespace qel
