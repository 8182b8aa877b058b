#pragma once
// The Ui service on the program's own pages: messages, questions, notices
// and the information page; the system message box stays for errors.

#include "platform/ui.h"

namespace qel {

struct AppContext;

// Loads a fresh information page, fills it, clears its answer flags and
// makes it visible, without waiting for it to be closed.
void showInformationPage(AppContext& context, const InformationPage& page);

class QtPageUi : public Ui {
public:
    // The pages need the whole context, which itself holds this service:
    // attach once the context and its screen registry exist.
    void attach(AppContext& context) { m_context = &context; }

    BoxAnswer messageBox(std::string_view text, BoxButtons buttons, BoxIcon icon, std::string_view title) override;
    void message(std::string_view text, bool large) override;
    bool confirm(std::string_view question) override;
    void notice(std::string_view text) override;
    void closeNotice() override;
    PageAnswer informationPage(const InformationPage& page) override;

private:
    AppContext* m_context = nullptr;
};

} // namespace qel
