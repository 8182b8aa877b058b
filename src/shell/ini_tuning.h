#pragma once
// "QELINI.txt": thirteen tuning values, one a line, read in order.

#include "platform/result.h"

#include <istream>
#include <string_view>

namespace qel {

struct StartupState;

struct IniTuning {
    int speedAdjust[3] = {0, 0, 0};  // lines 1..3, per cent
    int promotionThreshold = 0;      // line 4
    int airActivity[3] = {1, 1, 1};  // lines 5..7 (light, medium, heavy), kept within 1..10
    int line8 = 0;                   // lines 8 and 9: read, not used
    int line9 = 0;
    double formUpCircuit = 0;        // line 10 / 100, degrees
    double homeCircuit = 0;          // line 11 / 100, degrees; 0.08 when that is 0
    int gunRange = 0;                // line 12
    int gunRangeA2S = 0;             // line 13
};

// Integer lines are 16-bit, rounded half to even; lines 10 and 11 are
// decimals in the same range. Lines end in CRLF, LF or a lone CR. A missing
// line, a line that is not a number or one out of range is an error naming
// its line. Text after line 13 is ignored.
Result<IniTuning> readIniTuning(std::istream& in, std::string_view source);

// Copies the values into the shared variables of the start-up file.
void applyIniTuning(const IniTuning& tuning, StartupState& state);

} // namespace qel
