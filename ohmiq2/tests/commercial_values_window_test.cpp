// The "Valores comerciales" window of the three-panel program: the shared checks on the
// one-LED panel, and the parallel panel's advice.
#include "test_support/commercial_values_window_test.h"
#include "ohmiq2/form1.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Gives the shared tests the one-LED panel: its button and result boxes, the example texts, the
// candidate labels, sets of entries for further cases and a list of controls that begins and ends
// at Text5.
CommercialValuesExpectations Expectations()
{
    return {"Command1",
            "Text4",
            "Text5",
            kOneLedExample,
            kOneLedExampleClipboard,
            kOneLedExampleSummary,
            {"Inferior", "470 Ω", "Superior · recomendada", "510 Ω"},
            {{"Text1", "12"}, {"Text2", "2"}, {"Text3", "10"}},
            "1 kΩ (1000)",
            {{"Text1", "1"}, {"Text2", "2"}, {"Text3", "20"}},
            {{"Text1", "1e39"}, {"Text2", "2"}, {"Text3", "20"}},
            {"Text5",  "Picture1", "Command1", "Text4",    "Text3",    "Text2",
             "Text1",  "Picture2", "Picture3", "Text6",    "Text7",    "Text8",
             "Text9",  "Text10",   "Text11",   "Text12",   "Text13",   "Text14",
             "Text15", "Text16",   "Text17",   "Command2", "Command3", "Text5"},
            "Command2"};
}

} // namespace

class Ohmiq2CommercialValuesTest : public CommercialValuesWindowTest {
    Q_OBJECT
public:
    // The shared tests run against this program's own profile and main-window factory.
    Ohmiq2CommercialValuesTest()
        : CommercialValuesWindowTest(ohmiq2::Profile(), ohmiq2::MakeForm1, Expectations())
    {
    }

private slots:
    void parallelPanelAdvisesOneResistorPerLed();
    void eachPanelHasItsOwnResult();
};

void Ohmiq2CommercialValuesTest::parallelPanelAdvisesOneResistorPerLed()
{
    // 3 LEDs, 12 V, 2 V, 20 mA: 166.66667 Ω in all, and (12 − 2) / 0.020 = 500 Ω per LED.
    calculate({{"Text12", "3"}, {"Text13", "12"}, {"Text14", "2"}, {"Text15", "20"}}, "Command3");
    QWidget* shown = openByDoubleClick("Text17");
    QVERIFY(shown);
    const QString note = find<QLabel>(shown, "lblNote")->text();
    QVERIFY2(note.contains("no se reparten la corriente por igual"), qPrintable(note));
    QVERIFY2(note.contains("una resistencia por LED, de 500 Ω calculados; pida 510 Ω de 1/2 W"),
             qPrintable(note));
    ProgramFixture::click(find<QPushButton>(shown, "cmdCopy"));
    // The copied text has one row per line, with tab-separated label, value, unit and note.
    const QStringList rows = QApplication::clipboard()->text().split('\n');
    for (const char* row :
         {"Calculada\t166.66667\tΩ\t≈ 166.7 Ω (166.66667)", "Recomendada\t180\tΩ\tSuperior",
          "Potencia nominal\t2\tW\t2 W", "Por LED\t500\tΩ\tcalculada",
          "Por LED: recomendada\t510\tΩ\tverde, marrón, marrón, dorado",
          "Por LED: potencia nominal\t0.5\tW\t1/2 W"})
        QVERIFY2(rows.contains(QString::fromUtf8(row)), row);
    ProgramFixture::click(find<QPushButton>(shown, "cmdClose"));
}

void Ohmiq2CommercialValuesTest::eachPanelHasItsOwnResult()
{
    // The series panel's result opens its own figures; the one-LED panel has none.
    calculate({{"Text6", "3"}, {"Text7", "12"}, {"Text8", "2"}, {"Text9", "20"}}, "Command2");
    // No one-LED calculation was made, so double-clicking its result opens nothing.
    QVERIFY(!openByDoubleClick("Text4"));
    QWidget* shown = openByDoubleClick("Text11");
    QVERIFY(shown);
    QCOMPARE(find<QLabel>(shown, "lblCalculated")->text(), QString("300 Ω"));
    // A click in another panel leaves the window as it is.
    calculate({{"Text1", "1"}, {"Text2", "2"}, {"Text3", "20"}});
    fixture().dismissMessageWindows();
    QCOMPARE(find<QLabel>(shown, "lblCalculated")->text(), QString("300 Ω"));
    ProgramFixture::click(find<QPushButton>(shown, "cmdClose"));
}

QTEST_MAIN(Ohmiq2CommercialValuesTest)
#include "commercial_values_window_test.moc"
