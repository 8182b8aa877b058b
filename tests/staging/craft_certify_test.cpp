/*
 * Checks the certification of an installed aircraft variant against files written into a temporary
 * install. A certificate enciphered for the variant states the lengths of its model, .air and
 * aircraft.cfg files. QELCraftCertify leaves its verdict in GCraftInvalid, and the fixture turns
 * that into a plain pass or fail. The tests start from an install that matches, damage one thing
 * and certify again. They also pin down which names count as variants and what a call leaves
 * behind in the shared cipher state.
 */
#include "staging/craft_certify.h"

#include "data/data_file_cipher.h"

#include "record_file_crypt.h"
#include "staging_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace qel {
namespace {

// Both the shared state and the certificate helper take this key base; the certificate could not
// be deciphered if the two differed.
constexpr std::string_view KEY_BASE = "Abc123Def456Ghi789Jkl";
const std::string CRAFT = std::string(test::ROOT) + "aircraft/Spad13_SQ1/";

// One installed variant with its three files and a certificate that matches them.
struct CertifiedCraft : test::StagingInstall {
    // The name handed to the certification. Tests change it without touching the files, so
    // "Camel_SQ1" asks for a variant that is not installed.
    std::string variant = "Spad13_SQ1";

    CertifiedCraft() {
        t.state.GKeyBase = std::string(KEY_BASE);
        file(CRAFT + "Models/Spad13_SQ1.m3d", std::string(120, 'm'));
        file(CRAFT + "Spad13_SQ1.air", std::string(57, 'a'));
        file(CRAFT + "aircraft.cfg", std::string(33, 'c'));
        certificate({"SPAD S.XIII", "Issued with the aircraft", "3", "120", "57", "33"});
    }

    // Lines 2 on of the certificate, enciphered as issued.
    void certificate(const std::vector<std::string>& lines, const std::string& seed = "Spad13_SQ1Online") const {
        // The seed is the file's name without its extension. The file name stays the same for any
        // seed, so a test can put a certificate made for another variant in the right place.
        file(CRAFT + "Spad13_SQ1Online.txt", crypt::encipherCertificate(lines, KEY_BASE, seed));
    }

    // Does not reset GCraftInvalid first, so a test can preset the flag and see whether the call
    // really overwrites it.
    bool certify() {
        QELCraftCertify(t.state, variant);
        return !t.state.GCraftInvalid;
    }
};

TEST(CraftCertify, AnIntactVariantPassesWhateverTheCaseOfItsPaths) {
    CertifiedCraft craft;
    EXPECT_TRUE(craft.certify());

    // The install spells the names its own way.
    const auto root = craft.dir.path() / test::ROOT;
    // The new folder is named before it exists. The renames below go from parent to child, since
    // each path already uses the new spelling of the folders above it. The certificate keeps the
    // seed in its first spelling, so a pass also shows that the spelling on disk does not spoil
    // the key.
    const auto folder = root / "AIRCRAFT" / "SPAD13_sq1";
    std::filesystem::rename(root / "aircraft", root / "AIRCRAFT");
    std::filesystem::rename(root / "AIRCRAFT" / "Spad13_SQ1", folder);
    std::filesystem::rename(folder / "Models", folder / "MODELS");
    std::filesystem::rename(folder / "MODELS" / "Spad13_SQ1.m3d", folder / "MODELS" / "spad13_sq1.M3D");
    std::filesystem::rename(folder / "Spad13_SQ1.air", folder / "SPAD13_SQ1.AIR");
    std::filesystem::rename(folder / "aircraft.cfg", folder / "Aircraft.CFG");
    std::filesystem::rename(folder / "Spad13_SQ1Online.txt", folder / "spad13_sq1online.TXT");
    EXPECT_TRUE(craft.certify());
}

TEST(CraftCertify, FailsWhenAFileIsMissingChangedOrTheCertificateIsNotAsIssued) {
    struct Case {
        const char* what;
        std::function<void(CertifiedCraft&)> damage;
        bool passes;
    };
    // Only lengths are certified, and they are compared as exact text: "57 ", "033" and "+120"
    // name the right numbers and still fail. Their order counts as well, so 57 before 120 fails
    // although both numbers occur.
    const std::vector<Case> cases{
        {"no certificate", [](CertifiedCraft& c) { std::filesystem::remove(c.dir.path() / (CRAFT + "Spad13_SQ1Online.txt")); }, false},
        {"no model file", [](CertifiedCraft& c) { std::filesystem::remove(c.dir.path() / (CRAFT + "Models/Spad13_SQ1.m3d")); }, false},
        {"no Models folder", [](CertifiedCraft& c) { std::filesystem::remove_all(c.dir.path() / (CRAFT + "Models")); }, false},
        {"no .air file", [](CertifiedCraft& c) { std::filesystem::remove(c.dir.path() / (CRAFT + "Spad13_SQ1.air")); }, false},
        {"no aircraft.cfg", [](CertifiedCraft& c) { std::filesystem::remove(c.dir.path() / (CRAFT + "aircraft.cfg")); }, false},
        {".air longer", [](CertifiedCraft& c) { c.file(CRAFT + "Spad13_SQ1.air", std::string(58, 'a')); }, false},
        {"aircraft.cfg shorter", [](CertifiedCraft& c) { c.file(CRAFT + "aircraft.cfg", std::string(32, 'c')); }, false},
        {"model file longer", [](CertifiedCraft& c) { c.file(CRAFT + "Models/Spad13_SQ1.m3d", std::string(121, 'm')); }, false},
        {"same-length edits", [](CertifiedCraft& c) {
             // 57 and 33 characters again, with every one changed: the lengths still match the
             // certificate, so this passes.
             c.file(CRAFT + "Spad13_SQ1.air", std::string(57, 'X'));
             c.file(CRAFT + "aircraft.cfg", std::string(33, 'Y'));
         }, true},
        {"a blank after a length", [](CertifiedCraft& c) { c.certificate({"a", "b", "c", "120", "57 ", "33"}); }, false},
        {"a blank before a length", [](CertifiedCraft& c) { c.certificate({"a", "b", "c", " 120", "57", "33"}); }, false},
        {"a leading zero", [](CertifiedCraft& c) { c.certificate({"a", "b", "c", "120", "57", "033"}); }, false},
        {"a sign", [](CertifiedCraft& c) { c.certificate({"a", "b", "c", "+120", "57", "33"}); }, false},
        {"lines 2 to 4 are free", [](CertifiedCraft& c) { c.certificate({"", "anything", "at all", "120", "57", "33"}); }, true},
        {"lines after 7 are not read", [](CertifiedCraft& c) { c.certificate({"a", "b", "c", "120", "57", "33", "junk"}); }, true},
        {"six lines only", [](CertifiedCraft& c) { c.certificate({"a", "b", "c", "120", "57"}); }, false},
        {"another variant's certificate", [](CertifiedCraft& c) { c.certificate({"a", "b", "c", "120", "57", "33"}, "Camel_SQ1Online"); }, false},
        {"a plain certificate", [](CertifiedCraft& c) { c.file(CRAFT + "Spad13_SQ1Online.txt", "header\r\na\r\nb\r\nc\r\n120\r\n57\r\n33\r\n"); }, false},
        {"lengths in the wrong order", [](CertifiedCraft& c) { c.certificate({"a", "b", "c", "57", "120", "33"}); }, false},
    };
    for (const Case& c : cases) {
        // The damage is done on disk, so each case needs an install of its own.
        CertifiedCraft craft;
        c.damage(craft);
        craft.t.state.GCraftInvalid = !c.passes;  // the verdict must come from this call
        EXPECT_EQ(craft.certify(), c.passes) << c.what;
    }
}

TEST(CraftCertify, EveryCallStartsFromAClearVerdict) {
    CertifiedCraft craft;
    // No such folder is installed, so this call fails and leaves the flag set. The second call
    // must clear it by itself, or an intact craft would inherit the failure of the one before.
    craft.variant = "Camel_SQ1";
    EXPECT_FALSE(craft.certify());
    EXPECT_TRUE(craft.t.state.GCraftInvalid);
    craft.variant = "Spad13_SQ1";
    EXPECT_TRUE(craft.certify());
    EXPECT_FALSE(craft.t.state.GCraftInvalid);
}

TEST(CraftCertify, ANameThatWouldLeaveTheAircraftFolderIsNoVariant) {
    CertifiedCraft craft;
    // A whole variant one folder up, reachable only through "..".
    const std::string outside = std::string(test::ROOT) + "Spad13_SQ1/";
    craft.file(outside + "Models/Spad13_SQ1.m3d", std::string(120, 'm'));
    // The name is judged before the place it leads to: "Spad13_SQ1\..\Spad13_SQ1" would end at the
    // intact variant and is refused all the same. An empty name is refused too.
    for (const char* name : {"..\\Spad13_SQ1", "../Spad13_SQ1", "Spad13_SQ1\\..\\Spad13_SQ1", "sub\\Spad13_SQ1", "",
                             "C:Spad13_SQ1", "Spad..13"}) {
        craft.variant = name;
        EXPECT_FALSE(craft.certify()) << name;
    }
    EXPECT_FALSE(isCraftVariantName("a/b"));
    // Hyphens, digits, underscores and lower case are all allowed in a name.
    EXPECT_TRUE(isCraftVariantName("se5a-viper_SQ1"));
}

TEST(CraftCertify, ShowsAndLogsNothingAndLeavesTheCipherAsItReadIt) {
    CertifiedCraft craft;
    craft.openLog();
    craft.variant = "Camel_SQ1";
    // The failing call is made too, so the silence checked below covers both outcomes.
    craft.certify();
    craft.variant = "Spad13_SQ1";
    // The cipher state below is meaningful only after a certificate was read through, so the test
    // stops here on a failure.
    ASSERT_TRUE(craft.certify());
    EXPECT_TRUE(craft.t.ui.calls.empty());
    EXPECT_TRUE(craft.logLines().empty());
    // Built afresh from the same key base and seed as the certificate, this is the state before
    // any line is deciphered.
    const DataFileKey built = buildDataFileKey(KEY_BASE, "Spad13_SQ1Online");
    EXPECT_EQ(craft.t.state.GKeyWork, built.work);
    // Six key changes leave the key as built; the separator has moved on.
    EXPECT_EQ(craft.t.state.GKey, built.key);
    EXPECT_NE(craft.t.state.GSeparator, built.separator);
}

} // namespace
} // namespace qel
