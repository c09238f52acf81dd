#pragma once

#include "current_calculation.h"
#include "shell/program.h"
#include "shell/single_panel_window.h"

namespace ampiq1 {

// The current calculator's window: supply, LED voltage and resistor in; the LED's current
// and the power drawn from the supply out.
class Form1 : public SinglePanelWindow {
    Q_OBJECT
public:
    explicit Form1(ProgramServices& program);

    void Command1_Click() override;

    const CurrentMembers& members() const { return members_; }

private:
    commercial::StoredValues storedValues() const override;

    CurrentMembers members_;
};

ProgramProfile Profile();
std::unique_ptr<MainWindow> MakeForm1(ProgramServices& program);

} // namespace ampiq1
