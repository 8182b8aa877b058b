#pragma once
// How keys and values are spelt in the settings file. The file is UTF-8 in
// the INI form that Qt's settings class writes, so the files of earlier
// versions read the same; the program's text is Windows-1252 bytes, and the
// two meet here and nowhere else.

#include <string>
#include <string_view>

namespace qel {

// A value as the file holds it: UTF-8; quoted when it holds ";", "," or "="
// or blanks at either end; "\", '"' and control characters escaped; a
// leading "@" doubled.
std::string encodeSettingsValue(std::string_view win1252);

// The text after "=" back into Windows-1252 bytes. Undoes every escape the
// form knows; text after an unquoted ";" is a comment; unquoted commas (a
// list, written by hand) are kept as ", ". Bytes that are not UTF-8 (a file
// edited in Windows-1252) are taken as they are.
std::string decodeSettingsValue(std::string_view fileText);

// A key path ("Settings\GDay") as the file spells it: "\" between the
// parts, and every character but letters, digits, "_", "-" and "." as %XX.
std::string encodeSettingsKey(std::string_view win1252Path);

// A key or section name from the file, with "/" between its parts.
std::string decodeSettingsKey(std::string_view fileText);

} // namespace qel
