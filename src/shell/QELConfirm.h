#pragma once
// The Yes/No question. The caller shows it, clears the answer flags and polls
// them; a click never closes it, the caller does.

#include "DialogScreen.h"

namespace qel {

class HighlightFrame;
class LabelButton;

class QELConfirm : public DialogScreen {
    Q_OBJECT
public:
    explicit QELConfirm(AppContext& context);

    void Form_Load();
    // Shows the question (a second call only replaces the text).
    void DisplayPrompt(const std::string& PromptString);

    void ResponseYes_Click();
    void ResponseNo_Click();
    // A question walked away from counts as No.
    void Form_Deactivate() override;

    LabelButton* ResponseYes = nullptr;
    LabelButton* ResponseNo = nullptr;
    HighlightFrame* AcceptHighlight = nullptr;
    HighlightFrame* DeclineHighlight = nullptr;

protected:
    void onMouseOver(QObject* control) override;
};

} // namespace qel
