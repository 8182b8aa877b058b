/*
 * Turns the stored lines of a dossier, plus a showing that says which pilot is displayed and which
 * is active, into the texts, colours and visibility flags of the pilot screen, and compares them
 * with exact expected values. The tests take a fresh copy of the sample lines, overwrite the
 * entries their case depends on, and adjust the showing. Texts and look are separate results of
 * the same two inputs, so the status test asks for both and checks that they agree.
 */
#include "pilots/dossier_display.h"

#include "pilot_fixture.h"

namespace qel {
namespace {

// The copy is unchecked, so the sample must not be longer than the buffer. Returning by value lets
// a test overwrite lines without affecting another test.
DossierLineBuffer sampleLines() {
    DossierLineBuffer lines;
    auto sample = test::sampleDossier();
    std::copy(sample.begin(), sample.end(), lines.begin());
    return lines;
}

// The browse position and dossier count are fixed here and unrelated to the pilot number; the
// status test relies on them for "-2-" and "3 Pilots".
DossierShowing showingPilot(int pilot, int active) {
    DossierShowing showing;
    showing.pilotNumber = pilot;
    showing.activePilot = active;
    showing.browseIndex = 2;
    showing.dossierCount = 3;
    return showing;
}

// The number in the name line is one below the dossier number, so dossier 7 reads "Pilot No.6".
// Leading spaces and CRLF endings are part of the compared text.
TEST(DossierDisplay, BuildsTheExactTextBlockOfALivingPilot) {
    const DossierTexts t = dossierTexts(sampleLines(), showingPilot(7, 7));
    EXPECT_EQ(t.active, " Active Campaign / Mission Pilot ");
    EXPECT_EQ(t.nation, "Flying for Britain");
    EXPECT_EQ(t.squadron, "Serving in No. 56 Squadron RFC as a Fighter pilot");
    EXPECT_EQ(t.pilotName, "Pilot No.6  2nd Lieutenant Arthur Rhys-Davids");
    EXPECT_EQ(t.pilotData,
              "Current Date : 9 May 1917  6h45\r\n"
              " Date Of Enlistment : 1 May 1917\r\n"
              " Current Location : Field at Estree Blanchement in Flanders\r\n"
              " Squadron Craft : SE5\r\n"
              " Number of Missions Flown : 12\r\n"
              " Flying Hours : 20.57\r\n"
              " Number of Confirmed Kills : 4\r\n"
              " Total Number of Claims Air and Ground : 5\r\n"
              " Medals : 1\r\n");
    EXPECT_EQ(t.biography, " Biography : Educated at Eton; joined the RFC in 1916.\r\n");
}

TEST(DossierDisplay, StatisticsLinesFollowTheMedalsWhenTheOptionIsOn) {
    auto lines = sampleLines();
    // Zero fired must give an accuracy of 0, not a division by zero.
    lines[54] = "0", lines[55] = "0";   // nothing fired
    lines[56] = "8", lines[57] = "1";   // 12.5 rounds to the even 12
    lines[58] = "3", lines[59] = "2";   // 66.7
    DossierShowing showing = showingPilot(7, 7);
    showing.statsOn = true;
    const std::string data = dossierTexts(lines, showing).pilotData;
    EXPECT_NE(data.find(" Medals : 1\r\nPlayer Statistics :\r\n"
                        " Rounds Fired : 0   Rounds Hit : 0     Accuracy(%) : 0\r\n"
                        " Bombs Dropped : 8   Bombs Hit : 1     Accuracy(%) : 12\r\n"
                        " Rockets Fired : 3   Rockets Hit : 2     Accuracy(%) : 67\r\n"),
              std::string::npos)
        << data;
    // Nothing may follow the rockets line, which the search above would not notice.
    EXPECT_TRUE(data.ends_with("Accuracy(%) : 67\r\n"));
}

TEST(DossierDisplay, FlyingHoursRoundToTwoDecimals) {
    struct Case {
        const char* minutes;
        const char* hours;
    };
    // Minutes are divided by 60: 100 gives 1.666..., shown as 1.67. Trailing zeros are dropped, so
    // 90 gives "1.5" and 60 gives plain "1".
    for (const Case& c : {Case{"0", "0"}, Case{"100", "1.67"}, Case{"90", "1.5"}, Case{"60", "1"}}) {
        SCOPED_TRACE(c.minutes);
        EXPECT_EQ(flyingHours(c.minutes), c.hours);
    }
}

TEST(DossierDisplay, CurrentModeShowsTheCampaignClockAndDossierOneIsPilotZero) {
    DossierShowing showing = showingPilot(1, 1);
    // In this mode the date and time come from the showing and replace the 9 May 1917, 6h45 held
    // in the sample lines.
    showing.currentMode = true;
    showing.dateText = "12 June 1917";
    showing.clockText = "14h05";
    const DossierTexts t = dossierTexts(sampleLines(), showing);
    EXPECT_TRUE(t.pilotData.starts_with("Current Date : 12 June 1917  14h05\r\n"));
    EXPECT_TRUE(t.pilotName.starts_with("Pilot No.0  2nd Lieutenant"));
    // The picture name uses the same number less one, so dossier 1 asks for Pilot0.
    EXPECT_EQ(photoHint("France", 1), "France\\\r\nPilot0\r\n.bmp");
}

TEST(DossierDisplay, StatusDecidesTheColoursAndTheActivityLine) {
    struct Case {
        const char* status;
        int active;  // the active pilot; the dossier is pilot 7
        const char* activeText;
        Rgb text, activeInk, frame;
        bool statusShown, makeActive, location;
    };
    // Being the active pilot matters only while in service: the deceased pilot is number 7 and
    // active, yet is reported as permanently inactive and loses his location line.
    const Case cases[] = {
        {"In Service", 7, " Active Campaign / Mission Pilot ", INK_ACTIVE, INK_ACTIVE, FRAME_ACTIVE, true, false, true},
        {"In Service", 3, "Currently Inactive", INK_INACTIVE, INK_INACTIVE, INK_INACTIVE, false, true, true},
        {"Deceased", 7, "Permanently Inactive - Deceased", INK_INACTIVE, INK_ENDED, INK_ENDED, true, false, false},
        {"Captured", 0, "Permanently Inactive - In Captivity", INK_INACTIVE, INK_ENDED, INK_ENDED, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.status) + " active " + std::to_string(c.active));
        auto lines = sampleLines();
        lines[34] = c.status;
        const DossierTexts t = dossierTexts(lines, showingPilot(7, c.active));
        const DossierLook look = dossierLook(lines, showingPilot(7, c.active));
        EXPECT_EQ(t.active, c.activeText);
        EXPECT_EQ(look.textInk, c.text);
        EXPECT_EQ(look.activeInk, c.activeInk);
        EXPECT_EQ(look.statusInk, c.activeInk);
        EXPECT_EQ(look.logInk, c.activeInk);
        EXPECT_EQ(look.frameInk, c.frame);
        EXPECT_EQ(look.currentStatus, c.status);
        EXPECT_EQ(look.currentStatusVisible, c.statusShown);
        EXPECT_EQ(look.changeActiveVisible, c.makeActive);
        EXPECT_EQ(t.pilotData.find("Current Location") != std::string::npos, c.location);
        EXPECT_EQ(look.pilotPage, "-2-");
        EXPECT_EQ(look.total, "3 Pilots");
    }
}

} // namespace
} // namespace qel
