// Seen: "OK" on "Error Reading Pilot Dossier File!" over the Pilot Dossiers
// screen ended the whole program with status 0: the screen is a tool window,
// the box has no parent, and Qt quit when its last ordinary window closed.

#include "app/ApplicationRules.h"

#include "shell/QtPageUi.h"
#include "support/qt_screen_test.h"

#include <QMessageBox>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

namespace qel {
namespace {

using ApplicationRules = test::QtScreenTest;

TEST_F(ApplicationRules, AnsweringABoxOverAToolWindowNeverEndsTheProgram) {
    applyApplicationRules(app);
    QWidget screen(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::Tool);
    QtPageUi ui;
    QTimer::singleShot(0, [&] {
        screen.show();
        // The box is answered as soon as it shows.
        QTimer::singleShot(20, [] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) box->accept();
        });
        ui.messageBox("Error Reading Pilot Dossier File! ", BoxButtons::Ok, BoxIcon::Critical, "");
        // Only this ends the loop with 7; a quit on the closed box would end it with 0 first.
        QTimer::singleShot(100, [this] { app.exit(7); });
    });
    EXPECT_EQ(app.exec(), 7);
}

} // namespace
} // namespace qel
