/*
 * Turns the records of a nation's aircraft files into typed values and runs one look-up across
 * those files. The search builds a request per file, and a visitor tests one line of each record
 * and hands the matching one to the caller's callback. The parsers work on a single record's lines
 * and signal bad content by throwing RecordFieldError. Base file and packs go through the same
 * reading step, so they differ just in request, report texts and pack number.
 */
#include "data/aircraft_files.h"

#include "data/record_fields.h"
#include "platform/text_match.h"
#include "state/app_context.h"
#include "state/shared_state.h"
#include "state/vb.h"

namespace qel {

namespace {

// The index is the record's own line number, counted from 1. Nothing is bounds-checked here, so
// the parsers call requireFields before using it.
const std::string& field(const std::vector<std::string>& lines, int k) { return lines[static_cast<size_t>(k)]; }

int toInt16OrFail(double value, const char* what) {
    auto result = vb::toInt16(value);
    if (!result) throw RecordFieldError(std::string(what) + " is out of range");
    return *result;
}

} // namespace

Payload parsePayloadLine(std::string_view line) {
    // Tested first because such a line needs no semicolon. The word counts anywhere in the line,
    // even inside a name, and gives number 0 with an empty name.
    if (containsNoCase(line, "null")) return {};
    size_t first = line.find(';');
    if (first == std::string_view::npos) throw RecordFieldError("a payload line has no \";\"");
    auto number = vb::CInt(line.substr(0, first));
    if (!number) throw RecordFieldError("a payload number is not a number in range");
    std::string_view rest = line.substr(first + 1);
    // "12;Two bombs;x" gives 12 and "Two bombs". Without a second semicolon find returns npos, and
    // substr then takes the whole rest.
    return Payload{*number, std::string(rest.substr(0, rest.find(';')))};
}

PlayerAircraftRecord parsePlayerAircraftRecord(const std::vector<std::string>& lines) {
    requireFields(lines, AIRCRAFT_LAST_FIELD);
    PlayerAircraftRecord r;
    r.cruiseSpeed = field(lines, 2);
    r.range = field(lines, 3);
    r.ceilingFeetText = field(lines, 4);
    r.ceilingFeet = fieldInt(lines, 4);
    for (int p = 1; p <= 7; ++p) r.payloads[static_cast<size_t>(p)] = parsePayloadLine(field(lines, PAYLOAD_LINES[static_cast<size_t>(p)]));
    r.formationFlag = fieldInt(lines, 7);
    r.displayName = field(lines, DISPLAY_NAME_LINE);
    for (int i = 1; i <= 3; ++i) r.speeds[static_cast<size_t>(i)] = fieldInt(lines, 21 + i);
    return r;
}

AircraftPerformance parseAircraftPerformance(const std::vector<std::string>& lines) {
    requireFields(lines, 24);
    AircraftPerformance r;
    r.ceilingFeet = fieldInt(lines, 4);
    r.maxAces = fieldInt(lines, 18);
    for (int i = 1; i <= 3; ++i) r.speeds[static_cast<size_t>(i)] = fieldInt(lines, 21 + i);
    return r;
}

int metresFromFeet(int feet, double feetPerMetre) {
    // 20000 feet / 3.2808 is 6096.07, which gives 6096 metres.
    return toInt16OrFail(vb::roundHalfEven(feet / feetPerMetre), "the ceiling");
}

int adjustedSpeed(int speed, int percent) {
    // At 25 per cent a speed of 50 becomes 62.5 and rounds to 62, while 150 becomes 187.5 and
    // rounds to 188. A negative percentage lowers the speed.
    return toInt16OrFail(vb::roundHalfEven(speed + (percent / 100.0 * speed)), "an adjusted speed");
}

RecordFileRequest aircraftFileRequest(const std::string& campaignDataDir, const std::string& nation, int pack) {
    RecordFileRequest request;
    request.folder = campaignDataDir;
    request.keySeed = nation + "Aircraft";
    // The suffix must be added before the name is built, since seed and file name share it: pack 3
    // ends in "Aircraft_P3" and "Aircraft_P3.txt".
    if (pack > 0) request.keySeed += "_P" + std::to_string(pack);
    request.name = request.keySeed + ".txt";
    request.enciphered = true;
    request.eorCheck = EorCheck::TakenRecordOnly;
    return request;
}

bool forEachAircraftPack(const std::string& campaignDataDir, const std::string& nation,
                         const std::function<bool(RecordFileRequest& request, int pack)>& read) {
    for (int pack = 1; pack <= MAX_AIRCRAFT_PACKS; ++pack) {
        RecordFileRequest request = aircraftFileRequest(campaignDataDir, nation, pack);
        // Checked before reading, so that a gap in the numbering does not count as a failed file.
        if (!recordFileExists(request)) continue;
        if (!read(request, pack)) return false;
    }
    return true;
}

AircraftSearchResult searchAircraftFiles(AppContext& ctx, const AircraftSearch& search) {
    AircraftSearchResult result;
    auto readOne = [&](RecordFileRequest& request, const RecordFileReport& report, int pack) {
        request.report = report;
        request.minLinesPerRecord = search.minLinesPerRecord;
        request.keepsReadLine = search.keepsReadLine;
        if (search.beforeEachFile) search.beforeEachFile(pack);
        auto visit = [&](const std::vector<std::string>& lines, int) {
            // The two optional hooks are tested before use; matches and take are not, and calling
            // an empty std::function throws, so a search must set both.
            if (search.eachRecord) search.eachRecord();
            if (!search.matches(field(lines, search.matchLine))) return RecordStep::Next;
            search.take(lines);
            return RecordStep::Take;
        };
        return search.quiet ? scanRecordFileQuietly(ctx, request, visit) : readRecordFile(ctx, request, visit);
    };

    result.baseRequest = aircraftFileRequest(ctx.state.GCampaignDataDir, search.nation, 0);
    result.baseScan = readOne(result.baseRequest, search.baseReport, 0);
    if (!result.baseScan.ok()) {
        result.failed = true;
        return result;
    }
    if (result.baseScan.found) {
        result.found = true;
        return result;
    }
    const std::string& folder = ctx.state.GCampaignDataDir;
    bool walkedAll = forEachAircraftPack(folder, search.nation, [&](RecordFileRequest& request, int pack) {
        result.lastPackScan = readOne(request, search.packReport, pack);
        // Copied after the read, so the result keeps the request with its report and settings
        // filled in.
        result.lastPackRequest = request;
        result.pack = pack;
        result.failed = !result.lastPackScan.ok();
        result.found = !result.failed && result.lastPackScan.found;
        return !result.failed && !result.found;
    });
    if (!walkedAll) return result;
    // The walk left the number of the last pack opened here. If packs 1 and 4 both lack the type,
    // 4 is put back to 0, though lastPackRequest still names pack 4.
    result.pack = 0;
    return result;
}

} // namespace qel
