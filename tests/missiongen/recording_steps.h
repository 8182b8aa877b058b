/*
 * A test double for the mission-building interface: the overridden steps pass their own name to
 * one private function, which logs it and then runs whatever action a test has attached to that
 * name. Tests attach actions before they drive the code under test and look at the log afterwards.
 */
#pragma once
// Mission steps that record the order they are called in and do what a test
// gives them to do; by default only the spawn facilities open their block.

#include "data/mission_brief_state.h"
#include "missiongen/mission_file_lines.h"
#include "missiongen/mission_generator_state.h"
#include "missiongen/mission_steps.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace qel::test {

class RecordingSteps : public MissionSteps {
public:
    RecordingSteps(MissionBriefState& brief, MissionGeneratorState& generator) {
        // Both objects are captured by reference, so they must outlive this one.
        on("BuildSpawnFacilities", [&brief, &generator] {
            generator.NextSpawnFacilityID = FIRST_SPAWN_FACILITY_ID;
            brief.MissionText += "<Facilities>\r\n";
        });
    }

    // A second action for the same step replaces the first, including the one the constructor
    // attached. A misspelt name is stored but never run.
    void on(const std::string& step, std::function<void()> action) { m_actions[step] = std::move(action); }
    int count(const std::string& step) const {
        int n = 0;
        for (const auto& c : calls) n += c == step;
        return n;
    }

    std::vector<std::string> calls;
    // What route planning does and reports; planned, by default.
    std::function<RouteResult()> planRoute;

    void ChooseMissionType() override { run("ChooseMissionType"); }
    void ChooseTarget() override { run("ChooseTarget"); }
    void AppendFrontLines() override { run("AppendFrontLines"); }
    RouteResult PlanRoute() override {
        run("PlanRoute");
        // Only this function decides the result; an action attached to "PlanRoute" runs before it
        // and returns nothing.
        return planRoute ? planRoute() : RouteResult::Planned;
    }
    void BuildPlayerFlight() override { run("BuildPlayerFlight"); }
    void BuildFriendlyAceFlight() override { run("BuildFriendlyAceFlight"); }
    void BuildOtherFriendlyFighterFlight() override { run("BuildOtherFriendlyFighterFlight"); }
    void BuildOtherFriendlyBomberFlight() override { run("BuildOtherFriendlyBomberFlight"); }
    void BuildEnemyFighterFlights() override { run("BuildEnemyFighterFlights"); }
    void BuildEnemyAceFlight() override { run("BuildEnemyAceFlight"); }
    void BuildOtherEnemyFighterFlight() override { run("BuildOtherEnemyFighterFlight"); }
    void BuildEnemyBomberFlight() override { run("BuildEnemyBomberFlight"); }
    void BuildSpawnFacilities() override { run("BuildSpawnFacilities"); }
    void HomeFieldMapPosition() override { run("HomeFieldMapPosition"); }
    void UnloadBriefing() override { run("UnloadBriefing"); }

private:
    void run(const std::string& step) {
        // Logged before the action runs, so an action already finds its own step in the log.
        calls.push_back(step);
        // Looking up with find keeps a step without an action from adding an empty function, which
        // would throw when called.
        if (auto it = m_actions.find(step); it != m_actions.end()) it->second();
    }
    std::map<std::string, std::function<void()>> m_actions;
};

} // namespace qel::test
