/*
 * Sets up the claim form, keeps its rows in step with the pilot's choices and files the result.
 * Show_Claim_Form picks the nation's look, loads the enemy aircraft names and prepares the rows;
 * after that Quantity_Click and CraftList_Click look up a rule in CLAIM_CHAIN_RULES and apply its
 * effect bits to the view. Exits_Click gathers the rows into a ClaimForm, has ScoreClaims judge it
 * and stores the claim count before unloading. Row events are ignored until Show_Claim_Form has
 * set m_rowCount, and m_closingClaims and m_helpShowing keep the form's own boxes from triggering
 * it again.
 */
#include "launch/claim_form.h"

#include "platform/runtime_log.h"
#include "platform/text_file.h"
#include "platform/text_match.h"
#include "platform/ui.h"
#include "platform/win_path.h"
#include "shell/sounds.h"
#include "staging/spawnable_craft.h"
#include "state/app_context.h"
#include "state/shared_state.h"
#include "state/vb.h"

#include <algorithm>
#include <sstream>

namespace qel {

// clang-format off
const std::array<ClaimNationRow, CLAIM_NATION_COUNT> CLAIM_NATIONS = {{
    {1, "Britain", ClaimSheet::Britain, " RFC Official Claim form No:370387 "},
    {2, "Germany", ClaimSheet::Germany, " Jagstaffel Claim Form "},
    {3, "France",  ClaimSheet::France,  " Armee de l'Air Claim Form "},
    {4, "USA",     ClaimSheet::France,  " Army Claim Form "},
}};

// Three underscores at most become blanks, so the underscore of "_Sqd" is
// usually gone before its step: the last step then takes "Sqd" alone and
// leaves the blank that stood before it.
const std::array<CraftNameCleanup, CRAFT_NAME_CLEANUP_COUNT> CRAFT_NAME_CLEANUPS = {{
    {1, "_J19", ""},
    {2, "_QC1", ""},
    {3, "3892", ""},
    {4, "_",    " "},
    {5, "_",    " "},
    {6, "_",    " "},
    {7, "_Sqd", ""},
    {8, "Sqd",  ""},
}};

// One rule for each pair of event and filled state, so the order does not matter to the lookup.
// Together they make the pilot work from the top left: quantity opens craft, craft opens the
// comment and the next row's quantity, and emptying either one resets the rows below.
const std::array<ClaimChainRule, CLAIM_CHAIN_RULE_COUNT> CLAIM_CHAIN_RULES = {{
    {1, ClaimRowEvent::QuantityChosen, true,  ENABLE_CRAFT},
    {2, ClaimRowEvent::QuantityChosen, false, DISABLE_CRAFT | EMPTY_CRAFT | DISABLE_COMMENT | RESET_LATER_ROWS},
    {3, ClaimRowEvent::CraftChosen,    true,  ENABLE_COMMENT | OPEN_NEXT_QUANTITY},
    {4, ClaimRowEvent::CraftChosen,    false, DISABLE_COMMENT | RESET_LATER_ROWS},
}};
// clang-format on

const std::string CLAIM_HELP_TEXT =
    "Enter the Quantity, Craft Type, and a short description best describing the event with as many 'pertinent' "
    "details as possible - do not leave blank lines fill in from top left\r\n"
    "Finally enter one squadron members name (First Name and Last Name) that can corroborate your claim!";

namespace {

constexpr int FORM_ROWS = CLAIM_ROWS;

// Replaces a single occurrence, which is why the clean-up table lists the underscore three times.
void replaceFirstNoCase(std::string& text, std::string_view find, std::string_view replacement) {
    const size_t at = findNoCase(text, find);
    if (at != std::string::npos) text.replace(at, find.size(), replacement);
}

// Text that is no number counts as 0, and so as a quantity not filled in.
int wholeNumber(std::string_view text) { return vb::CInt(text).value_or(0); }

} // namespace

ClaimNationLook claimNationLook(std::string_view nation) {
    for (const ClaimNationRow& row : CLAIM_NATIONS)
        if (row.nation == nation) return {row.sheet, row.title};
    // The match is exact, so a nation spelt in another case also ends up with the French sheet and
    // the design title.
    return {ClaimSheet::France, CLAIM_DESIGN_TITLE};
}

// The steps run in table order, each on the result of the one before. "Albatros_D_III_Sqd" becomes
// "Albatros D III Sqd" after the three underscore steps and "Albatros D III " at the end.
std::string cleanCraftName(std::string name) {
    for (const CraftNameCleanup& cleanup : CRAFT_NAME_CLEANUPS) replaceFirstNoCase(name, cleanup.find, cleanup.replacement);
    return name;
}

// The first line holds the count and the names follow, one to a line. With a count of 5 and only
// four lines in all, the three names present are kept and the list is still marked as failed.
EnemyCraftList readEnemyCraftList(std::istream& in) {
    EnemyCraftList list;
    std::stringstream bytes;
    bytes << in.rdbuf();
    const std::vector<std::string> lines = splitLines(bytes.str());
    const std::optional<int> count = lines.empty() ? std::nullopt : vb::CInt(lines[0]);
    if (!count || *count < 0) {
        list.failed = true;
        return list;
    }
    // Holds the promised count before the cap, so that LoadEnemyCraftList can report a list that
    // was cut.
    list.listed = *count;
    const int kept = std::min(*count, MAX_ENEMY_CRAFT_NAMES);
    for (int i = 1; i <= kept; ++i) {
        if (static_cast<size_t>(i) >= lines.size()) {
            // The count promised more names than the file holds.
            list.failed = true;
            break;
        }
        list.names.push_back(cleanCraftName(lines[static_cast<size_t>(i)]));
    }
    return list;
}

std::vector<std::string> craftItems(int row, const std::vector<std::string>& enemyNames, int claimableBalloons) {
    std::vector<std::string> items(enemyNames);
    // Only the first row offers the balloon, and only while one may be claimed. It stands between
    // the enemy names and the generic items.
    if (row == 1 && claimableBalloons > 0) items.emplace_back(BALLOON_ITEM);
    for (std::string_view generic : GENERIC_CRAFT_ITEMS) items.emplace_back(generic);
    return items;
}

const ClaimChainRule& claimChainRule(ClaimRowEvent event, bool filled) {
    for (const ClaimChainRule& rule : CLAIM_CHAIN_RULES)
        if (rule.event == event && rule.filled == filled) return rule;
    return CLAIM_CHAIN_RULES.front();
}

std::string claimIntroText(std::string_view rank, std::string_view first, std::string_view last,
                           std::string_view unitName) {
    return "I," + std::string(rank) + " " + std::string(first) + " " + std::string(last) + ", currently serving in " +
           std::string(unitName) + " hereby make the following claim(s)\r\n" +
           "The understated witnessed these events first hand and can corroborate my claims:";
}

std::string claimOutroText(std::string_view rank, std::string_view first, std::string_view last) {
    return "Sincerely,\r\n" + std::string(rank) + " " + std::string(first) + " " + std::string(last);
}

// Swaps one character for one, so the length stays the same and no semicolon or line break is
// left: "a;b\r\nc" becomes "a,b,,c". Other control characters, such as a tab, become blanks.
std::string claimFieldText(std::string_view typed) {
    std::string field(typed);
    for (char& c : field) {
        // The cast keeps bytes from 0x80 up from counting as negative where char is signed, which
        // would turn accented letters into blanks.
        if (c == ';' || c == '\r' || c == '\n')
            c = ',';
        else if (static_cast<unsigned char>(c) < 0x20)
            c = ' ';
    }
    return field;
}

// Filing can lower the flight's count but never raise it: 3 claims with 2 on the form give 2, and
// 1 with 4 on the form stays 1. An erroneous form leaves none.
int claimsAfterFiling(int claimsThisFlight, bool erroneous, int claimedTotal) {
    if (erroneous) return 0;
    return std::min(claimsThisFlight, claimedTotal);
}

void ClaimFormLogic::Show_Claim_Form(std::string_view Nation, int RowCount, int Balloons) {
    SharedState& s = m_context.state;
    m_view.setDate(s.GDateText);
    const ClaimNationLook look = claimNationLook(Nation);
    m_view.showSheet(look.sheet);
    m_view.setTitle(look.title);
    // Has to come before the rows are set up, since craftItems is given the names it loads.
    LoadEnemyCraftList();
    m_claimableBalloons = Balloons;
    m_commentPrompt = std::string(CLAIM_COMMENT_PROMPT);
    // A count outside the form is brought into range; at 0 no row is set up and every row event is
    // ignored.
    m_rowCount = std::clamp(RowCount, 0, FORM_ROWS);
    const std::vector<std::string> quantities(QUANTITY_ITEMS.begin(), QUANTITY_ITEMS.end());
    for (int row = 1; row <= m_rowCount; ++row) {
        m_view.setItems(row, ClaimField::Quantity, quantities);
        m_view.setText(row, ClaimField::Quantity, QUANTITY_ITEMS[0]);
        // Only the first quantity is open at the start; the rules open the others one after
        // another.
        m_view.setEnabled(row, ClaimField::Quantity, row == 1);
        m_view.setItems(row, ClaimField::Craft, craftItems(row, m_enemyCraftNames, m_claimableBalloons));
        m_view.setText(row, ClaimField::Craft, "");
        m_view.setEnabled(row, ClaimField::Craft, false);
        m_view.setEnabled(row, ClaimField::Comment, false);
        m_view.setRowShown(row, true);
    }
    m_view.setIntro(claimIntroText(s.GPlayerRank, s.GPlayerFirstName, s.GPlayerLastName, s.GSquadronUnitName));
    m_view.setOutro(claimOutroText(s.GPlayerRank, s.GPlayerFirstName, s.GPlayerLastName));
    m_view.showForm();
    // Exits_Click, Help_Click and Form_Deactivate all return at once while this is set, so a
    // freshly shown form must have it cleared.
    m_closingClaims = false;
}

// A missing or damaged file does not stop the form: the pilot gets a message, and the craft boxes
// offer whatever names were read plus the generic items.
void ClaimFormLogic::LoadEnemyCraftList() {
    SharedState& s = m_context.state;
    // Emptied first, so that names from an earlier showing cannot remain if the file cannot be
    // read.
    m_enemyCraftNames.clear();
    const std::string relative = "campaigns\\campaigndata\\" + spawnableCraftFileName(s.GEnemyCountry);
    const auto file = WinPath::resolve(WinPath::native(s.GInstallDir), relative);
    const std::optional<std::string> bytes = file ? readFileBytes(*file) : std::nullopt;
    EnemyCraftList list;
    if (bytes) {
        std::istringstream in(*bytes);
        list = readEnemyCraftList(in);
    } else {
        list.failed = true;
    }
    m_enemyCraftNames = list.names;
    if (list.listed > MAX_ENEMY_CRAFT_NAMES)
        m_context.log.write("??Claim form: the enemy craft list names " + std::to_string(list.listed) +
                            " aircraft; the first " + std::to_string(MAX_ENEMY_CRAFT_NAMES) + " are offered");
    if (list.failed)
        m_context.ui.messageBox("Error determining enemy craft list for claim form", BoxButtons::Ok, BoxIcon::Critical);
}

// Closes all three boxes and puts quantity and craft back to their starting values. The comment is
// only disabled and keeps its text.
void ClaimFormLogic::resetRow(int row) {
    m_view.setEnabled(row, ClaimField::Quantity, false);
    m_view.setText(row, ClaimField::Quantity, QUANTITY_ITEMS[0]);
    m_view.setEnabled(row, ClaimField::Craft, false);
    m_view.setText(row, ClaimField::Craft, "");
    m_view.setEnabled(row, ClaimField::Comment, false);
}

// A positive quantity opens the row's craft box and nothing else. Zero or unreadable text closes
// the rest of the row and resets every row after it.
void ClaimFormLogic::Quantity_Click(int row) {
    if (row < 1 || row > m_rowCount) return;
    const bool filled = wholeNumber(m_view.text(row, ClaimField::Quantity)) > 0;
    const unsigned effects = claimChainRule(ClaimRowEvent::QuantityChosen, filled).effects;
    if (effects & ENABLE_CRAFT) m_view.setEnabled(row, ClaimField::Craft, true);
    if (effects & DISABLE_CRAFT) m_view.setEnabled(row, ClaimField::Craft, false);
    if (effects & EMPTY_CRAFT) m_view.setText(row, ClaimField::Craft, "");
    if (effects & DISABLE_COMMENT) m_view.setEnabled(row, ClaimField::Comment, false);
    if (effects & RESET_LATER_ROWS)
        for (int later = row + 1; later <= m_rowCount; ++later) resetRow(later);
}

void ClaimFormLogic::CraftList_Click(int row) {
    if (row < 1 || row > m_rowCount) return;
    const bool filled = !m_view.text(row, ClaimField::Craft).empty();
    const unsigned effects = claimChainRule(ClaimRowEvent::CraftChosen, filled).effects;
    if (effects & ENABLE_COMMENT) {
        m_view.setEnabled(row, ClaimField::Comment, true);
        // Written at each choice of a craft, so choosing again replaces what stood in the comment.
        // filledForm passes the same prompt along with the rows.
        m_view.setText(row, ClaimField::Comment, m_commentPrompt);
    }
    if (effects & DISABLE_COMMENT) m_view.setEnabled(row, ClaimField::Comment, false);
    // The last row in use has no successor to open.
    if ((effects & OPEN_NEXT_QUANTITY) && row < m_rowCount) m_view.setEnabled(row + 1, ClaimField::Quantity, true);
    if (effects & RESET_LATER_ROWS)
        for (int later = row + 1; later <= m_rowCount; ++later) resetRow(later);
}

ClaimForm ClaimFormLogic::filledForm() const {
    ClaimForm form;
    form.witness = claimFieldText(m_view.witness());
    form.commentPrompt = m_commentPrompt;
    form.claimableBalloons = m_claimableBalloons;
    // Rows that were never set up claim nothing: their boxes hold design
    // texts ("QTY") that no pilot typed.
    for (int row = 1; row <= m_rowCount; ++row) {
        // Rows count from 1 and the array from 0, so row 1 goes to slot 0.
        ClaimRowText& text = form.rows[static_cast<size_t>(row - 1)];
        text.quantity = m_view.text(row, ClaimField::Quantity);
        text.craft = claimFieldText(m_view.text(row, ClaimField::Craft));
        text.circumstances = claimFieldText(m_view.text(row, ClaimField::Comment));
    }
    return form;
}

bool ClaimFormLogic::ask(std::string_view question) {
    // The question box can take the activation away from the form. Without this flag
    // Form_Deactivate would then run Exits_Click and ask a second time.
    m_closingClaims = true;
    const bool yes = m_context.ui.confirm(question);
    m_closingClaims = false;
    if (!yes) m_view.takeFocus();
    return yes;
}

// Each refusal returns before the shared state is touched here and leaves the form open, so the
// pilot can correct it and press Done again.
void ClaimFormLogic::Exits_Click() {
    SharedState& s = m_context.state;
    if (m_closingClaims) return;
    Sounds(m_context).click("button1.wav");
    if (!ask(CLAIM_COMPLETED_QUESTION)) return;

    ClaimScoring scoring;
    if (!ScoreClaims(m_context, filledForm(), scoring)) {
        // The box has told the pilot; nothing was filed, so the form stays
        // for him to put right.
        m_view.takeFocus();
        return;
    }
    m_erroneousVerdict = scoring.erroneous;
    m_claimedTotal = scoring.claimedTotal;
    // This second question comes up only for an erroneous form; agreeing to it sets the flight's
    // claims to 0.
    if (m_erroneousVerdict && !ask(CLAIM_ERRONEOUS_QUESTION)) return;

    s.GClaimsThisFlight = claimsAfterFiling(s.GClaimsThisFlight, m_erroneousVerdict, m_claimedTotal);
    s.GPageClosed = true;
    // The count and GPageClosed are stored first, because nothing of the form is used after the
    // unload.
    m_view.unloadForm();
}

void ClaimFormLogic::Help_Click() {
    if (m_helpShowing || m_closingClaims) return;
    // Stays set until the focus is back, so that opening or closing the help is not taken for
    // leaving the form.
    m_helpShowing = true;
    m_context.ui.message(CLAIM_HELP_TEXT, true);
    m_view.takeFocus();
    m_helpShowing = false;
}

// Leaving the form is treated as Done: the focus returns first, and then the usual question is
// asked.
void ClaimFormLogic::Form_Deactivate() {
    if (m_closingClaims || m_helpShowing) return;
    m_view.takeFocus();
    Exits_Click();
}

// Sets both buttons on every call, so the highlight of the button just left goes out without
// remembering which it was.
void ClaimFormLogic::mouseOver(ClaimHover hover) {
    m_view.setButtonColour(ClaimButton::Exits, hover == ClaimHover::Exits ? CLAIM_BUTTON_HIGHLIGHT : CLAIM_BUTTON_NORMAL);
    m_view.setButtonColour(ClaimButton::Help, hover == ClaimHover::Help ? CLAIM_BUTTON_HIGHLIGHT : CLAIM_BUTTON_NORMAL);
}

} // namespace qel
