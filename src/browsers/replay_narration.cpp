/*
 * Plays an event record line by line, turning each line into map marks, notices and narration.
 * step() clears the last sentence, filters repeated hits, has the line decoded and passes each
 * event to apply(), which calls the handler for its type. Handlers share m_state, which start()
 * resets, and m_kept, which start() leaves alone and which holds the player's latest id, craft,
 * speed and altitude. Their result sends the caller to the next line, to a page step or to the
 * end. Damage marks are only flagged by the handlers and wait for pageMarks().
 */
#include "browsers/replay_narration.h"

#include "platform/clock.h"
#include "platform/text_match.h"
#include "state/shared_state.h"
#include "state/vb.h"

#include <array>

namespace qel {

namespace {

// The start notices stay up this long before the replay goes on.
constexpr int START_FIX_NOTICE_MS = 3000;
constexpr int HIT_TARGET_NOTICE_MS = 4000;
constexpr int IS_HIT_NOTICE_MS = 3500;
// The track's pace: five steps a second at most.
constexpr int TRACK_STEP_MS = 200;
// The zoom the view takes at the start fix.
constexpr int START_FIX_ZOOM = 80;
// Distances between two others below this many feet are "at very close range".
constexpr double CLOSE_RANGE_FEET = 50;
// Distances of the player's attacker below this are "at very close range.".
constexpr double PLAYER_CLOSE_RANGE_FEET = 0.3;

// What is said of the player's aircraft at each damage level: in the summary
// at the end and in the sentence of a track step when the level rises.
// Level 5 says nothing unless the aircraft was destroyed.
struct DamageTextRow {
    // Rows are found by this value, not by their place in the table.
    int level;
    std::string_view summary;
    std::string_view during;
};
// clang-format off
constexpr std::array<DamageTextRow, 5> DAMAGE_TEXT_ROWS = {{
//   level summary                                                                                 during the flight
    {0, " took no damage during the entire mission.",                                             ""},
    {1, " had sustained damage - controllability was slightly affected.",                          " sustains damage - there is a slight effect on the controllability."},
    {2, " had sustained moderate damage. Pilot was just able to keep control.",                    " sustains damage - there is now moderate damage. Pilot is just able to keep control."},
    {3, " had sustained bad damage to many critical components. Aircraft was limping along.",      " sustains damage - there is now bad damage to many critical components. Aircraft is limping along."},
    {4, " had sustained serious damage the craft was basically unflyable.",                        " sustains serious damage - the craft is basically unflyable."},
}};
// clang-format on
constexpr std::string_view DESTROYED_SUMMARY = " has been destroyed.";
// Both destroyed texts replace the level's own text once the state says the aircraft is lost, and
// begin with a blank because they follow the craft's name.
constexpr std::string_view DESTROYED_DURING = " is destroyed.";

// Null for a level outside 0 to 4, so callers must test the result before using its texts.
const DamageTextRow* damageRow(int level) {
    for (const DamageTextRow& row : DAMAGE_TEXT_ROWS)
        if (row.level == level) return &row;
    return nullptr;
}

// Whole numbers without decimals, others with the decimals they have; a
// rounded -0 is said as 0.
std::string num(double value) { return vb::Str(value == 0 ? 0.0 : value); }

ReplaySprite spriteOf(KillSprite sprite) {
    switch (sprite) {
    case KillSprite::CrashedAircraft: return ReplaySprite::CrashedAircraft;
    case KillSprite::DestroyedGroundTarget: return ReplaySprite::DestroyedGroundTarget;
    case KillSprite::DestroyedGroundSmoke: return ReplaySprite::DestroyedGroundSmoke;
    }
    // Reached only by a value outside the enumerators, since each of them returns above.
    return ReplaySprite::CrashedAircraft;
}

// The two distances from the player of a hit between others: the one hit's
// without a stop; the attacker's with one after a rocket hit, and with a
// trailing blank when close after a gun hit, as the sentences have always
// been written.
std::string victimDistanceText(double feet) {
    // The limit itself counts as a distance: 50 gives "at a distance of 50 feet", 49 gives "at
    // very close range".
    return feet >= CLOSE_RANGE_FEET ? "at a distance of " + num(feet) + " feet" : std::string("at very close range");
}
std::string attackerDistanceText(double feet, HitWeapon weapon) {
    const bool rocket = weapon == HitWeapon::Rocket;
    // The full stop belongs to rockets only, because the gun sentence goes on with " from player."
    // after this text.
    if (feet >= CLOSE_RANGE_FEET) return "at a distance of " + num(feet) + (rocket ? " feet." : " feet");
    return rocket ? "at very close range." : "at very close range ";
}
// The distance of the player's attacker.
std::string playerAttackerDistanceText(double feet) {
    // An unknown attacker is passed in with distance 0, which falls below the limit and reads as
    // very close range.
    return feet >= PLAYER_CLOSE_RANGE_FEET ? "at a distance of " + num(feet) + " feet." : std::string("at very close range.");
}
std::string witnessWord(const HitEvent& e) { return e.witness ? " By witness" : " No reported position"; }

// Joins the lambdas given to std::visit into one object with all their call operators, so the type
// of the event picks the handler. An event type that no lambda accepts stops the build.
template <class... F>
struct Overloaded : F... {
    using F::operator()...;
};
// Lets Overloaded{...} deduce the lambda types, which cannot be written out by name.
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

} // namespace

std::string playerNameText(const SharedState& s) {
    return s.GPlayerRank + " " + s.GPlayerFirstName + " " + s.GPlayerLastName;
}

std::string narrationPageText(double missionMinutes, std::string_view sentence) {
    return "MissionTime: T + " + num(missionMinutes) + " mins.\r\n" + std::string(sentence) + "\r\n Press Continue ";
}

EventStep::EventStep(std::string playerName, ReplayNotices& notices, ReplayMarks& marks, ReplayScreenMembers& screen,
                     Clock& clock)
    : m_name(std::move(playerName)), m_notices(notices), m_marks(marks), m_screen(screen), m_clock(clock) {}

// Call this before the first step of a replay. The home field becomes the start of the first track
// segment unless a start fix moves the point first. What is in m_kept, such as the player's id, is
// not cleared here.
void EventStep::start(MapPoint homeField) {
    m_state = ReplayState{};
    m_state.TrackPoint = homeField;
}

void EventStep::pageMarks() {
    // Draws the damage mark that an earlier step asked for, at the last track fix. The flag is
    // cleared afterwards, so one request gives one mark however often this is called.
    if (!m_state.DamageMark) return;
    m_marks.DamageX(m_screen.LastFix);
    m_marks.RefreshMapPicture();
    m_state.DamageMark = false;
    m_clock.processEvents();
}

Result<StepResult> EventStep::step(std::string_view line) {
    // Cleared before anything else, because track steps and the mission end append to the
    // sentence; a repeated or ignored line also leaves nothing to narrate.
    Narrate = false;
    Sentence.clear();
    try {
        const ReplayFields fields(line);
        // Repeats are filtered before decoding, so they draw no marks, show no notices and change
        // no kept values.
        if (isRepeat(fields)) return StepResult::NextLine;
        // Describes the replay as the earlier lines left it. A start fix is due once the replay is
        // armed and no fix has been taken, which decides how a "Periodic" line is read.
        const DecodeContext context{m_state.Armed && !m_state.StartFixDone, m_kept.PlayerId, m_kept.PlayerCraft};
        StepResult result = StepResult::NextLine;
        // A line may give several events, applied in order, and the result of the last one is
        // returned. With no event the result stays NextLine.
        for (const ReplayEvent& event : decodeReplayFields(fields, context)) result = apply(event);
        return result;
    } catch (const ReplayDecodeError& error) {
        // A decoding failure becomes a returned error that names the record file and the reason,
        // so this exception type does not leave step().
        return ReadError{REPLAY_RECORD_FILE, 0, error.what()};
    }
}

// Keeps a burst of hits between the same two parties to one page. The hit handler sets a flag and
// remembers the ids; while the flag is set, matching lines return true. With three gun hits in a
// row by one attacker on one victim, the first is narrated and the next two are skipped. The first
// line that does not match clears the flag, so a later hit by the same pair is narrated again.
bool EventStep::isRepeat(const ReplayFields& f) {
    const std::string& line = f.line();
    // The words are matched without regard to case, but the ids below are compared exactly.
    auto holds = [&line](std::string_view a, std::string_view b) { return containsNoCase(line, a) && containsNoCase(line, b); };
    constexpr std::string_view ROUND = "CMissionEventRoundHit";
    constexpr std::string_view BOMB = "CMissionEventBombHit";
    ReplayState& s = m_state;
    // Each check runs while its flag is set; a line that is no repeat clears it.
    if (s.SkipPlayerIsHit) {
        // Field 4 is compared with the party hit and field 10 with the attacker. Here the player
        // must be the victim and the attacker the same as last time.
        if (holds(ROUND, "PlayerIsHit") && f.text(4) == m_kept.PlayerId && f.text(10) == s.LastAttackerOfPlayer) return true;
        s.SkipPlayerIsHit = false;
    }
    if (s.SkipPlayerHitTarget) {
        if (holds(ROUND, "PlayerHitTarget") && f.text(10) == m_kept.PlayerId && f.text(4) == s.LastPlayerTarget) return true;
        s.SkipPlayerHitTarget = false;
    }
    if (s.SkipAIHitAI) {
        if (holds(ROUND, "AIHitAI") && f.text(10) == s.LastAIAttacker && f.text(4) == s.LastAIVictim) return true;
        s.SkipAIHitAI = false;
    }
    if (s.SkipBombAI) {
        // Shares the two remembered ids with the gun check above. That works because a bomb line
        // is no gun repeat and clears the gun flag before its own ids are stored.
        if (holds(BOMB, "AIHitAI") && f.text(10) == s.LastAIAttacker && f.text(4) == s.LastAIVictim) return true;
        s.SkipBombAI = false;
    }
    if (s.SkipBombPlayer) {
        // The target is not compared: further bomb hits by the player directly after the first are
        // skipped whatever they hit.
        if (holds(BOMB, "PlayerHitTarget") && f.text(10) == m_kept.PlayerId) return true;
        s.SkipBombPlayer = false;
    }
    return false;
}

StepResult EventStep::apply(const ReplayEvent& event) {
    return std::visit(
        Overloaded{
            [](const IgnoredEvent&) { return StepResult::NextLine; },
            [this](const StartupTextEvent&) { return onStartupText(); },
            [this](const StartupArmEvent&) {
                // Arming has two effects: a start fix becomes due if none has been taken, and the
                // next startup text is acted on.
                m_state.Armed = true;
                return StepResult::NextLine;
            },
            [this](const WarpEvent& e) { return page(m_name + (e.on ? " enters warp mode." : " exits warp mode.")); },
            [this](const EndingEvent& e) { return onEnding(e); },
            [this](const KillNoticeEvent& e) { return onKillNotice(e); },
            [this](const StartFixEvent& e) { return onStartFix(e); },
            [this](const TrackStepEvent& e) { return onTrackStep(e); },
            [this](const AirKillEvent& e) { return page(m_name + " has just shot down " + e.name + "."); },
            [this](const BailedOutEvent&) { return page(" Player Jumps out of craft."); },
            [this](const BombDroppedEvent&) {
                // The speed is the one kept from the last start fix or track step, as the event
                // brings none of its own.
                return page(m_name + " drops bomb(s) at speed of " + num(m_kept.PlayerSpeed) + " mph.");
            },
            [this](const BuildingKillEvent& e) { return page(m_name + " destroys " + e.name + "."); },
            [this](const CrashLandedEvent&) { return page(m_name + " crash lands."); },
            [this](const GroundKillEvent&) { return page(" Player destroys Ground Unit(s)."); },
            [this](const ShipKillEvent&) { return page(m_name + " sinks a ship."); },
            [this](const RocketFiredEvent& e) {
                // Stored before the sentence is built, because the sentence reads the kept
                // altitude.
                m_kept.PlayerAltitude = e.altitude;
                return page(m_name + " fires a rocket at speed of " + num(m_kept.PlayerSpeed) +
                            " mph, and at an altitude of " + num(m_kept.PlayerAltitude) + " feet.");
            },
            [this](const HitEvent& e) { return onHit(e); },
            [this](const MissionEndedEvent& e) { return onMissionEnded(e); },
            [this](const UnrecognisedEvent& e) { return onUnrecognised(e); },
        },
        event);
}

// Replaces any sentence gathered so far, unlike the track step, which appends.
StepResult EventStep::page(std::string sentence) {
    Sentence = std::move(sentence);
    Narrate = true;
    return StepResult::PageStep;
}

// Reads well only once a start fix or a hit's fallback has supplied the craft; until then the text
// ends after "'s ".
std::string EventStep::craftText() const { return m_name + "'s " + m_kept.PlayerCraft; }

void EventStep::startNotice(const std::string& text, int waitMs) {
    m_notices.showStartNotice(text);
    // Pending events are processed before the sleep so that the notice can be painted; the sleep
    // then holds up this thread for the whole wait.
    m_clock.processEvents();
    m_clock.sleepMs(waitMs);
    m_notices.closeStartNotice();
}

StepResult EventStep::onStartupText() {
    // Acts only when armed, and uses the arming up: a start fix becomes due only after another arm
    // event. The old id and craft are cleared, so hits are not matched against the previous
    // player.
    if (m_state.Armed) {
        m_state.StartText = m_name + " starts the mission : ";
        m_state.Armed = false;
        m_state.StartFixDone = false;
        m_kept.PlayerId.clear();
        m_kept.PlayerCraft.clear();
    }
    return StepResult::NextLine;
}

StepResult EventStep::onEnding(const EndingEvent& event) {
    // Crash, Ditched and BailedOut set Destroyed, which makes later damage sentences and the final
    // summary say that the aircraft is destroyed instead of giving its damage level. The other
    // endings leave the flag as it is.
    switch (event.ending) {
    case FlightEnding::BotchedLanding: return page(m_name + " botches his landing :" + m_kept.PlayerCraft + ".");
    case FlightEnding::Crash:
        m_marks.CrashMark(m_screen.LastFix);
        m_screen.EventCentre = m_kept.EventPosition;
        m_marks.RefreshMapPicture();
        m_state.Destroyed = true;
        return page(m_name + "'s aircraft crashes.");
    case FlightEnding::Ditched:
        m_state.Destroyed = true;
        return page(m_name + " ditches his " + m_kept.PlayerCraft + ".");
    case FlightEnding::BailedOut:
        m_state.Destroyed = true;
        return page(m_name + " bails out of his " + m_kept.PlayerCraft + ".");
    case FlightEnding::CancelledByUser: return page(" Mission was ended by user.");
    case FlightEnding::TotalDamage: return page(craftText() + " is totally damaged beyond repair.");
    }
    return StepResult::NextLine;
}

StepResult EventStep::onKillNotice(const KillNoticeEvent& event) {
    m_kept.EventPosition = event.position;
    if (event.groundUnit) {
        // A ground unit's end is left on the map without a page.
        m_marks.KillMark(ReplaySprite::DestroyedGroundSmoke, m_kept.EventPosition);
        m_marks.RefreshMapPicture();
        return StepResult::NextLine;
    }
    // The mark is drawn before the id is compared, so the player's own end is marked on the map
    // like any other.
    m_marks.KillMark(spriteOf(event.sprite), m_kept.EventPosition);
    m_screen.EventCentre = m_kept.EventPosition;
    m_marks.RefreshMapPicture();
    m_clock.processEvents();
    // Compares with the id kept from the start fix or a hit's fallback; the player is spoken of by
    // name, others by name and id.
    if (event.id == m_kept.PlayerId) return page(m_name + " is killed or seriously wounded.");
    return page(event.name + " (ID no.: " + event.id + ") is destroyed.");
}

StepResult EventStep::onStartFix(const StartFixEvent& event) {
    // From here on "Periodic" lines count as track steps, until a startup text clears this flag.
    m_state.StartFixDone = true;
    m_kept.PlayerSpeed = event.speed;
    m_kept.PlayerAltitude = event.altitude;
    // The id kept here is what the repeat filter and the kill notice compare with later.
    m_kept.PlayerId = event.playerId;
    m_kept.PlayerCraft = event.craft;
    m_state.TrackPoint = event.position;
    m_screen.EventCentre = event.position;
    // A silent redraw leaves out the notice, its wait and the zoom, but still keeps the values and
    // draws the start mark.
    if (!m_screen.SilentRedraw) {
        startNotice(m_state.StartText + " T + 0 mins...." + m_name + " is assigned the " + event.craft + ".",
                    START_FIX_NOTICE_MS);
        m_marks.CentreOnEvent(m_screen.EventCentre, START_FIX_ZOOM);
    }
    m_marks.StartMark(m_state.TrackPoint);
    return StepResult::NextLine;
}

// Advances the track by one fix, then tells what changed since the last step: rounds fired,
// damage, fuel. Each finding appends its own sentence, so one step can narrate several. The result
// is PageStep even when nothing changed, in which case Narrate stays false.
StepResult EventStep::onTrackStep(const TrackStepEvent& e) {
    ReplayState& s = m_state;
    m_kept.MissionMinutes = e.minutes;
    // The first count above 0 becomes the baseline, so the rounds loaded at the start are not told
    // as fired.
    if (e.gun1Rounds > 0 && !s.Gun1Known) {
        s.Gun1Rounds = e.gun1Rounds;
        s.Gun1Known = true;
    }
    if (e.gun2Rounds > 0 && !s.Gun2Known) {
        s.Gun2Rounds = e.gun2Rounds;
        s.Gun2Known = true;
    }
    m_kept.PlayerSpeed = e.speed;
    m_kept.PlayerAltitude = e.altitude;

    m_screen.LastFix = e.position;
    // The segment runs from the previous point to the new fix, so TrackPoint must not be moved on
    // until it is drawn.
    m_marks.TrackSegment(s.TrackPoint, m_screen.LastFix);
    m_screen.EventCentre = m_screen.LastFix;
    m_marks.RefreshMapPicture();
    m_clock.processEvents();
    s.TrackPoint = m_screen.LastFix;
    // The pacing wait is left out on a silent redraw, which then runs through the track without
    // delay.
    if (!m_screen.SilentRedraw) m_clock.sleepMs(TRACK_STEP_MS);
    m_clock.processEvents();

    const std::string flying = " mph, and at an altitude of " + num(m_kept.PlayerAltitude) + " feet.";
    const std::string state = " (Speed: " + num(m_kept.PlayerSpeed) + " mph, altitude: " + num(m_kept.PlayerAltitude) + " feet.)";
    // Tells the rounds fired since the remembered count and moves that count down. With 400
    // remembered and 380 left it says 20 rounds and remembers 380. An equal or higher count says
    // nothing and leaves the memory alone.
    auto guns = [&](bool known, int& remembered, int left) {
        if (!known || left >= remembered) return;
        Sentence += m_name + " fires " + std::to_string(remembered - left) + " rounds. Craft is flying at a speed of " +
                    num(m_kept.PlayerSpeed) + flying;
        Narrate = true;
        remembered = left;
    };
    guns(s.Gun1Known, s.Gun1Rounds, e.gun1Rounds);
    guns(s.Gun2Known, s.Gun2Rounds, e.gun2Rounds);

    // Only a rise is told: going from 1 to 3 gives the sentence of level 3 alone, and a later 3 or
    // 2 gives none.
    if (e.damage > s.DamageLevel) {
        s.DamageLevel = e.damage;
        if (s.Destroyed) Sentence += " " + craftText() + std::string(DESTROYED_DURING);
        else if (const DamageTextRow* row = damageRow(e.damage)) Sentence += " " + craftText() + std::string(row->during);
        // Set for any rise, even one whose level has no sentence of its own; pageMarks() draws the
        // mark afterwards.
        s.DamageMark = true;
        Narrate = true;
    }
    // Warns once, because the memory leaves 100 here. With fuel at 8 the warning is given and 8 is
    // remembered; at 7 the test fails.
    if (s.FuelMemory == 100 && e.fuel < 10) {
        s.FuelMemory = e.fuel;
        Sentence += craftText() + " is low on fuel - less than 10% remains." + state;
        Narrate = true;
    }
    // Following the same flight from 8 to 0, the engine sentence is given and the memory becomes
    // 0, so neither fuel sentence comes again.
    if (s.FuelMemory > 0 && e.fuel == 0) {
        s.FuelMemory = 0;
        Sentence += craftText() + " engine cuts out due to lack of fuel." + state;
        Narrate = true;
    }
    // Returned for a silent step too; the caller can tell from Narrate whether there is a sentence
    // to show.
    return StepResult::PageStep;
}

void EventStep::eventMarks(MapPoint at) {
    // Kept beyond this hit, because a later crash centres the view on the last event position.
    m_kept.EventPosition = at;
    m_marks.TargetMark(m_kept.EventPosition);
    m_marks.HitRing(m_kept.EventPosition);
    m_marks.RefreshMapPicture();
    m_clock.processEvents();
}

void EventStep::witnessMarks(const HitEvent& event) {
    // Without a witness there are no positions to mark; the sentence then says so through
    // witnessWord().
    if (!event.witness) return;
    m_kept.EventPosition = event.witness->victim;
    m_marks.TargetMark(m_kept.EventPosition);
    m_screen.EventCentre = m_kept.EventPosition;
    m_kept.AttackerPosition = event.witness->attacker;
    m_marks.TargetMark(m_kept.AttackerPosition);
    // The attacker is set last, so the view's centre ends on the attacker, while EventPosition
    // stays with the victim.
    m_screen.EventCentre = m_kept.AttackerPosition;
    m_marks.RefreshMapPicture();
    m_clock.processEvents();
}

StepResult EventStep::onHit(const HitEvent& event) {
    switch (event.weapon) {
    case HitWeapon::Bomb: return onBombHit(event);
    case HitWeapon::Rocket: return onRocketHit(event);
    case HitWeapon::Gun: return onGunHit(event);
    }
    return StepResult::NextLine;
}

StepResult EventStep::onBombHit(const HitEvent& e) {
    // A bomb hit must arrive with its position set, as it is dereferenced without a test. The
    // marks are drawn whichever side was hit.
    eventMarks(*e.position);
    switch (e.side) {
    case HitSide::PlayerHitTarget:
        // Starts the repeat filter for the player's bombs, so the bomb hits that follow directly
        // give no pages of their own.
        m_state.SkipBombPlayer = true;
        return page(m_name + "'s bomb(s) hit " + e.victimName + ".");
    case HitSide::AIHitAI:
        m_state.SkipBombAI = true;
        // The raw ids are stored because isRepeat() compares them with the fields of the next line
        // as written.
        m_state.LastAIAttacker = e.attackerRawId;
        m_state.LastAIVictim = e.victimRawId;
        return page(e.victimName.empty() ? std::string("Bomb(s) hit an unknown target.")
                                         : "bomb(s) hit " + e.victimName + ".");
    default:
        // The line goes on to the later tests (the next event of the line).
        return StepResult::NextLine;
    }
}

StepResult EventStep::onRocketHit(const HitEvent& e) {
    // As with bombs, the position must be set. Rocket hits set no repeat flag, so each one can
    // have a page of its own.
    eventMarks(*e.position);
    switch (e.side) {
    case HitSide::PlayerHitTarget:
        if (e.victimName.empty()) return page(m_name + "'s rocket hits an unknown target.");
        return page(m_name + "'s rocket hits a " + e.victimName);
    case HitSide::PlayerIsHit:
        if (e.victimName.empty()) return page(m_name + "is hit by a rocket.");
        // Set before the drop test, so the damage mark is still drawn for a hit that gets no page.
        m_state.DamageMark = true;
        if (e.dropped) return StepResult::NextLine;
        return page(craftText() + " (Speed: " + num(m_kept.PlayerSpeed) + " mph, altitude: " + num(e.victimAltitude) +
                    " feet.) takes a rocket hit from " + e.attackerName + " (ID no.: " + e.attackerId + ") " +
                    playerAttackerDistanceText(e.attackerDistance) + " Attacker is at an altitude of " +
                    num(e.attackerAltitude) + " feet.");
    case HitSide::AIHitAI: {
        // The sentence needs both names; when either is missing, only the event marks drawn above
        // remain.
        if (e.victimName.empty() || e.attackerName.empty()) return StepResult::NextLine;
        // Comes before the drop test, so a dropped rocket hit still leaves its two marks. Gun hits
        // test the drop first and leave none.
        witnessMarks(e);
        if (e.dropped) return StepResult::NextLine;
        return page(" A " + e.victimName + " (ID no.: " + e.victimId + " at an altitude of " + num(e.victimAltitude) +
                    " ft ; " + victimDistanceText(e.victimDistance) + " from player.) takes a rocket hit from " +
                    e.attackerName + " (ID no.: " + e.attackerId + " at an altitude of " + num(e.attackerAltitude) +
                    " ft ; " + attackerDistanceText(e.attackerDistance, e.weapon) + ")(" + witnessWord(e) + ").");
    }
    case HitSide::None: return StepResult::NextLine;
    }
    return StepResult::NextLine;
}

void EventStep::useFallback(const HitEvent& e, std::string_view text, int waitMs) {
    // Most of the work depends on the decoder: when the hit carries a fallback, the player's id,
    // craft and altitude are taken from it, standing in for a start fix.
    if (!e.fallback) return;
    m_kept.PlayerId = e.fallback->playerId;
    m_kept.PlayerCraft = e.fallback->craft;
    m_kept.PlayerAltitude = e.fallback->altitude;
    // The kept values above are updated even on a silent redraw; only what the user would see and
    // wait for is skipped.
    if (m_screen.SilentRedraw) return;
    startNotice(m_state.StartText + std::string(text) + m_name + " is flying " + e.fallback->flownText +
                    " aircraft at an altitude of " + num(m_kept.PlayerAltitude) + " feet.",
                waitMs);
    if (e.side == HitSide::PlayerIsHit) {
        // Forgets the gun counts, so the next track step with rounds left sets a new baseline
        // instead of comparing with the old one.
        m_state.Gun1Known = false;
        m_state.Gun2Known = false;
    }
}

StepResult EventStep::onGunHit(const HitEvent& e) {
    constexpr std::string_view STARTS = " Mission Starts at T + 0 mins....";
    switch (e.side) {
    case HitSide::PlayerHitTarget:
        // Must come first: the fallback may supply the player id that the repeat filter will
        // compare with on the next line.
        useFallback(e, STARTS, HIT_TARGET_NOTICE_MS);
        m_state.SkipPlayerHitTarget = true;
        m_state.LastPlayerTarget = e.victimRawId;
        // With no name for the target, its raw id is shown, and distance and altitude are left
        // out.
        if (e.victimName.empty()) return page(m_name + "'s rounds hit an unknown target (ID no.: " + e.victimRawId + ").");
        return page(m_name + "'s rounds hit " + e.victimName + " (ID no.: " + e.victimId + ") at a distance of " +
                    num(e.victimDistance) + " feet. (Speed: " + num(m_kept.PlayerSpeed) +
                    " mph, altitude: " + num(e.victimAltitude) + " feet.)");
    case HitSide::PlayerIsHit: {
        useFallback(e, STARTS, IS_HIT_NOTICE_MS);
        // Leaves before the repeat flag is set, so a dropped hit does not silence the next one by
        // the same attacker.
        if (e.dropped) return StepResult::NextLine;
        m_state.SkipPlayerIsHit = true;
        m_state.LastAttackerOfPlayer = e.attackerRawId;
        const bool known = !e.attackerName.empty();
        const std::string attacker = known ? e.attackerName : std::string("an unknown source");
        // An unknown attacker is given distance and altitude 0, so the sentence says very close
        // range and 0 feet.
        const double distance = known ? e.attackerDistance : 0;
        const double altitude = known ? e.attackerAltitude : 0;
        m_state.DamageMark = true;
        return page(craftText() + " (Speed: " + num(m_kept.PlayerSpeed) + " mph, altitude: " + num(e.victimAltitude) +
                    " feet.) takes hits from " + attacker + " (ID no.: " + e.attackerId + ") " +
                    playerAttackerDistanceText(distance) + " Attacker altitude is approx. " + num(altitude) + " feet.");
    }
    case HitSide::AIHitAI: {
        if (e.dropped) return StepResult::NextLine;
        witnessMarks(e);
        // Set only after the drop test, so that the filter skips further hits only once this pair
        // has had its page.
        m_state.SkipAIHitAI = true;
        m_state.LastAIAttacker = e.attackerRawId;
        m_state.LastAIVictim = e.victimRawId;
        return page(" A " + e.victimName + " (ID no.: " + e.victimId + " at an altitude of " + num(e.victimAltitude) +
                    " ft ; " + victimDistanceText(e.victimDistance) + " from player.) takes hits from " +
                    e.attackerName + " (ID no.: " + e.attackerId + " at an altitude of " + num(e.attackerAltitude) +
                    " ft ; " + attackerDistanceText(e.attackerDistance, e.weapon) + " from player.)(" + witnessWord(e) +
                    ").");
    }
    case HitSide::None: return StepResult::NextLine;
    }
    return StepResult::NextLine;
}

StepResult EventStep::onMissionEnded(const MissionEndedEvent& e) {
    m_state.DamageLevel = e.damage;
    // step() cleared the sentence, so this normally starts from empty. A level without a row adds
    // nothing, and the summary then holds only the time, speed and altitude.
    if (m_state.Destroyed) Sentence += " " + craftText() + std::string(DESTROYED_SUMMARY);
    else if (const DamageTextRow* row = damageRow(e.damage)) Sentence += " " + craftText() + std::string(row->summary);
    m_notices.showSummary("Mission Ended at T + " + num(m_kept.MissionMinutes) + " mins. " + Sentence +
                          " (Final Speed: " + num(m_kept.PlayerSpeed) + " mph, final altitude: " +
                          num(m_kept.PlayerAltitude) + " feet.)");
    m_clock.processEvents();
    // The summary has its own notice, so Narrate is not set; End tells the caller that the replay
    // is over.
    return StepResult::End;
}

StepResult EventStep::onUnrecognised(const UnrecognisedEvent& e) {
    m_notices.beep(UNKNOWN_LINE_BEEP_HZ, UNKNOWN_LINE_BEEP_MS);
    m_notices.messageBox("Unknown Mission Data Event type :" + e.line);
    m_notices.closeNarrationPage();
    // An unknown line does not stop the replay: after the beep and the message the caller goes on
    // to the next line.
    return StepResult::NextLine;
}

} // namespace qel
