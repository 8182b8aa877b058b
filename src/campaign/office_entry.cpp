/*
 * Brings the player into the campaign office and composes the text of the status page.
 * Form_Preload sets the labels from the shared state, leaves early when the campaign cannot go on
 * or there is no pilot, then runs the film, the status page and the news check before it uncovers
 * the office. GCampaignEntry limits the film and the status page to the first entry, and
 * GBriefingReturn skips them together with the news check. The steps talk to each other through
 * flags in SharedState, so their order matters.
 */
#include "campaign/office_entry.h"

#include "campaign/campaign_news.h"
#include "campaign/campaign_office.h"
#include "campaign/england_rest.h"
#include "campaign/office_view.h"
#include "platform/clock.h"
#include "platform/ui.h"
#include "platform/win_path.h"
#include "shell/sounds.h"
#include "shell/video_watch.h"
#include "shell/videos.h"
#include "state/app_context.h"
#include "state/shared_state.h"
#include "state/side_page.h"
#include "state/vb.h"

#include <filesystem>
#include <system_error>

namespace qel {

namespace {

constexpr const char* CRAFT_INVALID_TEXT = "Aircraft Invalid - Campaign Manager will Exit";
constexpr const char* LAST_MISSION_FILE = "Missions\\Historical\\QEL_Camp_Mission.xml";
// Two blanks end the Allied heading; the unit's name follows directly.
constexpr const char* STATUS_HEADING = "CURRENT STATUS - IN  ";
constexpr const char* STATUS_HEADING_GERMAN = "GEGENWAERTIGE STATUS - ";
constexpr const char* STATUS_PICTURE = "Success";  // "SuccessG" for a German pilot
constexpr int STATUS_PAGE_DELAY_MS = 700;
constexpr int VIDEO_START_DELAY_MS = 1000;

bool isGerman(const SharedState& s) { return s.GPlayerNation == "Germany"; }

// Flying hours to two decimals, as the page writes them: 3, 12.5, 17.02.
double flyingHours(const SharedState& s) { return vb::roundHalfEven(s.GTotalFlightMinutes / 60.0 * 100.0) / 100.0; }

} // namespace

// Builds the text by appending, so the pieces carry their own leading blanks and full stops, and a
// changed piece must still fit both its neighbours. It only reads the state; GDateText and GSeason
// must already be up to date.
std::string statusPageText(const SharedState& s) {
    std::string t = s.GMissionsFlown != 0
                        ? "Welcome back "
                        : "You are now in the Great War as an airman! Visit the duty room to introduce yourself to "
                          "your squadmates, ";
    t += s.GPlayerRank + " " + s.GPlayerFirstName + " " + s.GPlayerLastName + ".";

    if (s.GMissionsFlown > 0) {
        const double hours = flyingHours(s);
        t += " You have flown " + std::to_string(s.GMissionsFlown) + (s.GMissionsFlown == 1 ? " mission" : " missions");
        t += ". Your total flying time is approximately " + vb::Str(hours) + " hours";
        // The higher bound is tested first: 26 missions or more earn "exceedingly well", 16 to 25
        // "well", and fewer add nothing.
        if (s.GMissionsFlown > 25)
            t += " You have been serving your country exceedingly well ";
        else if (s.GMissionsFlown >= 16)
            t += " You have been serving your country well ";
        // Compares the rounded hours: 1020 minutes give exactly 17 and add nothing, while 1021
        // give 17.02 and add the sentence.
        if (hours > 17)
            t += " and you have survived more than the average 17 hours of expected combat flying time - keep a "
                 "sharp look out";
        t += ".";
    }

    // The rest text takes the place of both the ground battle and the air war, since neither
    // describes a squadron away from the front.
    if (isRestingInEngland(s)) {
        t += ENGLAND_REST_TEXT;
    } else {
        if (s.GBattleOn) {
            t += " There is currently a major battle, the battle of " + s.GBattleName + ", raging in the region of " +
                 s.GBattleRegion;
            if (s.GSquadronRegion == s.GBattleRegion)
                t += " and we are right in the thick of it! Be extremely careful, flying low for too long over a "
                     "battle field is ill advised.";
            else
                t += " but fortunately that is not in our sector! However be careful out there, flying low over any "
                     "battle field for an extended period is ill advised. There are still frequent barrages and "
                     "occasional sorties across no mans land to let the enemy know we are here and mean to stay!";
        } else {
            t += " Currently ground activity is quite low in our sector and battle action is also relatively quiet "
                 "on the local front apart from the usual barrrages and occasional sorties across no mans land. We "
                 "must keep the enemy in check!";
        }
        if (s.GAirWarOn)
            t += " Operations are dangerous and the airwar has been dubbed " + s.GAirWarName + ".";
        else
            t += " We are presently holding our own.";
    }

    t += " The date is " + s.GDateText + " and there seems to be no sign of the war letting up in the future. This " +
         s.GSeason + " of " + std::to_string(s.GYear) + " sees us based at the field of " + s.GHomeField +
         " in the heart of " + s.GSquadronRegion;
    // The region is stored as a bare "North" and is completed here to read "North Flanders".
    if (s.GSquadronRegion == "North") t += " Flanders";
    t += " and our " + s.GPlayerAircraftName + " aircraft have been serving us well enough.";
    t += isGerman(s) ? " Viel Glueck!" : " Good Luck";
    return t;
}

std::string statusPageAmbience(const SharedState& s) {
    if (isRestingInEngland(s)) return {};
    return s.GBattleOn ? "ambiencebattle.wav" : "ambiencepeace.wav";
}

// Labels are shown first and hidden afterwards where the state forbids them, so a later test
// overrides an earlier one. The curtain goes up before the slow steps and comes down last on the
// way to OfficeShown.
EntryEnd OfficeEntry::Form_Preload() {
    SharedState& s = m_context.state;
    m_entryView.setDeadMsgVisible(false);
    m_view.setLabelVisible(OfficeLabel::GoMission, true);
    m_entryView.setCurtainVisible(true);
    // One tick at once, so that the clock does not wait a second to show.
    m_office.clock().tmrSec2_Timer();

    if (s.GCampAdvAuto) m_view.setLabelVisible(OfficeLabel::NextMission, false);
    if (!s.GMissionReadyToFly &&
        WinPath::isFile(WinPath::native(s.GInstallDir + LAST_MISSION_FILE)))
        m_view.setLabelVisible(OfficeLabel::FlyLast, true);
    // Must follow the line that shows GoMission above, or the briefing room would stay open after
    // the war.
    if (s.GWarOver) {
        m_view.setLabelVisible(OfficeLabel::GoMission, false);
        m_view.setLabelVisible(OfficeLabel::NextMission, false);
    }

    // An aircraft that cannot be flown ends the campaign as the end of the
    // squadron's data does: an office left open on it would brief a flight
    // that cannot start.
    if (s.GCraftInvalid || s.GSquadronDataEnded) {
        m_context.ui.messageBox(CRAFT_INVALID_TEXT, BoxButtons::Ok, BoxIcon::None);
        m_office.Exits_Click();
        return EntryEnd::LeftCampaign;
    }

    // A one-time flag: it is used up here, so the next entry takes the full path again. News that
    // is still marked available is shown on either path.
    if (s.GBriefingReturn) {
        s.GBriefingReturn = false;
    } else {
        if (s.GPlayerSquadron.empty()) return EntryEnd::NoPilot;
        m_entryView.setOfficeVisible(true);
        if (s.GCampaignEntry && s.GHistoricalVidsOn) playCampaignVideo();
        if (s.GCampaignEntry && !s.GSquadronDataEnded) showStatusPage();
        s.GCampaignEntry = false;
        m_news.CheckNews();
        // The clock sets the same flag, so a failed tick at the top of this method can also end
        // the entry here.
        if (s.GDataFileError) {
            m_view.showMainMenu();
            m_entryView.setOfficeVisible(false);
            return EntryEnd::DataError;
        }
    }

    m_entryView.setOfficeVisible(true);
    m_view.setLabelVisible(OfficeLabel::Exits, true);
    // Needed for the return from the briefing, which passes by the reset above.
    s.GCampaignEntry = false;
    if (s.GNewsAvailable) {
        m_view.setPointer(OfficePointer::Hourglass);
        // Lets the hourglass appear before DisplayNews keeps the program busy.
        m_context.clock.processEvents();
        m_view.setLabelVisible(OfficeLabel::News, true);
        m_news.DisplayNews();
        m_view.setPointer(OfficePointer::NoDrop);
    }
    m_entryView.setCurtainVisible(false);
    return EntryEnd::OfficeShown;
}

void OfficeEntry::playCampaignVideo() {
    SharedState& s = m_context.state;
    Clock& clock = m_context.clock;
    // Events are processed while the film is prepared, so the label is disabled to keep a click
    // from opening the briefing in the middle of it.
    m_view.setLabelEnabled(OfficeLabel::GoMission, false);
    clock.processEvents();
    // A key still held from the menu must not skip the film before it starts.
    waitForSkipKeysReleased(m_context);

    m_view.setPicture1Visible(true);
    m_entryView.setPlayerVisible(true);
    Videos(m_context, m_entryView.player(), [this](bool busy) {
        m_view.setPointer(busy ? OfficePointer::Hourglass : OfficePointer::NoDrop);
    }).Play_Video();
    // Play_Video reports a missing film through this flag. The wait and the watch are then
    // skipped, but the clean-up below runs in both cases and gives the label back.
    if (!s.GVideoMissing) {
        clock.processEvents();
        clock.sleepMs(VIDEO_START_DELAY_MS);
        watchVideo(m_context, m_entryView.player(), CAMPAIGN_VIDEO_WATCH);
    }

    m_entryView.putPlayerAway();
    m_view.setPicture1Visible(false);
    m_view.setLabelEnabled(OfficeLabel::GoMission, true);
    clock.processEvents();
}

void OfficeEntry::showStatusPage() {
    SharedState& s = m_context.state;
    m_context.clock.sleepMs(STATUS_PAGE_DELAY_MS);
    std::string ambience = statusPageAmbience(s);
    // Started before the page, so that the sound already plays when the page comes up; an empty
    // name means silence.
    if (!ambience.empty()) Sounds(m_context).PlaySoundOpening(ambience);
    showSidePage(m_context, STATUS_HEADING + s.GSquadronUnitName, STATUS_HEADING_GERMAN + s.GSquadronUnitName,
                 STATUS_PICTURE, statusPageText(s));
    m_context.clock.processEvents();
}

} // namespace qel
