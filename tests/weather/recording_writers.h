#pragma once
// Weather writers that only note which of them a weather set-up ended in.

#include "weather/weather_writers.h"

#include <string>
#include <vector>

namespace qel::test {

struct RecordingWriters : WeatherWriters {
    void Write_Dynamic_Weather() override { calls.push_back("dynamic"); }
    void Pick_Static_Weather() override { calls.push_back("static"); }
    std::vector<std::string> calls;
};

} // namespace qel::test
