#pragma once
// The information page: a heading, two texts and a picture or a row of
// medals, closed with "Done" or answered with "Accept" or "Decline". The
// caller fills it with DisplayData, shows it and waits for GPageClosed.

#include "DialogScreen.h"
#include "platform/ui.h"

#include <array>

class QLabel;

namespace qel {

class LabelButton;

class QELMissionDebrief : public DialogScreen {
    Q_OBJECT
public:
    explicit QELMissionDebrief(AppContext& context);

    void Form_Load();
    // Fills the page from the description the Ui service takes. The medal
    // row has five slots: a missing, empty or "Null" name leaves its slot
    // empty. An empty picture name keeps the design photograph.
    void DisplayData(const InformationPage& page);

    void Exits_Click();
    void Accept_Click();
    void Abort_Click();
    // Another screen of the program took the focus: closed, answer kept.
    void Form_Deactivate() override;

    QLabel* Heading = nullptr;
    QLabel* Message = nullptr;
    QLabel* Failure = nullptr;
    PictureBox* Picture1 = nullptr;
    PictureBox* MedalBack = nullptr;
    std::array<PictureBox*, 5> Medal1{};
    std::array<QLabel*, 5> Medal1Desc{};
    LabelButton* Exits = nullptr;
    LabelButton* Accept = nullptr;
    LabelButton* Abort = nullptr;

protected:
    void onMouseOver(QObject* control) override;
    // Return takes "Done", or "Accept" on a question; Escape "Done", or "Decline".
    void returnPressed() override;
    void escapePressed() override;

private:
    QPixmap loadPicture(const std::string& folder, const std::string& name) const;
};

} // namespace qel
