/*
 * Byte-wise text helpers that ignore ASCII case and read no locale. Comparing, ordering and
 * searching all go through the same fold, so two names that are equal here also sort as equal.
 * Trimming only narrows the caller's view and copies nothing, so its result lives no longer than
 * the text behind it.
 */
#include "platform/text_match.h"

namespace qel {

namespace {
char fold(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }
} // namespace

std::string foldCase(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = fold(c);
    return out;
}

bool equalsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (fold(a[i]) != fold(b[i])) return false;
    }
    return true;
}

bool lessNoCase(std::string_view a, std::string_view b) {
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
        if (fold(a[i]) != fold(b[i])) return fold(a[i]) < fold(b[i]);
    }
    // One text begins the other, so the shorter sorts first: "map" comes before "Map1".
    return a.size() < b.size();
}

// An empty needle is found at 0, even in an empty text.
size_t findNoCase(std::string_view text, std::string_view needle) {
    if (needle.size() > text.size()) return std::string_view::npos;
    for (size_t start = 0; start + needle.size() <= text.size(); ++start) {
        if (equalsNoCase(text.substr(start, needle.size()), needle)) return start;
    }
    return std::string_view::npos;
}

bool containsNoCase(std::string_view text, std::string_view needle) {
    return findNoCase(text, needle) != std::string_view::npos;
}

std::string_view trim(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

} // namespace qel
