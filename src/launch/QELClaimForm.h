/*
 * Qt widget that carries the controls of the claim form and serves as the ClaimFormView for the
 * logic object it holds. Player events go in through the inline methods, which hand them to
 * m_logic unchanged; the answers come back through the ClaimFormView overrides, which read or set
 * the controls. Rows are numbered from 1 across that boundary in both directions.
 */
#pragma once
// The claim form ("ClaimForm"): the paper form of the pilot's nation on
// which he files his victory claims. The screen only shows; ClaimFormLogic
// (claim_form.h) decides what it offers and what Done files.

#include "launch/claim_form.h"

#include <QWidget>

#include <array>

class QComboBox;
class QLabel;
class QLineEdit;

namespace qel {

struct AppContext;
class LabelButton;
class PictureBox;

class QELClaimForm : public QWidget, public ClaimFormView {
    Q_OBJECT
public:
    explicit QELClaimForm(AppContext& context);
    ~QELClaimForm() override;

    void Form_Load();

    // The form's one public operation.
    void Show_Claim_Form(std::string_view Nation, int RowCount, int Balloons) {
        m_logic.Show_Claim_Form(Nation, RowCount, Balloons);
    }
    void Quantity_Click(int row) { m_logic.Quantity_Click(row); }
    void CraftList_Click(int row) { m_logic.CraftList_Click(row); }
    void Exits_Click() { m_logic.Exits_Click(); }
    void Help_Click() { m_logic.Help_Click(); }
    // Leaving the form counts as pressing Done: the logic takes the focus back and runs
    // Exits_Click, unless a question or the help is open.
    void Form_Deactivate() { m_logic.Form_Deactivate(); }
    const ClaimFormLogic& logic() const { return m_logic; }

    // ClaimFormView
    void showSheet(ClaimSheet sheet) override;
    void setTitle(std::string_view text) override;
    void setDate(std::string_view text) override;
    void setIntro(std::string_view text) override;
    void setOutro(std::string_view text) override;
    std::string witness() const override;
    void setRowShown(int row, bool shown) override;
    void setItems(int row, ClaimField field, const std::vector<std::string>& items) override;
    void setText(int row, ClaimField field, std::string_view text) override;
    std::string text(int row, ClaimField field) const override;
    void setEnabled(int row, ClaimField field, bool enabled) override;
    void setButtonColour(ClaimButton button, ClaimColour colour) override;
    void showForm() override;
    void takeFocus() override;
    // Called last in Exits_Click, once the claim count and GPageClosed are stored, so no step of
    // the logic follows it.
    void unloadForm() override;

    PictureBox* Britain = nullptr;
    PictureBox* France = nullptr;
    PictureBox* Germany = nullptr;
    QLabel* FormName = nullptr;
    QLabel* FormDate = nullptr;
    QLabel* IntroText = nullptr;
    QLineEdit* Squadronmembersname = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Aircraft = nullptr;
    QLabel* Descrription = nullptr;
    // The slots count from 0 while the logic's rows run from 1 to CLAIM_ROWS at most, so row 1 is
    // slot 0.
    std::array<QComboBox*, CLAIM_ROWS> Quantity{};
    std::array<QComboBox*, CLAIM_ROWS> CraftList{};
    std::array<QLineEdit*, CLAIM_ROWS> ClaimComment{};
    QLabel* OutroText = nullptr;
    LabelButton* Exits = nullptr;
    LabelButton* Help = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void createLayout();
    void createRows();
    void connectSignals();
    void loadSheets();
    void fitTexts();
    QWidget* field(int row, ClaimField which) const;

    AppContext& m_context;
    // Held by value, so the rows, prompt and verdict it remembers last exactly as long as the
    // widget.
    ClaimFormLogic m_logic;
};

} // namespace qel
