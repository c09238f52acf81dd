#pragma once

#include <QImage>

// Every picture, drawn at its final pixel size. Photographs and logos are opaque RGB, diagrams
// are grey levels, the icons use grey levels only so that a 256-colour .ico form is exact.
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
QImage icon(int size);       // the calculators'
QImage matriqIcon(int size); // matriq's

} // namespace drawings
