#pragma once
// The CFS3 pilot figure a new pilot flies as: one of the three his nation's
// record of "Nations.txt" names, drawn at random among those it really names.

#include <array>
#include <string>
#include <string_view>

namespace qel {

struct AppContext;

// "Null", "NULL" and an empty line name no figure.
bool namesPilotFigure(std::string_view model);

enum class PilotModelPick {
    Drawn,      // GPilotModel holds the figure drawn
    NoFigure,   // GPlayerNation has no record, or its record names no figure
    FileError,  // Nations.txt is damaged; its two boxes have been shown
};

// Draws GPilotModel for GPlayerNation. Only a Drawn pick changes it.
PilotModelPick PickPilotModel(AppContext& ctx);

} // namespace qel
