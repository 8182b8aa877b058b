/*
 * Settles which type of mission is flown today and derives the briefing values from it.
 * MissionTypeChooser does the work for ChooseMissionType: run names the file, reuses or draws a
 * type number, copies the record with that number into the state and the brief, and may go round
 * again for a fighter squadron. Once a type stands, finish sets defaults first and lets
 * applyRoleRules override them. A failure ends the run with a message and GMissionCreationError
 * set. The target choice relies on the values left here, and its NoTargetFound flag leads to a new
 * draw on the next call.
 */
#include "data/mission_type.h"

#include "data/record_fields.h"

#include "data/data_file_scan.h"
#include "data/mission_brief_state.h"
#include "platform/random.h"
#include "platform/ui.h"
#include "platform/runtime_log.h"
#include "state/app_context.h"
#include "state/shared_state.h"
#include "state/vb.h"

#include <optional>

namespace qel {

namespace {

// Type 1 is the transfer flight: chosen only when the squadron moves.
constexpr int TRANSFER_TYPE = 1;
// Draws before a file that offers no acceptable type is given up.
constexpr int MAX_TYPE_DRAWS = 1000;
// Times a marked type may send a non-offensive fighter squadron back to the
// file before the type drawn last is kept.
constexpr int MAX_OFFENSIVE_REDRAWS = 100;
// Of 99 draws, those below this send a marked type back (29 in 99).
constexpr int OFFENSIVE_REDRAW_BELOW = 30;

// Asked only when a type has to be drawn; a reused type or a transfer flight gets by with a role
// outside these three.
bool isRoleWithRules(const std::string& role) {
    return role == "Fighter" || role == "Bomber" || role == "HomeDefence";
}

// The role's rule: true when a drawn type must be drawn again.
bool isRejected(const std::string& role, int t, int enemyAttitude, int year, int payload1) {
    if (t == TRANSFER_TYPE) return true;
    if (role == "HomeDefence") return false;
    if (t == 2 && enemyAttitude < 6) return true;
    if (role == "Bomber") {
        if (t == 3 && year > 1915 && payload1 == 0) return true;
        if (t == 6 && payload1 == 0) return true;
    }
    return false;
}

// A fighter escort for a bomber flight when a draw of 1..10 exceeds this; none in other years.
std::optional<int> escortAbove(int year) {
    switch (year) {
    case 1915: return 8;
    case 1916: return 6;
    case 1917: return 4;
    case 1918: return 2;
    default: return std::nullopt;
    }
}

// Lives for a single ChooseMissionType call and holds references to the context, state and brief,
// so its writes reach the caller directly.
class MissionTypeChooser {
public:
    MissionTypeChooser(AppContext& ctx, MissionBriefState& brief) : m_ctx(ctx), m_s(ctx.state), m_brief(brief) {}

    void run() {
        // The attitude that counts is the opposing side's: a German player is measured against the
        // Allied value, others against the German one.
        const int enemyAttitude = m_s.GPlayerNation == "Germany" ? m_s.GAlliedAttitude : m_s.GGermanAttitude;
        m_brief.MissionRole = m_s.GSquadronRegion == "England" ? std::string("HomeDefence") : m_s.GSquadronRole;
        m_request.folder = m_s.GCampaignDataDir;
        m_request.name = missionTypeFileName(m_brief.MissionRole, m_s.GPlayerNation, m_s.GYear);
        m_request.eorCheck = EorCheck::TakenRecordOnly;

        for (int round = 1;; ++round) {
            auto bytes = readDataFileBytes(m_request.folder, m_request.name);
            if (!bytes) return fail("the file cannot be opened");
            const PlainRecordHead head = readPlainRecordHead(*bytes);
            if (!head.count || !head.linesPerRecord) return fail("the count lines are not numbers");
            // Cleared in each round because finish sets it only for missions that circle the
            // target; a value from an earlier mission would otherwise stay.
            m_s.GPatrolMinutes = 0;

            // A pending mission keeps its type unless its target search came up empty, in which
            // case a new type has to be drawn.
            const bool reused = m_s.GFlightSetup && !m_brief.NoTargetFound;
            int t = m_s.GMissionTypeNum;
            if (reused) {
                if (m_s.GTransferFlight) t = TRANSFER_TYPE;
            } else {
                m_ctx.random.Randomize();
                if (m_s.GTransferFlight) {
                    t = TRANSFER_TYPE;
                } else {
                    if (!isRoleWithRules(m_brief.MissionRole))
                        return fail("no mission types are drawn for the role \"" + m_brief.MissionRole + "\"");
                    auto drawn = drawType(*head.count, enemyAttitude);
                    if (!drawn) return fail("no acceptable mission type among " + std::to_string(*head.count));
                    t = *drawn;
                }
            }
            m_s.GMissionTypeNum = t;

            bool marked = false;
            const int l = *head.linesPerRecord;
            // The numbers are compared as text, so a record that writes its number as "02" does
            // not match type 2.
            const std::string wanted = std::to_string(t);
            RecordFileScan scan = scanDataFile(m_ctx, m_request, *bytes, [&](const std::vector<std::string>& lines, int) {
                // Every record is read; should two carry the number, the later one counts.
                if (lines[1] != wanted) return RecordStep::Next;
                // Guards the fixed indexes up to 12 that takeRecord and the mark below use without
                // a check of their own.
                requireFields(lines, 12);
                takeRecord(lines);
                marked = lines[12] == "1";
                m_brief.RecordEndLine = lines[static_cast<size_t>(l)];
                // The visitor answers Next even for the matching record, so it checks that
                // record's end itself. By then the fields are already stored, and only the error
                // flag marks them as unusable.
                if (m_brief.RecordEndLine != "EOR") throw RecordFieldError("record of type " + wanted + " does not end in EOR");
                return RecordStep::Next;
            });
            if (!scan.ok()) return fail(scan.detail);

            // The draw comes last, so a random number is used up only when the other conditions
            // hold. Nothing that decides reused changes within the loop, so a type sent back is
            // followed by a fresh draw, and round 100 keeps what it has.
            const bool sentBack = m_brief.MissionRole == "Fighter" && !reused && marked && !m_s.GSquadronOffensive &&
                                  round < MAX_OFFENSIVE_REDRAWS &&
                                  vb::Int(m_ctx.random.Rnd() * 99.0 + 1.0) < OFFENSIVE_REDRAW_BELOW;
            if (sentBack) continue;
            finish();
            return;
        }
    }

private:
    // A number from 1 to n that the role's rule accepts; nothing when the
    // file offers none, so a hopeless file is not drawn from for ever.
    std::optional<int> drawType(int n, int enemyAttitude) {
        // A file whose count is 1 offers just the transfer type, and a count of 0 or less offers
        // none; both end here without a draw.
        bool anyAcceptable = false;
        for (int t = 1; t <= n && !anyAcceptable; ++t)
            anyAcceptable = !isRejected(m_brief.MissionRole, t, enemyAttitude, m_s.GYear, m_s.GPayload1);
        if (!anyAcceptable) return std::nullopt;
        for (int i = 0; i < MAX_TYPE_DRAWS; ++i) {
            const int t = m_ctx.random.draw(n);
            if (!isRejected(m_brief.MissionRole, t, enemyAttitude, m_s.GYear, m_s.GPayload1)) return t;
        }
        return std::nullopt;
    }

    void takeRecord(const std::vector<std::string>& lines) {
        m_s.GMissionType = lines[2];
        m_s.GActionWaypointType = lines[3];
        m_s.GEndWaypointType = lines[4];
        m_brief.MissionDetail = lines[5];
        m_brief.TargetSide = lines[6];
        m_brief.MissionDirective = lines[7];
        m_brief.TargetKind = lines[8];
        m_brief.AlternativeTargetKind = lines[9];
        m_brief.MissionTypeLine10 = lines[10];
        m_brief.MissionTypeLine11 = lines[11];
    }

    void finish() {
        MissionBriefState& b = m_brief;
        // Without an alternative kind a choice left from an earlier mission must go, or
        // ChooseTarget would build its file name from "none".
        if (b.AlternativeTargetKind == "none" || b.AlternativeTargetKind == "None") {
            b.AlternativeTargetChosen = false;
            b.SecondaryTargetOptionVisible = false;
        }
        b.MissionDesc = m_s.GMissionType;
        b.MissionPayload = 0;
        b.LoadoutText = m_s.GPlayerAircraftName + "  Rec. Loadout: None";
        // Int gives 1 to 5 here, so a circling flight patrols for 16 to 20 minutes.
        if (circlesTarget(m_s.GActionWaypointType))
            m_s.GPatrolMinutes = vb::Int(m_ctx.random.Rnd() * 5.0 + 1.0) + 15;

        // Cleared before the role rules, which mostly set these flags to true and would leave old
        // ones standing.
        b.PartnerFlight = b.EscortReconFlight = b.EscortBomberFlight = false;
        b.FighterEscorted = b.FighterEscortedMap = false;
        if (!m_s.GTransferFlight) applyRoleRules();
        // Runs after the role rules, so an "escort" set there survives and only a directive still
        // saying "nothing" becomes "cap".
        if (b.MissionDirective == "nothing" || b.MissionDirective == "Nothing") b.MissionDirective = "cap";

        // The added 1 puts the upper limit within reach: for 1000 to 3000 the span is 2001, and a
        // Rnd just below 1 gives 3000. The enemy's altitude runs from 1500 to 6500 in the same
        // way.
        const double span = m_s.GFlightAltMax - m_s.GFlightAltMin + 1;
        b.FlightAltitude = vb::Int(m_ctx.random.Rnd() * span + m_s.GFlightAltMin);
        b.EnemyFlightAltitude = vb::Int(m_ctx.random.Rnd() * 5001.0 + 1500.0);
    }

    // The escort rules look at the squadron's own role, the loadout rules at
    // the mission role; the two differ only for a squadron in England.
    void applyRoleRules() {
        MissionBriefState& b = m_brief;
        const std::string& type = m_s.GMissionType;
        if (m_s.GSquadronRole == "Fighter" && type == "Close Air Support") {
            b.PartnerFlight = b.EscortReconFlight = true;
            b.MissionDirective = "escort";
        }
        if (m_s.GSquadronRole == "Fighter" && type == "Reconnaisance") {
            b.PartnerFlight = b.EscortBomberFlight = true;
            b.MissionDirective = "escort";
        }
        if (b.MissionRole == "Fighter" && type == "Balloon Busting" && m_s.GPayload2 > 0) {
            b.MissionPayload = m_s.GPayload2;
            b.LoadoutText = m_s.GPlayerAircraftName + "  Loadout: Rockets";
            b.PayloadListText = "Rockets";
        }
        if (b.MissionRole == "Bomber" && (type == "Bombing Behind Enemy Front Lines" || type == "Railyard Attack")) {
            b.MissionPayload = m_s.GPayload1;
            b.LoadoutText = m_s.GPlayerAircraftName + "  Loadout: Bombs";
            b.PayloadListText = "Bombs";
        }
        // This cannot undo a PartnerFlight set by the fighter rules above, since a mission role of
        // Bomber comes only from a squadron whose own role is Bomber. A Scramble skips the draw
        // and keeps the cleared flags.
        if (b.MissionRole == "Bomber" && type != "Scramble") {
            const int v = vb::Int(m_ctx.random.Rnd() * 10.0 + 1.0);
            auto above = escortAbove(m_s.GYear);
            const bool escorted = above && v > *above;
            b.PartnerFlight = b.FighterEscorted = b.FighterEscortedMap = escorted;
        }
    }

    // Does not throw, so each caller has to return straight after it.
    void fail(const std::string& why) {
        m_ctx.log.error("Mission type file " + m_request.path() + ": " + why);
        m_ctx.ui.messageBox("Mission Type File Error EOR Check = " + m_brief.RecordEndLine, BoxButtons::Ok,
                            BoxIcon::Critical);
        m_s.GMissionCreationError = true;
    }

    AppContext& m_ctx;
    SharedState& m_s;
    MissionBriefState& m_brief;
    RecordFileRequest m_request;
};

} // namespace

// Germany, Fighter and 1917 give "GermanyFighterMissionTypes1917.txt"; for home defence the nation
// is ignored.
std::string missionTypeFileName(std::string_view role, std::string_view nation, int year) {
    std::string name = role == "HomeDefence" ? std::string("HomeDefence") : std::string(nation) + std::string(role);
    return name + "MissionTypes" + std::to_string(year) + ".txt";
}

void ChooseMissionType(AppContext& ctx, MissionBriefState& brief) { MissionTypeChooser(ctx, brief).run(); }

bool circlesTarget(std::string_view actionWaypointType) {
    return actionWaypointType == LOITER_WAYPOINT || actionWaypointType == START_LOOP_WAYPOINT;
}

bool fliesLoopLegs(std::string_view actionWaypointType, std::string_view endWaypointType) {
    return circlesTarget(actionWaypointType) || endWaypointType == END_LOOP_WAYPOINT;
}

} // namespace qel
