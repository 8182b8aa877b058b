/*
 * Reads weather lists and weather files, and cuts out of them the parts the writers need. The
 * parsers work on lines already in memory, and a few small functions build the paths and load the
 * lines. Lists come from the campaign data folder, whereas templates and stock weathers come from
 * the install folder. Names taken from a list pass isBareFileName when drawn and again when the
 * path is built.
 */
#include "weather/weather_files.h"

#include "platform/text_file.h"
#include "platform/win_path.h"
#include "state/shared_state.h"
#include "state/vb.h"

namespace qel {

namespace {

bool contains(std::string_view line, std::string_view part) { return line.find(part) != std::string_view::npos; }

// Templates hold their background element on line 2; it is sought up to here.
constexpr size_t BACKGROUND_SEARCH_LINES = 10;
// The Weather element of a stock weather file is sought up to here.
constexpr size_t NAME_SEARCH_LINES = 3;

} // namespace

std::string backgroundLine(const std::vector<std::string>& lines) {
    // Starts at index 1, so the first line is never examined, not even for a closing tag.
    for (size_t i = 1; i < lines.size() && i < BACKGROUND_SEARCH_LINES; ++i) {
        const std::string& line = lines[i];
        if (contains(line, "<BackgroundWeather")) {
            std::string opened = line;
            // A self-closed element becomes an opening tag, so that content can follow it. A line
            // without "/>" is returned unchanged.
            if (size_t close = opened.find("/>"); close != std::string::npos) opened.replace(close, 2, ">");
            return opened;
        }
        if (contains(line, "</Weather>"))
            throw WeatherFileError("the template closes its weather on line " + std::to_string(i + 1) +
                                   " before its background weather");
    }
    throw WeatherFileError("the template has no background weather in its first 10 lines");
}

std::vector<std::string> stockWeatherBody(const std::vector<std::string>& lines) {
    std::vector<std::string> body;
    // The first two lines are dropped unread, on the assumption that they hold the two opening
    // tags. A closing tag on the third line gives an empty body, which is no error.
    for (size_t i = 2; i < lines.size(); ++i) {
        if (contains(lines[i], "</BackgroundWeather>") || contains(lines[i], "</Weather>")) return body;
        body.push_back(lines[i]);
    }
    throw WeatherFileError("the weather file ends before its background weather is closed");
}

std::optional<std::string> weatherNameOf(const std::vector<std::string>& lines) {
    for (size_t i = 0; i < lines.size() && i < NAME_SEARCH_LINES; ++i) {
        const std::string& line = lines[i];
        if (!contains(line, "<Weather Name=")) continue;
        const size_t equals = line.find('=');
        const size_t close = line.find('>');
        // Signed arithmetic lets a missing or early ">" come out negative instead of wrapping. In
        // `<Weather Name="Fog1">` the "=" is at 13 and the ">" at 20, so the length is 4 and the
        // name starts at 15. An empty pair of quotes gives length 0 and an empty name.
        const long length = close == std::string::npos ? -1 : static_cast<long>(close) - static_cast<long>(equals) - 3;
        if (length < 0) throw WeatherFileError("the Weather element on line " + std::to_string(i + 1) + " has no name");
        return line.substr(equals + 2, static_cast<size_t>(length));
    }
    return std::nullopt;
}

bool isBareFileName(std::string_view name) {
    // These two hold no separator, so the search below would let them through. Only the exact
    // names are refused: "a..b" passes.
    if (name.empty() || name == "." || name == "..") return false;
    return name.find_first_of("\\/:") == std::string_view::npos;
}

std::string pickListEntry(const CountedList& list, float rnd) {
    switch (list.fault) {
    case CountedListFault::None: break;
    case CountedListFault::Missing: throw WeatherFileError("the weather list cannot be opened");
    case CountedListFault::BadCount: throw WeatherFileError("the weather list's count is not a whole number");
    case CountedListFault::Short: throw WeatherFileError("the weather list holds fewer entries than its count");
    }
    if (list.count < 1) throw WeatherFileError("the weather list has no entries");
    // Needs rnd from 0 up to but not including 1, which gives k from 1 to count. With 4 entries,
    // 0.5 gives 3 and so index 2, whereas 1.0 would give 5 and make at() throw std::out_of_range,
    // which is no WeatherFileError.
    const int k = vb::Int(rnd * static_cast<double>(list.count) + 1);
    const std::string& entry = list.items.at(static_cast<size_t>(k - 1));
    if (!isBareFileName(entry)) throw WeatherFileError("the weather list names \"" + entry + "\", not a file name");
    return entry;
}

std::string weatherListPath(const SharedState& s, std::string_view list) {
    return s.GCampaignDataDir + "Weather\\" + std::string(list) + ".txt";
}

CountedList readWeatherList(const SharedState& s, std::string_view list) {
    return readCountedListFile(s.GCampaignDataDir, "Weather\\" + std::string(list) + ".txt");
}

std::filesystem::path weatherFolderFile(const SharedState& s, std::string_view name) {
    if (!isBareFileName(name)) throw WeatherFileError("\"" + std::string(name) + "\" is not a file name");
    auto file = WinPath::resolve(WinPath::native(s.GInstallDir), "Weather\\" + std::string(name));
    // A second test on the resolved path, since resolve can refuse a name that passed the first.
    if (!file) throw WeatherFileError("\"" + std::string(name) + "\" leaves the weather folder");
    return *file;
}

std::vector<std::string> readWeatherFolderLines(const SharedState& s, std::string_view name) {
    auto lines = readTextLines(weatherFolderFile(s, name));
    if (!lines) throw WeatherFileError("Weather\\" + std::string(name) + " cannot be read");
    // Moves the lines out of the local optional, as returning *lines would copy the whole vector.
    return std::move(*lines);
}

} // namespace qel
