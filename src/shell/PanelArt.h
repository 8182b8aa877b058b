#pragma once
// The program's own artwork for the dialog and information pages, drawn in
// the design coordinates of each page so that the hot areas fall on the
// buttons drawn beneath them at any scale.

#include <QRectF>
#include <QSize>

class QPainter;

namespace qel::art {

// The dark panel with a beaded frame and an hourglass badge in the middle of
// the area left of `badgeRight` (the notices).
void hourglassPanel(QPainter& p, QSize size, double badgeRight);

// The question panel (450 x 143): "i" badge, check-mark and cross buttons
// centred in the two given rectangles.
void confirmPanel(QPainter& p, QSize size, QRectF yesButton, QRectF noButton);

// The message panels: "i" badge at the left, check-mark button in `okButton`.
void messagePanel(QPainter& p, QSize size, double badgeRight, QRectF okButton);

// The information page's background (832 x 676).
void debriefPanel(QPainter& p, QSize size);

// The page's design photograph: an aircraft and two airmen (392 x 203).
void designPhotograph(QPainter& p, QSize size);

// The red cloth behind the medal row (530 x 270).
void medalCloth(QPainter& p, QSize size);

// The start-up splash picture (1024 x 787).
void splashPicture(QPainter& p, QSize size);

// The main menu's background: an aerodrome of the Western Front at first
// light (1027 x 688).
void menuPicture(QPainter& p, QSize size);

// The Pilot Dossiers screen: the parchment of the dossier and the log
// (1017 x 657), with a ruled frame and a rule between the two halves at
// `divideX`; and the leather strip of its buttons (1017 x 73).
void dossierPaper(QPainter& p, QSize size, double divideX);
void buttonStrip(QPainter& p, QSize size);

} // namespace qel::art
