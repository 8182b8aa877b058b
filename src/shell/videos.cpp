/*
 * Picks a film by the pilot's side and the flight's outcome and hands it to the player if its file
 * exists. Both public methods settle on one entry and pass it to startOrReport, which leaves the
 * result in GVideoMissing and GVideoPath for the caller. A standard exception ends in a message
 * box, not in the caller.
 */
#include "videos.h"

#include "platform/clock.h"
#include "platform/random.h"
#include "platform/ui.h"
#include "platform/video_player.h"
#include "platform/win_path.h"
#include "platform/runtime_log.h"
#include "shell/sounds.h"
#include "shell/videos_table.h"
#include "state/app_context.h"
#include "state/shared_state.h"

#include <exception>
#include <system_error>

namespace qel {

namespace {

// The draw is matched against each row's own number, not its position, and a number no row holds
// gives the last row. `rows` must not be empty.
std::string_view pick(Random& random, std::span<const VideoRow> rows) {
    int n = random.draw(static_cast<int>(rows.size()));
    for (const VideoRow& row : rows) {
        if (row.n == n) return row.file;
    }
    return rows.back().file;
}

bool isGerman(const SharedState& s) { return s.GPlayerNation == "Germany"; }

} // namespace

void Videos::startOrReport(std::string_view entry) {
    SharedState& s = m_context.state;
    // Joined without a separator, so GCampaignDataDir must end in one.
    std::string full = s.GCampaignDataDir + std::string(entry);
    auto file = WinPath::native(full);
    // A film no player can be made for on this machine counts as missing.
    if (WinPath::isFile(file) && m_player.setUrl(file)) {
        s.GVideoMissing = false;
        s.GVideoPath = full;
    } else {
        s.GVideoMissing = true;
        m_context.log.write("!!Video File Not Found! " + WinPath::uniform(full));
    }
}

void Videos::Play_Video() {
    SharedState& s = m_context.state;
    try {
        s.GVideoMissing = false;
        m_context.clock.processEvents();
        std::string_view entry = pick(m_context.random, campaignVideos(isGerman(s)));
        busy(true);
        startOrReport(entry);
        busy(false);
    } catch (const std::exception&) {
        // The pointer is put back too: an hourglass left over the office
        // would tell the player the program is still busy.
        busy(false);
        m_context.ui.messageBox("Error Playing Campaign Video!", BoxButtons::Ok, BoxIcon::Critical);
    }
}

void Videos::Play_Results_Video() {
    SharedState& s = m_context.state;
    try {
        s.GVideoMissing = false;
        m_context.clock.processEvents();
        std::string_view entry;
        if (!s.GOutcomeInjured && !s.GOutcomeDied) {
            if (!s.GMissionSuccess) return;
            entry = pick(m_context.random, actionVideos(isGerman(s)));
            // A medal replaces the drawn action film, but only after a success without injury or
            // death: a wounded pilot with a new medal gets the wounded film.
            if (s.GNewMedal) entry = MEDAL_VIDEO;
        }
        if (s.GOutcomeInjured) entry = WOUNDED_VIDEO;
        if (s.GOutcomeDied) entry = pick(m_context.random, burialVideos());  // death wins over injury
        busy(true);
        std::string music(s.GOutcomeDied || s.GOutcomeInjured ? DEFEAT_MUSIC : SUCCESS_MUSIC);
        // Started before the film is looked for, so the music plays even when the file is missing.
        Sounds(m_context).PlayLoopSoundX(music);
        startOrReport(entry);
        busy(false);
    } catch (const std::exception&) {
        busy(false);
        m_context.ui.messageBox("Error Playing Results Video!", BoxButtons::Ok, BoxIcon::Critical);
    }
}

} // namespace qel
