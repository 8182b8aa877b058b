/*
 * Runs the news page as real Qt widgets, opened through Screens and the campaign office, with
 * small picture files in a temporary folder. The tests follow it from its design table to scaled
 * geometry, from the office's label to a reopened page, and from mouse moves to the colour of
 * Done. The last one measures where the text is really painted, at several display sizes. Unloaded
 * pages are removed by deferred deletion, so tests that go on after an unload deliver those events
 * themselves and fetch the page again.
 */
#include "news_fixtures.h"

#include "campaign/QELCampaignManager.h"
#include "campaign/QELNews.h"
#include "campaign/news_headlines_table.h"
#include "shell/PageWidgets.h"
#include "state/Screens.h"
#include "support/qt_screen_test.h"

#include <QImage>
#include <QLabel>

#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qel {
namespace {

using namespace test;

// Supplies a date, a newspaper and the pictures that the page needs, so that it can be opened
// without the game's data.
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
        // Pages reach the other screens and the office's neighbours through the media context, so
        // both pointers must be set before the first get().
        t.media.screens = &screens;
        t.media.campaign = &neighbours;
        QImage picture(8, 8, QImage::Format_RGB32);
        picture.fill(Qt::darkGray);
        for (const char* name : {"News/Frontlines/Picture1.bmp", "News/Posters/Poster1.jpg", "News/Banners/Banner1.jpg",
                                 "News/Pictures/Wood.bmp"}) {
            // Creates the file under the temporary folder and returns its path; the save that
            // follows replaces the empty content with a real image.
            const auto file = dir.write(name, "");
            picture.save(QString::fromStdString(file.string()), name[std::strlen(name) - 1] == 'p' ? "BMP" : "JPG");
        }
        // A draw of 0.0 yields number 1, which matches the Picture1, Poster1 and Banner1 written
        // above.
        t.random.script({0.0f});
    }
    void TearDown() override {
        // Pages must be gone before the fixture's members are destroyed. The posted deletions are
        // delivered by hand, since no event loop runs here to do it.
        screens.unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    static QColor textColour(QWidget* w) { return w->palette().color(QPalette::WindowText); }
    // Red sits in the lowest byte, the reverse of Qt's usual order. 0x00646B9F becomes red 159,
    // green 107 and blue 100.
    static QColor colour(BgrColour c) { return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)); }
    // The cast is unchecked, so pass only controls that are pictures.
    PictureBox* picture(QELNews& page, NewsControl c) { return static_cast<PictureBox*>(page.control(c)); }

    TempDir dir;
    MediaTestContext t;
    Journal journal;
    RecordingCampaignNeighbours neighbours{journal};
    // Declared last and so destroyed first, while the context and the neighbours it works with
    // still exist.
    Screens screens{t.media};
};

// At 1024 x 768 the scale is 1 and a pixel is 15 twips. Left, top, width and height are rounded
// separately, so the expected rectangle has to be built the same way.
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
        // Ends the first page before the display changes, so that the next get() builds a new one.
        // The inner block keeps its reference from being used afterwards.
        screens.unload<QELNews>();
    }
    t.state.GScreenWidth = 1280;
    t.state.GScreenHeight = 960;
    t.state.GAspect1610 = true;
    QELNews& wide = screens.get<QELNews>();
    // x = 1.25 x 0.83; the five news pictures lose 17% once more.
    EXPECT_EQ(wide.control(NewsControl::Heading)->width(), qRound(417 * 1.25f * 0.83f));
    // Rounded twice, in this order: 379 x 1.0375 = 393.2 becomes 393, and 393 x 0.83 = 326.2
    // becomes 326. The height takes the 1.25 alone.
    EXPECT_EQ(wide.control(NewsControl::Image3)->width(), qRound(qRound(379 * 1.25f * 0.83f) * 0.83f));
    EXPECT_EQ(wide.control(NewsControl::Image3)->height(), qRound(297 * 1.25f));
}

TEST_F(NewsScreen, TheOfficeOpensThePageOnceAndTheLabelReopensItAfresh) {
    QELCampaignManager& office = screens.get<QELCampaignManager>();
    office.DisplayNews();
    QELNews* page = screens.find<QELNews>();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->isVisible());
    // isVisibleTo asks whether the label would show along with the office, so the answer does not
    // depend on the office window itself being shown.
    EXPECT_TRUE(office.label(OfficeLabel::News)->isVisibleTo(&office));
    // The default heading: a photo, a poster and a banner.
    for (NewsControl c : {NewsControl::Image3, NewsControl::Image4, NewsControl::Image5}) {
        EXPECT_TRUE(page->control(c)->isVisibleTo(page));
        EXPECT_TRUE(picture(*page, c)->hasPixmap());
    }
    EXPECT_EQ(page->captionOf(NewsControl::NewsPaperName), QStringLiteral("The Times"));
    EXPECT_TRUE(page->control(NewsControl::Picture1)->isHidden());

    // A dated item replaces the default heading: the three decorations go, and the CR LF of the
    // text arrives in the label as a single line feed.
    page->DisplayData("Polygon Wood", "The advance goes on.\r\nAt last.", "", "");
    EXPECT_EQ(page->captionOf(NewsControl::Message), QStringLiteral("The advance goes on.\nAt last."));
    for (NewsControl c : {NewsControl::Image3, NewsControl::Image4, NewsControl::Image5})
        EXPECT_TRUE(page->control(c)->isHidden());

    // Set while the old page is open; the picture appears only because the click builds a page
    // that reads the state again.
    t.state.GNewsPicture = "Wood.bmp";
    click(office.label(OfficeLabel::News));
    // Removes the old widgets, after which the pointer in page must not be used.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QELNews* again = screens.find<QELNews>();
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->isVisible());
    EXPECT_TRUE(again->control(NewsControl::Picture1)->isVisibleTo(again));
    EXPECT_TRUE(picture(*again, NewsControl::Picture1)->hasPixmap());

    click(again->Exits());
    EXPECT_FALSE(screens.isLoaded<QELNews>());
}

// Done stays lit over the poster, so leaving the button is not what resets it; entering Image3 or
// the bare page is.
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

// Where a label's text puts ink, in the page's coordinates. The label is
// drawn taller for the measure: its text is set from the top, so the ink
// falls where it does on the page, but what its box would cut off shows too.
QRect inkOf(QLabel* label) {
    const QRect box = label->geometry();
    label->resize(box.width(), box.height() * 4 + 100);
    const QImage image = label->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    // The real size must be back before returning, because the caller compares the ink with the
    // label's geometry.
    label->resize(box.size());
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(line[x]) > 0) ink |= QRect(x, y, 1, 1);
    }
    // Moves the rectangle from the label's coordinates to the page's. Without ink it stays null,
    // and the caller skips it.
    return ink.translated(box.topLeft());
}

// Tries two days on four displays, with a new page for each pair. A label is compared with those
// measured before it, so each pair of texts is checked once.
TEST_F(NewsScreen, EveryTextStaysInItsBoxAndClearOfTheOthersOnWideAndDesignDisplays) {
    struct Display {
        int width, height;
        bool aspect1610;
    };
    const Display displays[] = {{1024, 768, false}, {1920, 1080, false}, {1920, 1080, true}, {1280, 1024, false}};
    struct Day {
        std::string paper, topLine, date, heading, message, heading2, message2;
    };
    // The longest texts of the demo's days, with descenders below the masthead.
    const Day days[] = {
        {"Berliner Tageblatt", "British Troops : Morale High Despite Heavy Casualties", "29th September 1917",
         std::string(DEFAULT_NEWS_HEADING), std::string(DEFAULT_NEWS_MESSAGE), "", ""},
        {"The Stars and Stripes", "War Machines Carry the Day : The Tank on Page 4", "15th May 1917",
         "Fighting Continues at Bullecourt",
         "Australian and British troops hold their gains in the ruins of Bullecourt against determined "
         "counter-attacks.",
         "Ace Killed in Action",
         "Hauptmann Oswald Boelcke died in the line of duty today.\r\n His total kill tally was 40. The people of "
         "Germany will mourn his passing."},
    };
    for (const Display& display : displays) {
        t.state.GScreenWidth = display.width;
        t.state.GScreenHeight = display.height;
        t.state.GAspect1610 = display.aspect1610;
        for (const Day& day : days) {
            SCOPED_TRACE(testing::Message() << display.width << "x" << display.height
                                            << (display.aspect1610 ? " 16:10 " : " 4:3 ") << day.paper);
            // The masthead texts come from the state, the headings and messages through
            // DisplayData, so both have to be set before measuring.
            t.state.GNewspaperName = day.paper;
            t.state.GNewsTopLine = day.topLine;
            t.state.GDateText = day.date;
            QELNews& page = screens.get<QELNews>();
            page.DisplayData(day.heading, day.message, day.heading2, day.message2);
            std::vector<std::pair<std::string_view, QRect>> inks;
            for (const NewsControlRow& row : NEWS_CONTROLS) {
                auto* label = dynamic_cast<QLabel*>(page.control(row.control));
                if (!label || label->text().isEmpty()) continue;
                const QRect ink = inkOf(label);
                if (ink.isNull()) continue;
                // A label that is not marked as fitted may leave its box, but it still must not
                // touch another text.
                if (row.fitted) EXPECT_TRUE(label->geometry().contains(ink)) << row.name << " is cut off by its box";
                for (const auto& [other, otherInk] : inks)
                    EXPECT_FALSE(ink.intersects(otherInk)) << row.name << " runs into " << other;
                // Added after the comparison, so that a label is never tested against itself.
                inks.emplace_back(row.name, ink);
            }
            // The next round needs a page built for its own display, so the old one is unloaded
            // and its widgets are deleted first.
            screens.unload<QELNews>();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
}

} // namespace
} // namespace qel
