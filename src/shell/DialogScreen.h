#pragma once
// What the borderless dialog screens share: the window kind, the background
// picture and prompt, the scaling at load, the mouse-over notifications and
// the notice that another screen of the program has taken the focus.

#include "shell/form_scaling.h"
#include "state/Screens.h"

#include <QWidget>

#include <string>

class QLabel;

namespace qel {

class PictureBox;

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

    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

    AppContext& m_context;
    ScreenScaleRule m_rule;
    ScaleFactors m_factors;

private:
    void checkFocusLost();
};

} // namespace qel
