// The current calculator's window.
#include "ampiq1/form1.h"
#include "test_support/single_panel_window_test.h"

#include <QTest>

class Ampiq1Form1Test : public SinglePanelWindowTest {
    Q_OBJECT
public:
    Ampiq1Form1Test()
        : SinglePanelWindowTest(ampiq1::Profile(), ampiq1::MakeForm1,
                                {"Brivana - Ampiq v1.0.0",
                                 QSize(589, 318),
                                 {"12", "2", "500"},
                                 {"20", "0.24"},
                                 {"Image6", "Image3", "Picture1"},
                                 QString(23, ' ') + "Acerca del Ampiq",
                                 "Ampiq Versión 1.0 ",
                                 // Three controls stand further right than in Ohmiq.
                                 {{"Image1", 64}, {"lblTitle", 128}, {"lblDescription", 72}}})
    {
    }
};

QTEST_MAIN(Ampiq1Form1Test)
#include "form1_test.moc"
