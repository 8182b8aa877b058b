#pragma once
// What the enlistment's logic asks of its screen, QELAddPilot. The Qt screen
// implements it; tests record it. The squadron history writes its choice
// back through the same calls.

#include "shell/form_scaling.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace qel {

class ListSink;

enum class AddPilotControl {
    NationsList, CurrentNationHeading, NationRoundel, ServiceList, CurrentSquadronHeading, Pilot,
    SelectASquad, DOE, StartSeason, HideData, SquadronStatus, SquadronDescription, RegionOfOps,
    AirfieldName, AircraftName, SquadAces, SquadronEmblem, RankList, PlayerRank, PlayerFirstName,
    PlayerLastName, Biography, AddPilot, AircraftStats, RefineDates, Exits, CurrentSquadron, Year,
    Month, SquadHistory,
};

// The five label buttons of the hover family, in the order of their table.
enum class AddPilotButton { Exits, AddPilot, AircraftStats, RefineDates, SelectASquad };

// A colour as the window system takes it: 0x00BBGGRR.
using AddPilotColour = std::uint32_t;
inline constexpr AddPilotColour ADD_PILOT_LABEL_NORMAL = 0x0080C7E1;  // RGB(225, 199, 128)
inline constexpr AddPilotColour ADD_PILOT_LABEL_HOVER = 0x00D0E9EC;   // RGB(236, 233, 208)
inline constexpr AddPilotColour ADD_PILOT_TEXT = 0x00E1EFF4;          // RGB(244, 239, 225)
inline constexpr AddPilotColour ADD_PILOT_UNAVAILABLE = 0x000000C0;   // RGB(192, 0, 0)

// While a handler works the pointer is the hourglass; afterwards the no-drop shape.
enum class AddPilotPointer { Hourglass, NoDrop };

class AddPilotView {
public:
    virtual ~AddPilotView() = default;

    // The screen's width in pixels before any scaling.
    virtual double innerWidthPx() const = 0;
    // Scales every control and the screen; with `narrow1610` the roundel and
    // the emblem keep 0.83 of their width and move 280 twips right.
    virtual void applyLayout(const ScaleFactors& factors, bool narrow1610) = 0;

    // The caption of a label, the text of a box, or the text shown by a combo box.
    virtual void setText(AddPilotControl control, std::string_view text) = 0;
    virtual std::string text(AddPilotControl control) const = 0;
    virtual void setVisible(AddPilotControl control, bool visible) = 0;
    virtual void setEnabled(AddPilotControl control, bool enabled) = 0;
    virtual void setTextColour(AddPilotControl control, AddPilotColour colour) = 0;
    // The items of NationsList, ServiceList or RankList.
    virtual ListSink& list(AddPilotControl control) = 0;
    // Loads a picture into NationRoundel or SquadronEmblem; false (the
    // picture kept) when the file is no picture.
    virtual bool showPicture(AddPilotControl control, const std::string& path) = 0;
    virtual void setPointer(AddPilotPointer pointer) = 0;

    // The screen comes back, or goes, while the squadron history is up.
    virtual void showScreen() = 0;
    virtual void hideScreen() = 0;
    // Leaving: the main menu comes up, the information page and the Pilot
    // Dossiers screen go, and this screen unloads once the handler returns.
    virtual void showMainMenu() = 0;
    virtual void unloadInformationPage() = 0;
    virtual void unloadScreen() = 0;
};

} // namespace qel
