#include "data/data_file_cipher.h"

#include "record_file_crypt.h"
#include "state/data_state.h"

#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <optional>
#include <random>
#include <set>
#include <string>

namespace qel {
namespace {

constexpr std::string_view BASE = "Abc123Def456Ghi789Jkl";
constexpr char S0 = '\x80';
constexpr char S1 = '\x81';
// The line after the one read: none of its numbers may be taken.
constexpr std::string_view NEXT_LINE = "41\x80" "42\x81" "4\xE0" "\xE1" "7G\r\n";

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

TEST(DataFileCipher, ALineOfTheFileEndsAtItsFirstLineEnd) {
    struct Case {
        const char* name;
        std::string text;
        unsigned char separatorBefore;
        std::string expected;
        size_t length;
        unsigned char separatorAfter;
    };
    const Case cases[] = {
        {"CRLF", std::string("41") + S0 + "\r\n42" + S1, 0x80, "A", 3, 0x81},
        {"a lone LF", std::string("41") + S0 + "\n42" + S1, 0x80, "A", 3, 0x81},
        {"a lone CR", std::string("41") + S0 + "\r42" + S1, 0x80, "A", 3, 0x81},
        {"digits before the line end dropped", std::string("41") + S0 + "4\r\n2" + S1, 0x80, "A", 4, 0x81},
        {"an empty line", std::string("\r\n41") + S0, 0x80, "", 0, 0x80},
        {"no line end", std::string("41") + S0 + "42" + S1, 0x80, "AB", 6, 0x82},
        // A file's separators are 128 and up; one that is a line end's byte ends the line all the same.
        {"a separator that is a CR", "41\r42\x0E", '\r', "", 2, '\r'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        unsigned char separator = c.separatorBefore;
        std::string out = "left from an earlier line";
        EXPECT_EQ(decryptLineInto(c.text, std::string(1, '\0'), separator, out), c.length);
        EXPECT_EQ(out, c.expected);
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

// The rules as they read, one byte at a time: numbers first, then the key.
// The reader takes shortcuts for the common forms; it must agree with this
// on every line, faults included.
std::string decryptByTheRules(std::string_view line, std::string_view key, unsigned char& separator) {
    if (key.empty()) throw CipherError("the key is empty");
    std::string result;
    std::string number;
    unsigned sep = separator;
    for (unsigned char c : line) {
        if (c != sep) {
            number += static_cast<char>(c);
            continue;
        }
        unsigned value = 0;
        for (char digit : number) {
            if (!std::isxdigit(static_cast<unsigned char>(digit)))
                throw CipherError("a number holds a character that is not a hexadecimal digit");
        }
        for (char digit : number) {
            value = value * 16 + static_cast<unsigned>(std::stoi(std::string(1, digit), nullptr, 16));
            if (value > 255) throw CipherError("a number is above 255");
        }
        result += static_cast<char>(value);
        number.clear();
        sep = sep == 255 ? 128 : sep + 1;
    }
    separator = static_cast<unsigned char>(sep);
    for (size_t i = 0; i < result.size(); ++i) result[i] = static_cast<char>(result[i] ^ key[i % key.size()]);
    return result;
}

TEST(DataFileCipher, AgreesWithTheRulesOnGeneratedLinesFaultsIncluded) {
    std::mt19937 random(1918);
    auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    const std::string digits = "0123456789ABCDEFabcdef";
    const std::string key = buildDataFileKey(BASE, "56Sqn").key;
    int faults = 0;
    for (int run = 0; run < 20000; ++run) {
        // Mostly well-formed numbers of one or two digits, now and then an
        // empty one, leading zeros, a stray byte, a wrong separator or digits
        // after the last separator.
        const unsigned char start = static_cast<unsigned char>(run % 3 == 0 ? 250 + pick(6) : 128 + pick(128));
        unsigned sep = start;
        std::string line;
        // Every fifth line is long, so that a fault can fall anywhere in a
        // line of several hundred bytes; its faults are rarer, so that most of
        // those lines still read.
        const bool isLong = run % 5 == 1;
        const int numbers = isLong ? pick(200) : pick(12);
        for (int i = 0; i < numbers; ++i) {
            const int form = isLong ? pick(40 * 40) : pick(40);
            const int length = form == 0 ? 0 : form == 1 ? 3 + pick(3) : 1 + pick(2);
            for (int d = 0; d < length; ++d) line += digits[static_cast<size_t>(pick(static_cast<int>(digits.size())))];
            if (form == 2) line.insert(line.size() - 1, 1, "G\xE9 "[pick(3)]);
            line += static_cast<char>(form == 3 ? 128 + pick(128) : static_cast<int>(sep));
            sep = sep == 255 ? 128 : sep + 1;
        }
        if (pick(4) == 0) line += digits.substr(0, static_cast<size_t>(1 + pick(3)));
        SCOPED_TRACE(::testing::PrintToString(line));

        unsigned char expectedSeparator = start;
        std::optional<std::string> expected;
        std::string expectedFault;
        try {
            expected = decryptByTheRules(line, key, expectedSeparator);
        } catch (const CipherError& e) {
            expectedFault = e.what();
        }
        // The line alone, and the line followed by its line end and the next
        // line, as the reading loop hands it over.
        const std::string_view lineEnd = std::array{"\r\n", "\n", "\r", ""}[static_cast<size_t>(run % 4)];
        const std::string followed = lineEnd.empty() ? line : line + std::string(lineEnd) + std::string(NEXT_LINE);
        for (const bool inFile : {false, true}) {
            unsigned char separator = start;
            std::string out = "left from an earlier line";
            try {
                if (inFile)
                    EXPECT_EQ(decryptLineInto(followed, key, separator, out), line.size());
                else
                    decryptInto(line, key, separator, out);
                ASSERT_TRUE(expected) << "should fail: " << expectedFault;
                EXPECT_EQ(out, *expected);
                EXPECT_EQ(separator, expectedSeparator);
            } catch (const CipherError& e) {
                faults += inFile ? 0 : 1;
                ASSERT_FALSE(expected) << "failed: " << e.what();
                EXPECT_EQ(std::string(e.what()), expectedFault);
            }
        }
    }
    EXPECT_GT(faults, 1000);  // the faults were reached, not only the common forms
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
