#include "MessageDialog.h"

#include "PageWidgets.h"
#include "PanelArt.h"
#include "shell/sounds.h"
#include "state/shared_state.h"

#include <QLabel>

namespace qel {

MessageDialog::MessageDialog(AppContext& context, std::string_view screenName, const MessageLayout& layout)
    : DialogScreen(context, screenName, layout.design) {
    Image1 = new PictureBox(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(QRect(QPoint(0, 0), layout.design));
    Image1->setArt(layout.design, [layout](QPainter& p) {
        art::messagePanel(p, layout.design, layout.prompt.left(), layout.okFrame);
    });

    PromptMessage = new QLabel(this);
    PromptMessage->setObjectName(QStringLiteral("PromptMessage"));
    PromptMessage->setGeometry(layout.prompt);
    PromptMessage->setFont(pageFont(layout.promptPoints, true, true));
    PromptMessage->setTextFormat(Qt::PlainText);
    PromptMessage->setWordWrap(true);
    PromptMessage->setAlignment(Qt::AlignCenter);
    QPalette pal = PromptMessage->palette();
    pal.setColor(QPalette::WindowText, PROMPT_GOLD);
    PromptMessage->setPalette(pal);

    AcceptHighlight = new HighlightFrame(this);
    AcceptHighlight->setGeometry(layout.okFrame);
    ResponseYes = new LabelButton(this);
    ResponseYes->setObjectName(QStringLiteral("ResponseYes"));
    ResponseYes->setGeometry(layout.okArea);

    connect(ResponseYes, &LabelButton::clicked, this, &MessageDialog::ResponseYes_Click);
    for (QWidget* w : {static_cast<QWidget*>(Image1), static_cast<QWidget*>(PromptMessage),
                       static_cast<QWidget*>(ResponseYes)})
        watchMouse(w);
}

void MessageDialog::Form_Load() {
    scaleAtLoad();
    m_context.state.GResponseNo = false;
    m_context.state.GResponseYes = false;
}

void MessageDialog::DisplayMessage(const std::string& PromptString) {
    showOnTop();
    setPrompt(PromptString);
}

void MessageDialog::ResponseYes_Click() {
    Sounds(m_context).click("button1.wav");
    m_context.state.GResponseYes = true;
}

void MessageDialog::onMouseOver(QObject* control) { AcceptHighlight->setVisible(control == ResponseYes); }

} // namespace qel
