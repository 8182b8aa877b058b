/*
 * Finds the victory file of an ace and counts the victories in it up to a given day. The optional
 * shared-surname pair is read first and passed to the file search, which tries the pair's fixed
 * names before it matches by last name. Counting is separate: it works on bytes already read,
 * through a visitor that the record scanner calls for each record. A missing or damaged pair file
 * only costs a warning, while a damaged history gives no count at all.
 */
#include "data/kill_history.h"

#include "platform/codepage.h"
#include "platform/runtime_log.h"
#include "platform/text_match.h"
#include "platform/win_path.h"
#include "state/app_context.h"
#include "state/shared_state.h"

namespace qel {

namespace {

// Lines of the shared-surname record.
constexpr size_t PAIR_SURNAME = 1;
constexpr size_t PAIR_FIRST = 2;
constexpr size_t PAIR_SECOND = 3;
// The three names and the closing "EOR".
constexpr int PAIR_RECORD_LINES = 4;

constexpr std::string_view ACES_FOLDER = "Aces";

// The listing's own spelling of a fixed name, so that it opens on a file
// system that minds the case; the name itself when the folder lacks it.
std::string spelledAsListed(const std::vector<std::string>& listing, std::string_view name) {
    for (const std::string& listed : listing)
        if (equalsNoCase(listed, name)) return listed;
    // This name is then absent from the listing, which findKillHistory notices when it looks for
    // the matching entry and finds none.
    return std::string(name);
}

} // namespace

Result<SharedSurnameAces> parseSharedSurnameAces(std::string_view bytes, std::string_view source) {
    std::vector<std::string> lines;
    SharedSurnameAces pair;
    RecordFileScan scan = scanRecordFile(
        bytes, nullptr, EorCheck::EveryRecord, lines,
        [&pair](const std::vector<std::string>& record, int) {
            // Trimmed, so that a name made only of blanks becomes empty and is refused below.
            pair = {std::string(trim(record[PAIR_SURNAME])), std::string(trim(record[PAIR_FIRST])),
                    std::string(trim(record[PAIR_SECOND]))};
            // The first record ends the scan; later ones are not looked at.
            return RecordStep::Take;
        },
        PAIR_RECORD_LINES);
    // A scan fault is reported before the missing record, because it carries the line and the
    // detail of the damage.
    if (!scan.ok()) return ReadError{std::string(source), scan.faultLine, scan.detail};
    if (!scan.found) return ReadError{std::string(source), 0, "the file holds no record"};
    if (pair.surname.empty() || pair.firstOfPair.empty() || pair.secondOfPair.empty())
        return ReadError{std::string(source), 0, "a name of the pair is empty"};
    return pair;
}

std::optional<std::string> killHistoryName(const std::vector<std::string>& listing,
                                           const std::optional<SharedSurnameAces>& pair,
                                           std::string_view firstName, std::string_view lastName) {
    // Both names must match. An ace with the shared surname but another first name goes on to the
    // ordinary search; one whose first name contains both of the pair's gets the first file.
    if (pair && containsNoCase(lastName, pair->surname)) {
        if (containsNoCase(firstName, pair->firstOfPair)) return spelledAsListed(listing, KILL_HISTORY_FIRST_OF_PAIR);
        if (containsNoCase(firstName, pair->secondOfPair))
            return spelledAsListed(listing, KILL_HISTORY_SECOND_OF_PAIR);
    }
    // An empty text is part of every name, so without this the first kill file of the folder would
    // be returned.
    if (lastName.empty()) return std::nullopt;
    for (const std::string& name : listing)
        if (containsNoCase(name, ".txt") && containsNoCase(name, "Kill") && containsNoCase(name, lastName)) return name;
    return std::nullopt;
}

// The visitor keeps its own copy of the day but only a reference to `count`, which must outlive
// it. The count is zeroed here, when the visitor is made, and not at the start of a scan, so each
// scan needs a new visitor.
RecordVisitor victoriesUpTo(const DayMonthYear& today, int& count) {
    count = 0;
    return [today, &count](const std::vector<std::string>& lines, int) {
        auto date = dateFromLines(lines, KILL_DAY);
        if (!date) throw RecordFieldError("the date of a victory is not three whole numbers");
        // Month decides only within the same year, and day only within the same month. With today
        // 12 April 1917, 30 March 1917 is not later although 30 > 12, 12 April still counts, and
        // 13 April ends the count.
        const bool later = date->year != today.year     ? date->year > today.year
                           : date->month != today.month ? date->month > today.month
                                                        : date->day > today.day;
        // The records are meant to be in date order: the first later victory
        // ends the count even when a record after it is dated earlier.
        if (later) return RecordStep::Take;
        ++count;
        return RecordStep::Next;
    };
}

std::optional<int> countVictoriesUpTo(std::string_view bytes, const DayMonthYear& today) {
    std::vector<std::string> lines;
    int count = 0;
    // Whether a record was taken does not matter here: when no victory lies after `today`, the
    // visitor never takes one and the count covers the whole file.
    RecordFileScan scan =
        scanRecordFile(bytes, nullptr, KILL_HISTORY_EOR_CHECK, lines, victoriesUpTo(today, count),
                       KILL_HISTORY_MIN_LINES);
    // A count reached before the damage is dropped, so a partial number is not mistaken for the
    // ace's score.
    if (!scan.ok()) return std::nullopt;
    return count;
}

std::optional<SharedSurnameAces> readSharedSurnameAces(AppContext& ctx) {
    const std::string name = std::string(ACES_FOLDER) + "\\" + std::string(SHARED_SURNAME_FILE);
    const std::string path = ctx.state.GCampaignDataDir + name;
    auto bytes = readDataFileBytes(ctx.state.GCampaignDataDir, name);
    if (!bytes) {
        ctx.log.warning("Shared-surname aces file missing, every kill history is found by name: " + path);
        return std::nullopt;
    }
    Result<SharedSurnameAces> pair = parseSharedSurnameAces(*bytes, path);
    if (!pair) {
        ctx.log.warning("Shared-surname aces file unreadable, every kill history is found by name: " + path + ": " +
                        pair.error().message);
        return std::nullopt;
    }
    return *pair;
}

std::optional<std::filesystem::path> findKillHistory(const AppContext& ctx,
                                                     const std::optional<SharedSurnameAces>& pair,
                                                     std::string_view firstName, std::string_view lastName) {
    auto folder = WinPath::resolve(WinPath::native(ctx.state.GCampaignDataDir), ACES_FOLDER);
    if (!folder) return std::nullopt;
    // The file system's names are matched as the data's Windows-1252 bytes;
    // a name that is no UTF-8 already is taken as those bytes.
    const std::vector<std::string> native = WinPath::listFiles(*folder);
    // Entry i is the converted form of native[i]. The last loop relies on this, so neither list
    // may be sorted or filtered alone.
    std::vector<std::string> listing;
    listing.reserve(native.size());
    for (const std::string& name : native) listing.push_back(utf8ToWin1252OrLatin1(name));
    auto name = killHistoryName(listing, pair, firstName, lastName);
    if (!name) return std::nullopt;
    // Goes back from the converted name to the file system's own spelling, since the path must be
    // built from the latter to open the file.
    for (size_t i = 0; i < listing.size(); ++i)
        if (listing[i] == *name) return *folder / native[i];
    // A fixed name the folder lacks: it is not there to open.
    return std::nullopt;
}

} // namespace qel
