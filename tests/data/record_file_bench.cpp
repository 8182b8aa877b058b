// Deciphers and reads a generated enciphered record file of about 5 MB, from
// disk, the way every reader of an enciphered file does, beside a plain read
// of the same file split into lines and nothing more. Run by hand:
//   build/tests/data/record_file_bench
// The figures to watch are the two bytes_per_second (enciphered bytes): the
// plain read-and-split is the floor the reader cannot beat, so their ratio is
// what deciphering and the record layout cost.

#include "data/record_file.h"
#include "platform/text_file.h"
#include "record_file_crypt.h"

#include <benchmark/benchmark.h>

#include <cstring>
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

// The enciphered file, written once for all the benchmarks of a run and
// removed when the run ends.
class BenchFile {
public:
    BenchFile() {
        auto enciphered = qel::crypt::encipherRecordFile(plainFile(5'000'000), BASE, SEED, "bench");
        if (!enciphered) return;
        m_size = enciphered->size();
        m_path = std::filesystem::temp_directory_path() / ("qelbench-" + std::to_string(::getpid()) + ".txt");
        if (!qel::writeFileAtomic(m_path, *enciphered)) m_path.clear();
    }
    ~BenchFile() {
        std::error_code ec;
        if (!m_path.empty()) std::filesystem::remove(m_path, ec);
    }
    BenchFile(const BenchFile&) = delete;
    BenchFile& operator=(const BenchFile&) = delete;

    const std::filesystem::path& path() const { return m_path; }  // empty when it could not be made
    size_t size() const { return m_size; }

private:
    std::filesystem::path m_path;
    size_t m_size = 0;
};

const BenchFile& benchFile() {
    static const BenchFile file;
    return file;
}

void reportSize(benchmark::State& state, size_t bytes) {
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes));
    state.counters["file_MB"] = static_cast<double>(bytes) / 1e6;
}

void BM_DecipherAndReadRecordFile(benchmark::State& state) {
    const BenchFile& file = benchFile();
    if (file.path().empty()) {
        state.SkipWithError("cannot build the file");
        return;
    }
    std::vector<std::string> lines;
    long records = 0;
    for (auto _ : state) {
        auto bytes = qel::readFileBytes(file.path());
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
    reportSize(state, file.size());
    state.counters["records"] = benchmark::Counter(static_cast<double>(records), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_DecipherAndReadRecordFile)->Unit(benchmark::kMillisecond);

// The same file read the same way and cut at its line ends, each line touched
// once: what any reader pays before it looks at a byte of a line.
void BM_PlainReadAndSplit(benchmark::State& state) {
    const BenchFile& file = benchFile();
    if (file.path().empty()) {
        state.SkipWithError("cannot build the file");
        return;
    }
    long lineCount = 0;
    for (auto _ : state) {
        auto bytes = qel::readFileBytes(file.path());
        const char* at = bytes->data();
        const char* end = at + bytes->size();
        while (at < end) {
            const auto* lf = static_cast<const char*>(std::memchr(at, '\n', static_cast<size_t>(end - at)));
            const char* lineEnd = lf != nullptr ? lf : end;
            benchmark::DoNotOptimize(std::string_view(at, static_cast<size_t>(lineEnd - at)));
            ++lineCount;
            at = lineEnd + 1;
        }
    }
    reportSize(state, file.size());
    state.counters["lines"] = benchmark::Counter(static_cast<double>(lineCount), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PlainReadAndSplit)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
