/*
 * Checks how a screen mode is chosen from a display's list, how it is applied and what the user is
 * told about it. The fake display hands out its modes by number, records those applied and gives
 * one fixed answer or throws; a recording UI catches the message boxes. ChangeScreenSettings takes
 * a lowest refresh rate and AutoScreenSettings does not. Reset_Screen decides from the chosen
 * resolution whether to switch, how often and with which of the two rules.
 */
#include "shell/screen_mode.h"

#include "state/screen_mode_state.h"
#include "support/fakes.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace qel {
namespace {

// A display with a fixed list of modes that answers every switch alike.
class FakeDisplayModes : public DisplayModes {
public:
    explicit FakeDisplayModes(std::vector<DisplayMode> modes) : m_modes(std::move(modes)) {
        // Each number is replaced by the position in the list, so test data can leave it at 0 and
        // the entries in applied can be read as indexes.
        for (size_t i = 0; i < m_modes.size(); ++i) m_modes[i].number = static_cast<int>(i);
    }
    std::optional<DisplayMode> mode(int number) override {
        ++asked;
        // An empty result is how a caller learns that the list has ended.
        if (number < 0 || number >= static_cast<int>(m_modes.size())) return std::nullopt;
        return m_modes[static_cast<size_t>(number)];
    }
    int apply(const DisplayMode& mode) override {
        // Thrown before the mode is recorded, so a failed switch never shows up in applied.
        if (failOnApply) throw std::runtime_error("driver gone");
        applied.push_back(mode.number);
        return answer;
    }

    int answer = displaychange::DONE;
    bool failOnApply = false;
    int asked = 0;
    std::vector<int> applied;  // numbers of the modes applied, in order

private:
    std::vector<DisplayMode> m_modes;
};

// Width, height, depth, refresh: the order a display typically lists them in.
std::vector<DisplayMode> sampleModes() {
    // The position is the mode number. At 800 x 600 and 32 bits there are modes 1, 2 and 3 with
    // 56, 60 and 75 Hz; mode 0 has the same size but only 16 bits.
    return {{0, 800, 600, 16, 60},    {0, 800, 600, 32, 56},    {0, 800, 600, 32, 60},
            {0, 800, 600, 32, 75},    {0, 1024, 768, 32, 60},   {0, 1024, 768, 32, 85},
            {0, 1280, 1024, 32, 60}};
}

TEST(ChangeScreenSettings, AppliesTheFirstModeFastEnoughNotTheFastest) {
    FakeDisplayModes modes(sampleModes());
    test::RecordingUi ui;
    // Mode 1 with 56 Hz is below 58, so mode 2 with 60 Hz is taken, although mode 3 is faster. The
    // automatic call below has no lowest rate and stops at mode 1.
    ChangeScreenSettings(modes, ui, 800, 600, 32, 58);
    EXPECT_EQ(modes.applied, std::vector<int>{2});
    AutoScreenSettings(modes, ui, 800, 600, 32);
    EXPECT_EQ(modes.applied, (std::vector<int>{2, 1}));
    EXPECT_TRUE(ui.calls.empty());
}

// A mode that misses in size, depth or rate is not replaced by the nearest one. The last size is
// listed at 60 Hz, so asking for 61 finds nothing, and no message is shown.
TEST(ChangeScreenSettings, ChangesNothingWithoutAMatchingMode) {
    FakeDisplayModes modes(sampleModes());
    test::RecordingUi ui;
    ChangeScreenSettings(modes, ui, 1600, 1200, 32, 0);  // no such size
    ChangeScreenSettings(modes, ui, 800, 600, 24, 0);    // no such depth
    ChangeScreenSettings(modes, ui, 1280, 1024, 32, 61); // too slow
    AutoScreenSettings(modes, ui, 640, 480, 32);
    EXPECT_TRUE(modes.applied.empty());
    EXPECT_TRUE(ui.calls.empty());
}

TEST(ChangeScreenSettings, ReportsEachAnswerOfTheDisplay) {
    struct Case {
        int answer;
        const char* text;  // nullptr: nothing shown
        BoxIcon icon;
    };
    const Case cases[] = {
        {displaychange::DONE, nullptr, BoxIcon::None},
        {displaychange::RESTART, "The computer must be restarted in order for the graphics mode to work",
         BoxIcon::Question},
        {displaychange::FAILED, "The display driver failed the specified graphics mode", BoxIcon::Critical},
        {displaychange::BAD_MODE, "The graphics mode is not supported", BoxIcon::Critical},
        {displaychange::NOT_STORED, "Unable to write settings to the registry", BoxIcon::Critical},
        {displaychange::BAD_FLAGS, "You Passed invalid data", BoxIcon::Critical},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        FakeDisplayModes modes(sampleModes());
        modes.answer = c.answer;
        test::RecordingUi ui;
        ChangeScreenSettings(modes, ui, 1024, 768, 32, 60);
        // Mode 4 has exactly the 60 Hz asked for, so the limit itself is enough. The switch is
        // tried once whatever the answer, as the answer only selects the message.
        EXPECT_EQ(modes.applied, std::vector<int>{4});
        if (!c.text) {
            EXPECT_TRUE(ui.calls.empty());
            continue;
        }
        ASSERT_EQ(ui.calls.size(), 1u);
        EXPECT_EQ(ui.calls[0].kind, "messageBox");
        EXPECT_EQ(ui.calls[0].text, c.text);
        EXPECT_EQ(ui.calls[0].icon, c.icon);
    }
}

// Both functions catch the exception themselves. Each shows its own box, hence two equal texts.
TEST(ChangeScreenSettings, AFailingDisplayShowsTheResetErrorInsteadOfEscaping) {
    FakeDisplayModes modes(sampleModes());
    modes.failOnApply = true;
    test::RecordingUi ui;
    ChangeScreenSettings(modes, ui, 800, 600, 32, 0);
    AutoScreenSettings(modes, ui, 800, 600, 32);
    EXPECT_EQ(ui.texts("messageBox"), (std::vector<std::string>{"ResetScreenErrors!", "ResetScreenErrors!"}));
    EXPECT_EQ(ui.calls[0].icon, BoxIcon::Critical);
}

TEST(ResetScreen, SwitchesAsTheChosenResolutionAsks) {
    struct Case {
        const char* resText;
        bool resAuto;
        int minFreq;
        // Two entries stand for two switches, and an empty list for none.
        std::vector<int> applied;
    };
    // The display is 800 x 600; mode 1 is the first at 32 bits, mode 3 the first at 75 Hz or more.
    const Case cases[] = {
        {"1024,768", false, 75, {}},
        {"1024,768", true, 75, {}},
        {"", false, 0, {1}},         // nothing chosen still switches once
        {"", true, 75, {1}},
        {"800,600", false, 75, {3, 3}},
        {"960,600", true, 75, {1, 3}},
        {"800,600", true, 0, {1, 1}},
    };
    // An empty text switches once and ignores the lowest rate: with 75 it still gets mode 1. For
    // "800,600" there are two switches, and without auto both respect the rate, giving 3 and 3.
    // With auto the first ignores it and the second respects it, so "960,600" at 75 gives 1 and
    // then 3. That row switches although its width is not the display's, while "1024,768" leaves
    // the display alone in both settings.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.resText) + (c.resAuto ? " auto" : " fixed"));
        FakeDisplayModes modes(sampleModes());
        test::RecordingUi ui;
        ScreenModeState state;
        state.GScreenResText = c.resText;
        state.GScreenResAuto = c.resAuto;
        state.GScreenResMinFreq = c.minFreq;
        Reset_Screen(state, 800, 600, modes, ui);
        EXPECT_EQ(modes.applied, c.applied);
        EXPECT_TRUE(ui.calls.empty());
    }
}

TEST(ResetScreen, ReportsEachSwitchAndEndsAtTheFirstFailure) {
    ScreenModeState state;
    state.GScreenResText = "800,600";
    state.GScreenResMinFreq = 60;
    {
        FakeDisplayModes modes(sampleModes());
        modes.answer = displaychange::RESTART;
        test::RecordingUi ui;
        Reset_Screen(state, 800, 600, modes, ui);
        // An answer that asks for a restart does not end the work: the second switch is still made
        // and reports too.
        EXPECT_EQ(ui.texts("messageBox").size(), 2u);
    }
    {
        FakeDisplayModes modes(sampleModes());
        modes.failOnApply = true;
        test::RecordingUi ui;
        Reset_Screen(state, 800, 600, modes, ui);
        // An exception in the first switch skips the second, so there is one box, not two.
        EXPECT_EQ(ui.texts("messageBox"), std::vector<std::string>{"ResetScreenErrors!"});
    }
}

TEST(UnchangedDisplayModes, OffersOnlyThePresentModeAndChangesNothing) {
    UnchangedDisplayModes modes({7, 1920, 1080, 24, 60});
    auto only = modes.mode(0);
    ASSERT_TRUE(only);
    // The mode went in as number 7 and comes out as 0, its place in a list of one.
    EXPECT_EQ(only->number, 0);
    EXPECT_EQ(only->width, 1920);
    EXPECT_FALSE(modes.mode(1));
    EXPECT_EQ(modes.apply(*only), displaychange::DONE);
    // A mode of another size is turned down by the answer, not by an exception.
    EXPECT_EQ(modes.apply({0, 1024, 768, 24, 60}), displaychange::BAD_MODE);

    test::RecordingUi ui;
    // The search finds no such mode, so apply is not reached and its BAD_MODE answer cannot put up
    // a box.
    ChangeScreenSettings(modes, ui, 1024, 768, 32, 60);  // a size it does not have: silent
    EXPECT_TRUE(ui.calls.empty());
}

} // namespace
} // namespace qel
