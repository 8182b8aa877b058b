#pragma once
// The Workshops screen's commands that repair a broken set-up: CFS3's
// graphics configurator, the check of CFS3's per-user folder, the reset of
// every setting, the installation run again, the reset of CFS3's per-user
// files and the deletion of every pilot. The four that change files ask
// first; "No" changes nothing.

namespace qel {

struct AppContext;
class InstallationNeighbours;

class WorkshopsCommands {
public:
    WorkshopsCommands(AppContext& context, InstallationNeighbours& neighbours)
        : m_context(context), m_neighbours(neighbours) {}

    // "Graphics Config": CFS3's configurator, which runs beside the program.
    void ConfigCFS3_Click();
    // The text above it: makes sure CFS3's per-user folder of the add-on
    // exists and says whether it was there.
    void Label23_Click();
    // "Set  to Defaults": every setting reset, the installation without the
    // configurator, and the plain CFS3.exe to patch.
    void Defaults_Click();
    // "Reset/Install QEL": every setting reset and the installation.
    void ManInstall_Click();
    // "Reset 'CFS3' Files": CFS3's per-user files from their pristine copies,
    // the pilots and the terrain caches gone, then the configurator.
    void ResetUisel_Click();
    // "Delete All Pilots".
    void PilotClear_Click();

private:
    bool ask(const char* question);
    // Stores "no pilot, no campaign" at once; false when the store refused.
    bool clearActivePilot();
    void installAgain();

    AppContext& m_context;
    InstallationNeighbours& m_neighbours;
};

} // namespace qel
