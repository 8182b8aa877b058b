#include "pilots/dossier_display.h"

#include "state/shared_state.h"
#include "state/vb.h"

#include <array>

namespace qel {

namespace {

constexpr std::string_view CRLF = "\r\n";

// The index is not checked here, and a negative k would turn into a huge size_t. The result refers
// into the buffer and lives no longer than it does.
const std::string& line(const DossierLineBuffer& lines, int k) { return lines[static_cast<size_t>(k)]; }

// A number the display computes with; a line that is no number counts as 0.
double number(std::string_view text) { return vb::CDbl(text).value_or(0.0); }

} // namespace

// The match is exact, including case; any other status, even an empty one, counts as a career
// still running.
bool isCareerEnded(std::string_view status) { return status == "Deceased" || status == "Captured"; }

DossierShowing dossierShowing(const SharedState& s) {
    DossierShowing showing;
    showing.pilotNumber = s.dossierBrowse.ShownPilotNumber;
    showing.browseIndex = s.GDossierBrowseIndex;
    showing.dossierCount = s.dossierBrowse.DossierCount;
    showing.activePilot = s.GCampaignPilotID;
    showing.currentMode = s.GPilotStatsMode == "current";
    showing.statsOn = s.GPlayerStatsOn;
    showing.dateText = s.GDateText;
    showing.clockText = s.GClockText;
    return showing;
}

std::string monthName(std::string_view month) {
    static constexpr std::array<std::string_view, 12> NAMES{"January", "February", "March",     "April",
                                                            "May",     "June",     "July",      "August",
                                                            "September", "October", "November", "December"};
    // CInt gives an empty optional for text it can't read as a number, so the range test
    // dereferences only a real value. "3" passes and picks index 2, "March"; "0" and "13" give an
    // empty string.
    auto m = vb::CInt(month);
    if (!m || *m < 1 || *m > 12) return {};
    return std::string(NAMES[static_cast<size_t>(*m - 1)]);
}

std::string flyingHours(std::string_view minutes) {
    // The rounding works on whole numbers, so hours are scaled to hundredths and back: "50" is
    // 0.8333 hours, 83.33 hundredths, 83 after rounding, then 0.83.
    return vb::Str(vb::roundHalfEven(number(minutes) / 60.0 * 100.0) / 100.0);
}

std::string accuracyText(std::string_view fired, std::string_view hit) {
    const double shots = number(fired);
    // The test keeps a zero or unreadable count from becoming a divisor. One hit from 8 shots is
    // 12.5 percent, which rounds to the even 12. Nothing caps the result, so more hits than shots
    // gives over 100.
    const double percent = shots > 0 ? vb::roundHalfEven(number(hit) / shots * 100.0) : 0.0;
    return "     Accuracy(%) : " + vb::Str(percent);
}

std::string photoHint(std::string_view nation, int pilotNumber) {
    // For nation "X" and pilot number 3 the lines read "X\", "Pilot2" and ".bmp".
    return std::string(nation) + "\\" + std::string(CRLF) + "Pilot" + std::to_string(pilotNumber - 1) +
           std::string(CRLF) + ".bmp";
}

DossierTexts dossierTexts(const DossierLineBuffer& lines, const DossierShowing& showing) {
    auto L = [&lines](int k) -> const std::string& { return line(lines, k); };
    DossierTexts t;
    // Status is tested before the pilot numbers, so a dead or captured pilot reads as permanently
    // inactive even while his number is still the active one.
    if (L(34) == "Deceased")
        t.active = "Permanently Inactive - Deceased";
    else if (L(34) == "Captured")
        t.active = "Permanently Inactive - In Captivity";
    else
        t.active = showing.pilotNumber == showing.activePilot ? " Active Campaign / Mission Pilot " : "Currently Inactive";
    t.nation = "Flying for " + L(1);
    t.squadron = "Serving in " + L(83) + " as a " + L(31) + " pilot";
    t.pilotName = "Pilot No." + std::to_string(showing.pilotNumber - 1) + "  " + L(3) + " " + L(4) + " " + L(5);

    std::string& d = t.pilotData;
    // The lambda appends to t.pilotData through d, so the order of the calls below is the order on
    // screen.
    auto add = [&d](const std::string& text) { d += text + std::string(CRLF); };
    if (showing.currentMode)
        add("Current Date : " + showing.dateText + "  " + showing.clockText);
    else
        add("Current Date : " + L(6) + " " + monthName(L(7)) + " " + L(8) + "  " + L(9) + "h" + L(10));
    add(" Date Of Enlistment : " + L(12) + " " + monthName(L(13)) + " " + L(14));
    if (!isCareerEnded(L(34))) add(" Current Location : Field at " + L(88) + " in " + L(89));
    add(" Squadron Craft : " + L(86));
    add(" Number of Missions Flown : " + L(46));
    add(" Flying Hours : " + flyingHours(L(11)));
    add(" Number of Confirmed Kills : " + L(17));
    add(" Total Number of Claims Air and Ground : " + L(90));
    add(" Medals : " + L(18));
    if (showing.statsOn) {
        add("Player Statistics :");
        add(" Rounds Fired : " + L(54) + "   Rounds Hit : " + L(55) + accuracyText(L(54), L(55)));
        add(" Bombs Dropped : " + L(56) + "   Bombs Hit : " + L(57) + accuracyText(L(56), L(57)));
        add(" Rockets Fired : " + L(58) + "   Rockets Hit : " + L(59) + accuracyText(L(58), L(59)));
    }
    t.biography = " Biography : " + L(35) + std::string(CRLF);
    return t;
}

DossierLook dossierLook(const DossierLineBuffer& lines, const DossierShowing& showing) {
    DossierLook look;
    look.currentStatus = line(lines, 34);
    look.pilotPage = "-" + std::to_string(showing.browseIndex) + "-";
    look.total = std::to_string(showing.dossierCount) + " Pilots";
    const bool active = showing.pilotNumber == showing.activePilot;
    // The living-pilot colours are set first as defaults; the career-ended block further down must
    // stay after them because it overwrites several.
    const Rgb ink = active ? INK_ACTIVE : INK_INACTIVE;
    look.textInk = look.activeInk = look.statusInk = look.logInk = ink;
    look.frameInk = active ? FRAME_ACTIVE : INK_INACTIVE;
    look.changeActiveVisible = !active;
    look.currentStatusVisible = active;
    if (isCareerEnded(look.currentStatus)) {
        look.textInk = INK_INACTIVE;
        look.activeInk = look.logInk = look.statusInk = look.frameInk = INK_ENDED;
        look.changeActiveVisible = false;
        look.currentStatusVisible = true;
    }
    return look;
}

// Only the nation and biography keep a caption; the other texts stay empty strings, which blanks
// them when drawn.
DossierTexts clearedDossierTexts() {
    DossierTexts t;
    t.nation = "Flying for: ";
    t.biography = " Biography : ";
    return t;
}

} // namespace qel
