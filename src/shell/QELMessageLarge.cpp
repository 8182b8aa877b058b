/*
 * Lays out the taller one-button message, with a smaller font and a deeper text area; losing
 * activation answers yes and unloads it.
 */
#include "QELMessage.h"

#include "state/shared_state.h"

namespace qel {

QELMessageLarge::QELMessageLarge(AppContext& context)
    : MessageDialog(context, "QELMessageLarge",
                    {QSize(670, 198), QRect(103, 9, 486, 177), 9.75, QRect(584, 145, 58, 39),
                     QRect(577, 141, 71, 46)}) {}

void QELMessageLarge::Form_Deactivate() {
    m_context.state.GResponseYes = true;
    unloadSelf(this);
}

} // namespace qel
