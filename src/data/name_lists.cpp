/*
 * Turns a counted list of names into a vector, or into an error that gives the source and the
 * line. readNameListFile only fetches the bytes and passes them to readNameList, which checks each
 * entry with isRosterField, so a single bad name rejects the whole list.
 */
#include "data/name_lists.h"

#include "data/counted_list_file.h"
#include "platform/text_file.h"
#include "platform/win_path.h"

#include <algorithm>

namespace qel {

bool isRosterField(std::string_view text) {
    return std::none_of(text.begin(), text.end(), [](char c) {
        // Without the cast, bytes from 0x80 up are negative where char is signed and would count
        // as control characters, refusing accented letters.
        return c == ';' || static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
    });
}

Result<std::vector<std::string>> readNameList(std::string_view bytes, std::string_view source) {
    CountedList list = parseCountedList(bytes);
    const std::string file(source);
    switch (list.fault) {
    case CountedListFault::None:
        for (size_t i = 0; i < list.items.size(); ++i)
            if (!isRosterField(list.items[i]))
                return ReadError{file, static_cast<int>(i) + 2,
                                 "entry " + std::to_string(i + 1) + " holds a \";\" or a control character: \"" +
                                     list.items[i] + "\""};
        return std::move(list.items);
    case CountedListFault::Missing: return ReadError{file, 0, "the file cannot be opened"};
    case CountedListFault::BadCount:
        if (list.countText.empty() && bytes.empty()) return ReadError{file, 1, "the file is empty"};
        return ReadError{file, 1, "the count is not a number: " + list.countText};
    case CountedListFault::Short:
        return ReadError{file, static_cast<int>(list.items.size()) + 2,
                         "the file ends before entry " + std::to_string(list.items.size() + 1)};
    }
    return ReadError{file, 0, "the file cannot be read"};
}

Result<std::vector<std::string>> readNameListFile(const std::string& pathText) {
    auto bytes = readFileBytes(WinPath::native(pathText));
    if (!bytes) return ReadError{pathText, 0, "the file cannot be opened"};
    return readNameList(*bytes, pathText);
}

} // namespace qel
