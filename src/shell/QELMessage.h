#pragma once
// The one-button message and its taller version.

#include "MessageDialog.h"

namespace qel {

class QELMessage : public MessageDialog {
    Q_OBJECT
public:
    explicit QELMessage(AppContext& context);
    // A message walked away from counts as read.
    void Form_Deactivate() override;
};

class QELMessageLarge : public MessageDialog {
    Q_OBJECT
public:
    explicit QELMessageLarge(AppContext& context);
    void Form_Deactivate() override;
};

} // namespace qel
