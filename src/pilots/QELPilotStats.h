/*
 * Puts one screen on a Qt widget while a PilotStats member takes the decisions. Calls from outside
 * enter through the inline members and go straight on to m_logic; the answers come back through
 * the PilotStatsView overrides, whose signatures carry strings, paths, enums and small structs
 * instead of Qt types. The widget therefore stays replaceable as a view, and a rule about pilots
 * belongs in the logic, not here.
 */
#pragma once
// The Pilot Dossiers screen ("Statistics"): one pilot's dossier at a time,
// with his pictures and one page of his flight log or claims. The screen
// only shows; PilotStats decides, and is also what other screens call
// through the public members below.

#include "pilots/pilot_stats.h"
#include "pilots/pilot_stats_view.h"

#include <QFont>
#include <QWidget>

#include <array>
#include <map>
#include <string>

class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace qel {

struct AppContext;
class LabelButton;
class PictureBox;

// Needs the context's `pilots` neighbours.
class QELPilotStats : public QWidget, public PilotStatsView {
    Q_OBJECT
public:
    // The context is kept by reference in m_context, so it must outlive the widget.
    explicit QELPilotStats(AppContext& context);
    ~QELPilotStats() override;

    void Form_Load();

    void ActivePilot_Click() { m_logic.ActivePilot_Click(); }
    void PilotDossierScan() { m_logic.PilotDossierScan(); }
    void ChangeActivePilot_Click() { m_logic.ChangeActivePilot_Click(); }
    // The mode is a mutable reference: callers need a named std::string, not a literal, and must
    // expect that it can come back changed.
    void PilotStatsMode(std::string& mode) { m_logic.PilotStatsMode(mode); }
    void PilotDossierCurrent(int pilotId) { m_logic.PilotDossierCurrent(pilotId); }
    PilotStats& logic() { return m_logic; }

    // PilotStatsView
    void setDossierTexts(const DossierTexts& texts) override;
    void setDossierLook(const DossierLook& look) override;
    void setIndexText(const std::string& text) override;
    void setTotalText(const std::string& text) override;
    bool loadPicture(DossierPicture picture, const std::filesystem::path& file) override;
    void clearPicture(DossierPicture picture) override;
    void setPictureVisible(DossierPicture picture, bool visible) override;
    void setMedalCaption(int place, const std::string& caption) override;
    void setPhotoHint(const std::string& text) override;
    void setPhotoHintVisible(bool visible) override;
    void setLogTitle(const std::string& title) override;
    void setLogText(const std::string& text) override;
    void setLogVisible(bool visible) override;
    void setLogPageLabel(const std::string& label) override;
    void setLabelVisible(PilotStatsLabel label, bool visible) override;
    void setLabelEnabled(PilotStatsLabel label, bool enabled) override;
    void setLabelColour(PilotStatsLabel label, const Rgb& colour) override;
    void setPointer(PilotStatsPointer pointer) override;
    void showScreen() override;
    void hideScreen() override;
    void unloadScreen() override;
    void showInformationPage(const InformationPage& page) override;
    void returnToMainMenu() override;

    // at() throws std::out_of_range for a label with no entry in the map, so this may be called
    // only once the label has been entered there.
    QWidget* control(PilotStatsLabel label) const { return m_labels.at(label); }

    // These pointers start null, so code that can run before the widgets are made must test them
    // first.
    PictureBox* Image1 = nullptr;
    PictureBox* Image2 = nullptr;
    PictureBox* PilotPhoto = nullptr;
    QWidget* SelectedPilot = nullptr;
    LabelButton* PilotID = nullptr;
    PictureBox* SquadronEmblem = nullptr;
    PictureBox* NationRoundel = nullptr;
    QLabel* CurrentStatus = nullptr;
    QLabel* PilotName = nullptr;
    QLabel* Nation = nullptr;
    QLabel* Squadron = nullptr;
    LabelButton* Active = nullptr;
    LabelButton* PilotData = nullptr;
    // Both arrays hold five places, indexes 0 to 4, and the empty braces set each pointer to null.
    std::array<PictureBox*, 5> Medal1{};
    std::array<QLabel*, 5> Medal1Desc{};
    QLabel* Biography = nullptr;
    QLabel* PilotPage = nullptr;
    QLineEdit* Index = nullptr;
    QLineEdit* Outof = nullptr;
    QLineEdit* Total = nullptr;
    QLabel* LogHeader = nullptr;
    QPlainTextEdit* FlightLog = nullptr;
    QLabel* FlightLogold = nullptr;
    QLabel* LogPage = nullptr;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void createLayout();
    void createButtons();
    void connectSignals();
    PictureBox* pictureBox(DossierPicture picture) const;
    LabelButton* button(PilotStatsLabel label) const;

    AppContext& m_context;
    // Members are built in this order, so m_logic exists before m_labels and the font, and is
    // destroyed after them. Its constructor and destructor must not call view methods that use
    // either one.
    PilotStats m_logic;
    // The value type is the common base QWidget, which lets labels of different widget classes
    // share one map.
    std::map<PilotStatsLabel, QWidget*> m_labels;
    // The dossier text block's font at the screen's scale, before any step
    // down to fit a long dossier into its box.
    QFont m_pilotDataFont;
};

} // namespace qel
