/*
 * Runs the frameless pages that show a prompt over a picture, and those that wait for an answer.
 * Loading scales and centres a page; a new text passes from setPrompt to fitPrompt, where an
 * AnswerDialog grows from the geometry saved in m_unfitted. Mouse moves over the page and its
 * watched controls meet in onMouseOver, which lights the frame of the button under the pointer. An
 * answer only sets a flag in the shared state and plays a sound. Buttons must be added before the
 * first fit, which saves their places.
 */
#include "DialogScreen.h"

#include "PageWidgets.h"
#include "Screenstretch.h"
#include "platform/win1252.h"
#include "shell/sounds.h"
#include "state/shared_state.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QTimer>

#include <limits>

namespace qel {

QLabel* makePrompt(QWidget* page, QRect area, double points) {
    auto* prompt = new QLabel(page);
    prompt->setObjectName(QStringLiteral("PromptMessage"));
    prompt->setGeometry(area);
    prompt->setFont(pageFont(points, true, true));
    // Plain text keeps Qt from reading angle brackets in a message as rich text markup.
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
    // Without tracking Qt reports moves only while a button is held, so plain hovering would go
    // unnoticed.
    setMouseTracking(true);
    // Whatever the artwork leaves uncovered stays dark, not the desktop's grey.
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(12, 10, 7));
    setPalette(pal);
    setAutoFillBackground(true);
    // The page itself takes the keys: its controls are labels, which take none.
    setFocusPolicy(Qt::StrongFocus);
    // Passing the page itself matches no answer button, so AnswerDialog hides all its highlight
    // frames.
    resetHoverWhenLeft(*this, [this] { onMouseOver(this); });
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
    setFocus(Qt::ActiveWindowFocusReason);
}

void DialogScreen::setPrompt(const std::string& text) {
    if (!PromptMessage) return;
    PromptMessage->setText(pageText(text));
    fitPrompt();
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

// Runs from the event loop after the change, so the page may be hidden or active again by now.
void DialogScreen::checkFocusLost() {
    if (!isVisible() || isActiveWindow()) return;
    QWidget* active = QApplication::activeWindow();
    // Only another screen of the program counts; switching to another
    // program leaves the dialog waiting.
    if (active && active != this) Form_Deactivate();
}

void DialogScreen::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    // A key held down answers once.
    if (event->isAutoRepeat() && (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape)) return;
    // Qt names the main key Key_Return and the keypad's Key_Enter.
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        returnPressed();
    else if (key == Qt::Key_Escape)
        escapePressed();
    else
        QWidget::keyPressEvent(event);
}

// The filter only watches: it returns the base class's false, so the control still receives the
// event.
bool DialogScreen::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter) onMouseOver(watched);
    return QWidget::eventFilter(watched, event);
}

void DialogScreen::mouseMoveEvent(QMouseEvent* event) {
    onMouseOver(this);
    QWidget::mouseMoveEvent(event);
}

AnswerDialog::AnswerDialog(AppContext& context, std::string_view screenName, QSize designSize)
    : DialogScreen(context, screenName, designSize), m_designSize(designSize) {}

// A page loaded again is first put back to its ungrown geometry and that record dropped, so the
// fit at the end saves the newly scaled one.
void AnswerDialog::Form_Load() {
    // The load scales the page as designed, not as grown for an earlier text.
    if (m_unfitted) {
        restoreUnfitted();
        m_unfitted.reset();
    }
    scaleAtLoad();
    m_context.state.GResponseNo = false;
    m_context.state.GResponseYes = false;
    if (PromptMessage && !PromptMessage->text().isEmpty()) fitPrompt();
}

void AnswerDialog::addPanel(const char* name, PanelArt art) {
    m_art = std::move(art);
    Image1 = new PictureBox(this);
    Image1->setObjectName(QString::fromLatin1(name));
    Image1->setGeometry(QRect(QPoint(0, 0), m_designSize));
    Image1->setArt(m_designSize, [art = m_art, design = m_designSize](QPainter& p) { art(p, design, 0); });
}

// Works out how many pixels the text lacks and grows the page by them. With a prompt box 100 high,
// a text needing 150 lacks 150 + 1 - 100 = 51, so page and prompt gain 51 pixels and the buttons
// move down by as much.
void AnswerDialog::fitPrompt() {
    if (!PromptMessage || !Image1) return;
    if (m_unfitted) {
        restoreUnfitted();
    } else {
        // Only the first fit saves the geometry; later ones return to it, so growth for one text
        // is not added to the next.
        Unfitted u{size(), PromptMessage->geometry(), PromptMessage->font(), {}};
        for (auto& [button, frame] : m_answers) u.answers.emplace_back(button->geometry(), frame->geometry());
        m_unfitted = std::move(u);
    }
    const Unfitted& u = *m_unfitted;
    const int centre = geometry().center().y();
    QScreen* screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->geometry() : QRect();
    const int room = screen ? qMax(0, area.height() - u.page.height()) : std::numeric_limits<int>::max();
    // A pixel to spare for the soft edge of the letters.
    constexpr int SPARE = 1;
    constexpr int SMALLEST_PIXELS = 6;
    QFont font = u.font;
    int lack = 0;
    // The label measures with its own font, so each smaller size must be set before the next
    // round. If the text still lacks more than the room at six pixels, the growth is capped at the
    // room.
    for (;;) {
        lack = qMax(0, PromptMessage->heightForWidth(u.prompt.width()) + SPARE - u.prompt.height());
        if (lack <= room || font.pixelSize() <= SMALLEST_PIXELS) break;
        font.setPixelSize(font.pixelSize() - 1);
        PromptMessage->setFont(font);
    }
    growBy(qMin(lack, room));
    if (height() == u.page.height() && !lack) return;
    int top = centre - height() / 2;
    // bottom() is the last row inside, hence the + 1: on a 1080-row screen starting at 0, a page
    // 700 high starts at 1079 + 1 - 700 = 380 at most.
    if (screen) top = qBound(area.top(), top, area.bottom() + 1 - height());
    move(x(), top);
}

void AnswerDialog::restoreUnfitted() {
    PromptMessage->setFont(m_unfitted->font);
    growBy(0);
}

void AnswerDialog::growBy(int pixels) {
    const Unfitted& u = *m_unfitted;
    resize(u.page.width(), u.page.height() + pixels);
    PromptMessage->setGeometry(u.prompt.adjusted(0, 0, 0, pixels));
    // A button added after the save has no recorded place and is left where it is.
    for (std::size_t i = 0; i < m_answers.size() && i < u.answers.size(); ++i) {
        m_answers[i].first->setGeometry(u.answers[i].first.translated(0, pixels));
        m_answers[i].second->setGeometry(u.answers[i].second.translated(0, pixels));
    }
    Image1->setGeometry(rect());
    // The artwork keeps its proportions: it is drawn on a taller design page
    // rather than stretched, with its buttons where the hot areas now are.
    const double drop = u.page.height() > 0 ? pixels * double(m_designSize.height()) / u.page.height() : 0.0;
    // A page saved at 600 pixels for a design of 480 that grows by 50 has a drop of 50 * 480 / 600
    // = 40; 650 pixels over 520 keep the scale of 1.25.
    const QSize design(m_designSize.width(), m_designSize.height() + qRound(drop));
    Image1->setArt(design, [art = m_art, design, drop](QPainter& p) { art(p, design, drop); });
}

LabelButton* AnswerDialog::addAnswer(const char* name, QRect area, QRect frame, HighlightFrame*& highlight) {
    highlight = new HighlightFrame(this);
    highlight->setGeometry(frame);
    auto* button = new LabelButton(this);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(area);
    watchMouse(button);
    // This pair is what ties the button to the mouse-over, the saved geometry and the growth.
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
