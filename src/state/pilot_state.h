#pragma once
// Shared variables of the pilot records: what the active pilot's dossier
// loads, his counters in CFS3's pilot file, and the dossier line buffers.

#include <array>
#include <string>
#include <vector>

namespace qel {

// Lines 0..90 of a dossier; 91..100 stay empty.
inline constexpr int DOSSIER_LINE_COUNT = 91;
using DossierLineBuffer = std::array<std::string, 101>;

// The typed values of the active pilot's dossier that the flight evaluation
// reads and updates between a load and the next save (line numbers in brackets).
struct DossierRecord {
    double TotalFlightMinutes = 0;     // [11] minutes, whole
    int StoredAirKills = 0;            // [15] CFS3 counters at the last evaluation, 16-bit
    int ConfirmedKills = 0;            // [17]
    int MedalCount = 0;                // [18]
    int StoredGroundKills = 0;         // [44]
    int StoredShipKills = 0;           // [45]
    int StoredMissionsFlown = 0;       // [46]
    int StoredSuccessfulMissions = 0;  // [47]
    std::string StoredCrashes = "0";   // [48] kept as the text read; the evaluation puts a number there
    int StoredBailOuts = 0;            // [49]
    int StoredDeaths = 0;              // [50]
    int PendingClaims = 0;             // [60]
    int StoredCaptured = 0;            // [62]
    double RoundsFired = 0;            // [54..59] career weapon totals
    double RoundsHit = 0;
    double BombsDropped = 0;
    double BombsHit = 0;
    double RocketsFired = 0;
    double RocketsHit = 0;
    // Converted at load and written back as held; no part uses them.
    int Reserved29 = 0;                // [29]
    int StartVision = 59;              // [36..41] the CFS3 pilot's starting abilities
    int StartGTolerance = 61;
    int StartHealth = 59;
    int StartMaxHealth = 59;
    int StartFatigue = 0;
    int StartExperience = 244;
    int Reserved42 = 0;                // [42]
    int Reserved43 = 0;                // [43]
    int Reserved51 = 0;                // [51]
    int SecondRosterIndex = 0;         // [80]
    // The home office's confirmations, emptied into the flight log by the save.
    int ConfirmCount = 0;  // lines confirmed, from 1; a check confirming more than 50 grows the list
    std::vector<std::string> ConfirmedClaimLines = std::vector<std::string>(51);  // whole claim lines
};

// The active pilot's counters as CFS3's pilot file held them at the last read.
struct Cfs3PilotStatistics {
    int numAirKills = 0;  // 16-bit counters
    int numGroundKills = 0;
    int numShipKills = 0;
    int numMissionsFlown = 0;
    int numSuccessfulMissionsFlown = 0;
    int numCrashes = 0;
    int numBailOuts = 0;
    int numDeaths = 0;
    int bCaptured = 0;
    double numRoundsFired = 0;
    double numRoundsHit = 0;
    double numBombsDropped = 0;
    double numBombsHit = 0;
    double numRocketsFired = 0;
    double numRocketsHit = 0;
};

// The two lists the Pilot Dossiers screen's log box shows.
enum class LogBoxList { Log, Claims };

// The Pilot Dossiers screen's browsing and log pages: members of the screen
// that keep their values for the whole run, through unloads; every opener
// refills them before the screen is shown.
struct DossierBrowse {
    std::array<int, 101> BrowseTable{};  // 1..100: the dossiers found by the last scan, ascending
    int DossierCount = 0;                // entries of BrowseTable in use, 0..100
    int ShownPilotNumber = 0;            // the dossier held in DossierLines and shown
    int ReadPilotNumber = 0;             // the dossier ReadDossier reads next
    int SelectedPilotNumber = 0;         // the dossier Select Pilot makes active and Retire removes
    bool NoDossierFound = false;         // the last scan found none
    bool DossierFound = false;           // the last ReadDossier found its file
    // The dossier shown could not be read: its error was shown, its number is
    // ShownPilotNumber (so browsing steps past it and Retire may remove it),
    // and nothing else acts on it.
    bool ShownDamaged = false;

    // The log box: one page is seven entries.
    int LogEntryCount = 0;                  // entries of the file shown
    int LogPageNumber = 1;                  // from 1
    std::vector<std::string> LogEntryTexts; // display texts of the entries, oldest first
};

struct PilotState {
    int GCampaignPilotID = 0;       // the pilot's number, also his CFS3 pilot id; 0 for none
    std::string GPlayerNation;      // "Britain", "Germany", "France", "USA"
    std::string GPlayerSide;        // "Germany" for German pilots, "Britain" for every Allied nation
    std::string GPlayerSquadron;
    std::string GPlayerRank;
    std::string GPlayerFirstName;
    std::string GPlayerLastName;

    // Loaded from the dossier (line numbers in brackets).
    double GTotalFlightMinutes = 0;     // [11] whole minutes
    int GMissionsSinceClaimsCheck = 0;  // [16]
    std::string GPlayerKillsText;       // [17] confirmed kills as text
    int GMissionsFlown = 0;             // [46]
    std::string GPlayerClaimsText;      // [60] pending claims as text
    double GPromotionBaseline = 0;      // [82] prestige at the last promotion
    std::string GDossierUnitName;       // [83] the squadron's unit name as the dossier last saved it
    int GRankLevel = 0;                 // [87] 1 is the highest rank
    int GTotalClaims = 0;               // [90] claims made, air and ground
    // From CFS3's pilot file; the dossier save stores them in lines 52 and 53.
    double GPrestigePoints = 0;
    double GTotalPrestigePoints = 0;

    // The active pilot's dossier, lines and values, kept apart from the
    // dossier the Pilot Dossiers screen shows: the save writes these lines
    // and nothing else, so browsing can never put another pilot's lines into
    // the active pilot's file. ActiveDossierPilot names the pilot they belong
    // to (0: none loaded).
    DossierLineBuffer ActiveDossierLines;
    int ActiveDossierPilot = 0;
    DossierRecord dossierRecord;
    // Log entries and claim lines of the active pilot's flights that a failed
    // save could not write: the evaluation's one-shot requests are spent once
    // their lines are built, so these are written by the next save.
    std::vector<std::string> PendingLogEntries;
    std::vector<std::string> PendingClaimLines;
    // The active pilot's claims file (count line first) as the home office
    // decided it: written by the next dossier save with his dossier and log,
    // so confirmed kills and decided claims always land together; empty when
    // nothing waits.
    std::vector<std::string> DecidedClaimsLines;
    // The dossier the Pilot Dossiers screen shows (the active one after a load).
    DossierLineBuffer DossierLines;
    DossierBrowse dossierBrowse;
    int GDossierBrowseIndex = 0;           // position of the shown dossier in BrowseTable, from 1
    bool GSelectPilotNoticeShown = false;  // "select a pilot" was said since the screen was last left

    Cfs3PilotStatistics cfs3PilotStatistics;
};

} // namespace qel
