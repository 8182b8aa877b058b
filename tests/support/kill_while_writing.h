#pragma once
// A crash at a random moment, many times over: a child process runs a writer
// in a loop and is killed (SIGKILL, as a power cut or the task manager would)
// after a random wait; the test then looks at what the writer left. POSIX
// only; tests that use it skip on Windows.

#include <functional>
#include <random>

#ifndef _WIN32
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace qel::test {

// Kills per writer: enough to land inside every step of a save many times,
// few enough that a writer's run stays within seconds.
inline constexpr int KILL_ROUNDS = 300;

#ifndef _WIN32
// Runs `write` over and over in a fresh child for each of `rounds` rounds,
// kills it after up to `maxWaitMicroseconds`, then calls `check(round)` in
// this process. `write` must not report test failures: it runs in the child.
inline void killWhileWriting(int rounds, const std::function<void()>& write, const std::function<void(int)>& check,
                             int maxWaitMicroseconds = 3000, unsigned seed = 1917) {
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> wait(0, maxWaitMicroseconds);
    for (int round = 0; round < rounds; ++round) {
        const pid_t child = ::fork();
        if (child == 0) {
            for (;;) write();
        }
        if (child < 0) return;
        ::usleep(static_cast<useconds_t>(wait(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        check(round);
    }
}
#endif

} // namespace qel::test
