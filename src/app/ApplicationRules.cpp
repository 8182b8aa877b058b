/*
 * Sets application-wide Qt state: a name, and no automatic quit.
 */
#include "app/ApplicationRules.h"

#include <QApplication>

namespace qel {

void applyApplicationRules(QApplication& app) {
    QApplication::setApplicationName(QStringLiteral("Qelvane"));
    app.setQuitOnLastWindowClosed(false);
}

} // namespace qel
