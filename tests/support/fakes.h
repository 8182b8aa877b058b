#pragma once
// Stand-ins for the services, so tests neither sleep nor open windows.

#include "platform/clock.h"
#include "platform/process.h"
#include "platform/random.h"
#include "platform/ui.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace qel::test {

// Time moves only when somebody sleeps. `onProcessEvents` plays the part of
// the window system: it is where a test's "player" clicks.
class FakeClock : public Clock {
public:
    DateTime now() const override;
    double secondsSinceMidnight() const override;
    void sleepMs(int ms) override { m_elapsedMs += ms; }
    void processEvents() override {
        ++m_eventRounds;
        if (onProcessEvents) onProcessEvents();
    }

    DateTime start{1917, 4, 9, 6, 0, 0};
    long long elapsedMs() const { return m_elapsedMs; }
    int eventRounds() const { return m_eventRounds; }
    std::function<void()> onProcessEvents;

private:
    long long m_elapsedMs = 0;
    int m_eventRounds = 0;
};

// Returns the scripted values in order, then starts again from the first.
class ScriptedRandom : public Random {
public:
    ScriptedRandom() = default;
    explicit ScriptedRandom(std::vector<float> values) : m_values(std::move(values)) {}
    float Rnd() override;
    void Randomize() override { ++m_reseeds; }

    void script(std::vector<float> values) {
        m_values = std::move(values);
        m_next = 0;
    }
    int reseeds() const { return m_reseeds; }
    int draws() const { return m_draws; }

private:
    std::vector<float> m_values{0.5f};
    size_t m_next = 0;
    int m_reseeds = 0;
    int m_draws = 0;
};

// Records every call; answers questions from a script (Yes when it runs out).
class RecordingUi : public Ui {
public:
    struct Call {
        std::string kind;  // "messageBox", "message", "confirm", "notice", "closeNotice", "page"
        std::string text;
        BoxButtons buttons = BoxButtons::Ok;
        BoxIcon icon = BoxIcon::None;
    };

    BoxAnswer messageBox(std::string_view text, BoxButtons buttons, BoxIcon icon, std::string_view title) override;
    void message(std::string_view text, bool large) override;
    bool confirm(std::string_view question) override;
    void notice(std::string_view text) override;
    void closeNotice() override;
    PageAnswer informationPage(const InformationPage& page) override;

    std::vector<Call> calls;
    std::deque<BoxAnswer> boxAnswers;
    std::deque<bool> confirmAnswers;
    std::deque<PageAnswer> pageAnswers;
    std::vector<InformationPage> pages;

    // The texts of the calls of one kind, in order.
    std::vector<std::string> texts(std::string_view kind) const;
};

// Records what would have been started; answers with a scripted code.
class FakeProcessRunner : public ProcessRunner {
public:
    struct Started {
        std::string program;
        std::vector<std::string> args;
        WindowShow show;
        std::string folder;  // for the simulator's programs
    };
    bool startDetached(const std::string& program, const std::vector<std::string>& args, WindowShow show) override;
    int runAndWait(const std::string& program, const std::vector<std::string>& args, WindowShow show,
                   int timeoutMs) override;
    SimulatorStart startSimulatorProgram(const std::string& program, const std::vector<std::string>& args,
                                         const std::string& folder, WindowShow show) override;

    std::vector<Started> started;
    SimulatorStart simulatorStart = SimulatorStart::Started;
    bool startSucceeds = true;
    int waitResult = WAIT_ENDED;
};

} // namespace qel::test
