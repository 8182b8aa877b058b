#pragma once
// A plain Ui on Qt's standard dialogs, used until the program's own dialog
// pages take its place.

#include "platform/ui.h"

namespace qel {

class BasicQtUi : public Ui {
public:
    BoxAnswer messageBox(std::string_view text, BoxButtons buttons, BoxIcon icon, std::string_view title) override;
    void message(std::string_view text, bool large) override;
    bool confirm(std::string_view question) override;
    void notice(std::string_view text) override;
    void closeNotice() override;
    PageAnswer informationPage(const InformationPage& page) override;
};

} // namespace qel
