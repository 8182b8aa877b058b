#include "demo_briefing.h"

#include "demo_pictures.h"
#include "platform/grain.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <algorithm>

namespace qel::demo {

namespace {

namespace fs = std::filesystem;

// A squadron's briefing board: drab canvas stretched on a dark frame, with
// brass studs; the boxes of the screen stand on it.
const QColor CANVAS_LIGHT{70, 66, 48};
const QColor CANVAS_DARK{40, 37, 26};
const QColor FRAME{24, 18, 12};
const QColor STUD{196, 160, 88};

void canvas(QPainter& p, const QRectF& r, uint32_t seed) {
    QLinearGradient light(r.topLeft(), r.bottomRight());
    light.setColorAt(0, CANVAS_LIGHT);
    light.setColorAt(1, CANVAS_DARK);
    p.fillRect(r, light);
    // The weave: faint threads both ways.
    Grain grain(seed);
    for (double y = r.top(); y < r.bottom(); y += 3) {
        p.setPen(QPen(QColor(0, 0, 0, 14 + int(grain.next() * 14)), 1));
        p.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
    }
    for (double x = r.left(); x < r.right(); x += 3) {
        p.setPen(QPen(QColor(255, 240, 200, 6 + int(grain.next() * 8)), 1));
        p.drawLine(QPointF(x, r.top()), QPointF(x, r.bottom()));
    }
    QRadialGradient shade(r.center(), std::max(r.width(), r.height()) * 0.75);
    shade.setColorAt(0.5, QColor(0, 0, 0, 0));
    shade.setColorAt(1, QColor(0, 0, 0, 110));
    p.fillRect(r, shade);
}

void stud(QPainter& p, QPointF at) {
    QRadialGradient head(at - QPointF(0.8, 0.8), 3);
    head.setColorAt(0, QColor(250, 228, 170));
    head.setColorAt(1, STUD.darker(180));
    p.setPen(Qt::NoPen);
    p.setBrush(head);
    p.drawEllipse(at, 2.5, 2.5);
}

// The frame the canvas is stretched on, studded along its inner edge.
void board(QPainter& p, QSize size, int edge, uint32_t seed) {
    const QRectF whole(QPointF(0, 0), size);
    p.fillRect(whole, FRAME);
    const QRectF inner = whole.adjusted(edge, edge, -edge, -edge);
    canvas(p, inner, seed);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(STUD.darker(140), 1));
    p.drawRect(inner.adjusted(0.5, 0.5, -0.5, -0.5));
    const double step = 24;
    for (double x = inner.left() + 6; x < inner.right() - 3; x += step) {
        stud(p, QPointF(x, inner.top() - edge / 2.0));
        stud(p, QPointF(x, inner.bottom() + edge / 2.0));
    }
    for (double y = inner.top() + 6; y < inner.bottom() - 3; y += step) {
        stud(p, QPointF(inner.left() - edge / 2.0, y));
        stud(p, QPointF(inner.right() + edge / 2.0, y));
    }
}

} // namespace

int writeBriefingPictures(const fs::path& campaignData, std::string& error) {
    struct Picture {
        const char* name;
        QSize size;
        int edge;  // the frame around the canvas, pixels
        uint32_t seed;
    };
    // The panel's boxes start ten pixels in; the strip's labels stand on its canvas.
    const Picture pictures[] = {{"BriefPanel", QSize(322, 725), 8, 67}, {"BriefStrip", QSize(697, 86), 6, 68}};
    int written = 0;
    for (const Picture& picture : pictures) {
        QImage image(picture.size, QImage::Format_RGB32);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        board(p, picture.size, picture.edge, picture.seed);
        p.end();
        if (!savePicture(image, campaignData / "ScratchPad" / (std::string(picture.name) + ".bmp"), error)) return -1;
        ++written;
    }
    return written;
}

} // namespace qel::demo
