/*
 * Runs the real squadron history screen on a small made-up install and checks it through its
 * widgets. SetUp writes the history, map, sprite, airfield and emblem files that the load reads;
 * load then builds the screen and calls Form_Load. The tests click, hover or emit signals as a
 * player would, and compare the widgets, the shared state and the calls recorded by the enlistment
 * neighbour. The files have to be on disk before load is called.
 */
#include "enlist/QELSquadHistory.h"

#include "pilots/pilot_pictures.h"
#include "maps/MapView.h"
#include "shell/PageWidgets.h"
#include "support/qt_screen_test.h"

#include "squad_history_fixture.h"

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextCursor>

namespace qel {
namespace {

using test::HistoryPeriod;
// The shared fixture's mouse input, for a fixture that derives from the data's.
struct Mouse : test::QtScreenTest {
    using QtScreenTest::click;
    using QtScreenTest::moveOver;
};

// The squadron history on a small install: two periods of No. 56 Squadron,
// the 1917 map, its airfields and the British drome.
class SquadHistoryScreen : public test::SquadHistoryTest {
protected:
    void SetUp() override {
        SquadHistoryTest::SetUp();
        t.state.GScenerySourceDir = dir.path().string() + "\\source";
        t.state.GPlayerSide = "Britain";
        t.state.GMenuMusic = true;
        // The first line is the number of names that follow; the squadron list is expected to show
        // both.
        writePlain("BritainFighterSquadrons.txt", "2\r\n56Sqn\r\n46Sqn\r\n");
        HistoryPeriod second;
        // The day and year of the end keep their defaults, so this period runs from 1 July to 30
        // December 1917 and follows directly on the first.
        second.firstDay = 1, second.firstMonth = 7, second.lastMonth = 12;
        writeHistory({HistoryPeriod{}, second});
        QImage map(1876, 1844, QImage::Format_RGB32);
        map.fill(QColor(90, 120, 80));
        savePicture(map, "source/Period/1917/map/alt_low.bmp");
        savePicture(map.copy(0, 0, 900, 900), "source/Period/Battlemaps/zoommap.bmp");
        QImage sprite(16, 16, QImage::Format_RGB32);
        sprite.fill(Qt::white);
        QImage mask(16, 16, QImage::Format_RGB32);
        mask.fill(Qt::black);
        // Sprites are written for both sides, each as a picture with its mask.
        for (const std::string side : {"British", "Central"}) {
            savePicture(sprite, "Campaigns/CampaignData/Sprites/" + side + "HomeDrome.bmp");
            savePicture(mask, "Campaigns/CampaignData/Sprites/" + side + "HomeDromemask.bmp");
        }
        // The names mirror the history records: "Flanders" is their region, and "KeyEstree
        // Blanche" is "Key" plus the field's name, as historyRecord builds it. The three
        // coordinate pairs are equal.
        dir.write("source/Period/1917/targets/BritainAirfieldsFlanders.txt",
                  test::recordFileText({{"Estree Blanche", "KeyEstree Blanche", "N50*40'0.00", "E2*17'0.00",
                                         "N50*40'0.00", "E2*17'0.00", "N50*40'0.00", "E2*17'0.00", "EOR"}}));
        QImage emblem(30, 40, QImage::Format_RGB32);
        emblem.fill(Qt::red);
        savePicture(emblem, "Campaigns/CampaignData/ScratchPad/56 Squadron RFC.bmp");
    }
    void savePicture(const QImage& image, const std::string& relative) {
        // Writing an empty file first yields the full path; the picture then overwrites it.
        const auto file = dir.write(relative, "");
        ASSERT_TRUE(image.save(QString::fromStdString(file.string()), "BMP"));
    }
    QELSquadHistory& load() {
        screen = std::make_unique<QELSquadHistory>(t.context);
        screen->Form_Load();
        return *screen;
    }
    static std::string text(const QPlainTextEdit* box) { return box->toPlainText().toStdString(); }

    // QApplication keeps referring to argc and argv for its whole life, so they are members
    // declared before it and not locals.
    int argc = 1;
    char arg0[5] = "test";
    char* argv[2] = {arg0, nullptr};
    QApplication app{argc, argv};
    // Declared after app so that it is destroyed first: widgets must not outlive the QApplication.
    std::unique_ptr<QELSquadHistory> screen;
};

TEST_F(SquadHistoryScreen, TheLoadFillsTheRecordTheListsTheMapAndTheEmblem) {
    QELSquadHistory& s = load();
    EXPECT_TRUE(boxes().empty());
    EXPECT_FALSE(t.state.GDataFileError);
    EXPECT_EQ(s.windowTitle(), "Squad Details");
    EXPECT_EQ(text(s.Squadron), "No. 56 Squadron, Royal Flying Corps");
    EXPECT_EQ(text(s.CurrentDate), "From: 1 January 1917\nTo: 30 June 1917");
    EXPECT_EQ(text(s.Season), " Winter");
    EXPECT_EQ(text(s.Aircraft), " Flying the SE5a");
    // Both periods fly the SE5a, yet the timeline names it once.
    EXPECT_EQ(text(s.Timeline), "SE5a ");
    // The first period begins on 1 January, before the ace's death on 7 May, so he is still
    // "Active" although the period runs past that day.
    EXPECT_EQ(text(s.AcesList), "Aces in Squadron: \nCaptain Albert Ball \"Active\"\n");
    EXPECT_EQ(s.SquadronsList->count(), 2);
    EXPECT_EQ(s.SquadronsList->currentText(), "56Sqn");
    EXPECT_EQ(s.SearchList1->currentText(), "Nothing");
    // The screen itself is never shown in this test, so isVisible would be false for any child.
    // isVisibleTo asks whether the list would appear if the screen were shown.
    EXPECT_FALSE(s.SearchList2->isVisibleTo(&s));
    // The second list is already filled while it is still hidden.
    EXPECT_EQ(s.SearchList2->count(), 2);
    EXPECT_TRUE(s.SquadronEmblem->hasPixmap());
    EXPECT_FALSE(s.MapRoom->picture()->shown().isNull());
    EXPECT_TRUE(s.MapRoom->homeField().has_value());
}

TEST_F(SquadHistoryScreen, TheRecordBoxesShowEveryLineAtEveryDisplaySize) {
    // The sizes cover different proportions, 4:3, 16:9 and 5:4, as well as small and large
    // displays.
    for (const QSize display : {QSize(1024, 768), QSize(1920, 1080), QSize(1280, 1024), QSize(800, 600)}) {
        SCOPED_TRACE(std::to_string(display.width()) + "x" + std::to_string(display.height()));
        // Set before load, so that the screen is built for this display size.
        t.state.GScreenWidth = display.width();
        t.state.GScreenHeight = display.height();
        QELSquadHistory& s = load();
        s.show();
        // Lets Qt carry out the pending layout; the cursor positions measured below depend on it.
        QApplication::processEvents();
        for (QPlainTextEdit* box : {s.Squadron, s.CurrentDate, s.Season, s.Location, s.Aircraft, s.Description}) {
            SCOPED_TRACE(box->objectName().toStdString());
            // The end of the text's last line; empty lines after it show nothing.
            QString shown = box->toPlainText();
            while (shown.endsWith(QLatin1Char('\n'))) shown.chop(1);
            QTextCursor end = box->textCursor();
            end.setPosition(int(shown.size()));
            // cursorRect is given in the viewport's coordinates, so a bottom edge within the
            // viewport's height means the last line is not cut off.
            EXPECT_LE(box->cursorRect(end).bottom(), box->viewport()->height());
            // Without this the check above could pass on a box that had scrolled down and hidden
            // its first lines.
            EXPECT_EQ(box->verticalScrollBar()->value(), 0);
        }
        EXPECT_EQ(text(s.CurrentDate), "From: 1 January 1917\nTo: 30 June 1917");
        // A one-line text keeps its full size, even when a line break follows it.
        const int full = s.Season->font().pixelSize();
        s.setSeason("Spring\r\n");
        EXPECT_EQ(s.Season->font().pixelSize(), full);
        // Destroys the screen before the next one is built. Assigning in load alone would
        // construct the new screen while the old one still existed.
        screen.reset();
    }
}

TEST_F(SquadHistoryScreen, TheArrowsAndDateLabelsStepTheRecords) {
    QELSquadHistory& s = load();
    // Fwd and Forward both step onwards, Previous and Prev both step back. With two records the
    // steps wrap round: forward from 2 gives 1, and back from 1 gives 2.
    Mouse::click(s.Fwd);
    EXPECT_EQ(t.state.GSquadHistoryRecord, 2);
    EXPECT_EQ(text(s.CurrentDate), "From: 1 July 1917\nTo: 30 December 1917");
    // This period starts on 1 July, after the death on 7 May, so the same ace now reads "KIA".
    EXPECT_EQ(text(s.AcesList), "Aces in Squadron: \nCaptain Albert Ball \"KIA\"\n");
    Mouse::click(s.Forward);
    EXPECT_EQ(t.state.GSquadHistoryRecord, 1);
    Mouse::click(s.Previous);
    EXPECT_EQ(t.state.GSquadHistoryRecord, 2);
    Mouse::click(s.Prev);
    EXPECT_EQ(t.state.GSquadHistoryRecord, 1);
}

// The list opened after "Date Forwards" and left on the squadron shown picks
// nothing new: the record, its date and the map's home field stay in step.
TEST_F(SquadHistoryScreen, ReopeningTheListOnTheSquadronShownKeepsThePeriod) {
    QELSquadHistory& s = load();
    Mouse::click(s.Forward);
    ASSERT_EQ(t.state.GSquadHistoryRecord, 2);
    const MapPoint home = s.MapRoom->homeField().value_or(MapPoint{});
    // QComboBox emits activated even when the player picks the entry already selected, which is
    // the case played here.
    emit s.SquadronsList->activated(s.SquadronsList->currentIndex());
    EXPECT_EQ(t.state.GSquadHistoryRecord, 2);
    // July is the month the second period starts in; falling back to the first record would give
    // 1.
    EXPECT_EQ(t.state.GMonth, 7);
    EXPECT_EQ(text(s.CurrentDate), "From: 1 July 1917\nTo: 30 December 1917");
    ASSERT_TRUE(s.MapRoom->homeField());
    EXPECT_EQ(s.MapRoom->homeField()->x, home.x);
    EXPECT_EQ(s.MapRoom->homeField()->y, home.y);
}

TEST_F(SquadHistoryScreen, TheNineLabelsLightUpOneAtATime) {
    QELSquadHistory& s = load();
    for (LabelButton* under : s.hoverLabels()) {
        ASSERT_NE(under, nullptr);
        Mouse::moveOver(under);
        // Checks the whole set after each move, so a label that stayed lit when the mouse went on
        // to the next one is caught.
        for (LabelButton* l : s.hoverLabels())
            EXPECT_EQ(l->palette().color(QPalette::WindowText), l == under ? HOVER_PALE : PROMPT_GOLD)
                << l->text().toStdString();
    }
    // The mouse now rests on something that is not one of the labels, so the last one lit has to
    // go back to gold as well.
    Mouse::moveOver(s.Image2);
    for (LabelButton* l : s.hoverLabels()) EXPECT_EQ(l->palette().color(QPalette::WindowText), PROMPT_GOLD);
}

TEST_F(SquadHistoryScreen, TheAircraftBoxAndDoneReachTheirNeighbours) {
    QELSquadHistory& s = load();
    // A QPlainTextEdit receives its mouse events through its viewport, so the click has to go
    // there. The box and the button lead to the same call, hence two equal entries.
    Mouse::click(s.Aircraft->viewport());
    Mouse::click(s.AircraftStats);
    EXPECT_EQ(enlistment.calls, (std::vector<std::string>{"Show_Aircraft_Stats Britain SE5a",
                                                          "Show_Aircraft_Stats Britain SE5a"}));
    enlistment.calls.clear();
    Mouse::click(s.Back);
    // An ASSERT, because the lines below index into the list and a shorter one would be read past
    // its end.
    ASSERT_EQ(enlistment.calls.size(), 11u);
    EXPECT_EQ(enlistment.calls[7], "DOE Date of Enlistment: 1 January 1917");
    EXPECT_EQ(enlistment.calls[8], "StartSeason Winter");
}

TEST_F(SquadHistoryScreen, TheEmblemFallsBackToTheNationsAndElseWarnsAndKeepsThePicture) {
    QELSquadHistory& s = load();
    std::filesystem::remove(dir.path() / "Campaigns/CampaignData/ScratchPad/56 Squadron RFC.bmp");
    s.DisplaySquadEmblem();
    // Neither the squadron's emblem nor the nation's blank one exists at this point, so the
    // warning appears.
    EXPECT_EQ(boxes(), (std::vector<std::string>{std::string(EMBLEM_WARNING)}));
    EXPECT_TRUE(s.SquadronEmblem->hasPixmap());  // the previous picture stays

    // Forgets the warning, so that the next check of the boxes sees only what the second attempt
    // shows.
    t.ui.calls.clear();
    QImage blank(30, 40, QImage::Format_RGB32);
    blank.fill(Qt::gray);
    savePicture(blank, "Campaigns/CampaignData/ScratchPad/Britainblank.bmp");
    s.DisplaySquadEmblem();
    EXPECT_TRUE(boxes().empty());
    // The point lies in the middle of the 30 by 40 picture. Grey there shows that the nation's
    // blank emblem has replaced the red one.
    EXPECT_EQ(s.SquadronEmblem->grab().toImage().pixelColor(15, 20), QColor(Qt::gray));
}

} // namespace
} // namespace qel
