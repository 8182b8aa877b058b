/*
 * Reads the tuning lines into an IniTuning and copies them to StartupState in a separate step.
 * IniLines hands out the lines one by one, so the order of the calls in readIniTuning is the file
 * format: swapping two of them swaps their values. Its methods throw ReadError, which
 * readIniTuning catches and returns, so a bad line yields an error and no half-filled tuning.
 */
#include "ini_tuning.h"

#include "platform/text_file.h"
#include "state/startup_state.h"
#include "state/vb.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

namespace qel {

namespace {

// The decimal lines hold the same 16-bit range as the others: a circuit size
// far beyond it is a damaged file, not a size.
constexpr double DECIMAL_MIN = -32768.0;
constexpr double DECIMAL_MAX = 32767.0;
// A damaged line is quoted in the error message only this far: the message
// ends up in a message box.
constexpr size_t QUOTE_LIMIT = 40;

std::string quoteLine(std::string_view line) {
    if (line.size() <= QUOTE_LIMIT) return "\"" + std::string(line) + "\"";
    // A line of 60 characters is quoted as its first 40, then "(60 characters)".
    return "\"" + std::string(line.substr(0, QUOTE_LIMIT)) + "...\" (" + std::to_string(line.size()) + " characters)";
}

struct IniLines {
    std::vector<std::string> lines;  // split on any line end the data files use
    std::string_view source;
    int number = 0;

    // Counts before it checks, so number is the 1-based line just read, also for the errors that
    // nextInt and nextDouble throw afterwards.
    std::string next() {
        ++number;
        if (static_cast<size_t>(number) > lines.size())
            throw ReadError{std::string(source), number, "the file ends before line 13"};
        return lines[static_cast<size_t>(number) - 1];
    }
    int nextInt() {
        std::string line = next();
        auto value = vb::CInt(line);
        if (!value) throw ReadError{std::string(source), number, quoteLine(line) + " is not a whole number from -32768 to 32767"};
        return *value;
    }
    double nextDouble() {
        std::string line = next();
        auto value = vb::CDbl(line);
        if (!value || *value < DECIMAL_MIN || *value > DECIMAL_MAX)
            throw ReadError{std::string(source), number, quoteLine(line) + " is not a number from -32768 to 32767"};
        return *value;
    }
};

} // namespace

Result<IniTuning> readIniTuning(std::istream& in, std::string_view source) {
    // The stream is read whole because std::getline would split at LF only and miss a lone CR.
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    IniLines lines{splitLines(bytes), source};
    IniTuning t;
    try {
        for (int& adjust : t.speedAdjust) adjust = lines.nextInt();
        t.promotionThreshold = lines.nextInt();
        for (int& level : t.airActivity) level = lines.nextInt();
        t.line8 = lines.nextInt();
        t.line9 = lines.nextInt();
        t.formUpCircuit = lines.nextDouble() / 100.0;
        t.homeCircuit = lines.nextDouble() / 100.0;
        // A line of 0 divides to exactly 0.0, so the comparison is reliable. The form-up circuit
        // gets no such default: its zero reaches applyIniTuning and clears GCircuitSizeSet.
        if (t.homeCircuit == 0.0) t.homeCircuit = 0.08;
        // Levels out of range are corrected, not reported: 0 becomes 1 and 25 becomes 10. Only a
        // line that nextInt refuses is an error.
        for (int& level : t.airActivity) level = std::clamp(level, 1, 10);
        t.gunRange = lines.nextInt();
        t.gunRangeA2S = lines.nextInt();
    } catch (const ReadError& error) {
        return error;
    }
    return t;
}

void applyIniTuning(const IniTuning& t, StartupState& s) {
    s.GSpeedAdjust1 = t.speedAdjust[0];
    s.GSpeedAdjust2 = t.speedAdjust[1];
    s.GSpeedAdjust3 = t.speedAdjust[2];
    s.GPromotionThreshold = t.promotionThreshold;
    s.GAirActivityLight = t.airActivity[0];
    s.GAirActivityMedium = t.airActivity[1];
    s.GAirActivityHeavy = t.airActivity[2];
    s.GIniLine8 = t.line8;
    s.GIniLine9 = t.line9;
    s.GFormUpCircuitSize = t.formUpCircuit;
    s.GCircuitSizeSet = t.formUpCircuit != 0.0;
    s.GHomeCircuitSize = t.homeCircuit;
    s.GAIGunRangeBase = t.gunRange;
    s.GAIGunRangeA2SBase = t.gunRangeA2S;
}

} // namespace qel
