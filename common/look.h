#pragma once

class QApplication;

// The look every window shares: the platform style, the default window font that the
// layouts were made for, and the window icon.
void ApplyLook(QApplication& application);
