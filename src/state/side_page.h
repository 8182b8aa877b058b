#pragma once
// An information page with a picture whose heading and picture follow the
// pilot's side: the German heading, and the picture's "G" form, for a German
// pilot. The heading is kept in GPageTitle and GPageClosed is cleared, as
// every page of the program does before it shows.

#include "platform/ui.h"

#include <string>
#include <string_view>

namespace qel {

struct AppContext;

// Returns when the page was closed or has gone.
PageAnswer showSidePage(AppContext& ctx, std::string_view english, std::string_view german,
                        std::string_view picture, std::string text);

} // namespace qel
