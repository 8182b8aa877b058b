/*
 * Waits for a condition by polling it through a Clock, and formats a date and time.
 */
#include "clock.h"

#include <cstdio>

namespace qel {

bool waitUntil(Clock& clock, const std::function<bool()>& done, int stepMs, int timeoutMs) {
    int waited = 0;
    while (!done()) {
        if (clock.isLeaving()) return false;
        // The condition is tested first, so a timeout of 0 still gets one look. Only the requested
        // sleeps are counted, not the time spent in events.
        if (timeoutMs >= 0 && waited >= timeoutMs) return false;
        clock.sleepMs(stepMs);
        waited += stepMs;
        clock.processEvents();
    }
    return true;
}

std::string formatDateTime(const DateTime& t) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d/%02d/%04d %02d:%02d:%02d", t.day, t.month, t.year, t.hour, t.minute,
                  t.second);
    return buf;
}

} // namespace qel
