#pragma once
// A check for the visitors of the record readers. A record that cannot be
// used throws RecordFieldError, which the shared reader turns into the
// reader's error report.

#include "data/record_file.h"

#include <string>
#include <vector>

namespace qel {

// Every record of a file has the same number of lines, and lines beyond it
// keep what an earlier read left in the buffer. A record shorter than the
// fields a reader takes shows itself by an "EOR" among them, so such a
// record fails instead of lending the reader another file's lines.
void requireFields(const std::vector<std::string>& lines, int lastField);

// Field k of a loaded record as a 16-bit integer (decimal text, halves
// rounded to even); throws RecordFieldError naming the field when it is not a
// number in range.
int fieldInt(const std::vector<std::string>& lines, int k);

} // namespace qel
