// Arbitrary bytes into the readers of enciphered and plain record files, the
// kill histories, position texts, the weather's files and the tool's
// decipherer: they may refuse, never crash, hang or read out of bounds. Built
// with clang's libFuzzer (-DQEL_FUZZ=ON, see scripts/test).

#include "data/key_base.h"
#include "data/kill_history.h"
#include "data/lat_long_text.h"
#include "data/record_file.h"
#include "record_file_crypt.h"
#include "platform/text_file.h"
#include "weather/historical_weather.h"
#include "weather/weather_files.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

// The same key base as the files of the seed corpus, which qelcrypt enciphers.
const std::string& keyBase() {
    static const std::string base = [] {
        auto resolved = qel::resolveKeyBase(nullptr);
        return resolved ? *resolved : std::string("Abc123Def456Ghi789Jkl");
    }();
    return base;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    // Kept between runs only so that each run does not allocate 50000 strings.
    static std::vector<std::string> lines;
    static std::vector<std::string> fileLines;

    for (std::string_view seed : {std::string_view("QELWW1OOB"), std::string_view("56Sqn")}) {
        qel::DataFileKey key = qel::buildDataFileKey(keyBase(), seed);
        int seen = 0;
        qel::scanRecordFile(bytes, &key, qel::EorCheck::EveryRecord, lines,
                            [&](const std::vector<std::string>& record, int) {
                                seen += static_cast<int>(record[1].size());
                                return seen > 1000 ? qel::RecordStep::Take : qel::RecordStep::Next;
                            });
        qel::crypt::decipherRecordFile(bytes, keyBase(), seed, "fuzz");
    }
    qel::scanRecordFile(bytes, nullptr, qel::EorCheck::TakenRecordOnly, lines, nullptr);
    qel::scanRecordFile(bytes, nullptr, qel::EorCheck::EveryRecordAfterVisit, lines, nullptr, 30);
    qel::scanWholeFile(bytes, fileLines);

    // An ace's kill history and the shared-surname pair.
    qel::countVictoriesUpTo(bytes, {15, 5, 1917});
    qel::parseSharedSurnameAces(bytes, "fuzz");

    // The weather's files: the historical record and the writers' parsers.
    qel::HistoricalDay day;
    qel::scanRecordFile(bytes, nullptr, qel::EorCheck::EveryRecord, lines,
                        qel::historicalDayVisitor({15, 6, 1917}, day), qel::HISTORICAL_RECORD_LINES);
    const std::vector<std::string> textLines = qel::splitLines(bytes);
    try {
        qel::backgroundLine(textLines);
    } catch (const qel::WeatherFileError&) {
    }
    try {
        qel::stockWeatherBody(textLines);
    } catch (const qel::WeatherFileError&) {
    }
    try {
        qel::weatherNameOf(textLines);
    } catch (const qel::WeatherFileError&) {
    }
    try {
        qel::pickListEntry(qel::parseCountedList(bytes), 0.99999f);
    } catch (const qel::WeatherFileError&) {
    }

    // Position texts, as every data file carries them, and back again.
    for (const std::string& line : textLines) {
        const qel::LatLongReading position = qel::readLatLongText(line);
        if (position) qel::writeLatLongText(*position, qel::LatLongAxis::Longitude, ',');
    }

    unsigned char separator = size > 0 ? data[0] : 128;
    try {
        qel::Decrypt(bytes, "key", separator);
    } catch (const qel::CipherError&) {
    }
    return 0;
}
