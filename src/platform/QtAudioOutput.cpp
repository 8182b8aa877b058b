/*
 * Looks up the default audio output with a message handler in place that drops lines starting with
 * "PulseAudioService:" and passes others on.
 */
#include "QtAudioOutput.h"

#include <QMediaDevices>

namespace qel {

namespace {

// Only set while the probe runs, on the main thread.
QtMessageHandler g_previousHandler = nullptr;

void dropProbeNoise(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (text.startsWith(QLatin1String("PulseAudioService:"))) return;
    if (g_previousHandler) g_previousHandler(type, context, text);
    else qt_message_output(type, context, text);
}

} // namespace

QAudioDevice quietDefaultAudioOutput() {
    g_previousHandler = qInstallMessageHandler(dropProbeNoise);
    QAudioDevice device = QMediaDevices::defaultAudioOutput();
    // The earlier handler goes back first; clearing the pointer before would leave the filter
    // running without it.
    qInstallMessageHandler(g_previousHandler);
    g_previousHandler = nullptr;
    return device;
}

} // namespace qel
