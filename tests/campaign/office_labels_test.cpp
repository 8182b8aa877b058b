/*
 * Checks the office's label table for consistency and the colour rule that lights the label under
 * the mouse.
 */
#include "campaign/office_labels.h"

#include <gtest/gtest.h>

#include <set>

namespace qel {
namespace {

TEST(OfficeLabels, EveryRowIsNumberedUniqueAndOnTheDesign) {
    std::set<OfficeLabel> labels;
    std::set<std::string_view> names;
    for (size_t i = 0; i < OFFICE_LABELS.size(); ++i) {
        const OfficeLabelRow& row = OFFICE_LABELS[i];
        SCOPED_TRACE(row.name);
        // Rows are numbered from 1, so index 0 must carry row 1.
        EXPECT_EQ(row.row, int(i + 1));
        // insert() answers false in second for a value already there, which catches a duplicate.
        EXPECT_TRUE(labels.insert(row.label).second);
        EXPECT_TRUE(names.insert(row.name).second);
        EXPECT_FALSE(row.caption.empty());
        EXPECT_GE(row.left, 0);
        // The design is 1024 x 768 pixels at 15 twips each, so 15360 x 11520 twips.
        EXPECT_LE(row.left + row.width, 15360);
        EXPECT_LE(row.top + row.height, 11520);
        // Comparing addresses shows that the lookup returns the table's own row.
        EXPECT_EQ(&officeLabelRow(row.label), &row);
        EXPECT_NE(row.normal, row.hover);
    }
}

TEST(OfficeLabels, HoverLightsOnlyTheLabelUnderTheMouse) {
    for (const OfficeLabelRow& over : OFFICE_LABELS) {
        SCOPED_TRACE(over.name);
        for (const OfficeLabelRow& row : OFFICE_LABELS)
            EXPECT_EQ(hoverColour(row.label, over.label), row.label == over.label ? row.hover : row.normal);
    }
    for (const OfficeLabelRow& row : OFFICE_LABELS) EXPECT_EQ(hoverColour(row.label, std::nullopt), row.normal);
    // News has colours of its own.
    EXPECT_EQ(hoverColour(OfficeLabel::News, OfficeLabel::News), NEWS_HOVER);
    EXPECT_EQ(hoverColour(OfficeLabel::News, OfficeLabel::Exits), NEWS_NORMAL);
    EXPECT_EQ(hoverColour(OfficeLabel::Exits, OfficeLabel::Exits), LABEL_HOVER);
}

} // namespace
} // namespace qel
