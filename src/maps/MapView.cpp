/*
 * Shows a window of a period map that the player can zoom, pan, drag and centre. The zoom, pan and
 * centre handlers change numbers in m_view, and redraw turns them into a picture: UpdateMapView
 * refills m_surface from one of two loaded pictures, the overlay paints on it, and
 * RefreshMapPicture copies it to the visible widget. loadView must run before any drawing, since
 * it sets m_view and creates the surface; the constructor does so once. Several members share
 * their name with a free function in qel, so those calls carry the qel:: prefix to get past the
 * member.
 */
#include "maps/MapView.h"

#include "data/map_room_load.h"
#include "maps/HomeDromePainter.h"
#include "maps/map_room.h"

#include "platform/ui.h"
#include "platform/win_path.h"
#include "shell/PageWidgets.h"
#include "state/app_context.h"
#include "state/shared_state.h"

#include <QCheckBox>
#include <QCursor>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

#include <algorithm>
#include <cmath>

namespace qel {

namespace {

// Below the map picture, in design pixels: the pan buttons, then the labels.
constexpr int CONTROL_GAP = 6;
constexpr int CONTROL_HEIGHT = 24;
constexpr int PAN_BUTTON_WIDTH = 30;
constexpr int LABEL_WIDTH = 80;
constexpr int ZOOM_LABEL_WIDTH = 140;

// Indexes 0 to 3 are up, right, down and left. The same index picks the button in m_pan and is
// handed to panButton, so the order must agree everywhere.
const std::array<const char*, 4> PAN_CAPTIONS{"/\\", ">", "\\/", "<"};

// Writes to `into` only once the file has loaded, so a failed load leaves the former picture in
// place.
bool loadPicture(QImage& into, const std::string& path) {
    QImage image;
    if (!image.load(QString::fromStdString(WinPath::native(path).string()))) return false;
    into = image.convertToFormat(QImage::Format_RGB32);
    return true;
}

// Stretches the square (x, y, side) of `source` onto (0, 0, width, height) of
// `target`. Only the part of the square inside the source is copied; the rest
// keeps the colour the target was filled with.
void stretchSquare(QImage& target, const QImage& source, int x, int y, int side, int width, int height, bool smooth) {
    // A side of 0 would divide by zero below, and a null source has nothing to copy.
    if (source.isNull() || side <= 0) return;
    const QRect inside = QRect(x, y, side, side) & source.rect();
    if (inside.isEmpty()) return;
    const double fx = static_cast<double>(width) / side;
    const double fy = static_cast<double>(height) / side;
    // The edges are rounded, not the size, so a square wholly inside the source fills the target
    // exactly. With x = -20, side 100 and width 600, fx is 6: the source's column 0 lands at 120,
    // and the 120 pixels before it keep the fill.
    const int left = static_cast<int>(std::lround((inside.left() - x) * fx));
    const int top = static_cast<int>(std::lround((inside.top() - y) * fy));
    // QRect::right() is the last column inside the rectangle, so 1 is added to get the edge just
    // past it.
    const int right = static_cast<int>(std::lround((inside.right() + 1 - x) * fx));
    const int bottom = static_cast<int>(std::lround((inside.bottom() + 1 - y) * fy));
    if (right <= left || bottom <= top) return;
    const QImage part = source.copy(inside).scaled(right - left, bottom - top, Qt::IgnoreAspectRatio,
                                                  smooth ? Qt::SmoothTransformation : Qt::FastTransformation);
    QPainter painter(&target);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(left, top, part);
}

} // namespace

// The attribute tells Qt not to erase the widget before painting, so paintEvent has to cover every
// pixel itself; that is why it fills the whole rectangle before drawing the image.
MapPicture::MapPicture(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }

// Takes the place of QWidget::show() for callers holding a MapPicture pointer; showing the widget
// itself needs a QWidget pointer, as in placeControlsOn. update() only schedules the repaint,
// which happens back in the event loop.
void MapPicture::show(const QImage& image) {
    m_image = image;
    update();
}

void MapPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), MapView::offMapColour());
    painter.drawImage(0, 0, m_image);
}

// Accepting the press keeps it from passing on to the parent. Qt then sends the release here even
// if the pointer has left the picture, so a drag also ends outside it.
void MapPicture::mousePressEvent(QMouseEvent* event) {
    event->accept();
    emit mouseDown(event->button());
}

void MapPicture::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    emit mouseUp(event->button());
}

MapView::MapView(AppContext& context, MapScreen screen, QWidget* parent)
    : QWidget(parent), m_context(context), m_variant(mapViewVariant(screen)),
      m_cursor([] { return QCursor::pos(); }) {
    // The overlay ignores its arguments because PlotHomeDrome draws on m_surface and m_view
    // directly, the same objects redraw passes in. The briefing starts with no overlay, which
    // redraw skips, until its screen calls setOverlay.
    if (m_variant.screen != MapScreen::Briefing)
        m_overlay = [this](QImage&, const MapViewState&) { return PlotHomeDrome(); };
    createLayout();
    connectSignals();
}

QColor MapView::offMapColour() { return QColor(58, 64, 72); }

void MapView::createLayout() {
    // The screens lay the view on their own backgrounds; alone it stands on a dark panel.
    setAutoFillBackground(true);
    QPalette panel = palette();
    panel.setColor(QPalette::Window, QColor(40, 36, 30));
    setPalette(panel);
    m_picture = new MapPicture(this);
    for (int i = 0; i < 4; ++i) m_pan[i] = new QPushButton(QString::fromLatin1(PAN_CAPTIONS[i]), this);
    auto label = [this](const char* caption) {
        auto* button = new LabelButton(QString::fromLatin1(caption), this);
        button->setTextColour(PROMPT_GOLD);
        return button;
    };
    m_zoomIn = label("Zoom In");
    m_zoomOut = label("Zoom Out");
    m_zoomMax = label("Zoom Max");
    m_zoomMin = label("Zoom Min");
    m_centre = label(m_variant.screen == MapScreen::Replay ? "Centre To Event" : "Centre");
    m_currentZoom = new QLabel(QStringLiteral("Current Zoom : 99"), this);
    m_currentZoom->setVisible(m_variant.showsZoom);
    m_smooth = new QCheckBox(QStringLiteral("Smooth Image"), this);
    m_smooth->setChecked(true);
    m_smooth->hide();
    m_drag.setInterval(m_variant.dragIntervalMs);
    // Gives the new widgets a first geometry and the view a surface; a screen's load calls
    // loadView again with its real inner width.
    loadView(0);
}

void MapView::connectSignals() {
    connect(m_picture, &MapPicture::mouseDown, this, &MapView::MapPicture_MouseDown);
    connect(m_picture, &MapPicture::mouseUp, this, &MapView::MapPicture_MouseUp);
    connect(&m_drag, &QTimer::timeout, this, &MapView::tmrDrag_Timer);
    for (int i = 0; i < 4; ++i) connect(m_pan[i], &QPushButton::clicked, this, [this, i] { cmdPan_Click(i); });
    connect(m_zoomIn, &LabelButton::clicked, this, &MapView::ZoomIn_Click);
    connect(m_zoomOut, &LabelButton::clicked, this, &MapView::ZoomOut_Click);
    connect(m_zoomMax, &LabelButton::clicked, this, &MapView::ZoomMax_Click);
    connect(m_zoomMin, &LabelButton::clicked, this, &MapView::ZoomMin_Click);
    connect(m_centre, &LabelButton::clicked, this, &MapView::Centre_Click);
    connect(m_smooth, &QCheckBox::clicked, this, &MapView::chkHigh_Click);
}

// Replaces m_view whole, so the current zoom and pan are lost, and starts an empty surface. The
// loaded pictures, the home field and the overlay stay as they were.
void MapView::loadView(int innerWidth) {
    const SharedState& s = m_context.state;
    m_view = loadViewState(m_variant, s.GScreenWidth, s.GScreenHeight, innerWidth);
    m_drag.stop();
    m_drag.setInterval(m_variant.dragIntervalMs);
    m_smooth->setChecked(true);
    m_smoothPicture = true;

    const double sx = m_view.MapScaleX, sy = m_view.MapScaleY;
    m_surface = QImage(surfaceExtent(SURFACE_DESIGN_WIDTH, m_view.MapScaleX),
                       surfaceExtent(SURFACE_DESIGN_HEIGHT, m_view.MapScaleY), QImage::Format_RGB32);
    m_surface.fill(offMapColour());
    // Once the controls stand on another screen, that screen places and scales them. Laying them
    // out here would undo its work.
    if (m_placedOnScreen) return;
    const int pictureW = static_cast<int>(std::lround(m_variant.pictureWidth * sx));
    const int pictureH = static_cast<int>(std::lround(m_variant.pictureHeight * sy));
    m_picture->setGeometry(0, 0, pictureW, pictureH);
    int x = 0;
    const int y = pictureH + static_cast<int>(std::lround(CONTROL_GAP * sy));
    const int h = static_cast<int>(std::lround(CONTROL_HEIGHT * sy));
    // The strip is laid out from left to right with x as the running edge. At scale 1 the pan
    // buttons end at 120, Zoom In spans 132 to 212, Centre spans 500 to 640, and the zoom text
    // starts at 640.
    for (QPushButton* pan : m_pan) {
        pan->setGeometry(x, y, static_cast<int>(std::lround(PAN_BUTTON_WIDTH * sx)), h);
        x += pan->width();
    }
    for (LabelButton* button : {m_zoomIn, m_zoomOut, m_zoomMax, m_zoomMin, m_centre}) {
        x += static_cast<int>(std::lround(CONTROL_GAP * 2 * sx));
        const int w = static_cast<int>(std::lround((button == m_centre ? ZOOM_LABEL_WIDTH : LABEL_WIDTH) * sx));
        button->setGeometry(x, y, w, h);
        x += w;
    }
    m_currentZoom->setGeometry(x, y, static_cast<int>(std::lround(ZOOM_LABEL_WIDTH * sx)), h);
    resize(pictureW, y + h);
}

void MapView::placeControlsOn(QWidget& screen, const MapControlPlaces& places) {
    // Changing a widget's parent hides it in Qt, so each control must be shown again. The new
    // parent also owns it from here on, while the view keeps its pointers and signal connections.
    auto place = [&screen](QWidget* control, const QRect& at) {
        control->setParent(&screen);
        control->setGeometry(at);
        control->show();
    };
    place(m_picture, places.picture);
    for (int i = 0; i < 4; ++i) place(m_pan[i], places.pan[i]);
    place(m_zoomIn, places.zoomIn);
    place(m_zoomOut, places.zoomOut);
    place(m_zoomMax, places.zoomMax);
    place(m_zoomMin, places.zoomMin);
    place(m_centre, places.centre);
    m_placedOnScreen = true;
    setAutoFillBackground(false);
    setGeometry(0, 0, 0, 0);
    hide();
}

// The view's own procedures as the one map-room load calls them.
class MapView::RoomSteps : public MapRoomSteps {
public:
    explicit RoomSteps(MapView& view) : m_view(view) {}
    void SelectPeriodMap() override { m_view.SelectPeriodMap(); }
    void UpdateMapView() override { m_view.UpdateMapView(); }
    void LoadMapPictures() override { m_view.LoadMapPictures(); }
    void ReadHomeFieldData() override { m_view.ReadHomeFieldData(); }
    void HomeFieldMapPosition() override { m_view.HomeFieldMapPosition(); }
    void centreOnHomeField() override { m_view.centreOnHomeField(); }
    // The member of this name only returns a failure's text, so the box is shown here, just as
    // redraw does for its overlay.
    void PlotHomeDrome() override {
        if (auto failure = m_view.PlotHomeDrome()) m_view.showOverlayFailure(*failure);
    }
    void RefreshMapPicture() override { m_view.RefreshMapPicture(); }
    void Centre_Click() override { m_view.Centre_Click(); }

private:
    MapView& m_view;
};

// The steps object and the stop test live on this stack frame, so both serve only for the length
// of the call.
bool MapView::loadMapRoom() {
    SharedState& s = m_context.state;
    RoomSteps steps(*this);
    // The squadron history ends its load on a data fault; the other rooms go on.
    const auto stopped = [&] { return m_variant.mapErrorSetsDataFlag && s.GDataFileError; };
    return qel::loadMapRoom(steps, MapRoomLoad{{}, {}, stopped});
}

void MapView::UpdateMapView() {
    const MapViewBlit blit = qel::UpdateMapView(m_view);
    // The fill comes first because stretchSquare leaves untouched whatever lies beyond the map's
    // edge; without it, the last window's pixels would remain there.
    m_surface.fill(offMapColour());
    const QImage& source = blit.zoomPicture ? m_zoomMap : m_mapImage;
    stretchSquare(m_surface, source, blit.sourceX, blit.sourceY, blit.sourceSide, blit.surfaceWidth,
                  blit.surfaceHeight, m_variant.smoothSurface);
    if (m_variant.showsZoom) m_currentZoom->setText(QStringLiteral("Current Zoom : %1").arg(m_view.MapZoom));
}

void MapView::RefreshMapPicture() {
    const int width = surfaceExtent(SURFACE_SIDE, m_view.MapScaleX);
    const int height = surfaceExtent(SURFACE_SIDE, m_view.MapScaleY);
    // Works on a copy, so the enlargement below never reaches m_surface, and the picture can be
    // made again from the same surface.
    QImage copy = m_surface.copy(0, 0, width, height);
    if (m_view.surfaceSide != SURFACE_SIDE) {
        // The replay enlarges the surface's 1020-square to its own side.
        copy = copy.scaled(surfaceExtent(m_view.surfaceSide, m_view.MapScaleX),
                           surfaceExtent(m_view.surfaceSide, m_view.MapScaleY), Qt::IgnoreAspectRatio,
                           m_smoothPicture ? Qt::SmoothTransformation : Qt::FastTransformation);
    }
    m_picture->show(copy);
}

void MapView::LoadMapPictures() {
    SharedState& s = m_context.state;
    const std::string mapPath = mapPicturePath(s, m_variant, m_periodMapPath);
    // The message names the path the procedure built itself: the battle map's
    // or the zoom picture's, not a period map handed to it.
    const bool builtPath = m_variant.screen == MapScreen::IntelRoom && s.GBattleOn;
    std::string failedPath;
    // The zoom picture is tried only after the map has loaded, so at most one message appears.
    // After a failure the view goes on with whatever pictures it held before.
    bool failed = !loadPicture(m_mapImage, mapPath);
    if (failed) {
        failedPath = builtPath ? mapPath : std::string();
    } else {
        const std::string zoomPath = zoomPicturePath(s);
        failed = !loadPicture(m_zoomMap, zoomPath);
        failedPath = zoomPath;
    }
    if (!failed) return;
    // This flag is what the stop test in loadMapRoom reads.
    if (m_variant.mapErrorSetsDataFlag) s.GDataFileError = true;
    m_context.ui.messageBox(std::string(m_variant.mapErrorText) + failedPath, BoxButtons::Ok, BoxIcon::Critical);
}

void MapView::CheckPan() { qel::CheckPan(m_view); }

// Stores the path that LoadMapPictures later passes to mapPicturePath, so a change of period shows
// only after the pictures are loaded again.
void MapView::SelectPeriodMap() { qel::SelectPeriodMap(m_context.state, m_periodMapPath); }

void MapView::ReadHomeFieldData() { ReadMapHomeFieldData(m_context); }

bool MapView::HomeFieldMapPosition() {
    auto point = qel::HomeFieldMapPosition(m_context, m_variant, m_view);
    if (point) m_homeField = point;
    return point.has_value();
}

// Without a home field yet, a default MapPoint is used. Only the centre changes; the map moves on
// screen at the next redraw.
void MapView::centreOnHomeField() {
    const MapPoint home = m_homeField.value_or(MapPoint{});
    m_view.MapCentreX = home.x;
    m_view.MapCentreY = home.y;
}

// Must run between UpdateMapView, which wipes the surface, and RefreshMapPicture, which copies it
// to the player.
std::optional<std::string> MapView::PlotHomeDrome() {
    return qel::PlotHomeDrome(m_context, m_variant, m_surface, m_view, m_homeField.value_or(MapPoint{}), m_penWidth);
}

void MapView::redraw() {
    UpdateMapView();
    if (m_overlay) {
        if (auto failure = m_overlay(m_surface, m_view)) showOverlayFailure(*failure);
    }
    RefreshMapPicture();
}

void MapView::showOverlayFailure(const std::string& message) {
    // A failing overlay fails again at every tick: end the drag before the
    // box, so the player sees the message once and is not dragged behind it.
    m_drag.stop();
    m_context.ui.messageBox(message, BoxButtons::Ok, BoxIcon::Critical);
}

// Either hook may be empty and is then skipped. The first runs while m_view still holds the old
// view.
void MapView::setViewChangeHooks(std::function<void()> before, std::function<void()> after) {
    m_beforeChange = std::move(before);
    m_afterChange = std::move(after);
}

void MapView::afterChange() {
    if (m_afterChange) m_afterChange();
}

void MapView::zoomButton(bool (*step)(MapViewState&, const MapViewVariant&)) {
    // The step is tried on a copy. If it reports false, nothing happens at all, not even a hook or
    // a redraw; otherwise the hook can still read the old view before the copy replaces it.
    MapViewState next = m_view;
    if (!step(next, m_variant)) return;
    if (m_beforeChange) m_beforeChange();
    m_view = next;
    if (m_variant.centre == CentreRule::OnEvent) {
        // The replay re-centres on its latest event after every zoom.
        CentreOnEvent();
        afterChange();
    } else {
        redraw();
    }
}

void MapView::ZoomIn_Click() { zoomButton(&zoomIn); }
void MapView::ZoomOut_Click() { zoomButton(&zoomOut); }
void MapView::ZoomMax_Click() { zoomButton(&zoomMax); }
void MapView::ZoomMin_Click() { zoomButton(&zoomMin); }

// The rule of the variant picks the target: the event, the home field projected at the current map
// size, or no point at all, which leaves the choice to centreView.
void MapView::Centre_Click() {
    if (m_variant.centre == CentreRule::OnEvent) {
        CentreOnEvent();
        afterChange();
        return;
    }
    std::optional<MapPoint> home;
    if (m_variant.centre == CentreRule::HomeFieldFraction) {
        MapProjection projection;
        projection.width = m_view.MapWidth;
        projection.height = m_view.MapHeight;
        home = projection.project(m_context.state.GHomeFieldLat, m_context.state.GHomeFieldLon);
    }
    centreView(m_view, m_variant, home);
    redraw();
}

void MapView::CentreOnEvent() {
    centreView(m_view, m_variant, std::nullopt);
    redraw();
}

void MapView::cmdPan_Click(int index) {
    if (m_beforeChange) m_beforeChange();
    panButton(m_view, m_variant, index);
    redraw();
    afterChange();
}

// The left button starts the timer and another button stops it, so pressing the right one during a
// drag ends the drag.
void MapView::MapPicture_MouseDown(Qt::MouseButton button) {
    if (button == Qt::LeftButton)
        m_drag.start();
    else
        m_drag.stop();
}

void MapView::MapPicture_MouseUp(Qt::MouseButton) { m_drag.stop(); }

void MapView::tmrDrag_Timer() {
    const QRect frame(m_picture->mapToGlobal(QPoint(0, 0)), m_picture->size());
    // Guards the divisions below against a picture without size.
    if (frame.width() <= 0 || frame.height() <= 0) return;
    const QPoint cursor = m_cursor();
    // The cursor's place as a fraction of the picture: with the left edge at 100 and a width of
    // 400, a cursor at 300 gives 0.5, and one at 60, outside the picture, gives -0.1. The values
    // are passed on unclamped.
    const double fx = static_cast<double>(cursor.x() - frame.left()) / frame.width();
    const double fy = static_cast<double>(cursor.y() - frame.top()) / frame.height();
    dragTick(m_view, fx, fy);
    redraw();
    afterChange();
}

// Smoothing here concerns only the enlargement in RefreshMapPicture, so the surface need not be
// drawn again.
void MapView::chkHigh_Click() {
    m_smoothPicture = m_smooth->isChecked();
    RefreshMapPicture();
}

} // namespace qel
