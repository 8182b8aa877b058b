/*
 * Turns a FlightStory into the semicolon-separated lines of a flight record. plan() runs before
 * the other event steps and fixes the clashes, the rounds, the fuel and the damage; the position
 * fixes and the hit lines both draw on that plan, so they agree with each other. Each step adds
 * lines with a time, in no overall order, and write() sorts them at the end. Random numbers come
 * from the caller's generator in call order, so moving a draw changes the record for a given seed.
 * The route needs at least one point, and a clash with an aircraft needs at least one enemy type.
 */
#include "flight_record.h"

#include "data/lat_long_text.h"
#include "state/vb.h"

#include <algorithm>
#include <cmath>

namespace qel::flight {

namespace {

// A fix at most this often along a leg, as the simulator writes them.
constexpr double FIX_EVERY_SECONDS = 90;
// Rounds each gun carries at least.
constexpr int GUN_ROUNDS = 500;
// How far apart the aircraft of a fight are, in degrees (some 150 m).
constexpr double FIGHT_SPREAD = 0.0015;

// Two decimals at most, with the point passed explicitly as the decimal sign.
std::string number(double value) { return vb::decimalText(vb::roundTo(value, 2), '.'); }
std::string whole(long value) { return std::to_string(value); }
std::string latText(double degrees) { return writeLatLongText(degrees, LatLongAxis::Latitude, '.'); }
std::string lonText(double degrees) { return writeLatLongText(degrees, LatLongAxis::Longitude, '.'); }

// Joins the parts with ";" and pads with "0" fields up to `fieldCount`. A longer list is not cut.
// killNotice passes 7 parts and asks for 19, so 12 zeros follow.
std::string join(std::initializer_list<std::string> parts, size_t fieldCount = 0) {
    std::string line;
    size_t count = 0;
    for (const std::string& part : parts) {
        if (count++) line += ';';
        line += part;
    }
    for (; count < fieldCount; ++count) line += ";0";
    return line;
}

struct Place {
    double lat = 0;
    double lon = 0;
    int alt = 0;
};

// One side of a hit line: who, what and where.
struct Party {
    std::string id;
    std::string name;
    Place at;
    double metresFromPlayer = 0;
};

class RecordWriter {
public:
    // Both arguments are kept by reference and must outlive the writer.
    RecordWriter(const FlightStory& story, std::mt19937& random) : s(story), m_random(random) {}

    std::vector<std::string> write() {
        startLines();
        plan();
        track();
        fights();
        attack();
        ending();
        // The sort must be stable: several lines share a time, and they have to stay in the order
        // they were added, such as the start lines before the first fix at 0.
        std::stable_sort(m_lines.begin(), m_lines.end(), [](const Timed& a, const Timed& b) { return a.time < b.time; });
        std::vector<std::string> lines;
        // The texts are moved out, so a writer is good for one call of write().
        for (Timed& line : m_lines) lines.push_back(std::move(line.text));
        return lines;
    }

private:
    struct Timed {
        double time;
        std::string text;
    };
    // One clash with an enemy aircraft (or a balloon shot by guns) at the
    // middle of the flight: the player fires a burst of both guns.
    struct Clash {
        double time = 0;
        Party enemy;
        bool killed = false;     // credited: an air kill or a ground kill
        bool ground = false;     // a balloon, not an aircraft
        bool hitsPlayer = false;
        int burst1 = 0;          // rounds of each gun
        int burst2 = 0;
    };

    // Gives 0 to below - 1. A limit under 1 counts as 1 and yields 0, which avoids a division by
    // zero.
    int draw(int below) { return static_cast<int>(m_random() % static_cast<unsigned>(std::max(below, 1))); }

    void add(double time, std::string text) { m_lines.push_back({time, std::move(text)}); }

    std::string playerInHits() const { return std::string(RECORD_PLAYER_ID); }

    // The player's place at `time`, on the route flown.
    Place playerAt(double time) const {
        // Interpolates linearly on the leg that contains `time`: between 0 s at altitude 0 and 100
        // s at altitude 1000, 25 s gives 250. Times before the first point give that point; times
        // after the last one give the end place at once, without a glide towards it.
        const std::vector<FlownPoint>& r = s.route;
        if (time <= r.front().seconds) return {r.front().latDeg, r.front().lonDeg, r.front().alt};
        for (size_t k = 1; k < r.size(); ++k) {
            if (time > r[k].seconds) continue;
            const double span = r[k].seconds - r[k - 1].seconds;
            const double f = span > 0 ? (time - r[k - 1].seconds) / span : 1;
            return {r[k - 1].latDeg + f * (r[k].latDeg - r[k - 1].latDeg),
                    r[k - 1].lonDeg + f * (r[k].lonDeg - r[k - 1].lonDeg),
                    static_cast<int>(std::lround(r[k - 1].alt + f * (r[k].alt - r[k - 1].alt)))};
        }
        return {s.end.latDeg, s.end.lonDeg, s.end.alt};
    }
    // A leg has the speed of its end point throughout, as in track(); it is not interpolated.
    double speedAt(double time) const {
        for (size_t k = 1; k < s.route.size(); ++k)
            if (time <= s.route[k].seconds) return s.route[k].speed;
        return s.route.back().speed;
    }

    void startLines() {
        add(0, join({"0", "TITLES", s.playerType}));
        add(0, join({"0", "MSG_NEW_FORMATION", "0"}));
        // The simulator starts the mission, restarts it once the player is
        // seated, and fixes his position.
        add(0, join({"0", "MSG_STARTUP_000B"}));
        add(0, join({"0", "MSG_STARTUP_000D"}));
        add(0, join({"0", "MSG_STARTUP_000B"}));
    }

    // The fights and the damage they leave, before the fixes that show them.
    void plan() {
        // The fights take place on the leg after the middle point: with 5 points that is index 2
        // to 3. If the middle point is also the last, the leg runs to the end of the flight. The
        // lower bound of from + 1 keeps the window positive on a short leg.
        const size_t last = s.route.size() - 1;
        const size_t middle = last / 2;
        const double from = s.route[middle].seconds + 20;
        const double to = std::max(from + 1, (middle < last ? s.route[middle + 1].seconds : s.end.seconds) - 5);
        // An odd round goes to the first gun: 301 become 151 and 150.
        m_fireGun1 = (s.roundsFired + 1) / 2;
        m_fireGun2 = s.roundsFired / 2;
        // Each gun starts with at least 50 rounds more than it fires, so the counts in the fixes
        // cannot fall below zero.
        m_start1 = std::max(GUN_ROUNDS, m_fireGun1 + 50 + draw(100));
        m_start2 = std::max(GUN_ROUNDS, m_fireGun2 + 50 + draw(100));
        m_fuelAtEnd = 20 + draw(50);

        // With rockets or bombs, attack() credits the ground kills, and counting them here too
        // would report them twice.
        const int gunGroundKills = s.payload == Payload::None ? s.groundKills : 0;
        // There is at least one clash even without a kill; it is then with a foe that gets away.
        // Later code relies on the list not being empty.
        const int clashes = std::max(1, s.airKills + gunGroundKills);
        const double step = (to - from) / clashes;
        for (int k = 0; k < clashes; ++k) {
            Clash clash;
            clash.time = from + step * k;
            // Air kills take the first places and balloons the ones after them. With 2 air kills
            // and 1 balloon, only k = 2 is on the ground.
            clash.ground = k >= s.airKills && k < s.airKills + gunGroundKills;
            clash.killed = k < s.airKills + gunGroundKills;
            const Place player = playerAt(clash.time);
            if (clash.ground) {
                clash.enemy = {"0401C00" + whole(k - s.airKills + 1), "BU Observation Balloon",
                               {player.lat + FIGHT_SPREAD, player.lon, std::max(0, player.alt - 200)}, 0};
            } else {
                // The types are used in turn and start again when there are more clashes than
                // types.
                const std::string& type = s.enemyTypes[static_cast<size_t>(k) % s.enemyTypes.size()];
                // A kill has the number of its place in the line; a foe that got away one past them.
                clash.enemy = {"0401B" + std::string(clash.killed ? "00" : "10") + whole(k + 1), type,
                               {player.lat + FIGHT_SPREAD * (k % 2 ? -1 : 1), player.lon + FIGHT_SPREAD, player.alt + 50}, 0};
            }
            clash.enemy.metresFromPlayer = 80 + draw(200);
            // The last clash takes the remainder, so the bursts add up to the rounds fired: 151
            // over 3 clashes are 50, 50 and 51.
            clash.burst1 = m_fireGun1 / clashes + (k == clashes - 1 ? m_fireGun1 % clashes : 0);
            clash.burst2 = m_fireGun2 / clashes + (k == clashes - 1 ? m_fireGun2 % clashes : 0);
            // Only the first clash can hit the player, and only if the story leaves him damaged.
            clash.hitsPlayer = k == 0 && s.damage > 0 && !clash.ground;
            m_clashes.push_back(clash);
        }
        // A hit in the fight leaves its mark; the worst comes at the end.
        m_fightDamage = std::min(s.damage, 2);
        m_damageFrom = m_clashes.front().time;
    }

    // Works out rounds, fuel and damage for any time, so fixes may be added in any order. Fuel
    // falls in a straight line from 100: with 40 left at 1000 s, the fix at 500 s shows 70. The
    // end time must be above zero because the fuel share divides by it. Damage goes from none to
    // the fight's share after the first clash, and to the full value only at the end.
    void fix(double time, const Place& at, double speed) {
        int left1 = m_start1, left2 = m_start2;
        for (const Clash& clash : m_clashes)
            if (clash.time < time) {
                left1 -= clash.burst1;
                left2 -= clash.burst2;
            }
        const bool atEnd = time >= s.end.seconds;
        const int damage = atEnd ? s.damage : time > m_damageFrom ? m_fightDamage : 0;
        const int fuel = static_cast<int>(std::lround(100 - (100 - m_fuelAtEnd) * time / s.end.seconds));
        add(time, join({number(time), "Periodic", number(time), "0x" + playerInHits(), s.playerType, latText(at.lat),
                        lonText(at.lon), whole(at.alt), "0", "0", "0", "0", number(speed), whole(left1), whole(left2),
                        whole(fuel), whole(damage)}));
    }

    void track() {
        const std::vector<FlownPoint>& r = s.route;
        fix(0, {r.front().latDeg, r.front().lonDeg, r.front().alt}, 0);
        for (size_t k = 1; k < r.size(); ++k) {
            const double span = r[k].seconds - r[k - 1].seconds;
            if (span <= 0) continue;  // a waypoint again where the last one was
            // Rounding up keeps the gaps within the limit, and the last step lands on the
            // waypoint: a leg of 200 s gets 3 steps of about 67 s.
            const int steps = std::max(1, static_cast<int>(std::ceil(span / FIX_EVERY_SECONDS)));
            for (int j = 1; j <= steps; ++j) {
                const double time = r[k - 1].seconds + span * j / steps;
                fix(time, playerAt(time), r[k].speed);
            }
        }
        // A fix right after each clash shows the rounds it cost.
        for (const Clash& clash : m_clashes) fix(clash.time + 6, playerAt(clash.time + 6), speedAt(clash.time));
        // Its time equals the end time, which is what makes fix() report the full damage.
        fix(s.end.seconds, {s.end.latDeg, s.end.lonDeg, s.end.alt}, s.atRest ? 0 : s.end.speed);
    }

    // The party that was hit comes first and the one that fired second, whichever of them is the
    // player.
    void hit(double time, std::string_view kind, std::string_view side, const Party& hit, const Party& by) {
        add(time, join({number(time), std::string(kind), std::string(side), "0", hit.id, hit.name, latText(hit.at.lat),
                        lonText(hit.at.lon), whole(hit.at.alt), whole(std::lround(hit.metresFromPlayer)), by.id, by.name,
                        latText(by.at.lat), lonText(by.at.lon), whole(by.at.alt),
                        whole(std::lround(by.metresFromPlayer))}));
    }

    void killNotice(double time, const std::string& id, const std::string& name, const Place& at) {
        add(time, join({number(time), "MSG_KILLED_0026", "0", id, name, latText(at.lat), lonText(at.lon)}, 19));
    }

    Party player(double time) const { return {playerInHits(), s.playerType, playerAt(time), 0}; }

    void fights() {
        // The first clash is at least 20 s after the middle point, so the sighting still falls
        // after that point.
        add(m_clashes.front().time - 10, join({number(m_clashes.front().time - 10), "MSG_RADIO_XMIT", "Enemy aircraft sighted"}));
        int wingman = 0;
        for (const Clash& clash : m_clashes) {
            const double t = clash.time;
            const Party me = player(t);
            // Bursts on one foe: the replay says them once.
            hit(t, "CMissionEventRoundHit", "PlayerHitTarget", clash.enemy, me);
            hit(t + 1, "CMissionEventRoundHit", "PlayerHitTarget", clash.enemy, me);
            Party closer = clash.enemy;
            // The planned distance is 80 to 279 m, so half of it is at least 40; the floor matters
            // only if that range is lowered.
            closer.metresFromPlayer = std::max(20.0, closer.metresFromPlayer / 2);
            hit(t + 2, "CMissionEventRoundHit", "PlayerHitTarget", closer, me);
            if (clash.killed && clash.ground) {
                add(t + 3, join({number(t + 3), "CMissionEventGroundKill", "0", playerInHits(), s.playerType, clash.enemy.name}));
                killNotice(t + 3, clash.enemy.id, clash.enemy.name, clash.enemy.at);
            } else if (clash.killed) {
                // The credit and the notice share a time; the stable sort keeps the credit first.
                add(t + 3, join({number(t + 3), "CMissionEventAirKill", "0", playerInHits(), s.playerType, clash.enemy.name}));
                killNotice(t + 3, clash.enemy.id, clash.enemy.name, clash.enemy.at);
            }
            if (clash.hitsPlayer) {
                Party attacker = clash.enemy;
                // The attacker gets an id of its own, apart from the foe the player fired at,
                // though type and place are the same.
                attacker.id = "0401B2" + whole(++m_attackers) + "0";
                attacker.metresFromPlayer = 60 + draw(120);
                // The roles are swapped here: the player is the party hit.
                hit(t + 4, "CMissionEventRoundHit", "PlayerIsHit", me, attacker);
                hit(t + 4.5, "CMissionEventRoundHit", "PlayerIsHit", me, attacker);
            }
            if (!s.wingmanTypes.empty() && !clash.ground) {
                // A wingman has a go at another foe, and is hit back.
                ++wingman;
                // `wingman` is already counted up, so the first one takes index 0; the types
                // repeat when they run out.
                const std::string& type = s.wingmanTypes[static_cast<size_t>(wingman - 1) % s.wingmanTypes.size()];
                Party mate{"0401A00" + whole(wingman), type,
                           {me.at.lat - FIGHT_SPREAD, me.at.lon - FIGHT_SPREAD, me.at.alt - 30}, 150.0 + draw(150)};
                Party foe{"0401B30" + whole(wingman), clash.enemy.name,
                          {me.at.lat - 2 * FIGHT_SPREAD, me.at.lon, me.at.alt + 20}, 250.0 + draw(200)};
                hit(t + 5, "CMissionEventRoundHit", "AIhitAI", foe, mate);
                hit(t + 5.5, "CMissionEventRoundHit", "AIHitAI", mate, foe);
            }
        }
    }

    // Rockets or bombs on the target, at the middle of the flight before the fight.
    void attack() {
        if (s.payload == Payload::None) return;
        // All of this comes before the first clash: with the middle point at 300 s, bombs drop at
        // 310, hit at 318 and are credited at 319, and the clash follows at 320.
        const size_t at = (s.route.size() - 1) / 2;
        const double t = s.route[at].seconds + 10;
        const Party me = player(t);
        const bool rockets = s.payload == Payload::Rockets;
        const std::string target = rockets ? "BU Observation Balloon" : "BU Railway Station";
        // The balloon hangs 100 below the player but never under 0; the station is at altitude 0.
        Party aim{"0401C101", target, {me.at.lat + FIGHT_SPREAD, me.at.lon, rockets ? std::max(0, me.at.alt - 100) : 0},
                  rockets ? 200.0 : 600.0};
        if (rockets) {
            add(t, join({number(t), "CMissionEventRocketFired", "0", playerInHits(), s.playerType, latText(me.at.lat),
                         lonText(me.at.lon), whole(me.at.alt)}));
            hit(t + 2, "CMissionEventRocketHit", "PlayerHitTarget", aim, me);
        } else {
            add(t, join({number(t), "CMissionEventBombDropped", "0", playerInHits(), s.playerType}));
            hit(t + 8, "CMissionEventBombHit", "PlayerHitTarget", aim, me);
        }
        // The attack is what the ground kills credit.
        for (int k = 1; k <= s.groundKills; ++k) {
            // Each kill gets a different id through `k`: 0401C111, then 0401C121.
            const std::string id = "0401C1" + whole(k) + "1";
            add(t + 9, join({number(t + 9), "CMissionEventGroundKill", "0", playerInHits(), s.playerType, target}));
            killNotice(t + 9, id, target, aim.at);
        }
    }

    void ending() {
        // All these lines share the end time, so they appear in the order they are added here,
        // after the final fix. Bailing out takes precedence over a crash landing.
        const double t = s.end.seconds;
        if (s.bailsOut) add(t, join({number(t), "CMissionEventBailedOut", "0", playerInHits(), s.playerType}));
        else if (s.crashes) add(t, join({number(t), "CMissionEventCrashLanded", "0", playerInHits(), s.playerType}));
        // The player's id carries the prefix 0401 here, while hit lines use it bare and fixes put
        // 0x before it.
        if (s.dies) killNotice(t, "0401" + playerInHits(), s.playerType, {s.end.latDeg, s.end.lonDeg, s.end.alt});
        add(t, join({number(t), "MSG_MISSION_ENDED", std::string(s.endWord)}));
        // The 8 parts are padded to 16, which makes the damage the 17th field, the same place it
        // has in a fix.
        add(t, join({number(t), "MissionEnded", "0", playerInHits(), s.playerType, s.end.lat, s.end.lon, whole(s.end.alt)}, 16) +
                   ";" + whole(s.damage));
    }

    const FlightStory& s;
    std::mt19937& m_random;
    std::vector<Timed> m_lines;
    std::vector<Clash> m_clashes;
    // plan() sets these values; fix() would work from the defaults if it ran earlier.
    int m_fireGun1 = 0, m_fireGun2 = 0;
    int m_start1 = GUN_ROUNDS, m_start2 = GUN_ROUNDS;
    int m_fuelAtEnd = 50;
    int m_fightDamage = 0;
    double m_damageFrom = 0;
    int m_attackers = 0;
};

} // namespace

// The generator moves on with each call, so a second call with the same story can give other ids,
// distances and fuel only as far as they are drawn.
std::vector<std::string> flightRecordLines(const FlightStory& story, std::mt19937& random) {
    return RecordWriter(story, random).write();
}

} // namespace qel::flight
