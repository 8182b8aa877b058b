#include "platform/QtInstanceLock.h"

#include <QFile>
#include <QLockFile>
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

namespace qel {
namespace {

QString uniqueName(const char* what) {
    return QStringLiteral("qelvane-test-%1-%2.lock").arg(QString::fromLatin1(what)).arg(::getpid());
}

TEST(QtInstanceLock, TheFirstHolderKeepsItUntilItEnds) {
    const QString name = uniqueName("held");
    {
        QtInstanceLock first(name);
        ASSERT_TRUE(first.tryAcquire());
        EXPECT_TRUE(first.tryAcquire());  // asking again in the same run
        QtInstanceLock second(name);
        EXPECT_FALSE(second.tryAcquire());
    }
    // The first copy has ended: the next one starts.
    QtInstanceLock next(name);
    EXPECT_TRUE(next.tryAcquire());
}

TEST(QtInstanceLock, ALockLeftByACopyThatDiedIsTakenOver) {
    const QString name = uniqueName("stale");
    QString path;
    {
        QtInstanceLock probe(name);
        path = probe.filePath();
    }
    // A copy that takes the lock and dies without releasing it.
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        QLockFile held(path);
        held.tryLock(0);
        ::_exit(held.error() == QLockFile::NoError ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ASSERT_TRUE(QFile::exists(path));

    QtInstanceLock lock(name);
    EXPECT_TRUE(lock.tryAcquire());
}

} // namespace
} // namespace qel
