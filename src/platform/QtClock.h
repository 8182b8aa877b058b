#pragma once

#include "clock.h"

namespace qel {

// The real clock: local time, real sleeps, Qt's event processing.
class QtClock : public Clock {
public:
    DateTime now() const override;
    double secondsSinceMidnight() const override;
    void sleepMs(int ms) override;
    void processEvents() override;
};

} // namespace qel
