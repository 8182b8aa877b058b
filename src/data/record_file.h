#pragma once
// The layout every campaign data file shares, read in one place:
//   plain:       count N, lines per record L, N records of L lines
//   enciphered:  header line, N, L, records, every line enciphered
// The last line of every record is "EOR". Aces and news files are read whole
// up to a closing "EOF" line instead.
//
// This is the parser: it fills the buffers it is given and says what went
// wrong, but never shows, logs or touches the shared state. record_file_read.h
// runs it on the shared state and reports a failure to the player.

#include "data/data_file_cipher.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace qel {

// The text that the first line of every enciphered file must contain, after
// deciphering, as a case-sensitive substring. The encipherer writes it.
inline constexpr std::string_view DATA_FILE_HEADER = "Qelvane campaign data, enciphered record file";

// Largest record and whole-file read; the buffers hold elements 1..this.
inline constexpr int MAX_RECORD_LINES = 50000;
// Size of the whole-file buffer (elements 0..100000).
inline constexpr int FILE_LINES_SIZE = 100001;

// Which records must end in "EOR": readers that look for one record check
// only the one they take; readers that use every record check each before use,
// or, where a record is used before it is checked (a list that shows the name
// of the record that fails), just after.
enum class EorCheck { EveryRecord, TakenRecordOnly, EveryRecordAfterVisit };

// The visitor's answer for one record: read on, or take it and stop.
enum class RecordStep { Next, Take };

enum class RecordFault {
    None,
    Missing,      // the file could not be opened
    ShortFile,    // a read passed the end of the file
    BadNumber,    // the count or lines-per-record line is not a number in range
    BadHeader,    // the header line lacks DATA_FILE_HEADER
    BadEor,       // a record's last line is not "EOR"
    BadCipher,    // a line cannot be deciphered
    BadField,     // the reader refused a field of the record (its own check)
};

// What one reading left behind, for the caller and the error report.
struct RecordFileScan {
    RecordFault fault = RecordFault::None;
    std::string detail;              // why it failed, for the log; holds no key material
    int faultLine = 0;               // 1-based line of the file where it failed; 0 when none
    std::string countText;           // the record-count line as read (deciphered)
    std::string linesPerRecordText;  // the lines-per-record line as read (deciphered)
    int count = 0;                   // N, 0..32767 (a negative count reads no record)
    int linesPerRecord = 0;          // L, 1..50000 when N > 0
    int recordNumber = 0;            // r: 0 before the first record, N + 1 after the last
    std::string lastEorLine;         // the line last compared with "EOR"
    bool found = false;              // the visitor took record `recordNumber`
    int fileLineCount = 0;           // whole-file variant: lines stored, "EOF" included

    bool ok() const { return fault == RecordFault::None; }
};

// Called with the record loaded in `lines` (field k in element k) and its
// number r. May copy fields; a reader that finds a field it cannot use throws
// RecordFieldError, which ends the read with RecordFault::BadField.
using RecordVisitor = std::function<RecordStep(const std::vector<std::string>& lines, int r)>;

class RecordFieldError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads the records of `bytes` into `recordLines` (resized to hold elements
// 1..50000 when smaller; elements above L keep what they held). `cipher` is
// null for a plain file; for an enciphered file it holds the key as built and
// is left as the reading left it. A file with records but fewer than
// `minLinesPerRecord` lines to each fails with BadNumber before its first
// record, so that a reader never takes a field from an earlier record.
RecordFileScan scanRecordFile(std::string_view bytes, DataFileKey* cipher, EorCheck eorCheck,
                              std::vector<std::string>& recordLines, const RecordVisitor& visit,
                              int minLinesPerRecord = 1);

// The whole-file variant for plain files closed by "EOF": after the count
// and lines-per-record lines, lines go into fileLines[1], [2], ... until a
// line "EOF" has been stored or 50000 lines have been read. Record r then
// occupies fileLines[(r - 1) * L + 1 .. r * L].
RecordFileScan scanWholeFile(std::string_view bytes, std::vector<std::string>& fileLines);

} // namespace qel
