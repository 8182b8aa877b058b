#pragma once
// The notices without buttons: up while work goes on, unloaded by the caller.

#include "DialogScreen.h"

class QLabel;

namespace qel {

// The hourglass panel and the gold prompt that both notices are made of.
void buildNotice(DialogScreen& screen, PictureBox*& image, QLabel*& prompt, QSize design, QRect promptArea);

class QELDialogue : public DialogScreen {
    Q_OBJECT
public:
    explicit QELDialogue(AppContext& context);
    void Form_Load();
    // Shows the notice; a second call only replaces the text.
    void DisplayPrompt(const std::string& PromptString);
};

// The flight replay's pause notice, at its own place near the top left.
class QELMissionDialogue : public DialogScreen {
    Q_OBJECT
public:
    explicit QELMissionDialogue(AppContext& context);
    void Form_Load();
    void DisplayPrompt2(const std::string& PromptString);
};

} // namespace qel
