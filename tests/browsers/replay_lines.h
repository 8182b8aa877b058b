#pragma once
// Event-record lines for the replay's tests, made by code: each kind with the
// fields the replay reads filled with plain values that a test may override.

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qel::test {

// Two positions a little apart near Arras.
inline const std::string LAT = "N50*18'0";
inline const std::string LON = "E2*46'0";
inline const std::string LAT2 = "N50*19'30";
inline const std::string LON2 = "E2*48'0";

using FieldSet = std::initializer_list<std::pair<size_t, std::string>>;

// The fields joined with ";", `set` written over them (growing the line with "0").
inline std::string joinFields(std::vector<std::string> fields, FieldSet set) {
    for (const auto& [k, value] : set) {
        if (k >= fields.size()) fields.resize(k + 1, "0");
        fields[k] = value;
    }
    std::string line;
    for (size_t k = 0; k < fields.size(); ++k) line += (k ? ";" : "") + fields[k];
    return line;
}

// A line of `count` fields, "0" in each, with `kind` in [1] and `set` over it.
inline std::string recordLine(std::string_view kind, size_t count, FieldSet set = {}) {
    std::vector<std::string> fields(count, "0");
    if (count > 1) fields[1] = std::string(kind);
    return joinFields(std::move(fields), set);
}

// A "Periodic" fix of the player (17 fields).
struct Fix {
    double seconds = 600;
    std::string lat = LAT, lon = LON;
    std::string altMetres = "1000";
    std::string speed = "50";  // metres per second
    int gun1 = 500, gun2 = 500, fuel = 80, damage = 0;
    std::string id = "0x1A2B";
    std::string craft = "SE5a";
};
inline std::string periodic(const Fix& f) {
    return recordLine("Periodic", 17,
                      {{2, std::to_string(f.seconds)}, {3, f.id}, {4, f.craft}, {5, f.lat}, {6, f.lon}, {7, f.altMetres},
                       {12, f.speed}, {13, std::to_string(f.gun1)}, {14, std::to_string(f.gun2)},
                       {15, std::to_string(f.fuel)}, {16, std::to_string(f.damage)}});
}

// A hit line of 16 fields: the one hit in [4] to [9], the attacker in [10] to [15].
inline std::string hitLine(std::string_view kind, std::string_view side, FieldSet set = {}) {
    return joinFields({"0", std::string(kind), std::string(side), "0", "0401B001", "Albatros D.III", LAT, LON, "1000",
                       "150", "1A2B", "SE5a", LAT2, LON2, "1100", "120"},
                      set);
}

// A kill notice of 19 fields.
inline std::string killNotice(std::string_view id, std::string_view name, const std::string& lat = LAT,
                              const std::string& lon = LON) {
    return recordLine("MSG_KILLED_0026", 19, {{3, std::string(id)}, {4, std::string(name)}, {5, lat}, {6, lon}});
}

inline std::string missionEnded(int damage) { return recordLine("MissionEnded", 17, {{16, std::to_string(damage)}}); }

} // namespace qel::test
