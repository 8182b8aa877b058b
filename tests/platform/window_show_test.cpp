/*
 * Checks on Windows that choosing a program's start-up show state changes just the show command
 * and its flag.
 */
#include "platform/window_show.h"

#include <gtest/gtest.h>

namespace qel {
namespace {

#ifdef _WIN32
TEST(WindowShow, EachShowSetsItsShowCommandAndKeepsTheOtherFlags) {
    struct Case {
        WindowShow show;
        WORD command;
    };
    // A minimised program must not take the focus: SW_SHOWMINNOACTIVE, not SW_MINIMIZE.
    for (const Case& c : {Case{WindowShow::Hidden, 0}, Case{WindowShow::Normal, 1}, Case{WindowShow::Minimised, 7}}) {
        SCOPED_TRACE(c.command);
        STARTUPINFOW startup = {};
        startup.cb = sizeof startup;
        startup.dwFlags = STARTF_USESTDHANDLES;
        // Neither zero nor an expected command: with zero, a field left unset would pass for
        // Hidden.
        startup.wShowWindow = 99;
        setWindowShow(startup, c.show);
        EXPECT_EQ(startup.wShowWindow, c.command);
        // Windows ignores wShowWindow unless STARTF_USESHOWWINDOW is set.
        EXPECT_EQ(startup.dwFlags, static_cast<DWORD>(STARTF_USESTDHANDLES | STARTF_USESHOWWINDOW));
        EXPECT_EQ(startup.cb, sizeof startup);
    }
}
#endif

} // namespace
} // namespace qel
