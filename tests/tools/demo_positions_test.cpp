// Every position the demo carries, in its data files, front lines and
// mission templates, reads and writes back to the same place.

#include "data/lat_long_text.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

namespace qel {
namespace {

namespace fs = std::filesystem;

TEST(DemoPositions, EveryPositionTextReadsAndWritesBackToItsValue) {
    // What a position text looks like where it stands among other text; the
    // reader is then asked about exactly that text.
    const std::regex position(R"([NEW][0-9]+\*[0-9]+'[0-9]+(?:[.,][0-9]+)?)");
    int seen = 0;
    for (const auto& entry : fs::recursive_directory_iterator(QEL_DEMO_SOURCES)) {
        const auto extension = entry.path().extension();
        if (!entry.is_regular_file() || (extension != ".txt" && extension != ".xml")) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        const std::string content = text.str();
        for (std::sregex_iterator it(content.begin(), content.end(), position), end; it != end; ++it) {
            const std::string found = it->str();
            SCOPED_TRACE(entry.path().filename().string() + ": " + found);
            const LatLongReading value = readLatLongText(found);
            ASSERT_TRUE(value.ok()) << latLongFaultText(value.fault());
            const LatLongAxis axis = found.front() == 'N' ? LatLongAxis::Latitude : LatLongAxis::Longitude;
            for (char separator : {'.', ','}) {
                const std::string written = writeLatLongText(*value, axis, separator);
                EXPECT_EQ(written.front(), found.front());
                const LatLongReading back = readLatLongText(written);
                ASSERT_TRUE(back.ok()) << written;
                EXPECT_NEAR(*back, *value, 0.00005 / 3600) << written;
            }
            ++seen;
        }
    }
    // The airfields, targets and front lines of four sectors at least.
    EXPECT_GT(seen, 300);
}

} // namespace
} // namespace qel
