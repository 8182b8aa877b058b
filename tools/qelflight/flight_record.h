#pragma once
// The event record "qelData.dat" a flight of the stand-in leaves: what the
// simulator would have logged of the same flight, worth replaying. The
// player's fixes follow the route he flew with his rounds, fuel and damage;
// the fighting at the middle of the flight gives gun hits both ways and
// between others, a kill notice and an air kill for every kill credited; an
// attack with rockets or bombs hits its target; the flight ends as its
// outcome says. Kills, the last fix, the rounds fired and the damage agree
// with the pilot's counters and the final position the stand-in writes.

#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace qel::flight {

// The player's aircraft in the record: "0x1A2B" in the fixes, "1A2B" in the
// hit lines, "04011A2B" in a kill notice; the other aircraft and objects
// carry the record's "0401" before their number everywhere.
inline constexpr std::string_view RECORD_PLAYER_ID = "1A2B";

enum class Payload { None, Rockets, Bombs };

struct FlownPoint {
    std::string lat;   // position texts
    std::string lon;
    double latDeg = 0;
    double lonDeg = 0;
    double seconds = 0;  // flight time when the player was there
    double speed = 0;    // metres per second on the leg that ends here
    int alt = 0;         // metres
};

struct FlightStory {
    std::string playerType;
    std::vector<std::string> wingmanTypes;  // the player's flight, the player left out
    std::vector<std::string> enemyTypes;    // at least one
    Payload payload = Payload::None;
    std::vector<FlownPoint> route;          // the waypoints flown, the first at 0 s
    FlownPoint end;                         // where and when the flight ended (as the final position says)
    bool atRest = false;                    // landed: the last fix has no speed
    int airKills = 0;
    int groundKills = 0;
    int roundsFired = 0;                    // both guns together
    int damage = 0;                         // 0..5 at the end
    bool crashes = false;
    bool bailsOut = false;
    bool dies = false;
    std::string_view endWord;               // of "MSG_MISSION_ENDED"
};

// The record's lines in the order of their times.
std::vector<std::string> flightRecordLines(const FlightStory& story, std::mt19937& random);

} // namespace qel::flight
