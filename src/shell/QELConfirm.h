#pragma once
// The Yes/No question.

#include "DialogScreen.h"

namespace qel {

class HighlightFrame;
class LabelButton;

class QELConfirm : public AnswerDialog {
    Q_OBJECT
public:
    explicit QELConfirm(AppContext& context);

    // Shows the question (a second call only replaces the text).
    void DisplayPrompt(const std::string& PromptString);

    void ResponseNo_Click();
    // A question walked away from counts as No.
    void Form_Deactivate() override;

    LabelButton* ResponseNo = nullptr;
    HighlightFrame* DeclineHighlight = nullptr;

protected:
    void escapePressed() override { ResponseNo_Click(); }
};

} // namespace qel
