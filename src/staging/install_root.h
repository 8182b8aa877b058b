#pragma once
// The one guard of every path the staging builds on the install root.

namespace qel {

struct SharedState;

// Whether GInstallDir names an install root: an absolute folder, and more
// than the bare "\", which would put every path built on it at the root of
// the file system. Without one nothing is written, copied, deleted or
// started below it.
bool hasInstallRoot(const SharedState& s);

} // namespace qel
