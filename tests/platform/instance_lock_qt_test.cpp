#include "platform/QtInstanceLock.h"

#include <QDateTime>
#include <QFile>
#include <QLockFile>
#include <gtest/gtest.h>

#include <csignal>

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

// A crash between creating the lock file and writing it leaves it empty; a
// damaged disk leaves junk. Neither may block every later start.
TEST(QtInstanceLock, ALockFileNamingNoProcessIsTakenOverWhenNobodyHoldsIt) {
    struct Case {
        const char* name;
        QByteArray content;
        qint64 ageMs;      // how long ago the file was last written
        bool heldByACopy;  // a running copy holds the lock (its file damaged afterwards)
        bool taken;
    } cases[] = {
        {"empty", "", 60'000, false, true},
        {"garbled", "not a lock\n", 60'000, false, true},
        {"binary junk", QByteArray("\x00\xff\x13\x37", 4), 60'000, false, true},
        {"being written this instant", "", 0, false, false},
        {"garbled under a running copy", "junk", 60'000, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString name = uniqueName("unreadable");
        QString path;
        {
            QtInstanceLock probe(name);
            path = probe.filePath();
        }
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        pid_t holder = -1;
        if (c.heldByACopy) {
            holder = ::fork();
            ASSERT_GE(holder, 0);
            if (holder == 0) {
                QLockFile held(path);
                char ok = held.tryLock(0) ? 1 : 0;
                (void)::write(ready[1], &ok, 1);
                ::pause();
                ::_exit(0);
            }
            char ok = 0;
            ASSERT_EQ(::read(ready[0], &ok, 1), 1);
            ASSERT_EQ(ok, 1);
        }
        ::close(ready[0]);
        ::close(ready[1]);
        {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(c.content);
            file.flush();
            file.setFileTime(QDateTime::currentDateTime().addMSecs(-c.ageMs), QFileDevice::FileModificationTime);
        }
        {
            QtInstanceLock lock(name);
            EXPECT_EQ(lock.tryAcquire(), c.taken);
        }
        if (holder > 0) {
            ::kill(holder, SIGKILL);
            ::waitpid(holder, nullptr, 0);
        }
        QFile::remove(path);
    }
}

} // namespace
} // namespace qel
