/*
 * Paints three background pictures with QPainter and saves them as files below the campaign data
 * folder. The entry point at the end walks the layout table, makes an image the size of each
 * entry's rectangle and hands it to the draw function at the same index. Each draw function works
 * back to front: opaque gradients cover the whole image first, and details go over them. Textures
 * take their variation from Grain objects built with fixed seeds.
 */
#include "demo_workshops.h"

#include "demo_pictures.h"
#include "platform/grain.h"
#include "weather/workshops_layout.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <cstdint>

namespace qel::demo {

namespace {

namespace fs = std::filesystem;

const QColor BRASS{176, 140, 72};
const QColor BRASS_DARK{96, 72, 34};

// The clear middle reaches 0.55 * 0.62, about 0.34 of the longer side, from the centre. The radius
// passes the ends of the longer side, so full `alpha` is met only where a corner lies beyond it.
void vignette(QPainter& p, const QRectF& r, int alpha) {
    QRadialGradient v(r.center(), std::max(r.width(), r.height()) * 0.62);
    v.setColorAt(0.55, QColor(0, 0, 0, 0));
    v.setColorAt(1, QColor(0, 0, 0, alpha));
    p.fillRect(r, v);
}

// Doped linen of a hangar wall: a warm khaki weave, darker towards the edges.
void linen(QPainter& p, const QRectF& r, uint32_t seed) {
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, QColor(70, 62, 44));
    g.setColorAt(0.6, QColor(52, 46, 32));
    g.setColorAt(1, QColor(34, 30, 21));
    p.fillRect(r, g);
    Grain grain(seed);
    // Dark threads run across and pale ones down. Their low alpha lets the gradient below show
    // through.
    for (double y = r.top(); y < r.bottom(); y += 3) {
        p.setPen(QPen(QColor(0, 0, 0, 10 + int(grain.next() * 14)), 1));
        p.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
    }
    for (double x = r.left(); x < r.right(); x += 3) {
        p.setPen(QPen(QColor(255, 240, 200, 4 + int(grain.next() * 8)), 1));
        p.drawLine(QPointF(x, r.top()), QPointF(x, r.bottom()));
    }
}

// The ribs and spars of a wing under construction, hung on the wall.
void wingFrame(QPainter& p, const QRectF& r) {
    const QColor wood(150, 112, 64, 70);
    p.setPen(QPen(wood, 3));
    p.drawLine(QPointF(r.left(), r.top() + r.height() * 0.25), QPointF(r.right(), r.top() + r.height() * 0.25));
    p.drawLine(QPointF(r.left(), r.top() + r.height() * 0.75), QPointF(r.right(), r.top() + r.height() * 0.75));
    p.setPen(QPen(wood, 2));
    // For the 500 wide frame in drawTop the ribs stand at 510, 548 and so on up to 966, thirteen
    // in all.
    for (double x = r.left() + 10; x < r.right(); x += 38) {
        QPainterPath rib(QPointF(x, r.bottom()));
        rib.cubicTo(QPointF(x - 6, r.top() + r.height() * 0.6), QPointF(x - 4, r.top() + 8), QPointF(x + 6, r.top()));
        // drawPath also fills with the current brush, so one left set by a caller would fill the
        // open curve.
        p.setBrush(Qt::NoBrush);
        p.drawPath(rib);
    }
}

// A wooden propeller, hanging at an angle.
void propeller(QPainter& p, QPointF hub, double length, double angle) {
    // The shift and rotation would otherwise carry over to everything drawn later.
    p.save();
    p.translate(hub);
    p.rotate(angle);
    QLinearGradient g(0, -10, 0, 10);
    g.setColorAt(0, QColor(120, 78, 40, 120));
    g.setColorAt(0.5, QColor(168, 118, 62, 140));
    g.setColorAt(1, QColor(90, 58, 30, 120));
    p.setPen(QPen(QColor(40, 26, 14, 120), 1));
    p.setBrush(g);
    // Only x is mirrored, so the two blades are reflections of each other across the hub.
    for (int side : {-1, 1}) {
        QPainterPath blade(QPointF(0, 0));
        blade.cubicTo(QPointF(side * length * 0.3, -11), QPointF(side * length * 0.85, -9), QPointF(side * length, -3));
        blade.cubicTo(QPointF(side * length, 4), QPointF(side * length * 0.6, 8), QPointF(0, 0));
        p.drawPath(blade);
    }
    p.setBrush(QColor(60, 60, 60, 160));
    p.drawEllipse(QPointF(0, 0), 7, 7);
    p.restore();
}

// `to` is inclusive, but the last rivet may fall short of it: from 8 to 92 gives 8, 32, 56 and 80.
void rivetRow(QPainter& p, double y, double from, double to) {
    for (double x = from; x <= to; x += 24) {
        QRadialGradient g(QPointF(x - 0.8, y - 0.8), 2.5);
        g.setColorAt(0, QColor(200, 180, 140));
        g.setColorAt(1, QColor(60, 50, 36));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(QPointF(x, y), 2.2, 2.2);
    }
}

// The upper band: the hangar wall with a wing frame and a propeller, a
// riveted steel beam along its foot.
void drawTop(QPainter& p, QSize s) {
    const QRectF all(QPointF(0, 0), s);
    linen(p, all, 41);
    wingFrame(p, QRectF(500, 60, 500, 200));
    propeller(p, QPointF(250, 190), 190, -18);
    // The vignette comes before the beam, so the beam and its rivets are not darkened at the ends.
    vignette(p, all, 170);
    QLinearGradient beam(0, s.height() - 10, 0, s.height());
    beam.setColorAt(0, QColor(84, 80, 74));
    beam.setColorAt(1, QColor(30, 28, 26));
    p.fillRect(QRectF(0, s.height() - 10, s.width(), 10), beam);
    rivetRow(p, s.height() - 5, 8, s.width() - 8);
}

// The lower band: the planks of a workbench, worn pale along the front.
void drawBottom(QPainter& p, QSize s) {
    const QRectF all(QPointF(0, 0), s);
    Grain grain(53);
    const double plank = 48;
    // The last plank may run past the lower edge and is clipped: a height of 100 gives planks at
    // 0, 48 and 96.
    for (int i = 0; i * plank < s.height(); ++i) {
        QRectF r(0, i * plank, s.width(), plank);
        const int shade = int(grain.next() * 14);
        QLinearGradient g(r.topLeft(), r.bottomLeft());
        g.setColorAt(0, QColor(78 + shade, 54 + shade, 32 + shade / 2));
        g.setColorAt(1, QColor(54 + shade, 36 + shade, 20 + shade / 2));
        p.fillRect(r, g);
        for (int line = 0; line < 22; ++line) {
            const double y = r.top() + 3 + grain.next() * (plank - 6);
            QPainterPath path(QPointF(0, y));
            const double wave = 1 + grain.next() * 2.5;
            const double period = 70 + grain.next() * 60;
            // One wave is 2 * pi * `period` long, several hundred units, so straight pieces of 16
            // look smooth. Adding `line` shifts the phase, which keeps neighbouring lines from
            // running parallel.
            for (double x = 0; x <= s.width(); x += 16) path.lineTo(x, y + std::sin(x / period + line) * wave);
            p.setPen(QPen(QColor(24, 14, 6, 26 + int(grain.next() * 24)), 0.8));
            p.setBrush(Qt::NoBrush);
            p.drawPath(path);
        }
        p.setPen(QPen(QColor(16, 10, 4, 200), 2));
        p.drawLine(r.bottomLeft(), r.bottomRight());
    }
    vignette(p, all, 190);
}

// The bottom strip: a dark rail with a brass edge.
void drawStrip(QPainter& p, QSize s) {
    QLinearGradient g(0, 0, 0, s.height());
    g.setColorAt(0, QColor(30, 24, 18));
    g.setColorAt(1, QColor(12, 10, 8));
    p.fillRect(QRectF(QPointF(0, 0), s), g);
    QLinearGradient edge(0, 0, 0, 3);
    edge.setColorAt(0, QColor(214, 180, 104));
    edge.setColorAt(1, BRASS_DARK);
    p.fillRect(QRectF(0, 0, s.width(), 3), edge);
    p.setPen(QPen(BRASS, 1));
    p.drawLine(QPointF(0, s.height() - 1), QPointF(s.width(), s.height() - 1));
}

} // namespace

int writeWorkshopsPictures(const fs::path& campaignData, std::string& error) {
    // Matched to WORKSHOPS_PICTURES by index: a picture added or moved there needs the same change
    // here.
    void (*const draw[])(QPainter&, QSize) = {drawTop, drawBottom, drawStrip};
    int written = 0;
    for (std::size_t i = 0; i < WORKSHOPS_PICTURES.size(); ++i) {
        const BackgroundPicture& picture = WORKSHOPS_PICTURES[i];
        const QSize size(picture.rect.width, picture.rect.height);
        // QImage leaves its pixels uninitialised, so each draw function has to cover the full size
        // with opaque colour.
        QImage image(size, QImage::Format_RGB32);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        draw[i](p, size);
        // The painter must let go of the image before it is saved.
        p.end();
        // The file names are written with "\" as the program reads them.
        std::string file(picture.file);
        // Where "\" is no separator, it would become part of the file name instead of naming a
        // folder.
        for (char& c : file)
            if (c == '\\') c = '/';
        if (!savePicture(image, campaignData / file, error)) return -1;
        ++written;
    }
    return written;
}

} // namespace qel::demo
