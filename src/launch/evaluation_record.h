#pragma once
// What one mission evaluation found, handed to its debrief step: the message
// parts of the debrief page and the flags of the flight.

#include <string>

namespace qel {

struct EvaluationRecord {
    std::string FlightMessage;
    std::string ClaimsMessage;
    std::string GroundStrikeMessage;
    std::string ShipMessage;
    std::string AircraftLostMessage;
    std::string BailOutMessage;
    std::string OutcomeMessage;
    std::string HomeOfficeMessage;
    std::string PageText;     // the outcome in capitals
    std::string PictureName;  // the page's picture in "Nations\"
    int BalloonCount = 0;     // 0 or 1
    bool NewMedalAwarded = false;
    bool CapturedForGood = false;
    bool AirKillClaimsDue = false;
    bool BalloonClaimDue = false;
};

} // namespace qel
