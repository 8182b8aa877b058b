#pragma once
// The enlistment joined to the staging: the aircraft check is the staging's
// own. What is not built is UnbuiltEnlistNeighbours'.

#include "app/unbuilt_enlist_neighbours.h"

namespace qel {

class EnlistStagingNeighbours : public UnbuiltEnlistNeighbours {
public:
    using UnbuiltEnlistNeighbours::UnbuiltEnlistNeighbours;

    // The staging's check of the variant's certificate.
    void QELCraftCertify(std::string& variant) override;
};

} // namespace qel
