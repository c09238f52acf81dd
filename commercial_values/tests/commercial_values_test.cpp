// What the "Valores comerciales" window says for a panel's stored values: the rows it
// copies, checked by hand for one case per kind of panel, and the sentence it gives
// instead of figures for results that have no standard resistor.
#include "commercial_values/report.h"
#include "test_support/one_led_example.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <limits>

using commercial::PanelKind;
using commercial::StoredValues;
using standard_values::Series;

Q_DECLARE_METATYPE(StoredValues)

namespace {
constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
} // namespace

class CommercialValuesTest : public QObject {
    Q_OBJECT

private slots:
    void rows_data();
    void rows();
    void noFigures_data();
    void noFigures();
    void efficiency_data();
    void efficiency();
    void plainOhms_data();
    void plainOhms();
    void rememberedSeries_data();
    void rememberedSeries();
};

void CommercialValuesTest::rows_data()
{
    QTest::addColumn<StoredValues>("stored");
    QTest::addColumn<int>("series");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("summary");

    // 12 V, 2 V LED, 20 mA: 500 ohm; E24 neighbours 470 and 510. With 510: 10 V / 510 =
    // 19.61 mA, 0.196 W (twice is 0.392: 1/2 W); at 510 x 0.95 20.64 mA, at 510 x 1.05
    // 18.67 mA; LED 2 V x 19.61 mA = 0.0392 W of 12 V x 19.61 mA = 0.235 W, 16.7 %.
    QTest::newRow("one LED, E24") << StoredValues{PanelKind::OneLed, 12, 2, 1, 20, 500}
                                  << int(Series::E24) << kOneLedExampleClipboard
                                  << kOneLedExampleSummary;
    // A standard value gives itself, once, as the recommendation.
    QTest::newRow("one LED, exactly 470 ohm in E12")
        << StoredValues{PanelKind::OneLed, 12, 2.6f, 1, 20, 470} << int(Series::E12)
        << "Serie\tE12\t±10 %\n"
           "Calculada\t470\t470 Ω\n"
           "Inferior\t470\t470 Ω\tamarillo, violeta, marrón, plateado\t20 mA\t0.188 W\t1/2 W\n"
           "Superior\t470\t470 Ω\tamarillo, violeta, marrón, plateado\t20 mA\t0.188 W\t1/2 W\n"
           "Recomendada\t470\t470 Ω\t1/2 W\n"
           "Potencia nominal\t1/2 W\t0.188 W\n"
           "Corriente\t20 mA\t18.18 mA\t22.22 mA\n"
           "Eficiencia\t21.7 %\t0.052 W\t0.24 W\n"
        << "Comercial E12: 470 Ω · 1/2 W — doble clic para más";
    // 3 LEDs of 2 V in parallel at 20 mA each: 60 mA in all, 166.67 ohm; 180 ohm gives
    // 10 V / 180 = 55.56 mA, 18.52 mA each, 0.556 W (2 W). One resistor per LED instead:
    // 10 V / 20 mA = 500 ohm, 510 ohm at 0.196 W, 1/2 W.
    QTest::newRow("parallel, per-LED advice")
        << StoredValues{PanelKind::Parallel, 12, 2, 3, 60, 166.66667f} << int(Series::E24)
        << "Serie\tE24\t±5 %\n"
           "Calculada\t166.66667\t166.66667 Ω\n"
           "Inferior\t160\t160 Ω\tmarrón, azul, marrón, dorado\t20.83 mA\t0.625 W\t2 W\n"
           "Superior\t180\t180 Ω\tmarrón, gris, marrón, dorado\t18.52 mA\t0.556 W\t2 W\n"
           "Recomendada\t180\t180 Ω\t2 W\n"
           "Potencia nominal\t2 W\t0.556 W\n"
           "Corriente\t18.52 mA\t17.64 mA\t19.49 mA\n"
           "Eficiencia\t16.7 %\t0.111 W\t0.667 W\n"
           "Por LED\t500\t500 Ω\t510 Ω\t1/2 W\n"
        << "Comercial E24: 180 Ω · 2 W — doble clic para más";
    // The entered 270 ohm is an E12 value, so E24 holds it too: 5.8 V / 270 = 21.48 mA,
    // 0.125 W (twice is 0.249: 1/4 W); LED 3.2 V of 9 V, 35.6 %.
    QTest::newRow("current, 270 ohm in E24")
        << StoredValues{PanelKind::Current, 9, 3.2f, 1, 21.481482f, 270} << int(Series::E24)
        << "Serie\tE24\t±5 %\n"
           "Resistencia\t270\t270 Ω\tE12\n"
           "Potencia nominal\t1/4 W\t0.125 W\n"
           "Corriente\t21.48 mA\t20.46 mA\t22.61 mA\n"
           "Eficiencia\t35.6 %\t0.0687 W\t0.193 W\n"
        << "Comercial E24: 270 Ω · 1/4 W — doble clic para más";
    // Not in E48: its neighbours there are 261 and 274.
    QTest::newRow("current, 270 ohm in E48")
        << StoredValues{PanelKind::Current, 9, 3.2f, 1, 21.481482f, 270} << int(Series::E48)
        << "Serie\tE48\t±2 %\n"
           "Resistencia\t270\t270 Ω\tE12\n"
           "Inferior\t261\t261 Ω\trojo, azul, marrón, negro, rojo\t22.22 mA\t0.129 W\t1/2 W\n"
           "Superior\t274\t274 Ω\trojo, violeta, amarillo, negro, rojo\t21.17 mA\t0.123 W\t1/4 W\n"
           "Potencia nominal\t1/4 W\t0.125 W\n"
           "Corriente\t21.48 mA\t21.06 mA\t21.92 mA\n"
           "Eficiencia\t35.6 %\t0.0687 W\t0.193 W\n"
        << "Comercial E48: 261 Ω o 274 Ω · 1/4 W — doble clic para más";
    // A dissipation beyond the largest rating.
    QTest::newRow("more than 10 W")
        << StoredValues{PanelKind::OneLed, 1000, 2, 1, 1000, 998} << int(Series::E12)
        << "Serie\tE12\t±10 %\n"
           "Calculada\t998\t998 Ω\n"
           "Inferior\t820\t820 Ω\tgris, rojo, marrón, plateado\t1217 mA\t1215 W\tmás de 10 W\n"
           "Superior\t1000\t1 kΩ\tmarrón, negro, rojo, plateado\t998 mA\t996 W\tmás de 10 W\n"
           "Recomendada\t1000\t1 kΩ\tmás de 10 W\n"
           "Potencia nominal\tmás de 10 W\t996 W\n"
           "Corriente\t998 mA\t907.3 mA\t1109 mA\n"
           "Eficiencia\t0.2 %\t2 W\t998 W\n"
        << "Comercial E12: 1 kΩ · más de 10 W — doble clic para más";
}

void CommercialValuesTest::rows()
{
    QFETCH(StoredValues, stored);
    QFETCH(int, series);
    QFETCH(QString, text);
    QFETCH(QString, summary);
    const commercial::Report report = commercial::Describe(stored, Series(series));
    QCOMPARE(report.sentence, QString());
    // Line by line first, for a readable difference; then the whole text, exactly.
    QCOMPARE(commercial::ClipboardText(report).split('\n'), text.split('\n'));
    QCOMPARE(commercial::ClipboardText(report), text);
    QCOMPARE(report.summary, summary);
    QVERIFY(report.upper.has_value());
    QCOMPARE(report.upper->bands.size(), series >= int(Series::E48) ? 5u : 4u);
    if (stored.kind == PanelKind::Parallel)
        QVERIFY(report.note.contains("no se reparten la corriente por igual"));
}

void CommercialValuesTest::noFigures_data()
{
    QTest::addColumn<bool>("result");
    QTest::addColumn<StoredValues>("stored");
    QTest::addColumn<QString>("says");

    const auto one = [](float supply, float led, float ohms) {
        return StoredValues{PanelKind::OneLed, supply, led, 1, 20, ohms};
    };
    QTest::newRow("last click gave no result") << false << StoredValues{} << "no dio resultado";
    QTest::newRow("supply 1e39 V: Infinito") << true << one(kInf, 2, kInf) << "Infinito";
    QTest::newRow("not a number") << true << one(12, 2, kNaN) << "no se aplican";
    QTest::newRow("zero") << true << one(2, 2, 0) << "es 0 Ω";
    QTest::newRow("negative current") << true << one(12, 2, -500) << "negativa";
    QTest::newRow("below 0.1 ohm") << true << one(12, 2, 0.05f) << "por debajo de 0.1 Ω";
    QTest::newRow("above 10 Mohm") << true << one(12, 2, 2e7f) << "por encima de 10 MΩ";
    QTest::newRow("negative supply") << true << one(-12, -20, 400) << "no se aplican";
    QTest::newRow("negative LED voltage") << true << one(12, -2, 700) << "no se aplican";
    QTest::newRow("half an LED in series")
        << true << StoredValues{PanelKind::Series, 12, 1, 0.5f, 20, 550} << "no se aplican";
    QTest::newRow("no LEDs in parallel")
        << true << StoredValues{PanelKind::Parallel, 12, 2, 0, 0, kInf} << "no se aplican";
    QTest::newRow("entered resistor negative")
        << true << StoredValues{PanelKind::Current, 12, 2, 1, -20, -500} << "negativa";
    QTest::newRow("entered resistor, supply 1e39 V")
        << true << StoredValues{PanelKind::Current, kInf, 2, 1, kInf, 500} << "no son finitas";
}

void CommercialValuesTest::noFigures()
{
    QFETCH(bool, result);
    QFETCH(StoredValues, stored);
    QFETCH(QString, says);
    const commercial::Report report =
        commercial::Describe(result ? std::optional(stored) : std::nullopt, Series::E24);
    QVERIFY2(report.sentence.contains(says), qPrintable(report.sentence));
    QVERIFY(!report.lower && !report.upper);
    QCOMPARE(commercial::ClipboardText(report),
             "Serie\tE24\t±5 %\nNota\t" + report.sentence + "\n");
    QCOMPARE(report.summary, QString("Comercial E24: sin valor normalizado — doble clic para más"));
}

void CommercialValuesTest::efficiency_data()
{
    QTest::addColumn<StoredValues>("stored");
    QTest::addColumn<QString>("efficiency");

    // With the recommended (or entered) resistor R: I = (supply - LEDs) / R, the LEDs take
    // LEDs x I and the supply gives supply x I.
    // 510 ohm: I = 10 / 510 = 19.61 mA; 2 V x I = 0.0392 W of 12 V x I = 0.235 W.
    QTest::newRow("one LED") << StoredValues{PanelKind::OneLed, 12, 2, 1, 20, 500}
                             << "16.7 % (el LED toma 0.0392 W de los 0.235 W que da la fuente)";
    // 110 ohm: I = 2.1 / 110 = 19.09 mA; 9.9 V x I = 0.189 W of 12 V x I = 0.229 W.
    QTest::newRow("three in series")
        << StoredValues{PanelKind::Series, 12, 9.9f, 3, 20, 105}
        << "82.5 % (los LEDs toman 0.189 W de los 0.229 W que da la fuente)";
    // 180 ohm: I = 10 / 180 = 55.56 mA; 2 V x I = 0.111 W of 12 V x I = 0.667 W.
    QTest::newRow("three in parallel")
        << StoredValues{PanelKind::Parallel, 12, 2, 3, 60, 166.66667f}
        << "16.7 % (los LEDs toman 0.111 W de los 0.667 W que da la fuente)";
    // 270 ohm entered: I = 5.8 / 270 = 21.48 mA; 3.2 V x I = 0.0687 W of 9 V x I = 0.193 W.
    QTest::newRow("one LED, resistor entered")
        << StoredValues{PanelKind::Current, 9, 3.2f, 1, 21.481482f, 270}
        << "35.6 % (el LED toma 0.0687 W de los 0.193 W que da la fuente)";
}

void CommercialValuesTest::efficiency()
{
    QFETCH(StoredValues, stored);
    QFETCH(QString, efficiency);
    QCOMPARE(commercial::Describe(stored, Series::E24).efficiency, efficiency);
}

void CommercialValuesTest::plainOhms_data()
{
    QTest::addColumn<double>("ohms");
    QTest::addColumn<QString>("plain");
    QTest::newRow("10 Mohm, no exponent") << 10e6 << "10000000";
    QTest::newRow("0.1 ohm") << 0.1 << "0.1";
    QTest::newRow("1.02 kohm") << 1020.0 << "1020";
    QTest::newRow("single 166.66667") << double(166.66667f) << "166.66667";
}

void CommercialValuesTest::plainOhms()
{
    QFETCH(double, ohms);
    QFETCH(QString, plain);
    // A value stored in single precision keeps its shortest single digits.
    if (QByteArray(QTest::currentDataTag()).startsWith("single"))
        QCOMPARE(commercial::PlainOhms(float(ohms)), plain);
    else
        QCOMPARE(commercial::PlainOhms(ohms), plain);
}

void CommercialValuesTest::rememberedSeries_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<int>("series");
    QTest::newRow("nothing stored") << QVariant() << int(Series::E24);
    QTest::newRow("E96") << QVariant("E96") << int(Series::E96);
    QTest::newRow("E12") << QVariant("E12") << int(Series::E12);
    QTest::newRow("foreign name") << QVariant("E6") << int(Series::E24);
    QTest::newRow("lower case") << QVariant("e96") << int(Series::E24);
    QTest::newRow("a number") << QVariant(96) << int(Series::E24);
    QTest::newRow("a list") << QVariant(QStringList{"E96", "E12"}) << int(Series::E24);
}

void CommercialValuesTest::rememberedSeries()
{
    QFETCH(QVariant, stored);
    QFETCH(int, series);
    QTemporaryDir folder;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.path());
    if (stored.isValid())
        QSettings().setValue("ValoresComerciales/Serie", stored);
    QCOMPARE(int(commercial::RememberedSeries()), series);
    commercial::RememberSeries(Series::E48);
    QCOMPARE(int(commercial::RememberedSeries()), int(Series::E48));
}

QTEST_GUILESS_MAIN(CommercialValuesTest)
#include "commercial_values_test.moc"
