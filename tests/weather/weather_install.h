#pragma once
// A small install for the weather writers, built by code: the templates and
// stock weathers in "Weather\", the name lists in the campaign data and the
// sea texture sets in the source folder. Every level has a list with one
// entry and a template; a test rewrites what it needs.

#include "state/shared_state.h"
#include "support/temp_dir.h"
#include "weather/weather_level_table.h"

#include <string>
#include <string_view>
#include <vector>

namespace qel::test {

class WeatherInstall {
public:
    WeatherInstall() {
        for (const WeatherLevelRow& row : WEATHER_LEVELS) {
            const std::string list(row.list);
            stockWeather(list + "Sky.xml", list + " Sky", {"<CloudLayer Kind=\"" + list + "\" />"});
            nameList(list, {list + "Sky.xml"});
            weatherTemplate(std::string(row.templateName), list);
            if (!row.heavyTemplateName.empty()) weatherTemplate(std::string(row.heavyTemplateName), list + "Heavy");
            seaSet(std::string(row.sea));
        }
    }

    void useIn(SharedState& s) const {
        s.GInstallDir = (m_dir.path() / "install").string() + "\\";
        s.GCampaignDataDir = s.GInstallDir + "Campaigns\\CampaignData\\";
        s.GScenerySourceDir = (m_dir.path() / "ZU1Rezirav").string();
    }

    // Writes `lines` with CRLF ends to `relative` below the fixture's root.
    void file(std::string_view relative, const std::vector<std::string>& lines) const {
        m_dir.write(relative, joined(lines));
    }
    void installFile(std::string_view name, const std::vector<std::string>& lines) const {
        file("install/Weather/" + std::string(name), lines);
    }
    // A CFS3 weather: its element, the background's opening, the body and both closings.
    void stockWeather(const std::string& name, const std::string& weatherName, const std::vector<std::string>& body) const {
        std::vector<std::string> lines{"<Weather Name=\"" + weatherName + "\">", "<BackgroundWeather>"};
        lines.insert(lines.end(), body.begin(), body.end());
        lines.push_back("</BackgroundWeather>");
        lines.push_back("</Weather>");
        installFile(name, lines);
    }
    void nameList(const std::string& list, const std::vector<std::string>& entries) const {
        std::vector<std::string> lines{std::to_string(entries.size())};
        lines.insert(lines.end(), entries.begin(), entries.end());
        file("install/Campaigns/CampaignData/Weather/" + list + ".txt", lines);
    }
    void weatherTemplate(const std::string& name, const std::string& tag) const {
        installFile(name, {"<Weather Name=\"QEL" + tag + "\">",
                           "<BackgroundWeather Visibility=\"" + tag + "\" />", "</Weather>"});
    }
    void seaSet(const std::string& sea) const {
        file("ZU1Rezirav/Sea/" + sea + "/" + sea + "Waves.dds", {"DDS " + sea});
        file("ZU1Rezirav/Sea/" + sea + "/" + sea + "Waves.txt", {sea});
    }

    std::string read(std::string_view relative) const { return m_dir.read(relative); }
    std::string dynamicFile() const { return read("install/Weather/QELDynamicMissionWeather.xml"); }
    const std::filesystem::path& root() const { return m_dir.path(); }

    static std::string joined(const std::vector<std::string>& lines) {
        std::string text;
        for (const std::string& line : lines) text += line + "\r\n";
        return text;
    }

private:
    TempDir m_dir;
};

} // namespace qel::test
