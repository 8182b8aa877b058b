#pragma once

#include "instance_lock.h"

#include <QLockFile>
#include <QString>

#include <memory>

namespace qel {

// A lock file in the user's runtime folder (the temporary folder where there
// is none). A lock left behind by a copy that crashed names a process that no
// longer runs, or (a crash while it was being written) names none; either is
// taken over.
class QtInstanceLock : public InstanceLock {
public:
    // `name` is the lock file's name; the program passes its own.
    explicit QtInstanceLock(const QString& name = QStringLiteral("qelvane.lock"));
    bool tryAcquire() override;

    QString filePath() const { return m_path; }

private:
    bool holdsNoReadableOwner() const;

    QString m_path;
    std::unique_ptr<QLockFile> m_lock;
    bool m_held = false;
};

} // namespace qel
