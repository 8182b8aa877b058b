#pragma once
// The briefing room: the period map with the planned course on the left, the
// mission's texts, the duty roster and the aircraft set-up in a column on the
// right, and a strip of button labels under the map. The screen only shows;
// what it decides is MissionBrief's (mission_brief.h).
//
// Its window is made, hidden, by the first part that touches it through the
// screen registry (the time advance writing the date, the mission generator
// writing its boxes) and its load runs then; closing it keeps the room's
// record (MissionBriefState), which lives for the run.

#include "maps/mission_brief.h"

#include <QWidget>

#include <array>
#include <map>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace qel {

struct AppContext;
struct MissionBriefState;
class LabelButton;
class MapView;
class PictureBox;

class QELMissionBrief : public QWidget, public MissionBriefView {
    Q_OBJECT
public:
    // Made by the screen registry (context.screens), whose record it shows.
    explicit QELMissionBrief(AppContext& context);
    ~QELMissionBrief() override;

    void Form_Load();
    void Form_Unload();

    // Public members other parts call.
    void Back_Click() { m_brief.Back_Click(); }
    void showAdvancedDate(std::string_view dateLine, std::string_view clock) {
        m_brief.showAdvancedDate(dateLine, clock);
    }
    // Shows what the mission generator wrote into the record.
    void showMission();
    // The home field's place on the map, which the generator asks for after
    // it has planned the route.
    void HomeFieldMapPosition() override;
    // The course of the mission on the map, redrawn with every change of the view.
    void DrawPlayerCourse();

    // Handlers.
    void DutyRosterList_Click() { m_brief.DutyRosterList_Click(); }
    void DutyRosterList1_Click() { m_brief.DutyRosterList1_Click(); }
    void MissionDetail_Click() { m_brief.MissionDetail_Click(); }
    void Fly_Click();
    void AcceptMission_Click();
    void OptionalFlight_Click();
    void SecondaryTargetOption_Click();

    MapView& map() const { return *MapRoom; }
    LabelButton* label(BriefLabel which) const { return m_labels.at(static_cast<int>(which)); }

    // MissionBriefView
    double innerWidthPx() const override;
    void stretch(ScaleFactors factors) override;
    void loadMapView(double innerWidth) override;
    void UpdateMapView() override;
    void LoadMapPictures() override;
    void centreOnHomeField() override;
    void Centre_Click() override;
    void stopDrag() override;
    void setCurrentDate(std::string_view text) override;
    void setCurrentTime(std::string_view text) override;
    void setFuelPercent(std::string_view text) override;
    void setRange(std::string_view text) override;
    void setAmmoPercent(std::string_view text) override;
    void FillPayloadList() override;
    void setAirStartChecked(bool checked) override;
    bool isSecondRosterVisible() const override;
    void setSecondRosterVisible(bool visible) override;
    void setLabelLit(BriefLabel label, bool lit) override;
    void closeScreen() override;

    MapView* MapRoom = nullptr;
    PictureBox* Image2 = nullptr;  // the panel under the right column
    PictureBox* Image3 = nullptr;  // the strip under the map
    QWidget* BlankScreen = nullptr;
    QPlainTextEdit* CurrentDate = nullptr;
    QPlainTextEdit* CurrentTime = nullptr;
    QPlainTextEdit* MissionDesc = nullptr;
    QPlainTextEdit* MissionDetail = nullptr;
    QPlainTextEdit* DutyRosterList = nullptr;
    QPlainTextEdit* DutyRosterList1 = nullptr;
    QPlainTextEdit* Depart = nullptr;
    QPlainTextEdit* Action = nullptr;
    QPlainTextEdit* Arrive = nullptr;
    QPlainTextEdit* Text1 = nullptr;
    QLineEdit* Text11 = nullptr;
    QLineEdit* Text12 = nullptr;
    QLineEdit* Text13 = nullptr;
    QLineEdit* Text4 = nullptr;
    QLineEdit* Text5 = nullptr;
    QLineEdit* LoadoutLabel = nullptr;
    QLineEdit* FuelPercent = nullptr;
    QLineEdit* AmmoPercent = nullptr;
    QLineEdit* Range = nullptr;
    QPushButton* FuelPercentUp = nullptr;
    QPushButton* FuelPercentDn = nullptr;
    QPushButton* AmmoPercentUp = nullptr;
    QPushButton* AmmoPercentDn = nullptr;
    QCheckBox* CampaignAirStart = nullptr;
    QComboBox* PayloadList = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void createLayout();
    void createStrip();
    void createColumn();
    void createSetup();
    void connectSignals();
    void loadDesignPictures();
    void setBoxText(QPlainTextEdit* box, std::string_view text);
    void setValueText(QLineEdit* box, std::string_view text);

    AppContext& m_context;
    MissionBriefState& m_record;
    MissionBrief m_brief;
    std::array<LabelButton*, BRIEF_LABEL_COUNT> m_labels{};
    // The full font of each box, scaled with the screen; a text that does not
    // fit steps down from it.
    std::map<QWidget*, QFont> m_fonts;
};

} // namespace qel
