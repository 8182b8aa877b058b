/*
 * Runs the real dialog pages under Qt, with recorded sound, temporary picture files and a fake
 * clock. Some tests load a page through the screen registry and work its controls directly. Others
 * call the page service, which blocks in a wait, so the player's act is hung on the clock
 * beforehand and runs inside that wait. Pages and service meet in the shared state, where clicks,
 * keys and deactivation leave the answer flags that the wait reads.
 */
#include "shell/QELBlankBackground.h"
#include "shell/QELConfirm.h"
#include "shell/QELDialogue.h"
#include "shell/QELMessage.h"
#include "shell/QELMissionDebrief.h"
#include "shell/PageWidgets.h"
#include "shell/QtPageUi.h"
#include "shell/Screenstretch.h"
#include "state/Screens.h"
#include "support/qt_screen_test.h"
#include "support/temp_dir.h"
#include "support/test_context.h"

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QMouseEvent>
#include <gtest/gtest.h>

#include <algorithm>

#include <filesystem>

namespace qel {
namespace {

// Stands in for the sound device and reports that nothing is playing. It keeps file names without
// their folder, so expectations do not depend on where the sounds lie.
class RecordingSound : public SoundChannel {
public:
    bool play(const std::filesystem::path& file, SoundMode) override {
        played.push_back(file.filename().string());
        return true;
    }
    bool isPlaying() const override { return false; }
    void stop() override {}
    std::vector<std::string> played;
};

class Pages : public test::QtScreenTest {
protected:
    void SetUp() override {
        // The context and the registry refer to each other: the registry is built from the
        // context, so its own address can only be filled in afterwards. The page service is
        // attached once that link exists.
        context.screens = &screens;
        ui.attach(context);
        t.state.GCampaignDataDir = dataDir.path().string() + "/";
        // Button clicks are heard only while the menu music is off, and several tests compare the
        // recorded clicks.
        t.state.GMenuMusic = false;
    }
    void TearDown() override {
        screens.unloadAll();
        // No event loop runs between tests, so deletes that were put off with deleteLater are
        // carried out here, while the state and the context the pages refer to are still alive.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The player's act on a given round of the caller's wait.
    void onRound(int round, std::function<void()> act) {
        // Qt's own events go first, so that by the time act runs, the show and activation events
        // already posted for the page have been delivered.
        t.clock.onProcessEvents = [this, round, act] {
            QCoreApplication::processEvents();
            if (t.clock.eventRounds() == round) act();
        };
    }
    void writeBmp(const std::string& relative, QSize size) {
        // The path is relative to the data folder, and its parent folders are made as needed. A
        // failed save is reported as a failure but returns only from this helper, so the test goes
        // on.
        auto file = dataDir.path() / relative;
        std::filesystem::create_directories(file.parent_path());
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::darkRed);
        ASSERT_TRUE(image.save(QString::fromStdString(file.string()), "BMP"));
    }

    // Declaration order matters from here on: the state reference needs the test context, the
    // application context needs the sound, and the registry needs the application context.
    // Destruction runs the other way round.
    test::TempDir dataDir;
    test::TestContext t;
    SharedState& s = t.state;
    RecordingSound sound;
    AppContext context{t.state, t.settings, t.registry, t.clock, t.random, t.ui, t.keys, t.process, sound, t.log};
    Screens screens{context};
    QtPageUi ui;
};

TEST_F(Pages, StretchFormScalesControlsFontsAndOptionallyTheScreen) {
    QWidget screen;
    screen.setGeometry(40, 30, 400, 300);
    auto* label = new QLabel(QStringLiteral("x"), &screen);
    label->setGeometry(100, 60, 80, 20);
    label->setFont(pageFont(11.25, true, true));  // 15 pixels
    auto* combo = new QComboBox(&screen);
    combo->setGeometry(10, 10, 120, 22);
    auto* box = new QWidget(&screen);
    box->setGeometry(200, 100, 100, 100);
    auto* inner = new QWidget(box);
    inner->setGeometry(10, 20, 30, 40);
    QFont before = inner->font();

    DisplayState display;
    // With the flag off only the controls are scaled and the screen keeps its geometry. The second
    // call below turns it on and the screen's position and size double too.
    display.GStretchForm = false;
    StretchForm(1.25f, 1.3333333f, screen, display);
    // Across, 100 x 1.25 = 125 and 80 x 1.25 = 100. Down, 60 x 1.3333 = 80 and 20 x 1.3333 = 26.7,
    // which rounds to 27.
    EXPECT_EQ(label->geometry(), QRect(125, 80, 100, 27));
    // The font takes the mean of the two factors, (1.25 + 1.3333) / 2 = 1.29167, and 19.4 rounds
    // to 19.
    EXPECT_EQ(label->font().pixelSize(), 19);  // 15 x 1.29167
    // 10 x 1.25 = 12.5 rounds up to 13, and 10 x 1.3333 = 13.3 rounds down to 13.
    EXPECT_EQ(combo->geometry().topLeft(), QPoint(13, 13));
    EXPECT_EQ(combo->width(), 150);
    // A combo box keeps its height, unless its font needs more, as Windows gives it.
    EXPECT_EQ(combo->height(), std::max(22, combo->sizeHint().height()));
    // Nested controls are scaled once, by the same factors: 30 x 1.25 = 37.5 becomes 38 and 40 x
    // 1.3333 = 53.3 becomes 53.
    EXPECT_EQ(inner->geometry(), QRect(13, 27, 38, 53));  // in its container's coordinates
    EXPECT_EQ(inner->font(), before);                     // no font of its own
    EXPECT_EQ(screen.geometry(), QRect(40, 30, 400, 300));

    display.GStretchForm = true;
    StretchForm(2.0f, 2.0f, screen, display);
    EXPECT_EQ(screen.geometry(), QRect(80, 60, 800, 600));
}

TEST_F(Pages, DialogsScaleAtLoadByTheirRule) {
    s.GScreenWidth = 1280;
    s.GScreenHeight = 1024;
    s.GResizeArmed = true;
    // The width factor is 1280 / 1024 = 1.25, so 450 becomes 562.5 and rounds to 563.
    EXPECT_EQ(screens.get<QELConfirm>().size(), QSize(563, 191));
    EXPECT_TRUE(s.GStretchForm);
    // Loading lowers the armed flag. The loads further down still scale with it lowered, so
    // scaling at load does not depend on it.
    EXPECT_FALSE(s.GResizeArmed);
    // Scaling happens when a page is loaded, so the page has to go before the new aspect setting
    // can show in its size.
    screens.unload<QELConfirm>();

    s.GAspect1610 = true;
    EXPECT_EQ(screens.get<QELConfirm>().width(), 467);           // 450 x 1.25 x 0.83
    EXPECT_EQ(screens.get<QELMissionDialogue>().width(), 819);   // not narrowed
    EXPECT_EQ(screens.get<QELMissionDialogue>().pos(), QPoint(103, 21));
}

// Every line of the text shows in full, nothing overlaps the answer buttons,
// and the page stays on the screen, whatever the text's length.
void expectWholeText(AnswerDialog& page, const std::string& what) {
    SCOPED_TRACE(what);
    QLabel* prompt = page.PromptMessage;
    // heightForWidth gives the height the wrapped text needs at the label's present width. A
    // larger value than the label's height would mean lines are cut off.
    EXPECT_LE(prompt->heightForWidth(prompt->width()), prompt->height());
    EXPECT_TRUE(page.rect().contains(prompt->geometry()));
    for (auto* answer : page.findChildren<LabelButton*>()) {
        const QRect a = answer->geometry();
        // Only buttons whose centre lies within the prompt's left and right edges must sit below
        // it. A button to the side of the text may share its height.
        if (a.center().x() > prompt->x() && a.center().x() < prompt->geometry().right()) {
            EXPECT_GT(a.top(), prompt->geometry().bottom()) << answer->objectName().toStdString();
        }
        EXPECT_TRUE(page.rect().contains(answer->geometry())) << answer->objectName().toStdString();
    }
    // There may be no primary screen, and then there is no height to compare with.
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        EXPECT_LE(page.height(), screen->geometry().height());
    }
}

TEST_F(Pages, QuestionsAndMessagesGrowToShowTheirWholeText) {
    s.GScreenWidth = 1920;
    s.GScreenHeight = 1080;
    const std::string reset =
        "Reset CFS3 (will delete all pilots and set your CFS3 Configurations to default - wait for the CFS3 "
        "Configurator to open and setup your CFS3 settings again!)- Continue?";
    std::string longLine;
    for (int i = 0; i < 30; ++i) longLine += "a long sentence that goes on ";
    const std::string lines = "one\ntwo\nthree\nfour\nfive\nsix\nseven";
    std::string endless;
    // On a screen 600 pixels high, 40 lines leave less than 15 pixels for each, so growing the
    // page is not enough and the font has to give way as well.
    for (int i = 0; i < 40; ++i) endless += "line\n";  // the offscreen screen is 800 x 600

    struct Case { std::string name, text; };
    const std::vector<Case> cases{{"short", "Continue?"}, {"reset", reset}, {"long line", longLine},
                                  {"many lines", lines}, {"taller than the screen", endless}};
    // The pages are not unloaded between cases, so each text is laid out on a page that an earlier
    // one may have resized.
    for (const Case& c : cases) {
        QELConfirm& confirm = screens.get<QELConfirm>();
        confirm.DisplayPrompt(c.text);
        expectWholeText(confirm, "confirm " + c.name);
        for (AnswerDialog* message : {static_cast<AnswerDialog*>(&screens.get<QELMessage>()),
                                      static_cast<AnswerDialog*>(&screens.get<QELMessageLarge>())}) {
            // The list holds the common base type so that both pages fit in one loop. The cast
            // back relies on each entry being a MessageDialog.
            static_cast<MessageDialog*>(message)->DisplayMessage(c.text);
            expectWholeText(*message, message->objectName().toStdString() + " " + c.name);
        }
    }
    // A shorter text given to the same page takes the page back to its own size.
    screens.unload<QELConfirm>();
    // The page is loaded afresh so that the sizes noted here are its own and not those left by the
    // long texts above.
    QELConfirm& confirm = screens.get<QELConfirm>();
    const QSize size = confirm.size();
    const QRect no = confirm.ResponseNo->geometry();
    const int pixels = confirm.PromptMessage->font().pixelSize();
    confirm.DisplayPrompt(endless);
    EXPECT_GT(confirm.height(), size.height());
    confirm.DisplayPrompt("Continue?");
    EXPECT_EQ(confirm.size(), size);
    EXPECT_EQ(confirm.ResponseNo->geometry(), no);
    // The font is compared too, since the overlong text may have shrunk it and a later short text
    // must not stay small.
    EXPECT_EQ(confirm.PromptMessage->font().pixelSize(), pixels);
}

TEST_F(Pages, QuestionButtonsSetTheirFlagAndClickOnlyWithoutMusic) {
    QELConfirm& confirm = screens.get<QELConfirm>();
    confirm.DisplayPrompt("Retire this pilot?");
    EXPECT_EQ(confirm.promptText(), QStringLiteral("Retire this pilot?"));
    click(confirm.ResponseYes);
    EXPECT_TRUE(s.GResponseYes);
    EXPECT_FALSE(s.GResponseNo);
    click(confirm.ResponseNo);
    EXPECT_TRUE(s.GResponseNo);
    // Yes and No have different sounds, and the order of the list also shows that each click
    // played just one.
    EXPECT_EQ(sound.played, (std::vector<std::string>{"button1.wav", "button2.wav"}));
    EXPECT_TRUE(screens.isLoaded<QELConfirm>());  // a click never closes it

    // The earlier clicks are dropped, so an empty list proves that the two below were silent.
    sound.played.clear();
    s.GMenuMusic = true;
    click(confirm.ResponseYes);
    click(confirm.ResponseNo);
    EXPECT_TRUE(sound.played.empty());
}

TEST_F(Pages, HighlightsFollowTheMouseAndAFreshLoadStartsClean) {
    QELConfirm& confirm = screens.get<QELConfirm>();
    confirm.DisplayPrompt("?");
    hover(confirm.ResponseYes);
    // isVisibleTo tells whether the control would show if its page did, so the page itself need
    // not be on the screen.
    EXPECT_TRUE(confirm.AcceptHighlight->isVisibleTo(&confirm));
    EXPECT_FALSE(confirm.DeclineHighlight->isVisibleTo(&confirm));
    hover(confirm.ResponseNo);
    EXPECT_FALSE(confirm.AcceptHighlight->isVisibleTo(&confirm));
    EXPECT_TRUE(confirm.DeclineHighlight->isVisibleTo(&confirm));
    // Moving onto the text, which is no button, puts out the highlight that was lit last.
    hover(confirm.PromptMessage);
    EXPECT_FALSE(confirm.DeclineHighlight->isVisibleTo(&confirm));

    // The page is unloaded with a highlight lit and both flags up, the worst state to inherit. The
    // next load must clear all three, or a new question would start out already answered.
    hover(confirm.ResponseYes);
    s.GResponseYes = true;
    s.GResponseNo = true;
    screens.unload<QELConfirm>();
    QELConfirm& fresh = screens.get<QELConfirm>();
    EXPECT_FALSE(s.GResponseYes);
    EXPECT_FALSE(s.GResponseNo);
    EXPECT_FALSE(fresh.AcceptHighlight->isVisibleTo(&fresh));

    QELMessage& message = screens.get<QELMessage>();
    hover(message.ResponseYes);
    EXPECT_TRUE(message.AcceptHighlight->isVisibleTo(&message));
    hover(message.Image1);
    EXPECT_FALSE(message.AcceptHighlight->isVisibleTo(&message));
}

TEST_F(Pages, WalkingAwayAnswersNoToAQuestionAndReadToAMessage) {
    screens.get<QELConfirm>().DisplayPrompt("?");
    // Deactivation unloads the page, so it is fetched by its type each time and no reference to it
    // is kept across the call.
    screens.get<QELConfirm>().Form_Deactivate();
    EXPECT_TRUE(s.GResponseNo);
    EXPECT_FALSE(screens.isLoaded<QELConfirm>());

    screens.get<QELMessageLarge>().DisplayMessage("!");
    screens.get<QELMessageLarge>().Form_Deactivate();
    // A message has nothing to refuse, so walking away counts as having read it and sets the Yes
    // flag.
    EXPECT_TRUE(s.GResponseYes);
    EXPECT_FALSE(screens.isLoaded<QELMessageLarge>());
}

TEST_F(Pages, ActivatingAnotherScreenOfTheProgramAnswersTheQuestion) {
    QWidget other;
    other.resize(100, 100);
    // The other window takes the activation while the question is waiting, so the page gets a
    // genuine deactivation from Qt and not a direct call to its handler.
    onRound(2, [&] {
        other.show();
        other.activateWindow();
    });
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        GTEST_SKIP() << "activation is checked on the offscreen platform";
    // The old hook is copied into base before the new one replaces it, so the act on round 2 still
    // runs and the round limit is added after it.
    t.clock.onProcessEvents = [&, base = t.clock.onProcessEvents] {
        base();
        if (t.clock.eventRounds() > 40) t.clock.setLeaving(true);  // never hang the suite
    };
    bool yes = ui.confirm("Walk away?");
    EXPECT_FALSE(yes);
    EXPECT_TRUE(s.GResponseNo);
    // Leaving would also have given No. That the clock is not leaving proves the deactivation
    // ended the wait and not the limit of 40 rounds.
    EXPECT_FALSE(t.clock.isLeaving());
}

TEST_F(Pages, QuestionThroughTheUiServiceAnswersAndCloses) {
    struct Case {
        const char* name;
        bool yes, no;
        bool expected;
    };
    for (const Case& c : {Case{"yes", true, false, true}, Case{"no", false, true, false},
                          Case{"both", true, true, false}}) {
        SCOPED_TRACE(c.name);
        t.clock = test::FakeClock();
        onRound(3, [&] {
            // The page exists only once the service has loaded it, so it is looked up inside the
            // wait. find does not load a page, and a failed check here returns from the hook
            // alone.
            QELConfirm* confirm = screens.find<QELConfirm>();
            ASSERT_NE(confirm, nullptr);
            if (c.yes) click(confirm->ResponseYes);
            if (c.no) click(confirm->ResponseNo);
        });
        // With both buttons clicked in one round the answer is No, the same rule the bare wait
        // keeps.
        EXPECT_EQ(ui.confirm("Go?"), c.expected);
        EXPECT_FALSE(screens.isLoaded<QELConfirm>());
    }
}

TEST_F(Pages, LeavingEndsTheWaitOfAQuestionAndAMessage) {
    onRound(3, [&] {
        // Both flags go up together with leaving, and the question must still come out as No.
        s.GResponseYes = true;
        s.GResponseNo = true;
        t.clock.setLeaving(true);
    });
    EXPECT_FALSE(ui.confirm("Still there?"));

    t.clock = test::FakeClock();
    onRound(3, [&] { t.clock.setLeaving(true); });
    ui.message("Read me", false);
    EXPECT_FALSE(screens.isLoaded<QELMessage>());
}

TEST_F(Pages, MessageEndsWhenReadOrWalkedAwayFrom) {
    onRound(2, [&] { click(screens.find<QELMessage>()->ResponseYes); });
    ui.message("OK?", false);
    EXPECT_TRUE(s.GResponseYes);
    EXPECT_FALSE(screens.isLoaded<QELMessage>());
    EXPECT_EQ(sound.played, std::vector<std::string>{"button1.wav"});

    t.clock = test::FakeClock();
    // The page is unloaded from within its own wait, so the service has to finish without counting
    // on the page still being there.
    onRound(2, [&] { screens.find<QELMessageLarge>()->Form_Deactivate(); });
    ui.message("A long one", true);
    EXPECT_FALSE(screens.isLoaded<QELMessageLarge>());
    EXPECT_FALSE(t.clock.isLeaving());
}

TEST_F(Pages, NoticeShownTwiceShowsTheSecondTextAndNeedsOneClose) {
    ui.notice("Loading aircraft...");
    // A notice does not wait for the player, so the second call comes while the first is still up.
    // Both use the same page, which is why a single close is enough.
    ui.notice("Loading weather...");
    ASSERT_TRUE(screens.isLoaded<QELDialogue>());
    EXPECT_EQ(screens.find<QELDialogue>()->promptText(), QStringLiteral("Loading weather..."));
    ui.closeNotice();
    EXPECT_FALSE(screens.isLoaded<QELDialogue>());
}

TEST_F(Pages, BackdropCoversTheScreen) {
    QELBlankBackground& backdrop = screens.get<QELBlankBackground>();
    QRect screen = QGuiApplication::primaryScreen()->geometry();
    // The backdrop may be larger than the screen, but no edge of the screen may stay uncovered.
    EXPECT_TRUE(backdrop.geometry().contains(screen));
}

// The information page.

struct PageCase {
    const char* name;
    PageMode mode;
    const char* picture;
    bool pictureShown;
    bool pictureLoaded;
    bool clothShown;
};

TEST_F(Pages, InformationPageShowsPictureOrMedalsByMode) {
    writeBmp("Nations/Armistice.bmp", QSize(80, 40));
    // The names carry neither folder nor extension: the page looks in the Nations folder and
    // ignores case. The last name would lead back to the existing bitmap if its folder steps were
    // followed, so an unloaded picture shows that it was refused.
    const PageCase cases[] = {
        {"picture", PageMode::Picture, "Armistice", true, true, false},
        {"picture of other case", PageMode::Picture, "ARMISTICE", true, true, false},
        {"no picture name keeps the design photograph", PageMode::Picture, "", true, false, false},
        {"missing picture keeps the design photograph", PageMode::Picture, "Nowhere", true, false, false},
        {"a question shows its picture", PageMode::Question, "Armistice", true, true, false},
        {"medals win over a picture", PageMode::Medals, "Armistice", false, false, true},
        {"a name that leaves the folder is not read", PageMode::Picture, "..\\Nations\\Armistice", true, false, false},
    };
    for (const PageCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a new page, so a bitmap loaded by the case before cannot pass for this
        // one's.
        screens.unload<QELMissionDebrief>();
        QELMissionDebrief& page = screens.get<QELMissionDebrief>();
        InformationPage info;
        info.mode = c.mode;
        info.heading = "INFORMATION";
        info.text1 = "Text";
        info.picture = c.picture;
        page.DisplayData(info);
        EXPECT_EQ(page.Picture1->isVisibleTo(&page), c.pictureShown);
        EXPECT_EQ(page.Picture1->hasPixmap(), c.pictureLoaded);
        EXPECT_EQ(page.MedalBack->isVisibleTo(&page), c.clothShown);
        // No medals are given in any case, so the whole row stays hidden even when the cloth is
        // shown.
        for (int k = 0; k < 5; ++k) EXPECT_FALSE(page.Medal1[k]->isVisibleTo(&page));
    }
}

TEST_F(Pages, MedalRowKeepsItsGapsAndShowsNamesOfMissingPictures) {
    writeBmp("Medals/Iron Cross.bmp", QSize(67, 109));
    QELMissionDebrief& page = screens.get<QELMissionDebrief>();
    // Noted before the data is shown, to compare the slot's place afterwards.
    QRect lastSlot = page.Medal1[4]->geometry();
    InformationPage info;
    info.mode = PageMode::Medals;
    info.heading = "JAGDSTAFFEL DEBRIEF";
    info.text1 = "Gut gemacht";
    // Both "Null" and an empty name stand for a gap. The gaps are not closed up: the fifth name
    // has to land in the fifth slot, index 4, although only one medal comes before it.
    info.medals = {"Iron Cross", "Null", "", "Null", "Orden Pour le Merite"};
    page.DisplayData(info);
    EXPECT_TRUE(page.Medal1[0]->isVisibleTo(&page));
    EXPECT_TRUE(page.Medal1[0]->hasPixmap());
    EXPECT_EQ(page.Medal1Desc[0]->text(), QStringLiteral("Iron Cross"));
    for (int k = 1; k <= 3; ++k) {
        EXPECT_FALSE(page.Medal1[k]->isVisibleTo(&page));
        EXPECT_FALSE(page.Medal1Desc[k]->isVisibleTo(&page));
    }
    EXPECT_TRUE(page.Medal1[4]->isVisibleTo(&page));
    EXPECT_FALSE(page.Medal1[4]->hasPixmap());
    // Only the corner is compared, so the slot may change its size as long as it does not move.
    EXPECT_EQ(page.Medal1[4]->geometry().topLeft(), lastSlot.topLeft());
    EXPECT_EQ(page.Medal1Desc[4]->text(), QStringLiteral("Orden Pour le Merite"));
}

TEST_F(Pages, InformationPageButtonsCloseAndAnswer) {
    struct Case {
        const char* name;
        bool question;
        const char* button;
        bool accepted;
    };
    for (const Case& c : {Case{"done", false, "Exits", false}, Case{"accept", true, "Accept", true},
                          Case{"decline", true, "Abort", false}}) {
        SCOPED_TRACE(c.name);
        sound.played.clear();
        t.clock = test::FakeClock();
        onRound(2, [&] {
            QELMissionDebrief* page = screens.find<QELMissionDebrief>();
            ASSERT_NE(page, nullptr);
            // A question offers Accept and Abort in place of Exits. The three are never offered
            // together.
            EXPECT_EQ(page->Exits->isVisibleTo(page), !c.question);
            EXPECT_EQ(page->Accept->isVisibleTo(page), c.question);
            EXPECT_EQ(page->Abort->isVisibleTo(page), c.question);
            // The button is found by its object name, which lets one table drive all three.
            click(page->findChild<QWidget*>(c.button));
        });
        InformationPage info;
        info.mode = c.question ? PageMode::Question : PageMode::Picture;
        info.heading = "SQUADRON TRANSFER";
        info.picture = "Transfer";
        PageAnswer answer = ui.informationPage(info);
        EXPECT_TRUE(answer.closed);
        EXPECT_FALSE(answer.gone);
        // Done closes the page without accepting anything, so it gives the same answer as Abort.
        // Only the Accept button makes this true.
        EXPECT_EQ(answer.accepted, c.accepted);
        EXPECT_TRUE(s.GPageClosed);
        EXPECT_FALSE(screens.isLoaded<QELMissionDebrief>());
        // Abort shares the first click sound here, unlike the No of a plain question.
        EXPECT_EQ(sound.played, std::vector<std::string>{"button1.wav"});
    }
}

// Return is the page's OK or Yes and Escape its No, Cancel or Done, on every
// page that waits for the player; the key goes where the window system sends it.
TEST_F(Pages, ReturnAndEscapeAnswerEveryPage) {
    constexpr int GIVE_UP = 10;
    // The key on the wait's second round; a wait the key did not end is left on the tenth.
    auto pressOnRound2 = [this](std::function<QWidget*()> page, int key) {
        t.clock = test::FakeClock();
        t.clock.onProcessEvents = [this, page, key] {
            QCoreApplication::processEvents();
            if (t.clock.eventRounds() == 2) {
                QWidget* w = page();
                ASSERT_NE(w, nullptr);
                w->activateWindow();
                // Activation is delivered before the key is sent, so that the focus has settled.
                // Without a focused control the key goes to the page itself.
                QCoreApplication::processEvents();
                QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier);
                QApplication::sendEvent(QApplication::focusWidget() ? QApplication::focusWidget() : w, &down);
            }
            if (t.clock.eventRounds() == GIVE_UP) t.clock.setLeaving(true);
        };
    };
    struct Case {
        const char* name;
        int key;
        bool answer;  // Yes, or Accept
    };
    for (const Case& c : {Case{"return", Qt::Key_Return, true}, Case{"enter", Qt::Key_Enter, true},
                          Case{"escape", Qt::Key_Escape, false}}) {
        SCOPED_TRACE(c.name);
        pressOnRound2([this] { return screens.find<QELConfirm>(); }, c.key);
        EXPECT_EQ(ui.confirm("Retire this pilot?"), c.answer);
        // Leaving also answers No, so for Escape the answer alone would prove nothing. Ending
        // before round 10 shows that the key did it.
        EXPECT_LT(t.clock.eventRounds(), GIVE_UP);

        for (bool large : {false, true}) {
            pressOnRound2(
                [this, large]() -> QWidget* {
                    if (large) return screens.find<QELMessageLarge>();
                    return screens.find<QELMessage>();
                },
                c.key);
            ui.message("Read me", large);
            // Escape counts as reading the message just as Return does, so the flag is expected
            // for each key.
            EXPECT_TRUE(s.GResponseYes);
            EXPECT_LT(t.clock.eventRounds(), GIVE_UP);
        }

        for (PageMode mode : {PageMode::Picture, PageMode::Question}) {
            pressOnRound2([this] { return screens.find<QELMissionDebrief>(); }, c.key);
            InformationPage info;
            info.mode = mode;
            info.heading = "SQUADRON TRANSFER";
            const PageAnswer answer = ui.informationPage(info);
            EXPECT_TRUE(answer.closed);
            EXPECT_FALSE(answer.gone);
            // On a picture page Return only means Done. With Return the answer is therefore true
            // for the question and false for the picture, and with Escape it is false for both.
            EXPECT_EQ(answer.accepted, mode == PageMode::Question && c.answer);
            EXPECT_LT(t.clock.eventRounds(), GIVE_UP);
        }
    }
}

TEST_F(Pages, InformationPageWalkedAwayFromOrUnloadedEndsTheWait) {
    // Set beforehand to show that walking away closes the page but leaves an earlier acceptance
    // alone.
    s.GPageAccepted = true;
    QELMissionDebrief& page = screens.get<QELMissionDebrief>();
    page.Form_Deactivate();
    EXPECT_TRUE(s.GPageClosed);
    EXPECT_TRUE(s.GPageAccepted);  // kept
    EXPECT_FALSE(screens.isLoaded<QELMissionDebrief>());

    onRound(3, [&] { screens.unloadAll(); });  // what "Leave" does
    PageAnswer answer = ui.informationPage({});
    // A page that disappears is reported as both closed and gone, while the shared closed flag
    // stays down. That flag was up from the first half of the test, so the service must have
    // lowered it before waiting.
    EXPECT_TRUE(answer.closed);
    EXPECT_TRUE(answer.gone);
    EXPECT_FALSE(s.GPageClosed);
    // The page goes in round 3, and the wait has to notice within two more rounds.
    EXPECT_LT(t.clock.eventRounds(), 6);
}

TEST_F(Pages, InformationPageNarrowsItsPictureAt1610) {
    s.GAspect1610 = true;
    QELMissionDebrief& page = screens.get<QELMissionDebrief>();
    // 1024 x 768: x = 0.83; the picture is 392 x 0.83 x 0.83 wide and moved by 800 twips x 0.83.
    EXPECT_EQ(page.width(), 691);
    // The picture is narrowed twice, once with the page and once by itself: 392 x 0.83 = 325.4,
    // and 325.4 x 0.83 = 270.1, which gives 270.
    EXPECT_EQ(page.Picture1->width(), 270);
    // At 15 twips to the pixel, 800 twips are 53.3 pixels, and 53.3 x 0.83 = 44.3 gives the 44
    // added to the scaled position.
    EXPECT_EQ(page.Picture1->x(), 180 + 44);
}

} // namespace
} // namespace qel
