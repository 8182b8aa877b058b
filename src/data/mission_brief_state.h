#pragma once
// The mission being set up on the briefing screen: the values the mission
// type and target readers fill and the briefing controls they set. The
// briefing screen owns one and shows it; the generator and the enemy flights
// read it.

#include <string>

namespace qel {

struct MissionBriefState {
    // From the mission-type record.
    std::string MissionRole;            // "Fighter", "Bomber" or "HomeDefence": picks the file and the rules
    std::string TargetSide;             // "Friendly": the target lies on the player's side
    std::string MissionDirective;       // directive of the player's flight: "escort", "cap", ...
    std::string TargetKind;             // target-file kind, or "None"/"none"
    std::string AlternativeTargetKind;  // the same, for the alternative target
    std::string MissionTypeLine10;      // held as read, not interpreted
    std::string MissionTypeLine11;      // held as read, not interpreted
    bool AlternativeTargetChosen = false;
    // The last line of the record last read by any reader of the briefing;
    // ends their error messages.
    std::string RecordEndLine;
    int MissionPayload = 0;             // payload number the player's aircraft carries, 0 = none
    std::string LoadoutText;            // loadout line of the briefing
    bool PartnerFlight = false;         // the player's flight flies with a partner flight
    bool EscortReconFlight = false;     // the player's fighters escort reconnaissance two-seaters
    bool EscortBomberFlight = false;    // the player's fighters escort bomber two-seaters
    bool FighterEscorted = false;       // the player's bombers are escorted by fighters
    bool FighterEscortedMap = false;    // the same, for the briefing map
    int FlightAltitude = 0;             // metres
    int EnemyFlightAltitude = 0;        // metres, 1500..6500

    // Briefing controls.
    std::string MissionDetail;              // text box: the mission detail text
    std::string MissionDesc;                // text box: the mission type name
    bool SecondaryTargetOptionVisible = true;  // label "Alternative Target"
    std::string PayloadListText;            // combo box text: "Rockets" or "Bombs" when forced

    // The objective.
    std::string TargetId;                // the objective's id; an airfield's key
    std::string TargetLatitude;          // position texts, copied unchanged
    std::string TargetLongitude;
    std::string EnemyLeadCountry;        // lead country of the enemy side; the objective's country after ChooseTarget
    bool NoTargetFound = false;          // the chosen target file has no records: try another type
    bool NoTargetMission = false;        // the mission type has no target

    // The squadron's next posting when it changes field (set by the posting
    // check; kept until the next field change overwrites them).
    std::string NewFieldKey;             // airfield key of the posting found
    std::string NewFieldRegion;          // its region
    std::string NewFieldName;            // from the period's airfields file
    std::string NewFieldLat, NewFieldLon;    // landing point of a transfer flight
    std::string NewFieldLat2, NewFieldLon2;  // turn point before landing
    std::string NewFieldLat3, NewFieldLon3;  // third point
    // Today is a look-ahead day: the field was looked up in the next war
    // period, whose global layer has been copied in already.
    bool NewPeriodImminent = false;

    // Target of another friendly flight.
    std::string FriendlyTargetName;
    std::string FriendlyTargetLatitude;
    std::string FriendlyTargetLongitude;
    bool FriendlyNoTarget = false;
    bool FriendlyAttacking = false;      // attacks a target on the enemy's side
    bool FriendlyDefending = false;      // defends its own side

    // Target of one enemy flight.
    std::string EnemyTargetName;
    std::string EnemyTargetLatitude;
    std::string EnemyTargetLongitude;
    bool EnemyNoTarget = false;
    bool EnemyAttacking = false;         // attacks a target on the player's side
    bool EnemyDefending = false;         // defends its own side

    // The mission text being built (lines ended by CR LF) and its copy.
    std::string MissionText;
    std::string MissionTextCopy;
};

} // namespace qel
