/*
 * Keeps Windows-style style words for Qt's top-level widgets and turns them into window flags. The
 * words live in dynamic properties of the widget. setStyleWord only records a word; setWindowPos
 * makes it take effect through applyWords, which gets the new flags from flagsFromWords. Calls
 * that take a handle look it up among the live top-level widgets first and do nothing, or answer
 * 0, when it is not there.
 */
#include "QtWindowSystem.h"

#include <QApplication>
#include <QCursor>
#include <QVariant>
#include <QWindow>

namespace qel {

namespace {

constexpr const char* STYLE_PROPERTY = "qelStyleWord";
constexpr const char* EX_STYLE_PROPERTY = "qelExStyleWord";

// The flags that the two words decide; every other flag of a window is kept.
constexpr Qt::WindowFlags STYLE_FLAGS =
    Qt::FramelessWindowHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
    Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
    Qt::MSWindowsFixedSizeDialogHint | Qt::WindowStaysOnTopHint | Qt::WindowContextHelpButtonHint;

// One of these hints is enough to mean that the decorations were chosen by hand; with none of
// them, styleFromFlags assumes the full set.
constexpr Qt::WindowFlags DECORATION_HINTS = Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                             Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                             Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint;

// An index other than EX_STYLE selects the ordinary style word.
const char* propertyFor(int index) {
    return index == winstyle::EX_STYLE ? EX_STYLE_PROPERTY : STYLE_PROPERTY;
}

std::uint32_t wordOf(QWidget* widget, int index) {
    QVariant stored = widget->property(propertyFor(index));
    // An invalid variant means that no word was set yet, while a stored 0 is valid and is returned
    // as 0. The derived word is not stored here, so it follows the window flags until setStyleWord
    // is called.
    if (stored.isValid()) return stored.toUInt();
    return index == winstyle::EX_STYLE ? QtWindowSystem::exStyleFromFlags(widget->windowFlags())
                                       : QtWindowSystem::styleFromFlags(widget->windowFlags());
}

} // namespace

// A child control gives the handle of the top-level window it sits in, because widgetOf searches
// top-level widgets only.
WindowHandle QtWindowSystem::handleOf(const QWidget* widget) {
    return widget ? reinterpret_cast<WindowHandle>(widget->window()) : 0;
}

QWidget* QtWindowSystem::widgetOf(WindowHandle window) {
    if (window == 0) return nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (reinterpret_cast<WindowHandle>(widget) == window) return widget;
    }
    return nullptr;
}

// A plain Qt::Window has no hints and gives CAPTION, THICKFRAME, SYSMENU, MINIMIZEBOX and
// MAXIMIZEBOX; with FramelessWindowHint alone the result is 0.
std::uint32_t QtWindowSystem::styleFromFlags(Qt::WindowFlags flags) {
    const bool frameless = flags.testFlag(Qt::FramelessWindowHint);
    // Without any decoration hint the window system decorates a window fully.
    const bool customised = (flags & DECORATION_HINTS) != Qt::WindowFlags();
    std::uint32_t style = 0;
    if (!frameless) {
        // A framed window whose hints leave out the title still has an edge, so it reports BORDER
        // instead of CAPTION.
        style |= (!customised || flags.testFlag(Qt::WindowTitleHint)) ? winstyle::CAPTION : winstyle::BORDER;
        if (!flags.testFlag(Qt::MSWindowsFixedSizeDialogHint)) style |= winstyle::THICKFRAME;
    }
    if (customised) {
        if (flags.testFlag(Qt::WindowSystemMenuHint)) style |= winstyle::SYSMENU;
        if (flags.testFlag(Qt::WindowMinimizeButtonHint)) style |= winstyle::MINIMIZEBOX;
        if (flags.testFlag(Qt::WindowMaximizeButtonHint)) style |= winstyle::MAXIMIZEBOX;
    } else if (!frameless) {
        style |= winstyle::SYSMENU | winstyle::MINIMIZEBOX | winstyle::MAXIMIZEBOX;
    }
    return style;
}

std::uint32_t QtWindowSystem::exStyleFromFlags(Qt::WindowFlags flags) {
    std::uint32_t ex = 0;
    // Qt::Tool shares bits with other window types, so the masked type is compared as a whole;
    // testing single bits would also match popups or dialogs.
    if ((flags & Qt::WindowType_Mask) == Qt::Tool) ex |= winstyle::EX_TOOLWINDOW;
    if (flags.testFlag(Qt::WindowStaysOnTopHint)) ex |= winstyle::EX_TOPMOST;
    if (flags.testFlag(Qt::WindowContextHelpButtonHint)) ex |= winstyle::EX_CONTEXTHELP;
    return ex;
}

Qt::WindowFlags QtWindowSystem::flagsFromWords(std::uint32_t style, std::uint32_t exStyle, Qt::WindowFlags current) {
    Qt::WindowFlags type = current & Qt::WindowType_Mask;
    // Losing EX_TOOLWINDOW turns a tool window into a plain window; other types, such as a dialog,
    // are kept.
    if (exStyle & winstyle::EX_TOOLWINDOW)
        type = Qt::Tool;
    else if (type == Qt::Tool)
        type = Qt::Window;

    // CustomizeWindowHint is always added so that Qt does not fall back on its default
    // decorations. With CAPTION as the only style bit, the result carries the title and fixed-size
    // hints, and styleFromFlags reads it back as CAPTION alone.
    Qt::WindowFlags flags = (current & ~STYLE_FLAGS & ~Qt::WindowType_Mask) | type | Qt::CustomizeWindowHint;
    // There are three cases: no CAPTION bits make the window frameless, all of them give it a
    // title, and only some of them leave a frame without a title.
    if ((style & winstyle::CAPTION) == 0)
        flags |= Qt::FramelessWindowHint;
    else if ((style & winstyle::CAPTION) == winstyle::CAPTION)
        flags |= Qt::WindowTitleHint;
    if (style & winstyle::SYSMENU) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (style & winstyle::MINIMIZEBOX) flags |= Qt::WindowMinimizeButtonHint;
    if (style & winstyle::MAXIMIZEBOX) flags |= Qt::WindowMaximizeButtonHint;
    // Qt has no sizing-frame flag; the fixed-size hint is its nearest, honoured on Windows.
    if ((style & winstyle::THICKFRAME) == 0) flags |= Qt::MSWindowsFixedSizeDialogHint;
    if (exStyle & winstyle::EX_TOPMOST) flags |= Qt::WindowStaysOnTopHint;
    if (exStyle & winstyle::EX_CONTEXTHELP) flags |= Qt::WindowContextHelpButtonHint;
    return flags;
}

std::uint32_t QtWindowSystem::styleWord(WindowHandle window, int index) {
    QWidget* widget = widgetOf(window);
    return widget ? wordOf(widget, index) : 0;
}

// The window looks the same until setWindowPos applies the word.
void QtWindowSystem::setStyleWord(WindowHandle window, int index, std::uint32_t word) {
    if (QWidget* widget = widgetOf(window)) widget->setProperty(propertyFor(index), QVariant::fromValue(word));
}

// Qt re-creates a window whose flags change and leaves it hidden, so the
// geometry and the visibility are put back afterwards.
void QtWindowSystem::applyWords(QWidget* widget) {
    Qt::WindowFlags wanted = flagsFromWords(wordOf(widget, winstyle::STYLE), wordOf(widget, winstyle::EX_STYLE),
                                            widget->windowFlags());
    // Setting equal flags would hide and re-create the window for nothing.
    if (wanted == widget->windowFlags()) return;
    // Both values must be read before setWindowFlags, which changes them.
    const bool visible = widget->isVisible();
    const QRect geometry = widget->geometry();
    widget->setWindowFlags(wanted);
    widget->setGeometry(geometry);
    if (visible) widget->show();
}

void QtWindowSystem::setWindowPos(WindowHandle window, std::intptr_t insertAfter, std::uint32_t flags) {
    QWidget* widget = widgetOf(window);
    if (!widget) return;
    // NOZORDER makes insertAfter count for nothing, and values other than TOPMOST and NOTOPMOST do
    // not restack the window.
    if ((flags & winstyle::NOZORDER) == 0 && (insertAfter == winstyle::TOPMOST || insertAfter == winstyle::NOTOPMOST)) {
        std::uint32_t ex = wordOf(widget, winstyle::EX_STYLE);
        ex = insertAfter == winstyle::TOPMOST ? (ex | winstyle::EX_TOPMOST) : (ex & ~winstyle::EX_TOPMOST);
        // The changed word is stored first because applyWords reads it back from the widget.
        // applyWords uses both words, so a waiting style change takes effect here too and
        // FRAMECHANGED needs no separate look.
        setStyleWord(window, winstyle::EX_STYLE, ex);
        applyWords(widget);
        return;
    }
    if (flags & winstyle::FRAMECHANGED) applyWords(widget);
}

void QtWindowSystem::sendMessage(WindowHandle window, std::uint32_t message, std::uintptr_t wParam, std::intptr_t) {
    QWidget* widget = widgetOf(window);
    if (!widget) return;
    // windowHandle is null until the widget has a native window, and then there is nothing to
    // move.
    if (message == winstyle::NCLBUTTONDOWN && wParam == winstyle::HT_CAPTION) {
        // The window manager moves the window with the pointer, as a title-bar drag would.
        if (QWindow* handle = widget->windowHandle()) handle->startSystemMove();
    }
    // winstyle::POPUP_SYSMENU: Qt has no way to open the window manager's
    // own menu of a window, so the request is accepted and does nothing.
}

void QtWindowSystem::releaseCapture() {
    if (QWidget* grabber = QWidget::mouseGrabber()) grabber->releaseMouse();
}

// The position is in global screen coordinates, not relative to a window.
ScreenPoint QtWindowSystem::cursorPos() {
    QPoint at = QCursor::pos();
    return {at.x(), at.y()};
}

} // namespace qel
