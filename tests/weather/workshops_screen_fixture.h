#pragma once
// The Workshops screen on fakes, loaded through the screen registry as the
// program does; shared by the tests of the screen and of its option groups.

#include "workshops_fakes.h"

#include "state/Screens.h"
#include "support/fake_media.h"
#include "support/qt_screen_test.h"
#include "weather/QELSceneryManager.h"
#include "weather/workshops_service.h"

namespace qel::test {

class WorkshopsScreen : public QtScreenTest {
protected:
    void SetUp() override {
        t.media.screens = &screens;
        t.media.workshops = &service;
        t.media.workshopsNeighbours = &staging;
    }
    void TearDown() override { unload(); }
    QELSceneryManager& load() { return screens.get<QELSceneryManager>(); }
    void unload() {
        screens.unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    static QColor textColour(QWidget* w) { return w->palette().color(QPalette::WindowText); }

    MediaTestContext t;
    Journal journal;
    FakeStaging staging{journal, t.ui};
    WorkshopsService service{t.media};
    Screens screens{t.media};
};

} // namespace qel::test
