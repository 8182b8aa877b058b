#include "data/record_fields.h"

namespace qel {

void requireFields(const std::vector<std::string>& lines, int lastField) {
    for (int k = 1; k <= lastField; ++k) {
        if (static_cast<size_t>(k) >= lines.size() || lines[static_cast<size_t>(k)] == "EOR")
            throw RecordFieldError("the record ends before field " + std::to_string(lastField));
    }
}

} // namespace qel
