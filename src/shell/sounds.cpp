#include "sounds.h"

#include "platform/sound_channel.h"
#include "platform/win_path.h"
#include "state/app_context.h"
#include "state/shared_state.h"

namespace qel {

namespace {

void playFrom(AppContext& context, const std::string& folder, std::string& name, SoundMode mode, bool* accepted) {
    name = folder + name;
    bool ok = context.sound.play(WinPath::native(name), mode);
    if (accepted) *accepted = ok;
}

} // namespace

void Sounds::PlaySoundOpening(std::string& name) {
    playFrom(m_context, m_context.state.GCampaignDataDir + "ShellMusic\\", name, SoundMode::Async, nullptr);
}

void Sounds::PlaySoundX(std::string& name) {
    if (!m_context.state.GMenuMusic) return;
    playFrom(m_context, m_context.state.GCampaignDataDir + "ShellMusic\\", name, SoundMode::Async, nullptr);
}

void Sounds::PlayNoLoopSoundX(std::string& name) { PlaySoundX(name); }

void Sounds::PlayLoopSoundX(std::string& name) {
    if (!m_context.state.GMenuMusic) return;
    playFrom(m_context, m_context.state.GCampaignDataDir + "ShellMusic\\", name, SoundMode::AsyncLoop, nullptr);
}

void Sounds::PlaySoundXNoStop(std::string& name) {
    if (!m_context.state.GMenuMusic) return;
    playFrom(m_context, m_context.state.GCampaignDataDir + "ShellMusic\\", name, SoundMode::AsyncNoStop,
             &m_context.state.GMusicFileFound);
}

bool Sounds::PlaySoundWaitX(std::string& name) {
    if (!m_context.state.GMenuMusic) return true;
    bool ok = false;
    playFrom(m_context, m_context.state.GCampaignDataDir + "ShellMusic\\", name, SoundMode::Sync, &ok);
    return ok;
}

void Sounds::PlayCFS3Sound(std::string& name) {
    playFrom(m_context, m_context.state.GInstallDir + "Sounds\\", name, SoundMode::Async, nullptr);
}

void Sounds::click(const char* name) {
    if (m_context.state.GMenuMusic) return;
    std::string file = name;
    PlaySoundOpening(file);
}

} // namespace qel
