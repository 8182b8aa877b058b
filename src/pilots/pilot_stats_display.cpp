// The drawing half of the Pilot Dossiers screen's logic: the dossier, its
// pictures and the log box.

#include "pilots/pilot_stats.h"

#include "pilots/dossier_display.h"
#include "pilots/flight_log_pages.h"
#include "pilots/pilot_paths.h"
#include "pilots/pilot_pictures.h"
#include "pilots/pilot_stats_view.h"

#include "platform/text_file.h"
#include "platform/win_path.h"
#include "platform/ui.h"
#include "shell/sounds.h"
#include "state/app_context.h"
#include "state/shared_state.h"
#include "state/vb.h"

#include <system_error>

namespace qel {

namespace {

// Must match the run Medal0 to Medal4 in DossierPicture: medalPicture adds the place to Medal0
// without a range check, so a sixth place would cast to a value with no enumerator.
constexpr int MEDAL_PLACES = 5;
constexpr int FIRST_MEDAL_LINE = 19;
constexpr int MEDAL_COUNT_LINE = 18;

} // namespace

// Draws from the DossierLines already held in the shared state and reads no dossier itself, so
// they must be filled first, as probeDossier does through ReadDossier.
void PilotStats::ShowDossier() {
    const SharedState& s = m_context.state;
    const DossierShowing showing = dossierShowing(s);
    m_view.setDossierTexts(dossierTexts(s.DossierLines, showing));
    m_view.setDossierLook(dossierLook(s.DossierLines, showing));
    ShowNationRoundel();
    DisplaySquadEmblem();
    ShowPilotPhoto();
    ShowMedals();
    ShowFlightLog();
}

// The pictures still go through their usual lookups with whatever DossierLines holds at the time;
// the log box is not touched.
void PilotStats::ClearDossierDisplay() {
    m_view.setDossierTexts(clearedDossierTexts());
    ShowNationRoundel();
    DisplaySquadEmblem();
    ShowPilotPhoto();
    ShowMedals();
}

// Used by the browsing buttons once probeDossier has stopped at a dossier. A damaged one counts as
// found there, so the choice between drawing and blanking is made here.
void PilotStats::showShownDossier() {
    if (!m_context.state.dossierBrowse.ShownDamaged) return ShowDossier();
    // Nothing of a dossier that cannot be read is drawn, and nothing is
    // looked for on its behalf: its error has been shown once.
    m_view.setDossierTexts(clearedDossierTexts());
    for (DossierPicture picture : {DossierPicture::Roundel, DossierPicture::Emblem, DossierPicture::Photo})
        m_view.clearPicture(picture);
    m_view.setPhotoHintVisible(false);
    // Leaves every place in the same state as the emptying step of ShowMedals: no picture, no
    // caption, hidden.
    for (int place = 0; place < MEDAL_PLACES; ++place) {
        m_view.clearPicture(medalPicture(place));
        m_view.setMedalCaption(place, "");
        m_view.setPictureVisible(medalPicture(place), false);
    }
}

void PilotStats::ShowNationRoundel() {
    const bool loaded = loadNationRoundel(m_context.state, m_context.state.DossierLines[1],
                                          [&](const std::filesystem::path& file) {
                                              return m_view.loadPicture(DossierPicture::Roundel, file);
                                          });
    if (!loaded) m_view.clearPicture(DossierPicture::Roundel);
}

void PilotStats::DisplaySquadEmblem() {
    const SharedState& s = m_context.state;
    const DossierLineBuffer& L = s.DossierLines;
    // The qel:: prefix is needed: inside the class the plain name finds this member function
    // first, which hides the free function that does the search.
    const bool loaded = qel::DisplaySquadEmblem(m_context, dossierEmblemNames(L[83], L[2], L[1]),
                                                [this](const std::filesystem::path& file) {
                                                    return m_view.loadPicture(DossierPicture::Emblem, file);
                                                });
    // A picture can load even when there is no dossier to show, so visibility follows
    // NoDossierFound and not the load alone.
    if (loaded) m_view.setPictureVisible(DossierPicture::Emblem, !s.dossierBrowse.NoDossierFound);
}

// The hint is hidden first and comes back only at the end, when no photo could be loaded and there
// is a dossier it could belong to. A successful load returns early and so leaves it hidden.
void PilotStats::ShowPilotPhoto() {
    const SharedState& s = m_context.state;
    const std::string& nation = s.DossierLines[1];
    const int pilot = s.dossierBrowse.ShownPilotNumber;
    m_view.setPhotoHintVisible(false);
    m_view.setPhotoHint(photoHint(nation, pilot));
    auto file = campaignDataFile(s, pilotPhotoName(nation, pilot));
    // The test of file comes first because campaignDataFile may return nothing, and dereferencing
    // it then would be undefined.
    if (file && m_view.loadPicture(DossierPicture::Photo, *file)) return;
    m_view.clearPicture(DossierPicture::Photo);
    if (!s.dossierBrowse.NoDossierFound) m_view.setPhotoHintVisible(true);
}

void PilotStats::ShowMedals() {
    const SharedState& s = m_context.state;
    auto empty = [this](int place) {
        m_view.clearPicture(medalPicture(place));
        m_view.setMedalCaption(place, "");
        m_view.setPictureVisible(medalPicture(place), false);
    };
    // Without an active pilot no medals are drawn, but the places are
    // emptied: left as they were, they would show the screen's placeholder
    // captions, or the medals of the pilot shown before.
    if (s.GCampaignPilotID == 0) {
        for (int place = 0; place < MEDAL_PLACES; ++place) empty(place);
        return;
    }
    const DossierLineBuffer& L = s.DossierLines;
    auto warn = [this] {
        m_context.ui.messageBox("Warning QEL medals could not be found in \\CampaignData\\Medals - try reinstall QEL!",
                                BoxButtons::Ok);
    };
    // Each place either shows the medal its line names or, when the line says "Null", falls back
    // on the nation's default medal for as many places as the count line allows. With a count of 2
    // and five "Null" lines, places 0 and 1 get the default and places 2 to 4 stay empty.
    for (int place = 0; place < MEDAL_PLACES; ++place) {
        const DossierPicture picture = medalPicture(place);
        empty(place);

        std::string medal = L[static_cast<size_t>(FIRST_MEDAL_LINE + place)];
        if (medal == "Null") {
            auto count = vb::CInt(L[MEDAL_COUNT_LINE]);
            // A count that is no number ends the whole loop, as a missing picture does below, so
            // the player gets one warning and not one for each place.
            if (!count) return warn();
            // The count limits only the "Null" lines; a medal named in its line is drawn whatever
            // the count says.
            if (place >= *count) continue;
            medal = std::string(defaultMedal(L[1]));
            if (medal.empty()) continue;
        }
        auto file = campaignDataFile(s, medalPictureName(medal));
        if (!file || !m_view.loadPicture(picture, *file)) return warn();
        m_view.setMedalCaption(place, medal);
        m_view.setPictureVisible(picture, true);
    }
}

void PilotStats::ShowFlightLog() { showLogList(LogBoxList::Log); }

void PilotStats::ViewLog_Click() {
    Sounds(m_context).click("Turnpage.wav");
    ShowFlightLog();
}

void PilotStats::ViewClaims_Click() {
    Sounds(m_context).click("Turnpage.wav");
    showLogList(LogBoxList::Claims);
}

// Just one of the two links is visible at a time, the one leading to the list not on show.
void PilotStats::offerOtherList(LogBoxList shown) {
    m_view.setLabelVisible(PilotStatsLabel::ViewClaims, shown == LogBoxList::Log);
    m_view.setLabelVisible(PilotStatsLabel::ViewLog, shown == LogBoxList::Claims);
}

// Fills the log box from page 1 with either list and resets the paging state that
// NextLogPage_Click and PrevLogPage_Click work on: LogPageNumber, LogEntryTexts and LogEntryCount.
void PilotStats::showLogList(LogBoxList list) {
    SharedState& s = m_context.state;
    DossierBrowse& b = s.dossierBrowse;
    const LogListTexts& texts = logListTexts(list);
    m_view.setLogTitle(std::string(texts.title));
    const auto file = list == LogBoxList::Log ? pilotLogPath(s, b.ShownPilotNumber)
                                              : pilotClaimsPath(s, b.ShownPilotNumber);
    if (!WinPath::isFile(file)) {
        m_view.setLogText(std::string(texts.missing));
        m_view.setLogVisible(true);
        // A count of zero makes both page buttons' handlers return at once.
        b.LogEntryCount = 0;
        m_view.setLabelVisible(PilotStatsLabel::PrevLogPage, false);
        m_view.setLabelVisible(PilotStatsLabel::NextLogPage, false);
        offerOtherList(list);
        return;
    }

    b.LogPageNumber = 1;
    m_view.setLogVisible(false);
    m_view.setLogPageLabel(logPageLabel(s.GDossierBrowseIndex, 1));
    // Both buttons start hidden and are shown again further down only if the entries overflow one
    // page.
    for (PilotStatsLabel button : {PilotStatsLabel::PrevLogPage, PilotStatsLabel::NextLogPage}) {
        m_view.setLabelVisible(button, false);
        m_view.setLabelEnabled(button, true);
    }
    // Emptied before the read, so a file that fails to read leaves no entries of the previous list
    // to page through.
    b.LogEntryTexts.clear();
    b.LogEntryCount = 0;

    // An unreadable file is turned into a ReadError here, so it and a file whose lines cannot be
    // understood share the one failure branch below.
    auto lines = readTextLines(file);
    auto entries = lines ? logDisplayTexts(list, *lines, file.string())
                         : Result<std::vector<std::string>>(ReadError{file.string(), 0, "cannot be read"});
    if (!entries) {
        // The box and its page buttons stay hidden until the next fill.
        m_context.ui.messageBox(texts.readError, BoxButtons::Ok);
        return;
    }
    b.LogEntryTexts = std::move(*entries);
    b.LogEntryCount = static_cast<int>(b.LogEntryTexts.size());
    if (b.LogEntryCount == 0) {
        m_view.setLogText(std::string(texts.empty));
    } else {
        std::string text = logPageText(b.LogEntryTexts, 1);
        if (b.LogEntryCount > LOG_PAGE_ENTRIES) {
            text += "\r\n\r\n" + std::string(NEXT_PAGE_MARKER);
            // Both buttons appear together, but the one leading back is disabled because page 1
            // has nothing before it.
            m_view.setLabelVisible(PilotStatsLabel::PrevLogPage, true);
            m_view.setLabelEnabled(PilotStatsLabel::PrevLogPage, false);
            m_view.setLabelVisible(PilotStatsLabel::NextLogPage, true);
            m_view.setLabelEnabled(PilotStatsLabel::NextLogPage, true);
        }
        m_view.setLogText(text);
    }
    m_view.setLogVisible(true);
    offerOtherList(list);
}

void PilotStats::NextLogPage_Click() {
    DossierBrowse& b = m_context.state.dossierBrowse;
    if (b.LogEntryCount == 0) return;
    // Pages count from 1, so page times page size is the number of entries shown so far. If a page
    // held 10, 25 entries would let page 2 go on (20 < 25) and stop page 3 (30 >= 25).
    if (b.LogPageNumber * LOG_PAGE_ENTRIES >= b.LogEntryCount) {
        m_view.setLabelEnabled(PilotStatsLabel::NextLogPage, false);
        return;
    }
    m_view.setLabelEnabled(PilotStatsLabel::PrevLogPage, true);
    Sounds(m_context).click("Turnpage.wav");
    ++b.LogPageNumber;
    m_view.setLogPageLabel(logPageLabel(b.ShownPilotNumber - 1, b.LogPageNumber));
    std::string text = logPageText(b.LogEntryTexts, b.LogPageNumber);
    // Tested again after the step: the marker and an enabled button remain only while entries are
    // left beyond the new page.
    if (b.LogPageNumber * LOG_PAGE_ENTRIES < b.LogEntryCount)
        text += "\r\n" + std::string(NEXT_PAGE_MARKER);
    else
        m_view.setLabelEnabled(PilotStatsLabel::NextLogPage, false);
    m_view.setLogText(text);
}

void PilotStats::PrevLogPage_Click() {
    DossierBrowse& b = m_context.state.dossierBrowse;
    if (b.LogEntryCount == 0) return;
    if (b.LogPageNumber == 1) {
        m_view.setLabelEnabled(PilotStatsLabel::PrevLogPage, false);
        return;
    }
    Sounds(m_context).click("Turnpage.wav");
    m_view.setLabelEnabled(PilotStatsLabel::NextLogPage, true);
    --b.LogPageNumber;
    m_view.setLogPageLabel(logPageLabel(b.ShownPilotNumber - 1, b.LogPageNumber));
    std::string text = logPageText(b.LogEntryTexts, b.LogPageNumber);
    if (b.LogPageNumber == 1) m_view.setLabelEnabled(PilotStatsLabel::PrevLogPage, false);
    // Needs no test, unlike in NextLogPage_Click: the page just left always follows the one now
    // shown.
    text += "\r\n" + std::string(NEXT_PAGE_MARKER);
    m_view.setLogText(text);
}

} // namespace qel
