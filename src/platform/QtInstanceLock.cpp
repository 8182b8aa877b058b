#include "QtInstanceLock.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace qel {

QtInstanceLock::QtInstanceLock(const QString& name) {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty()) folder = QDir::tempPath();
    QDir().mkpath(folder);
    m_path = QDir(folder).filePath(name);
    m_lock = std::make_unique<QLockFile>(m_path);
    // Staleness is decided by whether the owning process still runs, never by age:
    // a copy that has run for days still holds its lock.
    m_lock->setStaleLockTime(0);
}

namespace {

// A copy that is starting writes its process into the lock file at once;
// a lock file still without one after this long was left by a copy that died
// between creating and writing it.
constexpr qint64 UNWRITTEN_LOCK_MS = 1000;

} // namespace

bool QtInstanceLock::holdsNoReadableOwner() const {
    qint64 pid = 0;
    QString host;
    QString application;
    if (m_lock->getLockInfo(&pid, &host, &application)) return false;
    const QDateTime written = QFileInfo(m_path).lastModified();
    return written.isValid() && written.msecsTo(QDateTime::currentDateTime()) > UNWRITTEN_LOCK_MS;
}

bool QtInstanceLock::tryAcquire() {
    if (m_held) return true;
    m_held = m_lock->tryLock(0);
    // An empty or garbled lock file names no process, so it is never found
    // stale by its owner; it is taken over when no running copy holds it
    // (removing it fails while one does).
    if (!m_held && m_lock->error() == QLockFile::LockFailedError && holdsNoReadableOwner() &&
        m_lock->removeStaleLockFile())
        m_held = m_lock->tryLock(0);
    return m_held;
}

} // namespace qel
