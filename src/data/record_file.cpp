#include "data/record_file.h"

#include "state/vb.h"

#include <algorithm>
#include <cstring>

namespace qel {

namespace {

// Walks the lines of a file held in memory: CRLF, LF or a lone CR end a line,
// and a final line end adds no empty line (as the Windows text reader does).
class LineCursor {
public:
    explicit LineCursor(std::string_view bytes)
        : m_bytes(bytes), m_nextLf(find('\n', 0)), m_nextCr(find('\r', 0)) {}

    // The next line, or false at the end of the file.
    bool next(std::string_view& line) {
        if (m_pos >= m_bytes.size()) return false;
        // Each search runs on from the line end it found last, so every byte is
        // looked at once per kind of line end, by memchr's wide compares.
        if (m_nextLf < m_pos) m_nextLf = find('\n', m_pos);
        if (m_nextCr < m_pos) m_nextCr = find('\r', m_pos);
        const size_t lineEnd = std::min(m_nextLf, m_nextCr);
        line = m_bytes.substr(m_pos, lineEnd - m_pos);
        m_pos = lineEnd;
        if (m_pos < m_bytes.size()) {
            if (m_bytes[m_pos] == '\r' && m_pos + 1 < m_bytes.size() && m_bytes[m_pos + 1] == '\n') ++m_pos;
            ++m_pos;
        }
        ++m_lineNumber;
        return true;
    }

    // The rest of the file from the next line on; empty at the end.
    std::string_view rest() const { return m_bytes.substr(std::min(m_pos, m_bytes.size())); }

    // Moves past the next line, whose length a reader of rest() found, and its line end.
    void pass(size_t length) {
        m_pos += length;
        if (m_pos < m_bytes.size()) {
            if (m_bytes[m_pos] == '\r' && m_pos + 1 < m_bytes.size() && m_bytes[m_pos + 1] == '\n') ++m_pos;
            ++m_pos;
        }
        ++m_lineNumber;
    }

    int lineNumber() const { return m_lineNumber; }

private:
    // Position of the first `c` from `from` on; the file's size when there is none.
    size_t find(char c, size_t from) const {
        const void* at = std::memchr(m_bytes.data() + from, c, m_bytes.size() - from);
        return at == nullptr ? m_bytes.size() : static_cast<size_t>(static_cast<const char*>(at) - m_bytes.data());
    }

    std::string_view m_bytes;
    size_t m_pos = 0;
    size_t m_nextLf;  // next "\n" at or after the line being read
    size_t m_nextCr;  // next "\r" at or after it
    int m_lineNumber = 0;
};

// Carries a failure from inside the loops to the scan's entry point.
struct ScanFailure {
    RecordFault fault;
    std::string detail;
};

[[noreturn]] void fail(RecordFault fault, std::string detail) { throw ScanFailure{fault, std::move(detail)}; }

class Scanner {
public:
    Scanner(std::string_view bytes, DataFileKey* cipher, RecordFileScan& scan)
        : m_lines(bytes), m_cipher(cipher), m_scan(scan) {
        if (m_cipher != nullptr) m_reversedKey.assign(m_cipher->key.rbegin(), m_cipher->key.rend());
    }

    // Reads the next line into `out`, deciphered where the file is enciphered.
    void read(std::string& out) {
        if (m_cipher == nullptr) {
            std::string_view raw;
            if (!m_lines.next(raw)) fail(RecordFault::ShortFile, "the file ends before its counts are met");
            m_scan.faultLine = m_lines.lineNumber();
            out.assign(raw);
            return;
        }
        // The decipherer finds the line's end as it reads the line's numbers.
        const std::string_view rest = m_lines.rest();
        if (rest.empty()) fail(RecordFault::ShortFile, "the file ends before its counts are met");
        m_scan.faultLine = m_lines.lineNumber() + 1;
        try {
            m_lines.pass(decryptLineInto(rest, m_keyReversed ? m_reversedKey : m_cipher->key, m_cipher->separator, out));
        } catch (const CipherError& e) {
            fail(RecordFault::BadCipher, e.what());
        }
    }

    // The key is reversed after every record line; both orientations are
    // kept, so the reversal is a flag, and the cipher is given the current
    // one when the reading ends (storeKey).
    void changeKey() {
        if (m_cipher == nullptr) return;
        try {
            requireReversibleKey(m_cipher->key);
        } catch (const CipherError& e) {
            fail(RecordFault::BadCipher, e.what());
        }
        m_keyReversed = !m_keyReversed;
    }

    void storeKey() {
        if (m_cipher != nullptr && m_keyReversed) m_cipher->key.swap(m_reversedKey);
        m_keyReversed = false;
    }

    void readHeader() {
        std::string header;
        try {
            read(header);
        } catch (const ScanFailure& failure) {
            // A header that will not decipher was made with another key or is
            // not one of our files: to the reader, both are a failed header check.
            if (failure.fault != RecordFault::BadCipher) throw;
            fail(RecordFault::BadHeader, "the header line does not decipher");
        }
        if (header.find(DATA_FILE_HEADER) == std::string::npos)
            fail(RecordFault::BadHeader, "the header line lacks the data-file header text");
    }

    void readCounts() {
        read(m_scan.countText);
        auto count = vb::CInt(m_scan.countText);
        if (!count) fail(RecordFault::BadNumber, "the record count is not a number in range");
        m_scan.count = *count;
        read(m_scan.linesPerRecordText);
        auto lines = vb::CInt(m_scan.linesPerRecordText);
        if (!lines) fail(RecordFault::BadNumber, "the lines-per-record value is not a number in range");
        m_scan.linesPerRecord = *lines;
    }

private:
    LineCursor m_lines;
    DataFileKey* m_cipher;
    RecordFileScan& m_scan;
    std::string m_reversedKey;
    bool m_keyReversed = false;
};

void checkEor(RecordFileScan& scan, const std::string& line) {
    scan.lastEorLine = line;
    if (line != "EOR") fail(RecordFault::BadEor, "record " + std::to_string(scan.recordNumber) + " does not end in EOR");
}

} // namespace

RecordFileScan scanRecordFile(std::string_view bytes, DataFileKey* cipher, EorCheck eorCheck,
                              std::vector<std::string>& recordLines, const RecordVisitor& visit,
                              int minLinesPerRecord) {
    RecordFileScan scan;
    Scanner scanner(bytes, cipher, scan);
    try {
        if (cipher != nullptr) scanner.readHeader();
        scanner.readCounts();
        const int n = scan.count;
        const int l = scan.linesPerRecord;
        if (n > 0 && (l < 1 || l > MAX_RECORD_LINES))
            fail(RecordFault::BadNumber, "the lines-per-record value is outside 1 to 50000");
        if (n > 0 && l < minLinesPerRecord)
            fail(RecordFault::BadNumber, "the records are shorter than the " + std::to_string(minLinesPerRecord) +
                                             " lines the reader takes");
        if (recordLines.size() < static_cast<size_t>(MAX_RECORD_LINES) + 1) recordLines.resize(MAX_RECORD_LINES + 1);

        for (scan.recordNumber = 1; scan.recordNumber <= n; ++scan.recordNumber) {
            for (int k = 1; k <= l; ++k) {
                scanner.read(recordLines[static_cast<size_t>(k)]);
                scanner.changeKey();
            }
            const std::string& last = recordLines[static_cast<size_t>(l)];
            if (eorCheck == EorCheck::EveryRecord) checkEor(scan, last);
            RecordStep step = RecordStep::Next;
            try {
                step = visit ? visit(recordLines, scan.recordNumber) : RecordStep::Next;
            } catch (const RecordFieldError& e) {
                fail(RecordFault::BadField, e.what());
            }
            if (eorCheck == EorCheck::EveryRecordAfterVisit) checkEor(scan, last);
            if (step == RecordStep::Take) {
                // The reader may already have copied its fields; a bad EOR still fails the read.
                if (eorCheck == EorCheck::TakenRecordOnly) checkEor(scan, last);
                scan.found = true;
                break;
            }
        }
        scan.faultLine = 0;
    } catch (ScanFailure& failure) {
        scan.fault = failure.fault;
        scan.detail = std::move(failure.detail);
    }
    scanner.storeKey();
    return scan;
}

RecordFileScan scanWholeFile(std::string_view bytes, std::vector<std::string>& fileLines) {
    RecordFileScan scan;
    Scanner scanner(bytes, nullptr, scan);
    try {
        scanner.readCounts();
        if (fileLines.size() < static_cast<size_t>(FILE_LINES_SIZE)) fileLines.resize(FILE_LINES_SIZE);
        for (int i = 1; i <= MAX_RECORD_LINES; ++i) {
            std::string& line = fileLines[static_cast<size_t>(i)];
            scanner.read(line);
            scan.fileLineCount = i;
            if (line == "EOF") break;
        }
        scan.faultLine = 0;
    } catch (ScanFailure& failure) {
        scan.fault = failure.fault;
        scan.detail = std::move(failure.detail);
    }
    return scan;
}

} // namespace qel
