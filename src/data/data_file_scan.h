#pragma once
// A look at a plain record file's head before its records are read (the
// quiet reading forms themselves are in record_file_read.h).

#include "data/record_file_read.h"

#include <optional>
#include <string>
#include <string_view>

namespace qel {

struct AppContext;

// The first two lines of a plain record file as 16-bit numbers: the record
// count and the lines per record; nothing for a line that is absent or not a number.
struct PlainRecordHead {
    std::optional<int> count;
    std::optional<int> linesPerRecord;
};
PlainRecordHead readPlainRecordHead(std::string_view bytes);

} // namespace qel
