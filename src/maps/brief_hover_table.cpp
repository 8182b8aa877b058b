/*
 * Scans BRIEF_HOVER in order; Other has no row and gives null.
 */
#include "maps/brief_hover_table.h"

namespace qel {

const BriefHoverRow* briefHoverRow(BriefHoverArea area) {
    for (const BriefHoverRow& row : BRIEF_HOVER)
        if (row.over == area) return &row;
    return nullptr;
}

} // namespace qel
