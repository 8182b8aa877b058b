#pragma once
// Tests of what only POSIX systems have (file modes, links, signals, two
// names that differ only in case) skip themselves on Windows and say why.

#include <gtest/gtest.h>

#ifdef _WIN32
#define QEL_POSIX_ONLY(reason) GTEST_SKIP() << "POSIX only: " << (reason)
#else
#define QEL_POSIX_ONLY(reason) static_cast<void>(0)
#endif
