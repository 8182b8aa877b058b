#include "platform/regional_settings.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <locale>
#include <stdexcept>
#endif

namespace qel {

char userDecimalSeparator() {
#ifdef _WIN32
    char buffer[8] = {};
    if (GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, buffer, sizeof buffer) > 1) return buffer[0];
    return '.';
#else
    // The user's locale from the environment (LC_ALL, LC_NUMERIC, LANG), as
    // the desktop's own programs take it; a name the system does not know
    // leaves the point.
    try {
        const char separator = std::use_facet<std::numpunct<char>>(std::locale("")).decimal_point();
        return separator != '\0' ? separator : '.';
    } catch (const std::runtime_error&) {
        return '.';
    }
#endif
}

} // namespace qel
