/*
 * Passes a screen's mouse button presses and releases on to a sink as button codes, through a Qt
 * event filter. The filter is on the screen only while a sink is set, so setMouseSink decides
 * whether eventFilter sees anything.
 */
#include "QtStyleClient.h"

#include "QtWindowSystem.h"

#include <QEvent>
#include <QMouseEvent>

namespace qel {

QtStyleClient::QtStyleClient(QWidget* screen) : m_screen(screen) {}

// Takes the filter off again if a sink is still set; m_screen is already null when the screen was
// destroyed first.
QtStyleClient::~QtStyleClient() { setMouseSink(nullptr); }

WindowHandle QtStyleClient::windowHandle() const { return QtWindowSystem::handleOf(m_screen.data()); }

void QtStyleClient::setMouseSink(StyleMouseSink* sink) {
    if (m_screen) {
        // Replacing one sink by another leaves the installed filter alone.
        if (m_sink && !sink) m_screen->removeEventFilter(this);
        if (!m_sink && sink) m_screen->installEventFilter(this);
    }
    m_sink = sink;
}

bool QtStyleClient::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_screen.data() || !m_sink) return false;
    if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonRelease) return false;
    int button = 0;
    switch (static_cast<QMouseEvent*>(event)->button()) {
    case Qt::LeftButton: button = LEFT_BUTTON; break;
    case Qt::RightButton: button = RIGHT_BUTTON; break;
    case Qt::MiddleButton: button = MIDDLE_BUTTON; break;
    default: return false;
    }
    if (event->type() == QEvent::MouseButtonPress)
        m_sink->clientMouseDown(button);
    else
        m_sink->clientMouseUp(button);
    return false;  // the screen's own handling still runs
}

} // namespace qel
