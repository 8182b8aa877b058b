/*
 * Tests the page that describes one aircraft: the record search through a nation's base file and
 * its numbered packs, the composed text, and the choice and loading of a snapshot picture. Each
 * test writes enciphered record files and pictures to a temporary install, asks for a sheet
 * through the fixture's show, and compares the returned sheet with the shared error flag, the
 * recorded boxes and the pictures handed to the loader. A failed sheet may still carry the parts
 * composed before the failure, which is why the display name and text are checked separately from
 * the failed flag.
 */
#include "browsers/aircraft_sheet.h"

#include "data/aircraft_data_fixture.h"
#include "platform/win_path.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

namespace qel {
namespace {

using test::Craft;
using test::Record;

// An aircraft record whose display name tells which file it came from.
Record sheetRecord(const std::string& model, const std::string& shownName) {
    // The model is the name a search asks for; the shown name appears on the sheet, so two records
    // of one model can be told apart by it.
    return test::aircraftRecord(Craft{model, shownName});
}

class AircraftSheetTest : public test::AircraftDataTest {
protected:
    // Clears the recorded boxes and the error flag first, so that checks see this call alone. The
    // list of loaded pictures is kept, so a test that asks more than once and compares that list
    // must clear it itself.
    AircraftSheet show(const std::string& nation, const std::string& name) {
        t.ui.calls.clear();
        t.state.GDataFileError = false;
        return ShowAircraftSheet(t.context, nation, name, [this](const std::filesystem::path& picture) {
            // Stands in for the picture loader: it notes the path and answers with the loads
            // member, which a test sets to false to make loading fail.
            loaded.push_back(picture);
            return loads;
        });
    }
    void writePicture(const std::string& name) { writePlain("Aircraft/" + name, "BM picture"); }
    std::string fatal(const std::string& file) const {
        return " Fatal error reading file : " + file + " - suggest re-installing QEL";
    }

    // The pictures loaded, as "<folder>\<file>" in lower case: Windows keeps
    // the letters the program asked for, this system those of the disk.
    std::vector<std::string> loadedNames() const {
        std::vector<std::string> names;
        for (const auto& p : loaded) names.push_back(pictureName(p));
        return names;
    }
    // Keeps just the parent folder and the file name, since the temporary folder above them
    // differs from run to run. An empty choice becomes "none".
    static std::string pictureName(const std::optional<std::filesystem::path>& p) {
        if (!p) return "none";
        std::string name = p->parent_path().filename().string() + "\\" + p->filename().string();
        // The cast to unsigned char is needed because tolower is undefined for negative values
        // other than EOF, which a plain char may hold.
        for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return name;
    }

    std::vector<std::filesystem::path> loaded;
    bool loads = true;
};

TEST_F(AircraftSheetTest, SearchesTheBaseFileThenThePacksInRisingOrder) {
    writeAircraft("Britain", 0, {sheetRecord("SE5a", "S.E.5a"), sheetRecord("Camel", "Camel base")});
    // Packs 3, 4 and 6 are gaps; 1, 2 and 5 hold other types; 7 and 9 both hold the Dolphin.
    writeAircraft("Britain", 1, {sheetRecord("Pup", "Pup")});
    writeAircraft("Britain", 2, {sheetRecord("Triplane", "Triplane")});
    writeAircraft("Britain", 5, {sheetRecord("Bristol", "Bristol")});
    writeAircraft("Britain", 7, {sheetRecord("Dolphin", "Dolphin of pack 7")});
    writeAircraft("Britain", 9, {sheetRecord("Dolphin", "Dolphin of pack 9")});
    // A pack whose header cannot be read: opening it would fail the sheet.
    writeEnciphered("BritainAircraft_P8.txt", test::recordFileText({sheetRecord("Camel", "Camel pack")}),
                    "GermanyAircraft");

    struct Case {
        const char* name;
        std::string asked;
        std::string shown;
        int pack;
    };
    // For the Dolphin the search passes the base file, packs 1, 2 and 5 and the gaps between them,
    // then stops at pack 7, so pack 9's record is not used. The Camel is already in the base file,
    // so the damaged pack 8 does no harm.
    const Case cases[] = {
        {"only in pack 7", "Dolphin", "Dolphin of pack 7", 7},
        {"in the base file and a damaged pack", "Camel", "Camel base", 0},
        {"case ignored", "se5A", "S.E.5a", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AircraftSheet sheet = show("Britain", c.asked);
        EXPECT_FALSE(sheet.failed);
        EXPECT_EQ(sheet.displayName, c.shown);
        EXPECT_EQ(sheet.pack, c.pack);
        ASSERT_TRUE(sheet.text);
        // The shown name, not the model asked for, opens the text: "se5A" gives "The S.E.5a
        // Fighter was introduced".
        EXPECT_EQ(sheet.text->rfind("The " + c.shown + " Fighter was introduced", 0), 0u);
        EXPECT_FALSE(t.state.GDataFileError);
    }
}

TEST_F(AircraftSheetTest, TakesTheFirstOfTwoRecordsOfOneModel) {
    Record second = sheetRecord("SE5a", "second");
    second[16] = "Recon";  // record line 17
    writeAircraft("Britain", 0, {sheetRecord("Pup", "Pup"), sheetRecord("SE5a", "first"), second});
    AircraftSheet sheet = show("Britain", "SE5a");
    EXPECT_EQ(sheet.displayName, "first");
    ASSERT_TRUE(sheet.text);
    EXPECT_NE(sheet.text->find("Crew: 1 \r\n"), std::string::npos);
}

TEST_F(AircraftSheetTest, ReportsEachFailureInThreeBoxesAndSetsTheFlag) {
    // Each broken record spoils a single line of an otherwise good one, so the failure can come
    // from nothing else. The EOR mark is the record's last line.
    Record badEor = sheetRecord("SE5a", "S.E.5a");
    badEor.back() = "EOX";
    Record badMonth = sheetRecord("SE5a", "S.E.5a");
    badMonth[11] = "June";  // record line 12
    const std::string base = file("Britain");
    // The write step lays out the files for a case. The display name is empty where the search
    // failed before reaching a matching record, and set where the match was found but could not be
    // used.
    struct Case {
        const char* name;
        std::function<void()> write;
        std::vector<std::string> boxes;
        std::optional<std::string> displayName;
    };
    // The first box gives the last EOR mark and the record number reached, the second the file
    // with its header counts, the third the advice. A search without a match ends one past the
    // last record: pack 3 holds 1 record and reports 2, the base file alone holds 2 and reports 3.
    // Counts stay blank when no header was read.
    const Case cases[] = {
        {"no match anywhere: the last pack read is named",
         [&] {
             writeAircraft("Britain", 0, {sheetRecord("Pup", "Pup"), sheetRecord("Camel", "Camel")});
             writeAircraft("Britain", 3, {sheetRecord("Dolphin", "Dolphin")});
         },
         {"UserAircraftData File Error EOR Check =  Record Number 2",
          file("Britain", 3) + " Total Records: 1 Lines Per Record: 31", fatal(file("Britain", 3))},
         std::nullopt},
        {"no match without packs",
         [&] { writeAircraft("Britain", 0, {sheetRecord("Pup", "Pup"), sheetRecord("Camel", "Camel")}); },
         {"UserAircraftData File Error EOR Check =  Record Number 3", base + " Total Records: 2 Lines Per Record: 31",
          fatal(base)},
         std::nullopt},
        {"a broken EOR", [&] { writeAircraft("Britain", 0, {sheetRecord("Pup", "Pup"), badEor}); },
         {"UserAircraftData File Error EOR Check = EOX Record Number 2", base + " Total Records: 2 Lines Per Record: 31",
          fatal(base)},
         "S.E.5a"},
        {"a bad header",
         [&] {
             // Enciphered under France's name but stored as Britain's file, so the header does not
             // read and both counts stay blank.
             writeEnciphered("BritainAircraft.txt", test::recordFileText({sheetRecord("SE5a", "S.E.5a")}),
                             "FranceAircraft");
         },
         {"UserAircraftData File Error EOR Check =  Record Number 0", base + " Total Records:  Lines Per Record: ",
          fatal(base)},
         std::nullopt},
        {"a pack's bad header ends the search",
         [&] {
             writeAircraft("Britain", 0, {sheetRecord("Pup", "Pup")});
             writeEnciphered("BritainAircraft_P2.txt", test::recordFileText({sheetRecord("SE5a", "S.E.5a")}),
                             "BritainAircraft");
             // This pack holds the type asked for, yet it must not be reached: an unreadable pack
             // 2 stops the search instead of being skipped like a gap.
             writeAircraft("Britain", 4, {sheetRecord("SE5a", "S.E.5a")});
         },
         {"UserAircraftData File Error EOR Check =  Record Number 0",
          file("Britain", 2) + " Total Records:  Lines Per Record: ", fatal(file("Britain", 2))},
         std::nullopt},
        {"a month that is no number", [&] { writeAircraft("Britain", 0, {badMonth}); },
         {"UserAircraftData File Error EOR Check = EOR Record Number 1", base + " Total Records: 1 Lines Per Record: 31",
          fatal(base)},
         "S.E.5a"},
        {"records too short for the sheet",
         [&] { writeEnciphered("BritainAircraft.txt", test::recordFileText({{"SE5a", "126", "EOR"}}), "BritainAircraft"); },
         {"UserAircraftData File Error EOR Check =  Record Number 0", base + " Total Records: 1 Lines Per Record: 3",
          fatal(base)},
         std::nullopt},
        {"no file for the nation", [] {},
         {"UserAircraftData File Error EOR Check =  Record Number 0", base + " Total Records:  Lines Per Record: ",
          fatal(base)},
         std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one folder, so the files of the case before must go; a leftover pack
        // would be searched too and change the file named in the boxes.
        std::filesystem::remove_all(dir.path() / "Campaigns");
        c.write();
        AircraftSheet sheet = show("Britain", "SE5a");
        EXPECT_TRUE(sheet.failed);
        EXPECT_TRUE(t.state.GDataFileError);
        EXPECT_EQ(sheet.displayName, c.displayName);
        EXPECT_FALSE(sheet.text);
        // The list is not cleared between cases, so this holds for all cases so far: no picture is
        // loaded for a failed record.
        EXPECT_TRUE(loaded.empty());
        ASSERT_EQ(shownBoxes().size(), 3u);
        EXPECT_EQ(shownBoxes()[0], (Box{c.boxes[0], BoxIcon::Critical}));
        EXPECT_EQ(shownBoxes()[1], (Box{c.boxes[1], BoxIcon::None}));
        EXPECT_EQ(shownBoxes()[2], (Box{c.boxes[2], BoxIcon::None}));
    }
    // Checked once after the loop, so it shows that the failures left a marked line in the log,
    // not that each case did.
    EXPECT_NE(logText().find("!!"), std::string::npos);
}

TEST_F(AircraftSheetTest, ChoosesTheTypeSnapshotThenTheNationBlank) {
    // The same type is written for three nations, so that the picture chosen depends on the files
    // present and not on which record was found.
    for (const char* nation : {"Britain", "USA", "Germany"}) writeAircraft(nation, 0, {sheetRecord("SE5a", "S.E.5a")});
    writePicture("se5a_SQD.bmp");  // the letters' case is not the data's
    writePicture("Britainblank.bmp");
    writePicture("USAblank.bmp");
    writePicture("Franceblank.bmp");
    const std::filesystem::path folder = dir.path() / "Campaigns" / "CampaignData" / "Aircraft";
    struct Case {
        const char* name;
        std::string nation;
        std::string asked;
        std::string chosen;
    };
    const Case cases[] = {
        {"the type's own", "Britain", "SE5a", "aircraft\\se5a_sqd.bmp"},
        // The model is found without regard to case, the picture by the name asked for.
        {"the type's own by the name given", "Britain", "se5A", "aircraft\\se5a_sqd.bmp"},
        {"an American type of its own", "USA", "SE5a", "aircraft\\se5a_sqd.bmp"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Needed because show adds to this list and does not empty it.
        loaded.clear();
        AircraftSheet sheet = show(c.nation, c.asked);
        EXPECT_FALSE(sheet.failed);
        EXPECT_EQ(loadedNames(), std::vector<std::string>{c.chosen});
        EXPECT_TRUE(shownBoxes().empty());
    }
    // With the type's own picture gone, the American sheet falls back to its own nation's blank,
    // although those of Britain and France are there as well.
    std::filesystem::remove(folder / "se5a_SQD.bmp");
    loaded.clear();
    show("USA", "SE5a");
    EXPECT_EQ(loadedNames(), std::vector<std::string>{"aircraft\\usablank.bmp"});
}

TEST_F(AircraftSheetTest, NamesJoinIntoTheSnapshotPathOnlyAsBareNames) {
    writePicture("Britainblank.bmp");
    // This file lies one folder above the snapshots, where "..\Secret" joined with "_Sqd.bmp"
    // would lead. Names with a separator, ".." and the empty name must give the nation's blank
    // instead.
    writePlain("Secret_Sqd.bmp", "BM not a snapshot");
    const std::string campaignData = t.state.GCampaignDataDir;
    for (const char* outside : {"..\\Secret", "../Secret", "..", ""})
        EXPECT_EQ(pictureName(chooseAircraftSnapshot(campaignData, "Britain", outside)), "aircraft\\britainblank.bmp")
            << outside;
    // The nation's name follows the same rule: the file exists at the joined path, yet
    // "Sub\Britain" is no bare name, so nothing is chosen.
    writePlain("Aircraft/Sub/Britainblank.bmp", "BM");
    EXPECT_EQ(pictureName(chooseAircraftSnapshot(campaignData, "Sub\\Britain", "Nothing")), "none");
    EXPECT_EQ(pictureName(chooseAircraftSnapshot(campaignData, "..", "Nothing")), "none");
}

// A missing picture is milder than a bad record: the text is still composed, the error flag stays
// down and one box without an icon warns. The loader is not called, as there is no path to give
// it.
TEST_F(AircraftSheetTest, WithoutAnySnapshotWarnsAndKeepsTheBuiltInPicture) {
    writeAircraft("France", 0, {sheetRecord("Spad13", "SPAD XIII")});
    AircraftSheet sheet = show("France", "Spad13");
    EXPECT_FALSE(sheet.failed);
    EXPECT_FALSE(t.state.GDataFileError);
    EXPECT_TRUE(sheet.text);
    EXPECT_FALSE(sheet.snapshot);
    EXPECT_TRUE(loaded.empty());
    EXPECT_EQ(shownBoxes(), (std::vector<Box>{{" Warning Aircraft snapshot file not found in \\Aircraft - a default "
                                               "Albatros DII will be displayed. Try re-installing QEL",
                                               BoxIcon::None}}));
}

TEST_F(AircraftSheetTest, ASnapshotThatWillNotLoadIsARecordFailure) {
    // The type asked for is the second of two records, which gives the record number 2 and the
    // total of 2 in the boxes below.
    writeAircraft("Germany", 0, {sheetRecord("Pup", "Pup"), sheetRecord("AlbD3", "Albatros DIII")});
    writePicture("AlbD3_Sqd.bmp");
    // The picture is found on disk but the loader refuses it, which is reported like a damaged
    // record, unlike a picture that is missing.
    loads = false;
    AircraftSheet sheet = show("Germany", "AlbD3");
    EXPECT_TRUE(sheet.failed);
    EXPECT_TRUE(t.state.GDataFileError);
    // What was composed stays on the page.
    EXPECT_EQ(sheet.displayName, "Albatros DIII");
    // The text survives here, whereas a month that is no number leaves it empty: the picture is
    // loaded after the text is composed.
    EXPECT_TRUE(sheet.text);
    const std::string base = file("Germany");
    EXPECT_EQ(shownBoxes(), (std::vector<Box>{{"UserAircraftData File Error EOR Check = EOR Record Number 2", BoxIcon::Critical},
                                              {base + " Total Records: 2 Lines Per Record: 31", BoxIcon::None},
                                              {fatal(base), BoxIcon::None}}));
}

} // namespace
} // namespace qel
