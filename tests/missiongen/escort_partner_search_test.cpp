/*
 * Checks how a partner squadron is found for an escort mission. The search draws a squadron from
 * the sector list, reads its postings for the mission's day, tests region, aircraft and airfield,
 * and draws again when a squadron will not do, up to fifty attempts. It ends as Found, with the
 * result in the shared state and the generator; as NotFound, with a page for the player and the
 * escort flags cleared; or as Fatal. Most situations are rows of one table that run() plays
 * through, while the later tests look at the fields taken over, the variant names, the pages and
 * the attempt counter.
 */
#include "escort_partner_fixture.h"

#include "data/lat_long_text.h"

#include <algorithm>
#include <functional>

namespace qel {
namespace {

using test::PartnerSearchResult;

using test::Posting;

// Logged only when the attempts run out. A search that ends at once, as with an empty list, leaves
// no such line.
const std::string EXHAUSTED_BOMBER = "??Manager could not find a local friendly bomber squad in area to escort!";
const std::string EXHAUSTED_FIGHTER = "??Manager could not find a local friendly fighter escort squad in area!";
const std::string OTHER_REGION = "??Squad not active in same region of ops - Manager will try another squad";
// The progress notices of a search that runs from 0 to 50. None of them falls in the last ten
// attempts.
const std::vector<std::string> ALL_NOTICES{"Setup Player Flight ....", "Setup Player Flight .....",
                                           "Setup Player Flight ......."};

// One search: the data it meets, the draws it gets and everything it should leave behind.
struct SearchCase {
    const char* what;
    std::function<void(test::PartnerWorld&)> arrange;
    std::vector<float> draws;  // Rnd of each pick: entry Round(count x Rnd + 1)
    PartnerSearchResult result;
    // Counts the picks that came to nothing, so a first pick that is accepted leaves 0.
    int attempts;
    std::vector<std::string> log;
    std::vector<std::string> notices;
    std::string partner = "";  // GFriendlySquadron when found
};

void run(const SearchCase& c) {
    SCOPED_TRACE(c.what);
    test::PartnerWorld w;
    auto& t = w.t;
    auto& brief = w.brief;
    {
        c.arrange(w);
        // Scripted after arrange, so that the draws listed in the case are the ones the search
        // gets.
        t.random.script(c.draws);
        int attempts = 0;
        EXPECT_EQ(w.partner().FindPartnerSquadron(attempts), c.result);
        EXPECT_EQ(attempts, c.attempts);
        EXPECT_EQ(w.logLines(), c.log);
        EXPECT_EQ(t.ui.texts("notice"), c.notices);
        // The squadron is compared only on success; the other outcomes promise nothing about this
        // field.
        if (c.result == PartnerSearchResult::Found) {
            EXPECT_EQ(t.state.GFriendlySquadron, c.partner);
        }
        const size_t pages = t.ui.texts("messageLarge").size();
        // Each case has just one escort flag set, so a failed search shows one page. A fatal end
        // shows none.
        EXPECT_EQ(pages, c.result == PartnerSearchResult::NotFound ? 1u : 0u);
        // Only NotFound turns the escort mission off; after Fatal the flag still stands.
        EXPECT_EQ(brief.PartnerFlight, c.result != PartnerSearchResult::NotFound);
        // Holds even for the case where an aircraft failed its check on the way: the mark must not
        // outlast the search.
        EXPECT_FALSE(t.state.GCraftInvalid);
    }
}

std::vector<std::string> repeated(const std::string& line, int times) { return std::vector<std::string>(static_cast<size_t>(times), line); }

// Takes its first list by value so that it can grow the copy; used for fifty region lines followed
// by the closing one.
std::vector<std::string> concat(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(PartnerSearch, EdgeCasesOfTheSearch) {
    // The list is copied into the returned function, which runs only later, inside run(). Only
    // 55Sqn gets a posting file, so a list that names another squadron, such as 12Sqn, tests what
    // happens without one.
    const auto withBombers = [](std::vector<std::string> list) {
        return [list](test::PartnerWorld& f) {
            f.sectorList("Bomber", list);
            f.postings("55Sqn", {Posting{}});
        };
    };
    const std::vector<SearchCase> cases{
        {"a partner in the region", withBombers({"55Sqn"}), {0.0f}, PartnerSearchResult::Found, 0, {}, {}, "55Sqn"},
        {"only the own squadron listed", withBombers({"56Sqn"}), {0.0f}, PartnerSearchResult::NotFound, 50,
         {EXHAUSTED_BOMBER}, ALL_NOTICES},
        {"an empty list", withBombers({}), {0.0f}, PartnerSearchResult::NotFound, 0, {}, {}},
        {"a squadron not yet formed, though a later posting fits",
         [](test::PartnerWorld& f) {
             // With two squadrons a draw of 0.5 gives Round(2 x 0.5 + 1) = 2, so 22Sqn, and a draw
             // of 0 gives entry 1, so 55Sqn. A first posting in 1918 rules out 22Sqn at once: its
             // second posting would fit but is not reached, and one attempt is used up.
             f.sectorList("Bomber", {"55Sqn", "22Sqn"});
             Posting later;
             later.firstYear = 1918;
             f.postings("22Sqn", {later, Posting{}});
             f.postings("55Sqn", {Posting{}});
         },
         {0.5f, 0.0f}, PartnerSearchResult::Found, 1, {}, {}, "55Sqn"},
        {"of a posting's first day only the year is tested",
         [](test::PartnerWorld& f) {
             f.sectorList("Bomber", {"55Sqn"});
             Posting p;
             // Text that is no number does no harm here, because the day is not read.
             p.firstDayText = "first";
             f.postings("55Sqn", {p});
         },
         {0.0f}, PartnerSearchResult::Found, 0, {}, {}, "55Sqn"},
        {"a squadron not yet formed is passed over before its last day is read",
         [](test::PartnerWorld& f) {
             f.sectorList("Bomber", {"55Sqn", "22Sqn"});
             Posting later;
             later.firstYear = 1918;
             // This text would not read as a day either, but the year 1918 settles the matter
             // first.
             later.lastDayText = "soon";
             f.postings("22Sqn", {later});
             f.postings("55Sqn", {Posting{}});
         },
         {0.5f, 0.0f}, PartnerSearchResult::Found, 1, {}, {}, "55Sqn"},
        {"a posting that ends today is passed over",
         [](test::PartnerWorld& f) {
             f.sectorList("Bomber", {"55Sqn"});
             Posting today;
             // The last day is the mission's own, 15 June, and it no longer counts as part of the
             // posting. With no other squadron to draw, all fifty attempts go the same way.
             today.lastDay = 15, today.lastMonth = 6;
             f.postings("55Sqn", {today});
         },
         {0.0f}, PartnerSearchResult::NotFound, 50, {EXHAUSTED_BOMBER}, ALL_NOTICES},
        {"one ending tomorrow is taken",
         [](test::PartnerWorld& f) {
             f.sectorList("Bomber", {"55Sqn"});
             // An ended posting leads on to the next one of the same squadron, within the same
             // attempt, unlike one that has not yet begun. That is why the count stays at 0.
             Posting today, tomorrow;
             today.lastDay = 15, today.lastMonth = 6;
             tomorrow.lastDay = 16, tomorrow.lastMonth = 6, tomorrow.fieldKey = "BAILLEUL";
             f.postings("55Sqn", {today, tomorrow});
         },
         {0.0f}, PartnerSearchResult::Found, 0, {}, {}, "55Sqn"},
        {"squadrons of other regions only",
         [](test::PartnerWorld& f) {
             f.sectorList("Bomber", {"55Sqn"});
             Posting marne;
             // A posting that is current but in another region is logged at each attempt, hence
             // fifty equal lines before the closing one.
             marne.region = "Marne";
             f.postings("55Sqn", {marne});
         },
         {0.0f}, PartnerSearchResult::NotFound, 50, concat(repeated(OTHER_REGION, 50), {EXHAUSTED_BOMBER}),
         ALL_NOTICES},
        {"an Allied squadron of the north does not call on Flanders",
         [](test::PartnerWorld& f) {
             // Only the player's region changes; the posting stays in Flanders, which does not
             // serve a northern squadron on the Allied side.
             f.t.state.GSquadronRegion = "North";
             f.sectorList("Bomber", {"55Sqn"});
             f.postings("55Sqn", {Posting{}});
         },
         {0.0f}, PartnerSearchResult::NotFound, 50, concat(repeated(OTHER_REGION, 50), {EXHAUSTED_BOMBER}),
         ALL_NOTICES},
        {"a German squadron of the north does, the attempt still counting",
         [](test::PartnerWorld& f) {
             f.t.state.GSquadronRegion = "North";
             f.t.state.GPlayerNation = "Germany";
             f.t.state.GPlayerSide = "Germany";
             f.t.state.GPlayerSquadron = "Jasta11";
             // The airfields are kept in a file for each side and region, so the key must also
             // exist in the German one for Flanders.
             f.airfield("PETITE", "Phalempin", "N50*31'0", "E3*1'0", "Germany");
             f.sectorList("Bomber", {"55Sqn"});
             f.postings("55Sqn", {Posting{}});
         },
         {0.0f}, PartnerSearchResult::Found, 1, {}, {}, "55Sqn"},
        {"an aircraft that fails its check, then one that passes",
         [](test::PartnerWorld& f) {
             f.sectorList("Bomber", {"55Sqn", "22Sqn"});
             Posting fe2;
             fe2.base = "FE2b";
             f.postings("22Sqn", {fe2});
             // The variant is on record but does not pass. The draws 0.5, 0.5 and 0 pick 22Sqn
             // twice and then 55Sqn, so the log has two lines and the count is 2.
             f.certifiedCraft("FE2b_SQ1", false);
             f.postings("55Sqn", {Posting{}});
         },
         {0.5f, 0.5f, 0.0f}, PartnerSearchResult::Found, 2,
         {"??Craft Invalid! FE2b_SQ1", "??Craft Invalid! FE2b_SQ1"}, {}, "55Sqn"},
        {"a partner airfield missing from the airfields file",
         [](test::PartnerWorld& f) {
             f.sectorList("Bomber", {"55Sqn"});
             Posting p;
             // No airfields file has this key. The search ends there without another pick, so the
             // count stays at 0 and nothing is logged.
             p.fieldKey = "NOWHERE";
             f.postings("55Sqn", {p});
         },
         {0.0f}, PartnerSearchResult::NotFound, 0, {}, {}},
        {"a listed squadron without a posting file", withBombers({"12Sqn"}), {0.0f}, PartnerSearchResult::Fatal, 0,
         {}, {}},
        {"a two-seater posting without its end line", [](test::PartnerWorld& f) {
             f.sectorList("Bomber", {"55Sqn"});
             Posting p;
             // For two-seaters a record without its end line is fatal; for fighters, in the next
             // case, it only ends the search as NotFound.
             p.eor = false;
             f.postings("55Sqn", {p});
         },
         {0.0f}, PartnerSearchResult::Fatal, 0, {}, {}},
        {"a fighter posting without its end line ends the search", [](test::PartnerWorld& f) {
             // Turns the world round: the player now flies with 55Sqn, the fighters' list is
             // searched, and the flag for being escorted takes the place of the one for escorting.
             f.t.state.GSquadronRole = "Bomber";
             f.t.state.GPlayerSquadron = "55Sqn";
             f.brief.FighterEscorted = true;
             f.brief.EscortBomberFlight = false;
             f.sectorList("Fighter", {"46Sqn"});
             Posting p;
             p.eor = false;
             f.postings("46Sqn", {p});
         },
         {0.0f}, PartnerSearchResult::NotFound, 0, {}, {}},
        {"a fighter posting that ends early fails on its end line, not its fields, and ends the search",
         [](test::PartnerWorld& f) {
             f.t.state.GSquadronRole = "Bomber";
             f.t.state.GPlayerSquadron = "55Sqn";
             f.brief.FighterEscorted = true;
             f.brief.EscortBomberFlight = false;
             f.sectorList("Fighter", {"46Sqn"});
             // The record stops after its region: the lines after its early
             // "EOR" are no fields of it, and its last line is no "EOR".
             std::vector<std::string> lines{"1", "57"};
             const auto record = test::postingRecord(Posting{});
             // 50 fields, the early "EOR" and 6 filler lines make up the 57 lines given at the
             // top, so the record has its full length and fails on its last line alone.
             lines.insert(lines.end(), record.begin(), record.begin() + 50);
             lines.push_back("EOR");
             lines.insert(lines.end(), 6, "x");
             auto bytes = crypt::encipherRecordFile(test::crlfJoined(lines), test::WORLD_KEY_BASE, "46Sqn", "fixture");
             // A failure here leaves only this function, but it does so before the bytes are used.
             ASSERT_TRUE(bytes.ok());
             f.data("ScratchPad/46Sqn.txt", *bytes);
         },
         {0.0f}, PartnerSearchResult::NotFound, 0, {}, {}},
        {"a squadron name that would leave its folder is no squadron", withBombers({"..\\55Sqn"}), {0.0f},
         PartnerSearchResult::NotFound, 50, {EXHAUSTED_BOMBER}, ALL_NOTICES},
        {"fighters escorting a bomber squadron", [](test::PartnerWorld& f) {
             f.t.state.GSquadronRole = "Bomber";
             f.t.state.GPlayerSquadron = "55Sqn";
             f.brief.PartnerFlight = f.brief.FighterEscorted = true;
             f.brief.EscortBomberFlight = false;
             // The player's own squadron comes first. A draw of 0 picks it and costs one attempt;
             // then 0.5 gives Round(2 x 0.5 + 1) = 2, which is 46Sqn.
             f.sectorList("Fighter", {"55Sqn", "46Sqn"});
             Posting se5;
             se5.base = "SE5";
             f.postings("46Sqn", {se5});
         },
         {0.0f, 0.5f}, PartnerSearchResult::Found, 1, {}, {}, "46Sqn"},
        {"no fighters for a bomber squadron", [](test::PartnerWorld& f) {
             f.t.state.GSquadronRole = "Bomber";
             f.t.state.GPlayerSquadron = "55Sqn";
             f.brief.FighterEscorted = true;
             f.brief.EscortBomberFlight = false;
             // With only the own squadron listed no pick can succeed, and the closing line is the
             // one for fighters.
             f.sectorList("Fighter", {"55Sqn"});
         },
         {0.0f}, PartnerSearchResult::NotFound, 50, {EXHAUSTED_FIGHTER}, ALL_NOTICES},
    };
    for (const SearchCase& c : cases) run(c);
}

// Follows one accepted posting into every field that the flight is later built from.
TEST(PartnerSearch, TheAcceptedPostingGivesTheFlightItsFieldsVariantAndAirfield) {
    test::PartnerWorld w;
    auto& t = w.t;
    auto& generator = w.generator;
    w.sectorList("Bomber", {"55Sqn"});
    Posting old, current;
    // Ended on 1 March, before the mission's day, so it is passed over. Its region differs from
    // that of the current posting, which would show if the wrong one were taken.
    old.lastDay = 1, old.lastMonth = 3, old.region = "Marne", old.quality = "Elite";
    // The quality is recognised whatever its capitals and with more text behind it; it gives skill
    // level 3 below.
    current.quality = "eLiTe pilots";
    current.fieldKey = "BAILLEUL";
    current.fieldName = "Bailleul (Asylum)";
    w.postings("55Sqn", {old, current});
    int attempts = 0;
    ASSERT_EQ(w.partner().FindPartnerSquadron(attempts), PartnerSearchResult::Found);
    const SharedState& s = t.state;
    // The name as the posting writes it. The generator's PartnerFieldName further down has the
    // airfields file's name for the same key.
    EXPECT_EQ(s.GFlightFieldName, "Bailleul (Asylum)");
    EXPECT_EQ(s.GFlightFieldKey, "BAILLEUL");
    EXPECT_EQ(generator.PartnerCraftName, "Airco D.H.4");
    EXPECT_EQ(s.GFlightCraftBase, "DH4");
    EXPECT_EQ(s.GFlightDefaultSkin, "DH4_default");
    EXPECT_EQ(s.GFlightSkinType, "DH4_type");
    EXPECT_EQ(s.GFlightUnitName, "DH4_unit");
    EXPECT_EQ(s.GFlightRegion, "Flanders");
    EXPECT_EQ(s.FlightSkillLevel, 3);
    EXPECT_EQ(s.GFlightCraftVariant, "DH4_SQ1");
    EXPECT_EQ(generator.PartnerFieldName, "Bailleul");  // the airfields file's name
    // The airfield entry N50*44'0, E2*44'0 in degrees: 44 minutes are 44 / 60, so about 50.733 and
    // 2.733, latitude first.
    const MapPoint expected = MapProjection{}.project(50 + 44 / 60.0, 2 + 44 / 60.0);
    EXPECT_DOUBLE_EQ(generator.PartnerFieldMapX, expected.x);
    EXPECT_DOUBLE_EQ(generator.PartnerFieldMapY, expected.y);
}

// Two of these bases gain "_SQ1", one of them also changing to small letters and a hyphen, while
// the other two are used as they stand.
TEST(PartnerSearch, TheVariantFollowsTheNamesOfTheComputerFlownFlights) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"Spad13", "Spad13_SQ1"}, {"bicycle", "bicycle"}, {"SE5a_viper", "se5a-viper_SQ1"}, {"Model_T_Ford", "Model_T_Ford"}};
    for (const auto& [base, variant] : cases) {
        test::PartnerWorld f;
        f.sectorList("Bomber", {"55Sqn"});
        Posting p;
        p.base = base;
        f.postings("55Sqn", {p});
        // The aircraft is certified under the expected variant, the name the search has to arrive
        // at.
        f.certifiedCraft(variant);
        int attempts = 0;
        EXPECT_EQ(f.partner().FindPartnerSquadron(attempts), PartnerSearchResult::Found) << base;
        EXPECT_EQ(f.t.state.GFlightCraftVariant, variant);
    }
}

TEST(PartnerSearch, AFailedSearchShowsAPageForEachEscortFlagAndClearsThemAll) {
    test::PartnerWorld w;
    auto& t = w.t;
    auto& brief = w.brief;
    w.sectorList("Bomber", {});
    // Four flags but three pages: FighterEscortedMap is cleared with the others and has no page of
    // its own.
    brief.EscortReconFlight = brief.EscortBomberFlight = brief.FighterEscorted = brief.FighterEscortedMap = true;
    int attempts = 0;
    ASSERT_EQ(w.partner().FindPartnerSquadron(attempts), PartnerSearchResult::NotFound);
    const auto pages = t.ui.texts("messageLarge");
    // Stops the test here if the number is wrong, since the pages are read by index below.
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_EQ(pages[0],
              "Listen up - you are scheduled to escort 2 seaters on a reccy/bombing flight!\r"
              "Unfortunately all reconnaissance squads in the region are currently allocated to missions or have been "
              "grounded!\rHowever this mission is vital to the war effort so you will carry out the mission yourselves!\r"
              "You will not have to meet up with any 2 seaters this mission, your CO has issued your wingman with a "
              "camera - make sure you get to the target area and protect him so that he can take the pictures required.");
    EXPECT_TRUE(pages[1].starts_with(
        "Listen up - you are scheduled to escort 2 seaters on a reccy/bombing run!\rUnfortunately all bomber"));
    // The texts are compared letter by letter, their spelling included.
    EXPECT_NE(pages[1].find("high commaned have deemed the target to be of extreme importance and have requested "
                            "further reconnaissance!\rSo effectively"),
              std::string::npos);
    EXPECT_TRUE(pages[2].starts_with(
        "Listen up - you are scheduled to be escorted by fighters on this reccy/bombing run!\r"));
    EXPECT_TRUE(pages[2].ends_with("make sure you get to the target area and do the best you can - good luck!"));
    EXPECT_FALSE(brief.PartnerFlight || brief.EscortReconFlight || brief.EscortBomberFlight || brief.FighterEscorted ||
                 brief.FighterEscortedMap);
}

// The caller owns the counter and hands it in again when it starts over, so the limit of fifty
// holds for all rounds together.
TEST(PartnerSearch, TheCounterCarriesOverARestartSoTheSearchEndsAtFifty) {
    test::PartnerWorld w;
    auto& t = w.t;
    w.sectorList("Bomber", {"56Sqn"});
    int attempts = 40;
    EXPECT_EQ(w.partner().FindPartnerSquadron(attempts), PartnerSearchResult::NotFound);
    EXPECT_EQ(attempts, 50);
    EXPECT_TRUE(t.ui.texts("notice").empty());
    // One draw for each attempt: from 40 to 50 makes ten.
    EXPECT_EQ(t.random.draws(), 10);
}

} // namespace
} // namespace qel
