// The demo's news: its files read clean, every picture the newspaper can
// draw is there, and the demo's dates bring a dated item and an ace's death.

#include "demo_install_fixture.h"
#include "demo_news.h"
#include "demo_office.h"
#include "demo_pilot_pictures.h"
#include "demo_skins.h"

#include "campaign/QELCampaignManager.h"
#include "campaign/QELNews.h"
#include "campaign/campaign_news.h"
#include "campaign/office_view.h"
#include "data/nations.h"
#include "folder_certify.h"
#include "pilots/pilot_dossier.h"
#include "shell/PageWidgets.h"
#include "state/Screens.h"
#include "platform/text_file.h"
#include "support/qt_screen_test.h"

#include <gtest/gtest.h>

#include <QLabel>

#include <cstdlib>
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
    void setLabelEnabled(OfficeLabel, bool) override {}
    void showDutyRoom() override {}
    void showMainMenu() override {}
    void unloadInformationPage() override {}
    void unloadOffice() override {}
};

// Takes the place of the newspaper page. What would be shown is read from OfficeNews itself
// instead, so nothing is kept here.
class NoNewsPage : public NewsPageHost {
public:
    void showNewsPage(const CampaignNews&) override {}
    void reloadNewsPage() override {}
};

// Drawing the pictures needs the application the fonts come with.
class DemoNews : public test::QtScreenTest {
protected:
    // The install must exist before the pictures are drawn into its CampaignData folder. A failed
    // ASSERT here makes gtest skip the test body, so no test runs on half an install.
    void SetUp() override {
        ASSERT_TRUE(test::installDemo(dir, t));
        data = dir.path() / "install" / "Campaigns" / "CampaignData";
        std::string error;
        ASSERT_GT(demo::writeNewsPictures(data, error), 0) << error;
    }
    // The news of a day, for a pilot of `nation`.
    const CampaignNews& newsOf(int day, int month, int year, const char* nation) {
        // Only the date and the nation change between calls; the rest of the state carries over
        // from the last one. The result refers to the news held by the fixture, so check it before
        // asking for another day.
        t.state.GDay = day;
        t.state.GMonth = month;
        t.state.GYear = year;
        t.state.GPlayerNation = nation;
        news.CheckNews();
        return news.news();
    }

    // Order matters: news is built from the context, view, page and nations above it, so it must
    // stay last. Members go in reverse order, which also lets it be destroyed before the things it
    // refers to.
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
            // An item belongs in the file of its own year: one dated 1918 inside News1917.txt
            // fails here.
            EXPECT_EQ(std::to_string(item.date.year), year);
            // A picture is optional for an item, but one that is named must exist in the Pictures
            // folder.
            if (!item.picture.empty()) EXPECT_TRUE(fs::is_regular_file(data / "News" / "Pictures" / item.picture));
        }
    }
    struct Set {
        fs::path folder;
        const char* stem;
        const char* extension;
        int count;
    };
    // The counts are the demo writer's own constants, so a changed number of pictures is followed
    // here without an edit. Only the German posters have a folder of their own.
    const Set sets[] = {
        {data / "News" / "Frontlines", "Picture", ".bmp", demo::FRONT_LINE_PHOTOS},
        {data / "News" / "Posters", "Poster", ".jpg", demo::ALLIED_POSTERS},
        {data / "News" / "German" / "Posters", "Poster", ".jpg", demo::GERMAN_POSTERS},
        {data / "News" / "Banners", "Banner", ".jpg", demo::BANNERS},
    };
    // The numbers run from 1 without gaps: with a count of 3 the poster set would need
    // Poster1.jpg, Poster2.jpg and Poster3.jpg.
    for (const Set& set : sets)
        for (int n = 1; n <= set.count; ++n)
            EXPECT_TRUE(fs::is_regular_file(set.folder / (set.stem + std::to_string(n) + set.extension)))
                << set.folder << " " << n;
    // This portrait lies outside the numbered sets; the next test expects the news to name it when
    // Dorme dies.
    EXPECT_TRUE(fs::is_regular_file(data / "Aces" / "Dorme.jpg"));
}

TEST_F(DemoNews, PilotOnesDayHasADatedItemAndDormeDiesTenDaysLater) {
    const CampaignNews& may15 = newsOf(15, 5, 1917, "Britain");
    EXPECT_TRUE(t.state.GNewsAvailable);
    EXPECT_EQ(may15.NewsHeading1, "Fighting Continues at Bullecourt");
    EXPECT_EQ(t.state.GNewsPicture, "Bullecourt.bmp");

    // No dated item falls on this day, so the first heading is the default one and the death takes
    // the second.
    const CampaignNews& may25 = newsOf(25, 5, 1917, "France");
    EXPECT_TRUE(t.state.GNewsAvailable);
    EXPECT_EQ(may25.NewsHeading1, std::string(DEFAULT_NEWS_HEADING));
    EXPECT_EQ(may25.NewsHeading2, "Famous Ace Dies");
    // The accented letter is the single Windows-1252 byte E9, which makes the prefix 10 + 1 + 4 +
    // 1 + 5 = 21 bytes. In UTF-8 it would be 22 and the comparison would fail.
    EXPECT_EQ(may25.NewsMessage2.substr(0, 21), "Lieutenant Ren\xE9 Dorme");
    EXPECT_NE(may25.NewsMessage2.find("He will be sorely missed by us all."), std::string::npos);
    EXPECT_EQ(t.state.GAceDeathPicture, "Dorme.jpg");

    // Pilot 3's day has no news at all.
    newsOf(12, 2, 1917, "France");
    // The earlier days left this flag true, so the check also shows that a day without news clears
    // it. Having no news is neither a data error nor a reason for a message.
    EXPECT_FALSE(t.state.GNewsAvailable);
    EXPECT_FALSE(t.state.GDataFileError);
    EXPECT_TRUE(t.ui.calls.empty());
}

// The newspaper of the office on the demo install, for pilot 1 on the day
// René Dorme dies. With QELVANE_SCREENSHOT set, the page is saved there.
TEST_F(DemoNews, TheOfficeOpensTheNewspaperOfTheDay) {
    SharedState& s = t.state;
    const auto install = dir.path() / "install";
    s.GInstallDir = install.string() + "\\";
    s.GScreenWidth = 1024;
    s.GScreenHeight = 768;
    s.GCampaignPilotID = 1;
    std::string error;
    ASSERT_GT(demo::writeDemoSkins(QEL_DEMO_SOURCES, install, error), 0) << error;
    ASSERT_GT(demo::writeOfficePictures(data, error), 0) << error;
    ASSERT_GT(demo::writePilotPictures(data, error), 0) << error;
    GetPilotDossier(t.context, 1);
    ASSERT_FALSE(s.GPilotUnavailable);
    test::Journal journal;
    test::FolderCertify neighbours(journal, s);
    // The context outlives these local objects and only points at them, so the screens have to be
    // unloaded before this body ends.
    t.context.campaign = &neighbours;
    Screens screens(t.context);
    t.context.screens = &screens;
    QELCampaignManager& office = screens.get<QELCampaignManager>();
    ASSERT_EQ(office.DataRefresh(), RefreshOutcome::Done);

    s.GDay = 25;
    office.Season_And_Date();
    // Scripted after the refresh, so the draws are there for the news and the page's choices are
    // the same on each run.
    t.random.script({0.6f, 0.3f, 0.7f, 0.4f});
    office.CheckNews();
    office.DisplayNews();
    // find only looks the page up, so a null here means that DisplayNews opened none.
    QELNews* page = screens.find<QELNews>();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->isVisible());
    EXPECT_EQ(page->captionOf(NewsControl::NewsPaperName), QStringLiteral("The Times"));
    EXPECT_EQ(page->captionOf(NewsControl::Heading2), QStringLiteral("Famous Ace Dies"));
    for (NewsControl c : {NewsControl::Image1, NewsControl::Image2, NewsControl::Image3, NewsControl::Image4,
                          NewsControl::Image5, NewsControl::Picture2})
        EXPECT_TRUE(static_cast<PictureBox*>(page->control(c))->hasPixmap());
    // With no dated item on the 25th the first picture stays hidden, while Picture2 above must
    // hold one.
    EXPECT_TRUE(page->control(NewsControl::Picture1)->isHidden());
    EXPECT_TRUE(t.ui.calls.empty()) << t.ui.calls.front().kind << ": " << t.ui.calls.front().text;

    if (const char* shot = std::getenv("QELVANE_SCREENSHOT")) {
        // Several rounds of events let pending layout and painting finish before the page is
        // grabbed.
        for (int i = 0; i < 20; ++i) QApplication::processEvents();
        EXPECT_TRUE(page->grab().save(QString::fromLocal8Bit(shot)));
        // Pilot 1's own day, with its dated item.
        s.GDay = 15;
        office.Season_And_Date();
        office.CheckNews();
        office.DisplayNews();
        for (int i = 0; i < 20; ++i) QApplication::processEvents();
        // The second picture's name is the first with an ending added: news.png is followed by
        // news.png.dated.png.
        EXPECT_TRUE(screens.find<QELNews>()->grab().save(QString::fromLocal8Bit(shot) + QStringLiteral(".dated.png")));
    }
    screens.unloadAll();
    // No event loop runs here, so widgets waiting for a deferred delete are removed by hand while
    // the context and neighbours they may use still exist.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace
} // namespace qel
