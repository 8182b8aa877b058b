#pragma once
// The information page: a heading, two texts and a picture or a row of
// medals, closed with "Done" or answered with "Accept" or "Decline". The
// caller fills it with DisplayData, shows it and waits for GPageClosed.

#include "DialogScreen.h"

#include <array>
#include <cstdint>

class QLabel;

namespace qel {

class LabelButton;

class QELMissionDebrief : public DialogScreen {
    Q_OBJECT
public:
    static constexpr uint8_t MEDALS_MODE = 255;   // `Medals`: the medal row
    static constexpr uint8_t PICTURE_MODE = 0;    // `Medals`: the page picture
    static constexpr uint8_t QUESTION_MODE = 255; // `ConfirmMode`: Accept and Decline

    explicit QELMissionDebrief(AppContext& context);

    void Form_Load();
    // Medal names "Null" leave their slot empty; any `Medals` other than 0 or
    // 255 keeps the design photograph; an empty `PictureName` keeps it too.
    void DisplayData(const std::string& HeadingText, const std::string& MessageText,
                     const std::string& FailureMessageText, const std::string& Medl1, const std::string& Medl2,
                     const std::string& Medl3, const std::string& Medl4, const std::string& Medl5,
                     const uint8_t& Medals, const std::string& PictureName, const uint8_t& ConfirmMode);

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

private:
    QPixmap loadPicture(const std::string& folder, const std::string& name) const;
};

} // namespace qel
