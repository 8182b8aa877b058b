#include "window_style.h"

namespace qel {

clsStyle::~clsStyle() {
    // The client's events must stop reaching an instance that is gone.
    Client(nullptr);
}

void clsStyle::Client(StyleClient* client) {
    if (mClient) mClient->setMouseSink(nullptr);
    mClient = client;
    if (mClient) {
        mClient->setMouseSink(this);
        m_hWnd = mClient->windowHandle();
    } else {
        m_hWnd = 0;
    }
}

std::uint32_t clsStyle::StyleWord(std::uint32_t word) {
    if (word != 0) m_windows.setStyleWord(m_hWnd, winstyle::STYLE, word);
    return m_windows.styleWord(m_hWnd, winstyle::STYLE);
}

std::uint32_t clsStyle::ExStyleWord(std::uint32_t word) {
    if (word != 0) m_windows.setStyleWord(m_hWnd, winstyle::EX_STYLE, word);
    return m_windows.styleWord(m_hWnd, winstyle::EX_STYLE);
}

// The word is written even when clearing leaves it 0: going through
// StyleWord would skip that write and leave the last bit standing.
bool clsStyle::SetStyleBit(std::uint32_t bits, bool on) {
    std::uint32_t word = StyleWord(0);
    word = on ? (word | bits) : (word & ~bits);
    m_windows.setStyleWord(m_hWnd, winstyle::STYLE, word);
    pRedraw();
    return StyleWord(0) == word;
}

bool clsStyle::SetExStyleBit(std::uint32_t bits, bool on) {
    std::uint32_t word = ExStyleWord(0);
    word = on ? (word | bits) : (word & ~bits);
    m_windows.setStyleWord(m_hWnd, winstyle::EX_STYLE, word);
    pRedraw();
    return ExStyleWord(0) == word;
}

void clsStyle::TopMost(bool on) {
    m_windows.setWindowPos(m_hWnd, on ? winstyle::TOPMOST : winstyle::NOTOPMOST, winstyle::NOSIZE | winstyle::NOMOVE);
}

void clsStyle::pRedraw() {
    m_windows.setWindowPos(m_hWnd, 0,
                           winstyle::NOZORDER | winstyle::NOMOVE | winstyle::NOSIZE | winstyle::FRAMECHANGED);
}

std::intptr_t clsStyle::MakeLParam(int high, int low) {
    auto value = (static_cast<std::uint32_t>(high & 0xFFFF) << 16) | static_cast<std::uint32_t>(low & 0xFFFF);
    return static_cast<std::intptr_t>(static_cast<std::int32_t>(value));
}

void clsStyle::ShowSysMenu(long x, long y) {
    // Screen coordinates always fit in 16 bits; anything else is not a
    // position on the screen and would only be cut into a wrong one.
    auto in16 = [](long v) { return v >= -32768 && v <= 32767; };
    if (!in16(x) || !in16(y)) return;
    m_windows.sendMessage(m_hWnd, winstyle::POPUP_SYSMENU, 0, MakeLParam(static_cast<int>(y), static_cast<int>(x)));
}

void clsStyle::clientMouseDown(int button) {
    if (button != LEFT_BUTTON || !m_autoDrag) return;
    // Pretend the title bar was pressed, so the window system drags the window.
    m_windows.releaseCapture();
    m_windows.sendMessage(m_hWnd, winstyle::NCLBUTTONDOWN, winstyle::HT_CAPTION, 0);
}

void clsStyle::clientMouseUp(int button) {
    ScreenPoint at = m_windows.cursorPos();
    if (button == RIGHT_BUTTON && m_autoSysMenu) ShowSysMenu(at.x, at.y);
}

} // namespace qel
