/*
 * Expands a Craft, the few fields a test varies, into a full record and writes lists of them as
 * enciphered base or pack files. Nation and pack number give both the file name and the key seed,
 * so a test that wants an unreadable file writes it with another seed.
 */
#pragma once
// Aircraft files and packs built from records, enciphered with their own key
// seeds, for the tests of the aircraft readers.

#include "recording_list.h"
#include "squadron_data_fixture.h"

#include <array>
#include <string>
#include <vector>

namespace qel::test {

struct Craft {
    std::string model;
    std::string name;
    std::string ceiling = "18500";
    std::array<std::string, 3> speeds{"25", "38", "25"};
    std::string maxAces = "2";
    std::string payload1 = "Null";
    std::string payload2 = "null";
};

// 31 lines: 30 fields and "EOR".
inline Record aircraftRecord(const Craft& c) {
    Record r(31, "");
    auto set = [&](int k, std::string v) { r[static_cast<size_t>(k - 1)] = std::move(v); };
    set(1, c.model);
    set(2, "126");
    set(3, "300");
    set(4, c.ceiling);
    set(5, c.payload1);
    set(6, c.payload2);
    set(7, "1");
    set(10, c.name.empty() ? c.model : c.name);
    set(12, "6"), set(13, "1917"), set(15, "11"), set(16, "1918");
    set(17, "Fighter");
    set(18, c.maxAces);
    set(20, "Hispano-Suiza 8a, 200 hp");
    set(21, "1 Vickers, 1 Lewis");
    for (int i = 0; i < 3; ++i) set(22 + i, c.speeds[static_cast<size_t>(i)]);
    for (int k = 25; k <= 29; ++k) set(k, "NULL");
    set(31, "EOR");
    return r;
}

class AircraftDataTest : public SquadronDataTest {
protected:
    // Britain with pack 3 gives BritainAircraft_P3, and with pack 0 plain BritainAircraft.
    static std::string seedOf(const std::string& nation, int pack) {
        return nation + "Aircraft" + (pack > 0 ? "_P" + std::to_string(pack) : "");
    }
    // pack 0: the base file.
    void writeAircraft(const std::string& nation, int pack, const std::vector<Record>& records) {
        writeEnciphered(seedOf(nation, pack) + ".txt", recordFileText(records), seedOf(nation, pack));
    }
    std::string file(const std::string& nation, int pack = 0) const { return path(seedOf(nation, pack) + ".txt"); }

    struct Box {
        std::string text;
        BoxIcon icon;
        bool operator==(const Box&) const = default;
    };
    std::vector<Box> shownBoxes() const {
        std::vector<Box> shown;
        for (const auto& call : t.ui.calls)
            if (call.kind == "messageBox") shown.push_back({call.text, call.icon});
        return shown;
    }
};

} // namespace qel::test
