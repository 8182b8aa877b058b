/*
 * Enciphers record files and deciphers them again, expecting the same bytes back, and gives
 * damaged input to both directions to check the line and the message of the error. This is done on
 * the functions in memory, on the demo step that enciphers the files a manifest lists, and on the
 * built tool, which is judged by its exit code, its error output and its output file. Base and
 * seed have to be the same in both directions; for the demo files the seed is the file's name
 * without its extension. Those files are also read with scanRecordFile, which ties the enciphered
 * form to the reader in the data code.
 */
#include "record_file_crypt.h"

#include "data/data_file_cipher.h"
#include "data/record_file.h"
#include "demo_tree.h"
#include "encipher_step.h"
#include "platform/codepage.h"
#include "platform/text_file.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include <sys/wait.h>

namespace qel {
namespace {

namespace fs = std::filesystem;

// Used wherever a test calls the code directly. The tool is given only a seed on its command line,
// so its tests do not use this base.
constexpr std::string_view BASE = "Abc123Def456Ghi789Jkl";

TEST(RecordFileCrypt, RoundTripsByteForByte) {
    // Windows-1252 bytes above 127 (including the five the code page leaves
    // undefined), an empty field, and each line-end style the tool keeps.
    struct Case {
        const char* name;
        std::string plain;
    };
    // Some literals are split, as in "\xF6" "der", because a hexadecimal escape takes in every
    // hexadecimal digit that follows: unsplit, the d and e would become part of the number. The
    // first case holds 2 records of 3 lines, six record lines with the empty field and both EOR
    // lines counted.
    const Case cases[] = {
        {"CRLF", "2\r\n3\r\nAllmenr\xF6" "der\r\n\r\nEOR\r\nR\xE9ne Fonck \x84" "Ace\x93\r\n\x80\xFF\r\nEOR\r\n"},
        {"LF", "1\n3\nM\xFCller\n\nEOR\n"},
        {"no line end after the last line", "1\r\n2\r\nx\r\nEOR"},
        {"no records", "0\r\n57\r\n"},
        {"every byte value but the line ends", [] {
             // Builds one field of 254 bytes, the zero byte among them. The carriage return and
             // line feed are left out because they would end the line.
             std::string all;
             for (int c = 0; c < 256; ++c)
                 if (c != '\r' && c != '\n') all += static_cast<char>(c);
             return "1\r\n2\r\n" + all + "\r\nEOR\r\n";
         }()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto enciphered = crypt::encipherRecordFile(c.plain, BASE, "FranceAircraft", "in");
        ASSERT_TRUE(enciphered.ok()) << enciphered.error().message;
        auto back = crypt::decipherRecordFile(*enciphered, BASE, "FranceAircraft", "out");
        ASSERT_TRUE(back.ok()) << back.error().message;
        EXPECT_EQ(*back, c.plain);
    }
}

TEST(RecordFileCrypt, RefusesBadPlainInput) {
    struct Case {
        const char* name;
        std::string plain;
        int line;
        std::string_view message;
    };
    const Case cases[] = {
        {"count not a number", "three\r\n1\r\nEOR\r\n", 1, "record count"},
        {"negative count", "-1\r\n1\r\n", 1, "record count"},
        {"lines per record not a number", "1\r\nx\r\nEOR\r\n", 2, "lines-per-record"},
        {"too few record lines", "2\r\n2\r\na\r\nEOR\r\n", 3, "need 4 record lines"},
        {"too many record lines", "1\r\n1\r\nEOR\r\nEOF\r\n", 3, "holds 2"},
        {"mixed line ends", "1\r\n1\nEOR\r\n", 2, "mix"},
        {"carriage return alone", "1\r\n1\rEOR\r\n", 2, "carriage return"},
        {"empty", "", 0, "count line"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto result = crypt::encipherRecordFile(c.plain, BASE, "Seed", "plain.txt");
        ASSERT_FALSE(result.ok());
        EXPECT_EQ(result.error().file, "plain.txt");
        EXPECT_EQ(result.error().line, c.line);
        // Only a fragment of the message is compared, so its wording can change around that
        // fragment.
        EXPECT_NE(result.error().message.find(c.message), std::string::npos) << result.error().message;
    }
}

TEST(RecordFileCrypt, RefusesDamagedEncipheredInput) {
    auto good = crypt::encipherRecordFile("1\r\n2\r\nSE5a\r\nEOR\r\n", BASE, "Seed", "in");
    ASSERT_TRUE(good.ok());
    const std::vector<std::string> lines = splitLines(*good);
    // Replaces one line in a copy, so every case starts from the same good file.
    auto damaged = [&](size_t index, std::string line) {
        std::vector<std::string> copy = lines;
        copy[index] = std::move(line);
        return joinCrlf(copy);
    };
    struct Case {
        const char* name;
        std::string bytes;
        std::string_view seed;
        int line;
        std::string_view message;
    };
    const Case cases[] = {
        {"plain text in place of numbers", damaged(3, "SE5a"), "Seed", 4, "hexadecimal"},
        {"number above 255", damaged(3, "1" + lines[3]), "Seed", 4, "above 255"},
        {"digits after the last separator", damaged(4, lines[4] + "4F"), "Seed", 5, "after the last separator"},
        {"another seed", *good, "OtherSeed", 1, "wrong header"},
        {"a plain file", "1\r\n2\r\nSE5a\r\nEOR\r\n", "Seed", 1, "wrong header"},
        {"too short", lines[0] + "\r\n" + lines[1] + "\r\n", "Seed", 0, "needs a header"},
        {"a record line lost", joinCrlf({lines[0], lines[1], lines[2], lines[3]}), "Seed", 4, "need 2 record lines"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto result = crypt::decipherRecordFile(c.bytes, BASE, c.seed, "enc.txt");
        ASSERT_FALSE(result.ok());
        EXPECT_EQ(result.error().line, c.line);
        EXPECT_NE(result.error().message.find(c.message), std::string::npos) << result.error().message;
    }
}

// The demo sources as the builder copies them: Windows-1252 with CRLF.
std::vector<std::pair<fs::path, std::string>> demoEncipheredSources() {
    std::vector<std::pair<fs::path, std::string>> files;
    auto manifest = readTextLines(QEL_DEMO_SOURCES "/enciphered.txt");
    // An ASSERT cannot be used in a function that returns a value. The test fails here, and the
    // loop then runs over an empty list.
    EXPECT_TRUE(manifest.has_value());
    for (const std::string& entry : manifest.value_or(std::vector<std::string>{})) {
        // The test for an empty line has to come first, since front() may not be called on an
        // empty string.
        if (entry.empty() || entry.front() == '#') continue;
        fs::path file = fs::path(QEL_DEMO_SOURCES) / "install" / entry;
        auto bytes = readFileBytes(file);
        EXPECT_TRUE(bytes.has_value()) << file;
        files.emplace_back(file, joinCrlf(splitLines(utf8ToWin1252(bytes.value_or("")))));
    }
    return files;
}

TEST(RecordFileCrypt, EveryDemoFileRoundTripsAndReadsAsARecordFile) {
    auto files = demoEncipheredSources();
    // Without a lower bound, an empty manifest would let the loop below pass with nothing checked.
    EXPECT_GE(files.size(), 5u);
    for (const auto& [file, plain] : files) {
        SCOPED_TRACE(file.string());
        const std::string seed = file.stem().string();
        auto enciphered = crypt::encipherRecordFile(plain, BASE, seed, file.string());
        ASSERT_TRUE(enciphered.ok()) << enciphered.error().message << " line " << enciphered.error().line;
        auto back = crypt::decipherRecordFile(*enciphered, BASE, seed, file.string());
        ASSERT_TRUE(back.ok()) << back.error().message;
        EXPECT_EQ(*back, plain);

        // The key is built from the same base and seed as the enciphering, and the scan deciphers
        // with it. The callback counts the records it is handed, and that number has to agree with
        // the count the scan reports.
        DataFileKey key = buildDataFileKey(BASE, seed);
        std::vector<std::string> lines;
        int records = 0;
        RecordFileScan scan = scanRecordFile(*enciphered, &key, EorCheck::EveryRecord, lines,
                                             [&](const std::vector<std::string>&, int) {
                                                 ++records;
                                                 return RecordStep::Next;
                                             });
        EXPECT_TRUE(scan.ok()) << scan.detail;
        EXPECT_EQ(records, scan.count);

        // One changed byte in the middle of a record line is refused.
        std::string corrupted = *enciphered;
        // Finds the first line end from the middle of the file on and steps to the first character
        // of the next line. X is not a hexadecimal digit, so the number it lands in can no longer
        // be read.
        size_t at = corrupted.find('\n', corrupted.size() / 2) + 1;
        corrupted[at] = 'X';
        EXPECT_FALSE(crypt::decipherRecordFile(corrupted, BASE, seed, file.string()).ok());
    }
}

TEST(DemoEncipherStep, EnciphersTheListedFilesInPlace) {
    test::TempDir dir;
    dir.write("install/Data/QELWW1OOB.txt", "1\r\n1\r\nEOR\r\n");
    dir.write("install/Data/Plain.txt", "1\r\n1\r\nEOR\r\n");
    // The manifest has a comment and a blank line to be skipped, and spells in small letters a
    // file that is named in capitals. The step has to find it all the same and count one file.
    auto manifest = dir.write("list.txt", "# comment\n\nData/qelww1oob.txt\n");
    std::string error;
    ASSERT_EQ(demo::encipherListed(manifest, dir.path() / "install", BASE, error), 1) << error;
    auto back = crypt::decipherRecordFile(dir.read("install/Data/QELWW1OOB.txt"), BASE, "QELWW1OOB", "x");
    ASSERT_TRUE(back.ok());
    EXPECT_EQ(*back, "1\r\n1\r\nEOR\r\n");
    // A file the manifest does not list stays plain.
    EXPECT_EQ(dir.read("install/Data/Plain.txt"), "1\r\n1\r\nEOR\r\n");

    // The path leads to list.txt, which does exist just outside the install folder, so the refusal
    // cannot come from a missing file.
    auto escaping = dir.write("bad.txt", "../list.txt\n");
    EXPECT_EQ(demo::encipherListed(escaping, dir.path() / "install", BASE, error), -1);
    EXPECT_NE(error.find("leaves the install folder"), std::string::npos);
}

// Runs the built tool; its output file must appear only on success.
int runQelcrypt(const std::string& arguments, const fs::path& errors) {
    // The paths are in single quotes for the shell. The redirection starts the error file anew, so
    // it holds the messages of the latest run only.
    std::string command = std::string("'") + QELCRYPT_PROGRAM + "' " + arguments + " 2>'" + errors.string() + "'";
    int status = std::system(command.c_str());
    // The exit code can be taken from the status only after a normal exit. Otherwise -1 is
    // returned, which matches none of the codes the tests expect: 0, 1 and 2.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(QelcryptTool, EnciphersDeciphersAndRefusesWithoutPartialOutput) {
    test::TempDir dir;
    const std::string plain = "1\r\n2\r\nR\xE9ne\r\nEOR\r\n";
    dir.write("plain.txt", plain);
    const fs::path p = dir.path();
    const fs::path errors = p / "errors.txt";
    ASSERT_EQ(runQelcrypt("encipher FranceAircraft '" + (p / "plain.txt").string() + "' '" + (p / "enc.txt").string() +
                              "'",
                          errors),
              0);
    ASSERT_EQ(runQelcrypt("decipher FranceAircraft '" + (p / "enc.txt").string() + "' '" + (p / "back.txt").string() +
                              "'",
                          errors),
              0);
    EXPECT_EQ(dir.read("back.txt"), plain);

    // The wrong seed: a clear message, a non-zero exit, and no output file.
    EXPECT_EQ(runQelcrypt("decipher GermanyAircraft '" + (p / "enc.txt").string() + "' '" + (p / "none.txt").string() +
                              "'",
                          errors),
              1);
    EXPECT_FALSE(fs::exists(p / "none.txt"));
    EXPECT_NE(dir.read("errors.txt").find("line 1: wrong header"), std::string::npos);
    // A bad plain file leaves an earlier output as it was.
    dir.write("bad.txt", "x\r\n");
    // The output named here is back.txt, which already holds the good result of the earlier run.
    EXPECT_EQ(runQelcrypt("encipher FranceAircraft '" + (p / "bad.txt").string() + "' '" + (p / "back.txt").string() +
                              "'",
                          errors),
              1);
    EXPECT_EQ(dir.read("back.txt"), plain);
    // The number of arguments is right, so it is the unknown command that is refused, with 2 where
    // a failed job gives 1.
    EXPECT_EQ(runQelcrypt("scramble a b c", errors), 2);
}

TEST(QelcryptTool, NamesWhyAFileCannotBeReadOrWritten) {
    test::TempDir dir;
    const fs::path p = dir.path();
    dir.write("plain.txt", "1\r\n1\r\nEOR\r\n");
    fs::create_directory(p / "folder");
    const fs::path errors = p / "errors.txt";
    struct Case {
        const char* name;
        std::string input;
        std::string output;
        std::string_view message;
    } cases[] = {
        {"a folder to read", (p / "folder").string(), (p / "out.txt").string(), "is a folder"},
        {"a missing file", (p / "absent.txt").string(), (p / "out.txt").string(), "No such file"},
        {"a folder to write", (p / "plain.txt").string(), (p / "folder").string(), "cannot write"},
        {"a missing folder to write into", (p / "plain.txt").string(), (p / "no" / "out.txt").string(),
         "No such file"},
    };
    // The first two cases fail on reading and the last two on writing, with a good input file. All
    // four have to end with 1, name the reason and leave no out.txt.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(runQelcrypt("encipher Seed '" + c.input + "' '" + c.output + "'", errors), 1);
        EXPECT_NE(dir.read("errors.txt").find(c.message), std::string::npos) << dir.read("errors.txt");
        EXPECT_FALSE(fs::exists(p / "out.txt"));
    }
    // The failed write must not have put a file in the folder's place.
    EXPECT_TRUE(fs::is_directory(p / "folder"));
}

} // namespace
} // namespace qel
