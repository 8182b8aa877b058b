#pragma once
// What the borderless dialog screens share: the window kind, the background
// picture and prompt, the scaling at load, the mouse-over notifications and
// the notice that another screen of the program has taken the focus; and,
// for the pages that ask, their answer buttons and flags (AnswerDialog).

#include "shell/form_scaling.h"
#include "state/Screens.h"

#include <QFont>
#include <QWidget>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class QLabel;
class QPainter;

namespace qel {

class HighlightFrame;
class LabelButton;
class PictureBox;

// The centred gold prompt every dialog page shows, in bold italics of `points`.
QLabel* makePrompt(QWidget* page, QRect area, double points);

class DialogScreen : public QWidget {
    Q_OBJECT
public:
    DialogScreen(AppContext& context, std::string_view screenName, QSize designSize);

    // The prompt's caption, for the caller and the tests.
    QString promptText() const;

    PictureBox* Image1 = nullptr;  // the background picture
    QLabel* PromptMessage = nullptr;

protected:
    // Scales the screen by its rule and places it.
    void scaleAtLoad();
    // Makes the screen visible over the others and gives it the focus.
    void showOnTop();
    void setPrompt(const std::string& text);
    // Called once the prompt holds a new text: a page may fit itself to it.
    virtual void fitPrompt() {}
    // Shows the page over the others with `text` (a second call only replaces the text).
    void showPrompt(const std::string& text);
    // Unloads this screen through the registry (or hides it without one).
    template <class T>
    void unloadSelf(T*) {
        if (m_context.screens)
            m_context.screens->unload<T>();
        else
            hide();
    }

    // Another screen of the program took the focus from this one.
    virtual void Form_Deactivate() {}
    // The mouse moved over `control` (the screen itself, the background, the
    // prompt or a hot area).
    virtual void onMouseOver(QObject* control) { Q_UNUSED(control); }
    // Sends the mouse movements over `control` to onMouseOver.
    void watchMouse(QWidget* control);
    // The keyboard's answers, as a desktop user expects of a page: Return (or
    // Enter) is its OK or Yes, Escape its No, Cancel or Done. A notice has
    // no answer and ignores both.
    virtual void returnPressed() {}
    virtual void escapePressed() {}

    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

    AppContext& m_context;
    ScreenScaleRule m_rule;
    ScaleFactors m_factors;

private:
    void checkFocusLost();
};

// A page that waits for an answer: the caller shows it, clears the answer
// flags and polls them; a click never closes it, the caller does.
class AnswerDialog : public DialogScreen {
    Q_OBJECT
public:
    // Scales the page and clears both answer flags.
    void Form_Load();
    void ResponseYes_Click();

    LabelButton* ResponseYes = nullptr;
    HighlightFrame* AcceptHighlight = nullptr;

protected:
    // The page's artwork at a design size; `drop` (design pixels) is how far
    // the answer buttons have moved down because the page grew for its text.
    using PanelArt = std::function<void(QPainter&, QSize designSize, double drop)>;

    AnswerDialog(AppContext& context, std::string_view screenName, QSize designSize);

    // The background picture, named for the tests, drawn by `art`.
    void addPanel(const char* name, PanelArt art);

    // The Yes (or OK) button every such page has.
    void addYes(QRect area, QRect frame);
    // An answer button: its hot area, named for the tests, and the frame that
    // lights up while the mouse is over it.
    LabelButton* addAnswer(const char* name, QRect area, QRect frame, HighlightFrame*& highlight);
    // The player's answer: its flag, then its click sound.
    void answerYes(const char* sound);
    void answerNo(const char* sound);
    void onMouseOver(QObject* control) override;
    // A text taller than the prompt's box would be cut at both ends (the
    // prompt is centred): the page grows downwards by what the text lacks,
    // its buttons keeping their place at the bottom, and re-centres itself.
    // Only a text that would not fit on the screen even then steps down its
    // size, to the largest that fits.
    void fitPrompt() override;
    void returnPressed() override { ResponseYes_Click(); }
    // A message has only its OK: Escape reads it too.
    void escapePressed() override { ResponseYes_Click(); }

private:
    // The page as its load scaled it, before any growth for a text.
    struct Unfitted {
        QSize page;
        QRect prompt;
        QFont font;
        std::vector<std::pair<QRect, QRect>> answers;  // button, frame
    };
    void restoreUnfitted();
    void growBy(int pixels);

    QSize m_designSize;
    PanelArt m_art;
    std::optional<Unfitted> m_unfitted;
    std::vector<std::pair<LabelButton*, HighlightFrame*>> m_answers;
};

} // namespace qel
