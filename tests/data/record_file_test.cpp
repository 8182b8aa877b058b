/*
 * Runs the record scanner and the whole-file reader over byte strings built in memory, so layout,
 * key handling and faults are tested without a disk or shared state. Plain text comes from crlf,
 * encipher turns it into the bytes of an enciphered file, and read scans either form with a newly
 * built key and collects the first field of each record it visits. An enciphered file has a header
 * line ahead of the count and the lines per record; a plain one starts at the count. Tests that
 * need a fault inside the cipher build or alter enciphered lines themselves.
 */
#include "data/record_file.h"
#include "data/record_fields.h"

#include "record_file_crypt.h"

#include "platform/text_file.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

namespace qel {
namespace {

constexpr std::string_view BASE = "Abc123Def456Ghi789Jkl";
// The default of both encipher and read. A test that changes the seed on one side only gets a
// header that does not decipher.
constexpr std::string_view SEED = "BritainAircraft";

// The last line gets its line end too, and an empty item becomes an empty line, which some tests
// use as a blank count or a blank EOR.
std::string crlf(std::initializer_list<std::string_view> lines) {
    std::string out;
    for (auto line : lines) {
        out += line;
        out += "\r\n";
    }
    return out;
}

// A failed enciphering is recorded but does not stop the test, which goes on with an empty string.
std::string encipher(const std::string& plain, std::string_view seed = SEED) {
    auto result = crypt::encipherRecordFile(plain, BASE, seed, "fixture");
    EXPECT_TRUE(result.ok()) << (result.ok() ? "" : result.error().message);
    return result.ok() ? *result : std::string();
}

// Three aircraft of three lines each, the last line "EOR".
const std::string THREE_RECORDS = crlf({"3", "3", "SE5a", "138", "EOR", "Camel", "115", "EOR", "Dolphin", "128", "EOR"});

// Reads every record (or up to the one named `sought`) and keeps field 1 of each.
struct Reading {
    RecordFileScan scan;
    std::vector<std::string> names;
    // The buffer that the scan fills. Field k of a record is at index k, so its first line is at
    // 1, and after the scan the last record read is still there.
    std::vector<std::string> lines;
};

Reading read(std::string_view bytes, bool enciphered, EorCheck check = EorCheck::EveryRecord,
             std::optional<std::string> sought = std::nullopt, std::string_view seed = SEED) {
    Reading reading;
    // Stays empty for a plain file, and the null pointer passed on then tells the scan not to
    // decipher. Building the key here gives each call a fresh one, which matters because a scan
    // changes the key it is given.
    std::optional<DataFileKey> key;
    if (enciphered) key = buildDataFileKey(BASE, seed);
    reading.scan = scanRecordFile(bytes, key ? &*key : nullptr, check, reading.lines,
                                  [&](const std::vector<std::string>& lines, int) {
                                      reading.names.push_back(lines[1]);
                                      // The condition is the whole of "sought and equal", so
                                      // without a sought name each record answers Next and the
                                      // scan runs to the end.
                                      return sought && lines[1] == *sought ? RecordStep::Take : RecordStep::Next;
                                  });
    return reading;
}

TEST(RecordFile, ReadsPlainAndEncipheredFilesAlike) {
    for (bool enciphered : {false, true}) {
        SCOPED_TRACE(enciphered ? "enciphered" : "plain");
        std::string bytes = enciphered ? encipher(THREE_RECORDS) : THREE_RECORDS;
        Reading all = read(bytes, enciphered);
        ASSERT_TRUE(all.scan.ok()) << all.scan.detail;
        EXPECT_EQ(all.names, (std::vector<std::string>{"SE5a", "Camel", "Dolphin"}));
        EXPECT_FALSE(all.scan.found);
        EXPECT_EQ(all.scan.recordNumber, 4);  // N + 1 after the last record
        EXPECT_EQ(all.scan.count, 3);
        EXPECT_EQ(all.scan.linesPerRecordText, "3");
        // Room for 50000 lines counted from index 1, although these records have only three.
        EXPECT_EQ(all.lines.size(), 50001u);

        // Taking Camel stops the scan at record 2, so the number is that of the match and not N +
        // 1, and its "115" is still in the buffer.
        Reading camel = read(bytes, enciphered, EorCheck::TakenRecordOnly, "Camel");
        ASSERT_TRUE(camel.scan.ok());
        EXPECT_TRUE(camel.scan.found);
        EXPECT_EQ(camel.scan.recordNumber, 2);
        EXPECT_EQ(camel.lines[2], "115");
    }
}

TEST(RecordFile, EvenRecordLinesNeedTheReversedKey) {
    // Enciphered without reversing the key: the first record line still
    // reads, the second (an even record line of the file) does not.
    DataFileKey key = buildDataFileKey(BASE, SEED);
    // One separator is passed through all the encipherLine calls in file order, header included,
    // while the key is left as built on purpose.
    unsigned char separator = key.separator;
    std::string bytes;
    for (std::string_view line : {DATA_FILE_HEADER, std::string_view("1"), std::string_view("3"),
                                  std::string_view("SE5a"), std::string_view("138"), std::string_view("EOR")}) {
        bytes += crypt::encipherLine(line, key.key, separator) + "\r\n";
    }
    Reading reading = read(bytes, true);
    EXPECT_EQ(reading.lines[1], "SE5a");
    // The reader has reversed its key after "SE5a", so "138", enciphered with the unreversed key,
    // comes out as something else.
    EXPECT_NE(reading.lines[2], "138");
    EXPECT_EQ(reading.lines[3], "EOR");  // odd again: the key is back as built
}

TEST(RecordFile, CrLfLfAndALoneCrEachEndALine) {
    using Line = std::pair<std::string, std::string>;  // text, the line end after it
    struct Case {
        const char* name;
        std::vector<Line> lines;          // count, lines per record (3), one record
        std::vector<std::string> fields;  // fields 1 and 2 as read
    };
    // The last two cases tell a pair from two single ends. "A", LF, CR gives "A" and an empty
    // line, since only CR followed by LF is one end; CR, CR, LF gives two empty lines, not three.
    const Case cases[] = {
        {"CRLF", {{"1", "\r\n"}, {"3", "\r\n"}, {"A", "\r\n"}, {"B", "\r\n"}, {"EOR", "\r\n"}}, {"A", "B"}},
        {"LF", {{"1", "\n"}, {"3", "\n"}, {"A", "\n"}, {"B", "\n"}, {"EOR", "\n"}}, {"A", "B"}},
        {"lone CR, none after the last line", {{"1", "\r"}, {"3", "\r"}, {"A", "\r"}, {"B", "\r"}, {"EOR", ""}}, {"A", "B"}},
        {"mixed", {{"1", "\r\n"}, {"3", "\n"}, {"A", "\r"}, {"B", "\r\n"}, {"EOR", "\n"}}, {"A", "B"}},
        {"LF then CR are two line ends", {{"1", "\n"}, {"3", "\n"}, {"A", "\n"}, {"", "\r"}, {"EOR", "\n"}}, {"A", ""}},
        {"CR then CRLF are two line ends", {{"1", "\r\n"}, {"3", "\r\n"}, {"", "\r"}, {"", "\r\n"}, {"EOR", "\r\n"}}, {"", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string plain;
        for (const auto& [text, end] : c.lines) plain += text + end;
        // The same line ends around enciphered lines: the key turns after every record line.
        DataFileKey key = buildDataFileKey(BASE, SEED);
        unsigned char separator = key.separator;
        // The header ends in CRLF in each case; only the line ends after it vary.
        std::string enciphered = crypt::encipherLine(DATA_FILE_HEADER, key.key, separator) + "\r\n";
        for (size_t i = 0; i < c.lines.size(); ++i) {
            enciphered += crypt::encipherLine(c.lines[i].first, key.key, separator) + c.lines[i].second;
            // Indexes 0 and 1 are the count and the lines per record, which do not turn the key.
            // From index 2 on it turns after each line, so "A" is enciphered with the key as
            // built, "B" with it reversed and EOR with it as built again.
            if (i >= 2) Change_Key(key.key);
        }
        for (bool isEnciphered : {false, true}) {
            SCOPED_TRACE(isEnciphered ? "enciphered" : "plain");
            Reading reading = read(isEnciphered ? enciphered : plain, isEnciphered);
            ASSERT_TRUE(reading.scan.ok()) << reading.scan.detail;
            EXPECT_EQ(std::vector<std::string>(reading.lines.begin() + 1, reading.lines.begin() + 3), c.fields);
            EXPECT_EQ(reading.lines[3], "EOR");
        }
    }
}

TEST(RecordFile, TheKeyIsLeftAsTheLastRecordLineLeftIt) {
    // Nine record lines: an odd number of reversals leaves the key reversed.
    const DataFileKey built = buildDataFileKey(BASE, SEED);
    std::string reversed(built.key.rbegin(), built.key.rend());
    // The scan works on the caller's key in place, so a copy goes in and the built key stays for
    // comparison.
    DataFileKey key = built;
    std::vector<std::string> lines;
    ASSERT_TRUE(scanRecordFile(encipher(THREE_RECORDS), &key, EorCheck::EveryRecord, lines, nullptr).ok());
    EXPECT_EQ(key.key, reversed);
    // Taken after record 2: six reversals, the key is back as built.
    key = built;
    scanRecordFile(encipher(THREE_RECORDS), &key, EorCheck::TakenRecordOnly, lines,
                   [](const std::vector<std::string>&, int r) { return r == 2 ? RecordStep::Take : RecordStep::Next; });
    EXPECT_EQ(key.key, built.key);
    // Reversals cancel in pairs, but the separator moves along with the lines read and does not
    // come back with the key.
    EXPECT_NE(key.separator, built.separator);
}

TEST(RecordFile, ReadingTheSameFileTwiceGivesTheSameLines) {
    std::string bytes = encipher(THREE_RECORDS);
    // Holds because read builds a key for each call; a key kept from the first scan would start
    // with a moved separator.
    EXPECT_EQ(read(bytes, true).names, read(bytes, true).names);
}

TEST(RecordFile, CountLinesAreRoundedSixteenBitNumbers) {
    struct Case {
        std::string count;
        bool ok;
        int n;
    };
    // A half goes to the even neighbour: 12.5 gives 12 and 3.5 gives 4. 32768 is one above the
    // largest signed 16-bit value and is refused.
    const Case cases[] = {{"0010", true, 10}, {"12.5", true, 12}, {"3.5", true, 4}, {"0", true, 0},
                          {"32768", false, 0}, {"ten", false, 0},  {"", false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        // No records follow, so every count above 0 runs into the end of the file.
        Reading reading = read(crlf({c.count, "3"}), false);
        // Only BadNumber is tested, because a good count fails here as well, for another reason:
        // "0010" promises ten records and none follow. The count is kept in the scan even so.
        EXPECT_EQ(reading.scan.fault == RecordFault::BadNumber, !c.ok);
        if (c.ok) {
            EXPECT_EQ(reading.scan.count, c.n);
        }
    }
}

TEST(RecordFile, CountZeroReadsNoRecord) {
    Reading reading = read(encipher(crlf({"0", "57"})), true);
    ASSERT_TRUE(reading.scan.ok());
    EXPECT_TRUE(reading.names.empty());
    EXPECT_FALSE(reading.scan.found);
    // The N + 1 rule with N = 0. The 57 lines per record are never asked for.
    EXPECT_EQ(reading.scan.recordNumber, 1);
}

TEST(RecordFile, EorMustBeExactlyThreeUpperCaseLetters) {
    for (std::string_view bad : {"eor", "EOR ", "Eor", ""}) {
        SCOPED_TRACE(bad);
        // Records of two lines, a name and its EOR, with the damage at the end of the second, so
        // record 1 always passes.
        std::string plain = crlf({"2", "2", "SE5a", "EOR", "Camel", bad});
        Reading every = read(encipher(plain), true);
        EXPECT_EQ(every.scan.fault, RecordFault::BadEor);
        EXPECT_EQ(every.scan.recordNumber, 2);
        // The line is kept as it was read, so that a report can show what stood in place of EOR.
        EXPECT_EQ(every.scan.lastEorLine, bad);
        // A reader that checks only what it takes never looks at record 2's end...
        EXPECT_TRUE(read(encipher(plain), true, EorCheck::TakenRecordOnly, "SE5a").scan.ok());
        // ...but taking the damaged record fails, even though its fields were seen.
        Reading taken = read(encipher(plain), true, EorCheck::TakenRecordOnly, "Camel");
        EXPECT_EQ(taken.scan.fault, RecordFault::BadEor);
        // With TakenRecordOnly the visitor sees the record before its EOR is checked. Whatever a
        // visitor stores from a record counts only once the scan is ok.
        EXPECT_EQ(taken.names.back(), "Camel");
    }
}

TEST(RecordFile, AShortFileFailsOnlyWhenAReadReachesItsEnd) {
    // Counts promise 3 records; the file stops after the first line of record 2.
    std::vector<std::string> lines = splitLines(encipher(THREE_RECORDS));
    // Three lines ahead of the records (header, count, lines per record), three of record 1 and
    // one of record 2. SE5a can be read whole, while Camel lacks its second line.
    lines.resize(3 + 3 + 1);
    std::string shortFile = joinCrlf(lines);
    Reading first = read(shortFile, true, EorCheck::TakenRecordOnly, "SE5a");
    EXPECT_TRUE(first.scan.ok());
    EXPECT_TRUE(first.scan.found);
    Reading second = read(shortFile, true, EorCheck::TakenRecordOnly, "Camel");
    EXPECT_EQ(second.scan.fault, RecordFault::ShortFile);
    EXPECT_EQ(second.scan.recordNumber, 2);
    // An empty plain file already fails at the count line.
    EXPECT_EQ(read("", false).scan.fault, RecordFault::ShortFile);
}

TEST(RecordFile, ADamagedRecordAfterTheMatchIsNeverRead) {
    std::vector<std::string> lines = splitLines(encipher(THREE_RECORDS));
    // Index 11 because the header, count and lines per record take 0 to 2, SE5a 3 to 5, Camel 6 to
    // 8 and Dolphin 9 to 11.
    lines[11] = "ZZZ";  // Dolphin's EOR line
    std::string damaged = joinCrlf(lines);
    EXPECT_TRUE(read(damaged, true, EorCheck::TakenRecordOnly, "SE5a").scan.ok());
    Reading every = read(damaged, true);
    EXPECT_EQ(every.scan.fault, RecordFault::BadEor);
    EXPECT_EQ(every.scan.recordNumber, 3);
}

TEST(RecordFile, HeaderMustContainTheHeaderTextExactly) {
    DataFileKey key = buildDataFileKey(BASE, SEED);
    auto withHeader = [&](std::string header) {
        // Copied inside the lambda so that each file begins with the separator as built, as the
        // reader's does.
        unsigned char separator = key.separator;
        std::string bytes;
        // A count of 0 leaves no records to read, so the header alone decides whether the scan
        // succeeds.
        for (std::string_view line : {std::string_view(header), std::string_view("0"), std::string_view("3")})
            bytes += crypt::encipherLine(line, key.key, separator) + "\r\n";
        return bytes;
    };
    std::string text(DATA_FILE_HEADER);
    std::string lower = text;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    struct Case {
        std::string header;
        bool ok;
    };
    // The text may stand anywhere in the line, with other words around it, but must be complete
    // and in the same case: without its first letter it fails.
    const Case cases[] = {{text, true}, {"(c) 1918 " + text + " v2", true}, {lower, false}, {"", false},
                          {text.substr(1), false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.header);
        EXPECT_EQ(read(withHeader(c.header), true).scan.ok(), c.ok);
    }
    // Another seed's key: the header deciphers to nonsense, or not at all.
    EXPECT_EQ(read(encipher(THREE_RECORDS), true, EorCheck::EveryRecord, std::nullopt, "GermanyAircraft").scan.fault,
              RecordFault::BadHeader);
    // A plain file has no header line to check.
    EXPECT_EQ(read(THREE_RECORDS, true).scan.fault, RecordFault::BadHeader);
}

TEST(RecordFile, ReportsUndecipherableRecordLines) {
    std::string bytes = encipher(THREE_RECORDS);
    // Record 1's first line becomes a number above 255.
    size_t start = 0;
    // Skips three line ends, those of the header, the count and the lines per record, to reach the
    // first line of record 1.
    for (int i = 0; i < 3; ++i) start = bytes.find("\r\n", start) + 2;
    bytes.insert(start, "FFF");
    Reading reading = read(bytes, true);
    EXPECT_EQ(reading.scan.fault, RecordFault::BadCipher);
    EXPECT_EQ(reading.scan.faultLine, 4);
}

TEST(RecordFile, LinesPerRecordOutOfRangeFailsOnlyWhenRecordsFollow) {
    EXPECT_EQ(read(crlf({"1", "0", "EOR"}), false).scan.fault, RecordFault::BadNumber);
    // One more than the 50000 lines that the buffer can hold.
    EXPECT_EQ(read(crlf({"1", "50001"}), false).scan.fault, RecordFault::BadNumber);
    // The same 0 that is refused above passes here, since with no records the lines per record are
    // not needed.
    EXPECT_TRUE(read(crlf({"0", "0"}), false).scan.ok());
}

TEST(RecordFile, FieldErrorsOfTheReaderEndTheRead) {
    std::vector<std::string> lines;
    RecordFileScan scan = scanRecordFile(THREE_RECORDS, nullptr, EorCheck::EveryRecord, lines,
                                         [](const std::vector<std::string>&, int r) -> RecordStep {
                                             // The scan catches what the visitor throws and turns
                                             // it into a BadField fault carrying the message, so a
                                             // visitor may convert fields without handling errors
                                             // itself.
                                             if (r == 2) throw RecordFieldError("speed is not a number");
                                             return RecordStep::Next;
                                         });
    EXPECT_EQ(scan.fault, RecordFault::BadField);
    EXPECT_EQ(scan.recordNumber, 2);
    EXPECT_EQ(scan.detail, "speed is not a number");
}

// The one rule every reader of a whole number from data takes: a fraction is
// damage, never rounded.
TEST(RecordFile, WholeNumbersAreWholeSixteenBitValuesAndNothingElse) {
    struct Case {
        std::string_view text;
        std::optional<int> value;
    };
    // "5.0" passes because its value is whole, while "5.5" is refused; the count lines of a file,
    // by contrast, round. Blanks around the number, a plus sign and leading zeros are accepted,
    // but text after it is not.
    const Case cases[] = {
        {"0138", 138},      {" 7 ", 7},          {"+4", 4},          {"-32768", -32768}, {"32767", 32767},
        {"5.0", 5},         {"5.5", std::nullopt}, {"7.5", std::nullopt}, {"32768", std::nullopt},
        {"", std::nullopt}, {"138 mph", std::nullopt}, {"ten", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(wholeNumber(c.text), c.value);
    }
    // Element 0 is a filler, as in a scanned buffer, so the index is the field number. The failing
    // fields are a fraction (2), a value above the range (4), an empty text (5) and trailing text
    // (6).
    std::vector<std::string> lines{"", "0138", "7.5", "-32768", "32768", "", "138 mph"};
    EXPECT_EQ(fieldInt(lines, 1), 138);
    EXPECT_EQ(fieldInt(lines, 3), -32768);
    for (int k : {2, 4, 5, 6}) {
        SCOPED_TRACE(k);
        EXPECT_THROW(fieldInt(lines, k), RecordFieldError);
    }
}

TEST(RecordFile, ElementsAboveTheRecordKeepWhatAnEarlierReadLeft) {
    std::vector<std::string> lines;
    scanRecordFile(crlf({"1", "4", "a", "b", "c", "EOR"}), nullptr, EorCheck::EveryRecord, lines, nullptr);
    // This record fills only elements 1 and 2, so element 3 keeps the "c" of the first file. A
    // visitor must not look past the lines of its own record.
    scanRecordFile(crlf({"1", "2", "x", "EOR"}), nullptr, EorCheck::EveryRecord, lines, nullptr);
    EXPECT_EQ(lines[1], "x");
    EXPECT_EQ(lines[3], "c");
}

TEST(RecordFile, WholeFileReadsUpToEof) {
    std::vector<std::string> lines;
    RecordFileScan scan = scanWholeFile(crlf({"2", "2", "Guynemer", "EOR", "Fonck", "EOR", "EOF", "ignored"}), lines);
    ASSERT_TRUE(scan.ok());
    EXPECT_EQ(scan.count, 2);
    EXPECT_EQ(scan.fileLineCount, 5);
    EXPECT_EQ(lines[3], "Fonck");
    EXPECT_EQ(lines[5], "EOF");
    EXPECT_EQ(lines.size(), 100001u);

    // The same start of a file without an EOF line: running out of lines is a fault here, even
    // though the one promised record is complete.
    EXPECT_EQ(scanWholeFile(crlf({"1", "2", "Guynemer", "EOR"}), lines).fault, RecordFault::ShortFile);

    std::string many = "1\r\n1\r\n";
    // One line more than the limit and no EOF line. Reading stops after 50000 lines, so it never
    // meets the end of the data and succeeds, and the count of 1 in the file does not limit it.
    for (int i = 0; i < 50001; ++i) many += "x\r\n";
    scan = scanWholeFile(many, lines);
    EXPECT_TRUE(scan.ok());
    EXPECT_EQ(scan.fileLineCount, 50000);
}

} // namespace
} // namespace qel
