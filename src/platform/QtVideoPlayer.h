#pragma once

#include "video_player.h"

#include <QWidget>

#include <functional>

class QAudioOutput;
class QMediaPlayer;
class QVideoWidget;

namespace qel {

// The film player control of a screen: a black panel that shows the film,
// reporting the open and play states the waiting loops poll. The media
// player behind it is made when the first film starts, so a screen that
// plays no film never touches the media back end.
class QtVideoPlayer : public QWidget, public VideoPlayer {
    Q_OBJECT
public:
    // Makes the media player, owned by `parent`; nullptr (or a player that
    // reports itself unavailable) when none can be made.
    using MediaPlayerMaker = std::function<QMediaPlayer*(QObject* parent)>;

    explicit QtVideoPlayer(QWidget* parent = nullptr, MediaPlayerMaker maker = {});

    bool setUrl(const std::filesystem::path& file) override;
    int openState() const override;
    int playState() const override;
    std::string status() const override;
    void stop() override;
    void close() override;

    bool hasMediaPlayer() const { return m_player != nullptr; }

private:
    bool makePlayer();

    MediaPlayerMaker m_maker;
    QMediaPlayer* m_player = nullptr;
    QVideoWidget* m_video = nullptr;
    QAudioOutput* m_audio = nullptr;  // none on a machine without an audio output
    bool m_hasFile = false;
    bool m_failed = false;  // the file could not be opened or decoded
};

} // namespace qel
