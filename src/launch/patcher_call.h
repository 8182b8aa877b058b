#pragma once
// The one step through which every launch starts the simulator: the launch's
// "Patch" values, the library call that lasts the whole flight, and the
// reading of its reply. The launch has staged everything the flight needs
// before, and goes on with its post-flight steps only when the flight ran.

#include "launch/launch_patch_table.h"

#include <string>

namespace qel {

struct AppContext;

// The size of the reply buffer the library is given.
inline constexpr int PATCHER_REPLY_SIZE = 1000;

struct PatcherCallResult {
    bool flew = false;  // the reply's first character was NUL: go on with the post-flight steps
    std::string reply;  // the reply up to its first NUL (the library's error text on failure)
};

// Runs the call step for `launch` through the library of `context.patcher`.
// On failure it has logged the reply and shown the fatal box; the launch
// then enables only its exit and ends, leaving GFlightBusy set. A library
// that cannot be loaded, or "Patch" values the store refused, end the same
// way, without a call.
PatcherCallResult PatcherCall(AppContext& context, PatcherLaunch launch);

// The fatal box's text for a reply.
std::string patcherFailureText(std::string_view reply);

} // namespace qel
