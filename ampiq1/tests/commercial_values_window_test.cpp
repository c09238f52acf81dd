// The "Valores comerciales" window of the current calculator: the entered resistor.
#include "test_support/commercial_values_window_test.h"
#include "ampiq1/form1.h"

#include <QTest>

class Ampiq1CommercialValuesTest : public CommercialValuesWindowTest {
    Q_OBJECT
public:
    Ampiq1CommercialValuesTest()
        : CommercialValuesWindowTest(
              ampiq1::Profile(), ampiq1::MakeForm1,
              {"Command1",
               "Text4",
               "Text5",
               {{"Text1", "9"}, {"Text2", "3.2"}, {"Text3", "270"}},
               kCurrentExampleClipboard,
               kCurrentExampleSummary,
               {"La ingresada, en E24", "270 Ω"},
               {{"Text1", "12"}, {"Text2", "2"}, {"Text3", "500"}},
               "500 Ω, de ninguna serie normalizada",
               {{"Text1", "1"}, {"Text2", "2"}, {"Text3", "100"}},
               {{"Text1", "1e39"}, {"Text2", "2"}, {"Text3", "500"}},
               {"Text5", "Picture1", "Command1", "Text4", "Text3", "Text2", "Text1", "Text5"},
               ""})
    {
    }
};

QTEST_MAIN(Ampiq1CommercialValuesTest)
#include "commercial_values_window_test.moc"
