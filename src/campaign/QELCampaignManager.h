#pragma once
// The campaign office: the hub of a running campaign. The screen only
// shows; its load, buttons, hover family and clock are logic
// (campaign_office.h, office_clock.h) driving it through OfficeView.

#include "campaign/campaign_news.h"
#include "campaign/campaign_office.h"
#include "campaign/data_refresh.h"
#include "campaign/office_entry.h"
#include "campaign/office_refresh.h"
#include "campaign/office_view.h"
#include "campaign/briefing_sequence.h"

#include <QWidget>

#include <map>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTimer;

namespace qel {

struct AppContext;
class ClockHandsOverlay;
class LabelButton;
class PictureBox;
class QtVideoPlayer;

class QELCampaignManager : public QWidget,
                           public OfficeView,
                           public RefreshView,
                           public BriefingView,
                           public OfficeEntryView,
                           public NewsPageHost {
    Q_OBJECT
public:
    explicit QELCampaignManager(AppContext& context);
    ~QELCampaignManager() override;

    void Form_Load();
    void Form_Unload();

    // Public members other parts call.
    void CM_GetSettings() { m_office.CM_GetSettings(); }
    [[nodiscard]] bool CM_SaveSettings() { return m_office.CM_SaveSettings(); }
    void Season_And_Date() { m_office.clock().Season_And_Date(); }
    void tmrSec2_Timer() { m_office.clock().tmrSec2_Timer(); }
    void Exits_Click() { m_office.Exits_Click(); }
    void GoDutyRoom_Click() { m_office.GoDutyRoom_Click(); }
    // Reloads the squadron's data for the date into the office.
    RefreshOutcome DataRefresh();
    // The road into the briefing room and the buttons that move the campaign on.
    void GoMission_Click();
    void NextMission_Click();
    void GoMapRoom_Click();
    void FlyLast_Click();
    // Also run by the dossier save after a flight.
    TimeAdvanceEnd TimeAdvance();
    // Draws a new duty roster and shows it; false when the draw failed.
    bool DutyRoster();
    // Shows the last duty roster again.
    void DisplayDutyRoster();
    // The optional-skin list, refilled by the data refresh, and the pick in it.
    void FillPlayerSkinList();
    void PlayerSkinList_Click();

    // The entry every caller that brings the player into the office runs.
    EntryEnd Form_Preload() { return m_entry.Form_Preload(); }
    // Today's news and the newspaper (QELNews).
    void CheckNews() { m_news.CheckNews(); }
    void DisplayNews() { m_news.DisplayNews(); }
    void News_Click() { m_news.News_Click(); }
    const CampaignNews& news() const { return m_news.news(); }

    LabelButton* label(OfficeLabel which) const { return m_labels.at(which); }
    const ClockHands& hands() const;

    // OfficeView
    double innerWidthPx() const override;
    void applyLayout(const OfficeLayout& layout) override;
    void setPointer(OfficePointer pointer) override;
    void setPicture1Visible(bool visible) override;
    void setLabelVisible(OfficeLabel label, bool visible) override;
    void setLabelEnabled(OfficeLabel label, bool enabled) override;
    void setLabelColour(OfficeLabel label, BgrColour colour) override;
    void showClockText(std::string_view text) override;
    void showDateLine(std::string_view text) override;
    void showCalendarLeaf(int day, std::string_view shortMonth, int year) override;
    bool showDayNight(const std::filesystem::path& picture) override;
    void drawHands(const ClockHands& hands) override;
    void showDutyRoom() override;

    // BriefingView
    void setCurtainVisible(bool visible) override;
    void setGoMissionPointer(OfficePointer pointer) override;
    bool isClockRunning() const override;
    void setClockRunning(bool running) override;
    void showMainMenu() override;
    void unloadInformationPage() override;
    void unloadOffice() override;

    // RefreshView
    void setPlayerID(std::string_view caption) override;
    void setCurrentNationHeading(std::string_view caption) override;
    void setSquadAceCraft(std::string_view text) override;
    void setSquadronStatus(std::string_view caption) override;
    void setAirfieldName(std::string_view caption) override;
    void setAircraftName(std::string_view caption) override;
    void setRegionOfOps(std::string_view caption) override;
    void setAcesText(std::string_view text) override;
    void setSquadPilotList(std::string_view text) override;
    void setActiveAirmen(std::string_view caption) override;
    void setDutyRosterText(std::string_view text) override;
    void setCurrentSquadronHeading(std::string_view caption) override;
    bool showNationRoundel(const std::filesystem::path& picture) override;
    bool showSquadronEmblem(const std::filesystem::path& picture) override;
    void showPlayerSkinList(const SkinListContents& list) override;

    // OfficeEntryView (the curtain is BriefingView's too)
    void setDeadMsgVisible(bool visible) override;
    void setOfficeVisible(bool visible) override;
    VideoPlayer& player() override;
    void setPlayerVisible(bool visible) override;
    void putPlayerAway() override;

    // NewsPageHost
    void showNewsPage(const CampaignNews& news) override;
    void reloadNewsPage() override;

    QWidget* Picture2 = nullptr;        // black curtain while the entry and the briefing work
    LabelButton* Picture1 = nullptr;    // black backdrop of the videos
    LabelButton* DeadMsg = nullptr;
    QTimer* tmrSec2 = nullptr;
    QComboBox* PlayerSkinList = nullptr;
    QLineEdit* Day = nullptr;
    QLineEdit* Month = nullptr;
    QLineEdit* Year = nullptr;
    QLineEdit* DispCurrentDate = nullptr;
    QLineEdit* CurrentTime = nullptr;
    QPlainTextEdit* DutyRosterList = nullptr;
    QPlainTextEdit* SquadPilotList = nullptr;
    QPlainTextEdit* SquadAceCraft = nullptr;
    QPlainTextEdit* SquadAces = nullptr;
    QLabel* ActiveAirmen = nullptr;
    LabelButton* SquadronStatus = nullptr;
    LabelButton* RegionOfOps = nullptr;
    LabelButton* AirfieldName = nullptr;
    LabelButton* AircraftName = nullptr;
    LabelButton* PlayerID = nullptr;
    LabelButton* CurrentNationHeading = nullptr;
    LabelButton* CurrentSquadronHeading = nullptr;
    PictureBox* DayNight = nullptr;
    PictureBox* Clock = nullptr;
    PictureBox* NationRoundel = nullptr;
    PictureBox* SquadronEmblem = nullptr;
    PictureBox* Image6 = nullptr;
    PictureBox* Image5 = nullptr;
    PictureBox* Image3 = nullptr;
    ClockHandsOverlay* Hands = nullptr;  // LineHour, LineMinute, LineSecond
    QtVideoPlayer* WindowsMediaPlayer1 = nullptr;  // the campaign film over Picture1

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void createLayout();
    void createLists();
    void createLabels();
    void connectSignals();
    // Built for each click: its neighbours are set by main() after the office exists.
    BriefingSequence briefingSequence();
    void loadDesignPictures();
    // The film player and the newspaper label's click.
    void createEntryControls();

    AppContext& m_context;
    CampaignOffice m_office;
    OfficeRefreshState m_refreshState;
    OfficeNews m_news;
    OfficeEntry m_entry;
    std::map<OfficeLabel, LabelButton*> m_labels;
    std::filesystem::path m_dayNightShown;
};

} // namespace qel
