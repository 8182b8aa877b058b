#include "QELConfirm.h"

#include "PageWidgets.h"
#include "PanelArt.h"
#include "shell/sounds.h"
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

QELConfirm::QELConfirm(AppContext& context) : DialogScreen(context, "QELConfirm", DESIGN) {
    Image1 = new PictureBox(this);
    Image1->setObjectName(QStringLiteral("Confirm"));
    Image1->setGeometry(QRect(QPoint(0, 0), DESIGN));
    Image1->setArt(DESIGN, [](QPainter& p) { art::confirmPanel(p, DESIGN, ACCEPT_FRAME, DECLINE_FRAME); });

    PromptMessage = new QLabel(this);
    PromptMessage->setObjectName(QStringLiteral("PromptMessage"));
    PromptMessage->setGeometry(109, 11, 309, 59);
    PromptMessage->setFont(pageFont(9.75, true, true));
    PromptMessage->setTextFormat(Qt::PlainText);
    PromptMessage->setWordWrap(true);
    PromptMessage->setAlignment(Qt::AlignCenter);
    QPalette pal = PromptMessage->palette();
    pal.setColor(QPalette::WindowText, PROMPT_GOLD);
    PromptMessage->setPalette(pal);

    AcceptHighlight = new HighlightFrame(this);
    AcceptHighlight->setGeometry(ACCEPT_FRAME);
    DeclineHighlight = new HighlightFrame(this);
    DeclineHighlight->setGeometry(DECLINE_FRAME);

    ResponseYes = new LabelButton(this);
    ResponseYes->setObjectName(QStringLiteral("ResponseYes"));
    ResponseYes->setGeometry(YES_AREA);
    ResponseNo = new LabelButton(this);
    ResponseNo->setObjectName(QStringLiteral("ResponseNo"));
    ResponseNo->setGeometry(NO_AREA);

    connect(ResponseYes, &LabelButton::clicked, this, &QELConfirm::ResponseYes_Click);
    connect(ResponseNo, &LabelButton::clicked, this, &QELConfirm::ResponseNo_Click);
    for (QWidget* w : {static_cast<QWidget*>(Image1), static_cast<QWidget*>(PromptMessage),
                       static_cast<QWidget*>(ResponseYes), static_cast<QWidget*>(ResponseNo)})
        watchMouse(w);
}

void QELConfirm::Form_Load() {
    scaleAtLoad();
    m_context.state.GResponseNo = false;
    m_context.state.GResponseYes = false;
}

void QELConfirm::DisplayPrompt(const std::string& PromptString) {
    showOnTop();
    setPrompt(PromptString);
}

void QELConfirm::ResponseYes_Click() {
    m_context.state.GResponseYes = true;
    Sounds(m_context).click("button1.wav");
}

void QELConfirm::ResponseNo_Click() {
    m_context.state.GResponseNo = true;
    Sounds(m_context).click("button2.wav");
}

void QELConfirm::Form_Deactivate() {
    m_context.state.GResponseNo = true;
    unloadSelf(this);
}

void QELConfirm::onMouseOver(QObject* control) {
    AcceptHighlight->setVisible(control == ResponseYes);
    DeclineHighlight->setVisible(control == ResponseNo);
}

} // namespace qel
