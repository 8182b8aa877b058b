/*
 * Drives NewsPage against a recording view, without any window, and checks the tables the page is
 * built from. The view keeps the last visibility, picture and caption set for a control, but the
 * full sequence of Done colours, so tests can compare whole maps and still see repeated calls.
 * Input reaches the page through the shared state, the scripted random draws and direct calls of
 * its event methods. The table tests at the end guard what the page relies on: numbering, unique
 * names and a layout within the page.
 */
#include "campaign/news_page.h"

#include "campaign/news_headlines_table.h"
#include "support/fake_media.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace qel {
namespace {

using namespace test;

// A control is absent from a map until the page sets it. Tests clear the maps between steps to
// tell a new call from an old value, and loadPicture reports success without opening a file.
class RecordingNewsPageView : public NewsPageView {
public:
    void setControlVisible(NewsControl c, bool v) override { visible[c] = v; }
    bool loadPicture(NewsControl c, const std::filesystem::path& file) override {
        // Below the campaign data folder, "/"-separated.
        const std::string full = file.generic_string();
        // 13 is the length of "CampaignData/", so "/nowhere/CampaignData/News/Banners/Banner3.jpg"
        // is kept as "News/Banners/Banner3.jpg". The path must contain that folder, which the
        // fixture's data directory provides.
        loaded[c] = full.substr(full.find("CampaignData/") + 13);
        return true;
    }
    void setCaption(NewsControl c, std::string_view text) override { captions[c] = text; }
    void setDoneColour(BgrColour colour) override { done.push_back(colour); }
    void unloadPage() override { ++unloads; }

    std::map<NewsControl, bool> visible;
    std::map<NewsControl, std::string> loaded;
    std::map<NewsControl, std::string> captions;
    // A list and not a single value, so that a second reset to the same colour is seen as well.
    std::vector<BgrColour> done;
    int unloads = 0;
};

class NewsPageTest : public ::testing::Test {
protected:
    NewsPageTest() {
        // Ends in a backslash, while the recorded paths are expected with "/" throughout.
        t.state.GCampaignDataDir = "/nowhere/CampaignData\\";
        t.state.GDateText = "23rd September 1917";
        t.state.GNewspaperName = "The Times";
        t.state.GNewsTopLine = "French Morale Low";
    }
    // The heading is the one text that varies, because it decides whether the decorations are
    // shown.
    void display(const std::string& heading) { page.DisplayData(heading, "text 1", "heading 2", "text 2"); }

    MediaTestContext t;
    RecordingNewsPageView view;
    // Declared last because it is built from t.media and view, which must exist first and outlive
    // it.
    NewsPage page{t.media, view};
};

// The draws go to the photo, the poster and the banner in that order. For the poster 0.5 x 17 + 1
// = 9.5 rounds to the even 10, and for the banner 0.99 x 2 + 1 = 2.98 rounds to 3.
TEST_F(NewsPageTest, TheDefaultHeadingDrawsThreePicturesAndADatedItemHidesThem) {
    t.state.GPlayerNation = "Britain";
    t.random.script({0.0f, 0.5f, 0.99f});
    display(std::string(DEFAULT_NEWS_HEADING));
    EXPECT_EQ(view.loaded, (std::map<NewsControl, std::string>{{NewsControl::Image3, "News/Frontlines/Picture1.bmp"},
                                                               {NewsControl::Image4, "News/Posters/Poster10.jpg"},
                                                               {NewsControl::Image5, "News/Banners/Banner3.jpg"}}));
    EXPECT_EQ(view.visible, (std::map<NewsControl, bool>{
                                {NewsControl::Image3, true}, {NewsControl::Image4, true}, {NewsControl::Image5, true}}));

    view.loaded.clear();
    // Remembers the number of draws so far: a dated item must hide the pictures without using up
    // random numbers, or later draws would shift.
    const int draws = t.random.draws();
    display("Zonnebeke Taken");
    EXPECT_TRUE(view.loaded.empty());
    EXPECT_EQ(t.random.draws(), draws);
    // The whole map is compared, so a display that touched the visibility of another control would
    // fail too.
    EXPECT_EQ(view.visible, (std::map<NewsControl, bool>{
                                {NewsControl::Image3, false}, {NewsControl::Image4, false}, {NewsControl::Image5, false}}));
    EXPECT_EQ(view.captions, (std::map<NewsControl, std::string>{{NewsControl::Heading, "Zonnebeke Taken"},
                                                                 {NewsControl::Message, "text 1"},
                                                                 {NewsControl::Heading2, "heading 2"},
                                                                 {NewsControl::Message2, "text 2"},
                                                                 {NewsControl::Date, "23rd September 1917"},
                                                                 {NewsControl::NewsPaperName, "The Times"},
                                                                 {NewsControl::NewsPaperTopLine, "French Morale Low"}}));
}

// The German set has one poster fewer, so the same draw gives a different number: 0.99 x 16 + 1 =
// 16.84 rounds to 17, against 0.99 x 17 + 1 = 17.83 and 18 for Britain.
TEST_F(NewsPageTest, AGermanPilotGetsTheGermanPostersUpToSeventeen) {
    struct Case {
        const char* nation;
        float r;
        const char* poster;
    };
    const Case cases[] = {
        {"Germany", 0.99f, "News/German/Posters/Poster17.jpg"},
        {"Britain", 0.99f, "News/Posters/Poster18.jpg"},
        {"Germany", 0.0f, "News/German/Posters/Poster1.jpg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nation);
        t.state.GPlayerNation = c.nation;
        // The middle value is the poster's; the photo and the banner take the other two.
        t.random.script({0.0f, c.r, 0.0f});
        display(std::string(DEFAULT_NEWS_HEADING));
        EXPECT_EQ(view.loaded.at(NewsControl::Image4), c.poster);
    }
}

// The number is r x spread + 1, rounded, and so runs from 1 to spread + 1. Ties show the rule:
// 0.25 and 0.75 with spread 2 give 1.5 and 2.5, and both become 2.
TEST(NewsDecorationNumber, RoundsToNearestWithTiesToEven) {
    struct Case {
        float r;
        int spread;
        int expected;
    };
    // 0.99999994 is the largest float below 1 and still gives 95 with spread 94, the top of the
    // range.
    const Case cases[] = {
        {0.0f, 94, 1}, {0.99999994f, 94, 95}, {0.25f, 2, 2}, {0.75f, 2, 2}, {0.76f, 2, 3}, {0.5f, 17, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.r);
        EXPECT_EQ(newsDecorationNumber(c.r, c.spread), c.expected);
    }
}

TEST_F(NewsPageTest, ActivationPlaysTheMusicOnlyWithTheMenuMusicAndShowsTheDaysPictures) {
    struct Case {
        const char* what;
        const char* newsPicture;
        const char* acePicture;
        bool picture1;
        bool picture2;
    };
    const Case cases[] = {
        {"both", "Wood.bmp", "Voss.jpg", true, true},
        {"none", "", "", false, false},
        {"no photo of the ace", "Wood.bmp", "xx.bmp", true, false},
        // Names from the data are opened only as bare file names.
        {"a path in the data", "..\\..\\secret.bmp", "Aces\\Voss.jpg", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // With the map emptied, at() throws if the page leaves a visibility unset, so hiding has
        // to be an explicit call.
        view.visible.clear();
        view.loaded.clear();
        t.state.GNewsPicture = c.newsPicture;
        t.state.GAceDeathPicture = c.acePicture;
        page.Form_Activate();
        EXPECT_EQ(view.visible.at(NewsControl::Picture1), c.picture1);
        EXPECT_EQ(view.visible.at(NewsControl::Picture2), c.picture2);
        EXPECT_EQ(view.loaded.count(NewsControl::Picture1), c.picture1 ? 1u : 0u);
        EXPECT_EQ(view.loaded.count(NewsControl::Picture2), c.picture2 ? 1u : 0u);
    }
    // The last case cleared the map and its names were refused, so nothing may have been loaded
    // since.
    EXPECT_EQ(view.loaded.size(), 0u);
    t.state.GNewsPicture = "Wood.bmp";
    t.state.GAceDeathPicture = "Voss.jpg";
    page.Form_Activate();
    EXPECT_EQ(view.loaded.at(NewsControl::Picture1), "News/Pictures/Wood.bmp");
    EXPECT_EQ(view.loaded.at(NewsControl::Picture2), "Aces/Voss.jpg");

    t.sound.requests.clear();
    t.state.GMenuMusic = true;
    page.Form_Activate();
    t.state.GMenuMusic = false;
    page.Form_Activate();
    // Two activations but one request: the second ran with GMenuMusic off.
    EXPECT_EQ(t.sound.playedNames(), std::vector<std::string>{"NewsMusic.wav"});
}

// Both clicks unload the page, but only the one without menu music makes a sound.
TEST_F(NewsPageTest, DoneClicksOnlyWithoutMenuMusicAndUnloadsThePage) {
    t.state.GMenuMusic = true;
    page.Exits_Click();
    t.state.GMenuMusic = false;
    page.Exits_Click();
    EXPECT_EQ(view.unloads, 2);
    EXPECT_EQ(t.sound.playedNames(), std::vector<std::string>{"button1.wav"});
}

// Five moves give three colour calls: the highlight, the reset over Message2 and another over the
// bare page, although the colour is normal by then. Image4 and Heading cause none.
TEST_F(NewsPageTest, DoneIsHighlightedOnlyUnderTheMouseAndResetOnlyByTheHoverFamily) {
    page.mouseMove(NewsControl::Exits);
    page.mouseMove(NewsControl::Image4);  // the poster keeps the colour
    page.mouseMove(NewsControl::Heading);
    page.mouseMove(NewsControl::Message2);
    page.mouseMove(std::nullopt);  // the bare page
    EXPECT_EQ(view.done, (std::vector<BgrColour>{0x00646B9F, 0x00000040, 0x00000040}));

    std::set<std::string_view> resetting;
    for (const NewsControlRow& row : NEWS_CONTROLS)
        if (row.hover == NewsHover::Normal) resetting.insert(row.name);
    // The table has to name the same family, so a control given NewsHover::Normal must be added
    // here too.
    EXPECT_EQ(resetting, (std::set<std::string_view>{"Image1", "Image2", "Image3", "Image5", "Picture2", "Message2"}));
}

// Rows are numbered from 1 in table order. insert().second is false for a repeated name or
// control, which is how a duplicate row shows up.
TEST(NewsControls, EveryRowIsNumberedNamedOnceAndLiesOnThePage) {
    std::set<std::string_view> names;
    std::set<NewsControl> controls;
    for (size_t i = 0; i < NEWS_CONTROLS.size(); ++i) {
        const NewsControlRow& row = NEWS_CONTROLS[i];
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.row, static_cast<int>(i) + 1);
        EXPECT_TRUE(names.insert(row.name).second);
        EXPECT_TRUE(controls.insert(row.control).second);
        EXPECT_GE(row.left, 0);
        EXPECT_GE(row.top, 0);
        EXPECT_LE(row.left + row.width, NEWS_PAGE_WIDTH_TWIPS);
        EXPECT_LE(row.top + row.height, NEWS_PAGE_HEIGHT_TWIPS);
        // Compares addresses: the lookup must return the table's own row, not a copy or another
        // row.
        EXPECT_EQ(&newsControlRow(row.control), &row);
        if (row.kind == NewsControlKind::Label) EXPECT_GT(row.points, 0);
        if (row.kind != NewsControlKind::Label) EXPECT_TRUE(row.text.empty());
    }
    // The background lies behind everything, the pictures in front of the texts.
    EXPECT_EQ(newsControlRow(NewsControl::Image1).layer, 0);
    EXPECT_GT(newsControlRow(NewsControl::Image3).layer, newsControlRow(NewsControl::Message).layer);
}

TEST(NewsHeadlines, TenNumberedHeadlinesAndTheDefaultTexts) {
    for (size_t i = 0; i < NEWS_HEADLINES.size(); ++i) {
        EXPECT_EQ(NEWS_HEADLINES[i].n, static_cast<int>(i) + 1);
        EXPECT_FALSE(NEWS_HEADLINES[i].text.empty());
    }
    // Headline numbers start at 1, so 10 is the entry at index 9.
    EXPECT_EQ(newsHeadline(10), "German Troops Well Bunkered In!");
    // The blanks at the start of the heading and the end of the message belong to the texts.
    EXPECT_EQ(DEFAULT_NEWS_HEADING.front(), ' ');
    EXPECT_EQ(DEFAULT_NEWS_MESSAGE.back(), ' ');
}

} // namespace
} // namespace qel
