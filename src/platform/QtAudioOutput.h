#pragma once

#include <QAudioDevice>

namespace qel {

// The system's default audio output; a null device on a machine without one.
// Asks without the warning Qt's PulseAudio probe prints when no sound server
// runs: there, sounds and films are meant to stay silent, not to complain.
QAudioDevice quietDefaultAudioOutput();

} // namespace qel
