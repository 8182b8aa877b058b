#pragma once
// The enlistment screens' neighbours as this build has them: CFS3's aircraft
// check is a stand-in that looks for the variant's folder, the aircraft data
// sheet is not built yet and says so, and there is no enlistment screen yet
// for the squadron history to hand its choice back to.

#include "enlist/enlist_neighbours.h"

namespace qel {

struct AppContext;

class UnbuiltEnlistNeighbours : public EnlistNeighbours {
public:
    explicit UnbuiltEnlistNeighbours(AppContext& context) : m_context(context) {}

    // The variant counts as installed when CFS3's "aircraft\<variant>" folder
    // holds a file: the check of its files against their certificate is the
    // staging's, which is not built yet.
    void QELCraftCertify(std::string& variant) override;
    void Show_Aircraft_Stats(std::string& nation, std::string& craft) override;
    EnlistmentChoiceView* enlistmentScreen() override { return nullptr; }

private:
    AppContext& m_context;
};

} // namespace qel
