#pragma once

#include "key_state.h"

#include <QObject>

namespace qel {

// Installed on the application: turns Qt key events into the key state that
// the video and splash waits poll.
class KeyEventFilter : public QObject {
    Q_OBJECT
public:
    explicit KeyEventFilter(KeyState& keys, QObject* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    KeyState& m_keys;
};

} // namespace qel
