/*
 * Draws the home field's picture, dot and labels on a map surface. Both pictures and the plan are
 * obtained before the first stroke, so each failure returns its message with the surface
 * untouched. Success returns an empty optional.
 */
#include "maps/HomeDromePainter.h"

#include "maps/MapSprite.h"
#include "maps/home_drome.h"

#include "platform/win1252.h"
#include "state/app_context.h"
#include "state/shared_state.h"

#include <QFont>
#include <QImage>
#include <QPainter>

namespace qel {

namespace {

const QColor DOT_COLOUR{255, 255, 0};
const QColor LABEL_COLOUR{233, 229, 217};
constexpr double DOT_RADIUS = 1;
// Verdana 7 points bold; the surface measures in pixels at 96 per inch.
constexpr int LABEL_PIXELS = 9;

QFont labelFont() {
    QFont font(QStringLiteral("Verdana"));
    font.setPixelSize(LABEL_PIXELS);
    font.setBold(true);
    return font;
}

std::string failed(AppContext& ctx, const MapViewVariant& variant) {
    if (variant.plotErrorSetsMissionFlag) ctx.state.GMissionCreationError = true;
    return std::string(PLOT_ERROR_TEXT);
}

} // namespace

std::optional<std::string> PlotHomeDrome(AppContext& ctx, const MapViewVariant& variant, QImage& surface,
                                         const MapViewState& view, MapPoint homeField, int penWidth) {
    const SharedState& s = ctx.state;
    // The Central pair is loaded first for every nation, so a missing Central
    // picture stops the plot for all of them, as the players know it.
    auto central = loadMapSprite(s.GCampaignDataDir, CENTRAL_HOME_DROME.sprite, CENTRAL_HOME_DROME.mask);
    if (!central) return failed(ctx, variant);
    const SpritePair pair = homeDromeSprites(s.GPlayerNation);
    // Starts as the Central picture, so a second load happens only when the nation's sprite is a
    // different one.
    std::optional<MapSprite> own = central;
    if (pair.sprite != CENTRAL_HOME_DROME.sprite) own = loadMapSprite(s.GCampaignDataDir, pair.sprite, pair.mask);
    if (!own) return failed(ctx, variant);
    const auto plan = planHomeDrome(s, view, homeField);
    if (!plan) return failed(ctx, variant);

    // The picture goes down first because the dot and labels must lie on top of it.
    drawMapSprite(surface, *own, plan->cornerX, plan->cornerY);
    QPainter painter(&surface);
    painter.setPen(QPen(DOT_COLOUR, penWidth));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QPointF(plan->dotX, plan->dotY), DOT_RADIUS, DOT_RADIUS);
    painter.setPen(LABEL_COLOUR);
    painter.setFont(labelFont());
    for (const MapLabel& label : plan->labels) {
        // The box starts at the label's position and is as large as the whole surface, so with
        // top-left alignment the position is the text's corner and the box does not squeeze it.
        const QRectF box(label.x, label.y, surface.width(), surface.height());
        painter.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, fromWin1252(label.text));
    }
    return std::nullopt;
}

} // namespace qel
