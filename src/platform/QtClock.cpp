/*
 * Reads local time and sleeps through Qt.
 */
#include "QtClock.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QThread>

namespace qel {

DateTime QtClock::now() const {
    QDateTime t = QDateTime::currentDateTime();
    return {t.date().year(), t.date().month(), t.date().day(), t.time().hour(), t.time().minute(),
            t.time().second()};
}

// Milliseconds stay as the fraction: 00:01:30.250 gives 90.25.
double QtClock::secondsSinceMidnight() const { return QTime::currentTime().msecsSinceStartOfDay() / 1000.0; }

void QtClock::sleepMs(int ms) {
    // A negative count cast to unsigned would become a very long sleep.
    if (ms > 0) QThread::msleep(static_cast<unsigned long>(ms));
}

void QtClock::processEvents() {
    // Without an application object there are no events to process.
    if (QCoreApplication::instance()) QCoreApplication::processEvents();
}

} // namespace qel
