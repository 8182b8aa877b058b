// The Pilot Dossiers screen's own buttons: browsing the dossiers, help,
// retiring a pilot, the links of the dossier text and photo hint, the
// enlistment on activation, and the label colours under the mouse.

#include "pilots/pilot_stats.h"

#include "pilots/dossier_display.h"
#include "pilots/pilot_neighbours.h"
#include "pilots/pilot_paths.h"
#include "pilots/unlimited_pilots.h"

#include "platform/ui.h"
#include "platform/win_path.h"
#include "shell/sounds.h"
#include "state/app_context.h"
#include "state/shared_state.h"

#include <array>
#include <system_error>

namespace qel {

namespace {

constexpr Rgb BUTTON_NORMAL{225, 199, 128};
constexpr Rgb BUTTON_HIGHLIGHT{236, 233, 208};
constexpr Rgb LOG_PAGE_NORMAL{52, 52, 52};

// The labels that light up under the mouse, with the colour each takes when
// the mouse is elsewhere.
struct HoverRow {
    PilotStatsLabel label;
    Rgb normal;
};
constexpr std::array<HoverRow, 14> HOVER_LABELS{{
    {PilotStatsLabel::PrevPilot, BUTTON_NORMAL},
    {PilotStatsLabel::NextPilot, BUTTON_NORMAL},
    {PilotStatsLabel::ActivePilot, BUTTON_NORMAL},
    {PilotStatsLabel::ViewLog, BUTTON_NORMAL},
    {PilotStatsLabel::ViewClaims, BUTTON_NORMAL},
    {PilotStatsLabel::Help, BUTTON_NORMAL},
    {PilotStatsLabel::ClearLog, BUTTON_NORMAL},
    {PilotStatsLabel::NewPilot, BUTTON_NORMAL},
    {PilotStatsLabel::DeletePilot, BUTTON_NORMAL},
    {PilotStatsLabel::ChangeActivePilot, BUTTON_NORMAL},
    {PilotStatsLabel::Main, BUTTON_NORMAL},
    {PilotStatsLabel::Back, BUTTON_NORMAL},
    {PilotStatsLabel::PrevLogPage, LOG_PAGE_NORMAL},
    {PilotStatsLabel::NextLogPage, LOG_PAGE_NORMAL},
}};

constexpr std::array<std::string_view, 8> HELP_LINES{
    "Qelvane is a pilot based simulation",
    "In order to Fly Quick Flight, Missions or Campaigns you need to enlist a Pilot.",
    "Press the 'ENLIST NEW PILOT' button to do this. You can Enlist and manage up to 99 Pilots",
    "Once you have enlisted a Pilot, you are asked whether you require that pilot to be ACTIVE.",
    "You can use the 'NEXT' and 'PREV' buttons navigate to any pilot and press the ",
    " 'MAKE ACTIVE' button if he is not already active. This Pilot will then be ACTIVE for duty. You can change your "
    "ACTIVE pilot at any time.",
    "Place your personal Photo in Bitmap format 85 x 110 into \\campaigns\\campaigndata\\PilotPhotos\\'nation'.",
    "The name of this file must be 'PilotX.bmp' where X = the PilotNo. as displayed in the photo box the top of the "
    "Dossier.",
};

constexpr std::string_view PLAYER_VARIANT = "_QC1";

} // namespace

void PilotStats::Form_Activate() {
    if (m_context.state.dossierBrowse.NoDossierFound && !m_enlistmentRefused) NewPilot_Click();
}

bool PilotStats::probeDossier(int step) {
    DossierBrowse& b = m_context.state.dossierBrowse;
    const int shown = b.ShownPilotNumber;
    for (int n = shown + step; n >= 1 && n <= MAX_DOSSIERS; n += step) {
        b.ReadPilotNumber = n;
        ReadDossier();
        // The first file found ends the probe and is shown, a damaged one
        // with its error, so that the next step goes past it.
        if (b.DossierFound) return true;
    }
    return false;
}

void PilotStats::NextPilot_Click() {
    SharedState& s = m_context.state;
    const DossierBrowse& b = s.dossierBrowse;
    if (s.GDossierBrowseIndex >= b.DossierCount) {
        m_view.setLabelEnabled(PilotStatsLabel::NextPilot, false);
        return;
    }
    Sounds(m_context).click("Turnpage.wav");
    // Dossiers that vanished since the scan: the shown pilot, his position
    // and everything the other buttons act on stay as they were.
    if (!probeDossier(+1)) return;
    ++s.GDossierBrowseIndex;
    if (s.GDossierBrowseIndex == b.DossierCount) m_view.setLabelEnabled(PilotStatsLabel::NextPilot, false);
    m_view.setIndexText(std::to_string(s.GDossierBrowseIndex));
    m_view.setLabelEnabled(PilotStatsLabel::PrevPilot, true);
    showShownDossier();
}

void PilotStats::PrevPilot_Click() {
    SharedState& s = m_context.state;
    if (s.GDossierBrowseIndex <= 1) {
        m_view.setLabelEnabled(PilotStatsLabel::PrevPilot, false);
        return;
    }
    Sounds(m_context).click("Turnpage.wav");
    if (!probeDossier(-1)) return;
    --s.GDossierBrowseIndex;
    if (s.GDossierBrowseIndex == 1) m_view.setLabelEnabled(PilotStatsLabel::PrevPilot, false);
    m_view.setLabelEnabled(PilotStatsLabel::NextPilot, true);
    m_view.setIndexText(std::to_string(s.GDossierBrowseIndex));
    showShownDossier();
}

void PilotStats::Help_Click() {
    Sounds(m_context).click("button1.wav");
    InformationPage page;
    page.mode = PageMode::Picture;
    page.heading = "HELP";
    for (std::string_view line : HELP_LINES) page.text1.append(line).append("\r\n");
    // The page speaks in the active pilot's colours, whoever's dossier is shown.
    page.picture = m_context.state.GPlayerNation == "Germany" ? "TransferG" : "Transfer";
    m_view.showInformationPage(page);
}

void PilotStats::DeletePilot_Click() {
    SharedState& s = m_context.state;
    const DossierBrowse& b = s.dossierBrowse;
    // The pilot retired is the one whose dossier the player sees.
    const int pilot = b.ShownPilotNumber;
    if (b.NoDossierFound || pilot == 0) return;
    Sounds(m_context).click("button1.wav");
    if (!m_context.ui.confirm("Delete this Pilot Dossier??")) return;

    if (pilot == s.GCampaignPilotID) {
        if (!m_context.ui.confirm("Pilot is Active - are you sure?")) return;
        s.GCampaignPilotID = 0;
        // The store must say "no active pilot" before his files go, or the
        // next start would look for a pilot who no longer exists.
        if (!m_neighbours.CM_SaveSettings()) {
            s.GCampaignPilotID = pilot;
            m_context.ui.messageBox("The campaign settings could not be saved - the pilot has not been retired!",
                                    BoxButtons::Ok, BoxIcon::Exclamation);
            return;
        }
    }

    if (RemoveUnlimitedPilot(m_context, pilot) == RemoveOutcome::Failed) return;

    std::string kept;
    for (const auto& file : {dossierPath(s, pilot), pilotLogPath(s, pilot), pilotClaimsPath(s, pilot)}) {
        if (!WinPath::removeIfThere(file)) kept += "\r\n" + file.string();
    }
    if (!kept.empty())
        m_context.ui.messageBox("These pilot files could not be deleted:" + kept, BoxButtons::Ok, BoxIcon::Exclamation);

    s.GDossierBrowseIndex = 1;
    m_view.setIndexText("1");
    m_view.setLabelEnabled(PilotStatsLabel::PrevPilot, false);
    PilotDossierScan();
}

void PilotStats::PilotData_Click() {
    const SharedState& s = m_context.state;
    if (s.dossierBrowse.NoDossierFound) return;
    std::string craft = s.DossierLines[84];
    if (const auto at = craft.find(PLAYER_VARIANT); at != std::string::npos) craft.erase(at);
    std::string nation = s.DossierLines[1];
    m_neighbours.Show_Aircraft_Stats(nation, craft);
}

void PilotStats::PilotID_Click() {
    const SharedState& s = m_context.state;
    m_context.ui.message("Place your personal Photo for this pilot in Bitmap format 85 x 110 into "
                         "\\campaigns\\campaigndata\\PilotPhotos\\" +
                         s.DossierLines[1] + "\\\r\nThe name of this file must be Pilot" +
                         std::to_string(s.dossierBrowse.ShownPilotNumber - 1) + ".bmp\r\n");
}

void PilotStats::mouseOver(std::optional<PilotStatsLabel> label) {
    for (const HoverRow& row : HOVER_LABELS)
        m_view.setLabelColour(row.label, label == row.label ? BUTTON_HIGHLIGHT : row.normal);
}

} // namespace qel
