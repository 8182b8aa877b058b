/*
 * Picks the data-file key base from the first source that applies and puts it through one check
 * whatever the source, so a caller gets either a well-formed text or an error.
 */
#include "data/key_base.h"

#include "platform/settings_store.h"

#include <cctype>
#include <cstdlib>

namespace qel {

namespace {

// The build's default (QEL_DEFAULT_KEY_BASE in src/data/CMakeLists.txt). It only
// keeps casual readers out of the data files.
constexpr std::string_view DEFAULT_KEY_BASE = QEL_DEFAULT_KEY_BASE;
constexpr std::string_view SETTINGS_APP = "QELManager";
constexpr std::string_view SETTINGS_SECTION = "Settings";

} // namespace

bool isValidKeyBase(std::string_view text) {
    if (text.size() != 21) return false;
    // Read as unsigned char because std::isalnum does not accept negative values; the test against
    // 127 keeps out accented letters that a locale might count as alphabetic.
    for (unsigned char c : text) {
        if (c > 127 || !std::isalnum(c)) return false;
    }
    return true;
}

Result<std::string> resolveKeyBase(const SettingsStore* store) {
    std::string value;
    std::string source;
    // A malformed value here ends in the error below; it does not fall through to the setting or
    // the default.
    if (const char* env = std::getenv(KEY_BASE_ENVIRONMENT); env != nullptr && *env != '\0') {
        value = env;
        source = std::string("the environment variable ") + KEY_BASE_ENVIRONMENT;
    } else if (store != nullptr) {
        value = store->get(SETTINGS_APP, SETTINGS_SECTION, KEY_BASE_SETTING, DEFAULT_KEY_BASE);
        source = std::string("the setting ") + KEY_BASE_SETTING;
    } else {
        value = std::string(DEFAULT_KEY_BASE);
    }
    if (!isValidKeyBase(value)) {
        return ReadError{source, 0, "The data-file key base in " + source + " must be 21 letters and digits."};
    }
    return value;
}

} // namespace qel
