#pragma once
// The optional skins of a quick flight: the player's and the enemy's skin
// lists of a quick-combat screen, the copy of the chosen skins over the
// textures of the variants about to be flown, and their restore afterwards.
//
// Each quick-combat screen owns one QuickFlightSkins for as long as it is
// loaded, made for its QuickFlightScreen: the main menu's screen (Missions)
// refills a list only when its aircraft changed, skips the enemy copy of a
// free flight and spells the enemy's textures as the player's; CFS3's own
// quick combat (QuickCombat) refills every time.
//
// Who calls what:
// - the screen: the two fills when it is prepared and when an aircraft (or,
//   for the enemy list, the enemy nation or the flight type) changes, after
//   reading that aircraft's record; `pick` when the player picks an item.
// - the launch: CopyPlayerSkin then CopyEnemySkin once before the flight;
//   after it (and when it skipped the flight for a missing pilot)
//   RestoreSkins, the player's record read again, then FillEnemySkinList and
//   FillPlayerSkinList. RestoreSkins clears the flags itself; a flag it left
//   set names a texture that still wears a skin, so the launch leaves it.
// The flags GPlayerSkinSwapped and GEnemySkinSwapped and the paths they
// restore live in the shared state (shell/swapped_skins.h), so a skin left on
// by a launch that stopped comes off when the main menu next opens a screen.

#include "data/list_sink.h"
#include "data/quick_flight_screen.h"
#include "shell/swapped_skins.h"

#include <string>
#include <string_view>
#include <vector>

namespace qel {

struct AppContext;

inline constexpr std::string_view SKIN_ITEM_DEFAULT = "Default Skin";

// What a skin list holds and shows.
struct QuickSkinList {
    std::vector<std::string> items;  // the listed skin file names in listing order, then "Default Skin"
    // "None Available - Only Default" (nothing listed), "Default....More to
    // Select" (skins listed, none chosen), or the item picked.
    std::string text;
};

class QuickFlightSkins {
public:
    QuickFlightSkins(AppContext& ctx, QuickFlightScreen screen);

    // The combo box that shows a list; every change is mirrored into it.
    // Without one (tests, or before the screen has built its controls) the
    // lists are kept here alone.
    void attach(SkinSide side, ListSink* list);

    // Refills the player's list for GQCPlayerAircraft, or the enemy's for
    // GQCEnemyAircraft. `aircraftListText` is the text of the screen's
    // aircraft list for that side; on Missions a text equal to the last one
    // filled for leaves the list as it is. A skins folder that cannot be read
    // shows its message box and leaves the list empty.
    void FillPlayerSkinList(std::string_view aircraftListText = {});
    void FillEnemySkinList(std::string_view aircraftListText = {});

    // The player picked `item`: taken only when it is one of the list's
    // items, so that no typed name reaches a path. False leaves the text as
    // it was, for the screen to show again.
    bool pick(SkinSide side, std::string_view item);

    const QuickSkinList& list(SkinSide side) const;

    // Copy the list's choice over the texture of GQCPlayerModel or
    // GQCEnemyModel: "Default....More to Select" and "Default Skin" copy the
    // variant's own texture back, "None Available - Only Default" copies
    // nothing. The variant's texture is kept once as "default_t.dds" first.
    // A failure shows "Error Copying Selected QC ... skin: " with the source
    // and leaves the side's flag as it was. `nationsListText` is what the
    // enemy nations list shows: on Missions "None" (a free flight) copies no
    // enemy skin.
    void CopyPlayerSkin();
    void CopyEnemySkin(std::string_view nationsListText = {});

    // Takes both skins off again (shell/swapped_skins.h).
    void RestoreSkins();

    // The launch of Missions keeps the aircraft list texts it starts with,
    // so that the refills after the flight keep the lists and their choices.
    void rememberAircraft(std::string_view playerListText, std::string_view enemyListText);

private:
    struct Side {
        QuickSkinList list;
        ListSink* sink = nullptr;
        std::string filledFor;  // Missions: the aircraft list text last filled for
    };

    void fill(SkinSide side, std::string_view aircraftListText);
    void copy(SkinSide side);
    void setText(Side& side, std::string_view text);
    Side& sideOf(SkinSide side) { return side == SkinSide::Player ? m_player : m_enemy; }

    AppContext& m_ctx;
    QuickFlightScreen m_screen;
    Side m_player;
    Side m_enemy;
};

} // namespace qel
