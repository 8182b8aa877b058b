/*
 * Checks how stored log and claim entries, which are text with semicolons between the fields,
 * become what a log screen shows. Fixed samples pin the displayed text to the byte. Entries built
 * by the writers from a SharedState are then split and displayed again, which ties the field
 * numbers and counts on both sides together. Whole files, a count line followed by entries, are
 * tried next, and the resulting texts are finally laid out in pages of seven.
 */
#include "pilots/flight_log_pages.h"

#include "pilots/pilot_log.h"
#include "platform/text_file.h"
#include "state/shared_state.h"

#include <gtest/gtest.h>

namespace qel {
namespace {

// Sixteen semicolons make 17 fields here: eleven up to the flying time, the rating, and five empty
// ones at the end.
constexpr const char* FLIGHT =
    "9/;4/;1917 ;6h;0 ;Flanders ;Vert Galant ;Line Patrol ; Flying: RAF S.E.5 ;Quiet patrol ;Flying time 72 mins ; "
    "R:85 ;;;;;";
constexpr const char* CLAIM =
    "23/;4/;1917 ;10h;5 ;Flanders ;Vert Galant ;Offensive Patrol ; Flying: RAF S.E.5. On this day claims: ;2 "
    ";Albatros D.III. ;Two in flames Status : Pending ;80";

TEST(FlightLogPages, AnEntryLeavesOutTheRealismRatingOrTheScore) {
    // The semicolons vanish and the blanks stored inside the fields stay: "6h" and "0 " join to
    // "6h0 ", while "Line Patrol " and " Flying" leave two blanks.
    EXPECT_EQ(*logEntryDisplay(LogBoxList::Log, FLIGHT, "log"),
              "9/4/1917 6h0 Flanders Vert Galant Line Patrol  Flying: RAF S.E.5 Quiet patrol Flying time 72 mins .\r\n");
    EXPECT_EQ(*logEntryDisplay(LogBoxList::Claims, CLAIM, "claims"),
              "23/4/1917 10h5 Flanders Vert Galant Offensive Patrol  Flying: RAF S.E.5. On this day claims: 2 "
              "Albatros D.III. Two in flames Status : Pending .\r\n");
}

// What the writers make is what the screen counts: every kind of entry shows.
TEST(FlightLogPages, TheWrittenEntriesHaveTheFieldsTheScreenCounts) {
    SharedState s;
    s.GDay = 23;
    s.GMonth = 4;
    s.GYear = 1917;
    s.GSquadronRegion = "Flanders";
    s.GHomeField = "Vert Galant";
    s.GMissionType = "Offensive Patrol";
    s.GPlayerAircraftName = "RAF S.E.5";
    s.GFlightSummary = "Two in flames";
    s.GRealismRating = 85;
    // Claim rows are filled from index 1, the same number that claimLine receives below.
    s.GClaimQuantity[1] = 2;
    s.GClaimCraft[1] = "Albatros D.III";
    s.GClaimCircumstances[1] = "Two in flames";
    s.GClaimScore = 80;

    const std::string campaign = flightLogEntry(s, LogEntryKind::Campaign);
    EXPECT_EQ(splitFields(campaign).size(), LOG_ENTRY_FIELDS);
    EXPECT_EQ(splitFields(campaign)[LOG_REALISM_FIELD], " R:85 ");
    const std::string claim = claimLine(s, 1);
    const auto fields = splitFields(claim);
    ASSERT_EQ(fields.size(), CLAIM_LINE_FIELDS);
    // The blanks belong to the stored fields. The writer also puts a full stop after the craft and
    // appends the status to the circumstances.
    EXPECT_EQ(fields[CLAIM_QUANTITY_FIELD], "2 ");
    EXPECT_EQ(fields[CLAIM_CRAFT_FIELD], "Albatros D.III. ");
    EXPECT_EQ(fields[CLAIM_CIRCUMSTANCES_FIELD], "Two in flames Status : Pending ");
    EXPECT_EQ(fields[CLAIM_SCORE_FIELD], "80");
    EXPECT_EQ(joinFields(fields), claim);

    for (const std::string& entry :
         {campaign, flightLogEntry(s, LogEntryKind::QuickFlight), confirmationLogEntry(s, claim)}) {
        SCOPED_TRACE(entry);
        EXPECT_TRUE(logEntryDisplay(LogBoxList::Log, entry, "log"));
    }
    EXPECT_TRUE(logEntryDisplay(LogBoxList::Claims, claim, "claims"));
}

TEST(FlightLogPages, FilesThatCannotBeShownAreErrors) {
    struct Case {
        LogBoxList list;
        std::vector<std::string> lines;
    };
    // The last two rows are one field short: 16 where a log entry has 17, and 11 where a claim
    // with 12 is accepted below.
    const Case cases[] = {
        {LogBoxList::Log, {"x"}},                                   // count not a number
        {LogBoxList::Log, {"2", FLIGHT}},                           // fewer lines than the count
        {LogBoxList::Log, {"1", "1/;2/;1917 ;6h;0 ;a;b;c;d;e;f;g;h;i;j;k"}},  // 16 fields
        {LogBoxList::Claims, {"1", "1/;2/;1917 ;6h;0 ;a;b;c;d;e;f"}},        // 11 fields
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines.back());
        EXPECT_FALSE(logDisplayTexts(c.list, c.lines, "file"));
    }
    EXPECT_EQ(logDisplayTexts(LogBoxList::Claims, {"1", "1/;2/;1917 ;6h;0 ;a;b;c;d;e;f;g"}, "file")->size(), 1u);
    // With a count of 0 the heading line after it is not taken for an entry, so its three fields
    // do no harm.
    EXPECT_TRUE(logDisplayTexts(LogBoxList::Log, {"0", "Day ;Month ;Year"}, "file")->empty());
}

TEST(FlightLogPages, APageIsSevenPlacesEachAfterALineBreak) {
    std::vector<std::string> texts;
    for (int i = 1; i <= 8; ++i) texts.push_back("entry " + std::to_string(i) + ".\r\n");
    std::string first;
    for (int i = 1; i <= 7; ++i) first += "\r\nentry " + std::to_string(i) + ".\r\n";
    EXPECT_EQ(logPageText(texts, 1), first);
    // Entry 8, then six empty places.
    EXPECT_EQ(logPageText(texts, 2), "\r\nentry 8.\r\n\r\n\r\n\r\n\r\n\r\n\r\n");
    EXPECT_EQ(logPageLabel(3, 1), "-3.1-");
}

} // namespace
} // namespace qel
