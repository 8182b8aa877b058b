/*
 * Gives the campaign launch its hold on the office, the menu's music timer, and the information
 * and briefing pages. GoCFS3_Click starts the launch with this object as its office side and
 * m_steps as its flight side; the launch then calls back into the other methods. Each one looks
 * its screen up afresh and copes with its absence, so no screen pointer is kept between calls.
 */
#include "CampaignLaunchNeighbours.h"

#include "campaign/QELCampaignManager.h"
#include "platform/ui.h"
#include "shell/PageWidgets.h"
#include "shell/QELMenuScreen.h"
#include "maps/QELMissionBrief.h"
#include "shell/QELMissionDebrief.h"
#include "state/Screens.h"
#include "state/app_context.h"

#include <QTimer>

namespace qel {

// The office is loaded whenever the launch runs (its own labels start it);
// every member still asks, as a screen may be unloaded under a wait.
QELCampaignManager* CampaignLaunchNeighbours::office() const {
    // isLoaded is asked first because get would load a missing office, and the launch must not
    // bring back one that has been unloaded.
    if (!m_context.screens || !m_context.screens->isLoaded<QELCampaignManager>()) return nullptr;
    return &m_context.screens->get<QELCampaignManager>();
}

void CampaignLaunchNeighbours::GoCFS3_Click() { qel::GoCFS3_Click(m_context, *this, m_steps); }

void CampaignLaunchNeighbours::setPicture1Visible(bool visible) {
    if (auto* o = office()) o->setPicture1Visible(visible);
}

void CampaignLaunchNeighbours::setPointer(OfficePointer pointer) {
    if (auto* o = office()) o->setPointer(pointer);
}

// A missing office reads as a disabled label.
bool CampaignLaunchNeighbours::isLabelEnabled(OfficeLabel label) const {
    auto* o = office();
    return o && o->label(label)->isEnabled();
}

void CampaignLaunchNeighbours::setLabelEnabled(OfficeLabel label, bool enabled) {
    if (auto* o = office()) o->setLabelEnabled(label, enabled);
}

void CampaignLaunchNeighbours::setLabelVisible(OfficeLabel label, bool visible) {
    if (auto* o = office()) o->setLabelVisible(label, visible);
}

// Only direct children are hidden. Controls nested inside them disappear with their parent but
// keep their own visibility setting, so they return when the parent is shown.
void CampaignLaunchNeighbours::hideAllControls() {
    if (auto* o = office())
        for (QWidget* control : o->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) control->hide();
}

bool CampaignLaunchNeighbours::isClockRunning() const {
    auto* o = office();
    return o && o->isClockRunning();
}

void CampaignLaunchNeighbours::setClockRunning(bool running) {
    if (auto* o = office()) o->setClockRunning(running);
}

bool CampaignLaunchNeighbours::isMusicTimerRunning() const {
    if (!m_context.screens || !m_context.screens->isLoaded<QELMenuScreen>()) return false;
    return m_context.screens->get<QELMenuScreen>().MusicTimer->isActive();
}

// start takes no argument, so the timer keeps the interval it already has; starting it while it
// runs begins that interval anew.
void CampaignLaunchNeighbours::setMusicTimerRunning(bool running) {
    if (!m_context.screens || !m_context.screens->isLoaded<QELMenuScreen>()) return;
    QTimer* timer = m_context.screens->get<QELMenuScreen>().MusicTimer;
    if (running)
        timer->start();
    else
        timer->stop();
}

void CampaignLaunchNeighbours::unloadInformationPage() {
    if (m_context.screens) m_context.screens->unload<QELMissionDebrief>();
}

// Nothing is returned here, so a missing office is reported through the shared error flag.
void CampaignLaunchNeighbours::DataRefresh() {
    if (auto* o = office())
        o->DataRefresh();
    else
        m_context.state.GDataFileError = true;
}

void CampaignLaunchNeighbours::Exits_Click() {
    if (auto* o = office()) o->Exits_Click();
}

// A missing office counts as settings not saved.
bool CampaignLaunchNeighbours::CM_SaveSettings() {
    auto* o = office();
    return o && o->CM_SaveSettings();
}

void CampaignLaunchNeighbours::CheckNews() {
    if (auto* o = office()) o->CheckNews();
}

void CampaignLaunchNeighbours::DisplayNews() {
    if (auto* o = office()) o->DisplayNews();
}

void CampaignLaunchNeighbours::unloadBriefing() {
    // The room's record outlives its window, so the mission stays ready.
    if (m_context.screens) m_context.screens->unload<QELMissionBrief>();
}

} // namespace qel
