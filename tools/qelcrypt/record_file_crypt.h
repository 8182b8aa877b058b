#pragma once
// Turns a plain record file (count line, lines-per-record line, records)
// into the enciphered form with the header line in front, and back. Line
// ends are kept as the input has them (CRLF or LF, with or without one after
// the last line), so that deciphering what was enciphered gives the input
// back byte for byte. Both directions refuse bad input rather than guess.

#include "platform/result.h"

#include <string>
#include <string_view>
#include <vector>

namespace qel::crypt {

// `source` names the input in error messages; `seed` is the file-name stem
// the program will build the key from ("BritainAircraft", "QELWW1OOB").
Result<std::string> encipherRecordFile(std::string_view plain, std::string_view keyBase, std::string_view seed,
                                       std::string_view source);

Result<std::string> decipherRecordFile(std::string_view enciphered, std::string_view keyBase, std::string_view seed,
                                       std::string_view source);

// A plain text whose every line is enciphered and followed by a change of
// key, without header or counts: the form of the staged dialogue file.
Result<std::string> encipherLineFile(std::string_view plain, std::string_view keyBase, std::string_view seed,
                                     std::string_view source);

// One plain line enciphered with `key`, the separator moving on per byte as
// the program expects. For tests that build damaged files line by line.
std::string encipherLine(std::string_view plain, std::string_view key, unsigned char& separator);

// An aircraft certificate: the header line, then `lines` (its lines 2 on),
// each enciphered and followed by a key change, with CRLF after every line.
// `seed` is the variant's name followed by "Online".
std::string encipherCertificate(const std::vector<std::string>& lines, std::string_view keyBase,
                                std::string_view seed);

} // namespace qel::crypt
