/*
 * Carries out the choice of an option button on the shared state, driven by the rows of the option
 * table. A click or a stored setting goes through select, which moves the selection mark and then
 * runs the handler; the start-up calls applySelections, which sets variables only. Both paths meet
 * in applyVariables. A false result means that a Patch value could not be set.
 */
#include "workshops_options.h"

#include "platform/ui.h"
#include "shell/patch_settings.h"
#include "shell/realism_rating.h"
#include "shell/settings_section.h"
#include "state/app_context.h"
#include "state/shared_state.h"
#include "weather/workshops_controls.h"
#include "weather/workshops_option_table.h"

namespace qel {

namespace {

std::size_t indexOf(OptionControl control) { return static_cast<std::size_t>(control); }

} // namespace

bool WorkshopsOptions::isSelected(OptionControl control) const { return m_context.state.isSelected(control); }

void WorkshopsOptions::setSelection(OptionControl control) {
    const OptionFrame frame = optionRow(control).frame;
    for (const auto& row : OPTION_ROWS) {
        if (row.frame == frame) m_context.state.optionSelected[indexOf(row.control)] = false;
    }
    m_context.state.optionSelected[indexOf(control)] = true;
}

bool WorkshopsOptions::select(OptionControl control) {
    if (isSelected(control)) return true;
    // The selection changes before the handler runs, so a handler that selects
    // back into this frame finds it selected and the two linked frames settle.
    setSelection(control);
    return runHandler(control);
}

// Leaves the frame without a selection if this was the selected button; the shared variables keep
// their values.
void WorkshopsOptions::clear(OptionControl control) { m_context.state.optionSelected[indexOf(control)] = false; }

// A stored true runs the whole handler, linked frames included, so when two buttons of one frame
// are stored as true the later one wins.
bool WorkshopsOptions::applyStoredOption(OptionControl control, bool value) {
    if (value) return select(control);
    clear(control);
    return true;
}

bool WorkshopsOptions::applyVariables(const OptionRow& own) {
    SharedState& state = m_context.state;
    if (own.flag) {
        for (const auto& row : OPTION_ROWS) {
            // Clearing the whole frame first serves both layouts: SkinsLow turns GSkinsHi and
            // GSkinsNormal off before setting its own, while a pair sharing one Boolean simply has
            // it overwritten below.
            if (row.frame == own.frame && row.flag) state.*row.flag = false;
        }
        state.*own.flag = own.flagValue;
    }
    switch (own.effect) {
    case OptionEffect::None: break;
    case OptionEffect::AirActivity:
        state.GFlightDensity = state.*own.level;
        state.GAirActivityOption = own.value1;
        break;
    case OptionEffect::FormationSpacing: state.GFormationSpacing = own.value1; break;
    case OptionEffect::FlightAltitude:
        state.GFlightAltMax = own.value1;
        state.GFlightAltMin = own.value2;
        break;
    // The Boolean has already changed by now and is not put back on failure.
    case OptionEffect::PatchValue: return setPatch(m_context, *own.patch, own.value1);
    }
    return true;
}

bool WorkshopsOptions::runHandler(OptionControl control) {
    SharedState& state = m_context.state;
    const OptionRow& own = optionRow(control);
    bool written = applyVariables(own);
    switch (own.screen) {
    case OptionScreenEffect::None: break;
    case OptionScreenEffect::AspectNotice:
        if (!state.GInitialising && !state.DefaultsResetActive && !state.ManualInstallActive)
            m_context.ui.message("You may need to exit QEL to make this change take full effect");
        break;
    case OptionScreenEffect::SelectLinked:
        // The linked frame's variables follow even when its button is already
        // selected and so runs no handler of its own.
        written = applyVariables(optionRow(own.linked)) && written;
        // The call stands left of && so that it runs even after an earlier failure. Example:
        // choosing CampaignLight under historical weather selects WeatherAI, whose handler moves
        // the frequency on to CampaignMedium; under AI weather, Light stays.
        written = select(own.linked) && written;
        break;
    }
    // Comes last so that the rating sees the new variables.
    if (own.rated) qel::Rate_Settings(state);
    return written;
}

// Returns the key of the first Patch value that failed, leaving later rows unapplied, or nullptr
// on success.
const PatchIntKey* WorkshopsOptions::applySelections(StartupPass pass) {
    SharedState& state = m_context.state;
    if (pass == StartupPass::BeforeStartupFile) {
        for (const auto& row : OPTION_ROWS) {
            // Must precede the loop below, where a selected button of the same frame clears this
            // default again.
            if (row.startupDefault) state.*row.flag = true;
        }
    }
    const bool afterFile = pass == StartupPass::AfterStartupFile;
    for (const auto& row : OPTION_ROWS) {
        if (!isSelected(row.control) || needsStartupFile(row) != afterFile) continue;
        if (!applyVariables(row)) return row.patch;
    }
    return nullptr;
}

// The qel:: prefix reaches the free function; the bare name would find this member.
SettingsReading WorkshopsOptions::Get_Settings() { return qel::Get_Settings(m_context, *this); }
bool WorkshopsOptions::Save_Settings() { return qel::Save_Settings(m_context); }
void WorkshopsOptions::Reset_Settings() {
    qel::Reset_Settings(m_context, *this);
    // The screen shows the levels as texts, which the start-up alone derives.
    showLevelTexts(m_context.state);
}
void WorkshopsOptions::Clear_Settings() { qel::Clear_Settings(m_context); }
void WorkshopsOptions::Rate_Settings() { qel::Rate_Settings(m_context.state); }

} // namespace qel
