/*
 * Constructing a FlightInstall writes the files that a flight and the code after it read into a
 * temporary folder. Tests hand settingsFile and user to the flight, and use dir to read or replace
 * single files by relative name. The country given to the constructor steers the pilots' nation,
 * the home side, the direction of the route and the enemy formation together, so these stay
 * consistent.
 */
#pragma once
// A small install for the flight stand-in: the settings store with its
// "Patch" section, the simulator's user folder with its pilot file and user
// selections, a campaign mission for pilot 3 and a front line along 3 degrees
// east, so a flight of either side can end on both sides of it.

#include "pilots/unlimited_pilots.h"
#include "platform/ini_settings_store.h"
#include "shell/settings_table.h"
#include "support/temp_dir.h"

#include <string>

namespace qel::test {

struct FlightInstall {
    // A country other than Germany is given the western side and Germany as its enemy.
    explicit FlightInstall(const std::string& country = "Britain") {
        root = dir.path() / "Qel";
        user = dir.path() / "user";
        settingsFile = dir.path() / "settings.ini";
        // The program is pointed to by the path of its exe under root. saveOutcomesData starts
        // switched on, and a test can turn it off later through settingsFile.
        IniSettingsStore settings(settingsFile);
        (void)settings.set(SETTINGS_APP, PATCH_SECTION, "fileToPatch", (root / "CFS3.exe").string());
        (void)settings.set(SETTINGS_APP, PATCH_SECTION, "saveOutcomesData", "1");
        dir.write("Qel/CFS3.exe", "");
        dir.write("user/UISEL.xml", "<UISel>\r\n<Pilot type=\"uint\" val=\"3\"/>\r\n<MissionPilot type=\"uint\" "
                                    "val=\"3\"/>\r\n    <MissionFile type=\"string\" "
                                    "val=\".\\Missions\\Historical\\QEL_Camp_Mission.xml\"/>\r\n</UISel>\r\n");
        std::string pilots = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n<UnlimitedPilots>\r\n";
        // With id 2 missing, pilot 3 is the second block, so he has to be found by his id and not
        // by his place.
        for (int id : {1, 3}) {
            NewPilotBlock block;
            block.id = id;
            block.firstName = "Arthur";
            block.lastName = "Pilot" + std::to_string(id);
            block.nation = country;
            for (const auto& line : newPilotBlockLines(block)) pilots += line + "\r\n";
        }
        pilots += "</UnlimitedPilots>\r\n";
        dir.write("user/UnlimitedPilots.xml", pilots);
        const std::string enemy = country == "Germany" ? "Britain" : "Germany";
        const double homeLon = country == "Germany" ? 3.6 : 2.3;
        // Turns decimal degrees east into degrees and minutes: 2.3 gives E2*18'0.00. Adding 0.5
        // rounds the minutes, as the cast alone would cut them off. The closing seconds mark is
        // written as an entity because it stands inside a quoted XML attribute.
        auto lon = [](double deg) {
            const int minutes = static_cast<int>((deg - static_cast<int>(deg)) * 60 + 0.5);
            return "E" + std::to_string(static_cast<int>(deg)) + "*" + std::to_string(minutes) + "'0.00&quot;";
        };
        const double toward = country == "Germany" ? -0.4 : 0.4;
        std::string mission = "<Mission>\r\n<AirFormation ID=\"6000\" Country=\"" + country + "\">\r\n";
        mission += "<Unit ID=\"9570\" Type=\"SE5_Sqd\" IsPlayer=\"y\" Payload=\"0\"/>\r\n";
        mission += "<Unit ID=\"9571\" Type=\"SE5_Sqd_AI\" Payload=\"0\"/>\r\n<Route ID=\"5000\">\r\n";
        // The western route goes from 2.3 to 2.7, 2.9, 2.5 and back, staying short of the line at
        // 3. The German one sets out westward from 3.6.
        const double route[][2] = {{50.15, homeLon}, {50.3, homeLon + toward}, {50.5, homeLon + 1.5 * toward},
                                   {50.3, homeLon + toward / 2}, {50.15, homeLon}};
        int k = 0;
        for (const auto& p : route) {
            const int minutes = static_cast<int>((p[0] - 50) * 60 + 0.5);
            // The route touches the ground at its two ends: k % 4 is 0 for points 0 and 4, giving
            // altitude 0, and the three between get 2000.
            mission += "<Waypoint Type=\"" + std::string(k == 0 ? "takeoff" : k == 4 ? "landing" : "turn") +
                       "\" Speed=\"" + (k ? "46" : "0") + "\" Lat=\"N50*" + std::to_string(minutes) +
                       "'0.00&quot;\" Lon=\"" + lon(p[1]) + "\" Alt=\"" + std::to_string(k % 4 ? 2000 : 0) + "\"/>\r\n";
            ++k;
        }
        mission += "</Route>\r\n</AirFormation>\r\n<AirFormation ID=\"6001\" Country=\"" + enemy + "\">\r\n";
        mission += "<Unit ID=\"9572\" Type=\"AlbatrosD3_SQ1\" Payload=\"0\"/>\r\n</AirFormation>\r\n</Mission>\r\n";
        // These folders are spelt in another case than in the MissionFile entry, so on a
        // case-sensitive disk the lookup has to ignore case.
        dir.write("Qel/missions/HISTORICAL/QEL_Camp_Mission.xml", mission);
        dir.write("Qel/Campaigns/CampaignData/MissionData/Frontlines.txt",
                  "<FrontLine>\r\n<Point Lat=\"N51*00'00&quot;\" Lon=\"E3*00'00&quot;\"/>\r\n"
                  "<Point Lat=\"N50*00'00&quot;\" Lon=\"E3*00'00&quot;\"/>\r\n</FrontLine>\r\n");
    }

    TempDir dir;
    std::filesystem::path root;
    std::filesystem::path user;
    std::filesystem::path settingsFile;
};

} // namespace qel::test
