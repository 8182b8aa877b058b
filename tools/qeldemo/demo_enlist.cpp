#include "demo_enlist.h"

#include "demo_pictures.h"

#include "data/counted_list_file.h"
#include "data/squadron_period.h"
#include "platform/text_file.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <fstream>
#include <set>
#include <sstream>

namespace qel::demo {

namespace {

namespace fs = std::filesystem;

struct NationColours {
    const char* nation;
    QColor field, edge, text;
};

const NationColours NATIONS[] = {
    {"Britain", {30, 52, 140}, {196, 30, 36}, {244, 244, 240}},
    {"France", {40, 70, 160}, {196, 30, 36}, {244, 244, 240}},
    {"USA", {196, 30, 36}, {30, 52, 140}, {244, 244, 240}},
    {"Germany", {24, 24, 24}, {244, 244, 240}, {244, 244, 240}},
};
const char* ROLES[] = {"Fighter", "Bomber", "HomeDefence"};

constexpr int EMBLEM_WIDTH = 120;
constexpr int EMBLEM_HEIGHT = 160;

// A shield in the nation's colours with the unit's name across it.
QImage emblem(const NationColours& colours, const QString& name) {
    QImage image(EMBLEM_WIDTH, EMBLEM_HEIGHT, QImage::Format_RGB32);
    image.fill(QColor(33, 30, 25));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath shield;
    shield.moveTo(10, 10);
    shield.lineTo(110, 10);
    shield.lineTo(110, 90);
    shield.quadTo(110, 135, 60, 152);
    shield.quadTo(10, 135, 10, 90);
    shield.closeSubpath();
    p.setPen(QPen(colours.edge, 6));
    p.setBrush(colours.field);
    p.drawPath(shield);
    p.setPen(QPen(QColor(225, 199, 128), 2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(shield);
    p.setPen(colours.text);
    QFont font(QStringLiteral("serif"));
    font.setPixelSize(name.size() > 5 ? 17 : 22);
    font.setBold(true);
    p.setFont(font);
    p.drawText(QRectF(14, 40, 92, 60), Qt::AlignCenter | Qt::TextWordWrap, name);
    return image;
}

// Line 1 of every record of a plain record file.
std::vector<std::string> modelsOf(const fs::path& file) {
    std::vector<std::string> models;
    auto bytes = readFileBytes(file);
    if (!bytes) return models;
    std::istringstream in(*bytes);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    if (lines.size() < 2) return models;
    const int count = std::stoi(lines[0]);
    const int perRecord = std::stoi(lines[1]);
    for (int r = 0; r < count; ++r) {
        const size_t first = 2 + static_cast<size_t>(r) * static_cast<size_t>(perRecord);
        if (first < lines.size()) models.push_back(lines[first]);
    }
    return models;
}

} // namespace

int writeSquadronEmblems(const fs::path& campaignData, std::string& error) {
    int written = 0;
    const fs::path scratchPad = campaignData / "ScratchPad";
    for (const NationColours& colours : NATIONS) {
        if (!savePicture(emblem(colours, QStringLiteral("%1").arg(QString::fromLatin1(colours.nation))),
                         scratchPad / (std::string(colours.nation) + "blank.bmp"), error))
            return -1;
        ++written;
        for (const char* role : ROLES) {
            const CountedList list =
                readCountedListFile(campaignData.string() + "/", squadronListFileName(colours.nation, role));
            for (const std::string& squadron : list.items) {
                if (!savePicture(emblem(colours, QString::fromStdString(squadron)), scratchPad / (squadron + ".bmp"),
                                 error))
                    return -1;
                ++written;
            }
        }
    }
    return written;
}

int writeAircraftFolders(const fs::path& campaignData, std::string& error) {
    const fs::path aircraft = campaignData.parent_path().parent_path() / "aircraft";
    std::set<std::string> variants;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(campaignData, ec)) {
        const std::string name = entry.path().filename().string();
        if (name.find("Aircraft") == std::string::npos || entry.path().extension() != ".txt") continue;
        for (const std::string& model : modelsOf(entry.path())) {
            if (model == AIRCRAFT_NOT_INSTALLED) continue;
            for (const char* suffix : {"_QC1", "_Sqd"}) variants.insert(CraftVariantName(model, suffix));
        }
    }
    int written = 0;
    for (const std::string& variant : variants) {
        const fs::path folder = aircraft / variant;
        fs::create_directories(folder, ec);
        std::ofstream out(folder / (variant + ".xdp"), std::ios::binary);
        out << "Demo stand-in of the CFS3 aircraft " << variant << "\r\n";
        if (!out) {
            error = "cannot write " + (folder / (variant + ".xdp")).string();
            return -1;
        }
        ++written;
    }
    return written;
}

} // namespace qel::demo
