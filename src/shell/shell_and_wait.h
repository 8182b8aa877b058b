#pragma once
// Starting another program from a command line and waiting for its end, for
// steps that can go on only once that program's work is done.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qel {

class ProcessRunner;

// Window styles of a started program, as command lines are given them.
namespace execmode {
inline constexpr std::int32_t HIDE = 0;
inline constexpr std::int32_t NORMAL_FOCUS = 1;
inline constexpr std::int32_t MINIMIZED_FOCUS = 2;
inline constexpr std::int32_t MAXIMIZED_FOCUS = 3;
inline constexpr std::int32_t NORMAL_NO_FOCUS = 4;
inline constexpr std::int32_t MINIMIZED_NO_FOCUS = 6;
} // namespace execmode

// Starts `JobToDo` and waits at most `TimeOut` ms for it (-1: without a
// limit). The caller is blocked for the whole wait. Returns 0 when the program
// has ended, 258 when it is still running at the time-out (it keeps running),
// or 0x80040000 plus the start failure's error number (a negative number)
// when nothing was started.
//
// The command line is split into the program and its arguments by the
// Windows rules and started directly; no shell ever reads it, so nothing in
// it can chain or redirect commands. A program given with a folder may use
// "\" and any letter case.
std::int32_t ShellAndWait(ProcessRunner& runner, std::string_view JobToDo, std::int32_t ExecMode = execmode::HIDE,
                          std::int32_t TimeOut = -1);

// Splits a command line as Windows programs do: blanks separate the words,
// double quotes group them, and backslashes are literal except in front of a
// quote ("2n" of them give n and a grouping quote, "2n+1" give n and a quote).
std::vector<std::string> splitCommandLine(std::string_view commandLine);

} // namespace qel
