/*
 * Lays out the small one-button message on MessageDialog; losing activation records a yes before
 * the dialog unloads itself.
 */
#include "QELMessage.h"

#include "state/shared_state.h"

namespace qel {

QELMessage::QELMessage(AppContext& context)
    : MessageDialog(context, "QELMessage",
                    {QSize(669, 114), QRect(104, 5, 486, 92), 11.25, QRect(584, 59, 60, 39), QRect(582, 58, 62, 42)}) {}

void QELMessage::Form_Deactivate() {
    m_context.state.GResponseYes = true;
    unloadSelf(this);
}

} // namespace qel
