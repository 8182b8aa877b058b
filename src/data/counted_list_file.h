#pragma once
// CountedListFile: a plain list, line 1 the number of items, then one item a
// line; lines after the counted items are not read. The squadron lists
// ("<nation><role>Squadrons.txt"), the name lists and the spawnable-aircraft
// lists use it.

#include <string>
#include <string_view>
#include <vector>

namespace qel {

enum class CountedListFault {
    None,
    Missing,   // the file could not be opened
    BadCount,  // line 1 is absent or not a 16-bit number
    Short,     // the file ends before `count` items
};

struct CountedList {
    CountedListFault fault = CountedListFault::None;
    std::string countText;           // line 1 as read
    int count = 0;                   // the number line 1 promises, -32768..32767
    std::vector<std::string> items;  // the items read, in order; at most max(count, 0)

    bool ok() const { return fault == CountedListFault::None; }
};

CountedList parseCountedList(std::string_view bytes);

// Reads `name` below the trusted `folder` ("\"-path, case-blind).
CountedList readCountedListFile(const std::string& folder, const std::string& name);

// "<nation><role>Squadrons.txt".
std::string squadronListFileName(std::string_view nation, std::string_view role);

// A nation's squadron list of one role, as the enlistment, the squadron
// history and the flight pickers all take it: at most
// SQUADRON_LIST_BUFFER_SIZE (200) names, and a list that promises more fails
// at the name after the last one taken.
struct SquadronList {
    std::string path;                // the campaign data folder and the file's name, for messages
    std::string countText;           // line 1 as read
    int count = 0;                   // the number line 1 promises
    std::vector<std::string> names;  // the names read, in order, at most 200
    int failedAt = -1;               // the name being read when the read failed, 0 the count line; -1 none

    bool ok() const { return failedAt < 0; }
};

SquadronList readSquadronList(const std::string& campaignDataDir, std::string_view nation, std::string_view role);

} // namespace qel
