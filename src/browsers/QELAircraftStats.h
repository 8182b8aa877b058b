#pragma once
// The aircraft data sheet: a small modeless page with one type of one
// nation, its display name, snapshot and the sheet's text. Nobody waits for
// it; it closes on "Done" (or Return, Escape) and when another screen of the
// program takes the focus, and each close unloads it, so the next call
// starts from the design again.

#include "shell/DialogScreen.h"

#include <QFont>

#include <string>

class QLabel;

namespace qel {

class LabelButton;
class PictureBox;

class QELAircraftStats : public DialogScreen {
    Q_OBJECT
public:
    explicit QELAircraftStats(AppContext& context);

    void Form_Load();
    // Shows the page for `aircraftName` of `nation`, also after a failure of
    // the reading, with whatever the reading got as far as.
    void Show_Aircraft_Stats(std::string& nation, std::string& aircraftName);
    void Exits_Click();
    void Form_LostFocus();

    // The nations' backgrounds; "USA" shows France's.
    PictureBox* Britain = nullptr;
    PictureBox* Germany = nullptr;
    PictureBox* France = nullptr;
    QLabel* AircraftName = nullptr;
    QLabel* AircraftStats = nullptr;
    PictureBox* AircraftSnapshot = nullptr;
    LabelButton* Exits = nullptr;

    // The page state: what the page was last asked to show.
    const std::string& shownNation() const { return m_nation; }
    const std::string& shownAircraft() const { return m_aircraftName; }

protected:
    void Form_Deactivate() override { Form_LostFocus(); }
    void onMouseOver(QObject* control) override;
    void returnPressed() override { Exits_Click(); }
    void escapePressed() override { Exits_Click(); }
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createLayout();
    PictureBox* addBackground(const char* name, QRect place, const char* file);

    std::string m_nation;
    std::string m_aircraftName;
    // The two captions' fonts as the load scaled them, which a long text may step down from.
    QFont m_nameFont;
    QFont m_statsFont;
};

} // namespace qel
