/*
 * Answers polls from two sets: keys held now, and presses nobody has asked about yet.
 */
#include "key_state.h"

namespace qel {

bool KeyState::isDown(Key key) {
    // Asking uses the press up, even while the key is held.
    bool pressed = m_pressedSinceAsked.erase(key) > 0;
    return pressed || m_down.count(key) > 0;
}

void KeyState::press(Key key) {
    m_down.insert(key);
    m_pressedSinceAsked.insert(key);
}

void KeyState::release(Key key) { m_down.erase(key); }

void KeyState::forgetPresses() { m_pressedSinceAsked.clear(); }

void KeyState::clear() {
    m_down.clear();
    m_pressedSinceAsked.clear();
}

} // namespace qel
