#include "QtInstanceLock.h"

#include <QDir>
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

bool QtInstanceLock::tryAcquire() {
    if (m_held) return true;
    m_held = m_lock->tryLock(0);
    return m_held;
}

} // namespace qel
