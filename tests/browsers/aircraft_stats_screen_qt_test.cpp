/*
 * Opens the aircraft sheet page as a real Qt widget and checks what it shows and what it leaves in
 * the shared state. The fixture lays out a campaign data folder in a temporary directory, with one
 * enciphered record file per nation, and tests add the pictures they need. Pages are opened
 * through showAircraftSheet, found again through Screens, and judged by label texts, visible
 * backgrounds and one grabbed pixel. After a close, posted deletions are run before the test goes
 * on.
 */
#include "browsers/AircraftSheetWindow.h"
#include "browsers/QELAircraftStats.h"

#include "data/aircraft_data_fixture.h"
#include "platform/sound_channel.h"
#include "shell/PageWidgets.h"
#include "state/Screens.h"
#include "support/qt_screen_test.h"

#include <QImage>
#include <QKeyEvent>
#include <QLabel>

#include <filesystem>

namespace qel {
namespace {

// Keeps the file name without its folder, so a test can compare with "button1.wav" wherever the
// sounds lie. Playing reports success without making a sound.
class RecordingSound : public SoundChannel {
public:
    bool play(const std::filesystem::path& file, SoundMode) override {
        played.push_back(file.filename().string());
        return true;
    }
    bool isPlaying() const override { return false; }
    void stop() override {}
    std::vector<std::string> played;
};

class AircraftStatsPage : public test::QtScreenTest {
protected:
    void SetUp() override {
        context.screens = &screens;
        s.GKeyBase = std::string(test::FIXTURE_KEY_BASE);
        s.GCampaignDataDir = dir.path().string() + "\\Campaigns\\CampaignData\\";
        s.GScreenWidth = 1024;
        s.GScreenHeight = 768;
        // The nations share one identical craft, so pages opened for different nations differ by
        // background and snapshot, not by the data read.
        for (const char* nation : {"Britain", "Germany", "USA"})
            writeAircraft(nation, {test::aircraftRecord(test::Craft{"SE5a", "S.E.5a"})});
    }
    void TearDown() override {
        screens.unloadAll();
        // Runs the posted deletions now, while the context and the temporary directory still
        // exist.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void writeAircraft(const std::string& nation, const std::vector<test::Record>& records) {
        // One text serves as the file name and as both seeds: "USAAircraft" enciphers
        // USAAircraft.txt. Name and cipher therefore change together.
        const std::string seed = nation + "Aircraft";
        auto bytes = crypt::encipherRecordFile(test::recordFileText(records), test::FIXTURE_KEY_BASE, seed, seed);
        ASSERT_TRUE(bytes.ok());
        dir.write("Campaigns/CampaignData/" + seed + ".txt", *bytes);
    }
    void writePicture(const std::string& name, QColor colour) {
        const auto file = dir.path() / "Campaigns" / "CampaignData" / "Aircraft" / name;
        std::filesystem::create_directories(file.parent_path());
        // A flat colour survives scaling, so one pixel from the middle is enough to tell which
        // file was loaded.
        QImage image(QSize(64, 48), QImage::Format_RGB32);
        image.fill(colour);
        ASSERT_TRUE(image.save(QString::fromStdU16String(file.u16string()), "BMP"));
    }
    // Shows the sheet as every caller does.
    QELAircraftStats& show(std::string nation, std::string craft) {
        EXPECT_TRUE(showAircraftSheet(context, nation, craft));
        // The page belongs to screens, so the reference is good only until the page is unloaded
        // and deleted.
        return *screens.find<QELAircraftStats>();
    }
    static QColor snapshotMiddle(QELAircraftStats& page) {
        const QImage shot = page.AircraftSnapshot->grab().toImage();
        return shot.pixelColor(shot.width() / 2, shot.height() / 2);
    }
    static std::vector<std::string> backgroundsShown(QELAircraftStats& page) {
        std::vector<std::string> shown;
        // The USA has no box of its own here. isVisibleTo asks whether a box would be seen if the
        // page were, so the page's own visibility does not matter.
        for (QWidget* box : {static_cast<QWidget*>(page.Britain), static_cast<QWidget*>(page.Germany),
                             static_cast<QWidget*>(page.France)})
            if (box->isVisibleTo(&page)) shown.push_back(box->objectName().toStdString());
        return shown;
    }
    // sendEvent delivers at once and straight to the widget, so keyboard focus plays no part.
    static void key(QWidget* w, int k) {
        QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier);
        QApplication::sendEvent(w, &press);
    }
    void afterUnload() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // The order of these members matters: s refers into t, context takes references to t and
    // sound, and screens takes context. Each must stay below what it uses.
    test::TempDir dir;
    test::TestContext t;
    SharedState& s = t.state;
    RecordingSound sound;
    AppContext context{t.state, t.settings, t.registry, t.clock, t.random, t.ui, t.keys, t.process, sound, t.log};
    Screens screens{context};
};

TEST_F(AircraftStatsPage, AmericaShowsFrancesBackgroundAndItsOwnBlankSnapshot) {
    // Two colours show that the borrowing stops at the background: the box is France's, but the
    // snapshot must be the green one and not France's red. No picture of the craft itself is
    // written.
    writePicture("USAblank.bmp", Qt::darkGreen);
    writePicture("Franceblank.bmp", Qt::darkRed);
    QELAircraftStats& page = show("USA", "SE5a");
    EXPECT_TRUE(page.isVisible());
    EXPECT_EQ(backgroundsShown(page), std::vector<std::string>{"France"});
    EXPECT_EQ(snapshotMiddle(page), QColor(Qt::darkGreen));
    EXPECT_EQ(page.AircraftName->text(), "S.E.5a");
    EXPECT_TRUE(page.AircraftStats->text().startsWith("The S.E.5a Fighter was introduced"));
    EXPECT_EQ(page.shownNation(), "USA");
    EXPECT_EQ(page.shownAircraft(), "SE5a");
    EXPECT_TRUE(t.ui.calls.empty());
}

TEST_F(AircraftStatsPage, AFailedReadingStillOpensThePageAsDesigned) {
    // For an unknown craft the labels keep the texts of the form's design, while the nation still
    // picks the background and showAircraftSheet still returns true.
    const QColor builtIn = [&] {
        QELAircraftStats& page = show("Germany", "NoSuchType");
        EXPECT_TRUE(page.isVisible());
        EXPECT_EQ(page.AircraftName->text(), "AircraftName");
        EXPECT_EQ(page.AircraftStats->text(), "AircraftStats");
        EXPECT_EQ(backgroundsShown(page), std::vector<std::string>{"Germany"});
        return snapshotMiddle(page);
    }();
    EXPECT_TRUE(s.GDataFileError);
    EXPECT_EQ(t.ui.texts("messageBox").size(), 3u);
    // The built-in Albatros is no blank picture: it is drawn.
    EXPECT_NE(builtIn, QColor(Qt::black));
    EXPECT_TRUE(builtIn.isValid());
}

TEST_F(AircraftStatsPage, ACallAfterTheFocusWasLostOpensAFreshPage) {
    writePicture("Britainblank.bmp", Qt::darkBlue);
    QELAircraftStats& first = show("Britain", "SE5a");
    EXPECT_EQ(snapshotMiddle(first), QColor(Qt::darkBlue));
    // Losing the focus closes the page silently: unlike Done, it neither sets GPageClosed nor
    // plays the click.
    first.Form_LostFocus();
    afterUnload();
    EXPECT_EQ(screens.find<QELAircraftStats>(), nullptr);
    EXPECT_FALSE(s.GPageClosed);
    EXPECT_TRUE(sound.played.empty());

    // No snapshot for Germany: the warning, and the built-in picture again.
    QELAircraftStats& second = show("Germany", "SE5a");
    EXPECT_EQ(backgroundsShown(second), std::vector<std::string>{"Germany"});
    // Blue here would mean that the first page's picture had carried over. Britain's picture was
    // found, so the single message box belongs to Germany.
    EXPECT_NE(snapshotMiddle(second), QColor(Qt::darkBlue));
    EXPECT_EQ(t.ui.texts("messageBox").size(), 1u);
}

TEST_F(AircraftStatsPage, DoneReturnAndEscapeCloseThePageAndClickOnlyWithoutMenuMusic) {
    writePicture("SE5a_Sqd.bmp", Qt::gray);
    struct Case {
        const char* name;
        bool menuMusic;
        std::function<void(QELAircraftStats&)> close;
    };
    const Case cases[] = {
        {"Done, music off", false, [](QELAircraftStats& page) { click(page.Exits); }},
        {"Done, music on", true, [](QELAircraftStats& page) { click(page.Exits); }},
        {"Return", false, [](QELAircraftStats& page) { key(&page, Qt::Key_Return); }},
        {"Escape", false, [](QELAircraftStats& page) { key(&page, Qt::Key_Escape); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        s.GMenuMusic = c.menuMusic;
        // Cleared for each case, because a flag or sound left by the case before would let a close
        // that does nothing pass.
        s.GPageClosed = false;
        sound.played.clear();
        c.close(show("Britain", "SE5a"));
        afterUnload();
        EXPECT_TRUE(s.GPageClosed);
        EXPECT_EQ(sound.played, c.menuMusic ? std::vector<std::string>{} : std::vector<std::string>{"button1.wav"});
        EXPECT_EQ(screens.find<QELAircraftStats>(), nullptr);
    }
}

TEST_F(AircraftStatsPage, DoneLightsUpUnderTheMouseOnly) {
    QELAircraftStats& page = show("Britain", "SE5a");
    // Reads the palette anew at each call. The mouse returns to Exits between the checks below, so
    // each way of leaving it is tested from the lit state.
    auto colour = [&] { return page.Exits->palette().color(QPalette::WindowText); };
    EXPECT_EQ(colour(), PROMPT_GOLD);
    moveOver(page.Exits);
    EXPECT_EQ(colour(), HOVER_PALE);
    moveOver(page.AircraftStats);
    EXPECT_EQ(colour(), PROMPT_GOLD);
    moveOver(page.Exits);
    moveOver(page.Britain);
    EXPECT_EQ(colour(), PROMPT_GOLD);
    moveOver(page.Exits);
    moveOver(&page);
    EXPECT_EQ(colour(), PROMPT_GOLD);
}

TEST_F(AircraftStatsPage, ScalesByItsOwnRule) {
    struct Case {
        const char* name;
        bool aspect1610;
        int width;
    };
    // 799 design pixels at 1280 / 1024, narrowed to 0.83 on a 16:10 display.
    const Case cases[] = {{"4:3", false, 999}, {"16:10", true, 829}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        s.GScreenWidth = 1280;
        s.GScreenHeight = 1024;
        s.GAspect1610 = c.aspect1610;
        QELAircraftStats& page = show("Britain", "SE5a");
        EXPECT_NEAR(page.width(), c.width, 1);
        EXPECT_NEAR(page.height(), 967, 1);
        EXPECT_TRUE(s.GStretchForm);
        EXPECT_FALSE(s.GResizeArmed);
        // Unloading makes the next round open a new page under the other aspect setting.
        screens.unload<QELAircraftStats>();
        afterUnload();
    }
}

} // namespace
} // namespace qel
