#pragma once
// Shared variables of the display size and the form scaling.

namespace qel {

struct DisplayState {};

} // namespace qel
