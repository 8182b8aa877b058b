#pragma once
// An add-on's install as its installer leaves it, before the first start:
// the install root with the batch files, CFS3's programs, the asset folders,
// the "Default" files, three pilots' files and terrain caches; the per-user
// "AppData" folder without CFS3's folder of the add-on; and the registry
// values that point there.

#include "platform/registry.h"
#include "support/temp_dir.h"
#include "support/test_context.h"

#include <filesystem>
#include <string>

namespace qel::test {

inline constexpr const char* QEL_REGISTRY_KEY = "Software\\Vorn Software\\Qelvane";
inline constexpr const char* SHELL_FOLDERS_KEY = "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";

struct InstallTree {
    TempDir dir;
    TestContext t;
    std::filesystem::path root = dir.path() / "Games" / "Ostrevel Qelvane";
    std::filesystem::path data = root / "Campaigns" / "CampaignData";
    std::filesystem::path appData = dir.path() / "AppData";
    std::filesystem::path user = appData / "Microsoft" / "Ostrevel Qelvane";

    InstallTree() {
        const std::string r = "Games/Ostrevel Qelvane/";
        for (const char* name : {"Config.bat", "SilentConfig.bat"}) dir.write(r + name, "old\r\n");
        dir.write(r + "CFS3.exe", "MZ simulator");
        dir.write(r + "CFS3Config.exe", "MZ configurator");
        std::filesystem::create_directories(root / "assets" / "WW1Texture");
        const std::string d = r + "Campaigns/CampaignData/";
        dir.write(d + "Default/uisel.xml", "master uisel");
        dir.write(d + "Default/Master Copy of uisel.xml", "pristine uisel");
        dir.write(d + "Default/UnlimitedPilots.xml", "no pilots");
        dir.write(d + "Default/ViewUI.xml", "views");
        dir.write(d + "Default/readme.txt", "not a CFS3 file");
        for (const char* n : {"1", "2", "12"})
            for (const char* kind : {"Dossier", "Log", "Claims"})
                dir.write(d + "Pilots/Pilot" + n + kind + ".txt", "pilot " + std::string(n));
        dir.write(d + "Pilots/BritainRanks.txt", "ranks");
        dir.write(r + "terrains/a.zx", "cache");
        dir.write(r + "terrains2/B.ZX", "cache");
        dir.write(r + "terrains/keep.zxs", "not a cache");
        std::filesystem::create_directories(appData);
        t.registry.setString(RegistryHive::CurrentUser, QEL_REGISTRY_KEY, "QELPath", root.string());
        t.registry.setString(RegistryHive::CurrentUser, SHELL_FOLDERS_KEY, "AppData", appData.string());
    }

    bool exists(const std::filesystem::path& p) const { return std::filesystem::exists(p); }
    std::string read(const std::filesystem::path& p) const {
        return dir.read(p.lexically_relative(dir.path()).generic_string());
    }
};

} // namespace qel::test
