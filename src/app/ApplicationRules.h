#pragma once
// What the program asks of Qt's application object as a whole.

class QApplication;

namespace qel {

// Names the application, and keeps it running when its last ordinary window
// closes: every screen but the menu is a tool window, which Qt does not
// count, so closing a message box over the Pilot Dossiers or any other
// screen that hides the menu would otherwise end the whole program. The
// program ends only through the menu's "Leave" (QELMenuScreen::endProgram).
void applyApplicationRules(QApplication& app);

} // namespace qel
