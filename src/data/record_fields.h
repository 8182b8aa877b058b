#pragma once
// A check for the visitors of the record readers. A record that cannot be
// used throws RecordFieldError, which the shared reader turns into the
// reader's error report.

#include "data/record_file.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qel {

// Every record of a file has the same number of lines, and lines beyond it
// keep what an earlier read left in the buffer. A record shorter than the
// fields a reader takes shows itself by an "EOR" among them, so such a
// record fails instead of lending the reader another file's lines.
void requireFields(const std::vector<std::string>& lines, int lastField);

// A whole number as the data files and the settings write one: a decimal
// number, blanks around it allowed, whose value is whole and from -32768 to
// 32767 ("7", " -3 ", "5.0"). "5.5" is none: a fraction is damage, not a
// number to round. Every reader of a whole number takes it by this rule and
// words its own message.
std::optional<int> wholeNumber(std::string_view text);

// Field k of a loaded record as a whole number; throws RecordFieldError
// naming the field when it is none.
int fieldInt(const std::vector<std::string>& lines, int k);

} // namespace qel
