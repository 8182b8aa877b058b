/*
 * Reads record files through a request and checks what the reading leaves behind: the returned
 * scan, the buffers, key and flags of the shared state, the message boxes and the log. The fixture
 * gives the state the key base that enciphers the test files, so a request only has to carry the
 * matching seed. Files lie in a temporary folder, and names reach the reader in backslash form as
 * a folder plus a relative name. Failures are provoked by damaging, omitting or wrongly keying a
 * file.
 */
#include "data/record_file_read.h"

#include "record_file_crypt.h"
#include "support/temp_dir.h"
#include "support/test_context.h"

#include <gtest/gtest.h>

namespace qel {
namespace {

constexpr std::string_view BASE = "Abc123Def456Ghi789Jkl";

// Two periods of No. 56 Squadron, five lines each; "Bruay" in Windows-1252 is
// plain ASCII, so "Vert Galand \xE9t\xE9" carries the bytes above 127.
const std::string SQUADRON =
    "2\r\n5\r\n"
    "Good\r\nLondon Colney\r\n07\r\n1917\r\nEOR\r\n"
    "Elite\r\nVert Galand \xE9t\xE9\r\n12\r\n1917\r\nEOR\r\n";

class RecordFileRead : public ::testing::Test {
protected:
    void SetUp() override {
        // Must be the base that writeEnciphered uses: the reader builds its key from the state,
        // and with another base the header would not decipher.
        t.state.GKeyBase = BASE;
        // The folder ends in a backslash because names are appended to it directly, as the paths
        // in the expected box texts show.
        t.state.GCampaignDataDir = dir.path().string() + "\\Campaigns\\CampaignData\\";
        ASSERT_TRUE(t.log.open(dir.path() / "QELLog.txt"));
    }

    // Returns nothing because ASSERT_TRUE needs a void function. A failed assertion leaves only
    // this helper, so the calling test still runs on, without its file.
    void writeEnciphered(std::string_view relative, const std::string& plain, std::string_view seed) {
        auto bytes = crypt::encipherRecordFile(plain, BASE, seed, "fixture");
        ASSERT_TRUE(bytes.ok());
        dir.write(relative, *bytes);
    }

    // The seed stays "56Sqn" whatever name is passed, so a test that deciphers another file must
    // also set keySeed. Tests change single report fields of the returned request to get their
    // variant.
    RecordFileRequest squadronRequest(std::string name = "ScratchPad\\56Sqn.txt") {
        RecordFileRequest request;
        request.folder = t.state.GCampaignDataDir;
        request.name = std::move(name);
        request.enciphered = true;
        request.keySeed = "56Sqn";
        request.report.errorText = "SquadronData File Error EOR Check = ";
        return request;
    }

    // The log is closed before its file is read back, so call this after the last reading of a
    // test.
    std::string logText() {
        t.log.close();
        return dir.read("QELLog.txt");
    }

    // Declared before t so that it is destroyed after it: the log that t holds open lies in this
    // folder.
    test::TempDir dir;
    test::TestContext t;
};

// The file is written as SCRATCHPAD/56sqn.TXT and asked for as ScratchPad\56Sqn.txt, so folder,
// name and extension all differ in case.
TEST_F(RecordFileRead, ReadsThroughTheRealPathCaseBlindIntoTheSharedBuffers) {
    writeEnciphered("Campaigns/CampaignData/SCRATCHPAD/56sqn.TXT", SQUADRON, "56Sqn");
    std::vector<std::string> fields;
    RecordFileScan scan = readRecordFile(t.context, squadronRequest(), [&](const std::vector<std::string>& lines, int) {
        fields.push_back(lines[2]);
        return lines[1] == "Elite" ? RecordStep::Take : RecordStep::Next;
    });
    ASSERT_TRUE(scan.ok()) << scan.detail;
    EXPECT_TRUE(scan.found);
    EXPECT_EQ(fields, (std::vector<std::string>{"London Colney", "Vert Galand \xE9t\xE9"}));
    EXPECT_EQ(t.state.GRecordLines[2], "Vert Galand \xE9t\xE9");
    // Only the lines ahead of the records pass through GReadLine, so it still holds the
    // lines-per-record text and not the last EOR.
    EXPECT_EQ(t.state.GReadLine, "5");
    // Two records of five lines reverse the key ten times, an even number, so it ends the way
    // round it began.
    EXPECT_EQ(t.state.GKeyWork, BASE);
    EXPECT_FALSE(t.state.GDataFileError);
    EXPECT_TRUE(t.ui.calls.empty());
}

TEST_F(RecordFileRead, TheKeyIsRebuiltForEveryReading) {
    writeEnciphered("Campaigns/CampaignData/ScratchPad/56Sqn.txt", SQUADRON, "56Sqn");
    // Ten record lines: the key ends the reading as built, but the separator has moved on.
    ASSERT_TRUE(readRecordFile(t.context, squadronRequest(), nullptr).ok());
    // The same file read from the same starting key must end on the same separator. A second
    // reading that began with this moved-on value would not.
    unsigned char after = t.state.GSeparator;
    EXPECT_NE(after, buildDataFileKey(BASE, "56Sqn").separator);
    ASSERT_TRUE(readRecordFile(t.context, squadronRequest(), nullptr).ok());
    EXPECT_EQ(t.state.GSeparator, after);
}

TEST_F(RecordFileRead, AFailureShowsTheThreeBoxesLogsAndSetsTheFlag) {
    std::string bad = SQUADRON;
    // rfind picks the EOR of the second record, so record 1 still passes and the failure must be
    // reported with record number 2.
    bad.replace(bad.rfind("EOR"), 3, "eor");
    writeEnciphered("Campaigns/CampaignData/ScratchPad/56Sqn.txt", bad, "56Sqn");
    RecordFileScan scan = readRecordFile(t.context, squadronRequest(), nullptr);
    EXPECT_EQ(scan.fault, RecordFault::BadEor);
    EXPECT_TRUE(t.state.GDataFileError);
    const std::string path = t.state.GCampaignDataDir + "ScratchPad\\56Sqn.txt";
    ASSERT_EQ(t.ui.calls.size(), 3u);
    // The text is the request's errorText, then the line found in place of EOR, then the record
    // number.
    EXPECT_EQ(t.ui.calls[0].text, "SquadronData File Error EOR Check = eor Record Number 2");
    EXPECT_EQ(t.ui.calls[0].icon, BoxIcon::Critical);
    EXPECT_EQ(t.ui.calls[1].text, path + " Total Records: 2 Lines Per Record: 5");
    EXPECT_EQ(t.ui.calls[2].text, " Fatal error reading file : " + path + " - suggest re-installing QEL");
    EXPECT_NE(logText().find("!!Data file error in " + path + ": record 2 does not end in EOR"), std::string::npos);
}

TEST_F(RecordFileRead, ReportVariantsNameTheSoughtItemDropBoxThreeOrSetAnotherFlag) {
    RecordFileRequest request = squadronRequest("ScratchPad\\Missing.txt");
    request.report.soughtName = "Missing ";
    // An empty fatalText suppresses the third box, which leaves two calls below.
    request.report.fatalText.clear();
    // A pointer to member selects which flag of the state a failure raises; GDataFileError then
    // stays untouched.
    request.report.flag = &DataState::GMissionCreationError;
    RecordFileScan scan = readRecordFile(t.context, request, nullptr);
    EXPECT_EQ(scan.fault, RecordFault::Missing);
    EXPECT_TRUE(t.state.GMissionCreationError);
    EXPECT_FALSE(t.state.GDataFileError);
    ASSERT_EQ(t.ui.calls.size(), 2u);
    // Nothing was read from the missing file, so the EOR text is empty, which leaves two spaces
    // after the equals sign, and the record number is 0. The totals in the next box are empty too,
    // not 0.
    EXPECT_EQ(t.ui.calls[0].text, "SquadronData File Error EOR Check =  Record Number 0");
    EXPECT_EQ(t.ui.calls[1].text,
              "Missing " + t.state.GCampaignDataDir + "ScratchPad\\Missing.txt Total Records:  Lines Per Record: ");
}

TEST_F(RecordFileRead, HeaderFailureReactions) {
    // Enciphered for another squadron: the header will not decipher with this key.
    writeEnciphered("Campaigns/CampaignData/ScratchPad/56Sqn.txt", SQUADRON, "Jasta11");
    struct Case {
        HeaderFailure reaction;
        std::vector<std::string> firstBoxes;
        size_t boxes;
        bool flagged;
    };
    // DecryptErrorThenReport puts one box ahead of the usual three, making four. IllegalFile
    // replaces them all with its own box and leaves the flag down.
    const Case cases[] = {
        {HeaderFailure::Report, {}, 3, true},
        {HeaderFailure::DecryptErrorThenReport, {"Decrypt error"}, 4, true},
        {HeaderFailure::IllegalFile, {"Illegal File"}, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.reaction));
        // The cases share one context, so the boxes and the flag of the case before must be
        // cleared first.
        t.ui.calls.clear();
        t.state.GDataFileError = false;
        RecordFileRequest request = squadronRequest();
        request.report.onHeaderFailure = c.reaction;
        EXPECT_EQ(readRecordFile(t.context, request, nullptr).fault, RecordFault::BadHeader);
        ASSERT_EQ(t.ui.calls.size(), c.boxes);
        for (size_t i = 0; i < c.firstBoxes.size(); ++i) EXPECT_EQ(t.ui.calls[i].text, c.firstBoxes[i]);
        EXPECT_EQ(t.state.GDataFileError, c.flagged);
    }
}

// Two steps up from Campaigns\CampaignData lead to the secret.txt at the root of the temporary
// folder. It is a well-formed plain file, one record of one line, so its content gives no cause
// for a failure. The name is treated like that of an absent file, flag included.
TEST_F(RecordFileRead, ANameFromTheDataCannotLeaveItsFolder) {
    dir.write("secret.txt", "1\r\n1\r\nEOR\r\n");
    RecordFileRequest request = squadronRequest("..\\..\\secret.txt");
    request.enciphered = false;
    EXPECT_FALSE(recordFileExists(request));
    EXPECT_EQ(readRecordFile(t.context, request, nullptr).fault, RecordFault::Missing);
    EXPECT_TRUE(t.state.GDataFileError);
}

TEST_F(RecordFileRead, AnAbsentFileCanBeTestedForBeforeReading) {
    writeEnciphered("Campaigns/CampaignData/BritainAircraft_P3.txt", "0\r\n30\r\n", "BritainAircraft_P3");
    RecordFileRequest request = squadronRequest("britainaircraft_p3.txt");
    EXPECT_TRUE(recordFileExists(request));
    request.name = "BritainAircraft_P4.txt";
    EXPECT_FALSE(recordFileExists(request));
    request.name = "ScratchPad";
    EXPECT_FALSE(recordFileExists(request));
    // Testing for a file is silent, unlike reading a missing one, which shows boxes and sets a
    // flag.
    EXPECT_TRUE(t.ui.calls.empty());
}

TEST_F(RecordFileRead, WholeFileGoesIntoGFileLines) {
    dir.write("Campaigns/CampaignData/FranceAces.txt", "2\r\n2\r\nGuynemer\r\nEOR\r\nFonck\r\nEOR\r\nEOF\r\n");
    RecordFileRequest request;
    request.folder = t.state.GCampaignDataDir;
    request.name = "franceaces.txt";
    RecordFileScan scan = readWholeFile(t.context, request);
    ASSERT_TRUE(scan.ok());
    // Lines are counted from the one after the two count lines up to and including EOF: Guynemer,
    // EOR, Fonck, EOR, EOF. Fonck is therefore at index 3.
    EXPECT_EQ(scan.fileLineCount, 5);
    EXPECT_EQ(t.state.GFileLines[3], "Fonck");
    EXPECT_EQ(t.state.GReadLine, "2");
}

} // namespace
} // namespace qel
