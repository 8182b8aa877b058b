#pragma once
// The Workshops options without their screen: which button of each frame is
// selected and what selecting one does. The screen binds its buttons to
// select(); the settings reading sets them through the same rules, so the
// state after a reading is the state the screen shows.

#include "shell/option_controls.h"
#include "shell/settings_section.h"

#include <string>
#include <vector>

namespace qel {

struct AppContext;
struct OptionRow;
struct PatchIntKey;

// The start-up reads the selections into the variables in two passes, the
// air activity after the start-up file that holds its levels.
enum class StartupPass { BeforeStartupFile, AfterStartupFile };

class WorkshopsOptions : public OptionControls {
public:
    explicit WorkshopsOptions(AppContext& context) : m_context(context) {}

    bool isSelected(OptionControl control) const;
    // Selects the button and clears the rest of its frame. Its handler runs
    // only when the button was not selected before, whether the player or
    // code selects it. False when the handler could not write the store; the
    // runtime log says which value.
    bool select(OptionControl control);
    // Clears the button; runs nothing, and may leave its frame without a selection.
    void clear(OptionControl control);

    bool applyStoredOption(OptionControl control, bool value) override;

    // The start-up's reading of the selections: sets the shared variables of
    // every selected button of the pass as its handler does, without the
    // handler's notice, linked selection or rating. The first pass starts
    // with the Booleans a frame keeps when nothing in it is selected. Returns
    // the Patch key the store refused, or nullptr.
    const PatchIntKey* applySelections(StartupPass pass);

    // The settings store's four operations on these options.
    SettingsReading Get_Settings();
    bool Save_Settings();
    void Reset_Settings();
    void Clear_Settings();
    void Rate_Settings();

private:
    void setSelection(OptionControl control);
    bool runHandler(OptionControl control);
    // What selecting the row sets in the shared state and the store; false
    // when the store refused its Patch value.
    bool applyVariables(const OptionRow& row);

    AppContext& m_context;
};

} // namespace qel
