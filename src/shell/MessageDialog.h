#pragma once
// The one-button message in its two sizes. The caller shows it, clears
// GResponseYes and polls it; a click never closes it, the caller does.

#include "DialogScreen.h"

namespace qel {

struct MessageLayout {
    QSize design;
    QRect prompt;
    double promptPoints;
    QRect okArea;
    QRect okFrame;
};

class MessageDialog : public AnswerDialog {
    Q_OBJECT
public:
    MessageDialog(AppContext& context, std::string_view screenName, const MessageLayout& layout);

    // Shows the message (a second call only replaces the text).
    void DisplayMessage(const std::string& PromptString);
};

} // namespace qel
