#pragma once

#include "resistor/one_led_panel.h"
#include "shell/program.h"
#include "shell/single_panel_window.h"

namespace ohmiq1 {

// The first-version resistor calculator's window: the one-LED panel alone, with the
// diagram, the entries and the results side by side.
class Form1 : public SinglePanelWindow {
    Q_OBJECT
public:
    explicit Form1(ProgramServices& program);

    void Command1_Click() override;

    const resistor::OneLedMembers& oneLed() const { return oneLed_.members(); }

private:
    commercial::StoredValues storedValues() const override;

    resistor::OneLedPanel oneLed_;
};

ProgramProfile Profile();
std::unique_ptr<MainWindow> MakeForm1(ProgramServices& program);

} // namespace ohmiq1
