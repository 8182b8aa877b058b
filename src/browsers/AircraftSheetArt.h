#pragma once
// The aircraft data sheet's built-in snapshot: an Albatros D.II on the
// grass, as an old photograph, drawn in design pixels so that it stays sharp
// at any scale. The page shows it until a snapshot file is loaded.

#include <QSize>

class QPainter;

namespace qel::art {

void albatrosSnapshot(QPainter& p, QSize size);

} // namespace qel::art
