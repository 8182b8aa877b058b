/*
 * Carries out the steps that enemy flight builders share, with a rule row per builder deciding
 * where they differ. A squadron is drawn at random, its posting on the campaign date is read into
 * the shared state, and the variant it flies is checked and entered in the mission's list of used
 * craft; a refused variant leads to another draw. The later steps read that shared state, so a
 * settled selection must come before the performance, the units and the legs home. Failures in the
 * draw end in one report, which also tells the looping builders to stop.
 */
#include "enemy/enemy_flight_setup.h"

#include "data/flight_aircraft.h"
#include "data/reader_support.h"
#include "data/record_file_read.h"
#include "data/squadron_period.h"
#include "missiongen/mission_file_lines.h"
#include "missiongen/mission_generator_state.h"
#include "missiongen/pending_flight.h"
#include "missiongen/other_friendly_squadron.h"
#include "platform/random.h"
#include "platform/runtime_log.h"
#include "platform/ui.h"
#include "platform/win_path.h"
#include "state/app_context.h"
#include "state/shared_state.h"
#include "state/vb.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

namespace qel {

// clang-format off
const std::array<EnemyBuilderRule, 3> ENEMY_BUILDER_RULES{{
//   row builder                        draws pair1st count  box    no squads report
    {1,  EnemyBuilder::Sweep,           25,   false,  true,  true,  "",
         "No Squadron available for Enemy Flights at this moment in time!",
         "No Squadron Aircraft available for Enemy Flights at this moment in time!"},
    {2,  EnemyBuilder::AttackOrDefence, 26,   true,   false, false, "No Other Enemy Fighter Squads in Region",
         "No Squadron available for Other Enemy Flights at this moment in time!",
         "No Squadron Aircraft available for Other Enemy Flights at this moment in time!"},
    {3,  EnemyBuilder::Bomber,          26,   true,   false, false, "No Other Enemy Bomber Squads in Region",
         "No Enemy Bomber Squadron/Certified Craft available for Other enemy Bomber Flights at this moment in time!",
         "No Squadron Aircraft available for Other Enemy Bomber Flights at this moment in time!"},
}};
// clang-format on

void requireRoutePosition(LatLongFault fault) {
    if (fault != LatLongFault::None) throw std::runtime_error("a position of the flight's route cannot be read");
}

// Returns a reference into the constant table, which is why EnemyFlightSetup can keep it as a
// member. A builder without a row would get the sweep's rule.
const EnemyBuilderRule& enemyBuilderRule(EnemyBuilder builder) {
    for (const EnemyBuilderRule& rule : ENEMY_BUILDER_RULES)
        if (rule.builder == builder) return rule;
    return ENEMY_BUILDER_RULES[0];
}

namespace {

constexpr std::string_view CR = "\r";

// An ace slot that ends the keys; "null" in lower case is a key.
bool endsAceKeys(std::string_view key) { return key == "NULL" || key == "Null"; }

// A squadron name from the region lists is joined into "ScratchPad\": it must
// name a file of that folder and nothing else.
bool isSquadronFileStem(std::string_view squadron) {
    return WinPath::isBareName(squadron) && squadron.find("..") == std::string_view::npos;
}

} // namespace

// Copies the posting out so that another squadron can be selected in between. GEnemyFlightAceCount
// and the list of used craft are not part of the copy. The ace keys are copied whole in both
// directions, so GEnemyFlightAceKeys and aceKeys must have the same number of elements.
EnemySquadronChoice EnemySquadronChoice::fromState(const SharedState& s, const MissionGeneratorState& g) {
    EnemySquadronChoice c;
    c.squadron = s.GEnemySquadron, c.region = s.GEnemySquadronRegion, c.fieldName = s.GEnemyFieldName;
    c.fieldKey = s.GEnemyFieldKey, c.craftBase = s.GFlightCraftBase, c.craftVariant = s.GEnemyCraftVariant;
    c.defaultSkin = s.GEnemySquadronDefaultSkin, c.skinType = s.GEnemySquadronSkinType;
    c.aceCraft = s.GEnemyAceCraft[1], c.aceSkin = s.GEnemyAceSkin, c.unitName = s.GEnemySquadronUnitName;
    c.quality = s.GEnemySquadronQuality;
    std::copy(s.GEnemyFlightAceKeys.begin(), s.GEnemyFlightAceKeys.end(), c.aceKeys.begin());
    c.skill = g.EnemySkill;
    return c;
}

// The mirror of fromState: a field added to one has to be added to the other, or the escort's
// value would remain after the bomber's choice is put back.
void EnemySquadronChoice::toState(SharedState& s, MissionGeneratorState& g) const {
    s.GEnemySquadron = squadron, s.GEnemySquadronRegion = region, s.GEnemyFieldName = fieldName;
    s.GEnemyFieldKey = fieldKey, s.GFlightCraftBase = craftBase, s.GEnemyCraftVariant = craftVariant;
    s.GEnemySquadronDefaultSkin = defaultSkin, s.GEnemySquadronSkinType = skinType;
    s.GEnemyAceCraft[1] = aceCraft, s.GEnemyAceSkin = aceSkin, s.GEnemySquadronUnitName = unitName;
    s.GEnemySquadronQuality = quality;
    std::copy(aceKeys.begin(), aceKeys.end(), s.GEnemyFlightAceKeys.begin());
    g.EnemySkill = skill;
}

EnemyFlightSetup::EnemyFlightSetup(AppContext& ctx, MissionGeneratorState& generator, EnemyBuilder builder)
    : m_ctx(ctx), m_generator(generator), m_rule(enemyBuilderRule(builder)) {
    // The sweep neither clears this flag here nor sets it in reportFailure, so it leaves the state
    // of the other builders' loops alone.
    if (builder != EnemyBuilder::Sweep) m_generator.EnemyFlightsExhausted = false;
}

bool EnemyFlightSetup::reportEmptyList(int count) {
    // A count of 0 has to be caught before selectSquadron, which would otherwise draw index 1 from
    // a list without entries.
    if (count != 0) return false;
    if (!m_rule.noSquadsReport.empty())
        m_generator.MissionLog += std::string(CRLF) + std::string(m_rule.noSquadsReport);
    reportFailure();
    return true;
}

void EnemyFlightSetup::reportFailure() {
    // Set whatever the error option says: the option governs the box alone, and the log line is
    // written in either case.
    if (m_rule.builder != EnemyBuilder::Sweep) m_generator.EnemyFlightsExhausted = true;
    if (m_ctx.state.GShowNonCriticalErrors)
        m_ctx.ui.messageBox(" Non Critical Error" + std::string(CR) + std::string(m_rule.failureBox), BoxButtons::Ok);
    m_ctx.log.warning(m_rule.failureLog);
}

// The first period whose last day lies after the campaign date; a period
// that ends today is over.
EnemyFlightSetup::PeriodRead EnemyFlightSetup::readPeriod(const std::string& squadron) {
    SharedState& s = m_ctx.state;
    if (!isSquadronFileStem(squadron)) return PeriodRead::Bad;
    RecordFileRequest request = squadronPeriodRequest(s.GCampaignDataDir, squadron);
    request.eorCheck = EorCheck::EveryRecord;
    // Fields count from 0, so the index of the last one plus 1 is the number of lines a record
    // needs.
    request.minLinesPerRecord = SQUADRON_PERIOD_LAST_FIELD + 1;
    SquadronPeriodRecord taken;
    // The matching period is held in a local until the scan is over, so a file found damaged does
    // not leave half a posting in the shared state.
    const RecordFileScan scan = scanRecordFileQuietly(m_ctx, request, [&](const std::vector<std::string>& lines, int) {
        SquadronPeriodRecord period = parseSquadronPeriodRecord(lines);
        if (!isAfterCampaignDate(s, period.lastDay)) return RecordStep::Next;
        taken = std::move(period);
        return RecordStep::Take;
    });
    // Both early returns keep the former posting, although the caller has already put the new name
    // in GEnemySquadron.
    if (!scan.ok()) return PeriodRead::Bad;
    if (!scan.found) return PeriodRead::NoPeriod;

    s.GEnemySquadronRegion = taken.region;
    s.GEnemyFieldName = taken.homeFieldName;
    s.GEnemyFieldKey = taken.homeFieldKey;
    s.GFlightCraftBase = taken.aircraftModel;
    s.GEnemySquadronDefaultSkin = taken.defaultSkin;
    s.GEnemySquadronSkinType = taken.skinType;
    s.GEnemyAceCraft[1] = taken.aceAircraft;
    s.GEnemyAceSkin = aceSkinName(taken.aceSkinId);
    s.GEnemySquadronUnitName = taken.unitName;
    s.GEnemySquadronQuality = taken.quality;
    m_generator.EnemySkill = flightSkillLevel(taken.quality);
    // Kept in the object instead of the shared state, because builders take the keys at different
    // moments through takeAceKeys.
    m_aceKeys = taken.aceKeys;
    return PeriodRead::Taken;
}

// Key 0 goes to slot 1, so ten keys fill slots 1 to 10. With "A", "B", "NULL" the slots 1 and 2
// are written, the later ones keep what they held, and a counting builder adds 2 to
// GEnemyFlightAceCount. The count is added to and not reset here, so a second call would count the
// keys twice.
void EnemyFlightSetup::takeAceKeys() {
    SharedState& s = m_ctx.state;
    for (size_t i = 0; i < m_aceKeys.size(); ++i) {
        if (endsAceKeys(m_aceKeys[i])) break;
        s.GEnemyFlightAceKeys[i + 1] = m_aceKeys[i];
        if (m_rule.countsAceKeys) ++s.GEnemyFlightAceCount;
    }
}

// A refused aircraft leads to a new draw, while a missing period, an unreadable posting or an
// exception ends the selection at once. Draws are independent, so the same squadron can come up
// again and use up another one. The sweep gets no ace keys from here: its caller has to call
// takeAceKeys afterwards.
EnemyFlightSetup::Selection EnemyFlightSetup::selectSquadron(const std::vector<std::string>& list, int count) {
    SharedState& s = m_ctx.state;
    MissionGeneratorState& g = m_generator;
    int refused = 0;
    try {
        for (;;) {
            // Entries count from 1: with a count of 5, a random value of 0.5 gives Int(2.5 + 1) =
            // 3.
            const int index = vb::Int(vb::rndTimes(m_ctx.random.Rnd(), count) + 1.0f);
            // The list needs count + 1 elements, as element 0 is not drawn. An index outside it
            // ends the draw as a failure instead of reading past the end.
            if (index < 1 || index >= static_cast<int>(list.size())) break;
            s.GEnemySquadron = list[static_cast<size_t>(index)];
            const PeriodRead read = readPeriod(s.GEnemySquadron);
            if (read == PeriodRead::NoPeriod && m_rule.boxesMissingPeriod)
                m_ctx.ui.messageBox(NO_ENEMY_PERIOD_TEXT, BoxButtons::Ok);
            if (read != PeriodRead::Taken) break;
            // Built anew from the base model for each draw, so a step made for a refused squadron
            // does not carry over.
            s.GEnemyCraftVariant = CraftVariantName(s.GFlightCraftBase, "_SQ1");

            // A variant stepped past another squadron's is not checked again.
            if (m_rule.pairBeforeCheck) {
                // Entering can change the variant's name, so in this order the check sees the name
                // that will be flown.
                EnterUsedCraft(g.EnemyUsedCraft, g.EnemyUsedCraftCount, s.GEnemyCraftVariant, s.GEnemySquadron);
                if (!m_rule.countsAceKeys) takeAceKeys();
                if (passesCraftCheck(m_ctx, s.GEnemyCraftVariant)) return Selection::Settled;
            } else {
                if (!m_rule.countsAceKeys) takeAceKeys();
                // Here a refused variant never reaches the mission's list and does not block it
                // for other squadrons.
                if (passesCraftCheck(m_ctx, s.GEnemyCraftVariant)) {
                    EnterUsedCraft(g.EnemyUsedCraft, g.EnemyUsedCraftCount, s.GEnemyCraftVariant, s.GEnemySquadron);
                    return Selection::Settled;
                }
            }
            // With a limit of 25, the 25th refusal ends the draw.
            if (++refused >= m_rule.maxDraws) break;
        }
    } catch (const std::exception&) {
        // A posting that cannot be read, or a full list of variants.
    }
    // Each break above and each caught exception arrives here, so a failed selection is reported
    // once and the caller need not report it again.
    reportFailure();
    return Selection::Failed;
}

// Needs a settled selection, since it looks up the variant as it stands after any step past
// another squadron's.
bool EnemyFlightSetup::readPerformance() {
    SharedState& s = m_ctx.state;
    return readEnemyFlightPerformance(m_ctx, s.GEnemyCraftVariant);
}

int EnemyFlightSetup::flightSize() {
    const SharedState& s = m_ctx.state;
    // An activity of 4 and a random value of 0.5 give Int(2 + 3) = 5 aircraft; an option of 3 then
    // cuts that to 4.
    int size = vb::Int(vb::rndTimes(m_ctx.random.Rnd(), s.GEnemyAirActivity) + 3.0f);
    if (size > s.GAirActivityOption + 1) size = s.GAirActivityOption + 1;
    // Applied after the cap, so the minimum wins: an option of 0 caps the size at 1, and the
    // flight still gets two aircraft.
    return std::max(size, 2);
}

void EnemyFlightSetup::writeHead(PendingFlight& flight, std::string_view directive, int payload, int skill) const {
    const SharedState& s = m_ctx.state;
    AirFormationLine head;
    head.id = flight.formationId();
    head.directive = directive;
    head.country = s.GEnemyCountry;
    head.hidden = true;
    // A skill of 0 stands for "not given", so a caller cannot ask for level 0 itself through this
    // argument.
    head.skill = skill != 0 ? skill : m_generator.EnemySkill;
    head.payload = payload;
    head.formationSpacing = s.GFormationSpacing;
    flight.text += airFormationLine(head);
}

void EnemyFlightSetup::writeUnits(PendingFlight& flight, int size, int payload) const {
    const SharedState& s = m_ctx.state;
    // Each unit takes its own number from the pending flight, so the calls must follow the order
    // of the units in the formation. A size of 0 writes nothing.
    for (int i = 0; i < size; ++i)
        flight.text += unitLine(flight.takeUnitId(), s.GEnemyCraftVariant + s.GAISuffix, s.GEnemySquadron, "Airman",
                                m_generator.EnemySkill, payload);
}

// Meant as the end of a route: the turn at approach altitude must precede the landing at altitude
// 0. Both points of the field have to be in the shared state beforehand, as they are not looked up
// here.
void EnemyFlightSetup::writeHomeLegs(PendingFlight& flight) const {
    const SharedState& s = m_ctx.state;
    const int speed = s.GFlightSpeed2;
    flight.text += waypointLine(
        waypointPoint("turn", speed, false, s.EnemyFieldLat2, s.EnemyFieldLon2, ENEMY_APPROACH_ALTITUDE));
    flight.text += waypointLine(waypointPoint("landing", speed, false, s.EnemyFieldLat, s.EnemyFieldLon, 0));
}

} // namespace qel
