/*
 * Checks the order in which a data refresh runs its steps and the points at which it stops. A
 * recording implementation notes each step by name and can change shared state in the middle of
 * the run, which imitates a reader that raises a flag. Each table case starts from the same pilot,
 * applies its own change, and compares the full list of calls, the outcome and any information
 * page. The expected lists are built from a common opening part, so a change in the early steps is
 * made in one place.
 */
#include "campaign/data_refresh.h"

#include "support/test_context.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace qel {
namespace {

using test::TestContext;
using Calls = std::vector<std::string>;

// Records each step; a step may be given an effect on the shared state, as
// its reader would have (a flag raised, a verdict given).
class RecordingSteps : public RefreshSteps {
public:
    // Keeps a reference to the state, so the state must outlive the steps; the tests declare it
    // first.
    explicit RecordingSteps(SharedState& s) : m_s(s) {}

    void ReadNationsData() override { run("ReadNationsData"); }
    void ClearCampaignDisplays() override { run("ClearCampaignDisplays"); }
    void ShowNationRoundel() override { run("ShowNationRoundel"); }
    void Allegience() override { run("Allegience"); }
    void ReadSquadronPeriodData() override { run("ReadSquadronPeriodData"); }
    void GetOOB() override { run("GetOOB"); }
    void ShowSquadronHeading() override { run("ShowSquadronHeading"); }
    // The verdict is cleared before each certification, so a second variant that passes wipes out
    // the failure of the first. A refresh that wants to act on the squadron variant has to look at
    // the flag before it certifies the player's.
    void QELCraftCertify(std::string& variant) override {
        m_s.GCraftInvalid = false;
        // The variant becomes part of the recorded name, so the lists show which aircraft was
        // checked. An effect for this step would need the same full name as its key.
        run("QELCraftCertify " + variant);
        if (failingCraft == variant) m_s.GCraftInvalid = true;
    }
    void SetupPlayerSkin() override { run("SetupPlayerSkin"); }
    void DisplaySquadEmblem() override { run("DisplaySquadEmblem"); }
    void ListSquadronPilots() override { run("ListSquadronPilots"); }
    void Aces() override { run("Aces"); }
    void ReadUserAircraftData() override { run("ReadUserAircraftData"); }
    void ReadAceAircraftData() override { run("ReadAceAircraftData"); }
    void ReadHomeFieldData() override { run("ReadHomeFieldData"); }
    void Season_And_Date() override { run("Season_And_Date"); }
    void DisplayDutyRoster() override { run("DisplayDutyRoster"); }
    void FillPlayerSkinList() override { run("FillPlayerSkinList"); }

    Calls calls;
    // Keyed by the name as recorded. A step without an entry is only noted and changes nothing
    // here.
    std::map<std::string, std::function<void(SharedState&)>> effects;
    std::string failingCraft;

private:
    void run(const std::string& name) {
        calls.push_back(name);
        // The name is noted before the effect runs, so a step that raises the error flag is itself
        // the last entry in the list.
        if (auto it = effects.find(name); it != effects.end()) it->second(m_s);
    }
    SharedState& m_s;
};

// The steps up to and including the first certification. Defined before upTo and ALL_STEPS because
// namespace constants in one file are initialised from top to bottom, and ALL_STEPS copies this
// list while it is being initialised.
const Calls UP_TO_CERTIFY = {"ReadNationsData", "ClearCampaignDisplays", "ShowNationRoundel", "Allegience",
                             "ReadSquadronPeriodData", "GetOOB", "ShowSquadronHeading", "QELCraftCertify SE5_Sqd"};

Calls upTo(const Calls& tail) {
    Calls all = UP_TO_CERTIFY;
    all.insert(all.end(), tail.begin(), tail.end());
    return all;
}

const Calls ALL_STEPS = upTo({"QELCraftCertify SE5_QC1", "SetupPlayerSkin", "DisplaySquadEmblem", "ListSquadronPilots",
                              "Aces", "ReadUserAircraftData", "ReadAceAircraftData", "ReadHomeFieldData",
                              "Season_And_Date", "DisplayDutyRoster", "FillPlayerSkinList"});

// The last three strings may be left out of a case. They are then empty, and an empty heading
// means that no page is expected.
struct RefreshCase {
    const char* what;
    std::function<void(SharedState&, RecordingSteps&)> arrange;
    Calls calls;
    RefreshOutcome outcome;
    // The page, when one is shown: heading, picture, the aircraft it names.
    std::string heading, picture, aircraft;
};

class DataRefreshTest : public ::testing::TestWithParam<RefreshCase> {};

TEST_P(DataRefreshTest, RunsItsStepsInOrderAndStopsWhereItMust) {
    const RefreshCase& c = GetParam();
    TestContext t;
    SharedState& s = t.state;
    s.GPlayerSquadron = "56Sqn";
    s.GPlayerNation = "Britain";
    s.GSquadronCraftVariant = "SE5_Sqd";
    s.GPlayerAircraft = "SE5_QC1";
    RecordingSteps steps(s);
    // Runs after the common values are set, so a case can override any of them as well as prepare
    // the steps.
    c.arrange(s, steps);

    EXPECT_EQ(DataRefresh(t.context, steps), c.outcome);
    EXPECT_EQ(steps.calls, c.calls);
    if (c.heading.empty()) {
        EXPECT_TRUE(t.ui.pages.empty());
        // Without an expected page there is nothing more to compare, and reading pages[0] below
        // would go past the end of an empty list.
        return;
    }
    ASSERT_EQ(t.ui.pages.size(), 1u);
    const InformationPage& page = t.ui.pages[0];
    EXPECT_EQ(page.heading, c.heading);
    EXPECT_EQ(s.GPageTitle, c.heading);
    EXPECT_EQ(page.picture, c.picture);
    EXPECT_EQ(page.mode, PageMode::Picture);
    EXPECT_EQ(page.text2, "");
    EXPECT_TRUE(page.medals.empty());
    // Compares the beginning of the text only. The closing advice is looked for separately, so
    // wording between the two parts is not fixed by this test.
    EXPECT_EQ(page.text1.rfind("Aircraft " + c.aircraft + " not available yet therefore you cannot continue in this "
                               "squadron - new craft are being released all the time",
                               0),
              0u)
        << page.text1;
    EXPECT_NE(page.text1.find("To rectify, enlist a new pilot, or select another existing one!"), std::string::npos);
    EXPECT_TRUE(s.GCraftInvalid) << "the caller sees the verdict";
}

// The cases follow the run from start to end. Without a squadron not even the first step is
// called. An error flag already raised before the refresh is neither cleared nor noticed early:
// the run goes on through ListSquadronPilots and stops there.
INSTANTIATE_TEST_SUITE_P(
    Cases, DataRefreshTest,
    ::testing::Values(
        RefreshCase{"every step", [](SharedState&, RecordingSteps&) {}, ALL_STEPS, RefreshOutcome::Done},
        RefreshCase{"no pilot", [](SharedState& s, RecordingSteps&) { s.GPlayerSquadron.clear(); }, {},
                    RefreshOutcome::NoPilot},
        RefreshCase{"squadron variant failing",
                    [](SharedState&, RecordingSteps& st) { st.failingCraft = "SE5_Sqd"; }, UP_TO_CERTIFY,
                    RefreshOutcome::AircraftInvalid, "INFORMATION", "Killed", "SE5_Sqd"},
        RefreshCase{"player's variant failing for a German pilot",
                    [](SharedState& s, RecordingSteps& st) {
                        // The nation chooses both the heading and the picture: "INFORMATION" with
                        // "Killed" becomes "INFORMATIONEN" with "KilledG".
                        s.GPlayerNation = "Germany";
                        st.failingCraft = "SE5_QC1";
                    },
                    upTo({"QELCraftCertify SE5_QC1"}), RefreshOutcome::AircraftInvalid, "INFORMATIONEN", "KilledG",
                    "SE5_QC1"},
        RefreshCase{"no posting, failing aircraft",
                    [](SharedState&, RecordingSteps& st) {
                        st.failingCraft = "SE5_Sqd";
                        // With the squadron data ended, the failing squadron variant shows no page
                        // and the player's variant is certified as well. The ended data, not the
                        // aircraft, decides the outcome.
                        st.effects["ReadSquadronPeriodData"] = [](SharedState& s) { s.GSquadronDataEnded = true; };
                    },
                    upTo({"QELCraftCertify SE5_QC1"}), RefreshOutcome::SquadronDataEnded},
        RefreshCase{"a stale error",
                    [](SharedState& s, RecordingSteps&) { s.GDataFileError = true; },
                    upTo({"QELCraftCertify SE5_QC1", "SetupPlayerSkin", "DisplaySquadEmblem", "ListSquadronPilots"}),
                    RefreshOutcome::DataError},
        RefreshCase{"a reader failing",
                    [](SharedState&, RecordingSteps& st) {
                        // Raised in the middle of the readers, so the list must end with this very
                        // step; Season_And_Date and what follows do not run.
                        st.effects["ReadHomeFieldData"] = [](SharedState& s) { s.GDataFileError = true; };
                    },
                    upTo({"QELCraftCertify SE5_QC1", "SetupPlayerSkin", "DisplaySquadEmblem", "ListSquadronPilots",
                          "Aces", "ReadUserAircraftData", "ReadAceAircraftData", "ReadHomeFieldData"}),
                    RefreshOutcome::DataError}),
    [](const auto& info) {
        // GoogleTest accepts only letters, digits and underscores in a parameter name, so "no
        // pilot" becomes "no_pilot". Two cases whose texts differ only in punctuation would
        // collide.
        std::string name = info.param.what;
        for (char& ch : name)
            if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
        // The cast in the loop is needed because isalnum is undefined for negative values other
        // than EOF, which a plain char may hold.
        return name;
    });

TEST(SquadronHeading, NamesTheUnitAndTheRole) {
    EXPECT_EQ(squadronHeading("No. 56 Squadron", "Fighter"), "In No. 56 Squadron as a Fighter pilot");
}

} // namespace
} // namespace qel
