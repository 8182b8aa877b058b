/*
 * Feeds the key presses and releases Qt delivers into a shared KeyState, reduced to space, escape
 * and one value for the rest. It only observes: the event then takes its usual way.
 */
#include "KeyEventFilter.h"

#include <QKeyEvent>

namespace qel {

namespace {

Key keyOf(int qtKey) {
    switch (qtKey) {
    case Qt::Key_Space: return Key::Space;
    case Qt::Key_Escape: return Key::Escape;
    default: return Key::Other;
    }
}

} // namespace

KeyEventFilter::KeyEventFilter(KeyState& keys, QObject* parent) : QObject(parent), m_keys(keys) {}

bool KeyEventFilter::eventFilter(QObject* watched, QEvent* event) {
    // Keys let go while another program has the focus send no release here.
    if (event->type() == QEvent::ApplicationDeactivate) m_keys.clear();
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
        auto* keyEvent = static_cast<QKeyEvent*>(event);
        // A held key repeats as release and press pairs; counting them would make it look let go
        // in between.
        if (!keyEvent->isAutoRepeat()) {
            Key key = keyOf(keyEvent->key());
            if (event->type() == QEvent::KeyPress) m_keys.press(key);
            else m_keys.release(key);
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace qel
