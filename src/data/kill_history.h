#pragma once
// The victories of one ace: a plain record file in the campaign data's
// "Aces\" folder, one record a victory, in date order:
//   1 not read   2/3/4 day, month, year   5 the victim   6 not read
//   7 notes      L "EOR"
// A history is found by the ace's last name in its file name. Two aces who
// share a surname would find each other's file, so they have fixed files
// instead (KTAKill.txt and KTBKill.txt); which two they are is the install's
// own word, in the shared-surname file beside the histories.

#include "data/record_file.h"
#include "data/reader_support.h"
#include "platform/result.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qel {

struct AppContext;

// Lines of a victory record, counted from 1.
inline constexpr size_t KILL_DAY = 2;  // then month and year
inline constexpr size_t KILL_VICTIM = 5;
inline constexpr size_t KILL_NOTES = 7;

inline constexpr std::string_view KILL_HISTORY_FIRST_OF_PAIR = "KTAKill.txt";
inline constexpr std::string_view KILL_HISTORY_SECOND_OF_PAIR = "KTBKill.txt";
// In "Aces\": a record file of one record: the shared surname, the first name
// of the ace of KTAKill.txt, the first name of the ace of KTBKill.txt, "EOR".
inline constexpr std::string_view SHARED_SURNAME_FILE = "SharedSurnameAces.txt";

// The two aces whose histories have fixed names. Names are Windows-1252 bytes
// and match as parts of an ace's names, letter case ignored.
struct SharedSurnameAces {
    std::string surname;
    std::string firstOfPair;   // his history is KTAKill.txt
    std::string secondOfPair;  // his history is KTBKill.txt
};

// Parses the shared-surname file; an empty name is an error, since it would
// match every ace.
Result<SharedSurnameAces> parseSharedSurnameAces(std::string_view bytes, std::string_view source);

// The history file of an ace among `listing` (the names of the "Aces\"
// folder, Windows-1252, in case-blind sorted order, so that the first match
// is the same on every machine): the pair's fixed file when the names are
// the pair's, else the first name holding ".txt", "Kill" and the last name,
// letter case ignored. Nothing when there is none (an empty last name finds
// none). The fixed names are given in the listing's spelling when it has them.
std::optional<std::string> killHistoryName(const std::vector<std::string>& listing,
                                           const std::optional<SharedSurnameAces>& pair,
                                           std::string_view firstName, std::string_view lastName);

// A visitor that counts the victories up to and including `today` into
// `count` and stops at the first one after it, whatever the records after
// that say. A date that is not three whole numbers fails the reading.
RecordVisitor victoriesUpTo(const DayMonthYear& today, int& count);

// The record-file layout a history is read with: every record must end in
// "EOR" before its date is taken, and must reach its year.
inline constexpr EorCheck KILL_HISTORY_EOR_CHECK = EorCheck::EveryRecord;
inline constexpr int KILL_HISTORY_MIN_LINES = static_cast<int>(KILL_DAY) + 3;

// The victories of a history up to and including `today`; nothing when the
// file is damaged before the count ends.
std::optional<int> countVictoriesUpTo(std::string_view bytes, const DayMonthYear& today);

// The install's shared-surname pair; nothing (with a "??" line) when its
// file is missing or damaged, so that every ace is found by his name.
std::optional<SharedSurnameAces> readSharedSurnameAces(AppContext& ctx);

// The history file of an ace in the install's "Aces\" folder (see
// killHistoryName); nothing when there is none or the folder is missing.
std::optional<std::filesystem::path> findKillHistory(const AppContext& ctx,
                                                     const std::optional<SharedSurnameAces>& pair,
                                                     std::string_view firstName, std::string_view lastName);

} // namespace qel
