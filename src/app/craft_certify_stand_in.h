#pragma once
// The staging's aircraft check until the staging is built, for every part
// that asks it: an install with an "aircraft\" folder must hold the
// variant's folder; an install without one passes every variant. The
// variant's files are not checked against their certificate.

#include <string>

namespace qel {

struct SharedState;

// Clears GCraftInvalid, then sets it when the variant is not installed.
void certifyCraftFolder(SharedState& s, const std::string& variant);

} // namespace qel
