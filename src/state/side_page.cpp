/*
 * Fills an information page from the caller's texts and the active pilot's nation, shows it and
 * hands its answer straight back to the caller.
 */
#include "state/side_page.h"

#include "platform/ui.h"
#include "state/app_context.h"
#include "state/shared_state.h"

namespace qel {

PageAnswer showSidePage(AppContext& ctx, std::string_view english, std::string_view german,
                        std::string_view picture, std::string text) {
    SharedState& s = ctx.state;
    // Every nation but "Germany", an empty one included, takes the English heading and the plain
    // picture.
    const bool isGerman = s.GPlayerNation == "Germany";
    InformationPage page;
    page.mode = PageMode::Picture;
    s.GPageTitle = std::string(isGerman ? german : english);
    page.heading = s.GPageTitle;
    page.text1 = std::move(text);
    page.picture = std::string(picture) + (isGerman ? "G" : "");
    s.GPageClosed = false;
    return ctx.ui.informationPage(page);
}

} // namespace qel
