#pragma once
// The claim form as the debrief reaches it: through the screen registry, so
// that a form unloaded by its own Done is never touched again.

#include "launch/debrief.h"

namespace qel {

struct AppContext;

class ClaimFormScreens : public ClaimFormHost {
public:
    explicit ClaimFormScreens(AppContext& context) : m_context(context) {}

    void unloadClaimForm() override;
    void showClaimForm(std::string_view nation, int rows, int balloons) override;
    bool isClaimFormLoaded() const override;

private:
    AppContext& m_context;
};

} // namespace qel
