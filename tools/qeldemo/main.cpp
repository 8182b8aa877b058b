// Builds the demo install from the plain sources in demo/:
//   qeldemo DEMO_SOURCES OUTPUT
// OUTPUT/Games/Ostrevel Qelvane     the CFS3 install with the add-on (demo/install),
//                                    with generated skins and the squadron variants' textures
// OUTPUT/Games/ZU1Rezirav           the add-on's source sets beside it (demo/source), with
//                                    generated sea textures, airfield facility templates and
//                                    the aircraft-configuration stores
// OUTPUT/AppData/Microsoft/Ostrevel Qelvane   CFS3's per-user folder (demo/userdata)
// OUTPUT/registry.ini               the registry values that point the program there
// OUTPUT/settings.ini               the settings the installer leaves (only when absent)
// OUTPUT/.../CampaignData/Videos, CamVids   the films, drawn and encoded here
// OUTPUT/.../CampaignData/News, Aces         the newspaper's pictures and the aces' photos, drawn here
// OUTPUT/.../CampaignData/ClaimForms         the three printed claim sheets, drawn here
// The files listed in DEMO_SOURCES/enciphered.txt are enciphered after the copy.
// Files a user made in an earlier demo run (pilots, settings) are left alone.

#include "demo_briefing.h"
#include "demo_claim_forms.h"
#include "demo_aircraft_sheet.h"
#include "demo_dialogs.h"
#include "demo_enlist.h"
#include "demo_facilities.h"
#include "demo_films.h"
#include "demo_kill_histories.h"
#include "demo_maps.h"
#include "demo_news.h"
#include "demo_office.h"
#include "demo_workshops.h"
#include "demo_pilot_pictures.h"
#include "demo_pictures.h"
#include "demo_sea.h"
#include "demo_settings.h"
#include "demo_simulator.h"
#include "demo_quick_skins.h"
#include "demo_skins.h"
#include "demo_staging.h"
#include "demo_sounds.h"
#include "demo_sprites.h"
#include "demo_tree.h"
#include "encipher_step.h"

#include "data/key_base.h"

#include "platform/registry.h"

#include <QGuiApplication>

#include <cstdio>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: qeldemo DEMO_SOURCES OUTPUT\n");
        return 2;
    }
    // The maps, sprites and film titles draw text, which needs fonts, which
    // need an application; the builder never shows a window.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const fs::path sources = fs::absolute(argv[1]);
    const fs::path output = fs::absolute(argv[2]);
    if (!fs::is_directory(sources / "install")) {
        std::fprintf(stderr, "qeldemo: %s has no install folder\n", sources.string().c_str());
        return 1;
    }

    const fs::path installRoot = output / "Games" / "Ostrevel Qelvane";
    const fs::path sourceRoot = output / "Games" / "ZU1Rezirav";
    const fs::path appData = output / "AppData";
    const fs::path userData = appData / "Microsoft" / "Ostrevel Qelvane";

    struct Tree {
        const char* from;
        fs::path to;
    };
    int total = 0;
    // The careers made in earlier runs are the user's: the demo's pilots come
    // back only once none is left (the first-time installation clears them).
    const bool userHasPilots =
        qel::demo::hasPilotDossier(installRoot / "Campaigns" / "CampaignData" / "Pilots");
    const auto leave = [userHasPilots](const fs::path& relative, bool targetExists) {
        return qel::demo::leftAsTheUserHasIt(relative, targetExists, userHasPilots);
    };
    for (const Tree& tree : {Tree{"install", installRoot}, Tree{"source", sourceRoot}, Tree{"userdata", userData}}) {
        std::string error;
        int written = qel::demo::copyTree(sources / tree.from, tree.to, error, leave);
        if (written < 0) {
            std::fprintf(stderr, "qeldemo: %s\n", error.c_str());
            return 1;
        }
        total += written;
    }
    std::error_code ec;
    fs::create_directories(installRoot / "Campaigns" / "CampaignData" / "Pilots", ec);
    // Generated content, each step writing into the campaign data folder.
    const fs::path campaignData = installRoot / "Campaigns" / "CampaignData";
    struct Step {
        int (*run)(const fs::path& campaignData, std::string& error);
    };
    for (const Step& step : {
             Step{[](const fs::path& data, std::string& error) { return qel::demo::writePagePictures(data, error); }},
             Step{[](const fs::path& data, std::string& error) { return qel::demo::writeOfficePictures(data, error); }},
             Step{[](const fs::path& data, std::string& error) {
                 return qel::demo::writeWorkshopsPictures(data, error);
             }},
             Step{[](const fs::path& data, std::string& error) {
                 return qel::demo::writeDemoSounds(data / "ShellMusic", error);
             }},
             Step{[](const fs::path& data, std::string& error) { return qel::demo::writeDemoSprites(data, error); }},
             Step{[](const fs::path& data, std::string& error) { return qel::demo::writePilotPictures(data, error); }},
             Step{[](const fs::path& data, std::string& error) { return qel::demo::writeKillHistories(data, error); }},
             Step{[](const fs::path& data, std::string& error) { return qel::demo::writeDemoFilms(data, error); }},
             Step{[](const fs::path& data, std::string& error) { return qel::demo::writeNewsPictures(data, error); }},
             Step{[](const fs::path& data, std::string& error) {
                 return qel::demo::writeBriefingPictures(data, error);
             }},
             Step{[](const fs::path& data, std::string& error) { return qel::demo::writeClaimSheets(data, error); }},
             Step{[](const fs::path& data, std::string& error) {
                 return qel::demo::writeAircraftSheetPictures(data, error);
             }},
         }) {
        std::string error;
        int written = step.run(campaignData, error);
        if (written < 0) {
            std::fprintf(stderr, "qeldemo: %s\n", error.c_str());
            return 1;
        }
        total += written;
    }

    // The sea textures the weather writers copy for a flight.
    std::string seaError;
    const int sea = qel::demo::writeSeaTextures(sourceRoot, seaError);
    if (sea < 0) {
        std::fprintf(stderr, "qeldemo: %s\n", seaError.c_str());
        return 1;
    }
    total += sea;

    // The airfield facility templates and CFS3's facilities they replace.
    std::string facilitiesError;
    const int facilities = qel::demo::writeDemoFacilities(sourceRoot, installRoot, facilitiesError);
    if (facilities < 0) {
        std::fprintf(stderr, "qeldemo: %s\n", facilitiesError.c_str());
        return 1;
    }
    total += facilities;

    // The period maps and the periods' targets folders, from the copied campaign data.
    std::string mapsError;
    const int maps = qel::demo::writeDemoMaps(sources, sourceRoot, campaignData, mapsError);
    if (maps < 0) {
        std::fprintf(stderr, "qeldemo: %s\n", mapsError.c_str());
        return 1;
    }
    total += maps;

    // The sets the staging copies into CFS3, and the folders it copies them to.
    std::string stagingError;
    const int staging = qel::demo::writeStagingSets(sources, sourceRoot, installRoot, stagingError);
    if (staging < 0) {
        std::fprintf(stderr, "qeldemo: %s\n", stagingError.c_str());
        return 1;
    }
    total += staging;

    // The squadron skins and the squadron variants' textures they go over.
    std::string skinsError;
    const int skins = qel::demo::writeDemoSkins(sources, installRoot, skinsError);
    if (skins < 0) {
        std::fprintf(stderr, "qeldemo: %s\n", skinsError.c_str());
        return 1;
    }
    total += skins;
    // The quick flights' optional skins and the "_QC1" textures they go over.
    const int quickSkins = qel::demo::writeQuickFlightSkins(campaignData, skinsError);
    if (quickSkins < 0) {
        std::fprintf(stderr, "qeldemo: %s\n", skinsError.c_str());
        return 1;
    }
    total += quickSkins;

    auto keyBase = qel::resolveKeyBase(nullptr);
    if (!keyBase) {
        std::fprintf(stderr, "qeldemo: %s\n", keyBase.error().message.c_str());
        return 1;
    }
    // The dialog sets of the flight modes, and the dialogue file the staging deciphers.
    std::string dialogsError;
    const int dialogs = qel::demo::writeDialogSets(sourceRoot, installRoot, dialogsError);
    if (dialogs < 0 || qel::demo::encipherDialogue(sourceRoot, *keyBase, dialogsError) < 0) {
        std::fprintf(stderr, "qeldemo: %s\n", dialogsError.c_str());
        return 1;
    }
    total += dialogs;

    // Before the aircraft files are enciphered: it reads their models.
    std::string aircraftError;
    const int aircraft = qel::demo::writeAircraftFolders(campaignData, *keyBase, aircraftError);
    if (aircraft < 0) {
        std::fprintf(stderr, "qeldemo: %s\n", aircraftError.c_str());
        return 1;
    }
    total += aircraft;

    // CFS3's parts that the installation and the repair commands work on,
    // the standard aircraft store filled from the aircraft just written.
    std::string simulatorError;
    const int simulator = qel::demo::writeSimulatorStandIns(sourceRoot, installRoot, simulatorError);
    if (simulator < 0) {
        std::fprintf(stderr, "qeldemo: %s\n", simulatorError.c_str());
        return 1;
    }
    total += simulator;

    std::string encipherError;
    if (qel::demo::encipherListed(sources / "enciphered.txt", installRoot, *keyBase, encipherError) < 0) {
        std::fprintf(stderr, "qeldemo: %s\n", encipherError.c_str());
        return 1;
    }

    qel::IniRegistry registry;
    registry.setString(qel::RegistryHive::CurrentUser, "Software\\Vorn Software\\Qelvane", "QELPath",
                       installRoot.string());
    registry.setString(qel::RegistryHive::CurrentUser,
                       "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders", "AppData",
                       appData.string());
    registry.setString(qel::RegistryHive::LocalMachine,
                       "SOFTWARE\\Microsoft\\Microsoft Games\\Combat Flight Simulator\\3.0", "EXE Path",
                       installRoot.string());
    if (!registry.save(output / "registry.ini")) {
        std::fprintf(stderr, "qeldemo: cannot write %s\n", (output / "registry.ini").string().c_str());
        return 1;
    }
    std::string settingsError;
    if (qel::demo::writeInstallerSettings(output / "settings.ini", settingsError) < 0) {
        std::fprintf(stderr, "qeldemo: %s\n", settingsError.c_str());
        return 1;
    }
    std::printf("qeldemo: %d files in %s\n", total, output.string().c_str());
    return 0;
}
