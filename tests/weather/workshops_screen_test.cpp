/*
 * Tests the Workshops screen as a whole: its scaled layout, its controls' way into the shared
 * state, the captions from the command table, and leaving through the main menu. The fixture loads
 * it through the screen registry with fakes behind it, so a click can be followed into the state,
 * or into the journal where the neighbouring code would be called. The journal keeps the order of
 * the calls and is compared whole, so an extra call fails as well.
 */
#include "workshops_screen_fixture.h"

#include "shell/PageWidgets.h"
#include "staging/workshops_command_table.h"

#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

namespace qel {
namespace {

using namespace test;

TEST_F(WorkshopsScreen, LoadsUnseenScaledToTheDisplayWithEverySectionsFrame) {
    QELSceneryManager& screen = load();
    EXPECT_FALSE(screen.isVisible());
    const QSize display = QGuiApplication::primaryScreen()->geometry().size();
    EXPECT_EQ(t.state.GScreenHeight, display.height());
    EXPECT_EQ(screen.size(), QSize(t.state.GScreenWidth, t.state.GScreenHeight));
    EXPECT_TRUE(t.state.GStretchForm);
    // The table holds positions for a 1024 by 768 layout, and each axis is scaled on its own. On a
    // 2048 by 1536 display both factors are 2, so a left edge of 100 lands at 200. The float
    // divisors avoid an integer division.
    const float x = t.state.GScreenWidth / 1024.0f, y = t.state.GScreenHeight / 768.0f;
    for (const FrameRow& row : WORKSHOPS_FRAMES) {
        SCOPED_TRACE(std::string(row.name));
        QGroupBox* frame = screen.frame(row.frame);
        EXPECT_EQ(frame->title().toStdString(), row.caption);
        // isHidden tells whether the frame itself was hidden. isVisible would be false for every
        // frame here, as the screen has not been shown yet.
        EXPECT_EQ(frame->isHidden(), row.hidden);
        EXPECT_EQ(frame->geometry(), QRect(qRound(row.rect.left * x), qRound(row.rect.top * y),
                                           qRound(row.rect.width * x), qRound(row.rect.height * y)));
    }
    EXPECT_TRUE(screen.Realism->isHidden());
    EXPECT_TRUE(screen.RealismDesc->isHidden());
    EXPECT_EQ(screen.MainMenu->text(), QStringLiteral("Main Menu"));
    EXPECT_EQ(screen.QCMenu->text(), QStringLiteral("CFS3 QC"));
    EXPECT_EQ(textColour(screen.MainMenu), PROMPT_GOLD);
}

TEST_F(WorkshopsScreen, WeatherButtonsGoThroughTheOptionsAndTheRatingFillsItsControls) {
    QELSceneryManager& screen = load();
    ASSERT_TRUE(t.state.isSelected(OptionControl::WeatherHistorical));
    click(screen.option(OptionControl::WeatherAI));
    EXPECT_FALSE(t.state.GHistoricalWeather);
    EXPECT_TRUE(t.state.isSelected(OptionControl::CampaignMedium));
    EXPECT_TRUE(t.state.GMissionFrequencyMedium);
    EXPECT_TRUE(screen.option(OptionControl::WeatherAI)->isChecked());
    EXPECT_FALSE(screen.option(OptionControl::WeatherHistorical)->isChecked());
    // A click on the selected button keeps it selected.
    click(screen.option(OptionControl::WeatherAI));
    EXPECT_TRUE(screen.option(OptionControl::WeatherAI)->isChecked());

    // On first, then off, so that the second click is a change whatever the wind was before, and
    // the 10 points can be read as a difference.
    click(screen.option(OptionControl::WindOn));
    EXPECT_TRUE(t.state.GWind);
    const int withWind = t.state.GRealismRating;
    click(screen.option(OptionControl::WindOff));
    EXPECT_FALSE(t.state.GWind);
    EXPECT_EQ(t.state.GRealismRating, withWind - 10);
    EXPECT_EQ(screen.Realism->text(), QStringLiteral("Overall Settings: %1").arg(withWind - 10));
    EXPECT_TRUE(screen.RealismDesc->toPlainText().contains(QStringLiteral("Wind=off ; ")));
    EXPECT_EQ(screen.RealismDesc->palette().color(QPalette::Text), QColor(192, 0, 0));

    click(screen.option(OptionControl::WeatherStatOn));
    EXPECT_TRUE(t.state.GWeatherStats);
    EXPECT_FALSE(screen.option(OptionControl::WeatherStatOff)->isChecked());
    click(screen.option(OptionControl::WeatherStatic));
    EXPECT_TRUE(t.state.isSelected(OptionControl::WeatherStatic));
}

TEST_F(WorkshopsScreen, StepButtonsListsAndPanelButtonsChangeTheSharedState) {
    QELSceneryManager& screen = load();
    EXPECT_EQ(screen.stepBox(StepBox::SpringFrontPeriodMax)->text(), QStringLiteral("7"));
    EXPECT_TRUE(screen.stepBox(StepBox::SpringFrontPeriodMax)->isReadOnly());
    // Two steps down take the maximum from 7 to 5; the minimum has its own box and must stay at 2.
    click(screen.stepButton(StepBox::SpringFrontPeriodMax, false));
    click(screen.stepButton(StepBox::SpringFrontPeriodMax, false));
    EXPECT_EQ(t.state.SpringFrontPeriodMax, "5");
    EXPECT_EQ(screen.stepBox(StepBox::SpringFrontPeriodMin)->text(), QStringLiteral("2"));
    EXPECT_EQ(screen.stepButton(StepBox::WinterThawRate, true)->objectName(), QStringLiteral("WinterThawUp"));

    screen.DayLock->setCurrentIndex(screen.DayLock->findText(QStringLiteral("Day Lock On")));
    // setCurrentIndex does not emit activated, so the signal a user's choice would give is sent by
    // hand.
    emit screen.DayLock->activated(screen.DayLock->currentIndex());
    EXPECT_EQ(t.state.DayLock, "Day Lock On");
    screen.WinterPrecipRate->setCurrentIndex(0);
    emit screen.WinterPrecipRate->activated(0);
    EXPECT_EQ(t.state.WinterPrecipRate, "High");

    t.state.GSeason = "Winter";
    // Queued before the click, because click() runs the handler before it returns and the answer
    // must be there by then.
    t.ui.confirmAnswers = {true};
    screen.MakeFront->click();
    EXPECT_EQ(t.state.WDay, 2);
    EXPECT_EQ(t.state.WFrontDay, 4);
    screen.WeatherReset->click();
    EXPECT_EQ(t.state.WFrontDay, 0);

    for (QPushButton* button : {screen.ResetUisel, screen.PilotClear, screen.Defaults, screen.ManInstall,
                                screen.BackupOffline, screen.BackupOnline, screen.RestoreQELDefaultCraftConfigs,
                                screen.ConfigCFS3})
        button->click();
    // Label23 is no push button and has no click() of its own, so it goes through the fixture's
    // mouse helper.
    click(screen.Label23);
    EXPECT_EQ(journal.calls, (std::vector<std::string>{"ResetUisel_Click", "PilotClear_Click", "Defaults_Click",
                                                      "ManInstall_Click", "BackupOffline_Click", "BackupOnline_Click",
                                                      "RestoreQELDefaultCraftConfigs_Click", "ConfigCFS3_Click",
                                                      "Label23_Click"}));
}

TEST_F(WorkshopsScreen, TheRepairAndStoreButtonsCarryTheirCaptionsAndToolTips) {
    QELSceneryManager& screen = load();
    for (const WorkshopsCommandRow& row : WORKSHOPS_COMMANDS) {
        SCOPED_TRACE(std::string(row.name));
        // Compares addresses, not contents: the lookup must return the table's own row, so a row
        // out of its place fails.
        EXPECT_EQ(&commandRow(row.command), &row);
        // The row's name doubles as the object name. It is passed with its length, as a string
        // view need not end in a null character.
        QWidget* control = screen.findChild<QWidget*>(QString::fromLatin1(row.name.data(), qsizetype(row.name.size())));
        ASSERT_NE(control, nullptr);
        const QString caption = QString::fromLatin1(row.caption.data(), qsizetype(row.caption.size()));
        // A row whose control is not a push button is taken to be Label23, so another such control
        // would need a branch of its own.
        if (auto* button = qobject_cast<QPushButton*>(control))
            EXPECT_EQ(button->text(), caption);
        else
            EXPECT_EQ(screen.Label23->text(), caption);
        EXPECT_EQ(control->toolTip().toStdString(), row.toolTip);
    }
}

TEST_F(WorkshopsScreen, MainMenuSavesAndHidesAndTheExitsHighlightUnderTheMouse) {
    QELSceneryManager& screen = load();
    // The screen loads unseen. It has to be shown first, or its being hidden after the Main Menu
    // click would prove nothing.
    screen.showScreen();
    ASSERT_TRUE(screen.isVisible());
    moveOver(screen.MainMenu);
    EXPECT_EQ(textColour(screen.MainMenu), HOVER_PALE);
    EXPECT_EQ(textColour(screen.QCMenu), PROMPT_GOLD);
    moveOver(screen.QCMenu);
    EXPECT_EQ(textColour(screen.MainMenu), PROMPT_GOLD);
    EXPECT_EQ(textColour(screen.QCMenu), HOVER_PALE);
    moveOver(screen.Image2);
    EXPECT_EQ(textColour(screen.QCMenu), PROMPT_GOLD);

    // The writer is made to fail, yet the click must still save the settings and hide the screen.
    // The journal shows that the writer was called all the same.
    staging.writerFails = true;
    click(screen.MainMenu);
    EXPECT_FALSE(screen.isVisible());
    EXPECT_EQ(journal.calls, std::vector<std::string>{"WriteUiselToCurrentSettings"});
    EXPECT_GT(t.settings.keyCount("QELManager", "Settings"), 0u);
    EXPECT_EQ(t.clock.elapsedMs(), 500);
}

} // namespace
} // namespace qel
