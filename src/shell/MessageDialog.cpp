#include "MessageDialog.h"

#include "PageWidgets.h"
#include "PanelArt.h"

#include <QLabel>

namespace qel {

MessageDialog::MessageDialog(AppContext& context, std::string_view screenName, const MessageLayout& layout)
    : AnswerDialog(context, screenName, layout.design) {
    Image1 = new PictureBox(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(QRect(QPoint(0, 0), layout.design));
    Image1->setArt(layout.design, [layout](QPainter& p) {
        art::messagePanel(p, layout.design, layout.prompt.left(), layout.okFrame);
    });
    PromptMessage = makePrompt(this, layout.prompt, layout.promptPoints);
    addYes(layout.okArea, layout.okFrame);
    watchMouse(Image1);
    watchMouse(PromptMessage);
}

void MessageDialog::DisplayMessage(const std::string& PromptString) { showPrompt(PromptString); }

} // namespace qel
