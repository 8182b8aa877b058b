// Times the whole build of a campaign mission's text on the demo install
// (No. 56 Squadron on 15 May 1917, with its aces and the other friendly
// flights of Flanders) beside a plain read of the data files the build reads.
// Run by hand:
//   build/tests/tools/mission_bench
// The plain read is the floor: the difference is what deciphering, the record
// layout, the aircraft checks and the text of the mission cost.

#include "demo_mission_fixture.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

void CreateMissionFile(benchmark::State& state) {
    qel::test::DemoMission demo;
    qel::CampaignMissionSteps steps(demo.t.context, demo.brief, demo.generator, demo.neighbours, '.');
    qel::MissionGenerator missions(demo.t.context, demo.brief, demo.generator, steps, '.');
    demo.t.random.script(qel::test::DRAWS);
    if (!missions.SetupFlights()) {
        state.SkipWithError("the demo mission finds no target");
        return;
    }
    for (auto _ : state) {
        missions.CreateMissionFile();
        benchmark::DoNotOptimize(demo.brief.MissionText.data());
    }
    state.counters["bytes"] = static_cast<double>(demo.brief.MissionText.size());
}
BENCHMARK(CreateMissionFile)->Unit(benchmark::kMillisecond);

// The files a build opens: the squadrons' postings, the aircraft data, the
// airfields, targets and mission types of the region, the front line, and
// the certificate of every CFS3 aircraft.
std::vector<fs::path> filesRead(const fs::path& install) {
    std::vector<fs::path> files;
    const fs::path data = install / "Campaigns" / "CampaignData";
    for (const auto& entry : fs::directory_iterator(data / "ScratchPad"))
        if (entry.path().extension() == ".txt") files.push_back(entry.path());
    for (const auto& entry : fs::directory_iterator(data)) {
        const std::string name = entry.path().filename().string();
        if (name.find("Flanders") != std::string::npos || name.starts_with("BritainAircraft") ||
            name.starts_with("BritainFighterMissionTypes"))
            files.push_back(entry.path());
    }
    files.push_back(data / "MissionData" / "Frontlines.txt");
    for (const auto& entry : fs::directory_iterator(install / "aircraft")) {
        const std::string variant = entry.path().filename().string();
        const fs::path certificate = entry.path() / (variant + "Online.txt");
        if (fs::exists(certificate)) files.push_back(certificate);
    }
    return files;
}

void PlainReadOfItsFiles(benchmark::State& state) {
    qel::test::DemoMission demo;
    const auto files = filesRead(demo.dir.path() / "install");
    size_t bytes = 0;
    for (auto _ : state) {
        bytes = 0;
        for (const fs::path& file : files) {
            auto text = qel::readFileBytes(file);
            bytes += text ? text->size() : 0;
            benchmark::DoNotOptimize(text);
        }
    }
    state.counters["files"] = static_cast<double>(files.size());
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(PlainReadOfItsFiles)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
