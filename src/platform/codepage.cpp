/*
 * Converts text between Windows-1252 and UTF-8, one code point at a time. Only the bytes 0x80 to
 * 0x9F need the table; the others equal their code points. The two UTF-8 decoders share decodeUtf8
 * and differ just in the function that maps a code point to a byte.
 */
#include "codepage.h"

#include <array>

namespace qel {

namespace {

// 0x80..0x9F; 0 marks the five codes Windows-1252 leaves undefined.
constexpr std::array<char32_t, 32> HIGH_CONTROLS = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Three bytes are enough, since the highest code point in the table is 0x2122. For example, 0x20AC
// becomes E2 82 AC.
void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

} // namespace

char32_t win1252ToUnicode(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F && HIGH_CONTROLS[byte - 0x80] != 0) return HIGH_CONTROLS[byte - 0x80];
    return byte;
}

int unicodeToWin1252(char32_t codePoint) {
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF)) return static_cast<int>(codePoint);
    // The five undefined bytes decode to themselves, so they must encode back.
    if (codePoint >= 0x80 && codePoint <= 0x9F && HIGH_CONTROLS[codePoint - 0x80] == 0)
        return static_cast<int>(codePoint);
    // Finds the byte from the position in the table: 0x20AC is entry 0 and gives 0x80. U+0080
    // itself is not in the table, so it ends as -1.
    for (size_t i = 0; i < HIGH_CONTROLS.size(); ++i) {
        if (HIGH_CONTROLS[i] != 0 && HIGH_CONTROLS[i] == codePoint) return static_cast<int>(0x80 + i);
    }
    return -1;
}

std::string win1252ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (char c : bytes) appendUtf8(out, win1252ToUnicode(static_cast<unsigned char>(c)));
    return out;
}

namespace {

template <class ToByte>
std::string decodeUtf8(std::string_view utf8, ToByte toByte) {
    std::string out;
    out.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) {
        auto b = static_cast<unsigned char>(utf8[i]);
        // The lead byte tells the length; 0 marks a byte that cannot start a sequence.
        int length = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
        bool valid = length > 0 && i + length <= utf8.size();
        // Takes the payload bits of the lead byte, to which each following byte adds six: C3 A9
        // starts with 3 and ends as 0xE9.
        char32_t cp = length == 1 ? b : length == 2 ? (b & 0x1F) : length == 3 ? (b & 0x0F) : (b & 0x07);
        for (int k = 1; valid && k < length; ++k) {
            auto next = static_cast<unsigned char>(utf8[i + k]);
            if ((next & 0xC0) != 0x80) valid = false;
            cp = (cp << 6) | (next & 0x3F);
        }
        // Only one byte is copied before decoding resumes at the next, so a stray E9 followed by a
        // space keeps both.
        if (!valid) {
            out.push_back(static_cast<char>(b));
            ++i;
            continue;
        }
        int mapped = toByte(cp);
        out.push_back(mapped < 0 ? '?' : static_cast<char>(mapped));
        i += length;
    }
    return out;
}

} // namespace

// For U+0080 this gives 0x80, where unicodeToWin1252 gives -1.
int unicodeToWin1252OrLatin1(char32_t codePoint) {
    int byte = unicodeToWin1252(codePoint);
    return byte < 0 && codePoint <= 0xFF ? static_cast<int>(codePoint) : byte;
}

std::string utf8ToWin1252(std::string_view utf8) { return decodeUtf8(utf8, unicodeToWin1252); }

std::string utf8ToWin1252OrLatin1(std::string_view utf8) { return decodeUtf8(utf8, unicodeToWin1252OrLatin1); }

} // namespace qel
