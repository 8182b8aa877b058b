// "Enlist this Pilot": the checks of the entries in their fixed order
// (set-up, characters, aircraft, completeness), then the creation of the
// pilot, which undoes itself when a step after his CFS3 block fails.

#include "enlist/add_pilot_form.h"

#include "enlist/enlist_neighbours.h"
#include "enlist/new_pilot_files.h"
#include "enlist/pilot_model.h"
#include "enlist/rank_file.h"
#include "pilots/pilot_file_set.h"
#include "pilots/pilot_paths.h"
#include "pilots/unlimited_pilots.h"
#include "platform/runtime_log.h"
#include "platform/ui.h"
#include "state/app_context.h"
#include "state/shared_state.h"
#include "state/side_page.h"

#include <algorithm>
#include <exception>

namespace qel {

namespace {

using C = AddPilotControl;

constexpr std::string_view NO_FIGURE_TEXT =
    " has no CFS3 pilot figure in Nations.txt - the pilot cannot be enlisted - try re-installing QEL";

} // namespace

bool nameCharactersPass(std::string_view name) {
    return std::all_of(name.begin(), name.end(),
                       [](char c) { return static_cast<unsigned char>(c) <= HIGHEST_NAME_CHARACTER; });
}

bool nameFormPasses(std::string_view name) {
    const bool blank = name.find_first_not_of(" \t") == std::string_view::npos;
    return !blank && std::none_of(name.begin(), name.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7F;
    });
}

std::string quotesToApostrophes(std::string_view name) {
    std::string out(name);
    std::replace(out.begin(), out.end(), '"', '\'');
    return out;
}

std::string aircraftUnavailableText(std::string_view model, std::string_view squadron) {
    return "The " + std::string(model) + " is not available yet therefore you cannot enlist in " +
           std::string(squadron) +
           " at this moment in time in the war - try enlisting at a later date i.e with another craft - also new "
           "craft are being released all the time please check the Qelvane web site for more details";
}

void AddPilotForm::AddPilot_Click() {
    SharedState& s = m_context.state;
    s.QELAddPilotMembers.EnlistRefused = false;
    // A squadron whose posting could not be read counts as none chosen: its
    // globals may still hold another squadron's data.
    if (m_view.text(C::NationsList) == "Select" || m_view.text(C::CurrentSquadron).empty() || s.GDataFileError) {
        m_context.ui.message(SETUP_FIRST_TEXT);
        return;
    }
    try {
        m_view.unloadInformationPage();
        clickSound();
        if (!checkNames()) return;

        s.GPlayerFirstName = m_view.text(C::PlayerFirstName);
        s.GPlayerLastName = m_view.text(C::PlayerLastName);
        s.GPlayerRank = m_view.text(C::PlayerRank);
        if (LookUpRankLevel(m_context) == RankLevelLookup::Unreadable) {
            m_view.setPointer(AddPilotPointer::NoDrop);
            m_context.ui.messageBox(ENLIST_ERROR_TEXT, BoxButtons::Ok, BoxIcon::Critical);
            return;
        }
        s.GSelectPilotNoticeShown = true;  // the dossiers shown at the end need not ask for a pilot
        m_view.setPointer(AddPilotPointer::Hourglass);

        if (s.GCraftInvalid) {
            m_view.setPointer(AddPilotPointer::NoDrop);
            showSidePage(m_context, "INFORMATION", "INFORMATIONEN", "Killed",
                         aircraftUnavailableText(s.GSquadronAircraftModel, m_view.text(C::CurrentSquadron)));
            return;
        }
        if (!entriesComplete()) {
            refuse("Transfer", INCOMPLETE_TEXT);
            return;
        }
        createPilot();
    } catch (const std::exception& e) {
        m_context.log.error(std::string("Pilot enlistment: ") + e.what());
        m_view.setPointer(AddPilotPointer::NoDrop);
        m_context.ui.messageBox(ENLIST_ERROR_TEXT, BoxButtons::Ok, BoxIcon::Critical);
    }
}

bool AddPilotForm::checkNames() {
    // A pasted line break or control character would cut the dossier's lines
    // and make CFS3's files unreadable; such a name is refused as typed, so
    // the player can mend it.
    if (!nameFormPasses(m_view.text(C::PlayerFirstName)) || !nameFormPasses(m_view.text(C::PlayerLastName))) {
        refuse("Transfer", NAME_FORM_TEXT);
        return false;
    }
    // CFS3's pilot file cannot hold a double quote in a name.
    for (C box : {C::PlayerFirstName, C::PlayerLastName}) {
        const std::string name = m_view.text(box);
        if (name.find('"') == std::string::npos) continue;
        m_view.setText(box, quotesToApostrophes(name));
        RefreshBiography();
    }
    if (nameCharactersPass(m_view.text(C::PlayerFirstName)) && nameCharactersPass(m_view.text(C::PlayerLastName)))
        return true;

    SharedState& s = m_context.state;
    s.GPlayerFirstName = FIRST_NAME_DESIGN;
    s.GPlayerLastName = LAST_NAME_DESIGN;
    m_view.setText(C::PlayerFirstName, FIRST_NAME_DESIGN);
    m_view.setText(C::PlayerLastName, LAST_NAME_DESIGN);
    RefreshBiography();
    refuse("Transfer", SPECIAL_CHARACTERS_TEXT);
    return false;
}

bool AddPilotForm::entriesComplete() const {
    const SharedState& s = m_context.state;
    return !s.GPlayerNation.empty() && !s.GPlayerSquadron.empty() && s.GPlayerFirstName != FIRST_NAME_DESIGN &&
           s.GPlayerLastName != LAST_NAME_DESIGN && !s.GPlayerRank.empty();
}

void AddPilotForm::refuse(std::string_view picture, std::string_view text) {
    m_view.setPointer(AddPilotPointer::NoDrop);
    m_context.state.QELAddPilotMembers.EnlistRefused = true;
    showSidePage(m_context, "INFORMATION", "INFORMATIONEN", picture, std::string(text));
}

void AddPilotForm::createPilot() {
    SharedState& s = m_context.state;
    m_view.setPointer(AddPilotPointer::Hourglass);
    const PilotModelPick pick = PickPilotModel(m_context);
    if (pick == PilotModelPick::NoFigure)
        m_context.ui.messageBox(s.GPlayerNation + std::string(NO_FIGURE_TEXT), BoxButtons::Ok, BoxIcon::Critical);
    if (pick != PilotModelPick::Drawn) {
        m_view.setPointer(AddPilotPointer::NoDrop);
        return;
    }

    const std::string biography = m_view.text(C::Biography);
    const AddResult added =
        AddUnlimitedPilot(m_context, NewPilotBlock{0, s.GPlayerFirstName, s.GPlayerLastName, s.GPlayerSquadron,
                                                   std::string(DEFAULT_PILOT_PORTRAIT), s.GPilotModel,
                                                   s.GPlayerNation, biography});
    if (added.outcome != AddOutcome::Added) {
        m_view.setPointer(AddPilotPointer::NoDrop);
        // CFS3's pilot file is unusable: the enlistment cannot go on.
        if (added.outcome == AddOutcome::FileError) Exits_Click();
        return;
    }
    s.QELAddPilotMembers.NewPilotID = added.id;
    if (!CreateDossierFiles(m_context, added.id, biography)) {
        // A CFS3 pilot without a dossier would be listed by nobody and take an
        // id for good. Should the removal fail, the enlistment's note stays
        // and the next start takes the block out.
        if (RemoveUnlimitedPilot(m_context, added.id) != RemoveOutcome::Failed)
            clearEnlistmentNote(dossierPath(s, added.id).parent_path(), added.id);
        m_view.setPointer(AddPilotPointer::NoDrop);
        return;
    }
    m_context.log.success("Enlisted pilot " + std::to_string(added.id) + ": " + s.GPlayerRank + " " +
                          s.GPlayerFirstName + " " + s.GPlayerLastName + " of " + s.GPlayerSquadron);

    s.GPilotStatsMode = "maintain";
    m_neighbours.ShowNewPilotDossier(added.id);
    m_view.setPointer(AddPilotPointer::NoDrop);
    m_view.unloadScreen();
    m_neighbours.ChangeActivePilot();
}

} // namespace qel
