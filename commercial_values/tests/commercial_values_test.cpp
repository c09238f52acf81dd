// What the "Valores comerciales" window says for a panel's stored values: the rows it
// copies, checked by hand for one case per kind of panel, and the sentence it gives
// instead of figures for results that have no standard resistor.
#include "commercial_values/report.h"
#include "test_support/examples.h"

#include <QLocale>
#include <QRegularExpression>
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
    void ratedAtTheLowEnd_data();
    void ratedAtTheLowEnd();
    void noFigures_data();
    void noFigures();
    void efficiency_data();
    void efficiency();
    void plainOhms_data();
    void plainOhms();
    void writtenAsPeopleWrite_data();
    void writtenAsPeopleWrite();
    void copyInTheUsersLocale_data();
    void copyInTheUsersLocale();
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
    // 19.61 mA; at 510 x 0.95 20.64 mA and 100 / 484.5 = 0.2064 W (twice is 0.4128: 1/2 W),
    // at 510 x 1.05 18.67 mA; LED 2 V x 19.61 mA = 0.03922 W of 12 V x 19.61 mA = 0.2353 W,
    // 16.67 %. With 470: 21.28 mA, at 446.5 ohm 0.224 W.
    QTest::newRow("one LED, E24") << StoredValues{PanelKind::OneLed, 12, 2, 1, 20, 500}
                                  << int(Series::E24) << kOneLedExampleClipboard
                                  << kOneLedExampleSummary;
    // A standard value: one card, one row for it, and advice that says so. 9.4 V / 470 =
    // 20 mA; 18.18 to 22.22 mA at +-10 %, at 423 ohm 88.36 / 423 = 0.2089 W (1/2 W); 2.6 V of
    // 12 V, 21.67 %.
    QTest::newRow("one LED, exactly 470 ohm in E12")
        << StoredValues{PanelKind::OneLed, 12, 2.6f, 1, 20, 470} << int(Series::E12)
        << "Concepto\tValor\tUnidad\tDetalle\n"
           "Panel\t\t\tPanel de 1 LED: 12 V, LED de 2.6 V, 20 mA\n"
           "Serie\tE12\t\t±10 %\n"
           "Calculada\t470\tΩ\t470 Ω\n"
           "Recomendada\t470\tΩ\tamarillo, violeta, marrón, plateado\n"
           "Disipación máxima\t0.2089\tW\tcon la tolerancia de ±10 %\n"
           "Potencia nominal\t0.5\tW\t1/2 W\n"
           "Corriente\t20\tmA\t\n"
           "Corriente mínima\t18.18\tmA\tcon la tolerancia de ±10 %\n"
           "Corriente máxima\t22.22\tmA\tcon la tolerancia de ±10 %\n"
           "Eficiencia\t21.67\t%\t\n"
           "Potencia del LED\t0.052\tW\t\n"
           "Potencia de la fuente\t0.24\tW\t\n"
           "Consejo\t\t\tEl valor calculado es un valor de la serie E12: pida ese mismo, y la "
           "corriente queda en lo pedido.\n"
        << "Comercial E12: 470 Ω · 1/2 W — doble clic para más";
    // 3 LEDs of 2 V in parallel at 20 mA each: 60 mA in all, 166.67 ohm; 180 ohm gives
    // 10 V / 180 = 55.56 mA, 18.52 mA each, at 171 ohm 100 / 171 = 0.5848 W (2 W); 160 ohm
    // 20.83 mA each, at 152 ohm 0.6579 W (2 W). One resistor per LED instead: 10 V / 20 mA =
    // 500 ohm, 510 ohm, at most 0.2064 W: 1/2 W.
    QTest::newRow("parallel, per-LED advice")
        << StoredValues{PanelKind::Parallel, 12, 2, 3, 60, 166.66667f} << int(Series::E24)
        << "Concepto\tValor\tUnidad\tDetalle\n"
           "Panel\t\t\tPanel de LEDs en paralelo: 3 LEDs, 12 V, LED de 2 V, 60 mA en total\n"
           "Serie\tE24\t\t±5 %\n"
           "Calculada\t166.66667\tΩ\t≈ 166.7 Ω (166.66667)\n"
           "Inferior\t160\tΩ\tmarrón, azul, marrón, dorado\n"
           "Inferior: corriente\t20.83\tmA\t\n"
           "Inferior: disipación máxima\t0.6579\tW\tcon la tolerancia de ±5 %\n"
           "Inferior: potencia nominal\t2\tW\t2 W\n"
           "Superior\t180\tΩ\tmarrón, gris, marrón, dorado\n"
           "Recomendada\t180\tΩ\tSuperior\n"
           "Disipación máxima\t0.5848\tW\tcon la tolerancia de ±5 %\n"
           "Potencia nominal\t2\tW\t2 W\n"
           "Corriente\t18.52\tmA\tpor LED\n"
           "Corriente mínima\t17.64\tmA\tpor LED; con la tolerancia de ±5 %\n"
           "Corriente máxima\t19.49\tmA\tpor LED; con la tolerancia de ±5 %\n"
           "Eficiencia\t16.67\t%\t\n"
           "Potencia de los LEDs\t0.1111\tW\t\n"
           "Potencia de la fuente\t0.6667\tW\t\n"
           "Por LED\t500\tΩ\tcalculada\n"
           "Por LED: recomendada\t510\tΩ\tverde, marrón, marrón, dorado\n"
           "Por LED: potencia nominal\t0.5\tW\t1/2 W\n"
           "Consejo\t\t\tAtención: los LEDs en paralelo con una sola resistencia no se reparten "
           "la corriente por igual; el de menor tensión se lleva más y puede quemarse. Más "
           "seguro: una resistencia por LED, de 500 Ω calculados; pida 510 Ω de 1/2 W.\n"
        << "Comercial E24: 180 Ω · 2 W — doble clic para más";
    // The entered 270 ohm is an E12 value, so E24 holds it too: 5.8 V / 270 = 21.48 mA; at
    // 256.5 ohm 33.64 / 256.5 = 0.1312 W (twice is 0.2623: 1/2 W, where the 0.1246 W at
    // 270 ohm would take 1/4 W); LED 3.2 V of 9 V, 35.56 %.
    QTest::newRow("current, 270 ohm in E24")
        << StoredValues{PanelKind::Current, 9, 3.2f, 1, 21.481482f, 270} << int(Series::E24)
        << kCurrentExampleClipboard << kCurrentExampleSummary;
    // Not in E48: its neighbours there are 261 (22.22 mA; at 255.78 ohm 0.1315 W) and 274
    // (21.17 mA; at 268.52 ohm 0.1253 W, twice that just over 1/4 W). The 270 entered: at
    // 264.6 ohm 0.1271 W, 1/2 W.
    QTest::newRow("current, 270 ohm in E48")
        << StoredValues{PanelKind::Current, 9, 3.2f, 1, 21.481482f, 270} << int(Series::E48)
        << "Concepto\tValor\tUnidad\tDetalle\n"
           "Panel\t\t\t9 V, LED de 3.2 V, resistencia de 270 Ω\n"
           "Serie\tE48\t\t±2 %\n"
           "Resistencia\t270\tΩ\tE12\n"
           "Inferior\t261\tΩ\trojo, azul, marrón, negro, rojo\n"
           "Inferior: corriente\t22.22\tmA\t\n"
           "Inferior: disipación máxima\t0.1315\tW\tcon la tolerancia de ±2 %\n"
           "Inferior: potencia nominal\t0.5\tW\t1/2 W\n"
           "Superior\t274\tΩ\trojo, violeta, amarillo, negro, rojo\n"
           "Superior: corriente\t21.17\tmA\t\n"
           "Superior: disipación máxima\t0.1253\tW\tcon la tolerancia de ±2 %\n"
           "Superior: potencia nominal\t0.5\tW\t1/2 W\n"
           "Disipación máxima\t0.1271\tW\tcon la tolerancia de ±2 %\n"
           "Potencia nominal\t0.5\tW\t1/2 W\n"
           "Corriente\t21.48\tmA\t\n"
           "Corriente mínima\t21.06\tmA\tcon la tolerancia de ±2 %\n"
           "Corriente máxima\t21.92\tmA\tcon la tolerancia de ±2 %\n"
           "Eficiencia\t35.56\t%\t\n"
           "Potencia del LED\t0.06874\tW\t\n"
           "Potencia de la fuente\t0.1933\tW\t\n"
           "Consejo\t\t\tLa resistencia ingresada no es un valor de la serie E48: los más "
           "cercanos son 261 Ω y 274 Ω.\n"
        << "Comercial E48: 261 Ω o 274 Ω · 1/2 W — doble clic para más";
    // 1000 LEDs of 2 V in parallel on 5 V at 20 mA each: 20 A through 0.15 ohm (a standard
    // E12 value), 60 W, and at 0.135 ohm 9 / 0.135 = 66.67 W. No single part is rated for
    // twice that: two 100 W parts in parallel, each at least 0.3 ohm, so 0.33 ohm, each taking
    // at most 33.3 W. Per LED: 3 V / 20 mA = 150 ohm, at 135 ohm 0.06667 W (1/4 W).
    QTest::newRow("beyond 100 W: shared among parts")
        << StoredValues{PanelKind::Parallel, 5, 2, 1000, 20000, 0.15f} << int(Series::E12)
        << "Concepto\tValor\tUnidad\tDetalle\n"
           "Panel\t\t\tPanel de LEDs en paralelo: 1000 LEDs, 5 V, LED de 2 V, 20 A en total\n"
           "Serie\tE12\t\t±10 %\n"
           "Calculada\t0.15\tΩ\t0.15 Ω\n"
           "Recomendada\t0.15\tΩ\tmarrón, verde, plateado, plateado\n"
           "Disipación máxima\t66.67\tW\tcon la tolerancia de ±10 %\n"
           "Potencia nominal\t\tW\tmás de 100 W (ver consejo)\n"
           "Corriente\t20\tmA\tpor LED\n"
           "Corriente mínima\t18.18\tmA\tpor LED; con la tolerancia de ±10 %\n"
           "Corriente máxima\t22.22\tmA\tpor LED; con la tolerancia de ±10 %\n"
           "Eficiencia\t40\t%\t\n"
           "Potencia de los LEDs\t40\tW\t\n"
           "Potencia de la fuente\t100\tW\t\n"
           "Reparto\t2\t\tresistencias de 100 W en paralelo\n"
           "Reparto: cada una\t0.33\tΩ\tnaranja, naranja, plateado, plateado\n"
           "Por LED\t150\tΩ\tcalculada\n"
           "Por LED: recomendada\t150\tΩ\tmarrón, verde, marrón, plateado\n"
           "Por LED: potencia nominal\t0.25\tW\t1/4 W\n"
           "Consejo\t\t\tAtención: los LEDs en paralelo con una sola resistencia no se reparten "
           "la corriente por igual; el de menor tensión se lleva más y puede quemarse. Más "
           "seguro: una resistencia por LED, de 150 Ω calculados; pida 150 Ω de 1/4 W. Más de "
           "100 W: reparta la carga entre 2 resistencias de 100 W en paralelo, de 0.33 Ω cada "
           "una, en lugar de una de 0.15 Ω.\n"
        << "Comercial E12: 2 × 0.33 Ω de 100 W en paralelo — doble clic para más";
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
    // One card for a standard value, two otherwise, each with its colour code.
    const bool standard = text.contains("\nRecomendada\t") && !text.contains("\nSuperior\t");
    QCOMPARE(report.cards.size(), standard && stored.kind != PanelKind::Current ? 1u
                                  : text.contains("\nInferior\t")               ? 2u
                                                                                : 1u);
    for (const commercial::Card& card : report.cards)
        QCOMPARE(card.bands.size(), series >= int(Series::E48) ? 5u : 4u);
    // The advice the window shows is the copy's last row.
    QVERIFY(text.endsWith("Consejo\t\t\t" + report.note + "\n"));
}

void CommercialValuesTest::ratedAtTheLowEnd_data()
{
    QTest::addColumn<StoredValues>("stored");
    QTest::addColumn<int>("series");
    QTest::addColumn<QString>("card"); // the recommended one
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("summary");

    // 5 V, a 2 V LED, 20 mA: 150 ohm, an E24 value. It dissipates 3 V x 20 mA = 0.06 W, half
    // of 1/8 W; but at 142.5 ohm, the low end of its 5 %, 21.05 mA and 9 / 142.5 = 0.06316 W,
    // more than half: 1/4 W, as the array designer orders it too.
    QTest::newRow("150 ohm: 1/4 W, not 1/8 W")
        << StoredValues{PanelKind::OneLed, 5, 2, 1, 20, 150} << int(Series::E24)
        << "150 Ω\nCorriente: 20 mA\nDisipa: hasta 0.06316 W\nPedir de: 1/4 W"
        << QStringList{"Disipación máxima\t0.06316\tW\tcon la tolerancia de ±5 %",
                       "Potencia nominal\t0.25\tW\t1/4 W",
                       "Corriente máxima\t21.05\tmA\tcon la tolerancia de ±5 %"}
        << "Comercial E24: 150 Ω · 1/4 W — doble clic para más";
    // 3 V across 0.18 ohm of E12 dissipates 50 W, which one 100 W part would take at half its
    // rating; at 0.162 ohm, the low end of its 10 %, 9 / 0.162 = 55.56 W, which two share:
    // each at least 0.36 ohm, so 0.39 ohm.
    QTest::newRow("shared only at the low end")
        << StoredValues{PanelKind::OneLed, 5, 2, 1, 16666.667f, 0.18f} << int(Series::E12)
        << "0.18 Ω\nCorriente: 16.67 A\nDisipa: hasta 55.56 W\nPedir de: más de 100 W (ver "
           "consejo)"
        << QStringList{"Disipación máxima\t55.56\tW\tcon la tolerancia de ±10 %",
                       "Reparto\t2\t\tresistencias de 100 W en paralelo",
                       "Reparto: cada una\t0.39\tΩ\tnaranja, blanco, plateado, plateado"}
        << "Comercial E12: 2 × 0.39 Ω de 100 W en paralelo — doble clic para más";
}

// A resistor is rated for the most it dissipates over its tolerance, and the card, the copy
// and the tooltip all say so.
void CommercialValuesTest::ratedAtTheLowEnd()
{
    QFETCH(StoredValues, stored);
    QFETCH(int, series);
    QFETCH(QString, card);
    QFETCH(QStringList, rows);
    QFETCH(QString, summary);
    const commercial::Report report = commercial::Describe(stored, Series(series));
    QVERIFY2(!report.cards.empty(), qPrintable(report.sentence));
    QCOMPARE(report.cards.back().figures, card);
    const QStringList copied = commercial::ClipboardText(report).split('\n');
    for (const QString& row : rows)
        QVERIFY2(copied.contains(row), qPrintable(row));
    QCOMPARE(report.summary, summary);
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
    QTest::newRow("zero: supply equals the LED")
        << true << one(2, 2, 0) << "es 0 Ω: la alimentación es igual a la tensión de los LEDs";
    // 12 V, 2 V, 1e39 LEDs in parallel at 20 mA: the count is infinite, the divisor too, and
    // the resistor comes out as 0. The supply is not the LEDs' voltage.
    QTest::newRow("zero: infinitely many LEDs in parallel")
        << true << StoredValues{PanelKind::Parallel, 12, 2, kInf, kInf, 0}
        << "es 0 Ω porque el número de LEDs es demasiado grande (Infinito)";
    QTest::newRow("zero: a current too large")
        << true << one(12, 11.999999f, 0) << "es 0 Ω porque la corriente pedida es demasiado grande";
    QTest::newRow("negative current") << true << one(12, 2, -500) << "negativa";
    QTest::newRow("below 0.1 ohm") << true << one(12, 2, 0.05f) << "0.05 Ω está por debajo de 0.1 Ω";
    // 10 V x 1000 / 3e38 mA: a subnormal resistor, far below any exponent a person writes.
    QTest::newRow("below 0.1 ohm, tiny")
        << true << one(12, 2, 3.3333e-35f) << "≈ 0 Ω (3.3333E-35) está por debajo de 0.1 Ω";
    QTest::newRow("above 10 Mohm") << true << one(12, 2, 2e7f) << "20 MΩ (20000000) está por encima de 10 MΩ";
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
    QVERIFY(report.cards.empty());
    const QString panel = report.panel.isEmpty() ? QString() : "Panel\t\t\t" + report.panel + "\n";
    QCOMPARE(commercial::ClipboardText(report), "Concepto\tValor\tUnidad\tDetalle\n" + panel +
                                                    "Serie\tE24\t\t±5 %\nNota\t\t\t" +
                                                    report.sentence + "\n");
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
                             << "16.67 % (el LED toma 0.03922 W de los 0.2353 W que da la fuente)";
    // 110 ohm: I = 2.1 / 110 = 19.09 mA; 9.9 V x I = 0.189 W of 12 V x I = 0.229 W.
    QTest::newRow("three in series")
        << StoredValues{PanelKind::Series, 12, 9.9f, 3, 20, 105}
        << "82.5 % (los LEDs toman 0.189 W de los 0.2291 W que da la fuente)";
    // 180 ohm: I = 10 / 180 = 55.56 mA; 2 V x I = 0.111 W of 12 V x I = 0.667 W.
    QTest::newRow("three in parallel")
        << StoredValues{PanelKind::Parallel, 12, 2, 3, 60, 166.66667f}
        << "16.67 % (los LEDs toman 0.1111 W de los 0.6667 W que da la fuente)";
    // 270 ohm entered: I = 5.8 / 270 = 21.48 mA; 3.2 V x I = 0.0687 W of 9 V x I = 0.193 W.
    QTest::newRow("one LED, resistor entered")
        << StoredValues{PanelKind::Current, 9, 3.2f, 1, 21.481482f, 270}
        << "35.56 % (el LED toma 0.06874 W de los 0.1933 W que da la fuente)";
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

void CommercialValuesTest::writtenAsPeopleWrite_data()
{
    QTest::addColumn<StoredValues>("stored");
    QTest::addColumn<QStringList>("contains"); // texts the window or the copy must hold

    // 998 V / 998.2 ohm is 999.8 mA, not "1e+03 mA"; the neighbours give 1.097 A and 998 mA
    // and dissipate about a kilowatt (910 ohm, at 864.5 ohm: 996004 / 864.5 = 1152 W).
    QTest::newRow("ampiq1, 1000 V, 998.2 ohm")
        << StoredValues{PanelKind::Current, 1000, 2, 1, 999.8f, 998.2f}
        << QStringList{"Corriente: 1.097 A", "Disipa: hasta 1.152 kW", "999.8 mA (de "};
    // 10 V / 1.00003 ohm: 9.9997 A, which four digits write as 10 A (not 1e+04 mA).
    QTest::newRow("ampiq1, 12 V, 1.00003 ohm")
        << StoredValues{PanelKind::Current, 12, 2, 1, 9999.7f, 1.00003f}
        << QStringList{"Corriente\t10\tA\t", "Resistencia\t1.00003\tΩ", "≈ 1 Ω (1.00003)"};
    // One LED, 1e30 V at 1e30 mA: 1 kohm, and an efficiency that rounds to 0 %.
    QTest::newRow("one LED, 1e30 V, 1e30 mA")
        << StoredValues{PanelKind::OneLed, 1e30f, 2, 1, 1e30f, 1000}
        << QStringList{"Eficiencia\t0\t%\t", "Panel de 1 LED: 1e+30 V, LED de 2 V, 1e+27 A",
                       "Corriente\t1e+27\tA\t"};
    // 1e36 LEDs in parallel at 1e-36 mA each: 1 mA in all, 10 kohm; one resistor per LED would
    // be beyond the single range.
    QTest::newRow("parallel, 1e36 LEDs, 1e-36 mA")
        << StoredValues{PanelKind::Parallel, 12, 2, 1e36f, 1, 10000}
        << QStringList{"Por LED\t\tΩ\tInfinito\n", "10 kΩ"};
}

void CommercialValuesTest::writtenAsPeopleWrite()
{
    QFETCH(StoredValues, stored);
    QFETCH(QStringList, contains);
    const commercial::Report report = commercial::Describe(stored, Series::E24);
    QVERIFY2(report.sentence.isEmpty(), qPrintable(report.sentence));
    QStringList texts{report.panel, report.calculated, report.current, report.efficiency,
                      report.note, report.summary, commercial::ClipboardText(report)};
    for (const commercial::Card& card : report.cards)
        texts << card.figures;
    const QString all = texts.join('\n');
    for (const QString& expected : contains)
        QVERIFY2(all.contains(expected), qPrintable(expected + " not in:\n" + all));
    // Never the C library's words, and an exponent only from a million on. The result box's
    // own text, quoted in brackets, is the one exception: it is shown as the box shows it.
    QString figures = all;
    figures.remove(QRegularExpression(R"(\([^)]*\))"));
    const QRegularExpression words(R"(\b(inf|infinity|nan|Indefinido)\b)",
                                   QRegularExpression::CaseInsensitiveOption);
    QVERIFY2(!figures.contains(words), qPrintable(words.match(figures).captured()));
    const QRegularExpression exponent(R"(\d(?:\.\d+)?e[+-]\d+)");
    for (auto it = exponent.globalMatch(figures); it.hasNext();) {
        const QString number = it.next().captured();
        QVERIFY2(number.toDouble() >= 1e6, qPrintable(number));
    }
}

void CommercialValuesTest::copyInTheUsersLocale_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QStringList>("rows");
    // The parallel example: the calculated 166.66667, a current of 18.52 mA, 16.67 %.
    QTest::newRow("Spanish: decimal comma")
        << QLocale(QLocale::Spanish, QLocale::Spain)
        << QStringList{"Calculada\t166,66667\tΩ\t≈ 166.7 Ω (166.66667)", "Corriente\t18,52\tmA\tpor LED",
                       "Eficiencia\t16,67\t%\t", "Por LED: potencia nominal\t0,5\tW\t1/2 W"};
    QTest::newRow("English: point")
        << QLocale(QLocale::English, QLocale::UnitedStates)
        << QStringList{"Calculada\t166.66667\tΩ", "Corriente\t18.52\tmA\tpor LED"};
    // No group separators: a thousand ohms is 1000, whatever the locale groups by.
    QTest::newRow("German: comma, no grouping")
        << QLocale(QLocale::German, QLocale::Germany)
        << QStringList{"Calculada\t166,66667\tΩ", "Potencia de la fuente\t0,6667\tW"};
}

void CommercialValuesTest::copyInTheUsersLocale()
{
    QFETCH(QLocale, locale);
    QFETCH(QStringList, rows);
    const QLocale before;
    QLocale::setDefault(locale);
    const QString text = commercial::ClipboardText(commercial::Describe(
        StoredValues{PanelKind::Parallel, 12, 2, 3, 60, 166.66667f}, Series::E24));
    QLocale::setDefault(before);
    for (const QString& row : rows)
        QVERIFY2(text.contains("\n" + row), qPrintable(row + " not in:\n" + text));
    // The thousands: in ampiq1 1.00003 ohm gives 9999.7 mA, copied as 10 A, and a resistor
    // of 1020 ohm is copied without a group separator.
    QLocale::setDefault(locale);
    const QString thousands = commercial::ClipboardText(commercial::Describe(
        StoredValues{PanelKind::Current, 12, 2, 1, 9.8f, 1020}, Series::E12));
    QLocale::setDefault(before);
    QVERIFY2(thousands.contains("\nResistencia\t1020\tΩ"), qPrintable(thousands));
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
