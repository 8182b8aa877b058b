#include "ScreenInstallationNeighbours.h"

#include "campaign/QELCampaignManager.h"
#include "shell/QELMenuScreen.h"
#include "state/Screens.h"
#include "state/app_context.h"
#include "weather/QELSceneryManager.h"

namespace qel {

void ScreenInstallationNeighbours::setMenuEntriesVisible(std::span<const MenuLabel> entries, bool visible) {
    if (!m_context.screens) return;
    if (auto* menu = m_context.screens->find<QELMenuScreen>())
        for (MenuLabel label : entries) menu->setLabelVisible(label, visible);
}

void ScreenInstallationNeighbours::reloadCampaignOffice() {
    // At the first start the office is not loaded yet: the start-up loads it
    // after the Workshops screen, whose load fixes the size screens scale to.
    if (!m_context.screens || !m_context.screens->isLoaded<QELCampaignManager>()) return;
    // The unload stores the office's two keys; the load reads them back unseen.
    m_context.screens->unload<QELCampaignManager>();
    m_context.screens->get<QELCampaignManager>();
}

void ScreenInstallationNeighbours::setWorkshopsPointerBusy(bool busy) {
    if (!m_context.screens) return;
    auto* workshops = m_context.screens->find<QELSceneryManager>();
    if (!workshops) return;
    if (busy)
        workshops->setCursor(Qt::WaitCursor);
    else
        workshops->setPointerNormal();
}

void ScreenInstallationNeighbours::leaveProgram() {
    if (!m_context.screens) return;
    if (auto* menu = m_context.screens->find<QELMenuScreen>()) menu->Exits_Click();
}

} // namespace qel
