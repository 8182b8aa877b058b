#pragma once
// Which keys the player holds down; fed by the window system's key events.

#include <set>

namespace qel {

enum class Key { Space, Escape, Other };

class KeyState {
public:
    // True while the key is down, or once after a press that was released
    // before anybody asked, so that a quick tap during a poll is not lost.
    bool isDown(Key key);

    void press(Key key);
    void release(Key key);
    // Everything forgotten: when the program loses the focus it can no longer
    // see a key being let go, so a key must not stay down for good.
    void clear();
    // Presses already released are forgotten, keys held stay down: a wait that
    // starts now must not end on a tap made long before it.
    void forgetPresses();

private:
    std::set<Key> m_down;
    std::set<Key> m_pressedSinceAsked;
};

} // namespace qel
