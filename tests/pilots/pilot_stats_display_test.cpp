/*
 * Checks what the view receives when a dossier or its log is drawn: medals, photo, roundel and
 * emblem first, then the log text page by page. A test writes its files, scans, picks a pilot with
 * PilotDossierCurrent and reads back what the view recorded. Which fallback is taken depends on
 * the files present, so the tests steer it by adding, spoiling or removing pictures. ShowDossier
 * draws the current pilot again and looks for the pictures anew, which allows a change of files
 * between two draws.
 */
#include "pilot_stats_fixture.h"

#include "pilots/flight_log_pages.h"
#include "pilots/pilot_log.h"
#include "pilots/pilot_pictures.h"

namespace qel {
namespace {

using L = PilotStatsLabel;

class DossierPictures : public test::PilotStatsTest {
protected:
    // Shows dossier `pilot` as the scan and the browse buttons leave it.
    void show(int pilot, const std::vector<std::string>& lines) {
        writeDossier(pilot, lines);
        stats.PilotDossierScan();
        // The scan ends on the lowest dossier, so the wanted pilot has to be picked afterwards.
        stats.PilotDossierCurrent(pilot);
    }
};

TEST_F(DossierPictures, MedalPlacesTakeTheNamedOrTheNationsDefaultMedal) {
    writePicture("Medals/Croix de Guerre.bmp");
    writePicture("Medals/MC.bmp");
    // With no active pilot the medal places stay empty whatever the dossier says, so one has to be
    // set.
    t.state.GCampaignPilotID = 3;
    struct Case {
        std::vector<std::string> names;  // lines 19..23
        const char* count;
        std::vector<std::string> captions;
    };
    // The count at index 18 decides how many places are filled, and "Null" stands for the nation's
    // default. With a count of 2 and the names MC and Null, place 0 shows MC, place 1 the French
    // Croix de Guerre and the other three nothing.
    const Case cases[] = {
        {{"Null", "Null", "Null", "Null", "Null"}, "2", {"Croix de Guerre", "Croix de Guerre", "", "", ""}},
        {{"Null", "Null", "Null", "Null", "Null"}, "0", {"", "", "", "", ""}},
        {{"MC", "Null", "Null", "Null", "Null"}, "2", {"MC", "Croix de Guerre", "", "", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count + c.names[0]);
        auto lines = test::frenchDossier();
        lines[18] = c.count;
        std::copy(c.names.begin(), c.names.end(), lines.begin() + 19);
        show(3, lines);
        for (int place = 0; place < 5; ++place) {
            EXPECT_EQ(view.medalCaptions[place], c.captions[static_cast<size_t>(place)]);
            // Caption and picture go together: a place without a caption must have its picture
            // hidden too.
            EXPECT_EQ(view.pictureVisible[medalPicture(place)], !c.captions[static_cast<size_t>(place)].empty());
        }
    }
    EXPECT_TRUE(t.ui.calls.empty());
}

TEST_F(DossierPictures, AMissingMedalPictureWarnsOnceAndStops) {
    t.state.GCampaignPilotID = 3;
    writePicture("Medals/Croix de Guerre.bmp");
    auto lines = test::frenchDossier();
    lines[20] = "Legion of Honour";  // place 1, no picture
    // All five places are due, so places 2 to 4 would be filled if the missing picture at place 1
    // did not end the work.
    lines[18] = "5";
    show(3, lines);
    t.ui.calls.clear();
    // Emptied after the first draw, so that a key found later was set by the second one. That is
    // why place 2 is tested with contains: operator[] would insert the key.
    view.pictureVisible.clear();
    stats.ShowDossier();
    EXPECT_EQ(t.ui.texts("messageBox"),
              std::vector<std::string>{"Warning QEL medals could not be found in \\CampaignData\\Medals - try reinstall QEL!"});
    EXPECT_EQ(view.medalCaptions[0], "Croix de Guerre");
    EXPECT_FALSE(view.pictureVisible[medalPicture(1)]);
    EXPECT_FALSE(view.pictureVisible.contains(medalPicture(2)));  // never refilled
}

TEST_F(DossierPictures, WithoutAnActivePilotTheMedalPlacesAreEmpty) {
    writePicture("Medals/Croix de Guerre.bmp");
    auto decorated = test::frenchDossier();
    decorated[18] = "1";
    t.state.GCampaignPilotID = 3;
    show(3, decorated);
    // Proves that there was a medal to clear. Without it the checks below could pass on a screen
    // that never had one.
    ASSERT_EQ(view.medalCaptions[0], "Croix de Guerre");

    // The active pilot is given up; the next dossier shown keeps none of his medals.
    t.state.GCampaignPilotID = 0;
    show(4, decorated);
    for (int place = 0; place < 5; ++place) {
        SCOPED_TRACE(place);
        EXPECT_EQ(view.medalCaptions[place], "");
        EXPECT_FALSE(view.pictureVisible[medalPicture(place)]);
        EXPECT_EQ(view.picture(medalPicture(place)), "");
    }
    EXPECT_TRUE(t.ui.calls.empty());
}

TEST_F(DossierPictures, PhotoOrTheHintWhereItMustBePut) {
    show(7, test::sampleDossier());
    EXPECT_EQ(view.picture(DossierPicture::Photo), "");
    // The photo's number is one below the dossier's: dossier 7 looks for Pilot6 in the folder of
    // its nation.
    EXPECT_EQ(view.photoHint, "Britain\\\r\nPilot6\r\n.bmp");
    EXPECT_EQ(view.photoHintVisible, true);
    writePicture("pilotphotos/BRITAIN/Pilot6.bmp");  // found whatever the case
    stats.ShowDossier();
    EXPECT_EQ(view.picture(DossierPicture::Photo), "Pilot6.bmp");
    EXPECT_EQ(view.photoHintVisible, false);
}

TEST_F(DossierPictures, TheRoundelIsClearedWhenItsPictureIsMissing) {
    writePicture("Nations/Britain.bmp");
    show(7, test::sampleDossier());
    EXPECT_EQ(view.picture(DossierPicture::Roundel), "Britain.bmp");
    // The file still exists but no longer starts with "BM", so loading fails. The old roundel must
    // go then, whereas a failed emblem leaves the previous one in place.
    writeData("Nations/Britain.bmp", {"not a picture"});
    stats.ShowDossier();
    EXPECT_EQ(view.picture(DossierPicture::Roundel), "");
}

TEST_F(DossierPictures, TheEmblemFallsBackFromUnitToSquadronToNation) {
    struct Case {
        std::vector<std::string> present;
        std::string shown;  // empty: the warning, and the previous emblem stays
    };
    const Case cases[] = {
        {{"No. 56 Squadron RFC.bmp", "56Sqn.bmp", "Britainblank.bmp"}, "No. 56 Squadron RFC.bmp"},
        {{"56Sqn.bmp", "Britainblank.bmp"}, "56Sqn.bmp"},
        {{"Britainblank.bmp"}, "Britainblank.bmp"},
        {{}, ""},
    };
    writeDossier(7, test::sampleDossier());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        // Removes the fallback that the fixture wrote as well, so each round starts with none of
        // the three. Removing an absent file is no error.
        for (const char* name : {"No. 56 Squadron RFC.bmp", "56Sqn.bmp", "Britainblank.bmp"})
            std::filesystem::remove(dir.path() / "Install/Campaigns/CampaignData/ScratchPad" / name);
        for (const std::string& name : c.present) writePicture("ScratchPad/" + name);
        // A planted name shows whether the emblem was replaced or left alone. In the last round,
        // with no file at all, it must survive next to the warning.
        view.pictures[DossierPicture::Emblem] = "previous.bmp";
        t.ui.calls.clear();
        stats.PilotDossierCurrent(7);
        if (c.shown.empty()) {
            EXPECT_EQ(view.picture(DossierPicture::Emblem), "previous.bmp");
            EXPECT_EQ(t.ui.texts("messageBox"), std::vector<std::string>{std::string(EMBLEM_WARNING)});
        } else {
            EXPECT_EQ(view.picture(DossierPicture::Emblem), c.shown);
            EXPECT_TRUE(view.pictureVisible[DossierPicture::Emblem]);
            EXPECT_TRUE(t.ui.calls.empty());
        }
    }
}

TEST_F(DossierPictures, WithoutDossiersTheBlankEmblemLoadsHidden) {
    writePicture("ScratchPad/blank.bmp");
    stats.PilotDossierScan();
    // The blank picture is loaded although the emblem is hidden, so no pilot's emblem stays behind
    // in the control.
    EXPECT_EQ(view.picture(DossierPicture::Emblem), "blank.bmp");
    EXPECT_FALSE(view.pictureVisible[DossierPicture::Emblem]);
    EXPECT_EQ(view.picture(DossierPicture::Roundel), "");
}

TEST(EmblemCandidates, AnEmptyUnitNameIsTheFolderItselfAndNoFile) {
    test::TempDir dir;
    test::TestContext t;
    t.state.GCampaignDataDir = dir.path().string() + "\\";
    dir.write("ScratchPad/Jasta11.bmp", "BM");
    std::vector<std::string> tried;
    // The callback receives the path of a candidate and reports whether it could be used. It
    // accepts the first one offered, so the list shows that the empty unit name offered nothing
    // before Jasta11.bmp.
    EXPECT_TRUE(DisplaySquadEmblem(t.context, EmblemNames{"", "Jasta11", "Germany"}, [&](const auto& file) {
        tried.push_back(file.filename().string());
        return true;
    }));
    EXPECT_EQ(tried, std::vector<std::string>{"Jasta11.bmp"});
    // A name from a data file cannot reach outside the campaign data folder.
    dir.write("secret.bmp", "BM");
    // The file exists where this path leads, so a missing file cannot explain the refusal: the
    // step up out of ScratchPad is what is turned down.
    EXPECT_FALSE(campaignDataFile(t.state, "ScratchPad\\..\\secret.bmp"));
}

class LogPages : public test::PilotStatsTest {
protected:
    // The first line holds the count, then one line follows per entry, its fields split by
    // semicolons. The entry number is used as day and flight number, so that an entry can be
    // recognised on its page.
    void writeEntries(const char* kind, int count) {
        std::vector<std::string> lines{std::to_string(count)};
        for (int i = 1; i <= count; ++i)
            lines.push_back(std::to_string(i) + "/;4/;1917 ;6h;0 ;Flanders ;Vert Galant ;Patrol ; Flying: SE5 ;Flight " +
                            std::to_string(i) + " ;Flying time 60 mins ; R:85 ;;;;;");
        writeData(std::string("Pilots/Pilot12") + kind + ".txt", lines);
    }
    // The two lower dossiers put pilot 12 in third place. That tells the page labels apart:
    // "-3.1-" starts with the position, while "-11.2-", after turning, starts with the pilot
    // number less one.
    void showPilot12() {
        writeDossier(2, test::sampleDossier());
        writeDossier(5, test::sampleDossier());
        writeDossier(12, test::sampleDossier());
        stats.PilotDossierScan();
        stats.PilotDossierCurrent(12);
    }
    static std::string entry(int i) {
        // The expected display text: the semicolons are dropped, the spaces around them stay, and
        // a full stop takes the place of the R: field and what follows it.
        return std::to_string(i) + "/4/1917 6h0 Flanders Vert Galant Patrol  Flying: SE5 Flight " + std::to_string(i) +
               " Flying time 60 mins .\r\n";
    }
};

// A page holds seven entries, so 15 make pages of 7, 7 and 1.
TEST_F(LogPages, FifteenEntriesTurnThroughThreePages) {
    writeEntries("Log", 15);
    showPilot12();
    EXPECT_EQ(view.logTitle, "Flight Log");
    EXPECT_EQ(view.logPage, "-3.1-");
    EXPECT_TRUE(view.logText.starts_with("\r\n" + entry(1) + "\r\n" + entry(2)));
    // The first drawing has one more blank line before the marker than a page reached by turning.
    // Coming back to page 1 gives the shorter form, as the end of this test shows.
    EXPECT_TRUE(view.logText.ends_with(entry(7) + "\r\n\r\n----Next Page---->>"));
    EXPECT_TRUE(view.visible(L::PrevLogPage));
    EXPECT_FALSE(view.enabled(L::PrevLogPage));
    EXPECT_TRUE(view.enabled(L::NextLogPage));
    EXPECT_TRUE(view.visible(L::ViewClaims));
    EXPECT_FALSE(view.visible(L::ViewLog));
    EXPECT_EQ(view.logVisible, true);

    stats.NextLogPage_Click();
    EXPECT_EQ(view.logPage, "-11.2-");
    EXPECT_TRUE(view.logText.starts_with("\r\n" + entry(8)));
    EXPECT_TRUE(view.logText.ends_with(entry(14) + "\r\n----Next Page---->>"));
    EXPECT_TRUE(view.enabled(L::PrevLogPage));
    stats.NextLogPage_Click();
    // The six places left free on the last page are each filled with a line break, so the text
    // keeps its height.
    EXPECT_EQ(view.logText, "\r\n" + entry(15) + "\r\n\r\n\r\n\r\n\r\n\r\n");
    EXPECT_FALSE(view.enabled(L::NextLogPage));
    stats.NextLogPage_Click();
    EXPECT_EQ(view.logPage, "-11.3-");

    stats.PrevLogPage_Click();
    stats.PrevLogPage_Click();
    EXPECT_EQ(view.logPage, "-11.1-");
    EXPECT_TRUE(view.logText.ends_with(entry(7) + "\r\n----Next Page---->>"));
    EXPECT_FALSE(view.enabled(L::PrevLogPage));
    EXPECT_TRUE(view.enabled(L::NextLogPage));
}

// Seven is the largest number that fits on one page: no marker, and both page buttons hidden. A
// click on Next all the same keeps page 1 and its label.
TEST_F(LogPages, SevenEntriesAreOnePageWithoutMarker) {
    writeEntries("Log", 7);
    showPilot12();
    EXPECT_TRUE(view.logText.ends_with(entry(7)));
    EXPECT_FALSE(view.visible(L::PrevLogPage));
    EXPECT_FALSE(view.visible(L::NextLogPage));
    stats.NextLogPage_Click();
    EXPECT_FALSE(view.enabled(L::NextLogPage));
    EXPECT_EQ(view.logPage, "-3.1-");
}

TEST_F(LogPages, EmptyMissingAndDamagedFiles) {
    writeData("Pilots/Pilot12Log.txt", {"0", std::string(LOG_HEADER)});
    showPilot12();
    EXPECT_EQ(view.logText, "\r\n              -No flights logged-");
    EXPECT_FALSE(view.visible(L::NextLogPage));

    stats.ViewClaims_Click();
    EXPECT_EQ(view.logTitle, "Claims Registered");
    EXPECT_EQ(view.logText, "Claims dossier does not exist");
    EXPECT_TRUE(view.visible(L::ViewLog));
    EXPECT_FALSE(view.visible(L::ViewClaims));
    stats.NextLogPage_Click();
    // There are no entries to turn, so the message about the missing file stays as it is.
    EXPECT_EQ(view.logText, "Claims dossier does not exist");

    // This entry ends after its eleventh field, while those of writeEntries go on with R: and
    // further empty fields. The text is hidden and a message shown instead of a partial entry.
    writeData("Pilots/Pilot12Claims.txt", {"1", "1/;2/;1917 ;6h;0 ;a;b;c;d;e;f"});
    stats.ViewClaims_Click();
    EXPECT_EQ(t.ui.texts("messageBox"), std::vector<std::string>{"Pilot claims file display error"});
    EXPECT_EQ(view.logVisible, false);
    EXPECT_FALSE(view.visible(L::NextLogPage));

    writeEntries("Claims", 0);
    stats.ViewClaims_Click();
    EXPECT_EQ(view.logText, "\r\n              -No claims logged-");
    // A readable file brings the text back after the error had hidden it.
    EXPECT_EQ(view.logVisible, true);
    stats.ViewLog_Click();
    EXPECT_EQ(view.logTitle, "Flight Log");
}

} // namespace
} // namespace qel
