#pragma once
// The guard against a second running copy of the program. The first copy
// holds the lock for its whole run; a copy that cannot take it is the second.

namespace qel {

class InstanceLock {
public:
    virtual ~InstanceLock() = default;
    // Takes the lock for this run. False when another running copy holds it.
    // Taking it again in the same run succeeds.
    virtual bool tryAcquire() = 0;
};

} // namespace qel
