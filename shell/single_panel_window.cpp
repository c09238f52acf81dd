#include "single_panel_window.h"

#include <QPushButton>

void SinglePanelWindow::wireEvents()
{
    // Event wiring: every event of the window that has a handler. The load handler runs
    // when the program starts (Program::start); the window is destroyed only when the
    // program ends, so its end needs no handler of its own.
    wireCommonEvents({"Image6", "Image3", "Picture1"});
    connect(button("Command1"), &QPushButton::clicked, this, &SinglePanelWindow::Command1_Click);

    // The "Valores comerciales" window, from the result boxes.
    offerCommercialValues("Text4", "Text5", [this] { return storedValues(); });
}
