#include "data/record_fields.h"

#include "state/vb.h"

namespace qel {

void requireFields(const std::vector<std::string>& lines, int lastField) {
    for (int k = 1; k <= lastField; ++k) {
        if (static_cast<size_t>(k) >= lines.size() || lines[static_cast<size_t>(k)] == "EOR")
            throw RecordFieldError("the record ends before field " + std::to_string(lastField));
    }
}

int fieldInt(const std::vector<std::string>& lines, int k) {
    auto value = vb::CInt(lines.at(static_cast<size_t>(k)));
    if (!value) throw RecordFieldError("field " + std::to_string(k) + " is not a whole number from -32768 to 32767");
    return *value;
}

} // namespace qel
