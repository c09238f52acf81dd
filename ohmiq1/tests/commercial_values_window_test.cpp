// The "Valores comerciales" window of the first-version resistor calculator.
#include "commercial_values_window_test.h"
#include "ohmiq1/form1.h"

#include <QTest>

class Ohmiq1CommercialValuesTest : public CommercialValuesWindowTest {
    Q_OBJECT
public:
    Ohmiq1CommercialValuesTest()
        : CommercialValuesWindowTest(
              ohmiq1::Profile(), ohmiq1::MakeForm1,
              {"Command1",
               "Text4",
               "Text5",
               {{"Text1", "12"}, {"Text2", "2"}, {"Text3", "20"}},
               "Serie\tE24\t±5 %\n"
               "Calculada\t500\t500 Ω\n"
               "Inferior\t470\t470 Ω\tamarillo, violeta, marrón, dorado\t21.28 mA\t0.213 W\t1/2 W\n"
               "Superior\t510\t510 Ω\tverde, marrón, marrón, dorado\t19.61 mA\t0.196 W\t1/2 W\n"
               "Recomendada\t510\t510 Ω\t1/2 W\n"
               "Potencia nominal\t1/2 W\t0.196 W\n"
               "Corriente\t19.61 mA\t18.67 mA\t20.64 mA\n"
               "Eficiencia\t16.7 %\t0.0392 W\t0.235 W\n",
               "Comercial E24: 510 Ω · 1/2 W — doble clic para más",
               {{"Text1", "5"}, {"Text2", "3.3"}, {"Text3", "15"}},
               "113.333336 Ω",
               {{"Text1", "1"}, {"Text2", "2"}, {"Text3", "20"}},
               {{"Text1", "1e39"}, {"Text2", "2"}, {"Text3", "20"}},
               {"Text5", "Picture1", "Command1", "Text4", "Text3", "Text2", "Text1", "Text5"},
               ""})
    {
    }
};

QTEST_MAIN(Ohmiq1CommercialValuesTest)
#include "commercial_values_window_test.moc"
