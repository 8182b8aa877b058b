#include "data/data_file_cipher.h"

#include "state/data_state.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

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

namespace {

bool isLineEnd(unsigned char c) { return c == '\r' || c == '\n'; }

// Lays the key over the numbers of a line, eight bytes at a time where the
// key is long enough, after they have all been read.
void applyKey(char* numbers, size_t count, std::string_view key) {
    for (size_t from = 0; from < count; from += key.size()) {
        const size_t span = std::min(key.size(), count - from);
        size_t i = 0;
        for (; i + 8 <= span; i += 8) {
            uint64_t text, keyWord;
            std::memcpy(&text, numbers + from + i, 8);
            std::memcpy(&keyWord, key.data() + i, 8);
            text ^= keyWord;
            std::memcpy(numbers + from + i, &text, 8);
        }
        for (; i < span; ++i) numbers[from + i] = static_cast<char>(numbers[from + i] ^ key[i]);
    }
}

// Reads the numbers from `p` on into `out` and returns where the reading
// stopped: at `end`, or, with TO_LINE_END, at the first "\r" or "\n", which
// ends the line as the end of the text would. A line end is neither a digit
// nor a separator, so finding it costs the common forms nothing.
template <bool TO_LINE_END>
const unsigned char* readNumbers(const unsigned char* p, const unsigned char* const end, std::string_view key,
                                 unsigned char& separator, std::string& out) {
    if (key.empty()) throw CipherError("the key is empty");
    // Every number ends in a separator byte, so a line holds at most as many
    // numbers as bytes. A line whose length is not known yet gets the room of
    // what the string held before, and more when that fills: the reading loop
    // reads line k of every record into the same string, and those lines are
    // alike, so the string is seldom made longer (and filled) for nothing.
    size_t room = TO_LINE_END ? out.size() + 32 : static_cast<size_t>(end - p);
    out.resize(room);
    size_t count = 0;
    unsigned sep = separator;
    bool lineRead = false;
    while (!lineRead) {
        char* const first = out.data();
        char* o = first + count;
        const unsigned char* const stop = p + std::min(static_cast<size_t>(end - p), room - count);
        while (p < stop) {
            unsigned value = 0;
            // The encipherer writes one or two digits and then the separator; an
            // empty number is a separator alone. Anything else (leading zeros,
            // digits after the last separator, the line's end, a fault) takes
            // the long way.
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
                while (p < end && *p != sep && !(TO_LINE_END && isLineEnd(*p))) {
                    const int digit = HEX_DIGITS[*p++];
                    if (digit < 0) {
                        notHex = true;
                    } else if (value <= 255) {
                        // Stops growing once too large, so a long run of digits cannot overflow.
                        value = value * 16 + static_cast<unsigned>(digit);
                    }
                }
                // Whatever follows the last separator is dropped, valid or not.
                if (p == end || *p != sep) {
                    lineRead = true;
                    break;
                }
                if (notHex) throw CipherError("a number holds a character that is not a hexadecimal digit");
                if (value > 255) throw CipherError("a number is above 255");
                ++p;
            }
            *o++ = static_cast<char>(value);
            sep = sep == 255 ? 128 : sep + 1;
        }
        count = static_cast<size_t>(o - first);
        if (p == end) lineRead = true;
        if (!lineRead) {
            room *= 2;
            out.resize(room);
        }
    }
    out.resize(count);
    applyKey(out.data(), count, key);
    separator = static_cast<unsigned char>(sep);
    return p;
}

const unsigned char* bytesOf(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }

} // namespace

void decryptInto(std::string_view line, std::string_view key, unsigned char& separator, std::string& out) {
    readNumbers<false>(bytesOf(line), bytesOf(line) + line.size(), key, separator, out);
}

size_t decryptLineInto(std::string_view text, std::string_view key, unsigned char& separator, std::string& out) {
    if (separator < 128) {
        // A separator that could be a line end's byte: the line is cut first.
        const size_t length = std::min(text.find_first_of("\r\n"), text.size());
        decryptInto(text.substr(0, length), key, separator, out);
        return length;
    }
    return static_cast<size_t>(readNumbers<true>(bytesOf(text), bytesOf(text) + text.size(), key, separator, out) -
                               bytesOf(text));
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
