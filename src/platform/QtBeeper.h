#pragma once

#include "beeper.h"

#include <QObject>

class QAudioSink;
class QBuffer;

namespace qel {

// The beep: Windows' own Beep there; elsewhere a generated tone played on
// the default audio output, silent on a machine without one. The tone plays
// while the program goes on, as the message that follows a beep expects.
class QtBeeper : public QObject, public Beeper {
    Q_OBJECT
public:
    explicit QtBeeper(QObject* parent = nullptr);
    ~QtBeeper() override;

    void beep(int hz, int ms) override;

private:
    QAudioSink* m_sink = nullptr;  // the tone playing, if any
    QBuffer* m_tone = nullptr;
};

} // namespace qel
