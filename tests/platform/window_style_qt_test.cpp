/*
 * Checks that Win32-style window words, set through a style object, come out as Qt window flags on
 * a live widget, and that the widget's mouse events reach a listener. QtStyleClient ties the
 * widget to the style object, while QtWindowSystem translates between words and flags and works on
 * widgets by handle. Where a client is used, the screen is declared before it and so outlives it.
 */
#include "platform/QtStyleClient.h"
#include "platform/QtWindowSystem.h"
#include "support/qt_screen_test.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace qel {
namespace {

class QtWindowStyle : public test::QtScreenTest {};

// A screen as the program makes them: no frame, not in the task bar.
std::unique_ptr<QWidget> makeScreen() {
    // The screen has no parent, so the unique_ptr is its only owner.
    auto screen = std::make_unique<QWidget>(nullptr, Qt::Tool | Qt::FramelessWindowHint);
    screen->setGeometry(100, 80, 400, 300);
    screen->show();
    return screen;
}

TEST_F(QtWindowStyle, FrameChangesBecomeWindowFlagsAndKeepTheWindowWhereItWas) {
    auto screen = makeScreen();
    QtWindowSystem windows;
    QtStyleClient client(screen.get());
    clsStyle style(windows);
    style.Client(&client);
    // The style object has a window to speak of only once Client has been called.
    EXPECT_EQ(style.hWnd(), QtWindowSystem::handleOf(screen.get()));
    const QRect before = screen->geometry();

    // The words are read from the flags the screen was made with.
    EXPECT_FALSE(style.Titlebar());
    EXPECT_TRUE(style.ToolWindow());
    EXPECT_EQ(screen->windowFlags(), Qt::Tool | Qt::FramelessWindowHint);  // reading changed nothing

    style.Titlebar(true);
    style.ControlBox(true);
    style.ToolWindow(false);
    EXPECT_TRUE(style.Titlebar());
    EXPECT_TRUE(style.ControlBox());
    EXPECT_FALSE(style.ToolWindow());
    Qt::WindowFlags flags = screen->windowFlags();
    EXPECT_FALSE(flags.testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowSystemMenuHint));
    // The type bits are compared as a whole because Qt::Tool contains the Qt::Window bit;
    // testFlag(Qt::Window) would be true for both.
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Window);

    style.TopMost(true);
    EXPECT_TRUE(style.TopMost());
    EXPECT_TRUE(screen->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    style.TopMost(false);
    EXPECT_FALSE(style.TopMost());
    EXPECT_FALSE(screen->windowFlags().testFlag(Qt::WindowStaysOnTopHint));

    // Qt hides a widget when its window flags are changed, so the screen has to be shown again
    // afterwards, and at its old place.
    EXPECT_TRUE(screen->isVisible());
    EXPECT_EQ(screen->geometry(), before);
}

TEST_F(QtWindowStyle, FlagsAndWordsAgreeBothWays) {
    struct Case {
        std::uint32_t style;
        std::uint32_t exStyle;
    };
    const Case cases[] = {
        {0, 0},
        {winstyle::CAPTION | winstyle::SYSMENU | winstyle::MINIMIZEBOX | winstyle::MAXIMIZEBOX | winstyle::THICKFRAME, 0},
        {winstyle::CAPTION | winstyle::SYSMENU, winstyle::EX_TOOLWINDOW | winstyle::EX_CONTEXTHELP},
        {winstyle::BORDER | winstyle::THICKFRAME, winstyle::EX_TOPMOST},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        // The pair of zeros is the delicate case: a bare Qt::Window reads as fully decorated, as
        // checked below, so for no words at all the flags returned must differ from it.
        Qt::WindowFlags flags = QtWindowSystem::flagsFromWords(c.style, c.exStyle, Qt::Window);
        EXPECT_EQ(QtWindowSystem::styleFromFlags(flags), c.style);
        EXPECT_EQ(QtWindowSystem::exStyleFromFlags(flags), c.exStyle);
    }
    // Flags that the words do not speak of are kept.
    Qt::WindowFlags kept = QtWindowSystem::flagsFromWords(0, 0, Qt::Window | Qt::WindowDoesNotAcceptFocus);
    EXPECT_TRUE(kept.testFlag(Qt::WindowDoesNotAcceptFocus));
    // A plain window is fully decorated.
    EXPECT_EQ(QtWindowSystem::styleFromFlags(Qt::Window),
              winstyle::CAPTION | winstyle::SYSMENU | winstyle::MINIMIZEBOX | winstyle::MAXIMIZEBOX |
                  winstyle::THICKFRAME);
}

TEST_F(QtWindowStyle, AClosedScreensHandleDoesNothing) {
    QtWindowSystem windows;
    WindowHandle handle;
    {
        auto screen = makeScreen();
        handle = QtWindowSystem::handleOf(screen.get());
        windows.setStyleWord(handle, winstyle::STYLE, winstyle::CAPTION);
        EXPECT_EQ(windows.styleWord(handle, winstyle::STYLE), winstyle::CAPTION);
    }
    // The widget is gone, so its old handle has to read as 0 rather than lead to a destroyed
    // object.
    EXPECT_EQ(windows.styleWord(handle, winstyle::STYLE), 0u);
    // There is nothing to compare after these two calls; they pass by returning normally.
    windows.setWindowPos(handle, winstyle::TOPMOST, winstyle::NOSIZE | winstyle::NOMOVE);
    windows.sendMessage(handle, winstyle::NCLBUTTONDOWN, winstyle::HT_CAPTION, 0);
    EXPECT_EQ(windows.styleWord(0, winstyle::STYLE), 0u);
}

// Keeps the button numbers in order of arrival, presses and releases apart, so a test sees which
// events came and that no others did.
class RecordingSink : public StyleMouseSink {
public:
    void clientMouseDown(int button) override { downs.push_back(button); }
    void clientMouseUp(int button) override { ups.push_back(button); }
    std::vector<int> downs, ups;
};


TEST_F(QtWindowStyle, TheScreensOwnMouseEventsReachTheSinkAndStillReachTheScreen) {
    auto screen = makeScreen();
    // The screen is the parent and deletes the button, hence the bare pointer.
    auto* button = new QPushButton(QStringLiteral("OK"), screen.get());
    int clicked = 0;
    QObject::connect(button, &QPushButton::clicked, [&] { ++clicked; });
    QtStyleClient client(screen.get());
    RecordingSink sink;
    client.setMouseSink(&sink);

    mouse(screen.get(), QEvent::MouseButtonPress, Qt::LeftButton, QPointF(5, 5));
    mouse(screen.get(), QEvent::MouseButtonRelease, Qt::RightButton, QPointF(5, 5));
    mouse(button, QEvent::MouseButtonPress, Qt::LeftButton, QPointF(5, 5));  // a control's own press is not the screen's
    mouse(button, QEvent::MouseButtonRelease, Qt::LeftButton, QPointF(5, 5));
    // There is one entry only: the press on the button is not added, though it still leads to the
    // click counted below.
    EXPECT_EQ(sink.downs, std::vector<int>{LEFT_BUTTON});
    EXPECT_EQ(sink.ups, std::vector<int>{RIGHT_BUTTON});
    EXPECT_EQ(clicked, 1);

    // sink is declared after client and so is destroyed first; detaching it leaves the client no
    // pointer to a dead object. The next press shows that nothing arrives any more.
    client.setMouseSink(nullptr);
    mouse(screen.get(), QEvent::MouseButtonPress, Qt::LeftButton, QPointF(5, 5));
    EXPECT_EQ(sink.downs.size(), 1u);
}

TEST_F(QtWindowStyle, DraggingAndTheSystemMenuLeaveTheScreenInPlace) {
    auto screen = makeScreen();
    QtWindowSystem windows;
    QtStyleClient client(screen.get());
    clsStyle style(windows);
    style.Client(&client);
    style.AutoDrag(true);
    style.AutoSysMenu(true);
    const QRect before = screen->geometry();
    // With both automatic actions switched on, a press with no movement after it must neither
    // shift nor hide the screen.
    mouse(screen.get(), QEvent::MouseButtonPress, Qt::LeftButton, QPointF(5, 5));
    mouse(screen.get(), QEvent::MouseButtonRelease, Qt::RightButton, QPointF(5, 5));
    EXPECT_EQ(screen->geometry(), before);
    EXPECT_TRUE(screen->isVisible());
}

} // namespace
} // namespace qel
