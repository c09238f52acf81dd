#pragma once

#include "array_drawing/drawing.h"

#include <string>

namespace array_design {

// The drawing as a standalone SVG 1.1 document in UTF-8: one unit a user unit, its size the
// drawing's, the background filled, each group a <g> whose class names what it depicts
// ("led", "resistor", "band", ...). Numbers are written with '.' whatever the locale; texts
// are escaped for XML, and characters XML 1.0 does not allow are left out.
std::string Svg(const Drawing& drawing);

} // namespace array_design
