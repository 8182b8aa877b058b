#pragma once
// The player flight's escort partner: on an escort mission a fighter flight
// escorts friendly two-seaters, and a bomber flight is escorted by friendly
// fighters. The partner is a squadron of the other kind, posted in the same
// region on the campaign date and flying a certified aircraft. Its formation
// follows the player's in the flight text, tied to it by escort waypoints
// that name each other's formation.

#include "missiongen/player_flight.h"

#include <array>
#include <string>
#include <string_view>

namespace qel {

struct AppContext;
struct MissionBriefState;
struct MissionGeneratorState;
class MissionNeighbours;

// Attempts the search makes before it gives up.
inline constexpr int MAX_PARTNER_ATTEMPTS = 50;

// What differs between the two kinds of partner.
struct PartnerKind {
    std::string_view squadronKind;      // the sector list searched
    std::string_view exhaustedLogLine;  // after MAX_PARTNER_ATTEMPTS failures
    bool missingEorIsFatal;             // a posting record without "EOR"
    bool escortedByPlayer;              // two-seaters the player escorts; else fighters escorting him
    int payload;
    std::string_view logLineStart;
    std::string_view logPhrase;
    std::array<int, 3> formUpAltitudes;  // over the three corners round the player's home field
};

// The two-seaters a "Fighter" squadron escorts, and the fighters that escort
// a "Bomber" squadron (a home defence squadron flies as a fighter).
const PartnerKind& partnerKindFor(std::string_view squadronRole);

// The notices of the search's progress, by failed attempts so far.
struct ProgressNotice {
    int failedAttempts;
    std::string_view text;
};
inline constexpr std::array<ProgressNotice, 3> PARTNER_PROGRESS_NOTICES{{
    {12, "Setup Player Flight ...."},
    {25, "Setup Player Flight ....."},
    {38, "Setup Player Flight ......."},
}};

// The pages that tell the player he flies without his partner, one for each
// escort flag that is set, in this order.
enum class EscortFlag { CloseSupport, Recon, EscortedBomber };
struct NoPartnerPage {
    EscortFlag flag;
    std::array<std::string_view, 4> sentences;  // joined by a carriage return
};
extern const std::array<NoPartnerPage, 3> NO_PARTNER_PAGES;

class EscortPartner : public PlayerFlightPartner {
public:
    // `decimalSeparator`: the user's regional one (userDecimalSeparator()),
    // for the position texts of the form-up corners.
    EscortPartner(AppContext& ctx, MissionBriefState& brief, MissionGeneratorState& generator,
                  MissionNeighbours& neighbours, char decimalSeparator);

    // Searches the sector list of the partner's kind; on success the
    // partner's posting fields, variant and airfield are set.
    Search FindPartnerSquadron(int& failedAttempts) override;

    // Appends the partner's formation, units and route to `flightText` and
    // its line to the generator log, then puts its skin on. False when a
    // position of the route cannot be read.
    bool AppendPartnerFlight(std::string& flightText) override;

    // The partner's lines of the briefing's mission details, while the
    // mission is still an escort mission.
    void AppendPartnerDetails() override;

private:
    enum class PostingCheck { Accepted, Rejected, NotFound, Fatal };
    PostingCheck checkPosting(int& failedAttempts);
    Search notFound();

    AppContext& m_ctx;
    MissionBriefState& m_brief;
    MissionGeneratorState& m_generator;
    MissionNeighbours& m_neighbours;
    char m_separator;
};

} // namespace qel
