// The "Valores comerciales" window of the first-version resistor calculator.
#include "test_support/commercial_values_window_test.h"
#include "ohmiq1/form1.h"

#include <QTest>

class Ohmiq1CommercialValuesTest : public CommercialValuesWindowTest {
    Q_OBJECT
public:
    // The name list matches the tab column of kControls: Text5 is 0, Picture1 1, Command1 2, Text4
    // 3, then Text3 down to Text1 at 6, wrapping back to Text5. The 5 V, 3.3 V and 15 mA entries
    // give (5 − 3.3) / 0.015 ≈ 113.3 Ω.
    Ohmiq1CommercialValuesTest()
        : CommercialValuesWindowTest(
              ohmiq1::Profile(), ohmiq1::MakeForm1,
              {"Command1",
               "Text4",
               "Text5",
               kOneLedExample,
               kOneLedExampleClipboard,
               kOneLedExampleSummary,
               {"Inferior", "470 Ω", "Superior · recomendada", "510 Ω"},
               {{"Text1", "5"}, {"Text2", "3.3"}, {"Text3", "15"}},
               "≈ 113.3 Ω (113.333336)",
               {{"Text1", "1"}, {"Text2", "2"}, {"Text3", "20"}},
               {{"Text1", "1e39"}, {"Text2", "2"}, {"Text3", "20"}},
               {"Text5", "Picture1", "Command1", "Text4", "Text3", "Text2", "Text1", "Text5"},
               ""})
    {
    }
};

QTEST_MAIN(Ohmiq1CommercialValuesTest)
#include "commercial_values_window_test.moc"
