#pragma once

#include "forms/form.h"

// The maker's logo, shown for about a second while the main window waits hidden.
// It reacts to nothing.
class SplashWindow : public forms::Form {
    Q_OBJECT
public:
    SplashWindow();
};
