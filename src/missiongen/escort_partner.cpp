/*
 * Finds a second squadron to fly with the player, writes its flight into the mission and describes
 * it in the briefing. A player in a bomber squadron gets fighters as escort; any other role gets
 * two-seaters to protect. The search leaves the chosen squadron, craft and field in the shared
 * state, and the flight text is built from them, so the search must succeed first. The briefing
 * details come last, since they need the flight size. When no partner is found, the player is told
 * why and the escort flags are cleared.
 */
#include "missiongen/escort_partner.h"

#include "data/airfields_file.h"
#include "data/flight_aircraft.h"
#include "data/lat_long_text.h"
#include "data/mission_brief_state.h"
#include "data/squadron_period.h"
#include "data/squadron_pickers.h"
#include "missiongen/mission_file_lines.h"
#include "missiongen/mission_generator_state.h"
#include "missiongen/other_friendly_squadron.h"
#include "missiongen/mission_neighbours.h"
#include "missiongen/patrol_geometry.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "platform/runtime_log.h"
#include "platform/ui.h"
#include "platform/win_path.h"
#include "staging/craft_certify.h"
#include "state/app_context.h"
#include "state/shared_state.h"
#include "state/vb.h"

#include <algorithm>

namespace qel {

namespace {

// Used when the player protects the partner. The two flags make the partner the escorted side and
// make a posting record with a bad end mark fatal to the search; the altitudes at the end are
// those of the form-up turns.
constexpr PartnerKind ESCORTED_TWO_SEATERS{
    "Bomber",
    "Manager could not find a local friendly bomber squad in area to escort!",
    true,
    true,
    1,
    "Friendly Bomber Flight to be escorted by player ",
    " escorted by the player flight ",
    {2000, 2200, 2500},
};

// Used when the partner protects the player. Here a bad end mark in the posting record only means
// that there is no partner. The form-up altitudes, 1000 to 2000, start and end below the
// two-seaters' 2000 to 2500.
constexpr PartnerKind ESCORTING_FIGHTERS{
    "Fighter",
    "Manager could not find a local friendly fighter escort squad in area!",
    false,
    false,
    0,
    "Friendly Fighter Flight escorting player ",
    " escorting the player flight ",
    {1000, 1500, 2000},
};

// Two-seaters above their ceiling fly this far below it.
constexpr int CEILING_MARGIN = 324;

constexpr std::string_view CR = "\r";

// The separator goes between sentences only, so the page neither starts nor ends with an empty
// line.
std::string joinedPage(const NoPartnerPage& page) {
    std::string text;
    for (size_t i = 0; i < page.sentences.size(); ++i) {
        if (i > 0) text += CR;
        text += page.sentences[i];
    }
    return text;
}

// Returns the record's own flag by reference. The return after the switch covers a value outside
// the enumeration, so the function gives a valid reference on every path.
bool& escortFlag(MissionBriefState& b, EscortFlag flag) {
    switch (flag) {
    case EscortFlag::CloseSupport: return b.EscortReconFlight;   // set on "Close Air Support"
    case EscortFlag::Recon: return b.EscortBomberFlight;         // set on "Reconnaisance"
    case EscortFlag::EscortedBomber: return b.FighterEscorted;
    }
    return b.FighterEscorted;
}

} // namespace

// Only a comma starts a new sentence; neighbouring literals without one are joined by the language
// into a single sentence. Keep the blank at the end of each piece, or two words run together.
const std::array<NoPartnerPage, 3> NO_PARTNER_PAGES{{
    {EscortFlag::CloseSupport,
     {"Listen up - you are scheduled to escort 2 seaters on a reccy/bombing flight!",
      "Unfortunately all reconnaissance squads in the region are currently allocated to missions or have been "
      "grounded!",
      "However this mission is vital to the war effort so you will carry out the mission yourselves!",
      "You will not have to meet up with any 2 seaters this mission, your CO has issued your wingman with a camera - "
      "make sure you get to the target area and protect him so that he can take the pictures required."}},
    {EscortFlag::Recon,
     {"Listen up - you are scheduled to escort 2 seaters on a reccy/bombing run!",
      "Unfortunately all bomber squads in the region are currently allocated to missions or have been grounded!",
      "However this mission is vital to the war effort so you will still carry out the mission, high commaned have "
      "deemed the target to be of extreme importance and have requested further reconnaissance!",
      "So effectively you will not have to meet up with any 2 seater bombers this mission, your CO has issued your "
      "wingman with a camera - make sure you get to the target area and protect him so that he can take the "
      "additional pictures needed for a future attack!"}},
    {EscortFlag::EscortedBomber,
     {"Listen up - you are scheduled to be escorted by fighters on this reccy/bombing run!",
      "Unfortunately all fighter squads in the region are currently allocated to missions or have been grounded!",
      "However this mission is vital to the war effort so you will still carry out the mission, high commaned have "
      "deemed the target to be of extreme importance and have requested its destruction!",
      "You will not meet up with any protecting fighters during this mission, make sure you get to the target area "
      "and do the best you can - good luck!"}},
}};

// Every method here asks for the kind again from GSquadronRole, so the role must stay the same
// from the search to the briefing details. The test is exact: only "Bomber" brings escorting
// fighters.
const PartnerKind& partnerKindFor(std::string_view squadronRole) {
    return squadronRole == "Bomber" ? ESCORTING_FIGHTERS : ESCORTED_TWO_SEATERS;
}

EscortPartner::EscortPartner(AppContext& ctx, MissionBriefState& brief, MissionGeneratorState& generator,
                             MissionNeighbours& neighbours, char decimalSeparator)
    : m_ctx(ctx), m_brief(brief), m_generator(generator), m_neighbours(neighbours), m_separator(decimalSeparator) {}

// Draws squadrons until one passes the name, posting and craft checks, then reads its field. The
// count of failures belongs to the caller and is not reset here, so a second call with the same
// counter goes on from where the first stopped.
PlayerFlightPartner::Search EscortPartner::FindPartnerSquadron(int& failedAttempts) {
    SharedState& s = m_ctx.state;
    const PartnerKind& kind = partnerKindFor(s.GSquadronRole);
    const int listCount =
        kind.escortedByPlayer ? s.GFriendlyBomberSquadCount : s.GFriendlyFighterSquadCount;
    // Each path that goes round again has first raised failedAttempts, which is what ends the loop
    // at MAX_PARTNER_ATTEMPTS. A new reason for rejection must count itself too.
    for (;;) {
        if (failedAttempts >= MAX_PARTNER_ATTEMPTS) {
            m_ctx.log.warning(kind.exhaustedLogLine);
            return notFound();
        }
        // A notice is shown when its number equals the count exactly. Events are processed
        // straight after so that the window can show it while the search goes on.
        for (const ProgressNotice& notice : PARTNER_PROGRESS_NOTICES) {
            if (notice.failedAttempts != failedAttempts) continue;
            m_ctx.ui.notice(notice.text);
            m_ctx.clock.processEvents();
        }
        // With no squadron of the wanted kind on the list there is nothing to draw, so the search
        // ends without using up its attempts.
        if (listCount <= 0) return notFound();

        // The draw leaves its result in GFriendlySquadron, and it can name the player's own
        // squadron, which cannot be its own partner.
        PickFriendlySquadron(m_ctx, std::string(kind.squadronKind));
        // The name becomes a file name below "ScratchPad\": one that could
        // name anything but a file of that folder is no squadron.
        if (s.GFriendlySquadron.empty() || s.GFriendlySquadron == s.GPlayerSquadron ||
            !WinPath::isBareName(s.GFriendlySquadron)) {
            ++failedAttempts;
            continue;
        }
        // Inside this switch "continue" goes on with the search loop, while "break" leaves only
        // the switch and falls through to the craft check. A rejected posting has already been
        // counted by checkPosting, so it is not counted again here.
        switch (checkPosting(failedAttempts)) {
        case PostingCheck::Rejected: continue;
        case PostingCheck::NotFound: return notFound();
        case PostingCheck::Fatal: return Search::Fatal;
        case PostingCheck::Accepted: break;
        }

        // The same name rule holds for the variant, which the check joins into paths.
        QELCraftCertify(s, s.GFlightCraftVariant);
        if (s.GCraftInvalid) {
            m_ctx.log.warning("Craft Invalid! " + s.GFlightCraftVariant);
            // The flag lives in the shared state, so it is put back before another squadron is
            // tried; the rejection itself is kept in the count.
            s.GCraftInvalid = false;
            ++failedAttempts;
            continue;
        }
        break;
    }

    // The field is read once, for the accepted squadron only. If it is missing, the search ends as
    // not found instead of drawing another squadron.
    ReadOtherFriendlyField(m_ctx);
    if (s.FlightFieldMissing) return notFound();
    m_generator.PartnerFieldName = s.FlightFieldName;
    if (auto pixel = MapProjection{}.project(s.FlightFieldLat, s.FlightFieldLon)) {
        m_generator.PartnerFieldMapX = pixel->x;
        m_generator.PartnerFieldMapY = pixel->y;
    }
    return Search::Found;
}

// Reads the drawn squadron's posting and decides whether it can serve. Rejected means try another,
// and the attempt is then already counted; NotFound and Fatal both end the search, but only
// NotFound lets the player go on with an explanation.
EscortPartner::PostingCheck EscortPartner::checkPosting(int& failedAttempts) {
    SharedState& s = m_ctx.state;
    const PartnerKind& kind = partnerKindFor(s.GSquadronRole);
    const FlightPostingRead read = readFlightPosting(m_ctx, s.GFriendlySquadron, PostingRules::EscortPartner);
    if (read.fault == RecordFault::BadEor)
        return kind.missingEorIsFatal ? PostingCheck::Fatal : PostingCheck::NotFound;
    // A posting file that cannot be opened or read ends the player flight:
    // the search has no answer for a squadron the lists name but the data lack.
    if (read.fault != RecordFault::None) return PostingCheck::Fatal;
    // A squadron not yet formed at this date, or one without a posting, is an ordinary miss. This
    // test also guarantees that read.posting holds a value when it is dereferenced below.
    if (read.notYetFormed || !read.posting) {
        ++failedAttempts;
        return PostingCheck::Rejected;
    }

    if (s.GFlightRegion != s.GSquadronRegion) {
        ++failedAttempts;
        // A German squadron in the north may call on one posted to Flanders.
        const bool flandersForNorth =
            s.GFlightRegion == "Flanders" && s.GSquadronRegion == "North" && s.GPlayerNation == "Germany";
        if (!flandersForNorth) {
            m_ctx.log.warning("Squad not active in same region of ops - Manager will try another squad");
            return PostingCheck::Rejected;
        }
    }

    // Taken over only after the region test, so a squadron rejected above does not put its posting
    // into the shared state through this call.
    takeFlightPosting(s, *read.posting);
    m_generator.PartnerCraftName = (*read.posting)[PERIOD_AIRCRAFT_NAME];
    return PostingCheck::Accepted;
}

// Common end of every search without a partner. It returns NotFound itself so that callers can
// return its result directly.
PlayerFlightPartner::Search EscortPartner::notFound() {
    // The pages are chosen by the flags that the lines below clear, so the messages have to come
    // first. If more than one flag is set, the player sees a page for each.
    for (const NoPartnerPage& page : NO_PARTNER_PAGES) {
        if (!escortFlag(m_brief, page.flag)) continue;
        m_ctx.ui.message(joinedPage(page), true);
        m_ctx.clock.processEvents();
    }
    // Every escort flag goes, so that neither the briefing map nor a later
    // step draws or flies an escort that has no partner.
    m_brief.PartnerFlight = false;
    m_brief.EscortReconFlight = false;
    m_brief.EscortBomberFlight = false;
    m_brief.FighterEscorted = false;
    m_brief.FighterEscortedMap = false;
    return Search::NotFound;
}

// Writes the partner's formation: header, aircraft, route and closing lines. The text is gathered
// apart and joined to flightText only at the end, so a patrol box that fails returns false with
// flightText untouched. It must run straight after the player's formation, whose id it works out
// from the counter.
bool EscortPartner::AppendPartnerFlight(std::string& flightText) {
    SharedState& s = m_ctx.state;
    MissionGeneratorState& g = m_generator;
    const PartnerKind& kind = partnerKindFor(s.GSquadronRole);
    const int altitude = m_brief.FlightAltitude;
    const int escortSpeed = s.GEscortSpeed;

    // The size, then the aircraft's performance.
    int size = vb::Int(vb::rndTimes(m_ctx.random.Rnd(), s.GFriendlyAirActivity) + 3.0f);
    // The upper limit comes before the lower one, so the minimum of two wins. An activity of 4 and
    // a draw of 0.5 give 5; for escorting fighters an option of 1 cuts that to 2, and an option of
    // 0 would give 1 but is raised to 2.
    size = std::min(size, kind.escortedByPlayer ? 5 : s.GAirActivityOption + 1);
    size = std::max(size, 2);
    // Must come before the cruise speed and the ceiling are used, as both belong to this variant.
    readFriendlyFlightPerformance(m_ctx, s.GFlightCraftVariant);
    const int cruise = s.GFlightSpeed2;

    // The two-seaters fly their own altitude over the target, under their ceiling.
    int ownAltitude = altitude;
    if (kind.escortedByPlayer) {
        ownAltitude = altitude - 100 * vb::CInt(static_cast<float>(m_ctx.random.Rnd() + 0.5f));
        // For example, a flight still at 9900 with a ceiling of 9000 goes to 9000 - 324 = 8676.
        if (ownAltitude > s.GFlightCeiling) ownAltitude = s.GFlightCeiling - CEILING_MARGIN;
    }
    g.PartnerFlightSize = size;

    const bool closeSupport = s.GMissionType == "Close Air Support";
    std::string text;
    AirFormationLine head;
    head.id = g.NextAirFormationID;
    head.directive = kind.escortedByPlayer ? (closeSupport ? "strike" : "cap") : "escort";
    head.country = s.GPlayerNation;
    head.hidden = false;
    head.skill = s.FlightSkillLevel;
    head.payload = kind.payload;
    head.formationSpacing = s.GFormationSpacing;
    text += airFormationLine(head);
    // Each aircraft takes the next unit id from the mission-wide counter: four aircraft starting
    // at 10 use 10 to 13 and leave 14 for the next flight.
    for (int i = 0; i < size; ++i)
        text += unitLine(g.NextUnitID++, s.GFlightCraftVariant + s.GAISuffix, s.GFriendlySquadron, "Airman",
                         s.FlightSkillLevel, kind.payload);

    // The line names no target: none is chosen for the partner.
    g.MissionLog += std::string(CRLF) + std::string(kind.logLineStart) + s.GFriendlySquadron + " Flying " +
                    s.GFlightCraftBase + ". Flying out of " + s.GFlightFieldName + " in " + s.GFlightRegion + " is" +
                    std::string(kind.logPhrase) + " " + std::to_string(size) + " Aircraft";

    text += routeLine(g.NextRouteID);

    // Form-up over the player's home field.
    g.PatrolHalfWidth = s.GFormUpCircuitSize;
    g.PatrolHalfHeight = s.GFormUpCircuitSize;
    PatrolGeometry geometry(g, m_brief, s, m_ctx.random, m_separator);
    if (geometry.BuildPatrolBox() != LatLongFault::None) return false;
    // An air start leaves out the form-up turns, but the box is still worked out.
    if (!s.GAirStart) text += formUpTurnLines(g, cruise, kind.formUpAltitudes);

    // With the player's formation to the target and back to the detach point.
    const int player = g.NextAirFormationID - 1;
    // The counter still holds this flight's own id, because it is raised only at the end; one less
    // is the player's formation. With the partner at 5, the waypoints refer to 4.
    const std::string& targetLat = m_brief.TargetLatitude;
    const std::string& targetLon = m_brief.TargetLongitude;
    if (kind.escortedByPlayer) {
        // The two kinds meet the player 50 to either side of half the flight altitude: at 8000 the
        // two-seaters come in at 3950 and escorting fighters at 4050.
        text += waypointLine(waypointPoint("turn", cruise, true, g.RendezvousLatText, g.RendezvousLonText,
                                           vb::CInt(altitude / 2.0 - 50)));
        if (closeSupport) {
            text += waypointLine(waypointPoint("bombing", cruise, true, targetLat, targetLon, ownAltitude));
        } else {
            // Away from close support the two-seaters fly between the two alternate patrol points
            // three times, six turns in all, instead of bombing the target.
            for (int round = 0; round < 3; ++round) {
                text += waypointLine(
                    waypointPoint("turn", cruise, false, g.AltPatrol1LatText, g.AltPatrol1LonText, ownAltitude));
                text += waypointLine(
                    waypointPoint("turn", cruise, true, g.AltPatrol2LatText, g.AltPatrol2LonText, ownAltitude));
            }
        }
        text += waypointLine(
            waypointPoint("escortdetach", escortSpeed, true, g.DetachLatText, g.DetachLonText, altitude, player));
    } else {
        text += waypointLine(waypointPoint("escortattach", escortSpeed, true, g.RendezvousLatText,
                                           g.RendezvousLonText, vb::CInt(altitude / 2.0 + 50), player));
        // Over the target and at the detach point the fighters stay 50 above the player's
        // altitude.
        WaypointLine escortPoint =
            waypointPoint("escortpoint", escortSpeed, false, targetLat, targetLon, altitude + 50, player);
        escortPoint.twoBlanksBeforeTargetId = true;
        text += waypointLine(escortPoint);
        text += waypointLine(waypointPoint("escortdetachfrom", escortSpeed, true, g.DetachLatText, g.DetachLonText,
                                           altitude + 50, player));
    }
    // The flight goes home to the partner squadron's own field, found by the search, not to the
    // player's.
    text += waypointLine(waypointPoint("landing", cruise, false, s.FlightFieldLat, s.FlightFieldLon, 0));

    // The route was opened inside the formation, so it is closed first.
    text += closingLine("Route");
    text += closingLine("AirFormation");
    // Raised only now, since the header, the route line and the player's id above all depend on
    // the old values. The next flight then starts with fresh ids.
    ++g.NextRouteID;
    ++g.NextAirFormationID;
    flightText += text;

    m_neighbours.InstallFriendlySquadronSkin();
    return true;
}

// Adds the partner to the briefing text. It does nothing once the search has cleared
// PartnerFlight, and it needs the size that AppendPartnerFlight stores, so it belongs after that
// call.
void EscortPartner::AppendPartnerDetails() {
    if (!m_brief.PartnerFlight) return;
    const MissionGeneratorState& g = m_generator;
    const bool escorted = partnerKindFor(m_ctx.state.GSquadronRole).escortedByPlayer;
    std::string& detail = m_brief.MissionDetail;
    const std::string crlf(CRLF);
    detail += crlf + (escorted ? " Craft to be escorted: " : " We have Escorting Craft: ") + g.PartnerCraftName +
              " from " + g.PartnerSquadron + ".";
    detail += crlf + " Expected Number in Flight: " + std::to_string(g.PartnerFlightSize);
    detail += crlf + (escorted ? " Escorted Craft Are Flying From: " : " Our Escorting Craft Are Flying From: ") +
              g.PartnerFieldName + ".";
    detail += crlf + " The Flight of " + g.PartnerCraftName +
              "'s have made good time and will be above your field when you start." + crlf +
              "Meet up with them by at least waypoint 'A'.";
}

} // namespace qel
