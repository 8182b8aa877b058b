#pragma once
// The event step of the flight replay: for each line of the event record it
// drops repeated hits, decodes the line (replay_record.h), keeps the replay's
// state, asks the replay screen for the map marks and builds the sentence
// the replay loop shows on its narration page. The loop reads the lines and
// shows the pages; the screen draws. Both reach the step only through this
// header, so the narration is tested without either.

#include "browsers/replay_record.h"
#include "platform/result.h"

#include <string>
#include <string_view>

namespace qel {

class Clock;
struct SharedState;

// What the player sees of the replay besides the map and the narration page.
class ReplayNotices {
public:
    virtual ~ReplayNotices() = default;
    // The start notice (the button-less notice page), until closeStartNotice.
    virtual void showStartNotice(std::string_view text) = 0;
    virtual void closeStartNotice() = 0;
    // The final summary on the message page; returns when it has been read.
    virtual void showSummary(std::string_view text) = 0;
    // The system's beep: a tone of `hz` for `ms`.
    virtual void beep(int hz, int ms) = 0;
    // The system message box with an OK button.
    virtual void messageBox(std::string_view text) = 0;
    // Takes down the narration page if one is up.
    virtual void closeNarrationPage() = 0;
};

// The sprites of the replay's marks.
enum class ReplaySprite { Target, CrashedAircraft, DestroyedGroundTarget, DestroyedGroundSmoke };

// The marks on the replay's map, drawn onto its hidden surface; none shows
// until RefreshMapPicture. Points are period-map pixels.
class ReplayMarks {
public:
    virtual ~ReplayMarks() = default;
    virtual void StartMark(MapPoint at) = 0;               // yellow ring and the target sprite
    virtual void TargetMark(MapPoint at) = 0;              // the target sprite
    virtual void HitRing(MapPoint at) = 0;                 // a dark ring
    virtual void CrashMark(MapPoint at) = 0;               // the crashed-aircraft sprite
    virtual void KillMark(ReplaySprite sprite, MapPoint at) = 0;
    virtual void TrackSegment(MapPoint from, MapPoint to) = 0;
    virtual void DamageX(MapPoint at) = 0;                 // the red "X" of damage
    virtual void RefreshMapPicture() = 0;
    // Sets the map's zoom to `zoom` and centres the view on `centre` (the
    // view raises the zoom to 50 at least).
    virtual void CentreOnEvent(MapPoint centre, int zoom) = 0;
};

// The replay screen's members the step shares with the loop and the map view.
struct ReplayScreenMembers {
    MapPoint EventCentre;        // where "Centre To Event" centres
    MapPoint LastFix;            // the last track position; kept from run to run
    bool SilentRedraw = false;   // the loop re-reads the record without pages or waits
};

// The state of one run, reset at every start and restart of the loop.
struct ReplayState {
    bool Armed = false;          // "MSG_STARTUP_000B" seen: the next "Periodic" is the start fix
    bool StartFixDone = false;
    bool Destroyed = false;      // crash, ditching or bail-out: the damage texts change
    bool DamageMark = false;     // the next page draws the red "X" first
    std::string StartText;       // the start notice's beginning after a restart of the mission
    bool Gun1Known = false;      // rounds of the two guns, from the first count above 0
    bool Gun2Known = false;
    int Gun1Rounds = 0;
    int Gun2Rounds = 0;
    int DamageLevel = 0;         // the highest reported, 0..5
    int FuelMemory = 100;        // 100, then the low fuel per cent, then 0: each fuel sentence once
    MapPoint TrackPoint;         // where the next track segment begins
    // The repeat filter: a run of identical hits gives one page.
    bool SkipPlayerIsHit = false;
    bool SkipPlayerHitTarget = false;
    bool SkipAIHitAI = false;
    bool SkipBombAI = false;
    bool SkipBombPlayer = false;
    std::string LastAttackerOfPlayer;
    std::string LastPlayerTarget;
    std::string LastAIAttacker;
    std::string LastAIVictim;
};

// What a run keeps across a restart; empty when Play is clicked.
struct ReplayKept {
    std::string PlayerId;
    std::string PlayerCraft;
    double MissionMinutes = 0;   // from the last track step
    double PlayerSpeed = 0;      // mph
    double PlayerAltitude = 0;   // feet
    MapPoint EventPosition;      // the last positioned event
    MapPoint AttackerPosition;
};

// Where the loop goes after a line.
enum class StepResult {
    NextLine,  // read the next line at once
    PageStep,  // the page-and-wait step: a page when Narrate (and not silent)
    End,       // the record is over
};

// PlayerNameText: rank, first name and last name, blank between.
std::string playerNameText(const SharedState& s);

// The narration page's text: the flight time, the sentence and the prompt.
std::string narrationPageText(double missionMinutes, std::string_view sentence);

// The tone of the beep on an unrecognised line.
inline constexpr int UNKNOWN_LINE_BEEP_HZ = 200;
inline constexpr int UNKNOWN_LINE_BEEP_MS = 200;

class EventStep {
public:
    // One EventStep for each Play: what a run keeps starts empty.
    EventStep(std::string playerNameText, ReplayNotices& notices, ReplayMarks& marks, ReplayScreenMembers& screen,
              Clock& clock);

    // The start of a run and every restart: the state reset, the track
    // beginning at the home field.
    void start(MapPoint homeField);

    // One line read from the record. An error names the field that could
    // not be decoded; the replay ends on it.
    Result<StepResult> step(std::string_view line);

    // Of the last line: whether it has a page to show, and its sentence.
    bool Narrate = false;
    std::string Sentence;

    // Before a narration page: the red "X" at the last fix when damage was
    // reported since the last page.
    void pageMarks();

    const ReplayState& state() const { return m_state; }
    const ReplayKept& kept() const { return m_kept; }

private:
    bool isRepeat(const ReplayFields& fields);
    StepResult apply(const ReplayEvent& event);
    void startNotice(const std::string& text, int waitMs);

    StepResult onStartupText();
    StepResult onEnding(const EndingEvent& event);
    StepResult onKillNotice(const KillNoticeEvent& event);
    StepResult onStartFix(const StartFixEvent& event);
    StepResult onTrackStep(const TrackStepEvent& event);
    StepResult onHit(const HitEvent& event);
    StepResult onBombHit(const HitEvent& event);
    StepResult onRocketHit(const HitEvent& event);
    StepResult onGunHit(const HitEvent& event);
    StepResult onMissionEnded(const MissionEndedEvent& event);
    StepResult onUnrecognised(const UnrecognisedEvent& event);
    StepResult page(std::string sentence);
    void witnessMarks(const HitEvent& event);
    void eventMarks(MapPoint at);
    void useFallback(const HitEvent& event, std::string_view text, int waitMs);
    std::string craftText() const;

    std::string m_name;
    ReplayNotices& m_notices;
    ReplayMarks& m_marks;
    ReplayScreenMembers& m_screen;
    Clock& m_clock;
    ReplayState m_state;
    ReplayKept m_kept;
};

} // namespace qel
