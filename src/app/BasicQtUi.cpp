/*
 * Answers the program's requests for boxes with modal Qt message boxes. Every box goes through
 * messageBox, which turns the program's Windows-1252 text, buttons and icon into Qt's and the
 * pressed button back into a BoxAnswer. Messages, confirmations and information pages are built on
 * top of it.
 */
#include "BasicQtUi.h"

#include "platform/win1252.h"

#include <QMessageBox>

namespace qel {

// An empty title becomes the application's name, so callers without a title of their own pass {}.
BoxAnswer BasicQtUi::messageBox(std::string_view text, BoxButtons buttons, BoxIcon icon, std::string_view title) {
    QMessageBox box;
    box.setWindowTitle(title.empty() ? QStringLiteral("Qelvane") : fromWin1252(title));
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
    // exec blocks until the box is closed. Ok has no case of its own and comes back through the
    // default.
    switch (box.exec()) {
    case QMessageBox::Cancel: return BoxAnswer::Cancel;
    case QMessageBox::Yes: return BoxAnswer::Yes;
    case QMessageBox::No: return BoxAnswer::No;
    case QMessageBox::Retry: return BoxAnswer::Retry;
    default: return BoxAnswer::Ok;
    }
}

void BasicQtUi::message(std::string_view text, bool) { messageBox(text, BoxButtons::Ok, BoxIcon::Information, {}); }

// Only Yes counts as consent; any other way of closing the box gives false.
bool BasicQtUi::confirm(std::string_view question) {
    return messageBox(question, BoxButtons::YesNo, BoxIcon::Question, {}) == BoxAnswer::Yes;
}

void BasicQtUi::notice(std::string_view) {}
void BasicQtUi::closeNotice() {}

// Only a page in Question mode asks; any other mode shows an Ok box and leaves the second member
// false.
PageAnswer BasicQtUi::informationPage(const InformationPage& page) {
    std::string text = page.heading + "\n\n" + page.text1 + "\n\n" + page.text2;
    if (page.mode == PageMode::Question) return {true, confirm(text)};
    message(text, true);
    return {true, false};
}

} // namespace qel
