// The first-version window: the one-LED panel alone, running the same calculation as the
// first panel of the three-panel program (whose tests cover that calculation).
#include "ohmiq1/form1.h"
#include "test_support/single_panel_window_test.h"

#include <QTest>

class Ohmiq1Form1Test : public SinglePanelWindowTest {
    Q_OBJECT
public:
    Ohmiq1Form1Test()
        : SinglePanelWindowTest(ohmiq1::Profile(), ohmiq1::MakeForm1,
                                {"Brivana - Ohmiq v1.0.0",
                                 QSize(587, 318),
                                 {"12", "2", "20"},
                                 {"500", "0.2"},
                                 {"Image6", "Image3", "Picture1"},
                                 QString(20, ' ') + "Acerca del Ohmiq",
                                 "Ohmiq Versión 1.0 ",
                                 {{"Image1", 56}, {"lblTitle", 104}, {"lblDescription", 40}}})
    {
    }
};

QTEST_MAIN(Ohmiq1Form1Test)
#include "form1_test.moc"
