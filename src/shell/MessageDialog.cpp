/*
 * Builds a one-button message page from a MessageLayout and passes its text to showPrompt.
 */
#include "MessageDialog.h"

#include "PageWidgets.h"
#include "PanelArt.h"

#include <QLabel>

namespace qel {

MessageDialog::MessageDialog(AppContext& context, std::string_view screenName, const MessageLayout& layout)
    : AnswerDialog(context, screenName, layout.design) {
    addPanel("Image1", [layout](QPainter& p, QSize design, double drop) {
        // The painted frame moves with the button: a top of 300 and a drop of 40 give 340.
        art::messagePanel(p, design, layout.prompt.left(), QRectF(layout.okFrame).translated(0, drop));
    });
    PromptMessage = makePrompt(this, layout.prompt, layout.promptPoints);
    addYes(layout.okArea, layout.okFrame);
    // Moving from the button onto either of these hides its highlight.
    watchMouse(Image1);
    watchMouse(PromptMessage);
}

void MessageDialog::DisplayMessage(const std::string& PromptString) { showPrompt(PromptString); }

} // namespace qel
