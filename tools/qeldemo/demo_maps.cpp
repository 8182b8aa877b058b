/*
 * Draws the period maps and the zoom picture from polylines and place records, and fills the
 * targets folders. writeDemoMaps reads the sources once into a MapSources, which drawMap then
 * renders through a Viewport: one front and title for each period, and a larger scale for the
 * zoom. The sea has no polygon of its own; seaMask floods it from seed points up to the
 * coastlines. saveMap reduces the finished picture to 256 colours. copyPeriodTargets works on the
 * installed campaign data, whereas the marked towns and airfields come from the demo sources.
 */
#include "demo_maps.h"

#include "demo_pictures.h"

#include "data/lat_long_text.h"
#include "data/war_period.h"

#include <QFont>
#include <QImage>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <fstream>
#include <sstream>

namespace qel::demo {

namespace {

namespace fs = std::filesystem;

// A dark field-service map: the map rooms label their marks in pale ink.
const QColor LAND{96, 90, 66};
const QColor SEA{46, 66, 82};
const QColor COAST{214, 204, 176};
const QColor WATER{118, 160, 192};
const QColor BORDER{196, 146, 112};
const QColor GRID{118, 110, 86};
const QColor FRONT{226, 44, 40};
const QColor INK{238, 230, 206};
const QColor ALLIED_FIELD{150, 180, 245};
const QColor GERMAN_FIELD{215, 215, 210};
const QColor CARTOUCHE{58, 54, 40};

// Points in open sea; the sea is flooded from them up to the coast.
constexpr std::pair<double, double> SEA_SEEDS[] = {
    {3.0, 53.5}, {-1.0, 50.0}, {-6.0, 46.5}, {-5.5, 53.5}, {5.0, 42.3}, {9.0, 43.8}, {11.0, 41.5}, {13.8, 44.2}, {13.5, 54.9},
};

// Where a map draws: the period map's projection, enlarged by `scale` and
// shifted by `offset`, onto an image of `size`.
struct Viewport {
    // Pixels of this image to one pixel of the period map.
    double scale = 1;
    // In pixels of the enlarged map, since at() subtracts it after scaling.
    QPointF offset;
    QSize size{MapProjection::WIDTH, MapProjection::HEIGHT};

    // Takes longitude first, as the polylines store it, and swaps the pair for project(). At scale
    // 4 with an offset of (300, 120), the period map's point (100, 50) lands on (100, 80). Points
    // off the image are allowed.
    QPointF at(double lon, double lat) const {
        const MapPoint p = MapProjection{}.project(lat, lon);
        return QPointF(p.x * scale, p.y * scale) - offset;
    }
};

// The zoom picture: Flanders and Artois, four times the period map's scale.
Viewport zoomViewport() {
    Viewport v;
    v.scale = 4;
    // The corner is measured with no offset and then becomes the offset, so 1.55° E, 51.25° N
    // lands on pixel (0, 0). At four times the scale the 900 pixels show 225 of the period map's.
    v.offset = QPointF(0, 0);
    const QPointF corner = v.at(1.55, 51.25);
    v.offset = corner;
    v.size = QSize(900, 900);
    return v;
}

QPolygonF polygon(const Viewport& v, const GeoLine& line) {
    QPolygonF poly;
    for (auto [lon, lat] : line.points) poly << v.at(lon, lat);
    return poly;
}

// Flood fills the sea on a mask where the coasts are drawn as walls.
QImage seaMask(const Viewport& v, const std::vector<GeoLine>& geography) {
    // A mask pixel is 0 for land not reached, 255 for a coast wall or 128 for flooded sea; drawMap
    // tests for the 128.
    QImage mask(v.size, QImage::Format_Grayscale8);
    mask.fill(0);
    {
        QPainter p(&mask);
        // Only coasts are walls, so rivers, lakes and borders do not stop the flood. The pen is
        // not antialiased, which keeps the mask to 0 and 255, and its three pixels leave no gap
        // for a fill that moves up, down and sideways. A coast must close on itself or run off the
        // image, or the sea runs inland.
        p.setPen(QPen(QColor(255, 255, 255), 3));
        for (const GeoLine& line : geography)
            if (line.kind == "coast") p.drawPolyline(polygon(v, line));
    }
    std::vector<QPoint> todo;
    // Seeds outside the image are dropped, so the zoom picture floods only from those within its
    // window.
    for (auto [lon, lat] : SEA_SEEDS) {
        const QPoint seed = v.at(lon, lat).toPoint();
        if (mask.rect().contains(seed)) todo.push_back(seed);
    }
    constexpr uchar WALL = 255, FLOODED = 128;
    while (!todo.empty()) {
        const QPoint at = todo.back();
        todo.pop_back();
        uchar* row = mask.scanLine(at.y());
        // A point can be flooded from another row while it waits in the list, and a seed can lie
        // on a wall; both are passed over here.
        if (row[at.x()] != 0) continue;
        int left = at.x(), right = at.x();
        while (left > 0 && row[left - 1] == 0) --left;
        while (right < mask.width() - 1 && row[right + 1] == 0) ++right;
        for (int x = left; x <= right; ++x) row[x] = FLOODED;
        // Only the start of each open run in the rows above and below is queued, because the run
        // is widened when its turn comes. Under a span from 3 to 9, a row open at 2 to 5 and 8 to
        // 12 queues 3 and 8.
        for (int dy : {-1, 1}) {
            const int y = at.y() + dy;
            if (y < 0 || y >= mask.height()) continue;
            const uchar* next = mask.constScanLine(y);
            for (int x = left; x <= right; ++x)
                if (next[x] == 0 && (x == left || next[x - 1] != 0)) todo.emplace_back(x, y);
        }
    }
    (void)WALL;
    return mask;
}

void drawGraticule(QPainter& p, const Viewport& v) {
    p.setPen(QPen(GRID, 1));
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setPixelSize(11);
    font.setItalic(true);
    p.setFont(font);
    // Each degree line is one straight stroke between its two projected ends, which fits only a
    // projection that keeps meridians and parallels straight. The labels keep fixed distances from
    // the top and left edges of the image.
    for (int lon = static_cast<int>(MapProjection::LON_MIN); lon <= MapProjection::LON_MAX; ++lon) {
        const QPointF top = v.at(lon, MapProjection::LAT_MAX), bottom = v.at(lon, MapProjection::LAT_MIN);
        p.drawLine(top, bottom);
        // The sign becomes a letter: -2 is labelled 2° W, and 0 counts as east.
        const QString label = lon < 0 ? QStringLiteral("%1° W").arg(-lon) : QStringLiteral("%1° E").arg(lon);
        p.drawText(QPointF(top.x() + 3, 14), label);
    }
    for (int lat = static_cast<int>(MapProjection::LAT_MIN); lat <= MapProjection::LAT_MAX; ++lat) {
        const QPointF left = v.at(MapProjection::LON_MIN, lat), right = v.at(MapProjection::LON_MAX, lat);
        p.drawLine(left, right);
        p.drawText(QPointF(4, left.y() - 3), QStringLiteral("%1° N").arg(lat));
    }
}

// A record file of the demo sources (UTF-8, LF): each record's lines.
std::vector<std::vector<std::string>> demoRecords(const fs::path& file) {
    // Lines gather until an "EOR" closes the record, so lines after the last "EOR" are dropped. A
    // file that cannot be opened gives no records.
    std::vector<std::vector<std::string>> records;
    std::ifstream in(file);
    std::string line;
    std::vector<std::string> lines;
    int n = 0;
    while (std::getline(in, line)) {
        // With the carriage return left on, "EOR" would not be recognised in a file with CRLF line
        // ends.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (++n <= 2) continue;  // the count and the lines per record
        if (line == "EOR") {
            records.push_back(lines);
            lines.clear();
        } else {
            lines.push_back(line);
        }
    }
    return records;
}

struct Place {
    QString name;
    double lon = 0, lat = 0;
    // Taken from the file's name, which begins with "Germany"; it picks the colour of an
    // airfield's mark and label.
    bool german = false;
};

std::vector<Place> places(const fs::path& campaignSources, const std::string& kind) {
    std::vector<Place> found;
    for (const auto& entry : fs::directory_iterator(campaignSources)) {
        const std::string name = entry.path().filename().string();
        if (name.find(kind) == std::string::npos) continue;
        for (const auto& record : demoRecords(entry.path())) {
            if (record.size() < 4) continue;
            const auto lat = readLatLongText(record[2]);
            const auto lon = readLatLongText(record[3]);
            if (!lat || !lon) continue;
            found.push_back({QString::fromUtf8(record[0].c_str()), *lon, *lat, name.rfind("Germany", 0) == 0});
        }
    }
    return found;
}

// Shared unchanged by all the maps; only the front, the title, the viewport and the detail differ
// between calls.
struct MapSources {
    std::vector<GeoLine> geography;
    std::vector<GeoLine> fronts;
    std::vector<Place> towns;
    std::vector<Place> fields;
};

// Draws a translucent band three times as wide under the line itself: 7.5 pixels under 2.5 on a
// period map, 15 under 5 on the zoom. The band repeats FRONT's three colour values, so the two
// change together.
void drawFront(QPainter& p, const Viewport& v, const GeoLine& front, double width) {
    const QPolygonF line = polygon(v, front);
    p.setPen(QPen(QColor(226, 44, 40, 90), width * 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(line);
    p.setPen(QPen(FRONT, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(line);
}

// Paints from the bottom up: land, sea, grid, geography, front, marks, labels and last the
// cartouche, which covers whatever lies under it. `detail` multiplies pens, marks and label fonts;
// it is 1 for the period maps and 2 for the zoom, and only 1 draws the grid. `front` may be null,
// and then no front is drawn.
QImage drawMap(const Viewport& v, const MapSources& sources, const GeoLine* front, const QString& title,
               double detail) {
    QImage image(v.size, QImage::Format_RGB32);
    image.fill(LAND);
    const QImage sea = seaMask(v, sources.geography);
    for (int y = 0; y < image.height(); ++y) {
        // RGB32 stores each pixel as one QRgb, which is what allows this cast. The sea is coloured
        // before the painter opens on the image.
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        const uchar* flooded = sea.constScanLine(y);
        for (int x = 0; x < image.width(); ++x)
            if (flooded[x] == 128) row[x] = SEA.rgb();
    }
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    if (detail == 1) drawGraticule(p, v);
    for (const GeoLine& line : sources.geography) {
        if (line.kind == "river") {
            p.setPen(QPen(WATER, 1.0 * detail));
        } else if (line.kind == "lake") {
            p.setPen(QPen(WATER, 1.2 * detail));
        } else if (line.kind == "border") {
            p.setPen(QPen(BORDER, 1.3 * detail, Qt::DashLine));
        } else {
            // Coasts come here, and so does a line of an unknown kind.
            p.setPen(QPen(COAST, 1.3 * detail));
        }
        p.drawPolyline(polygon(v, line));
    }
    if (front) drawFront(p, v, *front, 2.5 * detail);

    QFont town(QStringLiteral("DejaVu Serif"));
    town.setPixelSize(static_cast<int>(11 * detail));
    QFont field(QStringLiteral("DejaVu Sans"));
    field.setPixelSize(static_cast<int>(8 * detail));
    field.setItalic(true);
    // Labels go beside their marks where they clear the labels already set,
    // towns first; a name with no clear place beside its mark is left off, so
    // close places (Douai and its field at Roucourt) stay readable.
    std::vector<QRectF> taken;
    const auto label = [&](const QPointF& at, double r, const QString& name, const QFont& font) {
        const QFontMetricsF metrics(font);
        const QRectF size = metrics.tightBoundingRect(name);
        const double w = size.width() + 2, h = metrics.ascent();
        // Tried in order: upper right, lower right, upper left, lower left. Each is the left end
        // of a text baseline, so the box tested reaches up by the ascent and down by the descent.
        const QPointF corners[] = {at + QPointF(r + 1, -r), at + QPointF(r + 1, r + h),
                                   at + QPointF(-r - 1 - w, -r), at + QPointF(-r - 1 - w, r + h)};
        for (const QPointF& baseline : corners) {
            const QRectF box(baseline.x(), baseline.y() - h, w, h + metrics.descent());
            if (std::any_of(taken.begin(), taken.end(), [&](const QRectF& t) { return t.intersects(box); })) continue;
            taken.push_back(box);
            p.setFont(font);
            p.drawText(baseline, name);
            return;
        }
    };
    for (const Place& place : sources.towns) {
        const QPointF at = v.at(place.lon, place.lat);
        p.setPen(QPen(INK, 1));
        p.setBrush(LAND);
        p.drawEllipse(at, 2.5 * detail, 2.5 * detail);
        p.setBrush(INK);
        p.drawEllipse(at, 1.0 * detail, 1.0 * detail);
        // The marks of all towns and fields enter `taken` before the first label is placed, so
        // that no name covers a mark.
        taken.push_back(QRectF(at - QPointF(2.5 * detail, 2.5 * detail), QSizeF(5 * detail, 5 * detail)));
    }
    for (const Place& place : sources.fields) {
        const QPointF at = v.at(place.lon, place.lat);
        const double r = 2.6 * detail;
        QPolygonF mark;
        mark << at + QPointF(0, -r) << at + QPointF(r, r) << at + QPointF(-r, r);
        p.setPen(Qt::NoPen);
        p.setBrush(place.german ? GERMAN_FIELD : ALLIED_FIELD);
        p.drawPolygon(mark);
        taken.push_back(mark.boundingRect());
    }
    p.setPen(INK);
    // The radius passed is at least the mark's half width and the label stands one pixel further
    // out, so a name does not collide with its own mark.
    for (const Place& place : sources.towns) label(v.at(place.lon, place.lat), 3 * detail, place.name, town);
    for (const Place& place : sources.fields) {
        p.setPen(place.german ? GERMAN_FIELD : ALLIED_FIELD);
        label(v.at(place.lon, place.lat), 2.6 * detail, place.name, field);
    }

    // The cartouche.
    QFont heading(QStringLiteral("DejaVu Serif"));
    heading.setPixelSize(22);
    heading.setBold(true);
    p.setFont(heading);
    // 86 is the box's height of 62 plus a margin of 24, the same as at the left. The cartouche
    // does not grow with `detail`.
    const QRectF box(24, v.size.height() - 86, 560, 62);
    p.setPen(QPen(INK, 2));
    p.setBrush(CARTOUCHE);
    p.drawRect(box);
    p.drawText(box.adjusted(12, 6, -12, -30), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("THE WESTERN FRONT"));
    QFont sub(QStringLiteral("DejaVu Serif"));
    sub.setPixelSize(14);
    sub.setItalic(true);
    p.setFont(sub);
    p.drawText(box.adjusted(12, 32, -12, -6), Qt::AlignLeft | Qt::AlignVCenter, title);
    return image;
}

// Palette pictures keep the demo install small. The maps have few colours
// beside the smoothed edges, so the 256 most frequent make the palette and
// the rest take their nearest.
bool saveMap(const QImage& image, const fs::path& file, std::string& error) {
    std::unordered_map<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) ++counts[row[x]];
    }
    std::vector<std::pair<int, QRgb>> byCount;
    for (auto [colour, count] : counts) byCount.emplace_back(count, colour);
    // Pairs of equal count fall back on the colour value, so the palette does not depend on the
    // order in which the hash map yields its entries.
    std::sort(byCount.begin(), byCount.end(), std::greater<>());
    QList<QRgb> palette;
    for (size_t i = 0; i < byCount.size() && i < 256; ++i) palette.push_back(byCount[i].second);
    return savePicture(image.convertToFormat(QImage::Format_Indexed8, palette, Qt::ThresholdDither), file, error);
}

// The campaign data's airfields and target files, the ones a period's targets folder holds.
bool isTargetFile(const std::string& name) {
    // The kind may stand anywhere in the name, so a nation in front of it does not matter; the
    // case does.
    for (const char* kind : {"Airfields", "FrontSectors", "ObsBalloons", "Railyards", "Towns", "Troops"})
        if (name.find(kind) != std::string::npos) return true;
    return false;
}

} // namespace

std::vector<GeoLine> readGeoLines(const fs::path& file, std::string& error) {
    std::vector<GeoLine> lines;
    std::ifstream in(file);
    if (!in) {
        error = "cannot read " + file.string();
        return lines;
    }
    std::string text;
    int number = 0;
    while (std::getline(in, text)) {
        ++number;
        if (text.empty() || text[0] == '#') continue;
        if (text[0] == '>') {
            // "> 1917 The front in spring" gives the kind "1917" and the text "The front in
            // spring". The points that follow belong to this line until the next header.
            std::istringstream head(text.substr(1));
            GeoLine line;
            head >> line.kind;
            std::getline(head >> std::ws, line.text);
            lines.push_back(line);
            continue;
        }
        std::istringstream point(text);
        double lon = 0, lat = 0;
        // A point before the first header is an error like an unreadable one. Either way the lines
        // read so far are given up, and the callers take the empty list as failure.
        if (lines.empty() || !(point >> lon >> lat)) {
            error = file.string() + ": line " + std::to_string(number) + " is not a point of a line";
            return {};
        }
        lines.back().points.emplace_back(lon, lat);
    }
    return lines;
}

int copyPeriodTargets(const fs::path& sourceRoot, const fs::path& campaignData, std::string& error) {
    int written = 0;
    for (const WarPeriodRow& period : WAR_PERIODS) {
        std::error_code ec;
        const fs::path targets = sourceRoot / "Period" / std::string(period.folder) / "targets";
        fs::create_directories(targets, ec);
        for (const auto& entry : fs::directory_iterator(campaignData, ec)) {
            if (!entry.is_regular_file() || !isTargetFile(entry.path().filename().string())) continue;
            // The same files go into every period's folder, and overwriting lets the build run
            // again over an earlier result.
            fs::copy_file(entry.path(), targets / entry.path().filename(), fs::copy_options::overwrite_existing, ec);
            if (ec) {
                error = "cannot copy " + entry.path().string() + ": " + ec.message();
                return -1;
            }
            ++written;
        }
    }
    return written;
}

int writeDemoMaps(const fs::path& demoSources, const fs::path& sourceRoot, const fs::path& campaignData,
                  std::string& error) {
    MapSources sources;
    sources.geography = readGeoLines(demoSources / "maps" / "westernfront.txt", error);
    if (sources.geography.empty()) return -1;
    sources.fronts = readGeoLines(demoSources / "maps" / "fronts.txt", error);
    if (sources.fronts.empty()) return -1;
    const fs::path campaignSources = demoSources / "install" / "Campaigns" / "CampaignData";
    sources.towns = places(campaignSources, "Towns");
    sources.fields = places(campaignSources, "Airfields");

    int written = 0;
    const fs::path periods = sourceRoot / "Period";
    for (const WarPeriodRow& period : WAR_PERIODS) {
        const std::string folder(period.folder);
        const GeoLine* front = nullptr;
        // If fronts.txt has several lines for a period, the last one is drawn.
        for (const GeoLine& line : sources.fronts)
            if (line.kind == folder) front = &line;
        if (!front) {
            error = "no front line for the period " + folder + " in fronts.txt";
            return -1;
        }
        const QImage map = drawMap(Viewport{}, sources, front, QString::fromStdString(front->text), 1);
        if (!saveMap(map, periods / folder / "map" / "alt_low.bmp", error)) return -1;
        ++written;
    }
    const int targets = copyPeriodTargets(sourceRoot, campaignData, error);
    if (targets < 0) return -1;
    written += targets;
    const GeoLine* front1917 = nullptr;
    for (const GeoLine& line : sources.fronts)
        if (line.kind == "1917") front1917 = &line;
    const QImage zoom = drawMap(zoomViewport(), sources, front1917, QStringLiteral("Flanders and Artois, 1917"), 2);
    if (!saveMap(zoom, periods / "Battlemaps" / "zoommap.bmp", error)) return -1;
    // The one added is the zoom picture; `written` already holds the period maps and the copied
    // target files.
    return written + 1;
}

} // namespace qel::demo
