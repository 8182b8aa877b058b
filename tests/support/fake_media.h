#pragma once
// Stand-ins for the sound channel and the film player, with the rules of the
// real ones (one channel, no-stop refusal; states polled by number), so that
// tests can tell what was played and script how a film behaves.

#include "platform/sound_channel.h"
#include "platform/video_player.h"
#include "state/app_context.h"
#include "test_context.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace qel::test {

class FakeSoundChannel : public SoundChannel {
public:
    struct Request {
        std::filesystem::path file;
        SoundMode mode;
        bool accepted;
    };

    bool play(const std::filesystem::path& wavFile, SoundMode mode) override {
        if (mode == SoundMode::AsyncNoStop && m_playing) {
            requests.push_back({wavFile, mode, false});
            return false;
        }
        m_playing = false;
        bool playable = !requireFiles || std::filesystem::is_regular_file(wavFile);
        requests.push_back({wavFile, mode, playable});
        if (!playable) return false;
        current = wavFile;
        // A synchronous sound has ended by the time play returns.
        m_playing = mode != SoundMode::Sync;
        return true;
    }
    bool isPlaying() const override { return m_playing; }
    void stop() override { m_playing = false; }

    // The playing sound comes to its end.
    void finish() { m_playing = false; }

    // The file names of the accepted requests, in order.
    std::vector<std::string> playedNames() const {
        std::vector<std::string> names;
        for (const auto& r : requests) {
            if (r.accepted) names.push_back(r.file.filename().string());
        }
        return names;
    }

    std::vector<Request> requests;
    std::filesystem::path current;
    bool requireFiles = false;  // refuse files that are not on disk, as the real channel does

private:
    bool m_playing = false;
};

// Each poll of a state takes the next scripted value; the last one stays.
class FakeVideoPlayer : public VideoPlayer {
public:
    bool setUrl(const std::filesystem::path& file) override {
        if (!creatable) return false;
        urls.push_back(file);
        m_openPolls = m_playPolls = 0;
        return true;
    }
    int openState() const override { return next(openStates, m_openPolls, VideoOpenState::UNDEFINED); }
    int playState() const override {
        if (stops > 0) return VideoPlayState::STOPPED;
        return next(playStates, m_playPolls, VideoPlayState::UNDEFINED);
    }
    std::string status() const override { return statusText; }
    void stop() override { ++stops; }
    void close() override {
        ++closes;
        openStates = {VideoOpenState::UNDEFINED};
    }

    std::vector<int> openStates;
    std::vector<int> playStates;
    std::string statusText;
    std::vector<std::filesystem::path> urls;
    int stops = 0;
    int closes = 0;
    bool creatable = true;  // false: no player can be made, as without a media back end

private:
    static int next(const std::vector<int>& script, int& polls, int fallback) {
        int i = polls++;
        if (script.empty()) return fallback;
        return script[std::min<size_t>(static_cast<size_t>(i), script.size() - 1)];
    }

    mutable int m_openPolls = 0;
    mutable int m_playPolls = 0;
};

// A TestContext whose sounds go to a FakeSoundChannel.
struct MediaTestContext : TestContext {
    FakeSoundChannel sound;
    FakeVideoPlayer player;
    AppContext media{state, settings, registry, clock, random, ui, keys, process, sound, log};
};

} // namespace qel::test
