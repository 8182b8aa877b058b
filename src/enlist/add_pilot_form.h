#pragma once
// The enlistment screen's own handlers and its public members. QELAddPilot
// only shows; it forwards its events here, and the squadron history writes
// its choice back through `view()` and the members Rank, SquadronData,
// DisplaySquadEmblem and Aces.

#include "enlist/add_pilot_view.h"

#include <array>
#include <optional>
#include <string>

namespace qel {

struct AppContext;
class EnlistNeighbours;

// The enlistment is a full-size screen: inner widths above 1030 pixels take
// the 0.8 correction; its 16:10 change is its own (the two pictures).
inline constexpr ScreenScaleRule ADD_PILOT_SCALE_RULE{"QELAddPilot", DESIGN_WIDTH, 1030, false, false};

inline constexpr std::string_view ENLIST_HINT_TEXT =
    "Start the Pilot enlistment process by selecting a nation, then a role when it appears - fighter or bomber "
    "(2 seater) and then finally go on to select a squad by pressing the 'select a squad' button when it appears";
inline constexpr std::string_view QUIT_QUESTION = "Your New Pilot has not been Enlisted Yet  -  Exit?";
inline constexpr std::string_view RESOLVING_TEXT = "Resolving Squadron Data...";

// The enlistment's refusals.
inline constexpr std::string_view SETUP_FIRST_TEXT =
    "Setup Your Pilot First - Select a Nation, Role Type, Squadron, Year, Month and finally your Desired Rank and "
    "Biographical information!!";
inline constexpr std::string_view SPECIAL_CHARACTERS_TEXT =
    "Enlistment Name(s) must not use any special characters - umlauts etc - please fill in names again!";
inline constexpr std::string_view NAME_FORM_TEXT =
    "Enlistment Name(s) must not be empty or hold a line break or other control character - please fill in names "
    "again!";
inline constexpr std::string_view INCOMPLETE_TEXT =
    "Enlistment Data incomplete please ensure Rank, First name and Last name are supplied";
inline constexpr std::string_view ENLIST_ERROR_TEXT = "Pilot Enlistment Error";
// The names' design texts, which count as not filled in.
inline constexpr std::string_view FIRST_NAME_DESIGN = "First";
inline constexpr std::string_view LAST_NAME_DESIGN = "Last";

// The highest character code a name may use: "z" in the ANSI code page.
inline constexpr unsigned char HIGHEST_NAME_CHARACTER = 'z';
// True when every character of `name` is at most "z": letters without
// accents, digits, blanks, apostrophes, hyphens and full stops pass.
bool nameCharactersPass(std::string_view name);
// True when `name` can stand in the pilot's files as his name: not blank,
// and no line break or other control character.
bool nameFormPasses(std::string_view name);
// `name` with every double quote made an apostrophe, which CFS3's pilot file can hold.
std::string quotesToApostrophes(std::string_view name);

// The aircraft page for an aircraft that failed the availability check.
std::string aircraftUnavailableText(std::string_view model, std::string_view squadron);

struct AddPilotButtonRow {
    AddPilotButton button;
    AddPilotControl control;
    std::string_view name;     // the control's name
    std::string_view caption;
};
// One row per AddPilotButton, in its order.
inline constexpr std::array<AddPilotButtonRow, 5> ADD_PILOT_BUTTONS{{
    {AddPilotButton::Exits,         AddPilotControl::Exits,         "Exits",         "Quit"},
    {AddPilotButton::AddPilot,      AddPilotControl::AddPilot,      "AddPilot",      "Enlist this Pilot"},
    {AddPilotButton::AircraftStats, AddPilotControl::AircraftStats, "AircraftStats", "Aircraft Stats"},
    {AddPilotButton::RefineDates,   AddPilotControl::RefineDates,   "RefineDates",   "Refine Squad Details"},
    {AddPilotButton::SelectASquad,  AddPilotControl::SelectASquad,  "SelectASquad",  "Select A Squad"},
}};

class AddPilotForm {
public:
    AddPilotForm(AppContext& context, AddPilotView& view, EnlistNeighbours& neighbours)
        : m_context(context), m_view(view), m_neighbours(neighbours) {}

    void Form_Load();
    // The first activation in a run shows the hint and waits for it.
    void Form_Activate();

    void NationsList_Click();
    void ServiceList_Click();
    void SelectASquad_Click();
    // The click operation of the hidden "Goto Map" label: the squadron history.
    void SquadHistory_Click();
    void RefineDates_Click();
    void PlayerFirstName_Change() { RefreshBiography(); }
    void PlayerLastName_Change() { RefreshBiography(); }
    void RankList_Click();
    void AircraftName_Click();
    void AircraftStats_Click();
    // "Quit": asks first unless a data-file error is set; "No" leaves all as it was.
    void Exits_Click();
    // "Enlist this Pilot": checks the entries, then creates the pilot (his CFS3
    // block, roster, dossier, log and claims), shows his dossier and offers
    // to make him active. A refusal or failure leaves no pilot behind.
    void AddPilot_Click();

    // A mouse move over one of the five label buttons, or (empty) over the
    // screen, its three pictures or the biography.
    void mouseOver(std::optional<AddPilotButton> button);

    // Public members other parts call.
    void Rank();
    void SquadronData();
    void DisplaySquadEmblem();
    void Aces();
    void ShowNationRoundel();
    void LoadRoles();
    void LoadSquadronList();
    void RefreshBiography();

    AddPilotView& view() { return m_view; }

private:
    void clickSound();
    // The steps of AddPilot_Click.
    bool checkNames();
    bool entriesComplete() const;
    void refuse(std::string_view picture, std::string_view text);
    void createPilot();

    AppContext& m_context;
    AddPilotView& m_view;
    EnlistNeighbours& m_neighbours;
};

} // namespace qel
