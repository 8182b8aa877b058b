#pragma once
// The reading protocol for readers whose error report has a form of its own
// (a one-box report, a report naming another file): the same parser and the
// same shared buffers as readRecordFile, but nothing is shown, logged or
// flagged here; the reader reports the scan it gets back.

#include "data/record_file_read.h"

#include <optional>
#include <string>
#include <string_view>

namespace qel {

struct AppContext;

// The bytes of `name` below the trusted `folder`; nothing when the file cannot
// be opened or the name would leave its folder.
std::optional<std::string> readDataFileBytes(const std::string& folder, const std::string& name);

// Runs the parser over `bytes` on the shared state: for an enciphered request
// builds the key from GKeyBase into GKeyWork, GKey and GSeparator, reads each
// record into GRecordLines and sets GReadLine. The request's report is unused.
RecordFileScan scanDataFile(AppContext& ctx, const RecordFileRequest& request, std::string_view bytes,
                            const RecordVisitor& visit);

// The same, reading the file first; a file that cannot be opened gives RecordFault::Missing.
RecordFileScan scanDataFile(AppContext& ctx, const RecordFileRequest& request, const RecordVisitor& visit);

// The first two lines of a plain record file as 16-bit numbers: the record
// count and the lines per record; nothing for a line that is absent or not a number.
struct PlainRecordHead {
    std::optional<int> count;
    std::optional<int> linesPerRecord;
};
PlainRecordHead readPlainRecordHead(std::string_view bytes);

} // namespace qel
