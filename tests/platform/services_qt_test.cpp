/*
 * Checks three services that use Qt types: running a program and waiting for it, turning key
 * events into KeyState, and converting between QString and Windows-1252 bytes.
 */
#include "platform/KeyEventFilter.h"
#include "platform/QtProcessRunner.h"
#include "platform/win1252.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <gtest/gtest.h>

namespace qel {
namespace {

TEST(QtProcessRunner, ReportsEndTimeoutAndStartFailure) {
    QtProcessRunner runner;
    EXPECT_EQ(runner.runAndWait("/bin/sh", {"-c", "exit 3"}, WindowShow::Hidden, 10000), ProcessRunner::WAIT_ENDED);
    EXPECT_EQ(runner.runAndWait("/bin/sleep", {"1"}, WindowShow::Hidden, 50), ProcessRunner::WAIT_TIMEOUT);
    int missing = runner.runAndWait("/no/such/program", {}, WindowShow::Hidden, 1000);
    EXPECT_LT(missing, 0);
    // A failed start is negative too, yet must stay distinct from WAIT_FAILED so that a caller can
    // tell the two apart.
    EXPECT_NE(missing, ProcessRunner::WAIT_FAILED);
    // Arguments reach the program as they are: no shell ever sees them.
    EXPECT_EQ(runner.runAndWait("/bin/test", {"a;b", "=", "a;b"}, WindowShow::Hidden, 10000),
              ProcessRunner::WAIT_ENDED);
}

TEST(KeyEventFilter, FeedsSpaceAndEscapeIntoTheKeyState) {
    int argc = 1;
    char arg0[] = "test";
    char* argv[] = {arg0};
    QCoreApplication app(argc, argv);
    KeyState keys;
    KeyEventFilter filter(keys);
    QObject target;
    // An event filter sees the target's events before the target does. sendEvent delivers at once,
    // so the state can be checked on the next line and the events may live on the stack.
    target.installEventFilter(&filter);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(&target, &press);
    EXPECT_TRUE(keys.isDown(Key::Escape));
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(&target, &release);
    EXPECT_FALSE(keys.isDown(Key::Escape));
    EXPECT_FALSE(keys.isDown(Key::Space));

    // A key let go while another program has the focus sends no release.
    QKeyEvent held(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier);
    QCoreApplication::sendEvent(&target, &held);
    QEvent deactivate(QEvent::ApplicationDeactivate);
    QCoreApplication::sendEvent(&target, &deactivate);
    // Space was never polled while down, so deactivation must drop the unseen press too, not just
    // the held state.
    EXPECT_FALSE(keys.isDown(Key::Space));
}

TEST(Win1252, ConvertsTheHighControlRangeBothWays) {
    // Byte 0x80 is the euro sign, U+20AC. Byte 0x81 has no character in Windows-1252 and maps to
    // U+0081, so it survives the way back.
    const std::string bytes = "\x80 \x9C \xFC \x81";
    QString text = fromWin1252(bytes);
    EXPECT_EQ(text, QString::fromUtf8("€ œ ü \u0081"));
    EXPECT_EQ(toWin1252(text), bytes);
    EXPECT_EQ(toWin1252(QString::fromUtf8("日")), "?");
}

} // namespace
} // namespace qel
