#pragma once
// A disk that fills up: while a DiskFullAfter lives, no regular file this
// process writes can grow past the given number of bytes; the write that
// would take it further fails as it does on a full disk. POSIX only (the file
// size limit of the process); tests that use it skip on Windows.

#ifndef _WIN32
#include <csignal>
#include <sys/resource.h>
#endif

#include <cstddef>

namespace qel::test {

#ifndef _WIN32
class DiskFullAfter {
public:
    explicit DiskFullAfter(std::size_t bytes) {
        // The signal a process gets past its limit would end the test run.
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &m_old);
        struct rlimit limit = m_old;
        limit.rlim_cur = static_cast<rlim_t>(bytes);
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~DiskFullAfter() {
        ::setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }
    DiskFullAfter(const DiskFullAfter&) = delete;
    DiskFullAfter& operator=(const DiskFullAfter&) = delete;

private:
    struct rlimit m_old {};
    void (*m_oldHandler)(int) = SIG_DFL;
};
#endif

} // namespace qel::test
