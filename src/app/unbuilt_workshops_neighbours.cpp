/*
 * Runs the user-selections writer and turns its error flag into a result.
 */
#include "unbuilt_workshops_neighbours.h"

#include "app/unbuilt_neighbours.h"
#include "platform/runtime_log.h"
#include "platform/ui.h"
#include "staging/option_entries.h"
#include "state/app_context.h"
#include "state/shared_state.h"

namespace qel {

bool UnbuiltWorkshopsNeighbours::WriteUiselToCurrentSettings() {
    // Cleared first, because the result is read from this flag: an earlier error would otherwise
    // count as this one.
    m_context.state.GCFS3FileError = false;
    qel::WriteUiselToCurrentSettings(m_context);
    return !m_context.state.GCFS3FileError;
}

void UnbuiltWorkshopsNeighbours::notAvailable(std::string_view what) {
    m_context.ui.message(UnbuiltNeighbours::notAvailableText(what));
}

} // namespace qel
