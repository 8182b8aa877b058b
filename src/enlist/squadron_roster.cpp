#include "enlist/squadron_roster.h"

#include "data/name_lists.h"
#include "data/rank_files.h"
#include "data/squadron_pilots.h"
#include "data/record_file_read.h"
#include "platform/random.h"
#include "platform/win_path.h"
#include "platform/runtime_log.h"
#include "state/app_context.h"
#include "state/shared_state.h"
#include "state/vb.h"

#include <algorithm>

namespace qel {

namespace {

constexpr std::string_view EMPTY_SLOT = "N/A";

// A whole number from 1 to `count`, the ends half as likely as the rest.
int drawIndex(Random& random, int count) {
    return static_cast<int>(vb::roundHalfEven((count - 1) * static_cast<double>(random.Rnd()) + 1.0));
}

// 0 or 1 with even odds.
int drawDrop(Random& random) { return vb::Int(2.0 * random.Rnd()); }

RecordFileRequest pilotsFileRequest(const SharedState& s) {
    RecordFileRequest request;
    request.folder = s.GCampaignDataDir;
    request.name = s.QELAddPilotMembers.SquadronPilotsFile + ".txt";
    request.eorCheck = EorCheck::EveryRecordAfterVisit;
    request.minLinesPerRecord = 4;  // rank, first and last name, "EOR"
    request.report.errorText = "Pilots File Error EOR Check = ";
    request.report.fatalText.clear();
    request.report.flag = nullptr;
    return request;
}

// The pilots file's two boxes for a failure that is not the pilots file's
// own: the file at fault is named in front of the pilots file's counts.
void reportSourceFailure(AppContext& ctx, RecordFileRequest request, RecordFileScan scan, const ReadError& error) {
    scan.fault = RecordFault::BadField;
    scan.detail = error.file + ": " + error.message;
    request.report.soughtName = error.file + " - " + error.message + " - ";
    reportRecordFileError(ctx, request, scan);
}

Result<RosterSources> readSources(const SharedState& s) {
    RosterSources sources;
    const std::string dir = s.GCampaignDataDir;
    // The nation comes from the data and is joined into file names: one that
    // could name another folder ("..\x") is refused before any read.
    if (!WinPath::isBareName(s.GPlayerNation))
        return ReadError{dir + "Nations.txt", 0, "the nation \"" + s.GPlayerNation + "\" cannot name a file"};
    auto first = readNameListFile(dir + s.GPlayerNation + "FirstNames.txt");
    if (!first) return first.error();
    auto last = readNameListFile(dir + s.GPlayerNation + "LastNames.txt");
    if (!last) return last.error();
    const std::string rankFile = ChooseRankFile(dir, s.GPlayerSquadron, s.GPlayerNation);
    auto ranks = readRankTitles(dir, s.GPlayerSquadron, s.GPlayerNation);
    if (!ranks) return ranks.error();
    if (first->empty()) return ReadError{dir + s.GPlayerNation + "FirstNames.txt", 1, "it lists no name"};
    if (last->empty()) return ReadError{dir + s.GPlayerNation + "LastNames.txt", 1, "it lists no name"};
    // The fallback for a drawn rank at the top is the third from the top.
    if (ranks->size() < 3) return ReadError{rankFile, 1, "it lists fewer than three ranks"};
    if (ranks->size() > static_cast<size_t>(MAX_ROSTER_RANKS))
        return ReadError{rankFile, 1, "it lists more than " + std::to_string(MAX_ROSTER_RANKS) + " ranks"};
    sources.firstNames = std::move(*first);
    sources.lastNames = std::move(*last);
    sources.rankTitles = std::move(*ranks);
    return sources;
}

} // namespace

const RosterQuality* rosterQuality(std::string_view word) {
    for (const RosterQuality& row : ROSTER_QUALITIES)
        if (row.word == word) return &row;
    return nullptr;
}

void drawSquadronMates(SharedState& s, const RosterQuality& quality, const RosterSources& sources, Random& random,
                       RuntimeLog& log) {
    const int mates = quality.mates;
    s.GSquadronPilotsNum = mates;
    for (int slot = mates + 1; slot < static_cast<int>(s.GSquadRoster.size()); ++slot)
        s.GSquadRoster[static_cast<size_t>(slot)] = EMPTY_SLOT;

    auto pick = [&random](const std::vector<std::string>& list) {
        return list[static_cast<size_t>(drawIndex(random, static_cast<int>(list.size())) - 1)];
    };
    for (int i = 1; i <= mates; ++i) s.GSquadFirstNames[static_cast<size_t>(i)] = pick(sources.firstNames);

    // No mate holds the top rank: a draw that reaches it falls back to the third from the top.
    const int ranks = static_cast<int>(sources.rankTitles.size());
    for (int i = 1; i <= mates; ++i) {
        int j = drawIndex(random, ranks) + quality.rankOffset;
        if (j >= ranks) j = ranks - 2;
        s.GSquadRanks[static_cast<size_t>(i)] = sources.rankTitles[static_cast<size_t>(j - 1)];
    }

    for (int i = 1; i <= mates; ++i) {
        std::string& name = s.GSquadLastNames[static_cast<size_t>(i)];
        for (int repeats = 0;;) {
            name = pick(sources.lastNames);
            const auto before = s.GSquadLastNames.begin() + 1;
            if (std::find(before, before + (i - 1), name) == before + (i - 1)) break;
            if (++repeats == SURNAME_REDRAWS) {
                log.error(" 20 Squadron surnames in a row identical!!");
                break;
            }
        }
    }

    int claims = quality.claims;
    int kills = quality.kills;
    for (int i = 1; i <= mates; ++i) {
        const auto at = static_cast<size_t>(i);
        s.GSquadRoster[at] = rosterLine({s.GSquadRanks[at], s.GSquadFirstNames[at], s.GSquadLastNames[at],
                                         std::to_string(claims), std::to_string(kills), std::string(IN_SERVICE)});
        claims = std::max(0, claims - drawDrop(random));
        kills = std::max(0, kills - drawDrop(random));
    }
}

bool GenerateSquadronRoster(AppContext& ctx) {
    SharedState& s = ctx.state;
    const RecordFileRequest request = pilotsFileRequest(s);
    RecordFileScan scan = scanRecordFileQuietly(ctx, request, [&s](const std::vector<std::string>& lines, int k) {
        if (k > MAX_SQUADRON_PILOTS)
            throw RecordFieldError("more than " + std::to_string(MAX_SQUADRON_PILOTS) + " pilots");
        const auto at = static_cast<size_t>(k);
        s.GSquadRanks[at] = lines[1];
        s.GSquadFirstNames[at] = lines[2];
        s.GSquadLastNames[at] = lines[3];
        return RecordStep::Next;
    });
    if (!scan.ok()) {
        reportRecordFileError(ctx, request, scan);
        return false;
    }

    const RosterQuality* quality = rosterQuality(s.GSquadronClass);
    if (!quality) {
        // Drawing without a size would leave another squadron's roster in place.
        reportSourceFailure(ctx, request, scan,
                            ReadError{request.path(), 0, "the squadron's quality \"" + s.GSquadronClass +
                                                             "\" is none of Elite, Good, Average and Poor"});
        return false;
    }
    Result<RosterSources> sources = readSources(s);
    if (!sources) {
        reportSourceFailure(ctx, request, scan, sources.error());
        return false;
    }
    drawSquadronMates(s, *quality, *sources, ctx.random, ctx.log);
    return true;
}

} // namespace qel
