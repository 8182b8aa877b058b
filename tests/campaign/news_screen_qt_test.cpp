#include "news_fixtures.h"

#include "campaign/QELCampaignManager.h"
#include "campaign/QELNews.h"
#include "shell/PageWidgets.h"
#include "state/Screens.h"
#include "support/qt_screen_test.h"

#include <QImage>
#include <cstring>
#include <QLabel>

namespace qel {
namespace {

using namespace test;

class NewsScreen : public QtScreenTest {
protected:
    void SetUp() override {
        t.state.GCampaignDataDir = dir.path().string() + "\\";
        t.state.GScreenWidth = 1024;
        t.state.GScreenHeight = 768;
        t.state.GDay = 15;
        t.state.GMonth = 5;
        t.state.GYear = 1917;
        t.state.GPlayerNation = "Britain";
        t.state.GDateText = "15th May 1917";
        t.state.GNewspaperName = "The Times";
        t.media.screens = &screens;
        t.media.campaign = &neighbours;
        QImage picture(8, 8, QImage::Format_RGB32);
        picture.fill(Qt::darkGray);
        for (const char* name : {"News/Frontlines/Picture1.bmp", "News/Posters/Poster1.jpg", "News/Banners/Banner1.jpg",
                                 "News/Pictures/Wood.bmp"}) {
            const auto file = dir.write(name, "");
            picture.save(QString::fromStdString(file.string()), name[std::strlen(name) - 1] == 'p' ? "BMP" : "JPG");
        }
        t.random.script({0.0f});
    }
    void TearDown() override {
        screens.unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    static QColor textColour(QWidget* w) { return w->palette().color(QPalette::WindowText); }
    static QColor colour(BgrColour c) { return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)); }
    PictureBox* picture(QELNews& page, NewsControl c) { return static_cast<PictureBox*>(page.control(c)); }

    TempDir dir;
    MediaTestContext t;
    Journal journal;
    RecordingCampaignNeighbours neighbours{journal};
    Screens screens{t.media};
};

TEST_F(NewsScreen, ThePageIsBuiltFromItsDesignAndScalesWithTheDisplay) {
    {
        QELNews& page = screens.get<QELNews>();
        EXPECT_EQ(page.size(), QSize(706, 766));
        for (const NewsControlRow& row : NEWS_CONTROLS) {
            SCOPED_TRACE(row.name);
            QWidget* w = page.control(row.control);
            EXPECT_EQ(w->objectName().toStdString(), row.name);
            EXPECT_EQ(w->geometry(), QRect(qRound(row.left / 15.0), qRound(row.top / 15.0), qRound(row.width / 15.0),
                                           qRound(row.height / 15.0)));
            if (row.kind == NewsControlKind::Label)
                EXPECT_EQ(page.captionOf(row.control), pageText(row.text));
        }
        EXPECT_EQ(textColour(page.Exits()), colour(NEWS_DONE_NORMAL));
        screens.unload<QELNews>();
    }
    t.state.GScreenWidth = 1280;
    t.state.GScreenHeight = 960;
    t.state.GAspect1610 = true;
    QELNews& wide = screens.get<QELNews>();
    // x = 1.25 x 0.83; the five news pictures lose 17% once more.
    EXPECT_EQ(wide.control(NewsControl::Heading)->width(), qRound(417 * 1.25f * 0.83f));
    EXPECT_EQ(wide.control(NewsControl::Image3)->width(), qRound(qRound(379 * 1.25f * 0.83f) * 0.83f));
    EXPECT_EQ(wide.control(NewsControl::Image3)->height(), qRound(297 * 1.25f));
}

TEST_F(NewsScreen, TheOfficeOpensThePageOnceAndTheLabelReopensItAfresh) {
    QELCampaignManager& office = screens.get<QELCampaignManager>();
    office.DisplayNews();
    QELNews* page = screens.find<QELNews>();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->isVisible());
    EXPECT_TRUE(office.label(OfficeLabel::News)->isVisibleTo(&office));
    // The default heading: a photo, a poster and a banner.
    for (NewsControl c : {NewsControl::Image3, NewsControl::Image4, NewsControl::Image5}) {
        EXPECT_TRUE(page->control(c)->isVisibleTo(page));
        EXPECT_TRUE(picture(*page, c)->hasPixmap());
    }
    EXPECT_EQ(page->captionOf(NewsControl::NewsPaperName), QStringLiteral("The Times"));
    EXPECT_TRUE(page->control(NewsControl::Picture1)->isHidden());

    page->DisplayData("Polygon Wood", "The advance goes on.\r\nAt last.", "", "");
    EXPECT_EQ(page->captionOf(NewsControl::Message), QStringLiteral("The advance goes on.\nAt last."));
    for (NewsControl c : {NewsControl::Image3, NewsControl::Image4, NewsControl::Image5})
        EXPECT_TRUE(page->control(c)->isHidden());

    t.state.GNewsPicture = "Wood.bmp";
    click(office.label(OfficeLabel::News));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QELNews* again = screens.find<QELNews>();
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->isVisible());
    EXPECT_TRUE(again->control(NewsControl::Picture1)->isVisibleTo(again));
    EXPECT_TRUE(picture(*again, NewsControl::Picture1)->hasPixmap());

    click(again->Exits());
    EXPECT_FALSE(screens.isLoaded<QELNews>());
}

TEST_F(NewsScreen, DoneLightsUpUnderTheMouseAndOnlyTheHoverFamilyPutsItBack) {
    QELNews& page = screens.get<QELNews>();
    moveOver(page.Exits());
    EXPECT_EQ(textColour(page.Exits()), colour(NEWS_DONE_HOVER));
    moveOver(page.control(NewsControl::Image4));
    EXPECT_EQ(textColour(page.Exits()), colour(NEWS_DONE_HOVER));
    moveOver(page.control(NewsControl::Image3));
    EXPECT_EQ(textColour(page.Exits()), colour(NEWS_DONE_NORMAL));
    moveOver(page.Exits());
    moveOver(&page);
    EXPECT_EQ(textColour(page.Exits()), colour(NEWS_DONE_NORMAL));
}

} // namespace
} // namespace qel
