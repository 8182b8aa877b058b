#pragma once
// The Duty Room: the player's squadron ranked by confirmed kills. The screen
// only shows; its load, table, buttons and hover colours are logic
// (duty_room.h) driving it through DutyRoomView.

#include "campaign/duty_room.h"

#include <QFont>
#include <QWidget>

class QPlainTextEdit;

namespace qel {

struct AppContext;
class LabelButton;
class PictureBox;

class QELDutyRoom : public QWidget, public DutyRoomView {
    Q_OBJECT
public:
    explicit QELDutyRoom(AppContext& context);
    ~QELDutyRoom() override;

    // Reads the artwork, then scales and shows the roundel and the emblem.
    void Form_Load();
    void Form_Preload() { m_room.Form_Preload(); }
    DutyRoom& room() { return m_room; }

    // DutyRoomView
    double innerWidthPx() const override;
    void applyScale(const ScaleFactors& factors, bool narrow1610) override;
    bool showNationRoundel(const std::filesystem::path& picture) override;
    bool showSquadronEmblem(const std::filesystem::path& picture) override;
    void showTable(const DutyRoomTable& table) override;
    void setPointer(OfficePointer pointer) override;
    void setLabelColour(DutyRoomLabel label, BgrColour colour) override;
    void enableOfficeDutyRoom() override;
    void unloadDutyRoom() override;

    LabelButton* SquadronHeader = nullptr;
    PictureBox* NationRoundel = nullptr;
    PictureBox* SquadronEmblem = nullptr;
    LabelButton* Label7 = nullptr;  // "Pilot"
    LabelButton* Label2 = nullptr;  // "Kills"
    LabelButton* Label8 = nullptr;  // "Status"
    LabelButton* Label9 = nullptr;  // "Notes"
    LabelButton* Label10 = nullptr; // "Claims"
    QPlainTextEdit* SquadronMembersName = nullptr;
    QPlainTextEdit* Kills = nullptr;
    QPlainTextEdit* PilotStatus = nullptr;
    QPlainTextEdit* Notes = nullptr;
    QPlainTextEdit* Claims = nullptr;
    LabelButton* BrowsePilotStats = nullptr;
    LabelButton* Back = nullptr;
    PictureBox* Image2 = nullptr;  // the bottom strip
    PictureBox* Image3 = nullptr;  // the top strip
    PictureBox* Image4 = nullptr;  // behind the table

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void createLayout();
    void createColumns();
    void connectSignals();
    void loadDesignPictures();
    void fitColumns();

    AppContext& m_context;
    DutyRoom m_room;
    QFont m_columnFont;  // the columns' font as the load scaled it
};

} // namespace qel
