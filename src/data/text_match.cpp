/*
 * Searches by trying each start from the left and comparing characters with ASCII capitals folded
 * to small letters; containsNoCase asks just whether that search found a place.
 */
#include "data/text_match.h"

namespace qel {

namespace {
char fold(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
} // namespace

size_t findNoCase(std::string_view text, std::string_view needle) {
    // An empty needle passes this test and matches at position 0, even in an empty text.
    if (needle.size() > text.size()) return std::string_view::npos;
    for (size_t start = 0; start + needle.size() <= text.size(); ++start) {
        size_t k = 0;
        while (k < needle.size() && fold(text[start + k]) == fold(needle[k])) ++k;
        if (k == needle.size()) return start;
    }
    return std::string_view::npos;
}

bool containsNoCase(std::string_view text, std::string_view needle) {
    return findNoCase(text, needle) != std::string_view::npos;
}

} // namespace qel
