#include "ini_tuning.h"

#include "state/startup_state.h"
#include "state/vb.h"

#include <algorithm>
#include <string>

namespace qel {

namespace {

struct IniLines {
    std::istream& in;
    std::string_view source;
    int number = 0;

    std::string next() {
        std::string line;
        ++number;
        if (!std::getline(in, line)) throw ReadError{std::string(source), number, "the file ends before line 13"};
        if (!line.empty() && line.back() == '\r') line.pop_back();
        return line;
    }
    int nextInt() {
        std::string line = next();
        auto value = vb::CInt(line);
        if (!value) throw ReadError{std::string(source), number, "\"" + line + "\" is not a whole number from -32768 to 32767"};
        return *value;
    }
    double nextDouble() {
        std::string line = next();
        auto value = vb::CDbl(line);
        if (!value) throw ReadError{std::string(source), number, "\"" + line + "\" is not a number"};
        return *value;
    }
};

} // namespace

Result<IniTuning> readIniTuning(std::istream& in, std::string_view source) {
    IniLines lines{in, source};
    IniTuning t;
    try {
        for (int& adjust : t.speedAdjust) adjust = lines.nextInt();
        t.promotionThreshold = lines.nextInt();
        for (int& level : t.airActivity) level = lines.nextInt();
        t.line8 = lines.nextInt();
        t.line9 = lines.nextInt();
        t.formUpCircuit = lines.nextDouble() / 100.0;
        t.homeCircuit = lines.nextDouble() / 100.0;
        if (t.homeCircuit == 0.0) t.homeCircuit = 0.08;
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
