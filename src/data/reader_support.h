#pragma once
// What the data-file readers share beyond the record-file protocol: the
// error boxes of readers whose messages differ from the standard report;
// dates, regions and empty ace slots.

#include "data/record_file_read.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qel {

struct AppContext;
struct SharedState;

// The boxes of a reader's error report, in the shapes the readers use:
//   1 (critical)  head + the line last compared with "EOR" + middle + record number
//   2             path + " Total Records: " + count text + " Lines Per Record: " + GReadLine
//   3             fatal + path + " - suggest re-installing QEL", when `fatal` is not empty
// and one "!!" line to the runtime log. Sets no flag.
struct ErrorBoxes {
    std::string head;
    std::string middle = " Record Number ";
    std::string fatal;
};
void showErrorBoxes(AppContext& ctx, const ErrorBoxes& boxes, const std::string& path, const RecordFileScan& scan);

// "Flanders" for the region "North", which stands for it; any other region as it is.
std::string sectorOfRegion(std::string_view region);

// A date of the data files (three whole numbers).
struct DayMonthYear {
    int day = 0;
    int month = 0;
    int year = 0;
};

// True when `date` lies after the campaign date (GDay, GMonth, GYear),
// compared year first, then month, then day; today is not after today.
bool isAfterCampaignDate(const SharedState& s, const DayMonthYear& date);

// Lines `first`, `first` + 1 and `first` + 2 of a record as day, month and
// year; nothing when one of them is not a whole number in range.
std::optional<DayMonthYear> dateFromLines(const std::vector<std::string>& lines, size_t first);

// An empty ace slot: no key, "NULL" or "Null".
bool isEmptyAceKey(std::string_view key);

} // namespace qel
