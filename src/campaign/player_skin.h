#pragma once
// The player's squadron skin in the campaign: which skin file his aircraft
// wears for the campaign date, copied over the squadron variant's texture
// with the stock texture kept once as "default_t.dds"; and the optional
// skins the office offers him instead.

#include "campaign/skin_lists.h"
#include "data/squadron_period.h"  // skinYear

#include <string>
#include <string_view>

namespace qel {

struct AppContext;

// Sets GSkinYear and copies the chosen or squadron skin over the player
// variant's texture. A failure is logged (and shown with
// GShowNonCriticalErrors) and the stock texture put back; it never stops the
// caller, so no error flag is set.
void SetupPlayerSkin(AppContext& ctx);

// The office's optional-skin list for the player's aircraft, with the saved
// choice shown; warns once when the skins folder cannot be read.
SkinListContents FillPlayerSkinList(AppContext& ctx);

// The player picked `listText` in the list: asks whether it becomes his
// skin, and records it in GPlayerSkinChoice on Yes ("Squad Default" is
// "Spare"). Returns the text the list shows afterwards. Nothing is copied
// until the next refresh.
std::string choosePlayerSkin(AppContext& ctx, std::string_view listText);

} // namespace qel
