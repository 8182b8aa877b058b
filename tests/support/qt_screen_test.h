#pragma once
// What every test of a Qt screen shares: the application the widgets need and
// the mouse input a player gives them. The screen tests run offscreen.

#include <QApplication>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QWidget>
#include <gtest/gtest.h>

namespace qel::test {

class QtScreenTest : public ::testing::Test {
protected:
    // One mouse event of `button` at `at` (widget coordinates).
    static void mouse(QWidget* w, QEvent::Type type, Qt::MouseButton button, QPointF at) {
        QMouseEvent event(type, at, w->mapToGlobal(at), button,
                          type == QEvent::MouseButtonPress ? button : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w, &event);
    }
    // A left click in the middle of the widget.
    static void click(QWidget* w) {
        const QPointF middle(w->width() / 2.0, w->height() / 2.0);
        mouse(w, QEvent::MouseButtonPress, Qt::LeftButton, middle);
        mouse(w, QEvent::MouseButtonRelease, Qt::LeftButton, middle);
    }
    // The mouse comes over the widget, for the pages that highlight on entry.
    static void hover(QWidget* w) {
        const QPointF at(1, 1);
        QEnterEvent enter(at, at, w->mapToGlobal(at));
        QApplication::sendEvent(w, &enter);
    }
    // The mouse moves on the widget, for the screens that follow every move.
    static void moveOver(QWidget* w) { mouse(w, QEvent::MouseMove, Qt::NoButton, QPointF(2, 2)); }

    int argc = 1;
    char arg0[5] = "test";
    char* argv[2] = {arg0, nullptr};
    QApplication app{argc, argv};
};

} // namespace qel::test
