#pragma once
// CFS3's pilot file written from blocks of pilots with chosen counters.

#include "pilots/unlimited_pilots.h"

#include "pilot_fixture.h"

#include <map>

namespace qel::test {

// A CFS3 block of pilot `id` as the enlistment writes it, with `values`
// replacing the starting counters.
inline std::vector<std::string> pilotBlock(int id, const std::map<std::string, std::string>& values = {}) {
    auto lines = newPilotBlockLines({id, "Arthur", "Rhys-Davids", "56Sqn", "pilot_default.bmp", "RFCPilot",
                                     "Britain", "Eton and the RFC."});
    for (auto& line : lines) {
        for (const auto& [name, value] : values) {
            if (isValueLine(line, name)) line = "<value name=\"" + name + "\" value=\"" + value + "\"/>";
        }
    }
    return lines;
}

inline std::vector<std::string> pilotFile(const std::vector<std::vector<std::string>>& blocks) {
    std::vector<std::string> lines{"<?xml version=\"1.0\"?>", "<UnlimitedPilots>"};
    for (const auto& block : blocks) lines.insert(lines.end(), block.begin(), block.end());
    lines.emplace_back("</UnlimitedPilots>");
    return lines;
}

class Cfs3FolderTest : public PilotFolderTest {
protected:
    std::filesystem::path writePilots(const std::vector<std::string>& lines) {
        return dir.write("UserData/UnlimitedPilots.xml", joinCrlf(lines));
    }
    std::string pilots() const { return dir.read("UserData/UnlimitedPilots.xml"); }
    std::string backup() const { return dir.read("UserData/UnlimitedPilotsbak.xml"); }
};

} // namespace qel::test
