/*
 * Runs the two exits of the Workshops screen against fakes and compares the full order of their
 * calls. View, staging and clock events write to one journal, so a single list shows that the user
 * selections are written before the menu appears and that the screen hides after the wait. Saved
 * settings, dialogs, sounds and log text are checked apart from it. The failure tests expect the
 * same journal as a good run, since an error must not keep the player on the screen.
 */
#include "weather/workshops_exits.h"

#include "platform/runtime_log.h"
#include "support/temp_dir.h"
#include "support/fake_media.h"
#include "workshops_fakes.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <stdexcept>
#include <sstream>
#include <string>
#include <vector>

namespace qel {
namespace {

using test::TempDir;
using test::MediaTestContext;

// Turns the view's calls into journal lines, apart from the colours, which are kept as plain state
// so that hovering adds nothing to the call order.
class RecordingView : public WorkshopsView {
public:
    RecordingView(Journal& journal, test::FakeClock& clock) : m_journal(journal), m_clock(clock) {}
    void showMainMenu() override { m_journal.calls.push_back("showMainMenu"); }
    void setMenuEntryEnabled(MenuLabel label, bool enabled) override {
        // The label goes in as its enum number, so an expected list has to build its lines with
        // the same cast.
        m_journal.calls.push_back((enabled ? "enable " : "disable ") + std::to_string(static_cast<int>(label)));
    }
    void runMenuQuickCombat() override { m_journal.calls.push_back("menu QCMenu_Click"); }
    void hideScreen() override {
        // Reads the fake clock at the moment of hiding; the wait thus shows up in the journal
        // without the test really waiting.
        m_journal.calls.push_back("hideScreen after " + std::to_string(m_clock.elapsedMs()) + " ms");
    }
    void setExitColour(WorkshopsExit exit, LabelColour colour) override {
        colours[static_cast<int>(exit)] = colour;
    }
    // Indexed by the exit's enum value: the hover test reads the main menu at 0 and quick combat
    // at 1.
    LabelColour colours[2] = {LabelColour::Normal, LabelColour::Normal};

private:
    Journal& m_journal;
    test::FakeClock& m_clock;
};

class WorkshopsExitsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Puts event processing into the same journal, which proves that it happens between
        // showing the menu and hiding the screen.
        t.clock.onProcessEvents = [this] { journal.calls.push_back("processEvents"); };
        ASSERT_TRUE(t.log.open(dir.path() / "QELLog.txt"));
    }
    // Closes the log before reading so that its text is complete in the file. Call it after the
    // clicks whose entries matter.
    std::string logText() {
        t.log.close();
        std::ifstream in(dir.path() / "QELLog.txt");
        std::stringstream all;
        all << in.rdbuf();
        return all.str();
    }
    bool settingsSaved() const { return t.settings.keyCount("QELManager", "Settings") > 0; }

    // The order of these members matters: the view, the staging and the exits are built from the
    // ones above them, and the directory outlives the context whose log lies in it.
    TempDir dir;
    MediaTestContext t;
    Journal journal;
    RecordingView view{journal, t.clock};
    FakeStaging staging{journal, t.ui};
    WorkshopsExits exits{t.media, view, staging};
};

// Shared by the good and the failing runs; a changed wait or step has to be changed here once.
const std::vector<std::string> EXIT_TO_MENU = {"WriteUiselToCurrentSettings", "showMainMenu", "processEvents",
                                               "hideScreen after 500 ms"};

TEST_F(WorkshopsExitsTest, MainMenuWritesSavesShowsTheMenuWaitsAndHides) {
    t.state.GMenuMusic = false;
    exits.MainMenu_Click();
    EXPECT_EQ(journal.calls, EXIT_TO_MENU);
    EXPECT_TRUE(settingsSaved());
    EXPECT_EQ(t.sound.playedNames(), std::vector<std::string>{"button1.wav"});
    EXPECT_TRUE(t.ui.calls.empty());
    EXPECT_EQ(logText().find("!!"), std::string::npos);

    // With the menu music on, no click: it would stop the music.
    t.sound.requests.clear();
    t.state.GMenuMusic = true;
    exits.MainMenu_Click();
    EXPECT_TRUE(t.sound.requests.empty());
}

// The dialog comes from FakeStaging itself. Finding exactly one box means that the exit logs the
// failure but adds no box of its own.
TEST_F(WorkshopsExitsTest, AFailingWriterIsShownAndLoggedAndTheExitGoesOn) {
    staging.writerFails = true;
    exits.MainMenu_Click();
    EXPECT_EQ(journal.calls, EXIT_TO_MENU);
    EXPECT_EQ(t.ui.texts("messageBox"),
              std::vector<std::string>{"UISEL.xml file error - Goto Workshops and Reset CFS3!!"});
    EXPECT_TRUE(settingsSaved());
    EXPECT_NE(logText().find("!!Workshops exit: writing CFS3's user selections (uisel.xml) failed"),
              std::string::npos);
}

// Both steps fail here. The writer throws before it reaches its own dialog, so the settings error
// is the single box shown, and the exception's text appears in the log in brackets.
TEST_F(WorkshopsExitsTest, AFailingSaveStillShowsTheMenuAndHides) {
    t.settings.setReadOnly(true);
    staging.throws = true;
    exits.MainMenu_Click();
    EXPECT_EQ(journal.calls, EXIT_TO_MENU);
    EXPECT_EQ(t.ui.texts("messageBox"), std::vector<std::string>{"Error saving registry settings!"});
    const std::string log = logText();
    EXPECT_NE(log.find("!!Workshops exit: writing CFS3's user selections (uisel.xml) failed (uisel.xml vanished)"),
              std::string::npos);
    EXPECT_NE(log.find("!!Workshops exit: saving the settings failed"), std::string::npos);
}

// The writer fails here too, so the test also shows that a false result does not stop the
// hand-over to quick combat. No "enable" line may appear, because the list is compared in full.
TEST_F(WorkshopsExitsTest, QuickCombatDisablesTheEightEntriesThenLeavesTheirReturnToTheMenu) {
    staging.writerFails = true;
    exits.QCMenu_Click();
    std::vector<std::string> expected;
    for (MenuLabel label : {MenuLabel::Exits, MenuLabel::Pilots, MenuLabel::QCMission, MenuLabel::CustomMission,
                            MenuLabel::Campaigns, MenuLabel::Credits, MenuLabel::Workshops, MenuLabel::MultiPlayer})
        expected.push_back("disable " + std::to_string(static_cast<int>(label)));
    expected.insert(expected.end(), EXIT_TO_MENU.begin(), EXIT_TO_MENU.end());
    // Only the menu's own quick-combat entry enables them again.
    expected.push_back("menu QCMenu_Click");
    EXPECT_EQ(journal.calls, expected);
    EXPECT_TRUE(settingsSaved());
}

// The cases run on one view without a reset, so moving to the second exit must also take the
// highlight off the first, and leaving both must clear the second.
TEST_F(WorkshopsExitsTest, HoverHighlightsOnlyTheExitUnderTheMouse) {
    struct Case {
        std::optional<WorkshopsExit> over;
        LabelColour mainMenu, qcMenu;
    };
    const Case cases[] = {
        {WorkshopsExit::MainMenu, LabelColour::Highlight, LabelColour::Normal},
        {WorkshopsExit::QCMenu, LabelColour::Normal, LabelColour::Highlight},
        {std::nullopt, LabelColour::Normal, LabelColour::Normal},
    };
    for (const Case& c : cases) {
        exits.mouseOver(c.over);
        EXPECT_EQ(view.colours[0], c.mainMenu);
        EXPECT_EQ(view.colours[1], c.qcMenu);
    }
}

} // namespace
} // namespace qel
