/*
 * Checks the tables that turn an aircraft's name into texture and skin names, and the functions
 * that read them. textureStem() and skinKey() pick a rule by the parts found in the name, and fall
 * back on the name itself or on the given key. skinFitsKey() takes such a key and decides whether
 * a file belongs to the aircraft. One test looks at the form of the tables, the others at names
 * chosen where several rules compete.
 */
#include "campaign/skin_lists.h"
#include "campaign/skin_name_tables.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace qel {
namespace {

template <class Rows>
void expectNumberedFromOne(const Rows& rows) {
    int expected = 1;
    for (const auto& row : rows) EXPECT_EQ(row.row, expected++);
}

TEST(SkinNameTables, RowsAreNumberedInOrderAndComplete) {
    expectNumberedFromOne(textureStemRules());
    expectNumberedFromOne(skinKeyRules());
    expectNumberedFromOne(skinExclusions());
    expectNumberedFromOne(skinListMembers());
    for (const auto& rules : {textureStemRules(), skinKeyRules()}) {
        for (const SkinNameRule& rule : rules) {
            SCOPED_TRACE(rule.row);
            // In a search for part of a name an empty text is found everywhere, so such a row
            // would match whatever the aircraft.
            EXPECT_FALSE(rule.contains.empty());
            EXPECT_FALSE(rule.result.empty());
            // A second condition and its text come together or not at all.
            EXPECT_EQ(rule.also == SkinRuleAlso::None, rule.alsoText.empty());
        }
    }
    for (const SkinExclusion& rule : skinExclusions()) {
        EXPECT_FALSE(rule.nameHas.empty());
        EXPECT_FALSE(rule.keyNeeds.empty());
    }
    std::set<std::string_view> members;
    for (const SkinListMember& row : skinListMembers()) {
        SCOPED_TRACE(row.row);
        // insert() reports false for a name already seen; two rows of one name would leave a
        // lookup by name ambiguous.
        EXPECT_TRUE(members.insert(row.member).second);
        EXPECT_FALSE(row.lastItem.empty());
        EXPECT_FALSE(row.folderError.empty());
        // Comparing addresses shows that the lookup hands back the table's own row, not an equal
        // one.
        EXPECT_EQ(&skinListMember(row.member), &row);
    }
}

struct NameCase {
    std::string_view aircraft;
    std::string_view expected;
};

TEST(SkinNameTables, TextureStemsTakeTheLastMatchingRule) {
    const NameCase cases[] = {
        {"Sopwith_Camel_Sqd", "camel_Sqd"},
        {"Nieuport 17_lewis_Sqd", "Nieuport17_Lewis_Sqd"},  // row 10 overrides row 9
        {"Nieuport 17_Sqd", "Nieuport17_Sqd"},
        {"Sopwith_Tripe_2G_Sqd", "Sopwith_Tripe_2G_Sqd"},
        {"sopwith_tripe_Sqd", "tripe_Sqd"},
        {"Strutter_b1_Sqd", "Strutter_b1_Sqd"},
        {"Strutter_Sqd", "Strutter_Sqd"},
        {"DH2_Sqd", "DH2_Sqd"},
        {"DH2_mid_Sqd", "DH2_mid_Sqd"},  // the stem so far holds "mid": its own name stays
        {"DH2_m16_Sqd", "DH2_mid16_Sqd"},
        {"se5a-viper_Sqd", "Se5v_Sqd"},
        {"SE5_Sqd", "SE5_Sqd"},  // no rule: the variant's own name
        {"Spad13_Sqd", "Spad13_Sqd"},
    };
    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.aircraft);
        EXPECT_EQ(textureStem(c.aircraft), c.expected);
    }
}

TEST(SkinNameTables, SkinKeysStartFromTheGivenKeyAndRowNineteenMindsCase) {
    // The starting key is a word of the test's own, so finding it in a result shows that no rule
    // matched the aircraft.
    const NameCase cases[] = {
        {"SE5_QC1", "START_"},  // no rule: the starting key
        {"Se5a_QC1", "Se5a_"},
        {"se5a-viper_QC1", "Se5a-viper"},
        {"Strutter_b1_QC1", "Strutter_b1"},
        {"Strutter_QC1", "Strutter"},
        {"Bris_Scout_A_QC1", "bris_v3_scout"},
        {"DH2_mid_QC1", "START_"},  // row 11 needs the name to lack "mid"
        {"DH2_m16_QC1", "DH2_mid16"},
        {"RE8_QC1", "START_"},  // "RE" in capitals is not "Re"
        {"Re8_QC1", "Qel_Re_"},
        {"Sopwith_Tripe_QC1", "qel_tripe"},
    };
    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.aircraft);
        EXPECT_EQ(skinKey(c.aircraft, "START_"), c.expected);
    }
}

TEST(SkinNameTables, ExclusionsKeepSkinsToTheirVariants) {
    struct Case {
        std::string_view file;
        std::string_view key;
        bool fits;
    };
    // A file must contain the key, and where its name holds an excluded part the key must hold the
    // needed one. "DH4_later.dds" contains "DH4_late" and still fails, since "_later" is missing
    // from that key.
    const Case cases[] = {
        {"qel_tripe_RNAS10.dds", "qel_tripe", true},
        {"QEL_TRIPE_rnas10.DDS", "qel_tripe", true},  // case-blind
        {"camel_Naval.dds", "qel_tripe", false},       // no key
        {"Strutter_b1_RNAS.dds", "Strutter_b1", true},
        {"Strutter_b1_RNAS.dds", "Strutter", false},
        {"Strutter_70Sqn.dds", "Strutter", true},
        {"DH4_late.dds", "DH4_late", true},
        {"DH4_later.dds", "DH4_late", false},  // "_later" wants "_later" in the key
        {"DH4_later.dds", "DH4_later", true},
        {"DH4_early.dds", "DH4_", false},
        {"Nieuport17_lewis_N3.dds", "Nieuport17", false},
        {"Nieuport17_lewis_N3.dds", "Nieuport17_Lewis", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " / " + std::string(c.key));
        EXPECT_EQ(skinFitsKey(c.file, c.key), c.fits);
    }
}

} // namespace
} // namespace qel
