#pragma once
// The campaign launch's neighbours as tests see them: the office records its
// calls and keeps its labels' state; the flight's steps record theirs and
// answer with scripted CFS3 statistics, or read the real pilot file.

#include "launch/campaign_launch.h"
#include "launch/flight_frame.h"
#include "launch/mission_evaluation.h"
#include "pilots/pilot_statistics.h"
#include "state/app_context.h"
#include "state/shared_state.h"

#include <map>
#include <string>
#include <vector>

namespace qel::test {

using L = OfficeLabel;

inline const OfficeLabel ALL_LABELS[] = {L::BrowseAces, L::BrowsePilotStats, L::AircraftStats, L::GoDutyRoom,
                                         L::GoMission,  L::Exits,            L::News,          L::ReplayMission,
                                         L::FlyLast,    L::GoMapRoom,        L::NextMission};

// The labels of the office after a normal return: all but "Fly Last Mission!".
inline const std::vector<OfficeLabel> RETURNED = {L::BrowseAces, L::BrowsePilotStats, L::AircraftStats,
                                                  L::GoDutyRoom, L::GoMission,        L::Exits,
                                                  L::News,       L::ReplayMission,    L::GoMapRoom,
                                                  L::NextMission};

// Pilot 3, British, in a campaign whose mission is ready to fly: a line
// patrol of 35 planned minutes, no claims pending.
inline void readyCampaignPilot(SharedState& s) {
    s.GCampaignPilotID = 3;
    s.GCampaignStarted = true;
    s.GPlayerNation = "Britain";
    s.GMissionType = "Line Patrol";
    s.GMinutesToTarget = 20;
    s.GPatrolMinutes = 15;
    s.GPlayerClaimsText = "0";
    s.GMissionReadyToFly = true;
}

// The office as the launch sees it: every call recorded, the labels' state kept.
struct RecordingOffice : CampaignLaunchOffice {
    explicit RecordingOffice(SharedState& s) : state(s) {
        for (OfficeLabel label : ALL_LABELS) enabled[label] = visible[label] = true;
    }
    void setPicture1Visible(bool shown) override { calls.push_back(shown ? "Picture1 shown" : "Picture1 hidden"); }
    void setPointer(OfficePointer p) override { pointer = p; }
    bool isLabelEnabled(OfficeLabel label) const override { return enabled.at(label); }
    void setLabelEnabled(OfficeLabel label, bool on) override { enabled[label] = on; }
    void setLabelVisible(OfficeLabel label, bool on) override { visible[label] = on; }
    void hideAllControls() override {
        calls.push_back("hideAllControls");
        for (auto& [label, shown] : visible) shown = false;
    }
    bool isClockRunning() const override { return clock; }
    void setClockRunning(bool on) override { clock = on; }
    bool isMusicTimerRunning() const override { return music; }
    void setMusicTimerRunning(bool on) override { music = on; }
    void unloadInformationPage() override { calls.push_back("unloadInformationPage"); }
    void unloadBriefing() override { calls.push_back("unloadBriefing"); }
    void DataRefresh() override {
        calls.push_back("DataRefresh");
        if (refreshFails) state.GDataFileError = true;
    }
    void Exits_Click() override { calls.push_back("Exits_Click"); }
    bool CM_SaveSettings() override {
        calls.push_back("CM_SaveSettings");
        return true;
    }
    void CheckNews() override {
        calls.push_back("CheckNews");
        state.GNewsAvailable = newsOnCheck;
    }
    void DisplayNews() override { calls.push_back("DisplayNews"); }

    // The labels that are shown and enabled.
    std::vector<OfficeLabel> usable() const {
        std::vector<OfficeLabel> out;
        for (OfficeLabel label : ALL_LABELS)
            if (visible.at(label) && enabled.at(label)) out.push_back(label);
        return out;
    }

    SharedState& state;
    std::vector<std::string> calls;
    std::map<OfficeLabel, bool> enabled;
    std::map<OfficeLabel, bool> visible;
    OfficePointer pointer = OfficePointer::NoDrop;
    bool clock = true;
    bool music = true;
    bool refreshFails = false;
    bool newsOnCheck = false;
};

struct RecordingEvaluation : EvaluationNeighbours {
    void hideResultsPanel() override {}
    bool debrief(AppContext& context, EvaluationRecord&) override {
        ++debriefs;
        claimsAtDebrief = context.state.GClaimsThisFlight;
        return true;
    }
    int debriefs = 0;
    int claimsAtDebrief = 0;
};

// CFS3's statistics as the pilot file holds them before and after the
// flight; a read may be scripted to fail.
struct RecordingSteps : FlightSteps {
    RecordingSteps(AppContext& context, std::vector<std::string>& calls)
        : context(context), state(context.state), calls(calls) {}
    void GetPilotUnlimStats() override {
        const bool before = state.GFlightBusy;
        calls.push_back(before ? "GetPilotUnlimStats before" : "GetPilotUnlimStats after");
        if (realStatistics) return qel::GetPilotUnlimStats(context);
        if (before ? failBefore : failAfter) {
            state.GCFS3FileError = true;
            return;
        }
        state.cfs3PilotStatistics = before ? statsBefore : statsAfter;
    }
    bool SavePilotDossier() override {
        calls.push_back("SavePilotDossier");
        return true;
    }
    void FileSetup(std::string_view mode) override { calls.push_back("FileSetup " + std::string(mode)); }
    void FileClean() override { calls.push_back("FileClean"); }
    void UpdateUISELMPSettings() override { calls.push_back("UpdateUISELMPSettings"); }
    EvaluationNeighbours& evaluation() override { return evaluator; }

    AppContext& context;
    SharedState& state;
    std::vector<std::string>& calls;
    bool realStatistics = false;  // read CFS3's pilot file instead of the script
    Cfs3PilotStatistics statsBefore;
    Cfs3PilotStatistics statsAfter;
    bool failBefore = false;
    bool failAfter = false;
    RecordingEvaluation evaluator;
};

} // namespace qel::test
