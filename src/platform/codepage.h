#pragma once
// Windows-1252, the code page of every data file, without any library.

#include <string>
#include <string_view>

namespace qel {

// The Unicode code point of a Windows-1252 byte; the five undefined bytes map to themselves.
char32_t win1252ToUnicode(unsigned char byte);
// The byte for a code point, or -1 when Windows-1252 has none.
int unicodeToWin1252(char32_t codePoint);

// As unicodeToWin1252, but a code point Windows-1252 lacks that fits a byte
// (U+0080..U+009F, what a Latin-1 writer made of those bytes) is that byte.
int unicodeToWin1252OrLatin1(char32_t codePoint);

std::string win1252ToUtf8(std::string_view bytes);
// Characters without a Windows-1252 byte become "?"; malformed UTF-8 bytes are kept as they are.
std::string utf8ToWin1252(std::string_view utf8);
// The same with unicodeToWin1252OrLatin1.
std::string utf8ToWin1252OrLatin1(std::string_view utf8);

} // namespace qel
