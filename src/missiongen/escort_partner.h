#pragma once
// The player flight's escort partner: on an escort mission a fighter flight
// escorts friendly two-seaters, and a bomber flight is escorted by friendly
// fighters. The partner is a squadron of the other kind, active in the same
// region on the campaign date and flying a certified aircraft. Its formation
// follows the player's in the flight text, tied to it by the escort
// waypoints that name each other's formation.
//
// The player flight calls the three steps in this order:
//   int failedAttempts = 0;                    // once per build, kept over the restart
//   first pass:  ... player formation ...
//                switch (partner.FindPartnerSquadron(failedAttempts))
//                  NotFound -> the escort flags are cleared: build the flight again without escort
//                  Fatal    -> the player flight's fatal path
//                  Found    -> partner.AppendPartnerFlight(flightText) (false: the fatal path)
//   at the end:  append the flight text, PartnerSquadron = GFriendlySquadron,
//                then, with a partner found, partner.AppendPartnerDetails().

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

enum class PartnerSearchResult {
    Found,     // the partner's fields, variant and airfield are set
    NotFound,  // the player has been told; every escort flag is cleared
    Fatal,     // a posting file that cannot be read: the player flight's fatal path
};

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
// a "Bomber" squadron (any other role flies as a fighter).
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

class EscortPartner {
public:
    // `decimalSeparator`: the user's regional one (userDecimalSeparator()),
    // for the position texts of the form-up corners.
    EscortPartner(AppContext& ctx, MissionBriefState& brief, MissionGeneratorState& generator,
                  MissionNeighbours& neighbours, char decimalSeparator);

    // Searches the sector list of the partner's kind. `failedAttempts` is the
    // player flight's counter, started at 0 once per build.
    PartnerSearchResult FindPartnerSquadron(int& failedAttempts);

    // Appends the partner's formation, units and route to `flightText` and
    // its line to the generator log, then puts its skin on. False when a
    // position of the route cannot be read: the player flight's fatal path.
    bool AppendPartnerFlight(std::string& flightText);

    // The partner's lines of the briefing's mission details, while the
    // mission is still an escort mission.
    void AppendPartnerDetails();

private:
    enum class PostingCheck { Accepted, Rejected, NotFound, Fatal };
    PostingCheck checkPosting(int& failedAttempts);
    PartnerSearchResult notFound();

    AppContext& m_ctx;
    MissionBriefState& m_brief;
    MissionGeneratorState& m_generator;
    MissionNeighbours& m_neighbours;
    char m_separator;
};

} // namespace qel
