/*
 * Drives the option buttons, sound steps, field of view boxes and lists of a loaded Workshops
 * screen, then compares what the control shows with what the shared state holds and, where it
 * matters, with the settings store, the log or the journal. Later steps in a test build on the
 * selections left by earlier ones, so their order counts. The restart test goes furthest: it
 * saves, replaces the state, reads the settings back and loads the screen again.
 */
#include "workshops_screen_fixture.h"

#include "shell/realism_rating.h"
#include "weather/workshops_option_table.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace qel {
namespace {

using namespace test;
using C = OptionControl;

// The player's pick in a drop-down list.
void pick(QComboBox* list, const QString& text) {
    // Qt emits activated for a user's choice but not for setCurrentIndex, so it is emitted by
    // hand. The index moves first, so that a handler reading the current text finds the new one.
    const int index = list->findText(text);
    // findText gives -1 for a text the list lacks, and setCurrentIndex(-1) would empty the
    // selection. The assertion returns from this helper alone; the calling test goes on, already
    // marked as failed.
    ASSERT_GE(index, 0) << text.toStdString();
    list->setCurrentIndex(index);
    emit list->activated(index);
}

void clickTimes(QPushButton* button, int times) {
    for (int i = 0; i < times; ++i) button->click();
}

TEST_F(WorkshopsScreen, EachOptionButtonSetsItsGroupOneHotAndRatedGroupsRerate) {
    QELSceneryManager& screen = load();
    // A marker written before the click: another value afterwards shows that the rating was
    // computed again, even when the result equals the one before the click.
    constexpr int UNRATED = -99999;
    for (const OptionRow& row : OPTION_ROWS) {
        // The linked groups have their own test; the hidden "Loose" cannot be clicked.
        if (row.screen == OptionScreenEffect::SelectLinked || !screen.option(row.control)->isEnabled()) continue;
        SCOPED_TRACE(screen.option(row.control)->objectName().toStdString());
        // A click on a selected option is no change and runs no handler, so a row that is already
        // on first loses its selection to another enabled button of its frame.
        if (t.state.isSelected(row.control)) {
            for (const OptionRow& other : OPTION_ROWS)
                if (other.frame == row.frame && other.control != row.control &&
                    screen.option(other.control)->isEnabled()) {
                    click(screen.option(other.control));
                    break;
                }
        }
        ASSERT_FALSE(screen.option(row.control)->isChecked());
        t.state.GRealismRating = UNRATED;
        click(screen.option(row.control));

        EXPECT_TRUE(screen.option(row.control)->isChecked());
        for (const OptionRow& other : OPTION_ROWS) {
            if (other.frame != row.frame || other.control == row.control) continue;
            EXPECT_FALSE(screen.option(other.control)->isChecked());
            // In a pair both rows name the same Boolean with opposite flagValues, so its value is
            // left to the check after this loop. In a one-hot frame the other buttons have
            // Booleans of their own, which must be false.
            if (other.flag && other.flag != row.flag) {
                EXPECT_FALSE(t.state.*other.flag);
            }
        }
        if (row.flag) {
            EXPECT_EQ(t.state.*row.flag, row.flagValue);
        }
        EXPECT_EQ(t.state.GRealismRating != UNRATED, row.rated);
    }
}

TEST_F(WorkshopsScreen, MissionFrequencyAndWeatherModeFollowEachOther) {
    QELSceneryManager& screen = load();
    auto checked = [&](C c) { return screen.option(c)->isChecked(); };
    ASSERT_TRUE(checked(C::WeatherHistorical));
    click(screen.option(C::CampaignHistorical));

    // With historical weather, "Light" first turns the weather to the AI generator, which makes it Medium.
    click(screen.option(C::CampaignLight));
    EXPECT_TRUE(checked(C::CampaignMedium));
    EXPECT_FALSE(checked(C::CampaignLight));
    EXPECT_TRUE(checked(C::WeatherAI));
    EXPECT_FALSE(checked(C::WeatherHistorical));
    EXPECT_TRUE(t.state.GMissionFrequencyMedium);
    click(screen.option(C::CampaignLight));
    EXPECT_TRUE(checked(C::CampaignLight));
    EXPECT_FALSE(checked(C::CampaignMedium));
    EXPECT_TRUE(t.state.GMissionFrequencyLight);
    EXPECT_FALSE(t.state.GMissionFrequencyMedium);

    click(screen.option(C::CampaignHistorical));
    EXPECT_TRUE(checked(C::WeatherHistorical));
    EXPECT_FALSE(checked(C::WeatherAI));
    EXPECT_TRUE(t.state.GHistoricalWeather);
    EXPECT_TRUE(t.state.GMissionFrequencyHistorical);
    // Medium also turns the weather to the AI generator, but the frequency this brings is the very
    // one asked for, so one click is enough where Light needed two.
    click(screen.option(C::CampaignMedium));
    EXPECT_TRUE(checked(C::WeatherAI));
    EXPECT_TRUE(checked(C::CampaignMedium));
    EXPECT_FALSE(t.state.GHistoricalWeather);
    EXPECT_TRUE(t.state.GMissionFrequencyMedium);
    EXPECT_FALSE(t.state.GMissionFrequencyHistorical);
}

TEST_F(WorkshopsScreen, SoundLevelsStepByTenWithinTheirBoundsAndThePresetsSetAllFour) {
    QELSceneryManager& screen = load();
    auto shows = [&](SoundLevel level) { return screen.soundBox(level)->text().toStdString(); };
    EXPECT_TRUE(screen.soundBox(SoundLevel::Engine)->isReadOnly());
    EXPECT_EQ(shows(SoundLevel::Engine), "20");

    clickTimes(screen.soundStep(SoundLevel::Engine, true), 8);
    EXPECT_EQ(shows(SoundLevel::Engine), "100");
    screen.soundStep(SoundLevel::Engine, true)->click();
    EXPECT_EQ(shows(SoundLevel::Engine), "100");
    EXPECT_EQ(t.state.GEngineSL, 100);
    // Ten steps of ten reach 0 from any level up to 100, so the start level does not matter here.
    clickTimes(screen.soundStep(SoundLevel::UserInterface, false), 10);
    EXPECT_EQ(shows(SoundLevel::UserInterface), "0");
    screen.soundStep(SoundLevel::UserInterface, false)->click();
    EXPECT_EQ(shows(SoundLevel::UserInterface), "0");
    EXPECT_EQ(t.state.GUserInterfaceSL, 0);

    EXPECT_EQ(screen.RealisticSounds->toolTip(), QStringLiteral("Sets up the sliders to the most realistic settings"));
    screen.RealisticSounds->click();
    // Stepping goes on from the preset's value: one step takes Cockpit from 90 to the 80 in the
    // table. The second preset must then replace that 80 with 100.
    screen.soundStep(SoundLevel::Cockpit, false)->click();
    struct Case {
        SoundLevel level;
        int SharedState::*variable;
        int realistic, ambient;
    };
    const Case cases[] = {{SoundLevel::Engine, &SharedState::GEngineSL, 50, 20},
                          {SoundLevel::Effects, &SharedState::GEffectsSL, 100, 100},
                          {SoundLevel::Cockpit, &SharedState::GCockpitSL, 80, 100},
                          {SoundLevel::UserInterface, &SharedState::GUserInterfaceSL, 100, 100}};
    for (const Case& c : cases) {
        EXPECT_EQ(shows(c.level), std::to_string(c.realistic));
        EXPECT_EQ(t.state.*c.variable, c.realistic);
    }
    screen.HollywoodSounds->click();
    for (const Case& c : cases) {
        EXPECT_EQ(shows(c.level), std::to_string(c.ambient));
        EXPECT_EQ(t.state.*c.variable, c.ambient);
    }
}

TEST_F(WorkshopsScreen, FieldOfViewBoxesStayWithinTheirBoundsAndChangeNothingElse) {
    QELSceneryManager& screen = load();
    struct Case {
        FovBox box;
        // Horizontal starts at 23: 7 steps up give 30, then 10 down give 20. Vertical starts at
        // 16: 4 up give 20, then 7 down give 13. One more click at either end must change nothing.
        int ups, top, downs, bottom;
    };
    for (const Case& c : {Case{FovBox::Horizontal, 7, 30, 10, 20}, Case{FovBox::Vertical, 4, 20, 7, 13}}) {
        QLineEdit* box = screen.fovBox(c.box);
        EXPECT_TRUE(box->isReadOnly());
        clickTimes(screen.fovStep(c.box, true), c.ups);
        EXPECT_EQ(box->text().toInt(), c.top);
        screen.fovStep(c.box, true)->click();
        EXPECT_EQ(box->text().toInt(), c.top);
        clickTimes(screen.fovStep(c.box, false), c.downs);
        EXPECT_EQ(box->text().toInt(), c.bottom);
        screen.fovStep(c.box, false)->click();
        EXPECT_EQ(box->text().toInt(), c.bottom);
    }
    EXPECT_EQ(t.state.FOVHoriz, "20");
    EXPECT_EQ(t.state.FOVVert, "13");
    // Only "SET FOV" applies the boxes.
    EXPECT_EQ(t.state.GFovHoriz, 23);
    EXPECT_EQ(t.state.GFovVert, 16);
    EXPECT_EQ(screen.SetFOV->toolTip(), QStringLiteral("Set All Craft to FOV selected above"));
    screen.SetFOV->click();
    EXPECT_EQ(journal.calls, std::vector<std::string>{"SetAircraftFOVs_click"});
}

TEST_F(WorkshopsScreen, TheListsSetTheirLevelsAndRerate) {
    QELSceneryManager& screen = load();
    ASSERT_EQ(screen.FMSetting->count(), 3);
    EXPECT_EQ(screen.FMSetting->itemText(0), QStringLiteral("Realistic"));
    EXPECT_EQ(screen.FMSetting->currentText(), QStringLiteral("Realistic"));
    EXPECT_EQ(screen.WeaponsSetting->currentText(), QStringLiteral("Normal"));
    EXPECT_EQ(screen.frame(WorkshopsFrame::PlayersGunsOnly)->toolTip(), QStringLiteral("Affects Players guns ONLY!!"));

    qel::Rate_Settings(t.state);
    const int realistic = t.state.GRealismRating;
    pick(screen.FMSetting, QStringLiteral("Easy"));
    // The level follows the text and not the place in the list: Realistic is item 0, yet Easy
    // gives level 0.
    EXPECT_EQ(t.state.GFMLevel, 0);
    EXPECT_EQ(t.state.GRealismRating, realistic - 80);
    EXPECT_NE(t.state.GExceptionsText.find("FMlevel=Easy ; "), std::string::npos);
    pick(screen.FMSetting, QStringLiteral("Medium"));
    EXPECT_EQ(t.state.GFMLevel, 1);
    EXPECT_EQ(t.state.FMSetting, "Medium");

    pick(screen.WeaponsSetting, QStringLiteral("Strongest"));
    EXPECT_EQ(t.state.GWeaponsLevel, 2);
    // The rating is computed afresh from the current levels: Medium and Strongest together give
    // 130 below the base, and the 80 taken off for Easy is gone.
    EXPECT_EQ(t.state.GRealismRating, realistic - 50 - 80);
    // A text the lists do not hold leaves the level as it was.
    qel::WeaponsSetting_Click(t.state, "Stronger");
    EXPECT_EQ(t.state.GWeaponsLevel, 2);
}

TEST_F(WorkshopsScreen, GunJamsWriteTheirPatchKeyAtOnceAndARefusedWriteIsLoggedAndPassed) {
    QELSceneryManager& screen = load();
    click(screen.option(C::GunJamsOff));
    EXPECT_FALSE(t.state.GGunJams);
    EXPECT_EQ(t.state.patchValues.gunJamPlayer, 0);
    EXPECT_EQ(t.settings.get("QELManager", "Patch", "gunJamPlayer", "<absent>"), "0");
    EXPECT_EQ(t.settings.keyCount("QELManager", "Settings"), 0u);  // no save came with it

    t.settings.refuseKey("gunJamPlayer");
    t.state.GRealismRating = -1;
    click(screen.option(C::GunJamsOn));
    EXPECT_TRUE(t.state.GGunJams);
    EXPECT_TRUE(screen.option(C::GunJamsOn)->isChecked());
    EXPECT_NE(t.state.GRealismRating, -1);  // the handler went on to the rating
    EXPECT_EQ(t.log.held().back(), "!!Settings: the settings store could not keep the Patch value gunJamPlayer");
}

TEST_F(WorkshopsScreen, TheAspectNoticeShowsInNormalUseOnly) {
    QELSceneryManager& screen = load();
    const std::string notice = "You may need to exit QEL to make this change take full effect";
    click(screen.option(C::Aspect1610));
    EXPECT_TRUE(t.state.GAspect1610);
    EXPECT_EQ(t.ui.texts("message"), std::vector<std::string>{notice});

    // While this flag is set the option still changes but adds no message, so the count stays at
    // the one from the click above.
    t.state.DefaultsResetActive = true;
    click(screen.option(C::Aspect43));
    EXPECT_FALSE(t.state.GAspect1610);
    EXPECT_EQ(t.ui.texts("message").size(), 1u);
}

TEST_F(WorkshopsScreen, ARestartShowsTheStoredMissionFrequency) {
    for (C frequency : {C::CampaignLight, C::CampaignHeavy}) {
        SCOPED_TRACE(static_cast<int>(frequency));
        {
            QELSceneryManager& screen = load();
            // The weather goes first: under historical weather a click on Light would end on
            // Medium.
            click(screen.option(C::WeatherAI));
            click(screen.option(frequency));
            ASSERT_TRUE(screen.option(frequency)->isChecked());
            ASSERT_TRUE(service.options.Save_Settings());
            unload();
        }
        // Only the settings store carries the choice over: the state goes back to its defaults,
        // and Get_Settings must fill it before the screen is loaded.
        t.state = SharedState{};
        t.state.GInitialising = true;
        service.Get_Settings();
        t.state.GInitialising = false;
        QELSceneryManager& screen = load();
        screen.showScreen();
        EXPECT_TRUE(screen.option(frequency)->isChecked());
        // Medium is what a click on the AI generator brings, so it would show here if loading ran
        // that link over the stored frequency.
        EXPECT_FALSE(screen.option(C::CampaignMedium)->isChecked());
        EXPECT_TRUE(screen.option(C::WeatherAI)->isChecked());
        EXPECT_EQ(t.state.GMissionFrequencyLight, frequency == C::CampaignLight);
        EXPECT_EQ(t.state.GMissionFrequencyHeavy, frequency == C::CampaignHeavy);
        EXPECT_FALSE(t.state.GMissionFrequencyMedium);
        unload();
        // The store is not emptied, so the second round also shows that a save replaces the
        // frequency kept by the first.
        t.state = SharedState{};
    }
}

} // namespace
} // namespace qel
