#pragma once
// Where the base text of the data-file keys comes from. One rule for the
// program, the tools and the tests:
//   1. the environment variable QELVANE_KEY_BASE, when it is set and not empty;
//   2. otherwise the key "DataKeyBase" of the "Settings" section of the
//      settings store (the program passes its store; tools have none);
//   3. otherwise the project's default.
// The value must be 21 letters and digits. It is never logged, shown or
// written; errors say where the bad value came from, never what it was.

#include "platform/result.h"

#include <string>

namespace qel {

class SettingsStore;

inline constexpr const char* KEY_BASE_ENVIRONMENT = "QELVANE_KEY_BASE";
inline constexpr const char* KEY_BASE_SETTING = "DataKeyBase";
// The seed the staged dialogue file's key is built from, in place of a data
// file's name stem. Like the key itself it is never logged, shown or stored.
inline constexpr const char* DIALOGUE_KEY_SEED = "QELMediaRunners";

// The key base, or a ReadError whose message names the source that held a
// malformed value. `store` may be null.
Result<std::string> resolveKeyBase(const SettingsStore* store);

// True for 21 ASCII letters and digits.
bool isValidKeyBase(std::string_view text);

} // namespace qel
