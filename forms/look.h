#pragma once

#include "assets/pictures.h"

class QApplication;
class QIcon;

// The look every window shares: the platform style and the default window font that the
// layouts were made for.
void ApplyLook(QApplication& application);

// A program's window icon (the calculators' or matriq's) at the sizes title bars and task
// switchers use, up to 64 pixels. Reading it takes a few milliseconds, so a calculator's main
// window sets it once the splash (which has no title bar) is on screen.
QIcon WindowIcon(pictures::Icon icon);
