#pragma once

#include "sound_channel.h"

#include <QAudioDevice>
#include <QElapsedTimer>
#include <QObject>
#include <QString>

class QSoundEffect;

namespace qel {

// The one sound channel over Qt Multimedia. Whether a sound still plays is
// taken from the file's length, not from the audio back end, which reports
// "playing" late (while it loads) or forever (with no device behind it);
// the no-stop refusal and the menu music timer rest on that answer.
class QtSoundChannel : public QObject, public SoundChannel {
    Q_OBJECT
public:
    explicit QtSoundChannel(QObject* parent = nullptr);
    ~QtSoundChannel() override;

    bool play(const std::filesystem::path& wavFile, SoundMode mode) override;
    bool isPlaying() const override;
    void stop() override;

    // False on a machine without an audio output: every sound is refused, quietly.
    bool hasOutput() const { return !m_device.isNull(); }

private:
    QSoundEffect* effectFor(const QString& file);

    QAudioDevice m_device;
    QSoundEffect* m_effect = nullptr;  // kept, so that a repeated click needs no reload
    QString m_effectFile;
    bool m_active = false;
    bool m_looping = false;
    long long m_durationMs = 0;
    QElapsedTimer m_started;
};

} // namespace qel
