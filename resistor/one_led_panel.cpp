#include "one_led_panel.h"

#include "main_window.h"

namespace resistor {

void OneLedPanel::Command1_Click(MainWindow& window)
{
    window.calculate(
        [&] {
            return CalculateOneLed(members_, window.entry("Text1"), window.entry("Text2"),
                                   window.entry("Text3"));
        },
        "Text4", "Text5");
}

} // namespace resistor
