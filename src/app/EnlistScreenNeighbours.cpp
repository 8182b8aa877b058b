#include "app/EnlistScreenNeighbours.h"

#include "enlist/QELAddPilot.h"
#include "enlist/QELSquadHistory.h"
#include "state/Screens.h"
#include "state/app_context.h"

namespace qel {

bool EnlistScreenNeighbours::ShowSquadHistory() {
    if (!m_context.screens) return false;
    // Each opening is a fresh load: Done unloads the screen.
    QELSquadHistory& history = m_context.screens->get<QELSquadHistory>();
    history.show();
    history.raise();
    return true;
}

EnlistmentChoiceView* EnlistScreenNeighbours::enlistmentScreen() {
    if (!m_context.screens) return nullptr;
    return &m_context.screens->get<QELAddPilot>().choice();
}

} // namespace qel
