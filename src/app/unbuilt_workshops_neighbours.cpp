#include "unbuilt_workshops_neighbours.h"

#include "app/unbuilt_neighbours.h"
#include "platform/runtime_log.h"
#include "platform/ui.h"
#include "state/app_context.h"

namespace qel {

bool UnbuiltWorkshopsNeighbours::WriteUiselToCurrentSettings() {
    m_context.log.warning("Workshops: CFS3's user selections are not written in this version of Qelvane");
    return true;
}

void UnbuiltWorkshopsNeighbours::notAvailable(std::string_view what) {
    m_context.ui.message(UnbuiltNeighbours::notAvailableText(what));
}

} // namespace qel
