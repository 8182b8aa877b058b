/*
 * Leaves the squadron history in three stages: a question that can keep the screen open, the
 * write-back to the enlistment screen, and the change of screens. The squadron and date come from
 * the shared globals, the season from the history's own box.
 */
#include "enlist/squad_history_choice.h"

#include "enlist/enlist_dates.h"
#include "enlist/enlist_neighbours.h"
#include "platform/ui.h"
#include "shell/sounds.h"
#include "state/app_context.h"
#include "state/shared_state.h"

namespace qel {

bool Back_Click(AppContext& ctx, SquadHistoryExit& history) {
    SharedState& s = ctx.state;
    // The Ui service waits for the answer, letting the window system run.
    if (s.GCraftInvalid && !ctx.ui.confirm("Craft is not available! You will be unable to enlist - still exit?"))
        return false;
    Sounds(ctx).click("button1.wav");
    history.processEvents();

    EnlistmentChoiceView* enlistment = ctx.enlist ? ctx.enlist->enlistmentScreen() : nullptr;
    // A data-file error skips only the write-back; the screens still change. Without an enlistment
    // screen the history is unloaded all the same.
    if (enlistment && !s.GDataFileError) {
        enlistment->showSquadronChosen();
        enlistment->Rank();
        enlistment->setEnlistmentMonthYear(std::to_string(s.GMonth), std::to_string(s.GYear));
        enlistment->SquadronData();
        enlistment->DisplaySquadEmblem();
        enlistment->Aces();
        enlistment->setCurrentSquadron(s.GPlayerSquadron);
        enlistment->setDateOfEnlistment(chosenDateOfEnlistmentText(s.GDay, s.GMonth, s.GYear));
        // The season is taken from the history screen, so this has to happen before unloadHistory.
        enlistment->setStartSeason(history.seasonText());
        enlistment->hideSelectASquad();
        history.stopDrag();
    }
    if (enlistment) enlistment->showEnlistment();
    history.unloadHistory();
    return true;
}

} // namespace qel
