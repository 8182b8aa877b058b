#include "data/data_file_cipher.h"

#include "state/data_state.h"

#include <algorithm>
#include <array>

namespace qel {

namespace {

// Digit value of every byte, -1 for bytes that are not hexadecimal digits.
constexpr std::array<signed char, 256> HEX_DIGITS = [] {
    std::array<signed char, 256> table{};
    table.fill(-1);
    for (int c = '0'; c <= '9'; ++c) table[c] = static_cast<signed char>(c - '0');
    for (int c = 'A'; c <= 'F'; ++c) table[c] = static_cast<signed char>(c - 'A' + 10);
    for (int c = 'a'; c <= 'f'; ++c) table[c] = static_cast<signed char>(c - 'a' + 10);
    return table;
}();

// The two rules the key construction leaves to us. Any fixed rule will do as
// long as the tool that makes the files uses the same one; these spread the
// 128 checksums over every slice start and most lengths.
int sliceStart(int checksum) { return 1 + (checksum * 5) % 21; }    // 1..21
int sliceLength(int checksum) { return 3 + checksum % 17; }         // 3..19
unsigned char firstSeparator(int checksum) { return static_cast<unsigned char>(128 + (checksum * 29 + 71) % 128); }

// Mid$(text, start, length): `length` bytes from 1-based `start`, shorter at the end.
std::string_view mid(std::string_view text, int start, int length) {
    size_t from = static_cast<size_t>(start - 1);
    if (from >= text.size()) return {};
    return text.substr(from, static_cast<size_t>(length));
}

} // namespace

int keySeedChecksum(std::string_view seed) {
    long sum = 0;
    for (unsigned char c : seed) sum += c;
    return static_cast<int>(sum % 128);
}

DataFileKey buildDataFileKey(std::string_view keyBase, std::string_view seed) {
    DataFileKey result;
    result.work = std::string(keyBase);
    const int checksum = keySeedChecksum(seed);
    const int p = sliceStart(checksum);
    const int q = sliceLength(checksum);
    std::string_view work = result.work;
    result.key.reserve(work.size() * 2 + 1);
    result.key += mid(work, p, q);
    result.key += static_cast<char>(checksum);
    result.key += work;
    result.key += mid(work, q, p);
    result.separator = firstSeparator(checksum);
    return result;
}

void decryptInto(std::string_view line, std::string_view key, unsigned char& separator, std::string& out) {
    if (key.empty()) throw CipherError("the key is empty");
    // Every number ends in a separator byte, so a line holds at most as many
    // numbers as bytes; each number is combined with its key byte as soon as
    // it is read, in the one pass over the line.
    out.resize(line.size());
    char* const first = out.data();
    char* o = first;
    const auto* p = reinterpret_cast<const unsigned char*>(line.data());
    const auto* const end = p + line.size();
    const char* const keyBytes = key.data();
    const size_t keyLength = key.size();
    size_t k = 0;
    unsigned sep = separator;
    while (p < end) {
        unsigned value = 0;
        // The encipherer writes one or two digits and then the separator; an
        // empty number is a separator alone. Anything else (leading zeros,
        // digits after the last separator, a fault) takes the long way.
        const int d0 = HEX_DIGITS[*p];
        if (*p == sep) {
            p += 1;
        } else if (d0 >= 0 && end - p > 1 && p[1] == sep) {
            value = static_cast<unsigned>(d0);
            p += 2;
        } else if (d0 >= 0 && end - p > 2 && HEX_DIGITS[p[1]] >= 0 && p[2] == sep) {
            value = static_cast<unsigned>(d0 * 16 + HEX_DIGITS[p[1]]);
            p += 3;
        } else {
            bool notHex = false;
            while (p < end && *p != sep) {
                const int digit = HEX_DIGITS[*p++];
                if (digit < 0) {
                    notHex = true;
                } else if (value <= 255) {
                    // Stops growing once too large, so a long run of digits cannot overflow.
                    value = value * 16 + static_cast<unsigned>(digit);
                }
            }
            // Whatever follows the last separator is dropped, valid or not.
            if (p == end) break;
            if (notHex) throw CipherError("a number holds a character that is not a hexadecimal digit");
            if (value > 255) throw CipherError("a number is above 255");
            ++p;
        }
        *o++ = static_cast<char>(value ^ static_cast<unsigned char>(keyBytes[k]));
        if (++k == keyLength) k = 0;
        sep = sep == 255 ? 128 : sep + 1;
    }
    out.resize(static_cast<size_t>(o - first));
    separator = static_cast<unsigned char>(sep);
}

std::string Decrypt(std::string_view line, std::string_view key, unsigned char& separator) {
    std::string out;
    out.reserve(line.size() / 2);
    decryptInto(line, key, separator, out);
    return out;
}

void requireReversibleKey(std::string_view key) {
    if (key.size() > MAX_KEY_LENGTH) throw CipherError("the key is too long to reverse");
}

void Change_Key(std::string& key) {
    requireReversibleKey(key);
    std::reverse(key.begin(), key.end());
}

void buildDataFileKey(DataState& state, std::string_view keyBase, std::string_view seed) {
    DataFileKey key = buildDataFileKey(keyBase, seed);
    state.GKeyWork = std::move(key.work);
    state.GKey = std::move(key.key);
    state.GSeparator = key.separator;
}

std::string Decrypt(DataState& state, std::string_view line) { return Decrypt(line, state.GKey, state.GSeparator); }

void Change_Key(DataState& state) { Change_Key(state.GKey); }

} // namespace qel
