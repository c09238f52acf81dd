#pragma once

#include "commercial_values/report.h"
#include "resistor_calculation.h"

class MainWindow;

namespace resistor {

// The one-LED panel, the same in both resistor calculators: supply (Text1, V), LED
// voltage (Text2, V) and current (Text3, mA) in; the resistor (Text4, ohm) and the power
// it dissipates (Text5, W) out; Command1 calculates.
class OneLedPanel {
public:
    // The click of Command1 in the main window that shows the panel.
    void Command1_Click(MainWindow& window);

    // The stored values: zero at creation, kept between clicks.
    const OneLedMembers& members() const { return members_; }
    // The same, for the "Valores comerciales" window.
    commercial::StoredValues storedValues() const;

private:
    OneLedMembers members_;
};

} // namespace resistor
