#pragma once

class QApplication;
class QIcon;

// The look every window shares: the platform style and the default window font that the
// layouts were made for.
void ApplyLook(QApplication& application);

// The window icon at every size. Reading it takes a few milliseconds, so the main window
// sets it once the splash (which has no title bar) is on screen.
QIcon WindowIcon();
