/*
 * Reads lists whose first line promises how many items follow, and keeps what could be read
 * together with the kind of fault. The file reader only adds the missing-file case to the parser,
 * which works on bytes alone. The squadron reader builds on both: it caps the names and turns the
 * fault into the position of the name at which reading stopped.
 */
#include "data/counted_list_file.h"

#include "data/data_file_scan.h"
#include "platform/text_file.h"
#include "state/mission_setup_state.h"
#include "state/vb.h"

#include <algorithm>

namespace qel {

CountedList parseCountedList(std::string_view bytes) {
    CountedList list;
    std::vector<std::string> lines = splitLines(bytes);
    if (lines.empty()) {
        list.fault = CountedListFault::BadCount;
        return list;
    }
    list.countText = lines[0];
    auto count = vb::CInt(lines[0]);
    if (!count) {
        list.fault = CountedListFault::BadCount;
        return list;
    }
    list.count = *count;
    // A negative count asks for no items and is no fault; `count` still keeps the negative number.
    const size_t wanted = list.count > 0 ? static_cast<size_t>(list.count) : 0;
    const size_t available = lines.size() - 1;
    // Takes the smaller of promised and present, so the copy cannot run past the last line. A
    // count of 5 with three lines after it gives three items and Short.
    list.items.assign(lines.begin() + 1, lines.begin() + 1 + static_cast<long>(std::min(wanted, available)));
    if (available < wanted) list.fault = CountedListFault::Short;
    return list;
}

CountedList readCountedListFile(const std::string& folder, const std::string& name) {
    auto bytes = readDataFileBytes(folder, name);
    if (!bytes) {
        CountedList list;
        list.fault = CountedListFault::Missing;
        return list;
    }
    return parseCountedList(*bytes);
}

std::string squadronListFileName(std::string_view nation, std::string_view role) {
    std::string name(nation);
    name += role;
    name += "Squadrons.txt";
    return name;
}

SquadronList readSquadronList(const std::string& campaignDataDir, std::string_view nation, std::string_view role) {
    const std::string name = squadronListFileName(nation, role);
    CountedList file = readCountedListFile(campaignDataDir, name);
    SquadronList list;
    // Joined without a separator, so `campaignDataDir` must already end in one.
    list.path = campaignDataDir + name;
    list.countText = std::move(file.countText);
    list.count = file.count;
    const size_t kept = std::min(file.items.size(), static_cast<size_t>(SQUADRON_LIST_BUFFER_SIZE));
    list.names.assign(std::make_move_iterator(file.items.begin()),
                      std::make_move_iterator(file.items.begin() + static_cast<long>(kept)));
    // Names count from 1 here, leaving 0 for the count line. A list promising 150 names but
    // holding 120 fails at 121; one promising and holding 250 keeps 200 and fails at 201.
    if (file.fault == CountedListFault::Missing || file.fault == CountedListFault::BadCount)
        list.failedAt = 0;
    else if (file.fault == CountedListFault::Short || file.count > SQUADRON_LIST_BUFFER_SIZE)
        list.failedAt = static_cast<int>(kept) + 1;
    return list;
}

} // namespace qel
