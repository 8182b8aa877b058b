/*
 * Drives the real claim form widget through the screen layer: a form is opened for a nation, its
 * boxes are changed or clicked as a player would, and the outcome is read back from the widgets,
 * the shared state and the recorded messages. The fixture first writes a small enemy craft list
 * into a temporary install folder, from which the aircraft boxes are filled. Widget arrays count
 * rows from 0, while the claim arrays in the shared state count them from 1.
 */
#include "launch/ClaimFormScreens.h"
#include "launch/QELClaimForm.h"

#include "shell/PageWidgets.h"
#include "state/Screens.h"
#include "support/qt_screen_test.h"
#include "support/temp_dir.h"
#include "support/test_context.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace qel {
namespace {

struct ClaimFormScreen : test::QtScreenTest {
    ClaimFormScreen() {
        SharedState& s = t.state;
        s.GInstallDir = (dir.path() / "Install").string() + "\\";
        s.GCampaignDataDir = s.GInstallDir + "Campaigns\\CampaignData\\";
        s.GEnemyCountry = "Britain";
        s.GDateText = "21 March 1918";
        s.GPlayerRank = "Leutnant";
        s.GPlayerFirstName = "Lothar";
        s.GPlayerLastName = "Richthofen";
        s.GSquadronUnitName = "Jasta 11";
        s.GClaimsThisFlight = 2;
        dir.write("Install/Campaigns/CampaignData/britainspawnablecraft.txt", "2\r\nSE5a_Sqd\r\nCamel_Sqd\r\n");
        // screens is built from t.context and the context then points back to it, so the link is
        // made in the body, when both members exist.
        t.context.screens = &screens;
    }
    // The reference holds only while the form is loaded, so once Done has closed it a test reads
    // the state instead.
    QELClaimForm& open(std::string_view nation, int balloons = 0) {
        ClaimFormScreens(t.context).showClaimForm(nation, 5, balloons);
        return *screens.find<QELClaimForm>();
    }

    test::TempDir dir;
    test::TestContext t;
    Screens screens{t.context};
};

TEST_F(ClaimFormScreen, AGermanPilotFillsInTheGermanSheet) {
    QELClaimForm& form = open("Germany", 1);
    EXPECT_TRUE(form.Germany->isVisibleTo(&form));
    EXPECT_FALSE(form.Britain->isVisibleTo(&form));
    EXPECT_FALSE(form.France->isVisibleTo(&form));
    EXPECT_EQ(form.FormName->text(), QStringLiteral(" Jagstaffel Claim Form "));
    EXPECT_EQ(form.FormDate->text(), QStringLiteral("21 March 1918"));
    EXPECT_TRUE(form.IntroText->text().startsWith(QStringLiteral("I,Leutnant Lothar Richthofen, currently serving in Jasta 11")));
    EXPECT_EQ(form.windowTitle(), QStringLiteral("ClaimForm"));
    EXPECT_TRUE(form.windowFlags() & Qt::FramelessWindowHint);

    QComboBox* craft1 = form.CraftList[0];
    QStringList items;
    for (int i = 0; i < craft1->count(); ++i) items << craft1->itemText(i);
    // Two craft from the file, the balloon, two seat types and a blank make six; row 2 gets no
    // balloon, hence five.
    EXPECT_EQ(items, (QStringList{"SE5a ", "Camel ", "Observation Balloon", "Single Seater Type", "Twin Seater Type", ""}));
    EXPECT_EQ(form.CraftList[1]->count(), 5);
    EXPECT_EQ(form.Quantity[0]->currentText(), QStringLiteral("0"));
    EXPECT_TRUE(form.Quantity[0]->isEnabled());
    EXPECT_FALSE(form.Quantity[1]->isEnabled());
    EXPECT_FALSE(form.ClaimComment[0]->isEnabled());
    EXPECT_EQ(form.ClaimComment[0]->text(), QStringLiteral("Killed"));
}

TEST_F(ClaimFormScreen, ChoosingInTheListsOpensTheRowsAndDoneFilesThem) {
    QELClaimForm& form = open("Britain");
    EXPECT_TRUE(form.Britain->isVisibleTo(&form));
    form.Quantity[0]->setCurrentIndex(2);
    // setCurrentIndex does not emit activated, which Qt keeps for a choice by the user, so the
    // test emits it once the new index is in place.
    emit form.Quantity[0]->activated(2);
    EXPECT_TRUE(form.CraftList[0]->isEnabled());
    form.CraftList[0]->setCurrentIndex(0);
    emit form.CraftList[0]->activated(0);
    EXPECT_TRUE(form.ClaimComment[0]->isEnabled());
    EXPECT_EQ(form.ClaimComment[0]->text(), QStringLiteral("Craft hit"));
    EXPECT_TRUE(form.Quantity[1]->isEnabled());
    form.ClaimComment[0]->setText(QStringLiteral("shot down; in flames"));

    // One answer is enough: the two aircraft claimed match GClaimsThisFlight, so no question about
    // an erroneous claim follows.
    t.ui.confirmAnswers = {true};
    test::QtScreenTest::click(form.Exits);
    EXPECT_TRUE(t.state.GPageClosed);
    EXPECT_FALSE(screens.isLoaded<QELClaimForm>());
    EXPECT_EQ(t.state.GClaimQuantity[1], 2);
    EXPECT_EQ(t.state.GClaimCraft[1], "SE5a ");
    EXPECT_EQ(t.state.GClaimCircumstances[1], "shot down, in flames. Witnessed by: Nobody");
}

TEST_F(ClaimFormScreen, DoneAndHelpLightUnderTheMouseAndHelpIsTheLargeMessage) {
    QELClaimForm& form = open("France");
    test::QtScreenTest::moveOver(form.Help);
    EXPECT_EQ(form.Help->palette().color(QPalette::WindowText), QColor(159, 107, 100));
    EXPECT_EQ(form.Exits->palette().color(QPalette::WindowText), QColor(64, 0, 0));
    // Another part of the form counts as background and puts the normal colour back.
    test::QtScreenTest::moveOver(form.OutroText);
    EXPECT_EQ(form.Help->palette().color(QPalette::WindowText), QColor(64, 0, 0));

    test::QtScreenTest::click(form.Help);
    EXPECT_EQ(t.ui.texts("messageLarge"), (std::vector<std::string>{CLAIM_HELP_TEXT}));
    EXPECT_TRUE(screens.isLoaded<QELClaimForm>());
}

TEST_F(ClaimFormScreen, TheLabelsFitTheirBoxes) {
    QELClaimForm& form = open("Britain");
    for (QLabel* label : {form.FormName, form.IntroText, form.OutroText, form.Label1, form.Aircraft, form.Descrription}) {
        SCOPED_TRACE(label->objectName().toStdString());
        // Wrapped text must fit by height at the label's width; a single line must fit by width,
        // with two pixels of tolerance.
        if (label->wordWrap())
            EXPECT_LE(label->heightForWidth(label->width()), label->height());
        else
            EXPECT_LE(label->sizeHint().width(), label->width() + 2);
    }
}

} // namespace
} // namespace qel
