#pragma once

#include "main_window.h"

// The main window of the two single-panel programs, which handle the same events: one
// calculate button, Command1, and the same pictures and links. Each program supplies its
// layout and what Command1 calculates.
class SinglePanelWindow : public MainWindow {
    Q_OBJECT
public:
    virtual void Command1_Click() = 0;

protected:
    using MainWindow::MainWindow;
    void wireEvents() override;
    // The values Command1's click stored, for the "Valores comerciales" window.
    virtual commercial::StoredValues storedValues() const = 0;
};
