/*
 * Checks the text of an aircraft's data sheet, from raw record lines to finished CRLF text. The
 * tests start from one valid record, overwrite single lines of it by index, and send it through
 * readAircraftSheetFields and then aircraftSheetText. One test pins the whole text, a table varies
 * role and service dates, and the others cover values passed through unchanged and records the
 * reader refuses. Every case works on a fresh copy of the record, so none affects another.
 */
#include "browsers/aircraft_sheet_text.h"

#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qel {
namespace {

// Record lines 0..22 as the reader hands them over (element 0 unused).
std::vector<std::string> recordLines() {
    // Size 23 makes 22 the last index, so a record line number serves directly as an index.
    std::vector<std::string> lines(23, "");
    lines[1] = "SE5a";
    lines[2] = "126";
    lines[3] = "300";
    lines[4] = "18,500";
    lines[10] = "S.E.5a";
    lines[12] = "6";
    lines[13] = "1917";
    lines[15] = "11";
    lines[16] = "1918";
    lines[17] = "Fighter";
    lines[20] = "Hispano-Suiza 8a, 200 hp";
    lines[21] = "1 Vickers, 1 Lewis";
    lines[22] = "EOR";
    return lines;
}

// Reads and formats in one step. A refused record is reported with the reader's own message as a
// non-fatal failure and yields an empty string.
std::string sheetText(const std::vector<std::string>& lines) {
    Result<AircraftSheetFields> fields = readAircraftSheetFields(lines);
    EXPECT_TRUE(fields.ok()) << (fields.ok() ? "" : fields.error().message);
    return fields.ok() ? aircraftSheetText(*fields) : std::string();
}

TEST(AircraftSheetText, FighterSheetByteForByte) {
    // The comparison includes blanks that are easily lost: the one opening the second line, the
    // one after "Crew: 1", and the CRLF after the last sentence. Spelling counts too, so new
    // wording in the formatter has to be repeated here.
    EXPECT_EQ(sheetText(recordLines()),
              "The S.E.5a Fighter was introduced to the airmen at the front from around June 1917 onwards.\r\n"
              " Her primary role was that of a Fighter but she was also used in an escort role flying top cover for "
              "2 seater bombers and recconaisance craft.\r\n"
              "\r\n"
              "Crew: 1 \r\n"
              "Maximum Speed: 126 mph at Sea Level\r\n"
              "Maximum Ceiling: 18,500 feet\r\n"
              "Maximum Range: 300 miles\r\n"
              "Powerplant: Hispano-Suiza 8a, 200 hp\r\n"
              "Armament: 1 Vickers, 1 Lewis\r\n"
              "\r\n"
              "This type was still in service at the end of the war.\r\n");
}

TEST(AircraftSheetText, RolesServiceAndMonthsAsTheTableSays) {
    const std::string fighterRole =
        " but she was also used in an escort role flying top cover for 2 seater bombers and recconaisance craft.";
    const std::string reconRole = " but she was also used in a recconaisance role.";
    const std::string toTheEnd = "This type was still in service at the end of the war.";
    struct Case {
        const char* name;
        std::vector<std::pair<int, std::string>> lines;  // record line, text
        // An empty line1, line2 or line4 leaves that line unchecked; line11 is compared in every
        // case. The names count from 1, so line4 is found in lines[3].
        std::string line1, line2, line4, line11;
    };
    // Roles match by exact spelling: "Fighter" and "fighter" give a crew of 1, "FIGHTER" and
    // "Recon" a crew of 2. The last sentence turns on November 1918: 11/1918 reads as the end of
    // the war, 10/1918 does not, nor does 12/1917, whose year is earlier. Months 0 and 13 print no
    // name, which leaves two blanks. The year "1917.0" counts as a number before 1918 but is
    // printed as written.
    const Case cases[] = {
        {"lower-case fighter", {{17, "fighter"}},
         "The S.E.5a fighter was introduced to the airmen at the front from around June 1917 onwards.",
         " Her primary role was that of a fighter" + fighterRole, "Crew: 1 ", toTheEnd},
        {"capitals make a two-seater", {{17, "FIGHTER"}},
         "The S.E.5a FIGHTER was introduced to the airmen at the front from around June 1917 onwards.",
         " Her primary role was that of a FIGHTER" + reconRole, "Crew: 2  Pilot and Gunner/Observer", toTheEnd},
        {"reconnaissance", {{17, "Recon"}},
         "The S.E.5a Recon was introduced to the airmen at the front from around June 1917 onwards.",
         " Her primary role was that of a Recon" + reconRole, "Crew: 2  Pilot and Gunner/Observer", toTheEnd},
        {"withdrawn October 1918", {{15, "10"}, {16, "1918"}}, "", "", "",
         "This type generally saw service until October 1918 after which she was superceded by better types."},
        {"to the Armistice", {{15, "11"}, {16, "1918"}}, "", "", "", toTheEnd},
        {"December 1918", {{15, "12"}, {16, "1918"}}, "", "", "", toTheEnd},
        // The year counts as well as the month: a type flying on into 1919 saw the war out.
        {"into 1919", {{15, "3"}, {16, "1919"}}, "", "", "", toTheEnd},
        {"withdrawn 1917", {{15, "12"}, {16, "1917"}}, "", "", "",
         "This type generally saw service until December 1917 after which she was superceded by better types."},
        {"month 0 leaves two blanks", {{12, "0"}, {15, "0"}},
         "The S.E.5a Fighter was introduced to the airmen at the front from around  1917 onwards.", "", "",
         "This type generally saw service until  1918 after which she was superceded by better types."},
        {"month 13", {{12, "13"}, {15, "13"}, {16, "1917"}},
         "The S.E.5a Fighter was introduced to the airmen at the front from around  1917 onwards.", "", "",
         "This type generally saw service until  1917 after which she was superceded by better types."},
        {"years as written", {{13, " 1917"}, {16, "1917.0"}, {15, "4"}},
         "The S.E.5a Fighter was introduced to the airmen at the front from around June  1917 onwards.", "", "",
         "This type generally saw service until April 1917.0 after which she was superceded by better types."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> record = recordLines();
        for (const auto& [k, text] : c.lines) record[static_cast<size_t>(k)] = text;
        const std::string text = sheetText(record);
        // The final line break adds no twelfth, empty line to the split, so 11 lines are expected
        // below.
        ASSERT_EQ(text.substr(text.size() - 2), "\r\n");
        const std::vector<std::string> lines = test::splitCrlfLines(text);
        ASSERT_EQ(lines.size(), 11u);
        EXPECT_EQ(lines[2], "");
        EXPECT_EQ(lines[9], "");
        if (!c.line1.empty()) {
            EXPECT_EQ(lines[0], c.line1);
        }
        if (!c.line2.empty()) {
            EXPECT_EQ(lines[1], c.line2);
        }
        if (!c.line4.empty()) {
            EXPECT_EQ(lines[3], c.line4);
        }
        EXPECT_EQ(lines[10], c.line11);
    }
}

// The unit is added after whatever the record holds, so "5,640 m" becomes "5,640 m feet". Treating
// these lines as numbers would lose the leading zero of "0126.50" and could not take "about 300".
TEST(AircraftSheetText, SpeedRangeAndCeilingAreNeverReformatted) {
    std::vector<std::string> record = recordLines();
    record[2] = "0126.50";
    record[3] = "about 300";
    record[4] = "5,640 m";
    const std::vector<std::string> lines = test::splitCrlfLines(sheetText(record));
    ASSERT_EQ(lines.size(), 11u);
    EXPECT_EQ(lines[4], "Maximum Speed: 0126.50 mph at Sea Level");
    EXPECT_EQ(lines[5], "Maximum Ceiling: 5,640 m feet");
    EXPECT_EQ(lines[6], "Maximum Range: about 300 miles");
}

TEST(AircraftSheetText, RefusesMonthsAndYearsThatAreNoNumbers) {
    // These lines hold the introduction month and the last month and year of service. The error
    // must carry the number of the record line at fault.
    for (int k : {12, 15, 16}) {
        std::vector<std::string> record = recordLines();
        record[static_cast<size_t>(k)] = "June";
        Result<AircraftSheetFields> fields = readAircraftSheetFields(record);
        ASSERT_FALSE(fields.ok()) << k;
        EXPECT_EQ(fields.error().line, k);
    }
    // The introduction year is printed, never counted with.
    std::vector<std::string> record = recordLines();
    record[13] = "spring 1917";
    EXPECT_TRUE(readAircraftSheetFields(record).ok());
}

} // namespace
} // namespace qel
