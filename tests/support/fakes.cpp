/*
 * Implements the fake clock, random source, dialogs and process runner that tests script and
 * inspect. Calls to the dialogs and the process runner are recorded before they are answered, so
 * refused questions and failed starts appear in the lists too. Scripted answers are used up from
 * the front; an empty queue gives a default that lets the program go on.
 */
#include "fakes.h"

namespace qel::test {

DateTime FakeClock::now() const {
    DateTime t = start;
    // Works in whole seconds of the day: a start at 6:00:00 plus 65500 ms slept gives 21665, which
    // splits into 6:01:05. The date stays that of start.
    long long total = t.second + t.minute * 60LL + t.hour * 3600LL + m_elapsedMs / 1000;
    t.second = static_cast<int>(total % 60);
    t.minute = static_cast<int>(total / 60 % 60);
    t.hour = static_cast<int>(total / 3600 % 24);
    return t;
}

// Keeps the milliseconds that now() drops, so short sleeps can be measured.
double FakeClock::secondsSinceMidnight() const {
    return start.hour * 3600.0 + start.minute * 60.0 + start.second + static_cast<double>(m_elapsedMs) / 1000.0;
}

float ScriptedRandom::Rnd() {
    // Counted even when the script is empty and the result is a plain 0.
    ++m_draws;
    if (m_values.empty()) return 0.0f;
    // Wraps before reading, so the index is valid and the script repeats from its first value.
    if (m_next >= m_values.size()) m_next = 0;
    return m_values[m_next++];
}

BoxAnswer RecordingUi::messageBox(std::string_view text, BoxButtons buttons, BoxIcon icon, std::string_view) {
    calls.push_back({"messageBox", std::string(text), buttons, icon});
    // The default fits the buttons shown: Yes for a yes/no box, otherwise Ok.
    if (boxAnswers.empty()) return buttons == BoxButtons::YesNo ? BoxAnswer::Yes : BoxAnswer::Ok;
    BoxAnswer answer = boxAnswers.front();
    boxAnswers.pop_front();
    return answer;
}

void RecordingUi::message(std::string_view text, bool large) {
    calls.push_back({large ? "messageLarge" : "message", std::string(text)});
}

bool RecordingUi::confirm(std::string_view question) {
    calls.push_back({"confirm", std::string(question)});
    if (confirmAnswers.empty()) return true;
    bool answer = confirmAnswers.front();
    confirmAnswers.pop_front();
    return answer;
}

void RecordingUi::notice(std::string_view text) { calls.push_back({"notice", std::string(text)}); }
void RecordingUi::closeNotice() { calls.push_back({"closeNotice", {}}); }

PageAnswer RecordingUi::informationPage(const InformationPage& page) {
    calls.push_back({"page", page.heading});
    pages.push_back(page);
    if (pageAnswers.empty()) return {true, page.mode == PageMode::Question};
    PageAnswer answer = pageAnswers.front();
    pageAnswers.pop_front();
    return answer;
}

std::vector<std::string> RecordingUi::texts(std::string_view kind) const {
    std::vector<std::string> out;
    for (const auto& call : calls) {
        if (call.kind == kind) out.push_back(call.text);
    }
    return out;
}

bool FakeProcessRunner::startDetached(const std::string& program, const std::vector<std::string>& args,
                                      WindowShow show) {
    started.push_back({program, args, show});
    return startSucceeds;
}

int FakeProcessRunner::runAndWait(const std::string& program, const std::vector<std::string>& args, WindowShow show,
                                  int) {
    started.push_back({program, args, show});
    // A failed start is reported as a code above START_FAILED_BASE in place of waitResult; the
    // timeout is ignored, so nothing waits.
    return startSucceeds ? waitResult : START_FAILED_BASE + 2;
}

SimulatorStart FakeProcessRunner::startSimulatorProgram(const std::string& program, const std::vector<std::string>& args,
                                                        const std::string& folder, WindowShow show) {
    started.push_back({program, args, show, folder});
    // Scripted separately: startSucceeds has no effect on this call.
    return simulatorStart;
}

} // namespace qel::test
