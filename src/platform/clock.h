#pragma once
// Time, sleeps and the "let the window system breathe" step of every wait.

#include <functional>
#include <string>

namespace qel {

struct DateTime {
    int year = 0;
    int month = 0;  // 1..12
    int day = 0;    // 1..31
    int hour = 0;   // 0..23
    int minute = 0;
    int second = 0;
};

class Clock {
public:
    virtual ~Clock() = default;
    virtual DateTime now() const = 0;
    // Seconds since midnight, with fractions; what the generator is seeded from.
    virtual double secondsSinceMidnight() const = 0;
    virtual void sleepMs(int ms) = 0;
    // Lets pending window events run (a no-op without a window system).
    virtual void processEvents() = 0;

    // Set once the program has started to leave: every wait then ends.
    bool isLeaving() const { return m_leaving; }
    void setLeaving(bool leaving) { m_leaving = leaving; }

private:
    bool m_leaving = false;
};

// Polls `done` every `stepMs`, sleeping and processing events between tests.
// Returns true when `done` became true, false when the program is leaving or
// `timeoutMs` (when not negative) has passed first.
bool waitUntil(Clock& clock, const std::function<bool()>& done, int stepMs, int timeoutMs = -1);

// Formats a date and time the way the log's first line shows it: "17/12/2026 02:49:22".
std::string formatDateTime(const DateTime& t);

} // namespace qel
