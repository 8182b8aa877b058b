/*
 * Lets the debrief drive the campaign office's results panel and film player. An adapter passes
 * each panel request on to the office, and the debrief runs with it and a claim form made for that
 * one call.
 */
#include "app/LaunchCampaignNeighbours.h"

#include "campaign/QELCampaignManager.h"
#include "launch/ClaimFormScreens.h"
#include "launch/debrief.h"
#include "state/Screens.h"

#include <memory>

namespace qel {

namespace {

// The office's panel and film player, as the debrief drives them.
class OfficeResultsPanel : public ResultsPanel {
public:
    explicit OfficeResultsPanel(QELCampaignManager& office) : m_office(office) {}

    void setPanelVisible(bool visible) override { m_office.setPicture1Visible(visible); }
    void setPlayerVisible(bool visible) override { m_office.setPlayerVisible(visible); }
    VideoPlayer& player() override { return m_office.player(); }
    void setDeadMsgVisible(bool visible) override { m_office.setDeadMsgVisible(visible); }
    void putPlayerAway() override { m_office.putPlayerAway(); }
    // Not busy means the NoDrop pointer here, not a normal arrow.
    void setBusyPointer(bool busy) override {
        m_office.setPointer(busy ? OfficePointer::Hourglass : OfficePointer::NoDrop);
    }

private:
    QELCampaignManager& m_office;
};

// find never loads the office, so null means it is not there.
QELCampaignManager* office(const AppContext& context) {
    return context.screens ? context.screens->find<QELCampaignManager>() : nullptr;
}

} // namespace

void LaunchCampaignNeighbours::hideResultsPanel() {
    if (QELCampaignManager* shown = office(m_context)) shown->setPicture1Visible(false);
}

// Without an office the debrief still runs, with a null panel. Panel and form are locals and end
// with the call.
bool LaunchCampaignNeighbours::debrief(AppContext& context, EvaluationRecord& record) {
    std::unique_ptr<OfficeResultsPanel> panel;
    if (QELCampaignManager* shown = office(context)) panel = std::make_unique<OfficeResultsPanel>(*shown);
    ClaimFormScreens form(context);
    return Debrief(panel.get(), form).debrief(context, record);
}

} // namespace qel
