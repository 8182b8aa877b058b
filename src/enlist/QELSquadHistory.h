#pragma once
// The squadron history screen ("Squad Details"): a squadron's periods one at
// a time beside the map of the period with its home field; "Done" hands the
// period shown back to the enlistment. The screen only shows: the order of
// its steps and the readings are SquadHistory (squad_history.h).

#include "enlist/squad_history.h"
#include "enlist/squad_history_choice.h"
#include "enlist/squad_history_view.h"

#include <QFont>
#include <QWidget>

#include <array>
#include <map>
#include <memory>

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace qel {

struct AppContext;
class LabelButton;
class MapView;
class PictureBox;

class QELSquadHistory : public QWidget, public SquadHistoryView, public SquadHistoryExit {
    Q_OBJECT
public:
    explicit QELSquadHistory(AppContext& context);
    ~QELSquadHistory() override;

    void Form_Load();
    // Leaves through "Done" when the load ended on a data-file error.
    void Form_Activate();

    // Public members.
    void DisplaySquadEmblem() override;
    void SquadronPeriodData() { m_history.SquadronPeriodData(); }
    void CheckPan();

    // Handlers.
    void Back_Click();
    void NextRecord_Click() { m_history.NextRecord_Click(); }
    void PrevRecord_Click() { m_history.PrevRecord_Click(); }
    void SquadronsList_Click();
    void SearchList1_Click();
    void AircraftStats_Click() { m_history.AircraftStats_Click(); }

    SquadHistory& history() { return m_history; }
    MapView* mapView() const { return MapRoom; }
    // The nine label buttons of the hover family, in the documented order.
    const std::array<LabelButton*, 9>& hoverLabels() const { return m_hoverLabels; }

    // SquadHistoryView
    void setAcesText(std::string_view text) override;
    void setTimeline(std::string_view text) override;
    void setCurrentDate(std::string_view text) override;
    void setSeason(std::string_view text) override;
    void setAircraft(std::string_view text, RgbColour colour) override;
    void setSquadron(std::string_view text) override;
    void setLocation(std::string_view text) override;
    void setDescription(std::string_view text) override;
    ListSink& squadronsList() override;
    ListSink& searchList2() override;
    void setSearchList2Visible(bool visible) override;
    void processEvents() override;
    void SelectPeriodMap() override;
    void UpdateMapView() override;
    void LoadMapPictures() override;
    void ReadHomeFieldData() override;
    void HomeFieldMapPosition() override;
    void centreOnHomeField() override;
    void PlotHomeDrome() override;
    void RefreshMapPicture() override;
    void Centre_Click() override;

    // SquadHistoryExit
    std::string seasonText() const override;
    void stopDrag() override;
    void unloadHistory() override;

    MapView* MapRoom = nullptr;
    QPlainTextEdit* Squadron = nullptr;
    QPlainTextEdit* Text2 = nullptr;
    QPlainTextEdit* CurrentDate = nullptr;
    QPlainTextEdit* Season = nullptr;
    QPlainTextEdit* Location = nullptr;
    QPlainTextEdit* Aircraft = nullptr;
    QPlainTextEdit* Description = nullptr;
    QPlainTextEdit* AcesList = nullptr;
    QPlainTextEdit* Text3 = nullptr;
    QPlainTextEdit* Timeline = nullptr;
    QComboBox* SearchList1 = nullptr;
    QComboBox* SearchList2 = nullptr;
    QLabel* Label1 = nullptr;
    QComboBox* SquadronsList = nullptr;
    QPushButton* Fwd = nullptr;
    QPushButton* Prev = nullptr;
    LabelButton* Forward = nullptr;
    LabelButton* Previous = nullptr;
    LabelButton* AircraftStats = nullptr;
    LabelButton* Back = nullptr;
    PictureBox* SquadronEmblem = nullptr;
    PictureBox* Image2 = nullptr;
    PictureBox* Image3 = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void createLayout();
    void createRecordBoxes();
    void createLists();
    void createButtons();
    void connectSignals();
    void highlight(const QObject* label);

    AppContext& m_context;
    SquadHistory m_history;
    std::unique_ptr<ListSink> m_squadronsSink;
    std::unique_ptr<ListSink> m_searchSink;
    std::array<LabelButton*, 9> m_hoverLabels{};
    // The record boxes' fonts at the screen's scale, before any step down to
    // fit a text that is a line longer than its box holds.
    std::map<QPlainTextEdit*, QFont> m_boxFonts;
    void setBoxText(QPlainTextEdit* box, std::string_view text);
    bool m_filling = false;  // lists being filled by the logic, not picked by the player
};

} // namespace qel
