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
        EXPECT_EQ(image.size(), QSize(499, 337)) << name;
    }
    for (const std::string& name : medals) {
        QImage image(QString::fromStdString((dir.path() / "Medals" / (name + ".bmp")).string()), "BMP");
        EXPECT_EQ(image.size(), QSize(67, 109)) << name;
    }
}

} // namespace
} // namespace qel
