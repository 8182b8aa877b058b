/*
 * Checks that userDecimalSeparator follows LC_ALL, giving a comma under German or French and a
 * point under "C" or a locale the system does not know.
 */
#include "platform/regional_settings.h"

#include "support/posix_only.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <locale>
#include <optional>
#include <string>

namespace qel {
namespace {

#ifndef _WIN32
// Sets LC_ALL for one test and puts back what was there.
class LocaleEnvironment {
public:
    explicit LocaleEnvironment(const char* name) {
        // Copied into a string because the setenv below may invalidate the pointer getenv
        // returned.
        if (const char* old = std::getenv("LC_ALL")) m_old = old;
        setenv("LC_ALL", name, 1);
    }
    ~LocaleEnvironment() {
        if (m_old)
            setenv("LC_ALL", m_old->c_str(), 1);
        else
            unsetenv("LC_ALL");
    }

private:
    // Empty means LC_ALL was not set, so the destructor removes it instead of setting it to "".
    std::optional<std::string> m_old;
};

bool localeInstalled(const char* name) {
    try {
        // The constructor throws std::runtime_error for a name the system has no locale for.
        std::locale locale(name);
        return true;
    } catch (const std::runtime_error&) {
        return false;
    }
}

#endif

TEST(RegionalSettings, TakesTheUsersSeparatorAndFallsBackToThePoint) {
    QEL_POSIX_ONLY("the separator follows the locale environment; Windows keeps it in the user's regional settings");
#ifndef _WIN32
    {
        LocaleEnvironment c("C");
        EXPECT_EQ(userDecimalSeparator(), '.');
    }
    {
        LocaleEnvironment unknown("xx_NOWHERE.UTF-8");
        EXPECT_EQ(userDecimalSeparator(), '.');
    }
    for (const char* comma : {"de_DE.UTF-8", "fr_FR.UTF-8"}) {
        if (!localeInstalled(comma)) continue;
        LocaleEnvironment german(comma);
        EXPECT_EQ(userDecimalSeparator(), ',') << comma;
    }
#endif
}

} // namespace
} // namespace qel
