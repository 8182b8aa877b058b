#include "DialogScreen.h"

#include "PageWidgets.h"
#include "Screenstretch.h"
#include "platform/win1252.h"
#include "shell/sounds.h"
#include "state/shared_state.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>

namespace qel {

QLabel* makePrompt(QWidget* page, QRect area, double points) {
    auto* prompt = new QLabel(page);
    prompt->setObjectName(QStringLiteral("PromptMessage"));
    prompt->setGeometry(area);
    prompt->setFont(pageFont(points, true, true));
    prompt->setTextFormat(Qt::PlainText);
    prompt->setWordWrap(true);
    prompt->setAlignment(Qt::AlignCenter);
    QPalette pal = prompt->palette();
    pal.setColor(QPalette::WindowText, PROMPT_GOLD);
    prompt->setPalette(pal);
    return prompt;
}

DialogScreen::DialogScreen(AppContext& context, std::string_view screenName, QSize designSize)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint), m_context(context), m_rule(scaleRuleFor(screenName)) {
    setObjectName(QString::fromLatin1(screenName.data(), int(screenName.size())));
    setAttribute(Qt::WA_DeleteOnClose, false);
    resize(designSize);
    // The screens' normal pointer; hot areas show the arrow.
    setCursor(Qt::ForbiddenCursor);
    setMouseTracking(true);
    // Whatever the artwork leaves uncovered stays dark, not the desktop's grey.
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(12, 10, 7));
    setPalette(pal);
    setAutoFillBackground(true);
}

QString DialogScreen::promptText() const { return PromptMessage ? PromptMessage->text() : QString(); }

void DialogScreen::scaleAtLoad() {
    m_factors = scaleScreenAtLoad(*this, m_context.state, m_rule);
    centreOnScreen(*this);
}

void DialogScreen::showOnTop() {
    show();
    raise();
    activateWindow();
}

void DialogScreen::setPrompt(const std::string& text) {
    if (PromptMessage) PromptMessage->setText(pageText(text));
}

void DialogScreen::showPrompt(const std::string& text) {
    showOnTop();
    setPrompt(text);
}

void DialogScreen::watchMouse(QWidget* control) {
    control->setMouseTracking(true);
    control->installEventFilter(this);
}

void DialogScreen::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && !isActiveWindow()) {
        // The window that takes the focus is known only once the change is done.
        QPointer<DialogScreen> self(this);
        QTimer::singleShot(0, this, [self] {
            if (self) self->checkFocusLost();
        });
    }
}

void DialogScreen::checkFocusLost() {
    if (!isVisible() || isActiveWindow()) return;
    QWidget* active = QApplication::activeWindow();
    // Only another screen of the program counts; switching to another
    // program leaves the dialog waiting.
    if (active && active != this) Form_Deactivate();
}

bool DialogScreen::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter) onMouseOver(watched);
    return QWidget::eventFilter(watched, event);
}

void DialogScreen::mouseMoveEvent(QMouseEvent* event) {
    onMouseOver(this);
    QWidget::mouseMoveEvent(event);
}

void AnswerDialog::Form_Load() {
    scaleAtLoad();
    m_context.state.GResponseNo = false;
    m_context.state.GResponseYes = false;
}

LabelButton* AnswerDialog::addAnswer(const char* name, QRect area, QRect frame, HighlightFrame*& highlight) {
    highlight = new HighlightFrame(this);
    highlight->setGeometry(frame);
    auto* button = new LabelButton(this);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(area);
    watchMouse(button);
    m_answers.emplace_back(button, highlight);
    return button;
}

void AnswerDialog::addYes(QRect area, QRect frame) {
    ResponseYes = addAnswer("ResponseYes", area, frame, AcceptHighlight);
    connect(ResponseYes, &LabelButton::clicked, this, &AnswerDialog::ResponseYes_Click);
}

void AnswerDialog::ResponseYes_Click() { answerYes("button1.wav"); }

void AnswerDialog::answerYes(const char* sound) {
    m_context.state.GResponseYes = true;
    Sounds(m_context).click(sound);
}

void AnswerDialog::answerNo(const char* sound) {
    m_context.state.GResponseNo = true;
    Sounds(m_context).click(sound);
}

void AnswerDialog::onMouseOver(QObject* control) {
    for (auto& [button, highlight] : m_answers) highlight->setVisible(control == button);
}

} // namespace qel
