/*
 * Looks through the display's modes for the first that fits a size, depth and optional lowest
 * refresh rate, applies it and reports certain answers in a message box. The public functions run
 * that search inside guarded, which turns a standard exception into one fixed message.
 */
#include "screen_mode.h"

#include "platform/ui.h"
#include "state/screen_mode_state.h"

#include <array>
#include <exception>
#include <optional>
#include <string_view>

namespace qel {

namespace {

struct AnswerReport {
    int answer;  // displaychange code
    std::string_view text;
    BoxIcon icon;
};

// Answers missing here (DONE among them) are not shown.
constexpr std::array<AnswerReport, 5> ANSWER_REPORTS{{
    {displaychange::RESTART, "The computer must be restarted in order for the graphics mode to work", BoxIcon::Question},
    {displaychange::FAILED, "The display driver failed the specified graphics mode", BoxIcon::Critical},
    {displaychange::BAD_MODE, "The graphics mode is not supported", BoxIcon::Critical},
    {displaychange::NOT_STORED, "Unable to write settings to the registry", BoxIcon::Critical},
    {displaychange::BAD_FLAGS, "You Passed invalid data", BoxIcon::Critical},
}};

constexpr std::string_view RESET_FAILED = "ResetScreenErrors!";

// Throws whatever the display modes throw; the public members turn that into a message.
void switchMode(DisplayModes& modes, Ui& ui, int width, int height, int colors, std::optional<int> minFreq) {
    // Modes are numbered from 0 and an empty answer ends the list. With a lowest rate of 75 and
    // matching modes at 60, 75 and 85 hertz in that order, the one at 75 is applied.
    for (int number = 0;; ++number) {
        std::optional<DisplayMode> mode = modes.mode(number);
        if (!mode) return;
        if (mode->width != width || mode->height != height || mode->bitsPerPixel != colors) continue;
        // Without a lowest rate this test is skipped, and the mode at 60 would be taken.
        if (minFreq && mode->frequency < *minFreq) continue;
        const int answer = modes.apply(*mode);
        for (const auto& report : ANSWER_REPORTS) {
            if (report.answer == answer) ui.messageBox(report.text, BoxButtons::Ok, report.icon);
        }
        // The search ends after one attempt whatever the answer was, so a refused mode is not
        // followed by the next match.
        return;
    }
}

// Runs the step at once, so the callers' lambdas may capture by reference. Only exceptions derived
// from std::exception are caught.
template <class Step>
void guarded(Ui& ui, Step step) {
    try {
        step();
    } catch (const std::exception&) {
        ui.messageBox(RESET_FAILED, BoxButtons::Ok, BoxIcon::Critical);
    }
}

} // namespace

void ChangeScreenSettings(DisplayModes& modes, Ui& ui, int lWidth, int lHeight, int lColors, int lFreq) {
    guarded(ui, [&] { switchMode(modes, ui, lWidth, lHeight, lColors, lFreq); });
}

void AutoScreenSettings(DisplayModes& modes, Ui& ui, int lWidth, int lHeight, int lColors) {
    guarded(ui, [&] { switchMode(modes, ui, lWidth, lHeight, lColors, std::nullopt); });
}

void Reset_Screen(const ScreenModeState& modeState, int GScreenWidth, int GScreenHeight, DisplayModes& modes,
                  Ui& ui) {
    constexpr int COLOUR_DEPTH = 32;
    // One failure ends the whole reset, so a second switch is not tried after it.
    guarded(ui, [&] {
        const std::string& res = modeState.GScreenResText;
        // The text only decides whether to switch; the size applied comes from GScreenWidth and
        // GScreenHeight.
        if (res != "1024,768") {
            if (modeState.GScreenResAuto)
                switchMode(modes, ui, GScreenWidth, GScreenHeight, COLOUR_DEPTH, std::nullopt);
            else
                switchMode(modes, ui, GScreenWidth, GScreenHeight, COLOUR_DEPTH, modeState.GScreenResMinFreq);
        }
        // This second switch tests the rate even when GScreenResAuto is set. If no mode is fast
        // enough, the result of the first switch stays.
        if (res == "800,600" || res == "960,600")
            switchMode(modes, ui, GScreenWidth, GScreenHeight, COLOUR_DEPTH, modeState.GScreenResMinFreq);
    });
}

} // namespace qel
