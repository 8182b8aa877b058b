#pragma once
// The replay's notices and marks as a transcript, and a small loop that runs
// a record through the event step as the replay screen does: each page is
// written down with its sentence, the red "X" before it when one is due.

#include "browsers/replay_narration.h"
#include "state/vb.h"
#include "support/fakes.h"

#include <cmath>
#include <string>
#include <vector>

namespace qel::test {

inline std::string pointText(MapPoint p) {
    return std::to_string(static_cast<long>(std::lround(p.x))) + "," + std::to_string(static_cast<long>(std::lround(p.y)));
}

class ReplayRecorder : public ReplayNotices, public ReplayMarks {
public:
    std::vector<std::string> calls;

    void showStartNotice(std::string_view text) override { calls.push_back("notice: " + std::string(text)); }
    void closeStartNotice() override { calls.push_back("notice closed"); }
    void showSummary(std::string_view text) override { calls.push_back("summary: " + std::string(text)); }
    void beep(int hz, int ms) override { calls.push_back("beep " + std::to_string(hz) + " Hz " + std::to_string(ms) + " ms"); }
    void messageBox(std::string_view text) override { calls.push_back("box: " + std::string(text)); }
    void closeNarrationPage() override { calls.push_back("page closed"); }

    void StartMark(MapPoint at) override { calls.push_back("StartMark " + pointText(at)); }
    void TargetMark(MapPoint at) override { calls.push_back("TargetMark " + pointText(at)); }
    void HitRing(MapPoint at) override { calls.push_back("HitRing " + pointText(at)); }
    void CrashMark(MapPoint at) override { calls.push_back("CrashMark " + pointText(at)); }
    void KillMark(ReplaySprite sprite, MapPoint at) override {
        static const char* names[] = {"Target", "CrashedAircraft", "DestroyedGroundTarget", "DestroyedGroundSmoke"};
        calls.push_back(std::string("KillMark ") + names[static_cast<int>(sprite)] + " " + pointText(at));
    }
    void TrackSegment(MapPoint from, MapPoint to) override {
        calls.push_back("TrackSegment " + pointText(from) + " " + pointText(to));
    }
    void DamageX(MapPoint at) override { calls.push_back("DamageX " + pointText(at)); }
    void RefreshMapPicture() override { calls.push_back("refresh"); }
    void CentreOnEvent(MapPoint centre, int zoom) override {
        calls.push_back("CentreOnEvent " + pointText(centre) + " zoom " + std::to_string(zoom));
    }

    // The calls that are not refreshes, for tests that look at what was drawn or said.
    std::vector<std::string> without(std::string_view skipped) const {
        std::vector<std::string> kept;
        for (const auto& call : calls)
            if (call.rfind(skipped, 0) != 0) kept.push_back(call);
        return kept;
    }
    std::vector<std::string> startingWith(std::string_view prefix) const {
        std::vector<std::string> found;
        for (const auto& call : calls)
            if (call.rfind(prefix, 0) == 0) found.push_back(call);
        return found;
    }
};

inline const MapPoint HOME{800, 600};
inline const std::string PILOT = "Lt. Albert Ball";

// A replay of `lines` as the loop runs it, one step each. A page is written
// as "page: " and its sentence (after pageMarks); a page step with nothing
// to say as "pause point"; an end as "end"; a decoding error as "error: ".
struct ReplayRun {
    ReplayRecorder recorder;
    FakeClock clock;
    ReplayScreenMembers screen;
    EventStep step{PILOT, recorder, recorder, screen, clock};

    ReplayRun() { step.start(HOME); }

    void feed(const std::vector<std::string>& lines) {
        for (const std::string& line : lines) {
            const Result<StepResult> result = step.step(line);
            if (!result) {
                recorder.calls.push_back("error: " + result.error().message);
                return;
            }
            if (*result == StepResult::End) {
                recorder.calls.push_back("end");
                return;
            }
            if (*result == StepResult::PageStep) {
                if (step.Narrate && !screen.SilentRedraw) {
                    step.pageMarks();
                    recorder.calls.push_back("page: " + step.Sentence);
                } else {
                    recorder.calls.push_back("pause point");
                }
            }
        }
    }
    std::vector<std::string> pages() const { return recorder.startingWith("page: "); }
};

} // namespace qel::test
