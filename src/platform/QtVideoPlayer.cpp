/*
 * Plays one film file at a time and translates Qt's media state into the codes that callers poll.
 * setUrl makes the player on demand and starts the film; openState and playState then read the
 * live player, and status words their answers. The two flags m_hasFile and m_failed are looked at
 * before the player's own state. close drops the film but keeps the player for the next setUrl.
 */
#include "QtVideoPlayer.h"

#include "QtAudioOutput.h"

#include <QAudioOutput>
#include <QFile>
#include <QMediaPlayer>
#include <QUrl>
#include <QVBoxLayout>
#include <QVideoWidget>

namespace qel {

QtVideoPlayer::QtVideoPlayer(QWidget* parent, MediaPlayerMaker maker) : QWidget(parent), m_maker(std::move(maker)) {
    setStyleSheet(QStringLiteral("background-color: black;"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
}

bool QtVideoPlayer::makePlayer() {
    // A failed attempt leaves m_player null, so the next setUrl tries again.
    if (m_player) return true;
    QMediaPlayer* player = nullptr;
    try {
        player = m_maker ? m_maker(this) : new QMediaPlayer(this);
    } catch (const std::exception&) {
        player = nullptr;
    }
    if (!player) return false;
    if (!player->isAvailable()) {
        delete player;
        return false;
    }
    m_player = player;
    m_video = new QVideoWidget(this);
    layout()->addWidget(m_video);
    m_video->show();
    m_player->setVideoOutput(m_video);
    QAudioDevice device = quietDefaultAudioOutput();
    // Without an audio output the film still plays, only with no sound attached.
    if (!device.isNull()) {
        m_audio = new QAudioOutput(device, this);
        m_player->setAudioOutput(m_audio);
    }
    // The failure sticks until setUrl or close clears it, whatever state the player reports later.
    connect(m_player, &QMediaPlayer::errorOccurred, this, [this](QMediaPlayer::Error error, const QString&) {
        if (error != QMediaPlayer::NoError) m_failed = true;
    });
    return true;
}

bool QtVideoPlayer::setUrl(const std::filesystem::path& file) {
    // Both flags are reset before the source is set, so that an error raised while loading is not
    // wiped out. If no player can be made, m_hasFile stays false and both states read UNDEFINED.
    m_failed = false;
    m_hasFile = false;
    if (!makePlayer()) return false;
    m_hasFile = true;
    m_player->setSource(QUrl::fromLocalFile(QFile::decodeName(file.c_str())));
    m_player->play();
    return true;
}

int QtVideoPlayer::openState() const {
    // m_hasFile is true only after makePlayer has succeeded, so m_player is not null past this
    // line.
    if (!m_hasFile) return VideoOpenState::UNDEFINED;
    // A file that cannot be decoded never opens: the waits count it as still
    // opening and give up after their number of looks, with their log line.
    if (m_failed || m_player->mediaStatus() == QMediaPlayer::InvalidMedia) return VideoOpenState::OPENING_UNKNOWN_URL;
    switch (m_player->mediaStatus()) {
    case QMediaPlayer::NoMedia:
    case QMediaPlayer::LoadingMedia:
        return VideoOpenState::MEDIA_OPENING;
    default:
        return VideoOpenState::MEDIA_OPEN;
    }
}

int QtVideoPlayer::playState() const {
    if (!m_hasFile) return VideoPlayState::UNDEFINED;
    if (m_failed) return VideoPlayState::STOPPED;
    // Tested before the playback state, because Qt also reports a finished film as stopped.
    if (m_player->mediaStatus() == QMediaPlayer::EndOfMedia) return VideoPlayState::MEDIA_ENDED;
    switch (m_player->playbackState()) {
    case QMediaPlayer::PlayingState:
        // Qt says "playing" as soon as play is called, so the media status tells a film that is
        // still loading or buffering from one that runs.
        switch (m_player->mediaStatus()) {
        case QMediaPlayer::NoMedia:
        case QMediaPlayer::LoadingMedia:
        case QMediaPlayer::StalledMedia:
        case QMediaPlayer::BufferingMedia:
            return VideoPlayState::WAITING;
        default:
            return VideoPlayState::PLAYING;
        }
    case QMediaPlayer::PausedState:
        return VideoPlayState::PAUSED;
    default:
        return VideoPlayState::STOPPED;
    }
}

std::string QtVideoPlayer::status() const {
    if (!m_hasFile) return {};
    // openState gives the same code for a reported error and for invalid media, so m_failed picks
    // the text.
    if (openState() != VideoOpenState::MEDIA_OPEN) return m_failed ? "Media failed" : "Opening media...";
    switch (playState()) {
    case VideoPlayState::PLAYING:
        return "Playing";
    case VideoPlayState::WAITING:
        return "Waiting";
    case VideoPlayState::PAUSED:
        return "Paused";
    case VideoPlayState::MEDIA_ENDED:
        return "Media ended";
    default:
        return "Stopped";
    }
}

void QtVideoPlayer::stop() {
    if (m_player) m_player->stop();
}

void QtVideoPlayer::close() {
    if (m_player) {
        m_player->stop();
        m_player->setSource(QUrl());
    }
    m_hasFile = false;
    m_failed = false;
}

} // namespace qel
