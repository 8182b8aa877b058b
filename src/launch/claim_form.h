#pragma once
// The paper form on which the pilot files his victory claims after a flight:
// up to five rows of quantity, aircraft and circumstances, one witness, and
// his declaration. The screen (QELClaimForm) only shows; what the form
// offers, how its rows open one after the other and what Done files are
// decided here, through ClaimFormView.

#include "launch/claim_score.h"
#include "shell/form_scaling.h"

#include <array>
#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qel {

struct AppContext;

// The three sheets the form can be printed on.
enum class ClaimSheet { Britain, France, Germany };

struct ClaimNationRow {
    int row;
    std::string_view nation;  // compared exactly
    ClaimSheet sheet;
    std::string_view title;   // the blanks around it are the design's
};
inline constexpr std::size_t CLAIM_NATION_COUNT = 4;
extern const std::array<ClaimNationRow, CLAIM_NATION_COUNT> CLAIM_NATIONS;
// Any other nation text keeps the design: the French sheet and this title.
inline constexpr std::string_view CLAIM_DESIGN_TITLE = "Claim Form ";

struct ClaimNationLook {
    ClaimSheet sheet;
    std::string_view title;
};
ClaimNationLook claimNationLook(std::string_view nation);

// Each sheet's picture, below the campaign data folder.
struct ClaimSheetFile {
    ClaimSheet sheet;
    std::string_view name;  // the control's name
    std::string_view file;
};
inline constexpr std::array<ClaimSheetFile, 3> CLAIM_SHEET_FILES{{
    {ClaimSheet::Britain, "Britain", "ClaimForms\\Britain.bmp"},
    {ClaimSheet::France, "France", "ClaimForms\\France.bmp"},
    {ClaimSheet::Germany, "Germany", "ClaimForms\\Germany.bmp"},
}};

// One clean-up of a CFS3 folder name into the name the form offers: the
// first occurrence of `find`, in any case, becomes `replacement`.
struct CraftNameCleanup {
    int step;
    std::string_view find;
    std::string_view replacement;
};
inline constexpr std::size_t CRAFT_NAME_CLEANUP_COUNT = 8;
extern const std::array<CraftNameCleanup, CRAFT_NAME_CLEANUP_COUNT> CRAFT_NAME_CLEANUPS;
std::string cleanCraftName(std::string name);

// The enemy names the form offers in every row.
inline constexpr int MAX_ENEMY_CRAFT_NAMES = 30;
struct EnemyCraftList {
    std::vector<std::string> names;  // cleaned, in file order, at most 30
    int listed = 0;                  // the count the file's first line gives
    bool failed = false;             // the list could not be read whole; `names` holds what was read
};
// The spawnable list of the enemy side: a count line, then one CFS3 folder name a line.
EnemyCraftList readEnemyCraftList(std::istream& in);

// The items the rows' lists hold.
inline constexpr std::array<std::string_view, 6> QUANTITY_ITEMS{"0", "1", "2", "3", "4", "5"};
inline constexpr std::string_view BALLOON_ITEM = "Observation Balloon";
inline constexpr std::array<std::string_view, 3> GENERIC_CRAFT_ITEMS{"Single Seater Type", "Twin Seater Type", ""};
// Row `row`'s aircraft list: the enemy names, the balloon in row 1 only
// while one may be claimed, then the generic types and the empty item.
std::vector<std::string> craftItems(int row, const std::vector<std::string>& enemyNames, int claimableBalloons);

// How a row opens from left to right and the rows from top to bottom.
enum class ClaimRowEvent { QuantityChosen, CraftChosen };
enum ClaimRowEffect : unsigned {
    ENABLE_CRAFT = 1u << 0,
    DISABLE_CRAFT = 1u << 1,
    EMPTY_CRAFT = 1u << 2,
    ENABLE_COMMENT = 1u << 3,    // and its text becomes the prompt, dropping what was typed
    DISABLE_COMMENT = 1u << 4,
    OPEN_NEXT_QUANTITY = 1u << 5,
    RESET_LATER_ROWS = 1u << 6,  // their quantity back to "0" and every box of theirs disabled
};
struct ClaimChainRule {
    int row;
    ClaimRowEvent event;
    bool filled;        // a quantity above 0, or an aircraft text that is not empty
    unsigned effects;   // ClaimRowEffect bits
};
inline constexpr std::size_t CLAIM_CHAIN_RULE_COUNT = 4;
extern const std::array<ClaimChainRule, CLAIM_CHAIN_RULE_COUNT> CLAIM_CHAIN_RULES;
const ClaimChainRule& claimChainRule(ClaimRowEvent event, bool filled);

// The form's texts.
std::string claimIntroText(std::string_view rank, std::string_view first, std::string_view last,
                           std::string_view unitName);
std::string claimOutroText(std::string_view rank, std::string_view first, std::string_view last);
inline constexpr std::string_view CLAIM_COMPLETED_QUESTION = "Claim Completed?";
inline constexpr std::string_view CLAIM_ERRONEOUS_QUESTION = "Claim is erroneous - Proceed? - your claim will be rejected!";
inline constexpr std::string_view CLAIM_COMMENT_PROMPT = "Craft hit";
inline constexpr std::string_view CLAIM_COMMENT_DESIGN_TEXT = "Killed";
inline constexpr std::string_view CLAIM_QUANTITY_DESIGN_TEXT = "QTY";
extern const std::string CLAIM_HELP_TEXT;

// A typed text as a field of the claims file's ";" lines: a ";" or a line
// break would split the line into more than its 13 fields.
std::string claimFieldText(std::string_view typed);

// The form's scaling at load: the whole design size, and 0.8 of it on a
// display that makes the form wider than 1030 pixels.
inline constexpr ScreenScaleRule CLAIM_FORM_SCALE{"QELClaimForm", 797, 1030.0, false, false};

// Colours as the window system takes them: 0x00BBGGRR.
using ClaimColour = std::uint32_t;
inline constexpr ClaimColour CLAIM_BUTTON_NORMAL = 0x00000040;     // RGB(64, 0, 0)
inline constexpr ClaimColour CLAIM_BUTTON_HIGHLIGHT = 0x00646B9F;  // RGB(159, 107, 100)

enum class ClaimField { Quantity, Craft, Comment };
enum class ClaimButton { Exits, Help };
// What the mouse is over; the controls that change nothing are not reported.
enum class ClaimHover { Exits, Help, Background };

// What the claim form's logic asks of its screen. Rows are 1 to 5.
class ClaimFormView {
public:
    virtual ~ClaimFormView() = default;
    virtual void showSheet(ClaimSheet sheet) = 0;  // the only sheet visible
    virtual void setTitle(std::string_view text) = 0;
    virtual void setDate(std::string_view text) = 0;
    virtual void setIntro(std::string_view text) = 0;
    virtual void setOutro(std::string_view text) = 0;
    virtual std::string witness() const = 0;
    virtual void setRowShown(int row, bool shown) = 0;
    // The items of a quantity or aircraft list.
    virtual void setItems(int row, ClaimField field, const std::vector<std::string>& items) = 0;
    virtual void setText(int row, ClaimField field, std::string_view text) = 0;
    virtual std::string text(int row, ClaimField field) const = 0;
    virtual void setEnabled(int row, ClaimField field, bool enabled) = 0;
    virtual void setButtonColour(ClaimButton button, ClaimColour colour) = 0;
    virtual void showForm() = 0;
    // Brings the focus back to the form after a dialog.
    virtual void takeFocus() = 0;
    // Unloads the form once the handler that asks has returned.
    virtual void unloadForm() = 0;
};

// The form's own state and handlers, one per showing.
class ClaimFormLogic {
public:
    ClaimFormLogic(AppContext& context, ClaimFormView& view) : m_context(context), m_view(view) {}

    // Sets the form up for the pilot's nation with `rowCount` rows (five at
    // most) and the balloons the flight may claim, and shows it. Returns at
    // once; GPageClosed tells the opener when the pilot is done.
    void Show_Claim_Form(std::string_view Nation, int RowCount, int Balloons);

    void Quantity_Click(int row);
    void CraftList_Click(int row);
    // Done: asks, scores, files and unloads; a No, or a scoring failure,
    // leaves the form open as it was.
    void Exits_Click();
    void Help_Click();
    // The form was left (another window took the activation or the focus):
    // that asks "Claim Completed?" too, unless a question of its own is up.
    void Form_Deactivate();
    void mouseOver(ClaimHover hover);

    // The form as typed in, as scoring reads it.
    ClaimForm filledForm() const;

    const std::vector<std::string>& EnemyCraftNames() const { return m_enemyCraftNames; }
    int ClaimableBalloons() const { return m_claimableBalloons; }
    bool ClosingClaims() const { return m_closingClaims; }
    bool HelpShowing() const { return m_helpShowing; }
    bool ErroneousVerdict() const { return m_erroneousVerdict; }
    int ClaimedTotal() const { return m_claimedTotal; }

private:
    void LoadEnemyCraftList();
    void resetRow(int row);
    bool ask(std::string_view question);

    AppContext& m_context;
    ClaimFormView& m_view;
    std::vector<std::string> m_enemyCraftNames;
    int m_rowCount = 0;
    int m_claimableBalloons = 0;
    std::string m_commentPrompt;
    bool m_closingClaims = false;
    bool m_helpShowing = false;
    bool m_erroneousVerdict = false;
    int m_claimedTotal = 0;
};

// What GClaimsThisFlight becomes once a set is filed: 0 for an erroneous
// set, else the claimed total when that is lower.
int claimsAfterFiling(int claimsThisFlight, bool erroneous, int claimedTotal);

} // namespace qel
