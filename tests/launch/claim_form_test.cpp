/*
 * Checks the claim form's logic without any window. ClaimFormLogic writes to and reads from a
 * recording view, so a test puts text into a box, calls the matching click handler and then
 * inspects the boxes, the shared state and the recorded questions. The tests follow a claim from
 * the lookup tables and the enemy craft list, through the opening and closing of rows, to Done,
 * which either files the claims and unloads the form or leaves it open. A form must be shown
 * before its rows are filled, since showing it sets up their lists and opens the first row.
 */
#include "launch/claim_form.h"

#include "support/temp_dir.h"
#include "support/test_context.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <sstream>

namespace qel {
namespace {

// The form as its logic sees it: what each box holds and whether it is open.
struct RecordingClaimView : ClaimFormView {
    using Key = std::pair<int, ClaimField>;

    // Quantity and comment boxes start with their design texts, so a row the logic never sets up
    // still holds something that is not a number. The aircraft boxes get no entry and read as
    // empty.
    RecordingClaimView() {
        for (int row = 1; row <= CLAIM_ROWS; ++row) {
            texts[{row, ClaimField::Quantity}] = std::string(CLAIM_QUANTITY_DESIGN_TEXT);
            texts[{row, ClaimField::Comment}] = std::string(CLAIM_COMMENT_DESIGN_TEXT);
        }
    }
    void showSheet(ClaimSheet s) override { sheet = s; }
    void setTitle(std::string_view t) override { title = t; }
    void setDate(std::string_view t) override { date = t; }
    void setIntro(std::string_view t) override { intro = t; }
    void setOutro(std::string_view t) override { outro = t; }
    std::string witness() const override { return witnessText; }
    void setRowShown(int row, bool s) override { shown[row] = s; }
    void setItems(int row, ClaimField f, const std::vector<std::string>& i) override { items[{row, f}] = i; }
    void setText(int row, ClaimField f, std::string_view t) override { texts[{row, f}] = t; }
    std::string text(int row, ClaimField f) const override {
        auto it = texts.find({row, f});
        return it == texts.end() ? std::string() : it->second;
    }
    void setEnabled(int row, ClaimField f, bool e) override { enabled[{row, f}] = e; }
    void setButtonColour(ClaimButton b, ClaimColour c) override { colours[b] = c; }
    void showForm() override { ++shows; }
    void takeFocus() override { ++focusTaken; }
    void unloadForm() override { ++unloads; }

    std::vector<std::string> itemsAt(int row, ClaimField f) const {
        auto it = items.find({row, f});
        return it == items.end() ? std::vector<std::string>{} : it->second;
    }
    // A box that was never touched reads as closed, the same as one closed on purpose. A test that
    // must tell the two apart looks into the enabled map itself.
    bool isEnabled(int row, ClaimField f) const {
        auto it = enabled.find({row, f});
        return it != enabled.end() && it->second;
    }

    ClaimSheet sheet = ClaimSheet::France;
    // The title and witness start as designed, so a test can see when the logic leaves them alone.
    std::string title = std::string(CLAIM_DESIGN_TITLE), date, intro, outro;
    std::string witnessText = std::string(WITNESS_DESIGN_TEXT);
    std::map<int, bool> shown;
    std::map<Key, std::vector<std::string>> items;
    std::map<Key, std::string> texts;
    std::map<Key, bool> enabled;
    std::map<ClaimButton, ClaimColour> colours;
    int shows = 0, focusTaken = 0, unloads = 0;
};

constexpr std::string_view ALBATROS = "Albatros D5 ";
constexpr std::string_view PFALZ = "Pfalz D3 ";

// A pilot of No. 56 Squadron with the German list of the install, and a flight of three kills.
struct ClaimFormRig {
    // Kept apart from the gtest fixture so that table tests can build a new rig for each case,
    // with its own folder, state and view.
    ClaimFormRig() {
        SharedState& s = t.state;
        s.GInstallDir = (dir.path() / "Install").string() + "\\";
        s.GEnemyCountry = "Germany";
        s.GDateText = "7 May 1917";
        s.GPlayerRank = "Captain";
        s.GPlayerFirstName = "Albert";
        s.GPlayerLastName = "Ball";
        s.GSquadronUnitName = "No. 56 Squadron RFC";
        s.GMenuMusic = true;
        // The number that the claimed quantities are measured against: claiming fewer lowers it,
        // and claiming nothing counts as erroneous.
        s.GClaimsThisFlight = 3;
        // The folder names as the simulator writes them; the form finds them in any case.
        dir.write("Install/Campaigns/CampaignData/germanyspawnablecraft.txt",
                  "2\r\nAlbatros_D5_Sqd\r\nPfalz_D3_Sqd\r\n");
        t.log.open(dir.path() / "QELLog.txt");
    }
    void show(std::string_view nation = "Britain", int rows = 5, int balloons = 0) {
        form.Show_Claim_Form(nation, rows, balloons);
    }
    // The text goes in before the click, because the handler is given only the row and has to
    // fetch the choice from the view.
    void chooseQuantity(int row, std::string_view quantity) {
        view.setText(row, ClaimField::Quantity, quantity);
        form.Quantity_Click(row);
    }
    void chooseCraft(int row, std::string_view craft) {
        view.setText(row, ClaimField::Craft, craft);
        form.CraftList_Click(row);
    }
    // Quantity comes first, as on the form: choosing it opens the aircraft box, and choosing the
    // aircraft opens the comment and the next row.
    void fill(int row, std::string_view quantity, std::string_view craft) {
        chooseQuantity(row, quantity);
        chooseCraft(row, craft);
    }
    // Closes the log before reading the file back, so call it after the last step whose log lines
    // matter.
    std::string logText() {
        t.log.close();
        return dir.read("QELLog.txt");
    }

    test::TempDir dir;
    test::TestContext t;
    RecordingClaimView view;
    // Declared last because it is built from t.context and view, which must exist before it and
    // outlive it.
    ClaimFormLogic form{t.context, view};
};
struct ClaimFormFixture : ::testing::Test, ClaimFormRig {};

TEST(ClaimFormTables, RowsAreNumberedAndComplete) {
    for (size_t i = 0; i < CLAIM_NATIONS.size(); ++i) {
        EXPECT_EQ(CLAIM_NATIONS[i].row, static_cast<int>(i + 1));
        EXPECT_EQ(CLAIM_NATIONS[i].title.front(), ' ');
        EXPECT_EQ(CLAIM_NATIONS[i].title.back(), ' ');
    }
    for (size_t i = 0; i < CRAFT_NAME_CLEANUPS.size(); ++i) {
        EXPECT_EQ(CRAFT_NAME_CLEANUPS[i].step, static_cast<int>(i + 1));
        // An empty search text is found in any string, so a cleanup step without one would have no
        // meaning.
        EXPECT_FALSE(CRAFT_NAME_CLEANUPS[i].find.empty());
    }
    std::set<std::pair<ClaimRowEvent, bool>> seen;
    for (size_t i = 0; i < CLAIM_CHAIN_RULES.size(); ++i) {
        const ClaimChainRule& rule = CLAIM_CHAIN_RULES[i];
        EXPECT_EQ(rule.row, static_cast<int>(i + 1));
        // insert reports false for a pair already present, so two rules for the same event and
        // filled state fail here.
        EXPECT_TRUE(seen.insert({rule.event, rule.filled}).second) << "row " << rule.row;
        // Compares addresses, not contents: the lookup must return the table's own row.
        EXPECT_EQ(&claimChainRule(rule.event, rule.filled), &rule);
    }
}

TEST(ClaimFormNames, CleansFolderNamesIntoTypes) {
    struct Case {
        const char* folder;
        const char* offered;
    };
    // The blanks matter. In Albatros_D5_Sqd the underscores turn into blanks and Sqd goes, leaving
    // one blank at the end, whereas SE5a_QC1 loses its underscore along with the tag and ends
    // cleanly. Digits go only where a cleanup matches them: 3892 disappears from Fokker3892DR1,
    // but Spad13 keeps its 13.
    for (const Case& c : {
             Case{"Albatros_D5_Sqd", "Albatros D5 "},  // two underscores: "Sqd" leaves its blank
             Case{"AlbatrosD5_Sqd", "AlbatrosD5 "},
             Case{"SE5a_QC1", "SE5a"},
             Case{"Camel_J19_Sqd", "Camel "},
             Case{"Fokker3892DR1", "FokkerDR1"},
             Case{"Pup_sqd", "Pup "},             // any case
             Case{"A_B_C_D_E", "A B C D_E"},      // a fourth underscore stays
             Case{"Spad13", "Spad13"},
         }) {
        EXPECT_EQ(cleanCraftName(c.folder), c.offered) << c.folder;
    }
}

TEST(ClaimFormNames, ReadsTheEnemyListUpToThirtyNames) {
    // The first line is the count and each later line a folder name; 35 is chosen to pass the
    // limit of thirty.
    std::string many = "35\r\n";
    for (int i = 1; i <= 35; ++i) many += "Type" + std::to_string(i) + "_Sqd\r\n";
    struct Case {
        const char* why;
        std::string file;
        size_t names;
        int listed;
        bool failed;
    };
    // listed repeats the count from the file, while names holds what was kept. Too many names is
    // no failure: 35 listed gives 30 names. Too few is one, but the names read so far stay: 3
    // listed with a single line gives 1 name and failed set.
    for (const Case& c : {
             Case{"a whole list", "2\r\nAlbatros_D5_Sqd\r\nPfalz_D3_Sqd\r\n", 2, 2, false},
             Case{"more than thirty", many, 30, 35, false},
             Case{"fewer names than counted", "3\r\nAlbatros_D5_Sqd\r\n", 1, 3, true},
             Case{"no count", "Albatros_D5_Sqd\r\n", 0, 0, true},
             Case{"empty", "", 0, 0, true},
         }) {
        SCOPED_TRACE(c.why);
        std::istringstream in(c.file);
        const EnemyCraftList list = readEnemyCraftList(in);
        EXPECT_EQ(list.names.size(), c.names);
        EXPECT_EQ(list.listed, c.listed);
        EXPECT_EQ(list.failed, c.failed);
    }
}

TEST_F(ClaimFormFixture, OffersTheEnemyListOfTheInstall) {
    show();
    EXPECT_EQ(form.EnemyCraftNames(), (std::vector<std::string>{std::string(ALBATROS), std::string(PFALZ)}));
    // A list that loads fully brings up no message or question of any kind.
    EXPECT_TRUE(t.ui.calls.empty());
}

TEST_F(ClaimFormFixture, KeepsThirtyNamesOfALongerListAndSaysSo) {
    std::string many = "32\r\n";
    for (int i = 1; i <= 32; ++i) many += "Type" + std::to_string(i) + "_Sqd\r\n";
    // Replaces the rig's two-name list before show, which is when the file is read.
    dir.write("Install/Campaigns/CampaignData/germanyspawnablecraft.txt", many);
    show();
    EXPECT_EQ(form.EnemyCraftNames().size(), 30u);
    EXPECT_EQ(view.itemsAt(1, ClaimField::Craft).size(), 33u);  // 30 names and the three fixed items
    EXPECT_NE(logText().find("??Claim form: the enemy craft list names 32 aircraft; the first 30 are offered"),
              std::string::npos);
}

TEST_F(ClaimFormFixture, WithoutTheEnemyListOffersTheFixedTypesAfterTheBox) {
    // The rig wrote a list for Germany only, so no file matches this enemy.
    t.state.GEnemyCountry = "Britain";
    show();
    EXPECT_EQ(t.ui.texts("messageBox"), (std::vector<std::string>{"Error determining enemy craft list for claim form"}));
    EXPECT_EQ(view.itemsAt(2, ClaimField::Craft), (std::vector<std::string>{"Single Seater Type", "Twin Seater Type", ""}));
    // The missing list costs only its own names: the message appears and the form still opens.
    EXPECT_EQ(view.shows, 1);
}

TEST_F(ClaimFormFixture, EachNationHasItsSheetAndTitle) {
    struct Case {
        const char* nation;
        ClaimSheet sheet;
        const char* title;
    };
    // USA shares the French sheet but has a title of its own, so the sheet alone does not tell the
    // nations apart.
    for (const Case& c : {
             Case{"Britain", ClaimSheet::Britain, " RFC Official Claim form No:370387 "},
             Case{"Germany", ClaimSheet::Germany, " Jagstaffel Claim Form "},
             Case{"France", ClaimSheet::France, " Armee de l'Air Claim Form "},
             Case{"USA", ClaimSheet::France, " Army Claim Form "},
             Case{"usa", ClaimSheet::France, "Claim Form "},  // compared exactly: the design stays
         }) {
        SCOPED_TRACE(c.nation);
        // A new view for each nation, so that a title set by the case before cannot pass for the
        // untouched design title.
        RecordingClaimView fresh;
        ClaimFormLogic logic(t.context, fresh);
        logic.Show_Claim_Form(c.nation, 5, 0);
        EXPECT_EQ(fresh.sheet, c.sheet);
        EXPECT_EQ(fresh.title, c.title);
    }
}

TEST_F(ClaimFormFixture, SetsUpFiveRowsAtMostWithTheBalloonInRowOneOnly) {
    // Seven rows are asked for and CLAIM_ROWS caps them at five; the check on row 6 below proves
    // that nothing was done beyond the cap.
    show("Britain", 7, 1);
    for (int row = 1; row <= CLAIM_ROWS; ++row) {
        SCOPED_TRACE(row);
        EXPECT_TRUE(view.shown[row]);
        EXPECT_EQ(view.text(row, ClaimField::Quantity), "0");
        EXPECT_EQ(view.itemsAt(row, ClaimField::Quantity), (std::vector<std::string>{"0", "1", "2", "3", "4", "5"}));
        // Only the first quantity is open at the start; the other boxes wait for choices to the
        // left or above.
        EXPECT_EQ(view.isEnabled(row, ClaimField::Quantity), row == 1);
        EXPECT_FALSE(view.isEnabled(row, ClaimField::Craft));
        EXPECT_FALSE(view.isEnabled(row, ClaimField::Comment));
        EXPECT_EQ(view.text(row, ClaimField::Comment), "Killed");
    }
    EXPECT_EQ(view.shown.count(6), 0u);
    // The balloon stands between the names from the file and the fixed types, so its presence
    // moves the index of the items after it.
    EXPECT_EQ(view.itemsAt(1, ClaimField::Craft),
              (std::vector<std::string>{std::string(ALBATROS), std::string(PFALZ), "Observation Balloon",
                                        "Single Seater Type", "Twin Seater Type", ""}));
    EXPECT_EQ(view.itemsAt(2, ClaimField::Craft),
              (std::vector<std::string>{std::string(ALBATROS), std::string(PFALZ), "Single Seater Type",
                                        "Twin Seater Type", ""}));

    RecordingClaimView none;
    ClaimFormLogic noBalloon(t.context, none);
    noBalloon.Show_Claim_Form("Britain", 5, 0);
    // Two names from the file and three fixed items: without a balloon row 1 offers the same list
    // as the others.
    EXPECT_EQ(none.itemsAt(1, ClaimField::Craft).size(), 5u);
}

TEST_F(ClaimFormFixture, TheTextsNameThePilotAndTheDate) {
    show();
    EXPECT_EQ(view.date, "7 May 1917");
    EXPECT_EQ(view.intro, "I,Captain Albert Ball, currently serving in No. 56 Squadron RFC hereby make the following "
                          "claim(s)\r\nThe understated witnessed these events first hand and can corroborate my claims:");
    EXPECT_EQ(view.outro, "Sincerely,\r\nCaptain Albert Ball");
}

TEST_F(ClaimFormFixture, RowsOpenLeftToRightAndTopToBottom) {
    using F = ClaimField;
    struct Expect {
        int row;
        F field;
        bool enabled;
        const char* text;  // nullptr: not checked
    };
    struct Case {
        const char* why;
        std::function<void(ClaimFormRig&)> act;
        std::vector<Expect> expect;
    };
    // Each case acts on a form just shown and lists the boxes that matter afterwards. Clearing a
    // choice closes what depends on it and resets the quantity and aircraft of later rows, but
    // leaves their comment text in place.
    const std::vector<Case> cases = {
        {"quantity 0 in row 2 after rows 2 to 4 were filled",
         [](ClaimFormRig& f) {
             f.fill(1, "1", ALBATROS);
             f.fill(2, "1", PFALZ);
             f.fill(3, "1", ALBATROS);
             // Typed after fill, since choosing an aircraft overwrites the comment with "Craft
             // hit". The text then survives the reset of row 3, although the box is closed.
             f.view.setText(3, F::Comment, "typed");
             f.fill(4, "1", PFALZ);
             // Row 2 stays open with 0 so the pilot can choose again, while rows 3 and 4 are
             // reset. Row 5, opened when row 4 got its aircraft, is closed again.
             f.chooseQuantity(2, "0");
         },
         {{1, F::Comment, true, "Craft hit"},
          {2, F::Quantity, true, "0"}, {2, F::Craft, false, ""}, {2, F::Comment, false, nullptr},
          {3, F::Quantity, false, "0"}, {3, F::Craft, false, ""}, {3, F::Comment, false, "typed"},
          {4, F::Quantity, false, "0"}, {4, F::Craft, false, ""}, {4, F::Comment, false, nullptr},
          {5, F::Quantity, false, "0"}, {5, F::Craft, false, ""}}},
        {"the empty aircraft in row 1",
         [](ClaimFormRig& f) {
             f.fill(1, "2", ALBATROS);
             f.fill(2, "1", PFALZ);
             // The blank item undoes the aircraft but not the quantity: row 1 keeps its 2 and an
             // open aircraft box, its comment closes, and row 2 goes back to 0.
             f.chooseCraft(1, "");
         },
         {{1, F::Quantity, true, "2"}, {1, F::Craft, true, ""}, {1, F::Comment, false, nullptr},
          {2, F::Quantity, false, "0"}, {2, F::Craft, false, ""}, {2, F::Comment, false, nullptr},
          {3, F::Quantity, false, "0"}}},
        {"a new aircraft over typed circumstances",
         [](ClaimFormRig& f) {
             f.fill(1, "1", ALBATROS);
             f.view.setText(1, F::Comment, "burning at 8000 feet");
             // Choosing another aircraft discards the typed circumstances, as they belonged to the
             // previous one.
             f.chooseCraft(1, PFALZ);
         },
         {{1, F::Comment, true, "Craft hit"}, {2, F::Quantity, true, "0"}, {2, F::Craft, false, nullptr}}},
        {"a quantity without an aircraft",
         [](ClaimFormRig& f) { f.chooseQuantity(1, "2"); },
         {{1, F::Craft, true, nullptr}, {1, F::Comment, false, "Killed"}, {2, F::Quantity, false, "0"}}},
        {"the last row opens no further row",
         [](ClaimFormRig& f) {
             for (int row = 1; row <= CLAIM_ROWS; ++row) f.fill(row, "1", ALBATROS);
         },
         {{5, F::Comment, true, "Craft hit"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        ClaimFormRig f;
        f.show();
        c.act(f);
        for (const Expect& e : c.expect) {
            SCOPED_TRACE("row " + std::to_string(e.row) + " field " + std::to_string(static_cast<int>(e.field)));
            EXPECT_EQ(f.view.isEnabled(e.row, e.field), e.enabled);
            if (e.text) {
                EXPECT_EQ(f.view.text(e.row, e.field), e.text);
            }
        }
        // Looks for the key itself, because isEnabled would also answer false if row 6 had been
        // written to and closed.
        EXPECT_EQ(f.view.enabled.count(std::make_pair(6, F::Quantity)), 0u);
    }
}

TEST_F(ClaimFormFixture, DoneAnsweredNoLeavesTheFormAsItWas) {
    show();
    fill(1, "1", ALBATROS);
    view.setText(1, ClaimField::Comment, "shot down burning");
    // A copy of all box texts, so one comparison after the refusal covers each row.
    const auto before = view.texts;
    t.ui.confirmAnswers = {false};
    form.Exits_Click();
    EXPECT_EQ(t.ui.texts("confirm"), (std::vector<std::string>{"Claim Completed?"}));
    EXPECT_EQ(view.texts, before);
    EXPECT_FALSE(t.state.GPageClosed);
    EXPECT_EQ(view.unloads, 0);
    EXPECT_FALSE(form.ClosingClaims());
    // Answering no hands the focus back to the form, and the closing flag must be down again so
    // that Done can be used later.
    EXPECT_GE(view.focusTaken, 1);
    EXPECT_EQ(t.state.GClaimsThisFlight, 3);
}

TEST_F(ClaimFormFixture, DoneFilesTheClaimsAndLowersTheCountToWhatWasClaimed) {
    struct Case {
        const char* why;
        std::vector<std::string> quantities;  // rows from 1
        int claimsAfter;
    };
    // The quantities are added over the rows: 2 and 1 make 3 and leave the count at 3, while a
    // single 2 lowers it from 3 to 2. GClaimRows counts the rows used, not the aircraft.
    for (const Case& c : {
             Case{"all three", {"2", "1"}, 3},
             Case{"two of three", {"2"}, 2},
             Case{"one of three", {"1"}, 1},
         }) {
        SCOPED_TRACE(c.why);
        ClaimFormRig f;
        f.show();
        for (size_t i = 0; i < c.quantities.size(); ++i) f.fill(static_cast<int>(i + 1), c.quantities[i], ALBATROS);
        // A single answer suffices, as a claim within the three kills raises no second question.
        f.t.ui.confirmAnswers = {true};
        f.form.Exits_Click();
        EXPECT_EQ(f.t.ui.texts("confirm"), (std::vector<std::string>{"Claim Completed?"}));
        EXPECT_FALSE(f.t.state.GClaimsErroneous);
        EXPECT_EQ(f.t.state.GClaimsThisFlight, c.claimsAfter);
        EXPECT_EQ(f.t.state.GClaimRows, static_cast<int>(c.quantities.size()));
        EXPECT_EQ(f.t.state.GClaimCraft[1], ALBATROS);
        EXPECT_TRUE(f.t.state.GPageClosed);
        EXPECT_EQ(f.view.unloads, 1);
    }
}

TEST_F(ClaimFormFixture, AnErroneousSetIsRejectedOnlyWhenThePilotProceeds) {
    show();  // nothing claimed
    // The first answer confirms that the form is complete, the second declines to proceed with the
    // erroneous claim.
    t.ui.confirmAnswers = {true, false};
    form.Exits_Click();
    EXPECT_EQ(t.ui.texts("confirm"),
              (std::vector<std::string>{"Claim Completed?", "Claim is erroneous - Proceed? - your claim will be rejected!"}));
    EXPECT_FALSE(t.state.GPageClosed);
    EXPECT_EQ(view.unloads, 0);
    // The verdict is kept after the refusal, although nothing has been filed and the form is still
    // open.
    EXPECT_TRUE(form.ErroneousVerdict());

    // The second Done asks both questions again. Proceeding this time marks the claims erroneous,
    // sets the count to 0 and closes the form.
    t.ui.confirmAnswers = {true, true};
    form.Exits_Click();
    EXPECT_TRUE(t.state.GClaimsErroneous);
    EXPECT_EQ(t.state.GClaimsThisFlight, 0);
    EXPECT_TRUE(t.state.GPageClosed);
    EXPECT_EQ(view.unloads, 1);
}

TEST_F(ClaimFormFixture, AScoringFailureKeepsTheFormOpenAndFilesNothing) {
    show();
    fill(1, "1", ALBATROS);
    // Overwrites the box directly, without the click handler, so the bad text is first met when
    // Done works out the claims.
    view.setText(1, ClaimField::Quantity, "one");  // no whole number
    t.ui.confirmAnswers = {true};
    form.Exits_Click();
    EXPECT_EQ(t.ui.texts("messageBox"),
              (std::vector<std::string>{"Error determining claim form data - debug info follows in log"}));
    EXPECT_FALSE(t.state.GPageClosed);
    EXPECT_EQ(view.unloads, 0);
    // The failure comes after the pilot said yes, yet the count is untouched and the closing flag
    // is cleared, so the entry can be corrected and Done pressed again.
    EXPECT_EQ(t.state.GClaimsThisFlight, 3);
    EXPECT_FALSE(form.ClosingClaims());
}

TEST_F(ClaimFormFixture, ASemicolonOrLineBreakTypedIsStoredAsAComma) {
    show();
    fill(1, "1", ALBATROS);
    view.setText(1, ClaimField::Comment, "shot down; burning\r\nnear the lines");
    view.witnessText = "Lt;Rhys\nDavids";
    t.ui.confirmAnswers = {true};
    form.Exits_Click();
    // Each character is replaced by itself, so the carriage return and the line feed give two
    // commas in a row, while the lone line feed in the witness text gives one.
    EXPECT_EQ(t.state.GClaimCircumstances[1], "shot down, burning,,near the lines. Witnessed by: Lt,Rhys,Davids");
    EXPECT_EQ(t.state.GClaimCircumstances[1].find(';'), std::string::npos);
}

TEST_F(ClaimFormFixture, RowsNeverSetUpClaimNothing) {
    show("Britain", 2, 0);
    fill(1, "1", ALBATROS);
    t.ui.confirmAnswers = {true};
    // Reading "QTY" as a quantity would fail as any other word does; the empty message list below
    // shows that these rows are skipped. Row 2 was set up but holds 0, so one row is counted.
    form.Exits_Click();  // rows 3 to 5 still hold "QTY"
    EXPECT_TRUE(t.state.GPageClosed);
    EXPECT_TRUE(t.ui.texts("messageBox").empty());
    EXPECT_EQ(t.state.GClaimRows, 1);
}

// A Ui whose message lets the player click elsewhere while the help is up.
struct ClickOutsideDuringHelp : test::RecordingUi {
    std::function<void()> whileShown;
    // Records the message first and runs the hook before returning, so the hook acts while
    // Help_Click is still waiting for the message to end.
    void message(std::string_view text, bool large) override {
        RecordingUi::message(text, large);
        if (whileShown) whileShown();
    }
};

TEST(ClaimFormHelp, AClickOutsideDuringHelpDoesNotStartDone) {
    test::TestContext t;
    ClickOutsideDuringHelp ui;
    // Built by hand to swap in the special ui; the other parts are those of the test context.
    AppContext context{t.state, t.settings, t.registry, t.clock, t.random, ui, t.keys, t.process, t.silentSound, t.log};
    RecordingClaimView view;
    ClaimFormLogic form(context, view);
    form.Show_Claim_Form("Britain", 5, 0);
    bool showingDuringMessage = false;
    ui.whileShown = [&] {
        showingDuringMessage = form.HelpShowing();
        // Leaving the form normally asks whether the claim is complete. While the help is up that
        // question must not appear, which the empty confirm list proves.
        form.Form_Deactivate();
    };
    form.Help_Click();
    EXPECT_TRUE(showingDuringMessage);
    EXPECT_EQ(ui.texts("messageLarge"), (std::vector<std::string>{CLAIM_HELP_TEXT}));
    EXPECT_TRUE(ui.texts("confirm").empty());
    EXPECT_FALSE(form.HelpShowing());

    // Away from the help, leaving the form asks whether it is complete.
    ui.confirmAnswers = {false};
    form.Form_Deactivate();
    EXPECT_EQ(ui.texts("confirm"), (std::vector<std::string>{"Claim Completed?"}));
}

TEST_F(ClaimFormFixture, DoneAndHelpLightUpUnderTheMouse) {
    struct Case {
        ClaimHover over;
        ClaimColour done, help;
    };
    // The same form takes all three cases in turn, so the last one also shows that moving to the
    // background puts out the button lit before.
    for (const Case& c : {Case{ClaimHover::Exits, CLAIM_BUTTON_HIGHLIGHT, CLAIM_BUTTON_NORMAL},
                          Case{ClaimHover::Help, CLAIM_BUTTON_NORMAL, CLAIM_BUTTON_HIGHLIGHT},
                          Case{ClaimHover::Background, CLAIM_BUTTON_NORMAL, CLAIM_BUTTON_NORMAL}}) {
        form.mouseOver(c.over);
        EXPECT_EQ(view.colours[ClaimButton::Exits], c.done);
        EXPECT_EQ(view.colours[ClaimButton::Help], c.help);
    }
    EXPECT_EQ(CLAIM_BUTTON_NORMAL, 0x00000040u);     // RGB(64, 0, 0)
    // Red sits in the lowest byte: 9F is 159, 6B is 107 and 64 is 100.
    EXPECT_EQ(CLAIM_BUTTON_HIGHLIGHT, 0x00646B9Fu);  // RGB(159, 107, 100)
}

TEST(ClaimFormScale, TakesFourFifthsOnAWideForm) {
    DisplayState display;
    display.GScreenWidth = 1280;
    display.GScreenHeight = 960;
    // At 1280 by 960 a form 797 wide gets the full factor of 1.25, which equals 1280 / 1024 and
    // 960 / 768.
    const ScaleFactors design = screenScaleFactors(display, 797, CLAIM_FORM_SCALE);
    EXPECT_FLOAT_EQ(design.x, 1.25f);
    EXPECT_FLOAT_EQ(design.y, 1.25f);
    // At 1031 the form counts as wide and both factors are cut to four fifths: 1.25 * 0.8 = 1.0.
    const ScaleFactors wide = screenScaleFactors(display, 1031, CLAIM_FORM_SCALE);
    EXPECT_FLOAT_EQ(wide.x, 1.0f);
    EXPECT_FLOAT_EQ(wide.y, 1.0f);
}

} // namespace
} // namespace qel
