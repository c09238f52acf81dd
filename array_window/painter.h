#pragma once

#include "array_drawing/drawing.h"

#include <QRectF>
#include <QString>

class QPainter;

namespace array_window {

// Paints the drawing into `target`, as large as fits with its proportions kept and centred,
// antialiased; the whole target is filled with the drawing's background first. Texts are set
// in Liberation Sans at their size times the scale, so they stay sharp at any scale. Needs a
// QGuiApplication (for the fonts); an offscreen one will do.
void PaintDrawing(QPainter& painter, const array_design::Drawing& drawing, const QRectF& target);

// Writes the drawing as a PNG picture of `pixelsPerUnit` pixels a unit (2: sharp on a
// screen at scale 2, and in print), on its black background. The file is replaced only once
// the whole picture is written: a failure leaves what was there before, or nothing. On
// failure returns false and, when `error` is given, says why there.
bool SavePng(const array_design::Drawing& drawing, const QString& path, double pixelsPerUnit = 2,
             QString* error = nullptr);

// Writes the drawing as an SVG document (array_design::Svg), replacing the file in the same
// way.
bool SaveSvg(const array_design::Drawing& drawing, const QString& path, QString* error = nullptr);

} // namespace array_window
