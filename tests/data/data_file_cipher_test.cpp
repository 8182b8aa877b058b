#include "data/data_file_cipher.h"

#include "record_file_crypt.h"
#include "state/data_state.h"

#include <gtest/gtest.h>

#include <set>

namespace qel {
namespace {

constexpr std::string_view BASE = "Abc123Def456Ghi789Jkl";
constexpr char S0 = '\x80';
constexpr char S1 = '\x81';

TEST(DataFileCipher, DecryptsNumbersAgainstTheKeyAndMovesTheSeparatorOnPerNumber) {
    struct Case {
        const char* name;
        std::string line;
        std::string key;
        unsigned char separatorBefore;
        std::string expected;
        unsigned char separatorAfter;
    };
    const Case cases[] = {
        {"empty line", "", "K", 0x80, "", 0x80},
        {"separator at line start is code 0", std::string{S0}, std::string(1, '\0'), 0x80, std::string(1, '\0'), 0x81},
        {"upper-case hex", std::string("4F") + S0 + "6B" + S1, std::string(2, '\0'), 0x80, "Ok", 0x82},
        {"lower-case hex", std::string("4f") + S0 + "6b" + S1, std::string(2, '\0'), 0x80, "Ok", 0x82},
        {"leading zeros", std::string("004F") + S0, std::string(1, '\0'), 0x80, "O", 0x81},
        {"digits after the last separator dropped", std::string("41") + S0 + "42", std::string(1, '\0'), 0x80, "A",
         0x81},
        {"255 is followed by 128", std::string("41\xFF") + "42\x80", std::string(1, '\0'), 0xFF, "AB", 0x81},
        {"key restarts per line and wraps", std::string("03") + S0 + "00" + S1 + "01\x82", "\x42\x43", 0x80,
         "\x41\x43\x43", 0x83},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        unsigned char separator = c.separatorBefore;
        EXPECT_EQ(Decrypt(c.line, c.key, separator), c.expected);
        EXPECT_EQ(separator, c.separatorAfter);
    }
}

TEST(DataFileCipher, RefusesNumbersAboveByteRangeNonHexDigitsAndAnEmptyKey) {
    struct Case {
        const char* name;
        std::string line;
        std::string key;
    };
    const Case cases[] = {
        {"256", std::string("100") + S0, "K"},
        {"a long run of digits", std::string(40, 'F') + S0, "K"},
        {"not a hex digit", std::string("4G") + S0, "K"},
        {"empty key", std::string("41") + S0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        unsigned char separator = 0x80;
        EXPECT_THROW(Decrypt(c.line, c.key, separator), CipherError);
    }
    // What follows the last separator is never converted, so it cannot fail.
    unsigned char separator = 0x80;
    EXPECT_EQ(Decrypt(std::string("41") + S0 + "XYZ100", std::string(1, '\0'), separator), "A");
}

TEST(DataFileCipher, SeparatorRunsOnAcrossLinesThroughTheWrap) {
    DataFileKey key = buildDataFileKey(BASE, "WrapSeed");
    unsigned char encSeparator = 0xFE;
    std::string line1 = crypt::encipherLine("abc", key.key, encSeparator);  // 0xFE, 0xFF, 0x80
    std::string line2 = crypt::encipherLine("de", key.key, encSeparator);   // 0x81, 0x82
    EXPECT_EQ(static_cast<unsigned char>(line2[2]), 0x81);

    unsigned char separator = 0xFE;
    EXPECT_EQ(Decrypt(line1, key.key, separator), "abc");
    EXPECT_EQ(separator, 0x81);
    EXPECT_EQ(Decrypt(line2, key.key, separator), "de");
    // Out of order the separators no longer line up and the text comes out wrong.
    separator = 0xFE;
    EXPECT_NE(Decrypt(line2, key.key, separator), "de");
}

TEST(DataFileCipher, ChangeKeyReversesAndRefusesKeysBeyondItsTable) {
    std::string key = "abcdef";
    Change_Key(key);
    EXPECT_EQ(key, "fedcba");
    std::string longest(MAX_KEY_LENGTH, 'x');
    EXPECT_NO_THROW(Change_Key(longest));
    std::string tooLong(MAX_KEY_LENGTH + 1, 'x');
    EXPECT_THROW(Change_Key(tooLong), CipherError);
}

TEST(DataFileKey, IsBuiltFromTheBaseAndTheSeedChecksum) {
    EXPECT_EQ(keySeedChecksum(""), 0);
    EXPECT_EQ(keySeedChecksum("A"), 65);
    EXPECT_EQ(keySeedChecksum("AA"), 2);  // 130 brought into 0..127
    std::set<unsigned char> separators;
    for (int checksum = 0; checksum < 128; ++checksum) {
        SCOPED_TRACE(checksum);
        DataFileKey key = buildDataFileKey(BASE, std::string(1, static_cast<char>(checksum)));
        EXPECT_EQ(key.work, BASE);
        ASSERT_GE(key.key.size(), 23u);  // a slice, the checksum, the base, a slice
        EXPECT_LE(key.key.size(), MAX_KEY_LENGTH);
        EXPECT_NE(key.key.find(BASE), std::string::npos);
        EXPECT_NE(key.key.find(static_cast<char>(checksum)), std::string::npos);
        EXPECT_GE(key.separator, 128);
        separators.insert(key.separator);
    }
    EXPECT_EQ(separators.size(), 128u);  // each checksum starts its file elsewhere
}

TEST(DataFileKey, SeedsWithTheSameChecksumShareKeyAndSeparator) {
    DataFileKey a = buildDataFileKey(BASE, "AB");
    DataFileKey b = buildDataFileKey(BASE, "BA");
    DataFileKey c = buildDataFileKey(BASE, "AC");
    EXPECT_EQ(a.key, b.key);
    EXPECT_EQ(a.separator, b.separator);
    EXPECT_NE(a.key, c.key);
}

TEST(DataFileCipher, SharedStateFormsWorkOnGKeyAndGSeparator) {
    DataState state;
    buildDataFileKey(state, BASE, "QELWW1OOB");
    DataFileKey expected = buildDataFileKey(BASE, "QELWW1OOB");
    EXPECT_EQ(state.GKeyWork, BASE);
    EXPECT_EQ(state.GKey, expected.key);
    EXPECT_EQ(state.GSeparator, expected.separator);

    unsigned char encSeparator = expected.separator;
    std::string line = crypt::encipherLine("Verdun", expected.key, encSeparator);
    EXPECT_EQ(Decrypt(state, line), "Verdun");
    EXPECT_EQ(state.GSeparator, encSeparator);
    Change_Key(state);
    EXPECT_EQ(state.GKey, std::string(expected.key.rbegin(), expected.key.rend()));
}

} // namespace
} // namespace qel
