#pragma once

#include "window_style.h"

#include <QWidget>

namespace qel {

// The window style words on top of Qt. Each top-level widget keeps its two
// words with it; the first read derives them from the widget's window flags,
// and a frame change (setWindowPos with FRAMECHANGED) or a z-order change
// turns them back into window flags. A handle is the address of a top-level
// widget and is only ever compared with the live top-level widgets, so a
// handle of a closed screen does nothing.
class QtWindowSystem : public WindowSystem {
public:
    static WindowHandle handleOf(const QWidget* widget);

    std::uint32_t styleWord(WindowHandle window, int index) override;
    void setStyleWord(WindowHandle window, int index, std::uint32_t word) override;
    void setWindowPos(WindowHandle window, std::intptr_t insertAfter, std::uint32_t flags) override;
    void sendMessage(WindowHandle window, std::uint32_t message, std::uintptr_t wParam,
                     std::intptr_t lParam) override;
    void releaseCapture() override;
    ScreenPoint cursorPos() override;

    // The words that the given window flags stand for.
    static std::uint32_t styleFromFlags(Qt::WindowFlags flags);
    static std::uint32_t exStyleFromFlags(Qt::WindowFlags flags);
    // `current` with the style-controlled flags replaced by what the words ask for.
    static Qt::WindowFlags flagsFromWords(std::uint32_t style, std::uint32_t exStyle, Qt::WindowFlags current);

private:
    static QWidget* widgetOf(WindowHandle window);
    static void applyWords(QWidget* widget);
};

} // namespace qel
