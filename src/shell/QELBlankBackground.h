#pragma once
// The black backdrop of the start-up, and the splash picture shown over it.
// Neither has members: the start-up loads, shows, hides and unloads them.

#include "DialogScreen.h"

namespace qel {

class QELBlankBackground : public DialogScreen {
    Q_OBJECT
public:
    explicit QELBlankBackground(AppContext& context);
    void Form_Load();

protected:
    void paintEvent(QPaintEvent* event) override;
};

class QELSplashScreens : public DialogScreen {
    Q_OBJECT
public:
    explicit QELSplashScreens(AppContext& context);
    void Form_Load();

    PictureBox* OpeningSplash1 = nullptr;
};

} // namespace qel
