#pragma once

#include "display_modes.h"

#include <memory>

namespace qel {

// The display modes of this desktop: the Windows display settings on
// Windows; elsewhere only the primary screen's present mode, which is never changed.
std::unique_ptr<DisplayModes> systemDisplayModes();

} // namespace qel
