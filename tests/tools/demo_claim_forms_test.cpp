/*
 * Draws the three claim sheets into a temporary folder and loads each back as a BMP, looking it up
 * by an upper-case name to show that the path search ignores case. It then checks the size of each
 * and that neighbouring sheets differ.
 */
#include "demo_claim_forms.h"

#include "launch/claim_form.h"
#include "platform/win_path.h"
#include "support/temp_dir.h"

#include <QGuiApplication>
#include <QImage>
#include <gtest/gtest.h>

namespace qel {
namespace {

TEST(DemoClaimForms, EachNationsSheetIsABitmapOfTheFormsSize) {
    // The sheets are printed with text, which needs fonts.
    int argc = 1;
    char arg0[5] = "test";
    char* argv[2] = {arg0, nullptr};
    QGuiApplication app{argc, argv};
    test::TempDir dir;
    std::string error;
    ASSERT_EQ(demo::writeClaimSheets(dir.path(), error), 3) << error;
    std::vector<QImage> sheets;
    for (const ClaimSheetFile& file : CLAIM_SHEET_FILES) {
        SCOPED_TRACE(std::string(file.name));
        // The form finds them whatever the case of the folder.
        std::string upper(file.file);
        // The cast to unsigned char is needed because toupper is undefined for negative values,
        // which a plain char may hold.
        for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        const auto path = WinPath::resolve(dir.path(), upper);
        // Fatal, because the path is dereferenced on the next line.
        ASSERT_TRUE(path);
        QImage image(QString::fromStdString(path->string()), "BMP");
        EXPECT_EQ(image.size(), QSize(798, 725));
        sheets.push_back(image);
    }
    EXPECT_NE(sheets[0], sheets[1]);
    EXPECT_NE(sheets[1], sheets[2]);
}

} // namespace
} // namespace qel
