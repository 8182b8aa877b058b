/*
 * Looks up one airfield by its key and copies its positions into the shared state, for the
 * player's home field, another friendly flight's field and the enemy's field. Each reader builds a
 * request from folder, side and region, runs the same quiet look-up, and then handles three
 * outcomes in order: a damaged file, a key not found, a field found. The readers differ in the
 * keys they use, the state they fill and how they tell of a failure. The keys and regions must be
 * in the shared state before a call.
 */
#include "data/airfields_file.h"

#include "data/reader_support.h"

#include "platform/ui.h"
#include "platform/runtime_log.h"
#include "state/app_context.h"
#include "state/shared_state.h"

namespace qel {

namespace {

constexpr int FIELD_RECORD_LINES = 8;  // the lines a field record must have before its "EOR"

// The campaign office names itself in a third box; the map screens and the
// briefing show two.
const ErrorBoxes HOME_FIELD_BOXES{"HomeFieldData File Error EOR Check = ", " Record Number ",
                                  " Fatal error reading file from CampaignManager (HomeFieldData) : "};
const ErrorBoxes MAP_HOME_FIELD_BOXES{"HomeFieldData File Error EOR Check = ", " Record Number ", ""};
const ErrorBoxes FRIENDLY_FIELD_BOXES{"Other Friendly Field Data File Error EOR Check = ", " Record Number ", ""};
const ErrorBoxes ENEMY_FIELD_BOXES{"Other Enemy Field Data File Error EOR Check = ", " Record Number ", ""};

RecordFileRequest airfieldsRequest(std::string_view folder, std::string_view side, std::string_view region) {
    RecordFileRequest request;
    request.folder = std::string(folder);
    request.name = airfieldsFileName(side, region);
    // Only the record that is taken must end in "EOR"; a damaged record
    // elsewhere in the file is no business of this look-up.
    request.eorCheck = EorCheck::TakenRecordOnly;
    return request;
}

// One look-up: the scan, and the field when the key was found.
struct Lookup {
    RecordFileScan scan;
    // Empty both when no record has the key and when the scan failed, so readers test scan.ok()
    // first to tell the two apart.
    std::optional<AirfieldRecord> field;
};

// The visitor holds a view of the key and a reference to the result, so both must outlive the
// scan.
RecordVisitor matchKey(std::string_view key, std::optional<AirfieldRecord>& field) {
    return [key, &field](const std::vector<std::string>& lines, int) {
        if (lines[2] != key) return RecordStep::Next;
        field = AirfieldRecord{lines[1], lines[2], lines[3], lines[4], lines[5], lines[6], lines[7], lines[8]};
        return RecordStep::Take;
    };
}

// A record shorter than its eight fields would hand on lines of an earlier
// reading; it counts as a damaged file.
bool tooShort(const RecordFileScan& scan) { return scan.found && scan.linesPerRecord <= FIELD_RECORD_LINES; }

// Shows nothing itself, which lets each reader choose its own boxes and flags. On return a field
// is present only if the scan is sound.
Lookup lookUpQuietly(AppContext& ctx, const RecordFileRequest& request, std::string_view key) {
    Lookup result;
    result.scan = scanRecordFileQuietly(ctx, request, matchKey(key, result.field));
    // The record length is judged after the scan, and only if the key was found. With 8 lines a
    // record, the "EOR" would stand where the eighth field belongs, so 9 is the least that passes.
    if (result.scan.ok() && tooShort(result.scan)) {
        result.scan.fault = RecordFault::BadField;
        result.scan.detail = "a field record has fewer than nine lines";
    }
    // The visitor may already have copied a record that then failed its "EOR" or length check;
    // this keeps it from reaching the shared state.
    if (!result.scan.ok()) result.field.reset();
    return result;
}

void setHomeField(SharedState& s, const AirfieldRecord& field) {
    s.GHomeFieldLat = field.lat;
    s.GHomeFieldLon = field.lon;
    s.GHomeFieldLat2 = field.lat2;
    s.GHomeFieldLon2 = field.lon2;
    s.GHomeFieldLat3 = field.lat3;
    s.GHomeFieldLon3 = field.lon3;
}

void showNotFound(AppContext& ctx, const RecordFileRequest& request, const std::string& key) {
    ctx.ui.messageBox("HomeField Not Found! " + request.path() + " " + key, BoxButtons::Ok, BoxIcon::Critical);
}

} // namespace

// The first part is whatever the caller passes: GPlayerSide for home and friendly fields,
// GEnemyCountry for the enemy's.
std::string airfieldsFileName(std::string_view side, std::string_view region) {
    return std::string(side) + "Airfields" + sectorOfRegion(region) + ".txt";
}

void ReadHomeFieldData(AppContext& ctx) {
    SharedState& s = ctx.state;
    const RecordFileRequest request = airfieldsRequest(s.GCampaignDataDir, s.GPlayerSide, s.GSquadronRegion);
    Lookup found = lookUpQuietly(ctx, request, s.GHomeFieldKey);
    // A file that fails leaves the six coordinates as they were, so GDataFileError is the sign
    // that they were not read for this squadron.
    if (!found.scan.ok()) {
        s.GDataFileError = true;
        showErrorBoxes(ctx, HOME_FIELD_BOXES, request.path(), found.scan);
        return;
    }
    if (!found.field) {
        // The previous squadron's positions must not pass for this one's.
        setHomeField(s, AirfieldRecord{});
        // The scan itself succeeded here, so the flag has to be set separately for a key that no
        // record carries.
        s.GDataFileError = true;
        ctx.log.error("HomeField Not Found! " + request.path() + " " + s.GHomeFieldKey);
        showNotFound(ctx, request, s.GHomeFieldKey);
        return;
    }
    setHomeField(s, *found.field);
}

// The second argument changes more than the folder: this overload neither sets GDataFileError nor
// writes the log line for a missing key, and it keeps the earlier coordinates on either failure.
void ReadHomeFieldData(AppContext& ctx, std::string_view targetsDir) {
    SharedState& s = ctx.state;
    const RecordFileRequest request = airfieldsRequest(targetsDir, s.GPlayerSide, s.GSquadronRegion);
    Lookup found = lookUpQuietly(ctx, request, s.GHomeFieldKey);
    if (!found.scan.ok()) {
        showErrorBoxes(ctx, MAP_HOME_FIELD_BOXES, request.path(), found.scan);
        return;
    }
    if (!found.field) {
        showNotFound(ctx, request, s.GHomeFieldKey);
        return;
    }
    setHomeField(s, *found.field);
}

void ReadOtherFriendlyField(AppContext& ctx) {
    SharedState& s = ctx.state;
    // Cleared first so that a miss from an earlier flight does not stick to this one.
    s.FlightFieldMissing = false;
    const RecordFileRequest request = airfieldsRequest(s.GCampaignDataDir, s.GPlayerSide, s.GFlightRegion);
    Lookup found = lookUpQuietly(ctx, request, s.GFlightFieldKey);
    if (!found.scan.ok()) {
        s.FlightFieldMissing = true;
        showErrorBoxes(ctx, FRIENDLY_FIELD_BOXES, request.path(), found.scan);
        return;
    }
    // A key in no record is told by the flag alone, without a box. The FlightField values still
    // hold the previous field, so users must test FlightFieldMissing before reading them.
    if (!found.field) {
        s.FlightFieldMissing = true;
        return;
    }
    const AirfieldRecord& f = *found.field;
    s.FlightFieldName = f.name;
    s.FlightFieldLat = f.lat;
    s.FlightFieldLon = f.lon;
    s.FlightFieldLat2 = f.lat2;
    s.FlightFieldLon2 = f.lon2;
    s.FlightFieldLat3 = f.lat3;
    s.FlightFieldLon3 = f.lon3;
}

void ReadEnemyField(AppContext& ctx) {
    SharedState& s = ctx.state;
    s.EnemyFieldMissing = false;
    // The file is chosen by the enemy's country and squadron region, not by the player's side.
    const RecordFileRequest request = airfieldsRequest(s.GCampaignDataDir, s.GEnemyCountry, s.GEnemySquadronRegion);
    Lookup found = lookUpQuietly(ctx, request, s.GEnemyFieldKey);
    if (!found.scan.ok()) {
        s.EnemyFieldMissing = true;
        showErrorBoxes(ctx, ENEMY_FIELD_BOXES, request.path(), found.scan);
        return;
    }
    // As with the friendly field, the coordinates stay those of the last field found, and
    // EnemyFieldMissing must be tested before they are used.
    if (!found.field) {
        s.EnemyFieldMissing = true;
        return;
    }
    // Only the three coordinate pairs are taken; unlike the friendly reader, this one does not
    // pass on the field's name.
    const AirfieldRecord& f = *found.field;
    s.EnemyFieldLat = f.lat;
    s.EnemyFieldLon = f.lon;
    s.EnemyFieldLat2 = f.lat2;
    s.EnemyFieldLon2 = f.lon2;
    s.EnemyFieldLat3 = f.lat3;
    s.EnemyFieldLon3 = f.lon3;
}

} // namespace qel
