#pragma once

namespace qel {

// Chooses Qt's FFmpeg media back end on Linux when the user named none
// (QT_MEDIA_BACKEND unset or empty) and Qt has it. Qt would otherwise take its
// GStreamer back end, which needs plugin packages a minimal install lacks
// and then crashes as the first film player is made; the FFmpeg one needs
// nothing beyond Qt Multimedia's own dependencies. Call it before the first
// media object is made (main() calls it before the application).
void preferFfmpegMediaBackend();

} // namespace qel
