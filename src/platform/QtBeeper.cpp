/*
 * Plays a beep through Windows' own call or, elsewhere, as generated 16-bit mono samples that an
 * audio sink pulls from a buffer. Each new beep first ends the one before, so at most one tone
 * sounds.
 */
#include "QtBeeper.h"

#include "QtAudioOutput.h"

#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>

#ifdef _WIN32
#include <windows.h>
#endif

namespace qel {

namespace {
constexpr int SAMPLE_RATE = 22050;
} // namespace

QtBeeper::QtBeeper(QObject* parent) : QObject(parent) {}

QtBeeper::~QtBeeper() {
    if (m_sink) m_sink->stop();
}

void QtBeeper::beep(int hz, int ms) {
#ifdef _WIN32
    ::Beep(static_cast<DWORD>(hz), static_cast<DWORD>(ms));
#else
    if (m_sink) {
        // The sink reads from m_tone, so it is stopped before the buffer is let go.
        m_sink->stop();
        m_sink->deleteLater();
        m_sink = nullptr;
    }
    if (m_tone) {
        m_tone->deleteLater();
        m_tone = nullptr;
    }
    const QAudioDevice device = quietDefaultAudioOutput();
    const std::vector<std::int16_t> samples = toneSamples(hz, ms, SAMPLE_RATE);
    if (device.isNull() || samples.empty()) return;
    QAudioFormat format;
    format.setSampleRate(SAMPLE_RATE);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    if (!device.isFormatSupported(format)) return;
    // Playback goes on after this method returns, so the buffer is a member and setData copies the
    // local samples.
    m_tone = new QBuffer(this);
    m_tone->setData(reinterpret_cast<const char*>(samples.data()),
                    static_cast<qsizetype>(samples.size() * sizeof(std::int16_t)));
    m_tone->open(QIODevice::ReadOnly);
    m_sink = new QAudioSink(device, format, this);
    m_sink->start(m_tone);
#endif
}

} // namespace qel
