#include "data/aircraft_lists.h"

#include "data/aircraft_files.h"
#include "platform/ui.h"
#include "state/app_context.h"
#include "state/shared_state.h"

#include <array>
#include <string_view>
#include <vector>

namespace qel {

namespace {

enum class ListFiles { Base, Packs };

// What the list shows besides its items.
enum class ListText {
    Unchanged,
    PlayerAircraftName,  // GPlayerAircraftName, set before reading, even when no record carries it
    FirstItem,           // the first item, set after a reading without failure ("" for none)
};

struct AircraftListRule {
    QuickFlightScreen screen;
    AircraftListMember member;
    ListFiles files;
    bool clearsFirst;
    ListText text;
    std::string_view errorText;  // starts the first error box
};

using enum QuickFlightScreen;
using enum AircraftListMember;

// The two screens' members differ only in the enemy list's text after the base file.
// clang-format off
constexpr std::array<AircraftListRule, 8> AIRCRAFT_LIST_RULES{{
    {QuickCombat, FillAircraftList,          ListFiles::Base,  true,  ListText::PlayerAircraftName, "Aircraft File Error"},
    {QuickCombat, FillPackAircraftList,      ListFiles::Packs, false, ListText::Unchanged,          "Aircraft Pack File Error"},
    {QuickCombat, FillEnemyAircraftList,     ListFiles::Base,  true,  ListText::FirstItem,          "Enemy Aircraft File Error"},
    {QuickCombat, FillEnemyPackAircraftList, ListFiles::Packs, false, ListText::Unchanged,          "Enemy Aircraft Pack File Error"},
    {Missions,    FillAircraftList,          ListFiles::Base,  true,  ListText::PlayerAircraftName, "Aircraft File Error"},
    {Missions,    FillPackAircraftList,      ListFiles::Packs, false, ListText::Unchanged,          "Aircraft Pack File Error"},
    {Missions,    FillEnemyAircraftList,     ListFiles::Base,  true,  ListText::Unchanged,          "Enemy Aircraft File Error"},
    {Missions,    FillEnemyPackAircraftList, ListFiles::Packs, false, ListText::Unchanged,          "Enemy Aircraft Pack File Error"},
}};
// clang-format on

const AircraftListRule& ruleOf(QuickFlightScreen screen, AircraftListMember member) {
    for (const AircraftListRule& rule : AIRCRAFT_LIST_RULES)
        if (rule.screen == screen && rule.member == member) return rule;
    return AIRCRAFT_LIST_RULES.front();
}

// The lists' own two-box report: the error text with the record number, then
// the path; no counts, no log line, no flag, since a list that cannot be
// filled stops nothing else.
RecordFileReport listReport(std::string_view errorText) {
    RecordFileReport report;
    report.errorText = std::string(errorText);
    report.fatalText.clear();
    report.showsCounts = false;
    report.logged = false;
    report.flag = nullptr;
    return report;
}

// Adds the display name of every record of one file; false when the file
// failed (its report has been shown).
bool listFile(AppContext& ctx, RecordFileRequest& request, const AircraftListRule& rule, ListSink& list,
              std::string& firstItem, bool& anyItem) {
    request.report = listReport(rule.errorText);
    // The visitor cannot see L, and a record shorter than 10 lines leaves line
    // 10 as an earlier file had it, so the names wait for the file's L. Only
    // records read whole are visited, so a failure lists those before it.
    std::vector<std::string> names;
    RecordFileScan scan = readRecordFile(ctx, request, [&](const std::vector<std::string>& lines, int) {
        names.push_back(lines[static_cast<size_t>(DISPLAY_NAME_LINE)]);
        return RecordStep::Next;
    });
    if (scan.linesPerRecord >= DISPLAY_NAME_LINE) {
        for (const std::string& name : names) {
            if (!anyItem) firstItem = name;
            anyItem = true;
            list.addItem(name);
        }
    }
    return scan.ok();
}

// The CFS3 model, which the squadron history lists.
constexpr int MODEL_LINE = 1;

} // namespace

void fillAircraftList(AppContext& ctx, QuickFlightScreen screen, AircraftListMember member, const std::string& nation,
                      ListSink& list) {
    if (nation.empty()) return;
    const AircraftListRule& rule = ruleOf(screen, member);
    if (rule.clearsFirst) list.clear();
    if (rule.text == ListText::PlayerAircraftName) list.setText(ctx.state.GPlayerAircraftName);

    std::string firstItem;
    bool anyItem = false;
    bool ok = true;
    if (rule.files == ListFiles::Base) {
        RecordFileRequest request = aircraftFileRequest(ctx.state.GCampaignDataDir, nation, 0);
        ok = listFile(ctx, request, rule, list, firstItem, anyItem);
    } else {
        ok = forEachAircraftPack(ctx.state.GCampaignDataDir, nation, [&](RecordFileRequest& request, int) {
            return listFile(ctx, request, rule, list, firstItem, anyItem);
        });
    }
    // The base members cleared the list, so the first item added is its first item.
    if (ok && rule.text == ListText::FirstItem) list.setText(firstItem);
}

void fillSquadHistoryAircraftList(AppContext& ctx, ListSink& list) {
    SharedState& s = ctx.state;
    list.clear();
    std::string firstItem;
    bool anyItem = false;
    // A pack failing at its head reports the record after the last of the file read before it.
    int previousCount = -1;
    auto listFile = [&](RecordFileRequest& request) {
        const RecordFileScan scan = scanRecordFileQuietly(ctx, request, [&](const std::vector<std::string>& lines, int) {
            const std::string& model = lines[static_cast<size_t>(MODEL_LINE)];
            if (!anyItem) firstItem = model;
            anyItem = true;
            list.addItem(model);
            return RecordStep::Next;
        });
        if (scan.ok()) {
            previousCount = scan.count;
            return true;
        }
        s.GDataFileError = true;
        logReadFailure(ctx, request.path(), scan);
        const int reached = scan.recordNumber > 0 ? scan.recordNumber : previousCount + 1;
        ctx.ui.messageBox("Aircraft File Error Record Number " + std::to_string(reached), BoxButtons::Ok,
                          BoxIcon::Critical);
        ctx.ui.messageBox(request.path() + " Total Records: " + scan.countText + ". Try Re-installing QEL!");
        return false;
    };
    RecordFileRequest base = aircraftFileRequest(s.GCampaignDataDir, s.GPlayerNation, 0);
    if (!listFile(base)) return;
    if (!forEachAircraftPack(s.GCampaignDataDir, s.GPlayerNation,
                             [&](RecordFileRequest& request, int) { return listFile(request); }))
        return;
    list.setText(firstItem);
}

} // namespace qel
