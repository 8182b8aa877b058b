#pragma once
// The cipher of the enciphered data files. An enciphered line is a run of
// hexadecimal numbers, each closed by a separator byte (128..255) that moves
// on by one after every number, through the whole file. Number i of a line is
// plain byte i exclusive-or key byte i (the key restarting on every line);
// the key is reversed after every record line. The program only deciphers;
// the encipherer is a tool of its own.

#include <stdexcept>
#include <string>
#include <string_view>

namespace qel {

struct DataState;

inline constexpr size_t KEY_BASE_LENGTH = 21;
// Change_Key works on a table of this many places; the construction stays well below it.
inline constexpr size_t MAX_KEY_LENGTH = 100;

// A line or key that cannot be deciphered: a number above 255, a character
// that is not a hexadecimal digit, an empty key or a key too long to reverse.
class CipherError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The key and first separator of one file, built before the file is opened.
struct DataFileKey {
    std::string work;             // copy of the key base the slices are cut from
    std::string key;              // 22..63 bytes
    unsigned char separator = 0;  // 128..255
};

// The seed's byte codes added up and brought into 0..127.
int keySeedChecksum(std::string_view seed);

// Builds the key of the file whose name stem is `seed` ("BritainAircraft",
// "QELWW1OOB"). Two seeds with the same checksum share key and separator.
DataFileKey buildDataFileKey(std::string_view keyBase, std::string_view seed);

// Deciphers one line with `key` and the current `separator`, which moves on
// once per number (255 is followed by 128). Characters after the last
// separator are dropped. Throws CipherError.
std::string Decrypt(std::string_view line, std::string_view key, unsigned char& separator);
// The same into `out`, reusing its storage.
void decryptInto(std::string_view line, std::string_view key, unsigned char& separator, std::string& out);
// The same for the line at the start of `text`, which ends at its first "\r"
// or "\n" or with the text; returns the line's length. The reading loop calls
// this on the rest of the file, so that the line's end is found in the same
// pass as its numbers.
size_t decryptLineInto(std::string_view text, std::string_view key, unsigned char& separator, std::string& out);

// Reverses the key (last byte first). Throws CipherError when the key is
// longer than MAX_KEY_LENGTH.
void Change_Key(std::string& key);
// Change_Key's check alone, for a reader that keeps both orientations of the key.
void requireReversibleKey(std::string_view key);

// The forms on the shared state: the key base is GKeyBase, the key GKey, the
// separator GSeparator, the working copy GKeyWork.
void buildDataFileKey(DataState& state, std::string_view keyBase, std::string_view seed);
std::string Decrypt(DataState& state, std::string_view line);
void Change_Key(DataState& state);

} // namespace qel
