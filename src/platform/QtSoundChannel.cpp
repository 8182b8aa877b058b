#include "QtSoundChannel.h"

#include "QtAudioOutput.h"
#include "wav_file.h"

#include <QCoreApplication>
#include <QFile>
#include <QSoundEffect>
#include <QThread>
#include <QUrl>

namespace qel {

QtSoundChannel::QtSoundChannel(QObject* parent) : QObject(parent), m_device(quietDefaultAudioOutput()) {}

QtSoundChannel::~QtSoundChannel() { stop(); }

QSoundEffect* QtSoundChannel::effectFor(const QString& file) {
    if (m_effect && m_effectFile == file) return m_effect;
    if (m_effect) m_effect->deleteLater();
    m_effect = new QSoundEffect(m_device, this);
    m_effectFile = file;
    QSoundEffect* effect = m_effect;
    connect(effect, &QSoundEffect::statusChanged, this, [this, effect] {
        // A file the back end cannot decode ends the sound at once.
        if (effect == m_effect && effect->status() == QSoundEffect::Error) m_active = false;
    });
    effect->setSource(QUrl::fromLocalFile(file));
    return effect;
}

bool QtSoundChannel::play(const std::filesystem::path& wavFile, SoundMode mode) {
    if (mode == SoundMode::AsyncNoStop && isPlaying()) return false;
    // Any other request silences the playing sound, even one that then fails.
    stop();
    if (!hasOutput()) return false;
    auto info = readWavInfo(wavFile);
    if (!info) return false;

    QSoundEffect* effect = effectFor(QFile::decodeName(wavFile.c_str()));
    if (effect->status() == QSoundEffect::Error) return false;
    m_looping = mode == SoundMode::AsyncLoop;
    effect->setLoopCount(m_looping ? QSoundEffect::Infinite : 1);
    effect->play();
    m_active = true;
    m_durationMs = info->durationMs;
    m_started.start();

    if (mode != SoundMode::Sync) return true;
    // The synchronous mode blocks the screens, as it does on Windows, but
    // lets the audio back end's own events through.
    while (isPlaying()) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        QThread::msleep(5);
    }
    bool played = m_active;
    m_active = false;
    return played;
}

bool QtSoundChannel::isPlaying() const {
    return m_active && (m_looping || m_started.elapsed() < m_durationMs);
}

void QtSoundChannel::stop() {
    if (m_effect) m_effect->stop();
    m_active = false;
}

} // namespace qel
