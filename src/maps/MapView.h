#pragma once
// The map view of the four map screens: the period map's window stretched
// onto a hidden surface (MapSource), the screen's overlay drawn on it, and
// the surface copied onto the visible map picture in one go, so the player
// never sees a half-drawn map. Zoom labels, pan buttons, a drag with the
// left button held, and Centre; the per-screen differences are the view's
// variant (map_view.h).

#include "data/lat_long_text.h"
#include "maps/map_view.h"

#include <QImage>
#include <QTimer>
#include <QWidget>

#include <array>
#include <functional>
#include <optional>
#include <string>

class QCheckBox;
class QLabel;
class QPushButton;

namespace qel {

struct AppContext;
class LabelButton;

// The visible map picture; its mouse press and release start and stop the drag.
class MapPicture : public QWidget {
    Q_OBJECT
public:
    explicit MapPicture(QWidget* parent);
    void show(const QImage& image);
    const QImage& shown() const { return m_image; }

signals:
    void mouseDown(Qt::MouseButton button);
    void mouseUp(Qt::MouseButton button);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QImage m_image;
};

// Where a screen that draws the view's strip itself puts the view's controls,
// in its design pixels.
struct MapControlPlaces {
    QRect picture;
    std::array<QRect, 4> pan;  // up, right, down, left
    QRect zoomIn, zoomOut, zoomMax, zoomMin, centre;
};

class MapView : public QWidget {
    Q_OBJECT
public:
    // The overlay of the redraw; returns the message of a failure, which the
    // view shows (after stopping a drag, so it is shown once).
    using Overlay = std::function<std::optional<std::string>(QImage& surface, const MapViewState& view)>;
    // Where the cursor is, in screen pixels; tests give their own.
    using CursorSource = std::function<QPoint()>;

    MapView(AppContext& context, MapScreen screen, QWidget* parent = nullptr);

    // Step 1 of each map screen's load: display factors, sizes, zoom and pan
    // of the variant, drag timer off. `innerWidth` is the screen's width in
    // pixels before it is scaled.
    void loadView(int innerWidth);
    // Moves the picture, the pan buttons and the zoom and Centre labels onto
    // `screen` at `places`, before the screen is scaled, so that its scaling
    // moves them with everything else; the view then lays out nothing itself
    // and stays out of sight. The controls keep working the view.
    void placeControlsOn(QWidget& screen, const MapControlPlaces& places);
    // A map room's load without steps of its own (loadMapRoom of
    // data/map_room_load.h); false when the squadron history stopped on
    // GDataFileError.
    bool loadMapRoom();

    // The view's procedures.
    void UpdateMapView();
    void RefreshMapPicture();
    void LoadMapPictures();
    void CheckPan();
    void SelectPeriodMap();
    void ReadHomeFieldData();
    // Projects GHomeFieldLat/Lon; a text that cannot be read is reported and
    // the previous position kept. True when the position was set.
    bool HomeFieldMapPosition();
    // Copies the home field into MapCentreX, MapCentreY.
    void centreOnHomeField();
    // The map rooms' overlay on the surface; returns a failure's message.
    std::optional<std::string> PlotHomeDrome();
    // UpdateMapView, the overlay, RefreshMapPicture.
    void redraw();

    // Handlers.
    void ZoomIn_Click();
    void ZoomOut_Click();
    void ZoomMax_Click();
    void ZoomMin_Click();
    void Centre_Click();
    void CentreOnEvent();
    void cmdPan_Click(int index);
    void MapPicture_MouseDown(Qt::MouseButton button);
    void MapPicture_MouseUp(Qt::MouseButton button);
    void tmrDrag_Timer();
    void chkHigh_Click();

    void setOverlay(Overlay overlay) { m_overlay = std::move(overlay); }
    void setCursorSource(CursorSource source) { m_cursor = std::move(source); }
    // The replay: before a zoom or pan button changes the view, and after every view change.
    void setViewChangeHooks(std::function<void()> before, std::function<void()> after);
    // The surface's pen width for the home drome's dot (the replay thickens it).
    void setPenWidth(int width) { m_penWidth = width; }

    MapViewState& view() { return m_view; }
    const MapViewVariant& variant() const { return m_variant; }
    const QImage& surface() const { return m_surface; }
    MapPicture* picture() const { return m_picture; }
    QTimer& dragTimer() { return m_drag; }
    const std::string& periodMapPath() const { return m_periodMapPath; }
    std::optional<MapPoint> homeField() const { return m_homeField; }
    void setHomeField(MapPoint point) { m_homeField = point; }
    QLabel* currentZoomLabel() const { return m_currentZoom; }
    // "Zoom In", "Zoom Out", "Zoom Max", "Zoom Min" and "Centre".
    std::array<LabelButton*, 5> labels() const { return {m_zoomIn, m_zoomOut, m_zoomMax, m_zoomMin, m_centre}; }
    const std::array<QPushButton*, 4>& panButtons() const { return m_pan; }

    // What the surface shows where the window reaches past the period map.
    static QColor offMapColour();

private:
    class RoomSteps;
    void createLayout();
    void connectSignals();
    void showOverlayFailure(const std::string& message);
    void zoomButton(bool (*step)(MapViewState&, const MapViewVariant&));
    void afterChange();

    AppContext& m_context;
    const MapViewVariant& m_variant;
    MapViewState m_view;
    std::string m_periodMapPath;
    std::optional<MapPoint> m_homeField;

    QImage m_mapImage;  // MapImage: the period map (or battle map)
    QImage m_zoomMap;   // ZoomMap
    QImage m_surface;   // MapSource
    MapPicture* m_picture = nullptr;
    QTimer m_drag;      // tmrDrag
    QCheckBox* m_smooth = nullptr;  // chkHigh, hidden and checked
    bool m_smoothPicture = true;    // the picture's enlargement on the replay
    std::array<QPushButton*, 4> m_pan{};
    LabelButton* m_zoomIn = nullptr;
    LabelButton* m_zoomOut = nullptr;
    LabelButton* m_zoomMax = nullptr;
    LabelButton* m_zoomMin = nullptr;
    LabelButton* m_centre = nullptr;
    QLabel* m_currentZoom = nullptr;

    Overlay m_overlay;
    CursorSource m_cursor;
    std::function<void()> m_beforeChange;
    std::function<void()> m_afterChange;
    int m_penWidth = 1;
    bool m_placedOnScreen = false;
};

} // namespace qel
