// Times the whole build of a campaign mission's text on the demo install
// (No. 56 Squadron on 15 May 1917, with its aces and the other friendly
// flights of Flanders) beside a plain read of the data files the build reads.
// Run by hand:
//   build/tests/tools/mission_bench
// The plain read is the floor: the difference is what deciphering, the record
// layout, the aircraft checks and the text of the mission cost.
//
// The program's own road puts each friendly flight's skin on its aircraft as
// well. FirstMissionOfTheDay and SecondMissionOfTheDay build the mission that
// way, on an install whose textures and skins are the size of real ones
// (1 MiB each), beside their floor, PlainReadAndCopyOfItsFiles: the same
// reads plus the copies the first mission makes, through the platform's
// replacing copy. The run ends with the two ratios that matter.

#include "demo_mission_fixture.h"

#include "app/campaign_mission.h"
#include "platform/win_path.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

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

constexpr size_t TEXTURE_BYTES = 1024 * 1024;

// The bytes of the texture at `relative` (from the install root): its name
// first, so that a copy tells where it came from, then a pattern of its own,
// so that no two textures agree beyond their first bytes.
std::string largeTexture(const std::string& relative) {
    std::string bytes = "QELBENCH " + relative + "\n";
    uint32_t x = 2166136261u;
    for (unsigned char c : relative) x = (x ^ c) * 16777619u;
    bytes.reserve(TEXTURE_BYTES);
    while (bytes.size() < TEXTURE_BYTES) {
        x = x * 1664525u + 1013904223u;
        bytes.push_back(static_cast<char>(x >> 24));
    }
    return bytes;
}

// Where a copied texture's bytes came from: the name at its start.
std::string origin(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::string line;
    std::getline(in, line);
    return line.starts_with("QELBENCH ") ? line.substr(9) : std::string();
}

// A scratch install needs no replacing write.
bool writeTexture(const fs::path& file, const std::string& relative) {
    const std::string bytes = largeTexture(relative);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out.flush());
}

struct Copy {
    fs::path from;
    fs::path to;
};

// The demo mission on the program's own road, on an install whose textures
// and skins are 1 MiB each. One mission is built first to see which textures
// a mission changes; restore() puts them back as installed.
class SkinnedMission {
public:
    SkinnedMission() : m_demo(qel::test::DemoSkins::Written), m_mission(m_demo.t.context, '.') {
        m_install = m_demo.dir.path() / "install";
        std::vector<fs::path> textures;
        for (const auto& variant : fs::directory_iterator(m_install / "aircraft"))
            for (const auto& entry : fs::directory_iterator(variant.path() / "textures", m_ec))
                textures.push_back(entry.path());
        for (const auto& entry : fs::directory_iterator(m_install / "Campaigns" / "CampaignData" / "Skins"))
            textures.push_back(entry.path());
        for (const fs::path& file : textures) {
            if (file.extension() != ".dds") continue;
            const std::string relative = fs::relative(file, m_install).generic_string();
            if (!writeTexture(file, relative)) return;
            m_installed.insert(relative);
        }
        m_demo.t.random.script(qel::test::DRAWS);
        if (!m_mission.SetupFlights(m_demo.brief)) return;
        build();
        findCopies();
        restore();
        m_ready = !m_copies.empty();
    }

    bool ready() const { return m_ready; }
    const std::vector<Copy>& copies() const { return m_copies; }
    const fs::path& install() const { return m_install; }
    size_t textures() const { return m_installed.size(); }

    void build() {
        m_demo.t.random.script(qel::test::DRAWS);
        m_mission.CreateMissionFile(m_demo.brief);
        benchmark::DoNotOptimize(m_demo.brief.MissionText.data());
    }

    // The textures as installed: the skinned ones back, the kept stock ones gone.
    void restore() {
        for (const Copy& copy : m_copies) {
            const std::string relative = fs::relative(copy.to, m_install).generic_string();
            if (m_installed.contains(relative))
                (void)writeTexture(copy.to, relative);
            else
                fs::remove(copy.to, m_ec);
        }
    }

private:
    // Every texture that differs from its installed bytes, with the file its
    // bytes came from; the kept stock textures first, as the installers copy them.
    void findCopies() {
        std::vector<Copy> skins;
        for (const auto& variant : fs::directory_iterator(m_install / "aircraft")) {
            for (const auto& entry : fs::directory_iterator(variant.path() / "textures", m_ec)) {
                const std::string relative = fs::relative(entry.path(), m_install).generic_string();
                const std::string from = origin(entry.path());
                if (from.empty() || from == relative) continue;
                (m_installed.contains(relative) ? skins : m_copies).push_back({m_install / from, entry.path()});
            }
        }
        m_copies.insert(m_copies.end(), skins.begin(), skins.end());
    }

    qel::test::DemoMission m_demo;
    qel::CampaignMission m_mission;
    fs::path m_install;
    std::set<std::string> m_installed;  // every texture and skin, from the install root
    std::vector<Copy> m_copies;
    std::error_code m_ec;
    bool m_ready = false;
};

// One install for the three benchmarks of a run, each setting the textures
// as it needs them; null, with the benchmark skipped, when it cannot be made.
SkinnedMission* skinnedMission(benchmark::State& state) {
    static SkinnedMission install;
    if (install.ready()) {
        state.counters["textures"] = static_cast<double>(install.textures());
        state.counters["copies"] = static_cast<double>(install.copies().size());
        return &install;
    }
    state.SkipWithError("the skinned demo mission cannot be built");
    return nullptr;
}

// The first mission of a day: every texture as installed, so each skin is copied.
void FirstMissionOfTheDay(benchmark::State& state) {
    SkinnedMission* const install = skinnedMission(state);
    if (install == nullptr) return;
    for (auto _ : state) {
        state.PauseTiming();
        install->restore();
        state.ResumeTiming();
        install->build();
    }
}
BENCHMARK(FirstMissionOfTheDay)->Unit(benchmark::kMillisecond)->UseRealTime();

// Another mission the same day: the skins are on already.
void SecondMissionOfTheDay(benchmark::State& state) {
    SkinnedMission* const install = skinnedMission(state);
    if (install == nullptr) return;
    install->restore();
    install->build();
    for (auto _ : state) install->build();
}
BENCHMARK(SecondMissionOfTheDay)->Unit(benchmark::kMillisecond)->UseRealTime();

// The floor of the first mission: its files read, its copies made.
void BM_PlainReadAndCopyOfItsFiles(benchmark::State& state) {
    SkinnedMission* const install = skinnedMission(state);
    if (install == nullptr) return;
    const auto files = filesRead(install->install());
    for (auto _ : state) {
        state.PauseTiming();
        install->restore();
        state.ResumeTiming();
        for (const fs::path& file : files) benchmark::DoNotOptimize(qel::readFileBytes(file));
        for (const Copy& copy : install->copies())
            if (!qel::WinPath::copyOver(copy.from, copy.to)) state.SkipWithError("a copy failed");
    }
}
BENCHMARK(BM_PlainReadAndCopyOfItsFiles)->Unit(benchmark::kMillisecond)->UseRealTime();

// The console's table, then the first mission against its floor and the
// second against the first.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (!run.error_occurred && (run.aggregate_name.empty() || run.aggregate_name == "median"))
                m_times[run.run_name.function_name] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        const auto ratio = [this](const char* a, const char* b) {
            const auto x = m_times.find(a), y = m_times.find(b);
            if (x == m_times.end() || y == m_times.end() || y->second <= 0) return;
            std::printf("%s / %s = %.2f\n", a, b, x->second / y->second);
        };
        ratio("FirstMissionOfTheDay", "BM_PlainReadAndCopyOfItsFiles");
        ratio("SecondMissionOfTheDay", "FirstMissionOfTheDay");
    }

private:
    std::map<std::string, double> m_times;
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
