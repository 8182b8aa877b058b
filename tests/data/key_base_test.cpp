/*
 * Checks where resolveKeyBase takes its value from: the environment variable first, then the
 * settings store, then a built-in default. A null store is allowed and skips the middle step. Each
 * test holds a KeyBaseEnvironment, so a variable set on the developer's machine cannot change the
 * result.
 */
#include "data/key_base.h"

#include "platform/settings_store.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

namespace qel {
namespace {

#ifdef _WIN32
// An empty value removes the variable.
void setenv(const char* name, const char* value, int) { _putenv_s(name, value); }
void unsetenv(const char* name) { _putenv_s(name, ""); }
#endif

// Sets or clears QELVANE_KEY_BASE for one test and puts back what was there.
class KeyBaseEnvironment {
public:
    // The old value is copied into a string because the pointer from getenv may not survive the
    // setenv that follows.
    explicit KeyBaseEnvironment(const char* value) {
        if (const char* old = std::getenv(KEY_BASE_ENVIRONMENT)) m_old = old;
        if (value) setenv(KEY_BASE_ENVIRONMENT, value, 1);
        else unsetenv(KEY_BASE_ENVIRONMENT);
    }
    ~KeyBaseEnvironment() {
        if (m_old) setenv(KEY_BASE_ENVIRONMENT, m_old->c_str(), 1);
        else unsetenv(KEY_BASE_ENVIRONMENT);
    }

private:
    std::optional<std::string> m_old;
};

TEST(KeyBase, EnvironmentOverridesTheSettingWhichOverridesTheDefault) {
    MemorySettingsStore store;
    KeyBaseEnvironment unset(nullptr);
    auto fallback = resolveKeyBase(nullptr);
    ASSERT_TRUE(fallback.ok());
    EXPECT_TRUE(isValidKeyBase(*fallback));
    EXPECT_EQ(*resolveKeyBase(&store), *fallback);

    store.set("QELManager", "Settings", "datakeybase", "Settings0000000000001");
    EXPECT_EQ(*resolveKeyBase(&store), "Settings0000000000001");

    // Destroyed before `unset`, so the variable is first cleared again and then given back its
    // value from before the test.
    KeyBaseEnvironment set("Environment0000000002");
    EXPECT_EQ(*resolveKeyBase(&store), "Environment0000000002");
    EXPECT_EQ(*resolveKeyBase(nullptr), "Environment0000000002");
}

TEST(KeyBase, AMalformedValueIsRefusedWithoutBeingRepeated) {
    MemorySettingsStore store;
    KeyBaseEnvironment unset(nullptr);
    // The last two have the same 21 characters as the accepted values above, so they fail on their
    // content. The split literal keeps the zeros out of the \xFC escape.
    for (const char* bad : {"short", "Twenty2Characters0000x", "With space 0000000000", "Umlaut\xFC" "00000000000000"}) {
        SCOPED_TRACE(bad);
        store.set("QELManager", "Settings", KEY_BASE_SETTING, bad);
        auto result = resolveKeyBase(&store);
        ASSERT_FALSE(result.ok());
        EXPECT_NE(result.error().message.find(KEY_BASE_SETTING), std::string::npos);
        EXPECT_EQ(result.error().message.find(bad), std::string::npos);
    }
}

} // namespace
} // namespace qel
