#pragma once
// The files a new pilot's roster is drawn from, for No. 56 Squadron of
// Britain: its pilots file, the nation's name lists and its rank file.

#include "enlist_fixture.h"

#include "platform/text_file.h"

#include <cmath>

namespace qel::test {

inline const std::vector<std::string> BRITISH_RANKS{"Sergeant",  "Flight Sergeant", "2nd Lieutenant", "Lieutenant",
                                                    "Captain",   "Major",           "Lieutenant Colonel"};

inline std::string rankFileText(const std::vector<std::string>& titles) {
    std::vector<Record> records;
    for (const std::string& title : titles) records.push_back({title, title.substr(0, 3), "EOR"});
    return recordFileText(records);
}

inline std::string nameListText(const std::vector<std::string>& names) {
    std::vector<std::string> lines{std::to_string(names.size())};
    lines.insert(lines.end(), names.begin(), names.end());
    return joinCrlf(lines);
}

// `pilots` records of the squadron's pilots file, named "First<k>" "Last<k>".
inline std::string pilotsFileText(int pilots) {
    std::vector<Record> records;
    for (int k = 1; k <= pilots; ++k)
        records.push_back({"Captain", "First" + std::to_string(k), "Last" + std::to_string(k), "-", "EOR"});
    return recordFileText(records);
}

// `n` draws spread over [0, 1) without a short cycle (the golden ratio's
// multiples), so that every name of a list can come up.
inline std::vector<float> spreadDraws(int n = 211) {
    std::vector<float> draws;
    for (int k = 1; k <= n; ++k) draws.push_back(static_cast<float>(std::fmod(k * 0.6180339887, 1.0)));
    return draws;
}

class RosterTest : public EnlistTest {
protected:
    void SetUp() override {
        EnlistTest::SetUp();
        t.random.script(spreadDraws());
        SharedState& s = t.state;
        s.GPlayerNation = "Britain";
        s.GPlayerSquadron = "56Sqn";
        s.GSquadronClass = "Elite";
        s.QELAddPilotMembers.SquadronPilotsFile = "Rosters\\56Sqn";
        writePlain("Rosters/56Sqn.txt", pilotsFileText(3));
        writePlain("BritainFirstNames.txt", nameListText({"Arthur", "Albert", "Cecil", "Edward"}));
        writePlain("BritainLastNames.txt",
                   nameListText({"Bowman", "Crowe", "Maybery", "Hoidge", "Muspratt", "Jardine", "Meintjes", "Knaggs",
                                 "Melville", "Kay", "Leach", "Fielding", "Turnbull", "Coote", "Bell", "Lloyd",
                                 "Marson", "Toogood", "Wilkinson", "Rhodes"}));
        writePlain("Pilots/BritainRanks.txt", rankFileText(BRITISH_RANKS));
    }
};

} // namespace qel::test
