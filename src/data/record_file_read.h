#pragma once
// The reading protocol on the shared state, with the error report a reader
// answers a damaged file with. Each data-file reader names its file, its key
// seed, where the "EOR" check applies and its own message texts; the rest is
// here, once.

#include "data/record_file.h"

#include "state/shared_state.h"

#include <optional>
#include <string>
#include <string_view>

namespace qel {

struct AppContext;

// What a reader does when an enciphered file's header check fails.
enum class HeaderFailure {
    Report,                 // the record-file error report
    DecryptErrorThenReport, // a box "Decrypt error", then the error report
    IllegalFile,            // a box "Illegal File" alone; the error flag is left as it is
};

// The texts and flag of one reader's error report.
struct RecordFileReport {
    // Box 1 (critical) starts with this, then the line last compared with
    // "EOR", " Record Number " and the record counter.
    std::string errorText;
    // Shown in front of the path in box 2, when a reader names what it sought.
    std::string soughtName;
    // Box 3 starts with this, then the path and " - suggest re-installing QEL";
    // readers that show only two boxes leave it empty.
    std::string fatalText = " Fatal error reading file : ";
    // Box 2 ends after " Total Records: " when false, for readers whose
    // report names the file without its counts.
    bool showsCounts = true;
    // False for readers whose failures stay out of the runtime log.
    bool logged = true;
    HeaderFailure onHeaderFailure = HeaderFailure::Report;
    // The flag the failure sets; null for a reader whose failure sets none.
    bool SharedState::*flag = &DataState::GDataFileError;
};

struct RecordFileRequest {
    // The file: a trusted folder the program built (usually GCampaignDataDir,
    // ending in "\") and a "\"-name below it, which may come from the data
    // ("ScratchPad\" + squadron + ".txt") and so may not leave the folder.
    // Folder and name together are the path the messages show.
    std::string folder;
    std::string name;
    std::string path() const { return folder + name; }
    // Enciphered files only: the file-name stem the key is built from.
    bool enciphered = false;
    std::string keySeed;
    EorCheck eorCheck = EorCheck::EveryRecord;
    // Lines a record needs for the fields the reader takes, "EOR" included.
    int minLinesPerRecord = 1;
    // For readers whose report shows GReadLine as the last reader left it:
    // a file that fails before its lines-per-record line leaves it unchanged
    // instead of emptying it.
    bool keepsReadLine = false;
    RecordFileReport report;
};

// True when the file exists, for the readers that skip an absent file
// (the aircraft pack files) instead of reporting it.
bool recordFileExists(const RecordFileRequest& request);

// Reads the file through the protocol: builds the key from GKeyBase into
// GKeyWork, GKey and GSeparator, reads each record into GRecordLines (the
// lines-per-record text into GReadLine) and calls `visit` on it. On failure
// it shows the reader's report, writes one "!!" line to the runtime log
// (unless the report says otherwise), sets the reader's flag, and returns the failed scan. Not found is no failure:
// the caller sees `found` false and does its own not-found behaviour.
RecordFileScan readRecordFile(AppContext& ctx, const RecordFileRequest& request, const RecordVisitor& visit);

// The whole-file variant into GFileLines (plain files closed by "EOF"),
// failing and reporting as readRecordFile does.
RecordFileScan readWholeFile(AppContext& ctx, const RecordFileRequest& request);

// The error report alone, for readers whose own checks fail after a read
// (a sought record found nowhere, a field out of range): boxes, log line, flag.
void reportRecordFileError(AppContext& ctx, const RecordFileRequest& request, const RecordFileScan& scan);

// The same protocol for readers whose error report has a form of its own (one
// box, two boxes, no flag) or that fail silently: the key is built into
// GKeyWork, GKey and GSeparator, records go into GRecordLines (or the whole
// file into GFileLines) and GReadLine is set, but nothing is shown, logged or
// flagged; the reader reports the scan it gets back.
RecordFileScan scanRecordFileQuietly(AppContext& ctx, const RecordFileRequest& request, const RecordVisitor& visit);
RecordFileScan scanWholeFileQuietly(AppContext& ctx, const RecordFileRequest& request);
// The same over bytes already read (a reader that looks at a file's head first).
RecordFileScan scanDataFile(AppContext& ctx, const RecordFileRequest& request, std::string_view bytes,
                            const RecordVisitor& visit);

// The bytes of `name` below the trusted `folder`; nothing when the file cannot
// be opened or the name would leave its folder.
std::optional<std::string> readDataFileBytes(const std::string& folder, const std::string& name);

// The "!!" line every failed reading leaves in the runtime log, naming the file and what was wrong.
void logReadFailure(AppContext& ctx, const std::string& path, const RecordFileScan& scan);

} // namespace qel
