#pragma once
// The handlers of the weather panel that are not option buttons: the step
// buttons of the front model's parameter boxes, "Make Front" and "Reset".
// The option buttons of the panel (mode, dynamics, statistics, wind) are
// Workshops options like the others. The panel keeps nothing of its own:
// the boxes' texts and the model's counters live in the shared state.

#include "weather/weather_panel_table.h"

namespace qel {

struct AppContext;

class WeatherPanel {
public:
    explicit WeatherPanel(AppContext& context) : m_context(context) {}

    // "U": one more, at most the box's cap. On a front period's minimum it
    // does nothing while the maximum is at its cap two above; a minimum that
    // comes within two of its maximum pushes the maximum up.
    void stepUp(StepBox box);
    // "D": one less, at least the box's floor; nothing while the running
    // model's counter stands one (two, on a maximum) below the box, or, on a
    // maximum, while the minimum sits at its floor two below. A maximum that
    // comes within two of its minimum pulls the minimum down.
    void stepDown(StepBox box);

    // Forces a front in the current season two generations on, after the
    // player agrees; refuses while one is already under way.
    void MakeFront_Click();
    // Ends every season's fronts and thaws now and says so; nothing is saved.
    void WeatherReset_Click();

private:
    int value(const StepBoxRow& row) const;
    void setValue(const StepBoxRow& row, int value);

    AppContext& m_context;
};

} // namespace qel
