// The demo's news: its files read clean, every picture the newspaper can
// draw is there, and the demo's dates bring a dated item and an ace's death.

#include "demo_install_fixture.h"
#include "demo_news.h"

#include "campaign/campaign_news.h"
#include "campaign/office_view.h"
#include "data/nations.h"
#include "platform/text_file.h"
#include "support/qt_screen_test.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace qel {
namespace {

namespace fs = std::filesystem;

class NoOfficeView : public OfficeView {
public:
    double innerWidthPx() const override { return 1024; }
    void applyLayout(const OfficeLayout&) override {}
    void setPointer(OfficePointer) override {}
    void setPicture1Visible(bool) override {}
    void setLabelVisible(OfficeLabel, bool) override {}
    void setLabelColour(OfficeLabel, BgrColour) override {}
    void showClockText(std::string_view) override {}
    void showDateLine(std::string_view) override {}
    void showCalendarLeaf(int, std::string_view, int) override {}
    bool showDayNight(const fs::path&) override { return true; }
    void drawHands(const ClockHands&) override {}
    void showMainMenu() override {}
    void unloadInformationPage() override {}
    void unloadOffice() override {}
};

class NoNewsPage : public NewsPageHost {
public:
    void showNewsPage(const CampaignNews&) override {}
    void reloadNewsPage() override {}
};

// Drawing the pictures needs the application the fonts come with.
class DemoNews : public test::QtScreenTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(test::installDemo(dir, t));
        data = dir.path() / "install" / "Campaigns" / "CampaignData";
        std::string error;
        ASSERT_GT(demo::writeNewsPictures(data, error), 0) << error;
    }
    // The news of a day, for a pilot of `nation`.
    const CampaignNews& newsOf(int day, int month, int year, const char* nation) {
        t.state.GDay = day;
        t.state.GMonth = month;
        t.state.GYear = year;
        t.state.GPlayerNation = nation;
        news.CheckNews();
        return news.news();
    }

    test::TempDir dir;
    test::TestContext t;
    fs::path data;
    NoOfficeView view;
    NoNewsPage page;
    OfficeNations nations{{"Britain", "Germany", "France", "USA"}, 4};
    OfficeNews news{t.context, view, page, nations};
};

TEST_F(DemoNews, EveryFileReadsCleanAndEveryPictureIsThere) {
    for (const char* year : {"1917", "1918"}) {
        SCOPED_TRACE(year);
        const auto bytes = readFileBytes(data / "News" / (std::string("News") + year + ".txt"));
        ASSERT_TRUE(bytes);
        const NewsFileRead read = parseNewsFile(*bytes);
        EXPECT_FALSE(read.failed);
        EXPECT_FALSE(read.items.empty());
        for (const NewsItem& item : read.items) {
            EXPECT_EQ(std::to_string(item.date.year), year);
            if (!item.picture.empty()) EXPECT_TRUE(fs::is_regular_file(data / "News" / "Pictures" / item.picture));
        }
    }
    struct Set {
        fs::path folder;
        const char* stem;
        const char* extension;
        int count;
    };
    const Set sets[] = {
        {data / "News" / "Frontlines", "Picture", ".bmp", demo::FRONT_LINE_PHOTOS},
        {data / "News" / "Posters", "Poster", ".jpg", demo::ALLIED_POSTERS},
        {data / "News" / "German" / "Posters", "Poster", ".jpg", demo::GERMAN_POSTERS},
        {data / "News" / "Banners", "Banner", ".jpg", demo::BANNERS},
    };
    for (const Set& set : sets)
        for (int n = 1; n <= set.count; ++n)
            EXPECT_TRUE(fs::is_regular_file(set.folder / (set.stem + std::to_string(n) + set.extension)))
                << set.folder << " " << n;
    EXPECT_TRUE(fs::is_regular_file(data / "Aces" / "Dorme.jpg"));
}

TEST_F(DemoNews, PilotOnesDayHasADatedItemAndDormeDiesTenDaysLater) {
    const CampaignNews& may15 = newsOf(15, 5, 1917, "Britain");
    EXPECT_TRUE(t.state.GNewsAvailable);
    EXPECT_EQ(may15.NewsHeading1, "Fighting Continues at Bullecourt");
    EXPECT_EQ(t.state.GNewsPicture, "Bullecourt.bmp");

    const CampaignNews& may25 = newsOf(25, 5, 1917, "France");
    EXPECT_TRUE(t.state.GNewsAvailable);
    EXPECT_EQ(may25.NewsHeading1, std::string(DEFAULT_NEWS_HEADING));
    EXPECT_EQ(may25.NewsHeading2, "Famous Ace Dies");
    EXPECT_EQ(may25.NewsMessage2.substr(0, 21), "Lieutenant Ren\xE9 Dorme");
    EXPECT_NE(may25.NewsMessage2.find("He will be sorely missed by us all."), std::string::npos);
    EXPECT_EQ(t.state.GAceDeathPicture, "Dorme.jpg");

    // Pilot 3's day has no news at all.
    newsOf(12, 2, 1917, "France");
    EXPECT_FALSE(t.state.GNewsAvailable);
    EXPECT_FALSE(t.state.GDataFileError);
    EXPECT_TRUE(t.ui.calls.empty());
}

} // namespace
} // namespace qel
