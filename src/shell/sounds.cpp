#include "sounds.h"

#include "platform/sound_channel.h"
#include "platform/win_path.h"
#include "state/app_context.h"
#include "state/shared_state.h"

#include <exception>

namespace qel {

namespace {

// Builds the full path into the caller's text and hands it to the channel.
// False when the channel refused the sound or the path could not be built;
// the sound members swallow that, as every screen expects.
bool playFrom(AppContext& context, const std::string& folder, std::string& name, SoundMode mode) {
    try {
        name = folder + name;
        return context.sound.play(WinPath::native(name), mode);
    } catch (const std::exception&) {
        return false;
    }
}

std::string soundFolder(const AppContext& context) { return context.state.GCampaignDataDir + "ShellMusic\\"; }

} // namespace

void Sounds::PlaySoundOpening(std::string& name) { playFrom(m_context, soundFolder(m_context), name, SoundMode::Async); }

void Sounds::PlaySoundX(std::string& name) {
    if (!m_context.state.GMenuMusic) return;
    playFrom(m_context, soundFolder(m_context), name, SoundMode::Async);
}

void Sounds::PlayNoLoopSoundX(std::string& name) { PlaySoundX(name); }

void Sounds::PlayLoopSoundX(std::string& name) {
    if (!m_context.state.GMenuMusic) return;
    playFrom(m_context, soundFolder(m_context), name, SoundMode::AsyncLoop);
}

void Sounds::PlaySoundXNoStop(std::string& name) {
    if (!m_context.state.GMenuMusic) return;
    m_context.state.GMusicFileFound = playFrom(m_context, soundFolder(m_context), name, SoundMode::AsyncNoStop);
}

bool Sounds::PlaySoundWaitX(std::string& name) {
    if (!m_context.state.GMenuMusic) return true;
    return playFrom(m_context, soundFolder(m_context), name, SoundMode::Sync);
}

void Sounds::PlayCFS3Sound(std::string& name) {
    playFrom(m_context, m_context.state.GInstallDir + "Sounds\\", name, SoundMode::Async);
}

void Sounds::click(const char* name) {
    if (m_context.state.GMenuMusic) return;
    std::string file = name;
    PlaySoundOpening(file);
}

} // namespace qel
