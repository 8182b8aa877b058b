/*
 * Fits screens designed at a fixed size to the display. scaleScreenAtLoad works out the factors
 * from the screen's current width and StretchForm applies them to the controls, their fonts and
 * the screen itself; the other functions limit the height, centre the screen and record the
 * display size.
 */
#include "Screenstretch.h"

#include "state/shared_state.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace qel {

namespace {

QRect toQRect(const ControlRect& r) { return QRect(r.left, r.top, r.width, r.height); }
ControlRect fromQRect(const QRect& r) { return {r.x(), r.y(), r.width(), r.height()}; }

void scaleFont(QWidget& control, float f) {
    // A control without a font of its own inherits its parent's, which has been scaled already if
    // it needed it.
    if (!control.testAttribute(Qt::WA_SetFont)) return;
    QFont font = control.font();
    if (font.pixelSize() > 0)
        font.setPixelSize(qMax(1, qRound(font.pixelSize() * f)));
    else if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * f);
    control.setFont(font);
}

} // namespace

void StretchForm(float x, float y, QWidget& screen, const DisplayState& display) {
    const float f = fontFactor(x, y);
    // Depth first, parents before their children: the screen's own order of its controls.
    const QList<QWidget*> controls = screen.findChildren<QWidget*>();
    for (QWidget* control : controls) {
        // Windows among the children are skipped, as their positions are not relative to this
        // screen.
        if (control->isWindow()) continue;
        bool isCombo = qobject_cast<QComboBox*>(control) != nullptr;
        control->setGeometry(toQRect(stretchRect(fromQRect(control->geometry()), x, y, isCombo)));
        scaleFont(*control, f);
        // The window system gives a combo box the height its font needs, so a
        // grown font never loses the descenders of its items.
        if (isCombo && control->height() < control->sizeHint().height())
            control->resize(control->width(), control->sizeHint().height());
    }
    if (display.GStretchForm) screen.setGeometry(toQRect(stretchRect(fromQRect(screen.geometry()), x, y)));
}

ScaleFactors scaleScreenAtLoad(QWidget& screen, SharedState& state, const ScreenScaleRule& rule) {
    // Must be set before StretchForm, which otherwise scales the controls but not the screen
    // around them.
    state.GStretchForm = true;
    state.GResizeArmed = false;
    // Device-independent pixels: see the note on units in form_scaling.h.
    ScaleFactors f = screenScaleFactors(state, screen.width(), rule);
    StretchForm(f.x, f.y, screen, state);
    return f;
}

void keepToDisplayHeight(QWidget& screen, const DisplayState& display) {
    // A height of zero or less sets no limit. The controls are not rescaled: a screen 787 high on
    // a 768 display loses its bottom 19 rows.
    if (display.GScreenHeight > 0 && screen.height() > display.GScreenHeight)
        screen.resize(screen.width(), display.GScreenHeight);
}

void fixDisplaySize(DisplayState& display) {
    QScreen* primary = QGuiApplication::primaryScreen();
    if (!primary) return;
    QSize size = primary->geometry().size();
    applyDisplaySizeRule(display, size.width(), size.height());
}

void centreOnScreen(QWidget& screen) {
    QScreen* primary = QGuiApplication::primaryScreen();
    if (!primary) return;
    QRect area = primary->geometry();
    // The display's own origin is added because it need not be zero. A 1024-wide screen on a
    // 1920-wide display starts 448 in.
    screen.move(area.x() + (area.width() - screen.width()) / 2, area.y() + (area.height() - screen.height()) / 2);
}

} // namespace qel
