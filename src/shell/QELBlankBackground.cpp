#include "QELBlankBackground.h"

#include "Screenstretch.h"
#include "state/shared_state.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

namespace qel {

QELBlankBackground::QELBlankBackground(AppContext& context)
    : DialogScreen(context, "QELBlankBackground", QSize(DESIGN_WIDTH, DESIGN_HEIGHT)) {
    move(0, 0);
}

void QELBlankBackground::Form_Load() {
    m_factors = scaleScreenAtLoad(*this, m_context.state, m_rule);
    // The scaled design can fall short of a spanned desktop's real width;
    // the backdrop must still hide everything behind the splash.
    if (QScreen* primary = QGuiApplication::primaryScreen())
        setGeometry(geometry().united(primary->geometry()));
}

void QELBlankBackground::paintEvent(QPaintEvent*) {
    // The menu-text colour of the standard Windows scheme.
    QPainter(this).fillRect(rect(), Qt::black);
}

} // namespace qel
