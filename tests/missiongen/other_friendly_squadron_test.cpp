/*
 * Tests the draw of another friendly squadron for a mission: a random pick from the region's list,
 * the posting it holds today, then a variant of its aircraft that must pass certification. The
 * fixture supplies the data files and scripted random numbers, runs the search through select()
 * and checks the shared state, the log and the list of variants in use. That list lives in the
 * generator and outlasts a call, so where a leftover entry could sway the next case its count is
 * set back to zero.
 */
#include "missiongen/other_friendly_squadron.h"

#include "friendly_flight_world.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace qel::test {
namespace {

class OtherFriendlySquadronTest : public ::testing::Test, public FriendlyFlightWorld {
protected:
    // Call regionList() first, as it names the candidates. certifyFirst moves the aircraft check
    // ahead of the step to a free variant.
    bool select(bool certifyFirst = false) {
        SharedState& s = t.state;
        return SelectOtherFriendlySquadron(t.context, generator, s.GFriendlyFighterSquads,
                                           s.GFriendlyFighterSquadCount, certifyFirst);
    }
    // Squadron i of n is drawn by this value: Int(n x Rnd + 1) = i.
    static float drawOf(int i, int n) { return (static_cast<float>(i) - 0.5f) / static_cast<float>(n); }

    // Counts by log line, so the result covers everything logged since the log was last opened.
    int rejections() {
        const auto lines = logLines();
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [](const std::string& l) {
            return l.starts_with("??Craft Invalid! ");
        }));
    }
};

TEST_F(OtherFriendlySquadronTest, TheFirstPostingEndingAfterTodayIsTaken) {
    FriendlyPosting endsToday;
    endsToday.lastDay = 15, endsToday.lastMonth = 6;
    // Another aircraft than the SE5 of the other postings, so that taking this one by mistake
    // would show in the craft checks below.
    endsToday.base = "Pup";
    FriendlyPosting endsTomorrow;
    endsTomorrow.lastDay = 16, endsTomorrow.lastMonth = 6;
    FriendlyPosting noEor;
    noEor.eor = false;
    FriendlyPosting badDate;
    badDate.lastDayText = "soon";
    FriendlyPosting earlier;
    earlier.lastYear = 1916;

    struct Case {
        const char* name;
        std::vector<FriendlyPosting> postings;
        bool selected;
    };
    // Records are read in order up to the first posting that has not ended, so a faulty record
    // matters only when it comes before that posting. A last day equal to today counts as over.
    const Case cases[] = {
        {"ends today", {endsToday}, false},
        {"ends tomorrow", {endsTomorrow}, true},
        {"ends today, then tomorrow", {endsToday, endsTomorrow}, true},
        {"all over", {earlier}, false},
        {"a faulty record before the posting", {earlier, noEor, endsTomorrow}, false},
        {"a faulty record after the posting", {endsTomorrow, noEor}, true},
        {"a date that is no number", {badDate, endsTomorrow}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        postings("60Sqn", c.postings);
        certifiedCraft("SE5_SQ1");
        regionList({"60Sqn"});
        generator.FriendlyUsedCraftCount = 0;
        EXPECT_EQ(select(), c.selected);
        // The drawn name stays in the shared state even when the search fails, so this is checked
        // before the failing cases are skipped.
        EXPECT_EQ(t.state.GFriendlySquadron, "60Sqn");
        if (!c.selected) continue;
        const SharedState& s = t.state;
        EXPECT_EQ(s.GFlightCraftBase, "SE5");
        EXPECT_EQ(s.GFlightCraftVariant, "SE5_SQ1");
        EXPECT_EQ(s.GFlightDefaultSkin, "SE5_default");
        EXPECT_EQ(s.GFlightSkinType, "SE5_type");
        EXPECT_EQ(s.GFlightUnitName, "SE5_unit");
        EXPECT_EQ(s.GFlightFieldName, "Filescamp Farm");
        EXPECT_EQ(s.GFlightFieldKey, "FILESCAMP");
        EXPECT_EQ(s.GFlightRegion, "Flanders");
        EXPECT_EQ(s.FlightSkillLevel, 3);
    }
}

TEST_F(OtherFriendlySquadronTest, PostingFilesThatCannotServeFail) {
    // The order matters: both cases share one data folder, so the case without a posting file has
    // to run before the one that writes it.
    const std::function<void(FriendlyFlightWorld&)> damages[] = {
        [](FriendlyFlightWorld&) {},  // no posting file at all
        [](FriendlyFlightWorld& w) {
            // Enciphered under another squadron's name: the header does not read.
            auto bytes = crypt::encipherRecordFile(crlfJoined([] {
                                                       std::vector<std::string> l{"1", "57"};
                                                       auto r = postingRecord(FriendlyPosting{});
                                                       l.insert(l.end(), r.begin(), r.end());
                                                       return l;
                                                   }()),
                                                   WORLD_KEY_BASE, "OtherSqn", "fixture");
            w.data("ScratchPad/60Sqn.txt", *bytes);
        },
    };
    for (const auto& damage : damages) {
        damage(*this);
        regionList({"60Sqn"});
        EXPECT_FALSE(select());
        // No rejection is logged, so the search ended at the posting file and not at an aircraft
        // check.
        EXPECT_EQ(rejections(), 0);
    }
}

TEST_F(OtherFriendlySquadronTest, SquadronsOfOneModelFlyVariantsApart) {
    for (const char* name : {"A", "B", "C", "D", "E"}) squadron(name);
    for (const char* variant : {"SE5_SQ2", "SE5_SQ3", "SE5_SQ4"}) certifiedCraft(variant);
    regionList({"A", "B", "C", "D", "E"});

    struct Draw {
        const char* squadron;
        const char* variant;
    };
    // The same squadron again keeps its variant; the fifth shares the last.
    const Draw draws[] = {{"A", "SE5_SQ1"}, {"B", "SE5_SQ2"}, {"A", "SE5_SQ1"}, {"B", "SE5_SQ2"},
                          {"C", "SE5_SQ3"}, {"D", "SE5_SQ4"}, {"E", "SE5_SQ4"}};
    for (const Draw& d : draws) {
        SCOPED_TRACE(d.squadron);
        // The letter gives the place in the region list: C is 3 of 5, drawn by 2.5 / 5 = 0.5, and
        // Int(5 x 0.5 + 1) = 3.
        t.random.script({drawOf(d.squadron[0] - 'A' + 1, 5)});
        ASSERT_TRUE(select());
        EXPECT_EQ(t.state.GFriendlySquadron, d.squadron);
        EXPECT_EQ(t.state.GFlightCraftVariant, d.variant);
    }
    // Seven draws leave four entries: a squadron drawn again finds its own, and E, with no free
    // variant left, flies D's without adding one.
    EXPECT_EQ(usedCraft(), (std::vector<std::string>{"SE5_SQ1;A", "SE5_SQ2;B", "SE5_SQ3;C", "SE5_SQ4;D"}));
}

TEST_F(OtherFriendlySquadronTest, SomeModelsFlyAVariantOfTheirOwn) {
    struct Case {
        const char* base;
        const char* variant;
    };
    // The spad13 rule comes last and wins over the bare name.
    const Case cases[] = {{"Spad13", "Spad13_SQ1"}, {"spad13 , bicycle", "Spad13_SQ1"},
                          {"SE5a-Viper", "se5a-viper_SQ1"}, {"bicycle", "bicycle"}, {"Model_T_Ford", "Model_T_Ford"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.base);
        FriendlyPosting p;
        p.base = c.base;
        postings("60Sqn", {p});
        certifiedCraft(c.variant);
        regionList({"60Sqn"});
        generator.FriendlyUsedCraftCount = 0;
        ASSERT_TRUE(select());
        EXPECT_EQ(t.state.GFlightCraftVariant, c.variant);
    }
}

TEST_F(OtherFriendlySquadronTest, ABareModelIsSharedByTwoSquadrons) {
    FriendlyPosting bicycle;
    bicycle.base = "bicycle";
    postings("A", {bicycle});
    postings("B", {bicycle});
    certifiedCraft("bicycle");
    regionList({"A", "B"});
    for (int i : {1, 2}) {
        t.random.script({drawOf(i, 2)});
        ASSERT_TRUE(select());
        EXPECT_EQ(t.state.GFlightCraftVariant, "bicycle");
    }
    // A bare name has no numbered variants to step through, so B flies what A already flies and
    // adds no entry.
    EXPECT_EQ(usedCraft(), std::vector<std::string>{"bicycle;A"});
}

TEST_F(OtherFriendlySquadronTest, TheTwentySixthRejectedAircraftEndsTheSearch) {
    FriendlyPosting pup;
    pup.base = "Pup";
    postings("Bad", {pup});
    certifiedCraft("Pup_SQ1", false);
    squadron("Good");
    regionList({"Bad", "Good"});

    struct Case {
        int rejectedFirst;
        bool selected;
    };
    // After 25 rejections the 26th draw still happens and finds Good; after 26 the search gives up
    // before using the next number. Both cases therefore take 26 draws.
    for (const Case c : {Case{25, true}, Case{26, false}}) {
        SCOPED_TRACE(c.rejectedFirst);
        std::vector<float> script(static_cast<size_t>(c.rejectedFirst), drawOf(1, 2));
        script.push_back(drawOf(2, 2));
        t.random.script(script);
        const int drawsBefore = t.random.draws();
        generator.FriendlyUsedCraftCount = 0;
        // Reopening starts the log afresh, so rejections() counts this case alone; otherwise the
        // second case would read 25 + 26 = 51.
        t.log.close();
        ASSERT_TRUE(t.log.open(dir.path() / "QELLog.txt"));
        EXPECT_EQ(select(), c.selected);
        EXPECT_EQ(t.random.draws() - drawsBefore, c.rejectedFirst + (c.selected ? 1 : 0));
        EXPECT_FALSE(t.state.GCraftInvalid);
        EXPECT_EQ(rejections(), c.rejectedFirst);
        if (c.selected) {
            EXPECT_EQ(t.state.GFriendlySquadron, "Good");
        }
        // The variant turned down stays entered for the rest of the mission.
        EXPECT_EQ(usedCraft().front(), "Pup_SQ1;Bad");
    }
    EXPECT_EQ(logLines().back(), "??Craft Invalid! Pup_SQ1");
}

TEST_F(OtherFriendlySquadronTest, AOneSquadronListAlwaysDrawsIt) {
    squadron("60Sqn");
    regionList({"60Sqn"});
    // Int(1 x r + 1) stays 1 over the whole range of a draw: 0.99999 gives Int(1.99999) = 1.
    for (float r : {0.0f, 0.5f, 0.99999f}) {
        t.random.script({r});
        ASSERT_TRUE(select());
        EXPECT_EQ(t.state.GFriendlySquadron, "60Sqn");
    }
}

TEST_F(OtherFriendlySquadronTest, TheEscortIsCertifiedBeforeItsVariantSteps) {
    // B's SE5_SQ2 is not installed: stepped there after its check, the
    // escort flies it; checked after the step, it is turned down.
    squadron("A");
    squadron("B");
    regionList({"A", "B"});
    struct Case {
        bool certifyFirst;
        bool selected;
    };
    for (const Case c : {Case{true, true}, Case{false, false}}) {
        SCOPED_TRACE(c.certifyFirst);
        generator.FriendlyUsedCraftCount = 0;
        t.random.script({drawOf(1, 2)});
        ASSERT_TRUE(select());
        // More numbers than the 26 rejections that end a search, so B is drawn each time until the
        // search succeeds or gives up.
        std::vector<float> bOnly(30, drawOf(2, 2));
        t.random.script(bOnly);
        EXPECT_EQ(select(c.certifyFirst), c.selected);
        if (c.selected) {
            EXPECT_EQ(t.state.GFlightCraftVariant, "SE5_SQ2");
        }
    }
    // The count was reset for each case, so this is the second case's list: B's variant is entered
    // although it was then turned down.
    EXPECT_EQ(usedCraft(), (std::vector<std::string>{"SE5_SQ1;A", "SE5_SQ2;B"}));
}

TEST_F(OtherFriendlySquadronTest, AnEscortTurnedDownIsNotEntered) {
    FriendlyPosting pup;
    pup.base = "Pup";
    postings("Bad", {pup});
    certifiedCraft("Pup_SQ1", false);
    regionList({"Bad"});
    // With the check first, a rejected aircraft never reaches the list, unlike in the ordinary
    // search.
    EXPECT_FALSE(select(true));
    EXPECT_TRUE(usedCraft().empty());
}

TEST_F(OtherFriendlySquadronTest, AFullListOfVariantsFailsTheSearch) {
    squadron("60Sqn");
    regionList({"60Sqn"});
    generator.FriendlyUsedCraftCount = FRIENDLY_USED_CRAFT_SIZE;
    // Slots count from 1, so the array must hold one element more than the size. No entry names
    // 60Sqn or its SE5, so the squadron needs a new slot.
    for (int i = 1; i <= FRIENDLY_USED_CRAFT_SIZE; ++i)
        generator.FriendlyUsedCraft[static_cast<size_t>(i)] = "Other" + std::to_string(i) + ";X";
    EXPECT_FALSE(select());
    EXPECT_EQ(generator.FriendlyUsedCraftCount, FRIENDLY_USED_CRAFT_SIZE);
}

} // namespace
} // namespace qel::test
