/*
 * Draws the demo's page, medal and office pictures into temporary folders and reads them back as
 * Qt images. The writers return how many files they made, which must equal the length of the name
 * lists, and the sizes are then checked picture by picture. Some files are looked up through
 * WinPath, with backslashes and capitals as Windows paths may have them.
 */
#include "demo_office.h"
#include "demo_pictures.h"

#include "platform/win_path.h"
#include "support/temp_dir.h"

#include <QImage>
#include <gtest/gtest.h>

#include <set>

namespace qel {
namespace {

TEST(DemoPictures, EveryPageAndMedalPictureIsAReadableBitmap) {
    test::TempDir dir;
    std::string error;
    auto names = demo::pagePictureNames();
    auto medals = demo::medalNames();
    // One call writes both sets, so the count is the sum of pages and medals.
    ASSERT_EQ(demo::writePagePictures(dir.path(), error), int(names.size() + medals.size())) << error;

    // The names the pages ask for, German variants included.
    std::set<std::string> have(names.begin(), names.end());
    for (const char* wanted : {"Killed", "KilledG", "Transfer", "TransferG", "Logged", "LoggedG", "Weather",
                               "WeatherG", "Success", "SuccessG", "Injured2", "InjuredG", "Captured", "Armistice"})
        EXPECT_TRUE(have.count(wanted)) << wanted;

    for (const std::string& name : names) {
        auto file = WinPath::resolve(dir.path(), "NATIONS\\" + name + ".BMP");
        ASSERT_TRUE(file);
        QImage image(QString::fromStdString(file->string()), "BMP");
        // An unreadable file gives a null image of size 0 by 0, so this one check covers both
        // reading and size.
        EXPECT_EQ(image.size(), QSize(499, 337)) << name;
    }
    for (const std::string& name : medals) {
        QImage image(QString::fromStdString((dir.path() / "Medals" / (name + ".bmp")).string()), "BMP");
        EXPECT_EQ(image.size(), QSize(67, 109)) << name;
    }
}

TEST(DemoPictures, TheOfficePicturesAreReadableBitmapsInTheScratchPad) {
    test::TempDir dir;
    std::string error;
    const auto names = demo::officePictureNames();
    ASSERT_EQ(demo::writeOfficePictures(dir.path(), error), int(names.size())) << error;
    // The clock's day and night pictures are the names it loads; the clock
    // face keeps the size of its box, so the hands meet in its middle.
    for (const auto& [name, size] : {std::pair{"Day.bmp", QSize(34, 34)}, std::pair{"Night.bmp", QSize(34, 34)},
                                     std::pair{"OfficeClock.bmp", QSize(202, 202)}}) {
        // The folder is asked for in capitals but is named ScratchPad below, so the lookup must
        // not depend on case.
        auto file = WinPath::resolve(dir.path(), std::string("SCRATCHPAD\\") + name);
        ASSERT_TRUE(file);
        EXPECT_EQ(QImage(QString::fromStdString(file->string()), "BMP").size(), size) << name;
    }
    // Sizes are fixed only for the clock's pictures; the others just have to load.
    for (const std::string& name : names)
        EXPECT_FALSE(QImage(QString::fromStdString((dir.path() / "ScratchPad" / name).string()), "BMP").isNull())
            << name;
}

} // namespace
} // namespace qel
