#pragma once
// What the campaign screens share in drawing their design: places in twips,
// colours as the window system writes them, and the design's fonts.

#include "campaign/office_labels.h"

#include <QColor>
#include <QFont>
#include <QRect>

#include <filesystem>

class QWidget;

namespace qel {

// A design rectangle in twips (15 to a pixel at 1024 x 768) in pixels.
QRect twips(int left, int top, int width, int height);

// A colour written 0x00BBGGRR.
QColor fromBgr(BgrColour c);

// A font of the design at its size in points, set in pixels as the design's
// 96 pixels per inch gives it (see pageFont); StretchForm scales it. The
// design's "Script" and "Modern" fall back to like fonts of this system.
QFont designFont(const char* family, double points, bool bold, bool italic);

class PictureBox;

// A screen of the design's size on black, following the mouse for its hover rule.
void designBlackScreen(QWidget& screen);

// A picture box of `screen` at a design place, following the mouse.
PictureBox* addPictureBox(QWidget& screen, const char* name, QRect place);

// Loads a picture file into a box; false when it is no picture (the box
// keeps what it showed).
bool loadPicture(PictureBox& box, const std::filesystem::path& picture);

} // namespace qel
