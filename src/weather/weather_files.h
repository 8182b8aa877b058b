#pragma once
// The files the weather writers read: the weather name lists, the add-on's
// templates and CFS3's stock weather files. The parsers take lines and say
// what is wrong by throwing WeatherFileError up to the writer, which reports
// it in its own words; they never show, log or touch the shared state.

#include "data/counted_list_file.h"

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace qel {

struct SharedState;

// What went wrong with a weather file, for the runtime log.
class WeatherFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The template's background element, opened: the first of lines 2 to 10 that
// holds "<BackgroundWeather", its first "/>" made ">". A "</Weather>" before
// it, or no such line in the first ten, fails.
std::string backgroundLine(const std::vector<std::string>& templateLines);

// A stock weather's body: the lines after its Weather element and the opening
// of its background weather, up to the first "</BackgroundWeather>" or
// "</Weather>". A file that ends before either fails.
std::vector<std::string> stockWeatherBody(const std::vector<std::string>& lines);

// The Name of the Weather element on one of the first three lines: from two
// characters after its "=" to the character before its ">", which is the
// text between the quotes of `<Weather Name="...">`. Nothing when none of
// the three lines holds "<Weather Name="; a line whose ">" comes too early fails.
std::optional<std::string> weatherNameOf(const std::vector<std::string>& lines);

// True for a plain file name: no folder separator, drive or "..", not empty.
// A list entry names a file in CFS3's weather folder and nothing else.
bool isBareFileName(std::string_view name);

// The stock weather pick: entry k = Int(rnd x n + 1) of a list of n entries.
// A list that is missing, has no entries or fewer than it promises, or whose
// picked entry is not a bare file name fails.
std::string pickListEntry(const CountedList& list, float rnd);

// The level's weather name list, "Weather\" + list + ".txt" in the campaign data.
std::string weatherListPath(const SharedState& s, std::string_view list);
CountedList readWeatherList(const SharedState& s, std::string_view list);

// A file of CFS3's weather folder by its bare name; fails when the name is
// not bare or the file cannot be read.
std::filesystem::path weatherFolderFile(const SharedState& s, std::string_view name);
std::vector<std::string> readWeatherFolderLines(const SharedState& s, std::string_view name);

} // namespace qel
