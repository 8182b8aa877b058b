#pragma once
// The enlistment's neighbours with its two screens in the build: the
// squadron history is shown from the registry, and its Done writes into the
// enlistment screen, loaded when it is not. The rest as UnbuiltEnlistNeighbours.

#include "app/unbuilt_enlist_neighbours.h"

namespace qel {

class EnlistScreenNeighbours : public UnbuiltEnlistNeighbours {
public:
    using UnbuiltEnlistNeighbours::UnbuiltEnlistNeighbours;

    bool ShowSquadHistory() override;
    EnlistmentChoiceView* enlistmentScreen() override;
};

} // namespace qel
