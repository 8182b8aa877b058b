#pragma once
// The main menu: the start screen and the hub between the program's parts.
// The screen only shows; the start-up, "Leave" and the entries are logic
// (startup_sequence.h, menu_entries.h) driving it through MenuView.

#include "shell/form_scaling.h"
#include "shell/menu_entries.h"
#include "shell/menu_view.h"
#include "shell/startup_sequence.h"

#include <QWidget>

#include <map>
#include <memory>

class QTimer;

namespace qel {

struct AppContext;
class LabelButton;
class PictureBox;
class QtVideoPlayer;

class QELMenuScreen : public QWidget, public MenuView {
    Q_OBJECT
public:
    explicit QELMenuScreen(AppContext& context);
    ~QELMenuScreen() override;

    void Form_Load();
    void Form_Unload();
    void Exits_Click() { m_entries.Exits_Click(); }
    void QCMenu_Click() { m_entries.QCMenu_Click(); }
    bool hasExited() const { return m_startup.hasExited(); }

    LabelButton* label(MenuLabel which) const { return m_labels.at(which); }

    // MenuView
    void scaleToDisplay() override;
    void showMenu() override;
    void hideMenu() override;
    void setMainPictureVisible(bool visible) override;
    void setPicture2Visible(bool visible) override;
    void setPicture1Visible(bool visible) override;
    void setPointer(MenuPointer pointer) override;
    void setLabelsEnabled(bool enabled) override;
    void setLabelEnabled(MenuLabel label, bool enabled) override;
    void setLabelVisible(MenuLabel label, bool visible) override;
    void setLabelColour(MenuLabel label, LabelColour colour) override;
    VideoPlayer& player() override;
    void setPlayerVisible(bool visible) override;
    void putPlayerAway() override;
    void loadBackdrop() override;
    void showBackdrop() override;
    void hideBackdrop() override;
    void showSplash() override;
    void unloadSplash() override;
    void showInformationPage(const InformationPage& page) override;
    void unloadInformationPage() override;
    void unloadAllScreens() override;
    void endProgram() override;
    std::string programFolder() const override;

    PictureBox* MainPicture = nullptr;
    QWidget* Picture2 = nullptr;       // black, over the menu while it starts up
    LabelButton* Picture1 = nullptr;   // black, over the menu while a flight runs
    QtVideoPlayer* WindowsMediaPlayer1 = nullptr;
    QTimer* MusicTimer = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void createLayout();
    void connectSignals();

    AppContext& m_context;
    MenuStartup m_startup;
    MenuEntries m_entries;
    std::map<MenuLabel, LabelButton*> m_labels;
    QSize m_kept;  // the outer size after the last scaling
    bool m_loaded = false;
};

} // namespace qel
