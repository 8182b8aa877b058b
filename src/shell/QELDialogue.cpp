/*
 * Builds the button-free notice from an hourglass panel and a prompt, and passes scaling and text
 * on to the base class.
 */
#include "QELDialogue.h"

#include "PageWidgets.h"
#include "PanelArt.h"

#include <QLabel>

namespace qel {

void buildNotice(DialogScreen& screen, PictureBox*& image, QLabel*& prompt, QSize design, QRect promptArea) {
    image = new PictureBox(&screen);
    image->setObjectName(QStringLiteral("Image1"));
    image->setGeometry(QRect(QPoint(0, 0), design));
    // The badge gets the strip left of the prompt, here 88 wide. The lambda copies its values
    // because it is kept after this function returns.
    double badgeRight = promptArea.left();
    image->setArt(design, [design, badgeRight](QPainter& p) { art::hourglassPanel(p, design, badgeRight); });
    prompt = makePrompt(&screen, promptArea, 11.25);
}

QELDialogue::QELDialogue(AppContext& context) : DialogScreen(context, "QELDialogue", QSize(351, 123)) {
    buildNotice(*this, Image1, PromptMessage, QSize(351, 123), QRect(88, 12, 234, 98));
}

void QELDialogue::Form_Load() { scaleAtLoad(); }

void QELDialogue::DisplayPrompt(const std::string& PromptString) { showPrompt(PromptString); }

} // namespace qel
