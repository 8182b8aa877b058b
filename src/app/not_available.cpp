/*
 * Words and shows the message for an absent part; `what` brings its own verb, as in "The aircraft
 * data sheet is".
 */
#include "app/not_available.h"

#include "platform/ui.h"
#include "state/app_context.h"

namespace qel {

std::string notAvailableText(std::string_view what) {
    return std::string(what) + " not available yet in this version of Qelvane.";
}

bool tellNotAvailable(AppContext& context, std::string_view what) {
    context.ui.message(notAvailableText(what));
    return false;
}

} // namespace qel
