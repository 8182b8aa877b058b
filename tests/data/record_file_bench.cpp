// Deciphers and reads a generated enciphered record file of about 5 MB, from
// disk, the way every reader of an enciphered file does. Run by hand:
//   build/tests/data/record_file_bench
// The figure to watch is bytes_per_second (enciphered bytes).

#include "data/record_file.h"
#include "platform/text_file.h"
#include "record_file_crypt.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

namespace {

constexpr std::string_view BASE = "Abc123Def456Ghi789Jkl";
constexpr std::string_view SEED = "BritainAircraft";
constexpr int LINES_PER_RECORD = 58;  // a squadron period record

// Squadron-period-like records with texts of mixed length, Windows-1252 included.
std::string plainFile(size_t targetEncipheredBytes) {
    std::string records;
    int count = 0;
    // Each plain byte becomes two or three enciphered bytes; aim a little over.
    while (records.size() * 5 / 2 < targetEncipheredBytes) {
        ++count;
        for (int k = 1; k < LINES_PER_RECORD; ++k) {
            if (k % 7 == 0)
                records += "Vert Galant \xE9t\xE9 " + std::to_string(count);
            else if (k % 3 == 0)
                records += std::to_string(1914 + k % 5);
            else
                records += "No. 56 Squadron, offensive patrols over Arras";
            records += "\r\n";
        }
        records += "EOR\r\n";
    }
    return std::to_string(count) + "\r\n" + std::to_string(LINES_PER_RECORD) + "\r\n" + records;
}

void BM_DecipherAndReadRecordFile(benchmark::State& state) {
    auto enciphered = qel::crypt::encipherRecordFile(plainFile(5'000'000), BASE, SEED, "bench");
    if (!enciphered) {
        state.SkipWithError("cannot build the file");
        return;
    }
    const auto file = std::filesystem::temp_directory_path() / ("qelbench-" + std::to_string(::getpid()) + ".txt");
    if (!qel::writeFileAtomic(file, *enciphered)) {
        state.SkipWithError("cannot write the file");
        return;
    }
    std::vector<std::string> lines;
    long records = 0;
    for (auto _ : state) {
        auto bytes = qel::readFileBytes(file);
        qel::DataFileKey key = qel::buildDataFileKey(BASE, SEED);
        qel::RecordFileScan scan = qel::scanRecordFile(*bytes, &key, qel::EorCheck::EveryRecord, lines,
                                                       [&](const std::vector<std::string>& record, int) {
                                                           benchmark::DoNotOptimize(record[1].size());
                                                           ++records;
                                                           return qel::RecordStep::Next;
                                                       });
        if (!scan.ok()) {
            state.SkipWithError(scan.detail.c_str());
            break;
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(enciphered->size()));
    state.counters["file_MB"] = static_cast<double>(enciphered->size()) / 1e6;
    state.counters["records"] = benchmark::Counter(static_cast<double>(records), benchmark::Counter::kAvgIterations);
    std::error_code ec;
    std::filesystem::remove(file, ec);
}
BENCHMARK(BM_DecipherAndReadRecordFile)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
