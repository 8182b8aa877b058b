#include "demo_simulator.h"

#include "platform/text_file.h"
#include "staging/aircraft_stores.h"

#include <system_error>

namespace qel::demo {

namespace fs = std::filesystem;

int writeSimulatorStandIns(const fs::path& sourceRoot, const fs::path& installRoot, std::string& error) {
    int written = 0;
    auto write = [&](const fs::path& file, std::string_view bytes) {
        std::error_code ec;
        fs::create_directories(file.parent_path(), ec);
        if (!writeFileAtomic(file, bytes)) {
            error = "cannot write " + file.string();
            return false;
        }
        ++written;
        return true;
    };

    // CFS3 rebuilds its terrain caches when it runs; the installation deletes them.
    for (const char* folder : {"terrains", "terrains2", "vector"})
        for (const char* name : {"QELFlanders.zx", "QELArtois.zx"})
            if (!write(installRoot / folder / name, std::string("terrain cache stand-in ") + folder + " " + name))
                return -1;

    // The pristine user selections: the program's master copy with no pilot in it.
    const fs::path defaults = installRoot / "Campaigns" / "CampaignData" / "Default";
    auto master = readTextLines(defaults / "uisel.xml");
    if (!master) {
        error = "cannot read " + (defaults / "uisel.xml").string();
        return -1;
    }
    for (std::string& line : *master)
        if (line.find("<Pilot type=\"uint\"") != std::string::npos) line = "<Pilot type=\"uint\" val=\"0\"/>";
    if (!write(defaults / "Master Copy of uisel.xml", joinCrlf(*master))) return -1;

    // The three stores.
    const fs::path stores = sourceRoot / "SPMP";
    for (const char* store : {"OffLineCraft", "OnLineCraft", "QELDefault"}) {
        std::error_code ec;
        fs::create_directories(stores / store, ec);
        if (ec) {
            error = "cannot create " + (stores / store).string() + ": " + ec.message();
            return -1;
        }
    }
    // The default set and the player's own offline set hold the demo's
    // aircraft; the online store stays empty, so that a multiplayer swap asks
    // whether to make it.
    for (const char* store : {"QELDefault", "OffLineCraft"}) {
        if (!copyCraftConfigs((installRoot / "aircraft").string(), (stores / store).string(), true)) {
            error = "cannot fill " + (stores / store).string();
            return -1;
        }
    }
    return written;
}

} // namespace qel::demo
