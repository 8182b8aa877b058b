/*
 * Checks and converts the fields of a loaded record; a RecordFieldError thrown here inside a
 * visitor ends the scan with BadField.
 */
#include "data/record_fields.h"

#include "state/vb.h"

#include <cmath>

namespace qel {

void requireFields(const std::vector<std::string>& lines, int lastField) {
    // Starts at 1 because field k sits in element k; element 0 is never filled by a scan.
    for (int k = 1; k <= lastField; ++k) {
        if (static_cast<size_t>(k) >= lines.size() || lines[static_cast<size_t>(k)] == "EOR")
            throw RecordFieldError("the record ends before field " + std::to_string(lastField));
    }
}

std::optional<int> wholeNumber(std::string_view text) {
    auto value = vb::CDbl(text);
    // Only a whole value equals its floor: 5.0 passes, while 5.5 has the floor 5 and is refused
    // before toInt16 sees it.
    if (!value || std::floor(*value) != *value) return std::nullopt;
    return vb::toInt16(*value);
}

int fieldInt(const std::vector<std::string>& lines, int k) {
    auto value = wholeNumber(lines.at(static_cast<size_t>(k)));
    if (!value) throw RecordFieldError("field " + std::to_string(k) + " is not a whole number from -32768 to 32767");
    return *value;
}

} // namespace qel
