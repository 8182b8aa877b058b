#pragma once
// The skins of the squadron's aces, put on right after their flight is
// written, in the manner of the other flights' skins (flight_skins.h): the
// texture as installed kept once as "default_t.dds", and a skin that cannot
// be had logged while the aircraft flies what it has.

#include <string>
#include <string_view>

namespace qel {

struct AppContext;

// The variant folder of the aces' aircraft with the number of each ace
// appended: GSquadAceCraft(1) with its first "_AC1" (any case) made "_AC".
std::string aceVariantBase(std::string_view aceCraft);

// The stem of the texture an ace's skin goes over in the variant's
// "textures" folder: the flights' texture stem, with the ace's number added
// when the variant's stem does not already carry "_AC".
std::string aceTextureStem(std::string_view variant, int ace);

// Each of the GNumAcesOnDuty aces of the player's squadron gets his own
// skin, else his squadron's for his type, else the texture as installed, on
// the variant he flies (the base and his number). Does nothing while
// AceCraftFallback holds: the aces then fly the squadron's own variant.
void InstallFriendlyAceSkin(AppContext& ctx);

} // namespace qel
