/*
 * Puts messages, questions and notices to the user and brings back plain answers. Messages,
 * confirmations and information pages come from the screen registry, are filled, and are then
 * waited on through helpers given the shared state, the clock and a check that the page is still
 * loaded. A notice is not waited on and stays until closeNotice. messageBox uses no registry, so
 * it works before attach; the other methods return early without one.
 */
#include "QtPageUi.h"

#include "QELConfirm.h"
#include "QELDialogue.h"
#include "QELMessage.h"
#include "QELMissionDebrief.h"
#include "platform/clock.h"
#include "platform/win1252.h"
#include "shell/dialog_answer.h"
#include "state/Screens.h"
#include "state/shared_state.h"

#include <QMessageBox>

namespace qel {

namespace {

template <class T>
void showAndAwaitMessage(AppContext& c, std::string_view text) {
    c.screens->get<T>().DisplayMessage(std::string(text));
    awaitMessageRead(c.state, c.clock, [&] { return c.screens->isLoaded<T>(); });
    // Unloaded here whatever ended the wait; events then run once more so that the message can
    // leave the display before the caller goes on.
    c.screens->unload<T>();
    c.clock.processEvents();
}

} // namespace

BoxAnswer QtPageUi::messageBox(std::string_view text, BoxButtons buttons, BoxIcon icon, std::string_view title) {
    QMessageBox box;
    box.setWindowTitle(title.empty() ? QStringLiteral("Qelvane") : fromWin1252(title));
    box.setTextFormat(Qt::PlainText);
    box.setText(fromWin1252(text));
    switch (icon) {
    case BoxIcon::Critical: box.setIcon(QMessageBox::Critical); break;
    case BoxIcon::Question: box.setIcon(QMessageBox::Question); break;
    case BoxIcon::Exclamation: box.setIcon(QMessageBox::Warning); break;
    case BoxIcon::Information: box.setIcon(QMessageBox::Information); break;
    case BoxIcon::None: break;
    }
    switch (buttons) {
    case BoxButtons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
    case BoxButtons::OkCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    case BoxButtons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    case BoxButtons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    case BoxButtons::RetryCancel: box.setStandardButtons(QMessageBox::Retry | QMessageBox::Cancel); break;
    }
    switch (box.exec()) {
    case QMessageBox::Cancel: return BoxAnswer::Cancel;
    case QMessageBox::Yes: return BoxAnswer::Yes;
    case QMessageBox::No: return BoxAnswer::No;
    case QMessageBox::Retry: return BoxAnswer::Retry;
    // Ok also stands for any result not listed above.
    default: return BoxAnswer::Ok;
    }
}

void QtPageUi::message(std::string_view text, bool large) {
    if (!m_context || !m_context->screens) return;
    if (large)
        showAndAwaitMessage<QELMessageLarge>(*m_context, text);
    else
        showAndAwaitMessage<QELMessage>(*m_context, text);
}

bool QtPageUi::confirm(std::string_view question) {
    // With no screens to ask on, the answer is no.
    if (!m_context || !m_context->screens) return false;
    AppContext& c = *m_context;
    c.screens->get<QELConfirm>().DisplayPrompt(std::string(question));
    bool yes = awaitConfirmAnswer(c.state, c.clock, [&] { return c.screens->isLoaded<QELConfirm>(); });
    c.screens->unload<QELConfirm>();
    c.clock.processEvents();
    return yes;
}

void QtPageUi::notice(std::string_view text) {
    if (!m_context || !m_context->screens) return;
    m_context->screens->get<QELDialogue>().DisplayPrompt(std::string(text));
    // Painted before the caller's long work begins.
    m_context->clock.processEvents();
}

void QtPageUi::closeNotice() {
    if (!m_context || !m_context->screens) return;
    m_context->screens->unload<QELDialogue>();
}

void showInformationPage(AppContext& c, const InformationPage& page) {
    if (!c.screens) return;
    // Both flags are cleared before the page appears, so an earlier answer cannot be read as this
    // one's. Done and a lost focus leave GPageAccepted alone and rely on the false set here.
    c.state.GPageClosed = false;
    c.state.GPageAccepted = false;
    // A fresh page each time, never one left over from an earlier use.
    c.screens->unload<QELMissionDebrief>();
    QELMissionDebrief& debrief = c.screens->get<QELMissionDebrief>();
    debrief.DisplayData(page);
    debrief.show();
    debrief.raise();
    debrief.activateWindow();
}

PageAnswer QtPageUi::informationPage(const InformationPage& page) {
    if (!m_context || !m_context->screens) return {true, false};
    AppContext& c = *m_context;
    SharedState& s = c.state;
    showInformationPage(c, page);
    awaitPageClosed(s, c.clock, [&] { return c.screens->isLoaded<QELMissionDebrief>(); });
    PageAnswer answer;
    // A page unloaded without its own handlers running is gone, and gone also counts as closed.
    // After a click GPageClosed is already true, so gone stays false. An acceptance counts only
    // when the page was a question.
    answer.gone = !s.GPageClosed && !c.screens->isLoaded<QELMissionDebrief>();
    answer.closed = s.GPageClosed || answer.gone;
    answer.accepted = page.mode == PageMode::Question && s.GPageAccepted;
    return answer;
}

} // namespace qel
