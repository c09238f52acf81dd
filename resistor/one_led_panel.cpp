/*
 * Connects the panel to its main window: a click of Command1 hands the main window a calculation
 * over the Text1 to Text3 entries, which updates members_, and storedValues repackages those same
 * members for the commercial report.
 */
#include "one_led_panel.h"

#include "shell/main_window.h"

namespace resistor {

void OneLedPanel::Command1_Click(MainWindow& window)
{
    // The lambda reads the three entries only when calculate runs it; Text4 and Text5 name the
    // boxes for the resistor and its power.
    window.calculate(
        [&] {
            return CalculateOneLed(members_, window.entry("Text1"), window.entry("Text2"),
                                   window.entry("Text3"));
        },
        "Text4", "Text5");
}

commercial::StoredValues OneLedPanel::storedValues() const
{
    const OneLedMembers& m = members_;
    // 1 is the LED count, fixed for this panel.
    return {commercial::PanelKind::OneLed,
            m.SupplyVoltage1,
            m.LedVoltage1,
            1,
            m.Current1,
            m.Resistance1};
}

} // namespace resistor
