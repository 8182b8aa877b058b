#pragma once
// Changing a screen's window frame at run time. The class talks in the
// window system's own terms (a style word and an extended style word per
// window, z-order placement, a few messages), so the rules stay those of the
// Windows desktop; `QtWindowSystem` keeps the two words for each window and
// turns them into Qt window flags.

#include <cstdint>

namespace qel {

// A window as the window system knows it; 0 is no window, and calls on it do nothing.
using WindowHandle = std::uintptr_t;

struct ScreenPoint {
    int x = 0;  // pixels from the left of the virtual desktop
    int y = 0;  // pixels from its top
};

namespace winstyle {
inline constexpr int STYLE = -16;     // index of the window style word
inline constexpr int EX_STYLE = -20;  // index of the extended window style word

// Window style bits.
inline constexpr std::uint32_t SYSMENU = 0x80000;
inline constexpr std::uint32_t MAXIMIZEBOX = 0x10000;
inline constexpr std::uint32_t MINIMIZEBOX = 0x20000;
inline constexpr std::uint32_t THICKFRAME = 0x40000;
inline constexpr std::uint32_t BORDER = 0x800000;
inline constexpr std::uint32_t DLGFRAME = 0x400000;
inline constexpr std::uint32_t CAPTION = BORDER | DLGFRAME;
// Extended window style bits.
inline constexpr std::uint32_t EX_TOOLWINDOW = 0x80;
inline constexpr std::uint32_t EX_TOPMOST = 0x8;
inline constexpr std::uint32_t EX_CONTEXTHELP = 0x400;

// Z-order places for setWindowPos.
inline constexpr std::intptr_t TOPMOST = -1;
inline constexpr std::intptr_t NOTOPMOST = -2;
// setWindowPos flags.
inline constexpr std::uint32_t NOSIZE = 0x1;
inline constexpr std::uint32_t NOMOVE = 0x2;
inline constexpr std::uint32_t NOZORDER = 0x4;
inline constexpr std::uint32_t FRAMECHANGED = 0x20;

// Messages.
inline constexpr std::uint32_t NCLBUTTONDOWN = 0xA1;  // a left press outside the client area
inline constexpr std::uintptr_t HT_CAPTION = 2;       // ... on the title bar
inline constexpr std::uint32_t POPUP_SYSMENU = 0x313;
} // namespace winstyle

// The window-system calls the style class needs. Every call on handle 0 does nothing.
class WindowSystem {
public:
    virtual ~WindowSystem() = default;
    // The style word (winstyle::STYLE) or the extended one (winstyle::EX_STYLE).
    virtual std::uint32_t styleWord(WindowHandle window, int index) = 0;
    virtual void setStyleWord(WindowHandle window, int index, std::uint32_t word) = 0;
    // Z-order and frame changes; the window is never moved or sized here, so
    // only placement and the flags are passed.
    virtual void setWindowPos(WindowHandle window, std::intptr_t insertAfter, std::uint32_t flags) = 0;
    virtual void sendMessage(WindowHandle window, std::uint32_t message, std::uintptr_t wParam,
                             std::intptr_t lParam) = 0;
    virtual void releaseCapture() = 0;
    virtual ScreenPoint cursorPos() = 0;
};

// Mouse buttons as the client's mouse events number them.
enum MouseButton : int { LEFT_BUTTON = 1, RIGHT_BUTTON = 2, MIDDLE_BUTTON = 4 };

class StyleMouseSink {
public:
    virtual ~StyleMouseSink() = default;
    virtual void clientMouseDown(int button) = 0;
    virtual void clientMouseUp(int button) = 0;
};

// What the style class needs of the screen it is bound to.
class StyleClient {
public:
    virtual ~StyleClient() = default;
    virtual WindowHandle windowHandle() const = 0;
    // The client's own mouse-down and mouse-up events go to `sink` as well;
    // nullptr ends that. One sink at a time.
    virtual void setMouseSink(StyleMouseSink* sink) = 0;
};

// Bound to a screen, changes its frame and, when asked, lets the player drag
// the screen by its client area and open its system menu with a right click.
// Binding alone changes nothing. The client must outlive the binding.
class clsStyle : public StyleMouseSink {
public:
    explicit clsStyle(WindowSystem& windows) : m_windows(windows) {}
    ~clsStyle() override;
    clsStyle(const clsStyle&) = delete;
    clsStyle& operator=(const clsStyle&) = delete;

    void AutoDrag(bool on) { m_autoDrag = on; }
    bool AutoDrag() const { return m_autoDrag; }
    void AutoSysMenu(bool on) { m_autoSysMenu = on; }
    bool AutoSysMenu() const { return m_autoSysMenu; }

    // Rebinding moves the mouse events to the new client; nullptr unbinds (handle 0).
    void Client(StyleClient* client);
    StyleClient* Client() const { return mClient; }

    void ControlBox(bool on) { SetStyleBit(winstyle::SYSMENU, on); }
    bool ControlBox() { return hasStyleBits(winstyle::SYSMENU); }
    void MaxButton(bool on) { SetStyleBit(winstyle::MAXIMIZEBOX, on); }
    bool MaxButton() { return hasStyleBits(winstyle::MAXIMIZEBOX); }
    void MinButton(bool on) { SetStyleBit(winstyle::MINIMIZEBOX, on); }
    bool MinButton() { return hasStyleBits(winstyle::MINIMIZEBOX); }
    void Sizable(bool on) { SetStyleBit(winstyle::THICKFRAME, on); }
    bool Sizable() { return hasStyleBits(winstyle::THICKFRAME); }
    // True when either of the two caption bits is set.
    void Titlebar(bool on) { SetStyleBit(winstyle::CAPTION, on); }
    bool Titlebar() { return hasStyleBits(winstyle::CAPTION); }
    void ToolWindow(bool on) { SetExStyleBit(winstyle::EX_TOOLWINDOW, on); }
    bool ToolWindow() { return hasExStyleBits(winstyle::EX_TOOLWINDOW); }
    // Written through the z-order, keeping position and size.
    void TopMost(bool on);
    bool TopMost() { return hasExStyleBits(winstyle::EX_TOPMOST); }
    void WhatsThisButton(bool on) { SetExStyleBit(winstyle::EX_CONTEXTHELP, on); }
    bool WhatsThisButton() { return hasExStyleBits(winstyle::EX_CONTEXTHELP); }

    WindowHandle hWnd() const { return m_hWnd; }
    // Makes a changed frame style take effect.
    void pRedraw();
    // Opens the client's system menu at a screen position; positions outside
    // the 16-bit range of screen coordinates are ignored.
    void ShowSysMenu(long x, long y);

    void clientMouseDown(int button) override;
    void clientMouseUp(int button) override;

private:
    // Each writes `word` when it is not 0 and returns the word as read back.
    std::uint32_t StyleWord(std::uint32_t word);
    std::uint32_t ExStyleWord(std::uint32_t word);
    // True when the word read back equals the one written; callers drop it.
    bool SetStyleBit(std::uint32_t bits, bool on);
    bool SetExStyleBit(std::uint32_t bits, bool on);
    bool hasStyleBits(std::uint32_t bits) { return (StyleWord(0) & bits) != 0; }
    bool hasExStyleBits(std::uint32_t bits) { return (ExStyleWord(0) & bits) != 0; }
    // High word and low word into one 32-bit message value.
    static std::intptr_t MakeLParam(int high, int low);

    WindowSystem& m_windows;
    StyleClient* mClient = nullptr;
    WindowHandle m_hWnd = 0;
    bool m_autoSysMenu = false;
    bool m_autoDrag = false;
};

} // namespace qel
