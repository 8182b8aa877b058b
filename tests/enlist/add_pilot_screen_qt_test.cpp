/*
 * Runs the real Qt enlistment screen on a temporary data folder, to check that its widgets are
 * connected to the form's logic. The tests act on the widgets as a player would and read the
 * result from other widgets, the shared state or the fake neighbours' calls. The screen comes from
 * Screens, which must have the context and the data files in place before the first call of
 * screen().
 */
#include "enlist/QELAddPilot.h"

#include "enlist_fixture.h"
#include "shell/PageWidgets.h"
#include "state/Screens.h"
#include "support/qt_screen_test.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace qel {
namespace {

using C = AddPilotControl;

class AddPilotScreen : public test::QtScreenTest {
protected:
    void SetUp() override {
        // The test framework prepares just the outer fixture, so the inner one has to be set up by
        // hand, and before the files are written.
        data.SetUp();
        t().context.enlist = &neighbours;
        t().context.screens = &screens;
        data.write("Nations.txt", test::recordFileText({{"Britain", "Null", "Null", "Null", "Times", "EOR"},
                                                       {"Germany", "Null", "Null", "Null", "Zeitung", "EOR"}}));
        data.write("BritainFighterSquadrons.txt", "1\r\n56Sqn\r\n");
        data.write("BritainBomberSquadrons.txt", "0\r\n");
        data.write("BritainHomeDefenceSquadrons.txt", "0\r\n");
    }
    test::TestContext& t() { return data.context(); }
    QELAddPilot& screen() { return screens.get<QELAddPilot>(); }
    // The cast is not checked, so the caller must name the widget type that the control really
    // has.
    template <class W>
    W* widget(C which) { return static_cast<W*>(screen().control(which)); }

    // The data folder fixture, used from a Qt test.
    struct Data : test::EnlistTest {
        void SetUp() override { EnlistTest::SetUp(); }
        // The base class leaves this function pure virtual. Without an empty body Data could not
        // be a member.
        void TestBody() override {}
        void write(const std::string& name, const std::string& text) { writePlain(name, text); }
        test::TestContext& context() { return t; }
    } data;
    // The neighbours and the screens are built from data, so they must be declared after it. They
    // are also destroyed before it.
    test::FakeEnlistNeighbours neighbours{data.context().state};
    Screens screens{data.context().context};
};

TEST_F(AddPilotScreen, LoadFillsTheNationsAndAChoiceShowsTheRoles) {
    auto* nations = widget<QComboBox>(C::NationsList);
    ASSERT_EQ(nations->count(), 2);
    EXPECT_EQ(nations->placeholderText(), QStringLiteral("Select"));
    EXPECT_FALSE(widget<QComboBox>(C::RankList)->isEnabled());

    nations->setCurrentIndex(0);
    // Qt sends activated for a choice by the user and not for setCurrentIndex, so the test has to
    // send it itself.
    emit nations->activated(0);
    auto* roles = widget<QComboBox>(C::ServiceList);
    // isHidden looks at the widget's own setting, whereas isVisible would also be false while its
    // window is not shown.
    EXPECT_FALSE(roles->isHidden());
    ASSERT_EQ(roles->count(), 1);
    EXPECT_EQ(roles->itemText(0), QStringLiteral("Fighter"));
    EXPECT_EQ(screen().text(C::ServiceList), "Select");
    EXPECT_EQ(t().state.GPlayerNation, "Britain");

    roles->setCurrentIndex(0);
    emit roles->activated(0);
    EXPECT_FALSE(screen().control(C::SelectASquad)->isHidden());
}

TEST_F(AddPilotScreen, TheButtonLabelsShowTheirWholeCaptionAtEveryDisplaySize) {
    for (const QSize display : {QSize(1024, 768), QSize(1920, 1080), QSize(1280, 1024)}) {
        SCOPED_TRACE(std::to_string(display.width()) + "x" + std::to_string(display.height()));
        t().state.GScreenWidth = display.width();
        t().state.GScreenHeight = display.height();
        for (C which : {C::Exits, C::AddPilot, C::AircraftStats, C::RefineDates, C::SelectASquad}) {
            auto* label = widget<QLabel>(which);
            SCOPED_TRACE(label->objectName().toStdString());
            // The height needs room to spare, while the width may fit exactly. A label that is too
            // small would cut its caption off.
            EXPECT_LT(label->sizeHint().height(), label->height());
            EXPECT_LE(label->sizeHint().width(), label->width());
        }
        // Unloads the screen so that the next round loads it afresh for the next display size.
        screens.unload<QELAddPilot>();
    }
}

TEST_F(AddPilotScreen, NameBoxesRebuildTheBiographyAndLabelsHighlight) {
    t().state.GPlayerNation = "Britain";
    // Setting the text sends the change signal, which rebuilds the biography. The last name still
    // has its design text, hence "Albert Last".
    widget<QLineEdit>(C::PlayerFirstName)->setText(QStringLiteral("Albert"));
    EXPECT_TRUE(widget<QPlainTextEdit>(C::Biography)->toPlainText().contains(QStringLiteral(" Albert Last joined")));

    moveOver(screen().control(C::Exits));
    const QColor hover = static_cast<LabelButton*>(screen().control(C::Exits))->palette().color(QPalette::WindowText);
    EXPECT_EQ(hover, QColor(236, 233, 208));
}

TEST_F(AddPilotScreen, AClickOnTheAircraftBoxShowsTheVariantsSheet) {
    t().state.GPlayerNation = "Britain";
    t().state.GPlayerAircraft = "SE5_QC1";
    // The box is clicked like a button, and must ask for the player's variant.
    click(screen().control(C::AircraftName));
    EXPECT_EQ(neighbours.calls, (std::vector<std::string>{"Show_Aircraft_Stats Britain / SE5_QC1"}));
}

} // namespace
} // namespace qel
