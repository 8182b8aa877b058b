#pragma once
// What the Pilot Dossiers screen shows of one dossier: the texts and the
// colours that tell the active pilot, an inactive one and a dead or captured
// one apart. Everything comes from the dossier's lines; nothing is written.

#include "state/pilot_state.h"

#include <string>
#include <string_view>

namespace qel {

struct SharedState;

struct Rgb {
    int r = 0, g = 0, b = 0;  // 0..255
    bool operator==(const Rgb&) const = default;
};

inline constexpr Rgb INK_ACTIVE{20, 20, 20};     // the active pilot's dossier
inline constexpr Rgb INK_INACTIVE{85, 85, 85};   // any other living pilot's
inline constexpr Rgb INK_ENDED{137, 43, 22};     // a dead or captured pilot's
inline constexpr Rgb FRAME_ACTIVE{0, 64, 0};     // the photo frame of the active pilot

// The text lines of the dossier; ClearDossierDisplay sets only these.
struct DossierTexts {
    std::string active;     // `Active`
    std::string nation;     // `Nation`
    std::string squadron;   // `Squadron`
    std::string pilotName;  // `PilotName`
    std::string pilotData;  // `PilotData`, the text block; lines end with CR LF
    std::string biography;  // `Biography`
};

// The rest of a drawn dossier: status, position and colours.
struct DossierLook {
    std::string currentStatus;    // `CurrentStatus`, the status word of line 34
    bool currentStatusVisible = false;
    bool changeActiveVisible = false;  // "Make Active": a living pilot who is not active
    std::string pilotPage;        // `PilotPage`: "-" position "-"
    std::string total;            // `Total`: count " Pilots"
    Rgb textInk;    // PilotData, PilotName, Nation, Squadron, Biography
    Rgb activeInk;  // Active
    Rgb statusInk;  // CurrentStatus
    Rgb logInk;     // LogHeader and the text of FlightLog
    Rgb frameInk;   // the photo frame SelectedPilot
};

// What ShowDossier reads besides the lines.
struct DossierShowing {
    int pilotNumber = 0;     // N of the dossier shown; the player sees N - 1
    int browseIndex = 0;     // GDossierBrowseIndex
    int dossierCount = 0;    // DossierCount
    int activePilot = 0;     // GCampaignPilotID
    bool currentMode = false;  // GPilotStatsMode "current": the campaign's own date and clock
    bool statsOn = false;    // GPlayerStatsOn
    std::string dateText;    // GDateText
    std::string clockText;   // GClockText
};

DossierShowing dossierShowing(const SharedState& s);

DossierTexts dossierTexts(const DossierLineBuffer& lines, const DossierShowing& showing);
DossierLook dossierLook(const DossierLineBuffer& lines, const DossierShowing& showing);
// The texts of an emptied display.
DossierTexts clearedDossierTexts();

// "January" .. "December"; empty for a text that is no month number.
std::string monthName(std::string_view month);
// Minutes over 60, rounded half to even to two decimals: "100" -> "1.67".
std::string flyingHours(std::string_view minutes);
// "     Accuracy(%) : " and hits over fired in percent, rounded half to even;
// 0 when nothing was fired.
std::string accuracyText(std::string_view fired, std::string_view hit);

// The photo hint's three lines: the nation's folder, the file name, the extension.
std::string photoHint(std::string_view nation, int pilotNumber);

// True for the status words that end a career.
bool isCareerEnded(std::string_view status);

} // namespace qel
