/*
 * Builds the Yes/No question on top of AnswerDialog: a painted panel, the prompt and two answer
 * areas laid over the painted buttons.
 */
#include "QELConfirm.h"

#include "PageWidgets.h"
#include "PanelArt.h"
#include "state/shared_state.h"

#include <QLabel>

namespace qel {

namespace {
const QSize DESIGN{450, 143};
const QRect YES_AREA{166, 85, 62, 39};
const QRect NO_AREA{320, 82, 57, 40};
const QRect ACCEPT_FRAME{166, 82, 63, 45};
const QRect DECLINE_FRAME{317, 81, 63, 45};
} // namespace

QELConfirm::QELConfirm(AppContext& context) : AnswerDialog(context, "QELConfirm", DESIGN) {
    addPanel("Confirm", [](QPainter& p, QSize design, double drop) {
        // Both buttons are painted in their frames, not in the smaller click areas, and move down
        // together by drop.
        art::confirmPanel(p, design, QRectF(ACCEPT_FRAME).translated(0, drop), QRectF(DECLINE_FRAME).translated(0, drop));
    });
    PromptMessage = makePrompt(this, QRect(109, 11, 309, 59), 9.75);
    addYes(YES_AREA, ACCEPT_FRAME);
    ResponseNo = addAnswer("ResponseNo", NO_AREA, DECLINE_FRAME, DeclineHighlight);
    connect(ResponseNo, &LabelButton::clicked, this, &QELConfirm::ResponseNo_Click);
    watchMouse(Image1);
    watchMouse(PromptMessage);
}

void QELConfirm::DisplayPrompt(const std::string& PromptString) { showPrompt(PromptString); }

void QELConfirm::ResponseNo_Click() { answerNo("button2.wav"); }

// Records No directly instead of through answerNo, so no sound is named; the flag is set before
// the dialog unloads itself.
void QELConfirm::Form_Deactivate() {
    m_context.state.GResponseNo = true;
    unloadSelf(this);
}

} // namespace qel
