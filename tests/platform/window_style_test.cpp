/*
 * Drives clsStyle against an in-memory window system, so that a style change can be read back as a
 * word, a z-order call or a message without a real window. A test binds a FakeClient through
 * Client(), writes through the property methods and inspects what FakeWindowSystem kept. Mouse
 * events run the other way: the bound style object is itself the client's sink, and the test calls
 * that sink directly. The fakes are declared before the style object because its destructor still
 * reaches the client to clear the sink.
 */
#include "platform/window_style.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <vector>

namespace qel {
namespace {

// Keeps the two words of each window and records everything else; like the
// real window system, it ignores calls on handle 0.
class FakeWindowSystem : public WindowSystem {
public:
    struct Pos {
        std::intptr_t insertAfter;
        std::uint32_t flags;
        bool operator==(const Pos&) const = default;
    };
    struct Message {
        WindowHandle window;
        std::uint32_t message;
        std::uintptr_t wParam;
        std::intptr_t lParam;
        bool operator==(const Message&) const = default;
    };

    // Reading through operator[] creates a zero entry for a word that was not set. A test that
    // finds words empty has therefore also shown that no word of a live handle was read.
    std::uint32_t styleWord(WindowHandle w, int index) override { return w ? words[w][index] : 0; }
    void setStyleWord(WindowHandle w, int index, std::uint32_t word) override {
        if (w) words[w][index] = word;
    }
    void setWindowPos(WindowHandle w, std::intptr_t insertAfter, std::uint32_t flags) override {
        // The handle is dropped after the zero check, so tests compare these calls by order,
        // insertAfter and flags alone.
        if (w) positions.push_back({insertAfter, flags});
    }
    void sendMessage(WindowHandle w, std::uint32_t m, std::uintptr_t wp, std::intptr_t lp) override {
        messages.push_back({w, m, wp, lp});
    }
    void releaseCapture() override { ++captureReleases; }
    ScreenPoint cursorPos() override { return cursor; }

    std::map<WindowHandle, std::map<int, std::uint32_t>> words;
    std::vector<Pos> positions;
    std::vector<Message> messages;
    int captureReleases = 0;
    ScreenPoint cursor{640, 480};
};

class FakeClient : public StyleClient {
public:
    explicit FakeClient(WindowHandle handle) : m_handle(handle) {}
    WindowHandle windowHandle() const override { return m_handle; }
    void setMouseSink(StyleMouseSink* s) override { sink = s; }
    // Public so that a test can check who is bound and also deliver mouse events as the client
    // would.
    StyleMouseSink* sink = nullptr;

private:
    WindowHandle m_handle;
};

constexpr WindowHandle WINDOW = 0x1234;
constexpr FakeWindowSystem::Pos REDRAW{0, 0x27};

// One row of the table-driven test. Getter and setter share an overloaded name, so each is wrapped
// in a lambda.
struct Property {
    const char* name;
    int wordIndex;
    std::uint32_t bits;
    std::function<void(clsStyle&, bool)> write;
    std::function<bool(clsStyle&)> read;
};

std::vector<Property> properties() {
    using S = clsStyle;
    return {
        {"ControlBox", winstyle::STYLE, 0x80000, [](S& s, bool v) { s.ControlBox(v); }, [](S& s) { return s.ControlBox(); }},
        {"MaxButton", winstyle::STYLE, 0x10000, [](S& s, bool v) { s.MaxButton(v); }, [](S& s) { return s.MaxButton(); }},
        {"MinButton", winstyle::STYLE, 0x20000, [](S& s, bool v) { s.MinButton(v); }, [](S& s) { return s.MinButton(); }},
        {"Sizable", winstyle::STYLE, 0x40000, [](S& s, bool v) { s.Sizable(v); }, [](S& s) { return s.Sizable(); }},
        {"Titlebar", winstyle::STYLE, 0xC00000, [](S& s, bool v) { s.Titlebar(v); }, [](S& s) { return s.Titlebar(); }},
        {"ToolWindow", winstyle::EX_STYLE, 0x80, [](S& s, bool v) { s.ToolWindow(v); }, [](S& s) { return s.ToolWindow(); }},
        {"WhatsThisButton", winstyle::EX_STYLE, 0x400, [](S& s, bool v) { s.WhatsThisButton(v); },
         [](S& s) { return s.WhatsThisButton(); }},
    };
}

TEST(ClsStyle, StyleWritesSetAndClearOnlyTheirBitsAndRedrawTheFrame) {
    for (const Property& p : properties()) {
        SCOPED_TRACE(p.name);
        // New fakes for each property keep positions down to that property's own two writes.
        FakeWindowSystem windows;
        FakeClient client(WINDOW);
        clsStyle style(windows);
        style.Client(&client);
        const std::uint32_t others = 0x10000000 | 0x1;  // bits nobody here owns
        windows.words[WINDOW][p.wordIndex] = others;

        EXPECT_FALSE(p.read(style));
        p.write(style, true);
        // For ControlBox the word goes from 0x10000001 to 0x10080001 and back.
        EXPECT_EQ(windows.words[WINDOW][p.wordIndex], others | p.bits);
        EXPECT_TRUE(p.read(style));
        p.write(style, false);
        EXPECT_EQ(windows.words[WINDOW][p.wordIndex], others);
        EXPECT_FALSE(p.read(style));
        // Two writes give two redraws; the three reads add none.
        EXPECT_EQ(windows.positions, (std::vector<FakeWindowSystem::Pos>{REDRAW, REDRAW}));
    }
}

TEST(ClsStyle, ClearingTheLastBitOfAWordStillWritesIt) {
    FakeWindowSystem windows;
    FakeClient client(WINDOW);
    clsStyle style(windows);
    style.Client(&client);
    style.ToolWindow(true);
    ASSERT_EQ(windows.words[WINDOW][winstyle::EX_STYLE], 0x80u);
    // The new word is 0, a value that must still be stored. Taking 0 for "nothing to write" would
    // leave 0x80 in place.
    style.ToolWindow(false);
    EXPECT_EQ(windows.words[WINDOW][winstyle::EX_STYLE], 0u);
    EXPECT_FALSE(style.ToolWindow());
}

TEST(ClsStyle, TitlebarIsEitherCaptionBit) {
    FakeWindowSystem windows;
    FakeClient client(WINDOW);
    clsStyle style(windows);
    style.Client(&client);
    windows.words[WINDOW][winstyle::STYLE] = 0xC00000;
    style.Titlebar(false);
    EXPECT_EQ(windows.words[WINDOW][winstyle::STYLE], 0u);
    // Clearing removes both bits, but either one alone is enough for the getter to answer true.
    for (std::uint32_t bit : {0x800000u, 0x400000u}) {
        windows.words[WINDOW][winstyle::STYLE] = bit;  // set by other means
        EXPECT_TRUE(style.Titlebar());
    }
}

TEST(ClsStyle, TopMostGoesThroughTheZOrderWithoutMovingOrSizing) {
    FakeWindowSystem windows;
    FakeClient client(WINDOW);
    clsStyle style(windows);
    style.Client(&client);
    style.TopMost(true);
    style.TopMost(false);
    EXPECT_EQ(windows.positions, (std::vector<FakeWindowSystem::Pos>{{-1, 3}, {-2, 3}}));
    EXPECT_FALSE(style.TopMost());
    // The fake does not derive the word from a z-order call, so the bit is put in by hand to show
    // that the getter reads EX_STYLE.
    windows.words[WINDOW][winstyle::EX_STYLE] = 0x8;
    EXPECT_TRUE(style.TopMost());
}

TEST(ClsStyle, BindingTakesTheHandleAndTheMouseAndChangesNothing) {
    FakeWindowSystem windows;
    FakeClient first(WINDOW), second(0x5678);
    {
        // The inner scope ends the style object's life before the last check on first.sink.
        clsStyle style(windows);
        EXPECT_EQ(style.hWnd(), 0u);
        EXPECT_FALSE(style.AutoDrag());
        EXPECT_FALSE(style.AutoSysMenu());
        style.Client(&first);
        EXPECT_EQ(style.hWnd(), WINDOW);
        EXPECT_EQ(first.sink, &style);
        style.Client(&second);
        EXPECT_EQ(style.hWnd(), 0x5678u);
        EXPECT_EQ(first.sink, nullptr);
        EXPECT_EQ(second.sink, &style);
        EXPECT_TRUE(windows.words.empty());
        EXPECT_TRUE(windows.positions.empty());

        style.Client(nullptr);
        EXPECT_EQ(style.hWnd(), 0u);
        EXPECT_EQ(second.sink, nullptr);
        style.Titlebar(true);  // no client: no effect anywhere
        EXPECT_FALSE(style.Titlebar());
        EXPECT_TRUE(windows.words.empty());
        style.Client(&first);
    }
    EXPECT_EQ(first.sink, nullptr);  // released: the events no longer reach it
}

TEST(ClsStyle, MouseDragsAndOpensTheSystemMenuOnlyWhenAsked) {
    FakeWindowSystem windows;
    FakeClient client(WINDOW);
    clsStyle style(windows);
    style.Client(&client);
    for (int button : {LEFT_BUTTON, RIGHT_BUTTON, MIDDLE_BUTTON}) {
        client.sink->clientMouseDown(button);
        client.sink->clientMouseUp(button);
    }
    EXPECT_TRUE(windows.messages.empty());
    EXPECT_EQ(windows.captureReleases, 0);

    style.AutoDrag(true);
    style.AutoSysMenu(true);
    // Each button is used with the wrong event here: dragging needs a left press, the menu a right
    // release.
    client.sink->clientMouseDown(RIGHT_BUTTON);
    client.sink->clientMouseUp(LEFT_BUTTON);
    EXPECT_TRUE(windows.messages.empty());

    client.sink->clientMouseDown(LEFT_BUTTON);
    EXPECT_EQ(windows.captureReleases, 1);
    windows.cursor = {-3, 700};  // a monitor left of the primary one
    client.sink->clientMouseUp(RIGHT_BUTTON);
    // The menu position packs y into the high 16 bits and x into the low ones: 700 << 16 is
    // 0x02BC0000 and -3 cut to 16 bits is 0xFFFD, together 0x02BCFFFD. Without the cut, the sign
    // bits of x would overwrite y.
    EXPECT_EQ(windows.messages,
              (std::vector<FakeWindowSystem::Message>{{WINDOW, 0xA1, 2, 0}, {WINDOW, 0x313, 0, (700 << 16) | 0xFFFD}}));
}

TEST(ClsStyle, ShowSysMenuIgnoresPositionsOutsideTheScreenRange) {
    FakeWindowSystem windows;
    FakeClient client(WINDOW);
    clsStyle style(windows);
    style.Client(&client);
    // Cut to 16 bits, 40000 would come out as -25536, so a coordinate beyond -32768 to 32767 is
    // refused rather than wrapped.
    style.ShowSysMenu(40000, 10);
    style.ShowSysMenu(10, -40000);
    EXPECT_TRUE(windows.messages.empty());
    style.ShowSysMenu(32767, -32768);
    ASSERT_EQ(windows.messages.size(), 1u);
    // The limits themselves are accepted: 32767 is 0x7FFF in the low half, -32768 is 0x8000 in the
    // high half. The cast compares 32 bits only, whatever the width and sign of lParam.
    EXPECT_EQ(static_cast<std::uint32_t>(windows.messages[0].lParam), 0x80007FFFu);
}

} // namespace
} // namespace qel
