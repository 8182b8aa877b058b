#include "staging/install_root.h"

#include "staging/staging_files.h"
#include "state/shared_state.h"

namespace qel {

bool hasInstallRoot(const SharedState& s) {
    // A relative one would name a folder below wherever the program runs.
    return s.GInstallDir.size() > 1 && stagingPath(s.GInstallDir).has_value();
}

} // namespace qel
