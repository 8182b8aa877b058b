#include "app/settings_installation_neighbours.h"

#include "platform/settings_store.h"
#include "state/app_context.h"
#include "weather/workshops_service.h"

namespace qel {

bool SettingsInstallationNeighbours::Get_Settings() {
    // The reading rebuilds the Patch section: held together, its writes reach
    // the settings file at once, never half done.
    m_context.settings.beginBatch();
    const bool read = m_workshops.Get_Settings().patchWritten;
    return m_context.settings.endBatch() && read;
}

bool SettingsInstallationNeighbours::Save_Settings() { return m_workshops.options.Save_Settings(); }

void SettingsInstallationNeighbours::Reset_Settings() { m_workshops.options.Reset_Settings(); }

} // namespace qel
