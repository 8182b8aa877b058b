/*
 * Loads the nations and the allegiances of the campaign into the shared state and the office
 * views. ReadNationsData and ReadNationsList both read Nations.txt, one for the office heading and
 * newspaper, the other for a selection list. Allegience sorts countries by side and then has
 * applyAllegianceSide derive the enemy from the lists just stored. The readers pass a visitor to a
 * record scan, and the visitor stops a damaged or oversized file by throwing RecordFieldError.
 */
#include "data/nations.h"

#include "data/list_sink.h"
#include "data/record_fields.h"
#include "data/record_file_read.h"
#include "data/squadron_office_view.h"
#include "platform/text_file.h"
#include "platform/ui.h"
#include "platform/win_path.h"
#include "platform/runtime_log.h"
#include "state/app_context.h"
#include "state/shared_state.h"
#include "state/vb.h"

namespace qel {

namespace {

const std::string& field(const std::vector<std::string>& lines, int k) { return lines[static_cast<size_t>(k)]; }

// The allegiance reader answers every failure with one message of its own,
// so it runs the record layout itself instead of through the shared report.
RecordFileScan scanPlainFile(AppContext& ctx, const std::string& folder, const std::string& name,
                             const RecordVisitor& visit) {
    RecordFileScan scan;
    auto file = WinPath::resolve(WinPath::native(folder), name);
    auto bytes = file ? readFileBytes(*file) : std::nullopt;
    if (!bytes) {
        scan.fault = RecordFault::Missing;
        scan.detail = "the file cannot be opened";
    } else {
        scan = scanRecordFile(*bytes, nullptr, EorCheck::EveryRecord, ctx.state.GRecordLines, visit);
    }
    ctx.state.GReadLine = scan.linesPerRecordText;
    return scan;
}

} // namespace

NationRecord parseNationRecord(const std::vector<std::string>& lines) {
    requireFields(lines, 5);
    NationRecord r;
    r.nation = field(lines, 1);
    for (int i = 0; i < 3; ++i) r.pilotFigures[static_cast<size_t>(i)] = field(lines, 2 + i);
    r.newspaper = field(lines, 5);
    return r;
}

AllegianceRecord parseAllegianceRecord(const std::vector<std::string>& lines) {
    requireFields(lines, 2);
    return AllegianceRecord{field(lines, 1), fieldInt(lines, 2)};
}

void ReadNationsData(AppContext& ctx, SquadronOfficeView& office, OfficeNations& nations) {
    SharedState& s = ctx.state;
    // Before the file, so that the office names the pilot even when it fails.
    office.setPlayerID(s.GPlayerRank + " " + s.GPlayerFirstName + " " + s.GPlayerLastName);
    office.setCurrentNationHeading("Flying for " + s.GPlayerNation);

    RecordFileRequest request;
    request.folder = s.GCampaignDataDir;
    request.name = "Nations.txt";
    request.report.errorText = "Nations File Error EOR Check = ";
    request.report.fatalText.clear();
    request.report.flag = nullptr;

    nations.NationList.clear();
    RecordFileScan scan = readRecordFile(ctx, request, [&](const std::vector<std::string>& lines, int r) {
        if (r > MAX_NATIONS) throw RecordFieldError("more than 64 nations");
        NationRecord nation = parseNationRecord(lines);
        // The comparison has to come before the push_back below, which moves the name out of the
        // record.
        if (nation.nation == s.GPlayerNation) s.GNewspaperName = nation.newspaper;
        nations.NationList.push_back(std::move(nation.nation));
        return RecordStep::Next;
    });
    // The count follows the names actually read, so that walking NationCount
    // entries never runs past the list after a missing or damaged file.
    nations.NationCount = static_cast<int>(nations.NationList.size());
}

void ReadNationsList(AppContext& ctx, ListSink& NationsList, std::string& EorCheckLine) {
    NationsList.clear();
    NationsList.setText("Select");

    RecordFileRequest request;
    request.folder = ctx.state.GCampaignDataDir;
    request.name = "Nations.txt";
    // The name goes into the list before its record's "EOR" is checked.
    request.eorCheck = EorCheck::EveryRecordAfterVisit;
    request.keepsReadLine = true;
    bool examined = false;
    RecordFileScan scan = scanRecordFileQuietly(ctx, request, [&](const std::vector<std::string>& lines, int r) {
        // Records are counted from 1, so 64 nations pass and the 65th ends the scan; the names
        // added before it remain in the list.
        if (r > MAX_NATIONS) throw RecordFieldError("more than 64 nations");
        NationsList.addItem(field(lines, 1));
        examined = true;
        return RecordStep::Next;
    });
    // When no record was reached, the caller's EorCheckLine keeps its earlier text, and the
    // message further down shows that text.
    if (examined) EorCheckLine = scan.lastEorLine;
    if (scan.ok()) return;

    request.report.errorText = "Nations File Error EOR Check = ";
    request.report.fatalText.clear();
    request.report.logged = false;
    request.report.flag = nullptr;
    scan.lastEorLine = EorCheckLine;
    reportRecordFileError(ctx, request, scan);
}

void Allegience(AppContext& ctx, std::string& EnemyLeadCountry) {
    SharedState& s = ctx.state;
    std::vector<std::string> allied;
    std::vector<std::string> german;
    // The lists change only when the whole file was read; a failure decides no enemy.
    RecordFileScan scan =
        scanPlainFile(ctx, s.GCampaignDataDir, "Allegience.txt", [&](const std::vector<std::string>& lines, int) {
            AllegianceRecord record = parseAllegianceRecord(lines);
            if (record.country == s.GPlayerNation) s.GAllegianceSide = record.side;
            // Only side 1 counts as allied; any other number puts the country in the other list.
            std::vector<std::string>& list = record.side == 1 ? allied : german;
            // Checked before the insertion, so a side may hold exactly 64 countries.
            if (list.size() >= static_cast<size_t>(MAX_NATIONS)) throw RecordFieldError("more than 64 countries on one side");
            list.push_back(std::move(record.country));
            return RecordStep::Next;
        });
    if (!scan.ok()) {
        ctx.log.error("Data file error in " + s.GCampaignDataDir + "Allegience.txt: " + scan.detail);
        ctx.ui.messageBox("Allegience File Error", BoxButtons::Ok, BoxIcon::Critical);
        s.GMissionCreationError = true;
        return;
    }
    s.GAllegianceList1 = std::move(allied);
    s.GAllegianceList0 = std::move(german);
    // Must follow the two moves, because it reads the lists from the shared state rather than from
    // the local vectors.
    applyAllegianceSide(s, EnemyLeadCountry);
}

// EnemyLeadCountry is the first country of the opposing list, while GEnemyCountry is a fixed name,
// so the two can differ: for side 0 and a list led by "France" they become "France" and "Britain".
// A side other than 0 or 1 leaves both as they were.
void applyAllegianceSide(SharedState& s, std::string& EnemyLeadCountry) {
    // An empty list leads with no country rather than failing the mission.
    auto first = [](const std::vector<std::string>& list) { return list.empty() ? std::string() : list.front(); };
    if (s.GAllegianceSide == 0) {
        EnemyLeadCountry = first(s.GAllegianceList1);
        s.GEnemyCountry = "Britain";
    } else if (s.GAllegianceSide == 1) {
        EnemyLeadCountry = first(s.GAllegianceList0);
        s.GEnemyCountry = "Germany";
    }
}

} // namespace qel
