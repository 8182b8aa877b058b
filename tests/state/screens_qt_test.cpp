/*
 * Checks how Screens creates widgets on demand, keeps one of each type and forgets them on unload.
 * The probe widget reports its load and unload hooks to counters owned by the fixture, which
 * outlive the widgets. Records are kept apart from the windows and survive unloading.
 */
#include "state/Screens.h"

#include "platform/key_state.h"
#include "platform/settings_store.h"
#include "platform/sound_channel.h"
#include "platform/registry.h"
#include "platform/runtime_log.h"
#include "state/shared_state.h"
#include "support/qt_screen_test.h"
#include "support/test_context.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace qel {
namespace {

struct Counters {
    int loads = 0;
    int unloads = 0;
};
// Screens builds a widget from the AppContext alone, so the counters cannot be passed in; SetUp
// must set this pointer before a ProbeScreen is loaded.
Counters* g_counters = nullptr;

class ProbeScreen : public QWidget {
public:
    explicit ProbeScreen(AppContext&) {}
    void Form_Load() { ++g_counters->loads; }
    void Form_Unload() { ++g_counters->unloads; }
    // Tells instances apart: a new widget starts at 0, so a 5 read back means the same object.
    int marks = 0;
};

// Has neither Form_Load nor Form_Unload, so Screens must accept a widget without these hooks.
class PlainScreen : public QWidget {
public:
    explicit PlainScreen(AppContext&) {}
};

class ScreensTest : public test::QtScreenTest {
protected:
    void SetUp() override { g_counters = &counters; }
    void TearDown() override { g_counters = nullptr; }

    Counters counters;
    test::TestContext t;
    AppContext& context = t.context;
};

TEST_F(ScreensTest, LoadsOnceAndUnloadStartsAfresh) {
    Screens screens(context);
    EXPECT_FALSE(screens.isLoaded<ProbeScreen>());
    screens.get<ProbeScreen>().marks = 5;
    EXPECT_EQ(screens.get<ProbeScreen>().marks, 5);
    EXPECT_EQ(counters.loads, 1);

    screens.unload<ProbeScreen>();
    EXPECT_EQ(counters.unloads, 1);
    EXPECT_FALSE(screens.isLoaded<ProbeScreen>());
    EXPECT_EQ(screens.get<ProbeScreen>().marks, 0);
    EXPECT_EQ(counters.loads, 2);
}

TEST_F(ScreensTest, UnloadAllForgetsEveryScreenAndAbsentOnesAreIgnored) {
    Screens screens(context);
    // Nothing is loaded yet; unloading an absent screen must do nothing.
    screens.unload<PlainScreen>();
    screens.get<ProbeScreen>();
    screens.get<PlainScreen>();
    screens.unloadAll();
    EXPECT_FALSE(screens.isLoaded<ProbeScreen>());
    EXPECT_FALSE(screens.isLoaded<PlainScreen>());
    EXPECT_EQ(counters.unloads, 1);
}

TEST_F(ScreensTest, AScreenDeletedElsewhereCountsAsUnloaded) {
    Screens screens(context);
    // The widget is destroyed behind the back of Screens, which must then return null and not a
    // dangling pointer.
    delete &screens.get<PlainScreen>();
    EXPECT_EQ(screens.find<PlainScreen>(), nullptr);
}

TEST_F(ScreensTest, AScreensRecordOutlivesItsWindows) {
    struct Record {
        std::string kept;
    };
    Screens screens(context);
    screens.record<Record>().kept = "Welcome to Estree-Blanche";
    screens.get<ProbeScreen>();
    screens.unload<ProbeScreen>();
    screens.unloadAll();
    EXPECT_EQ(screens.record<Record>().kept, "Welcome to Estree-Blanche");
    // Repeated requests return the same object, not equal copies.
    EXPECT_EQ(&screens.record<Record>(), &screens.record<Record>());
}

} // namespace
} // namespace qel
