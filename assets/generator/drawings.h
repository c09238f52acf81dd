#pragma once

#include <QImage>

// Every picture, drawn at its final pixel size. Photographs and logos are opaque RGB, diagrams
// are grey levels, the icon uses grey levels only so that its 256-colour .ico form is exact.
namespace drawings {

QImage splash();
QImage logoBanner();
QImage blueLed();
QImage ledClusters();
QImage assortedLeds();
QImage ledWordStrips();
QImage ledWord();
QImage rgbStrips();

QImage diagramOneLed();
QImage diagramSeries();
QImage diagramParallel();

QImage mail();
QImage icon(int size);

} // namespace drawings
