#pragma once

#include "video_player.h"

#include <QMediaPlayer>
#include <QWidget>

class QAudioOutput;
class QVideoWidget;

namespace qel {

// The film player control of a screen: a black panel that shows the film,
// reporting the open and play states the waiting loops poll.
class QtVideoPlayer : public QWidget, public VideoPlayer {
    Q_OBJECT
public:
    explicit QtVideoPlayer(QWidget* parent = nullptr);

    void setUrl(const std::filesystem::path& file) override;
    int openState() const override;
    int playState() const override;
    std::string status() const override;
    void stop() override;
    void close() override;

private:
    QMediaPlayer* m_player;
    QVideoWidget* m_video;
    QAudioOutput* m_audio = nullptr;  // none on a machine without an audio output
    bool m_hasFile = false;
    bool m_failed = false;  // the file could not be opened or decoded
};

} // namespace qel
