#pragma once
// The enlistment screen, "Add Pilot". It only shows: its load, clicks and
// hover family are AddPilotForm's, which drives it through AddPilotView.
// The squadron history reaches `form()` to write its choice back.

#include "enlist/add_pilot_choice.h"
#include "enlist/add_pilot_form.h"
#include "enlist/add_pilot_view.h"

#include <QFont>
#include <QWidget>

#include <map>
#include <memory>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;

namespace qel {

struct AppContext;
class LabelButton;
class PictureBox;

class QELAddPilot : public QWidget, public AddPilotView {
    Q_OBJECT
public:
    explicit QELAddPilot(AppContext& context);
    using QWidget::setEnabled;
    using QWidget::setVisible;
    ~QELAddPilot() override;

    void Form_Load() { m_form.Form_Load(); }

    // Public members other parts call; the registry loads the screen hidden for them.
    void SquadronData() { m_form.SquadronData(); }
    void Rank() { m_form.Rank(); }
    void DisplaySquadEmblem() { m_form.DisplaySquadEmblem(); }
    void Aces() { m_form.Aces(); }
    void Exits_Click() { m_form.Exits_Click(); }
    AddPilotForm& form() { return m_form; }
    // What the squadron history's Done writes into.
    EnlistmentChoiceView& choice() { return m_choice; }

    QWidget* control(AddPilotControl which) const { return m_controls.at(which); }

    // AddPilotView
    double innerWidthPx() const override;
    void applyLayout(const ScaleFactors& factors, bool narrow1610) override;
    void setText(AddPilotControl control, std::string_view text) override;
    std::string text(AddPilotControl control) const override;
    void setVisible(AddPilotControl control, bool visible) override;
    void setEnabled(AddPilotControl control, bool enabled) override;
    void setTextColour(AddPilotControl control, AddPilotColour colour) override;
    ListSink& list(AddPilotControl control) override;
    bool showPicture(AddPilotControl control, const std::string& path) override;
    void setPointer(AddPilotPointer pointer) override;
    void showScreen() override;
    void hideScreen() override;
    void showMainMenu() override;
    void unloadInformationPage() override;
    void unloadScreen() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    class ComboSink;

    void createLayout();
    void createSquadronBoxes();
    void createPilotBoxes();
    void createButtons();
    void connectSignals();
    void loadDesignPictures();
    template <class W>
    W* add(AddPilotControl which, W* widget, const char* name, QRect place);

    AppContext& m_context;
    std::map<AddPilotControl, QWidget*> m_controls;
    std::map<AddPilotControl, std::unique_ptr<ComboSink>> m_lists;
    std::map<QObject*, AddPilotButton> m_buttons;
    std::map<QLineEdit*, QFont> m_boxFonts;  // the squadron's boxes' fonts as the load scaled them
    std::vector<QObject*> m_plainAreas;  // the pictures and the biography: moves there reset the labels
    AddPilotForm m_form;
    AddPilotChoice m_choice{m_form};
};

} // namespace qel
