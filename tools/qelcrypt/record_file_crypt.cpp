/*
 * Enciphers and deciphers text files line by line with a key built from a key base and a seed.
 * Input is split into lines with one line-end style, checked, passed through the cipher and joined
 * again in the same style. Two things run on through a file: the separator, which moves with each
 * byte, and the key, which changes after certain lines. Both directions must change the key after
 * the same lines, or everything from there on deciphers to something else. Bad input is thrown as
 * CryptFailure and leaves the file-level functions as a ReadError.
 */
#include "record_file_crypt.h"

#include "data/data_file_cipher.h"
#include "data/record_file.h"

#include "state/vb.h"

#include <vector>

namespace qel::crypt {

namespace {

// Lines with the line end the file uses, which must be the same throughout.
struct SplitFile {
    // Views into the bytes given to splitFile, which must outlive this object.
    std::vector<std::string_view> lines;
    std::string_view eol = "\r\n";
    // Whether the last line had a line end. Without this flag "a" and "a\n" would both split into
    // one line and could not be told apart when joined.
    bool finalEol = true;
};

struct CryptFailure {
    int line;
    std::string message;
};

[[noreturn]] void fail(int line, std::string message) { throw CryptFailure{line, std::move(message)}; }

// Cuts at each line end, with the first one setting the style for the rest. Empty input gives no
// lines and finalEol true, so it joins back to an empty text.
SplitFile splitFile(std::string_view bytes) {
    SplitFile file;
    bool styleKnown = false;
    size_t start = 0;
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != '\r' && bytes[i] != '\n') continue;
        const int lineNumber = static_cast<int>(file.lines.size()) + 1;
        std::string_view eol;
        if (bytes[i] == '\n') {
            eol = "\n";
        } else if (i + 1 < bytes.size() && bytes[i + 1] == '\n') {
            eol = "\r\n";
        } else {
            fail(lineNumber, "a carriage return without a line feed");
        }
        if (styleKnown && eol != file.eol) fail(lineNumber, "line ends mix CRLF and LF");
        file.eol = eol;
        styleKnown = true;
        file.lines.push_back(bytes.substr(start, i - start));
        // Steps over the LF of a CRLF pair. In "a\r\nb" the CR is at 1, so i becomes 2 and the
        // next line starts at 3.
        i += eol.size() - 1;
        start = i + 1;
    }
    file.finalEol = start == bytes.size();
    if (!file.finalEol) file.lines.push_back(bytes.substr(start));
    return file;
}

std::string join(const std::vector<std::string>& lines, const SplitFile& like) {
    std::string out;
    for (size_t i = 0; i < lines.size(); ++i) {
        out += lines[i];
        // The last line gets a line end only if the input's last line had one; this also holds
        // when a header line has been added or removed.
        if (i + 1 < lines.size() || like.finalEol) out += like.eol;
    }
    return out;
}

// The counts of a plain record file and the check that its records fill it exactly.
void checkCounts(std::string_view countText, std::string_view linesText, size_t recordLines, int firstRecordLine) {
    // firstRecordLine is 3 for plain files and 4 for enciphered ones, which have a header in
    // front. The count stands two lines before it and the lines-per-record value one, so errors
    // name the line in the user's own file.
    auto count = vb::CInt(countText);
    if (!count || *count < 0) fail(firstRecordLine - 2, "the record count is not a whole number from 0 to 32767");
    auto lines = vb::CInt(linesText);
    if (!lines || *lines < 1 || *lines > MAX_RECORD_LINES)
        fail(firstRecordLine - 1, "the lines-per-record value is not a whole number from 1 to 50000");
    // Three records of 4 lines need exactly 12 lines, and a count of 0 allows none at all.
    const size_t needed = static_cast<size_t>(*count) * static_cast<size_t>(*lines);
    if (recordLines != needed) {
        fail(firstRecordLine, std::to_string(*count) + " records of " + std::to_string(*lines) + " lines need " +
                                  std::to_string(needed) + " record lines, but the file holds " +
                                  std::to_string(recordLines));
    }
}

bool isHexDigit(unsigned char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'); }

// Goes from 255 back to 128, so a separator that starts in that range stays in it and cannot be
// mistaken for a hexadecimal digit.
unsigned char nextSeparator(unsigned char sep) { return sep == 255 ? 128 : static_cast<unsigned char>(sep + 1); }

// The program drops anything after a line's last separator and reads any
// character but the separator as part of a number; the tool is stricter, so
// that a damaged file is refused rather than deciphered to something else.
void checkEncipheredLine(std::string_view line, unsigned char separator, int lineNumber) {
    // The separator is a copy here: following it through the line leaves the caller's where it
    // was, ready for Decrypt to start from.
    size_t digits = 0;
    for (unsigned char c : line) {
        if (c == separator) {
            separator = nextSeparator(separator);
            digits = 0;
        } else if (isHexDigit(c)) {
            ++digits;
        } else {
            fail(lineNumber, "not a run of hexadecimal numbers, each followed by the expected separator");
        }
    }
    if (digits > 0) fail(lineNumber, "digits after the last separator");
}

// Runs body and reports a CryptFailure against source. Other exceptions pass through, so body must
// deal with CipherError itself.
template <class Body>
Result<std::string> guarded(std::string_view source, Body body) {
    try {
        return body();
    } catch (const CryptFailure& failure) {
        return ReadError{std::string(source), failure.line, failure.message};
    }
}

} // namespace

// Combines each byte with the next key byte by exclusive or and writes the result in hexadecimal:
// 'a' (61) with key byte 'B' (42) gives "23" and then the separator. The key starts afresh on each
// line, but the separator is the caller's and carries on into the next one. The key must not be
// empty.
std::string encipherLine(std::string_view plain, std::string_view key, unsigned char& separator) {
    static constexpr char HEX[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(plain.size() * 3);
    size_t k = 0;
    for (unsigned char c : plain) {
        unsigned value = c ^ static_cast<unsigned char>(key[k]);
        if (++k == key.size()) k = 0;
        // A leading zero is left out, so 3 is written "3" and 0 is written "0". Numbers vary in
        // length, and only the separators show where each one ends.
        if (value >= 16) out += HEX[value >> 4];
        out += HEX[value & 15];
        out += static_cast<char>(separator);
        separator = nextSeparator(separator);
    }
    return out;
}

std::string encipherCertificate(const std::vector<std::string>& lines, std::string_view keyBase,
                                std::string_view seed) {
    DataFileKey key = buildDataFileKey(keyBase, seed);
    std::string out = encipherLine(DATA_FILE_HEADER, key.key, key.separator) + "\r\n";
    for (const std::string& line : lines) {
        out += encipherLine(line, key.key, key.separator) + "\r\n";
        // Changed after the line and not before it, so the first of the lines still uses the same
        // key as the header.
        Change_Key(key.key);
    }
    return out;
}

Result<std::string> encipherRecordFile(std::string_view plain, std::string_view keyBase, std::string_view seed,
                                       std::string_view source) {
    return guarded(source, [&]() -> Result<std::string> {
        SplitFile file = splitFile(plain);
        if (file.lines.size() < 2) fail(0, "a record file needs a count line and a lines-per-record line");
        checkCounts(file.lines[0], file.lines[1], file.lines.size() - 2, 3);

        DataFileKey key = buildDataFileKey(keyBase, seed);
        std::vector<std::string> out;
        out.reserve(file.lines.size() + 1);
        // Header, count and lines-per-record share the first key, and only the separator moves on
        // between them.
        out.push_back(encipherLine(DATA_FILE_HEADER, key.key, key.separator));
        out.push_back(encipherLine(file.lines[0], key.key, key.separator));
        out.push_back(encipherLine(file.lines[1], key.key, key.separator));
        for (size_t i = 2; i < file.lines.size(); ++i) {
            out.push_back(encipherLine(file.lines[i], key.key, key.separator));
            // The first record line is still enciphered with the starting key; the second is the
            // first to use a changed one.
            Change_Key(key.key);
        }
        return join(out, file);
    });
}

Result<std::string> encipherLineFile(std::string_view plain, std::string_view keyBase, std::string_view seed,
                                     std::string_view source) {
    return guarded(source, [&]() -> Result<std::string> {
        SplitFile file = splitFile(plain);
        DataFileKey key = buildDataFileKey(keyBase, seed);
        std::vector<std::string> out;
        out.reserve(file.lines.size());
        for (std::string_view line : file.lines) {
            out.push_back(encipherLine(line, key.key, key.separator));
            Change_Key(key.key);
        }
        return join(out, file);
    });
}

Result<std::string> decipherRecordFile(std::string_view enciphered, std::string_view keyBase, std::string_view seed,
                                       std::string_view source) {
    return guarded(source, [&]() -> Result<std::string> {
        SplitFile file = splitFile(enciphered);
        if (file.lines.size() < 3)
            fail(0, "an enciphered record file needs a header, a count and a lines-per-record line");

        DataFileKey key = buildDataFileKey(keyBase, seed);
        std::vector<std::string> plain;
        plain.reserve(file.lines.size() - 1);
        for (size_t i = 0; i < file.lines.size(); ++i) {
            const int lineNumber = static_cast<int>(i) + 1;
            std::string line;
            try {
                checkEncipheredLine(file.lines[i], key.separator, lineNumber);
                line = Decrypt(file.lines[i], key.key, key.separator);
            } catch (const CipherError& e) {
                // Only the header's failure is held back; as an empty line it fails the header
                // test below and gets the message about a wrong key base or seed.
                if (i > 0) fail(lineNumber, e.what());
                line.clear();
            } catch (const CryptFailure&) {
                // With another key base or seed the separators differ from the
                // first byte on, so a header that will not even parse says the same.
                if (i > 0) throw;
                line.clear();
            }
            if (i == 0) {
                if (line.find(DATA_FILE_HEADER) == std::string::npos)
                    fail(1, "wrong header: not a data file, or enciphered with another key base or seed");
                continue;
            }
            // Index 3 is the first record line, counted with the header, which matches the index 2
            // at which encipherRecordFile begins to change the key. The change follows the
            // deciphering, as it does there.
            if (i >= 3) Change_Key(key.key);
            plain.push_back(std::move(line));
        }
        checkCounts(plain[0], plain[1], plain.size() - 2, 4);
        return join(plain, file);
    });
}

} // namespace qel::crypt
