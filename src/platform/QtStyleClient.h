#pragma once

#include "window_style.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

namespace qel {

// A screen as the style class sees it: its window handle, and its own mouse
// presses and releases (not those of its controls) passed on to the sink.
// The screen still handles every event itself.
class QtStyleClient : public QObject, public StyleClient {
public:
    explicit QtStyleClient(QWidget* screen);
    ~QtStyleClient() override;

    WindowHandle windowHandle() const override;
    void setMouseSink(StyleMouseSink* sink) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> m_screen;
    StyleMouseSink* m_sink = nullptr;
};

} // namespace qel
