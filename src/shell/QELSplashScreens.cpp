/*
 * Shows the splash picture as a screen of its own, fitted to the display as it loads.
 */
#include "QELSplashScreens.h"

#include "PageWidgets.h"
#include "PanelArt.h"
#include "Screenstretch.h"
#include "state/shared_state.h"

namespace qel {

namespace {
const QSize DESIGN{1024, 787};
}

QELSplashScreens::QELSplashScreens(AppContext& context) : DialogScreen(context, "QELSplashScreens", DESIGN) {
    OpeningSplash1 = new PictureBox(this);
    OpeningSplash1->setObjectName(QStringLiteral("OpeningSplash1"));
    OpeningSplash1->setGeometry(QRect(QPoint(0, 0), DESIGN));
    OpeningSplash1->setArt(DESIGN, [](QPainter& p) { art::splashPicture(p, DESIGN); });
    Image1 = OpeningSplash1;
}

void QELSplashScreens::Form_Load() {
    scaleAtLoad();
    // Limits the scaled height, so it follows the scaling; centring comes last because it needs
    // the final size.
    keepToDisplayHeight(*this, m_context.state);
    centreOnScreen(*this);
}

} // namespace qel
