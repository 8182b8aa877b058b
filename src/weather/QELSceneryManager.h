#pragma once
// The Workshops screen: every option of the program, the weather panel, the
// maintenance buttons and the two exits back to the main menu. It is loaded
// unseen at start-up and stays loaded for the run; the options live in the
// shared state and the screen only shows them and forwards clicks.

#include "weather/weather_panel.h"
#include "weather/workshops_controls.h"
#include "weather/workshops_exits.h"
#include "weather/workshops_layout.h"
#include "weather/workshops_options.h"
#include "weather/workshops_view.h"

#include <QWidget>

#include <map>
#include <utility>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace qel {

struct AppContext;
class LabelButton;
class PictureBox;

class QELSceneryManager : public QWidget, public WorkshopsView {
    Q_OBJECT
public:
    explicit QELSceneryManager(AppContext& context);
    ~QELSceneryManager() override;

    void Form_Load();
    void Form_Unload();
    void Form_Activate();
    void MainMenu_Click() { m_exits.MainMenu_Click(); }
    void QCMenu_Click() { m_exits.QCMenu_Click(); }

    // An option button clicked: its option selected through the options,
    // whose handler runs when the selection changes.
    void optionClicked(OptionControl control);
    // A step button of the weather panel clicked.
    void stepClicked(StepBox box, bool up);
    // The sound levels' and the field of view's step buttons, the sound presets
    // and the two lists of the runtime settings.
    void soundStepClicked(SoundLevel level, bool up);
    void soundPresetClicked(SoundPreset preset);
    void fovStepClicked(FovBox box, bool up);
    void FMSetting_Click();
    void WeaponsSetting_Click();
    void SetAircraftFOVs_click();
    void MakeFront_Click();
    void WeatherReset_Click();

    // Fills every control from the shared state.
    void refresh();
    // Shows the screen over the main menu, its controls filled afresh.
    void showScreen();
    void setPointerNormal();
    void enableQCLabel();

    // WorkshopsView
    void showMainMenu() override;
    void setMenuEntryEnabled(MenuLabel label, bool enabled) override;
    void runMenuQuickCombat() override;
    void hideScreen() override;
    void setExitColour(WorkshopsExit exit, LabelColour colour) override;

    QGroupBox* frame(WorkshopsFrame which) const { return m_frames.at(which); }
    QRadioButton* option(OptionControl which) const { return m_options.at(which); }
    QLineEdit* stepBox(StepBox which) const { return m_boxes.at(which); }
    QPushButton* stepButton(StepBox which, bool up) const { return m_stepButtons.at({which, up}); }
    QLineEdit* soundBox(SoundLevel which) const { return m_soundBoxes.at(which); }
    QPushButton* soundStep(SoundLevel which, bool up) const { return m_soundSteps.at({which, up}); }
    QLineEdit* fovBox(FovBox which) const { return m_fovBoxes.at(which); }
    QPushButton* fovStep(FovBox which, bool up) const { return m_fovSteps.at({which, up}); }
    LabelButton* exitLabel(WorkshopsExit which) const { return which == WorkshopsExit::MainMenu ? MainMenu : QCMenu; }

    PictureBox* Image1 = nullptr;  // behind the upper band
    PictureBox* Image2 = nullptr;  // behind the lower band
    PictureBox* Image4 = nullptr;  // behind the bottom strip
    LabelButton* MainMenu = nullptr;
    LabelButton* QCMenu = nullptr;
    QLabel* Label22 = nullptr;     // the help line
    QLabel* VersionLabel = nullptr;
    QLabel* Realism = nullptr;             // never shown
    QPlainTextEdit* RealismDesc = nullptr; // never shown
    QComboBox* DayLock = nullptr;
    QComboBox* AutumnPrecipRate = nullptr;
    QComboBox* WinterPrecipRate = nullptr;
    QPushButton* MakeFront = nullptr;
    QPushButton* WeatherReset = nullptr;
    QPushButton* ResetUisel = nullptr;
    QPushButton* PilotClear = nullptr;
    QPushButton* Defaults = nullptr;
    QPushButton* ManInstall = nullptr;
    QPushButton* BackupOffline = nullptr;
    QPushButton* BackupOnline = nullptr;
    QPushButton* RestoreQELDefaultCraftConfigs = nullptr;
    QPushButton* RealisticSounds = nullptr;
    QPushButton* HollywoodSounds = nullptr;
    QComboBox* FMSetting = nullptr;
    QComboBox* WeaponsSetting = nullptr;
    QPushButton* SetFOV = nullptr;   // "SET FOV"
    LabelButton* Label23 = nullptr;  // the upper text of "Graphics And Details", clickable
    QPushButton* ConfigCFS3 = nullptr;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void createLayout();
    void createWeatherPanel();
    void createMaintenance();
    void createBottomStrip();
    // The runtime settings' boxes, steps, presets and lists, the field of
    // view's boxes and the inner box of "MP Aircraft Config".
    void createOptionControls();
    void connectOptionControls();
    void refreshOptionControls();
    // A push button in the screen's looks.
    static QPushButton* pushButton(const QString& caption, const QString& name, QWidget* parent, QRect place,
                                   double points);
    void connectSignals();
    void loadPictures();

    AppContext& m_context;
    WorkshopsOptions m_optionModel;
    WeatherPanel m_panel;
    WorkshopsExits m_exits;
    std::map<WorkshopsFrame, QGroupBox*> m_frames;
    std::map<OptionControl, QRadioButton*> m_options;
    std::map<StepBox, QLineEdit*> m_boxes;
    std::map<std::pair<StepBox, bool>, QPushButton*> m_stepButtons;
    std::map<SoundLevel, QLineEdit*> m_soundBoxes;
    std::map<std::pair<SoundLevel, bool>, QPushButton*> m_soundSteps;
    std::map<FovBox, QLineEdit*> m_fovBoxes;
    std::map<std::pair<FovBox, bool>, QPushButton*> m_fovSteps;
};

} // namespace qel
