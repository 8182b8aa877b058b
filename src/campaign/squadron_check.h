#pragma once
// The squadron's posting for today, checked before a campaign mission is
// built. On the last day of a posting the squadron moves: its mission is a
// transfer flight to the next posting's field, or, for a British squadron
// posted to England, a journey home that the time advance completes.

#include <string>

namespace qel {

struct AppContext;
struct MissionBriefState;

// Finds the first posting of GPlayerSquadron's history that ends after
// today. When its field is not GHomeFieldKey it reads the field into the
// brief's new-field values, sets GTransferFlight or GMovedToEngland and shows
// the transfer page, returning once the page is closed. Failures are shown
// in message boxes and set GMissionCreationError.
void SquadronCheck(AppContext& ctx, MissionBriefState& brief);

// The transfer page's text for the posting at `fieldName`.
std::string transferPageText(const std::string& nation, const std::string& fieldName, bool movedToEngland,
                             bool newPeriodImminent);

} // namespace qel
