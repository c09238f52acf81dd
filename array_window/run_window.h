#pragma once

class QApplication;

// The LED array designer's window, on an application its program made: its settings'
// place, the language, the look, the window, and the event loop until the window closes.
// Returns the exit status.
int RunMatriqWindow(QApplication& application);
