// What the window says of one arrangement, checked by hand for the cases that word it
// differently: the full strings alone, a short string with figures of its own, the dim and
// the unlit low end, a load beyond the largest rating, and one resistor value serving both
// kinds of string; the heading and the note's sentence for each note. Then the parts list and
// the clipboard rows that carry them.
#include "array_report/words.h"
#include "array_supplies/presets.h"
#include "test_support/preset_requests.h"
#include "translations/translations.h"

#include <QTest>

#include <memory>
#include <optional>

using array_design::Request;
using array_design::VoltRange;

Q_DECLARE_METATYPE(Request)
Q_DECLARE_METATYPE(array_design::Note)

namespace {

// `leds` LEDs of `ledVolts` over `ledRange` at `milliamps`, `maxMilliamps` at most, on a supply
// of `supplyVolts` over `supplyRange`.
Request Ranged(int leds, double supplyVolts, VoltRange supplyRange, double ledVolts,
               VoltRange ledRange, double milliamps, double maxMilliamps)
{
    Request r;
    r.leds = leds;
    r.supplyVolts = supplyVolts;
    r.supplyRange = supplyRange;
    r.ledVolts = ledVolts;
    r.ledRange = ledRange;
    r.wantedMilliamps = milliamps;
    r.maxMilliamps = maxMilliamps;
    return r;
}

// A car's 12 V system (11.5 to 14.4 V) and LEDs of 2 V (1.8 to 2.2 V) at 20 mA, 30 mA at
// most: the example the window opens with as a picture.
Request Car(int leds, double ledHigh = 2.2)
{
    return Ranged(leds, 12, {11.5, 14.4}, 2, {1.8, ledHigh}, 20, 30);
}

// 1 kV (950 to 1050 V) at 1 A, 2 A at most, LEDs of 2 V (1.8 to 2.2 V): every string's
// resistor of about 1 kΩ takes over 1.1 kW.
Request Kilovolt(int leds)
{
    return Ranged(leds, 1000, {950, 1050}, 2, {1.8, 2.2}, 1000, 2000);
}

// Two LEDs of exactly 2 V at 20 mA, 20 mA at most, on exactly 5 V that gives 30 mA at most:
// a string of one needs 3 V / (0.95 x 20 mA) = 157.9 ohm, so 160 ohm (E24, 5 %), which passes
// up to 3 / (160 x 0.95) = 19.74 mA, two such strings 39.47 mA; one string of two on 56 ohm
// passes up to 18.80 mA.
Request Limited()
{
    Request r = Ranged(2, 5, {5, 5}, 2, {2, 2}, 20, 20);
    r.supplyLimitMilliamps = 30;
    return r;
}

// The arrangement of strings of `ledsPerString` in the design of `request`.
array_design::Arrangement Find(const array_design::Design& design, int ledsPerString)
{
    for (const array_design::Arrangement& a : design.arrangements)
        if (a.ledsPerString == ledsPerString)
            return a;
    qFatal("no strings of %d LEDs", ledsPerString);
}

const array_report::Names kRed{"coche (12 V)", "rojo"};

// The car's -20 to 70 degC and 12 red LEDs with the red preset's figures (-2 mV/degC,
// 500 degC/W), as the command line takes `--leds 12 --supply car --led red`.
Request HeatedCar()
{
    Request r = LedsOnPreset(12, "car", "red");
    r.ledHeat = array_design::AssumedHeat(array_design::LedPresetNamed("red"), 2.0);
    r.ambient = array_design::AmbientProposed(array_design::SupplyPresetNamed("car"));
    return r;
}

// The words of the arrangement of strings of `ledsPerString` on the preset `driver` at the
// ambient, as the window shows them; empty when the preset or the length is not there.
std::optional<QString> DriverWhySafe(const array_design::Design& design, const QString& driver,
                                     int ledsPerString, double ambientCelsius)
{
    const array_design::DriverChoice choice =
        array_design::ChoosePreset(driver.toStdString(), ambientCelsius);
    if (choice.status != array_design::DriverStatus::Ok)
        return std::nullopt;
    const array_report::DriverShown shown{
        choice.driver, choice.ambientCelsius,
        array_design::DesignWith(design.conditions, *array_design::SourceOf(choice.driver.kind),
                                 choice.ambientCelsius)};
    const std::optional<std::size_t> rank = shown.design.arrangements.rankOf(ledsPerString);
    if (!rank)
        return std::nullopt;
    return array_report::WhySafe(design.conditions, shown, shown.design.arrangements[*rank]);
}

} // namespace

class WordsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void whySafeAndComponents_data();
    void whySafeAndComponents();
    void notes_data();
    void notes();
    void driverWords_data();
    void driverWords();
    void sheetRows();
    void heatedLedsQuotedAsTaken_data();
    void heatedLedsQuotedAsTaken();

private:
    // The Spanish forms of the counting texts, as the programs install them.
    std::unique_ptr<Translations> translations_;
};

void WordsTest::initTestCase()
{
    translations_ = std::make_unique<Translations>(QStringList{});
}

void WordsTest::whySafeAndComponents_data()
{
    QTest::addColumn<Request>("request");
    QTest::addColumn<int>("ledsPerString");
    QTest::addColumn<QStringList>("says");
    QTest::addColumn<QStringList>("parts");

    // Strings of 3: (12 - 6) / 20 mA = 300 Ω, but at 14.4 V with LEDs of 1.8 V and the
    // resistor 5 % low the current must stay at 30 mA: 9 V / (0.95 x 30 mA) = 315.8 Ω, so
    // 330 Ω. Then 9 V / 313.5 Ω = 28.71 mA at the top, 4.9 V / 346.5 Ω = 14.14 mA at the
    // bottom; 9² / 313.5 = 0.258 W, twice 0.517: 1 W.
    QTest::newRow("full strings")
        << Car(12) << 3
        << QStringList{"Cada una de las 4 cadenas de 3 LEDs lleva una resistencia de 330 Ω (E24, "
                       "±5 %): "
                       "con 12 V y LEDs de 2 V pasan 18.18 mA.",
                       "Con 14.4 V, LEDs de 1.8 V y la resistencia en 313.5 Ω (−5 %) la corriente "
                       "sube a "
                       "28.71 mA, sin pasar del máximo de 30 mA; con 11.5 V, LEDs de 2.2 V y la "
                       "resistencia en 346.5 Ω (+5 %) baja a 14.14 mA."}
        << QStringList{"4 × resistencia de 330 Ω, 1 W — naranja, naranja, marrón, dorado",
                       "12 × LED rojo (2 V, 20 mA)",
                       "1 × fuente de 12 V (11.5 V a 14.4 V), capaz de dar 114.8 mA con 14.4 V"};
    // The short string of 1: 12.6 V / (0.95 x 30 mA) = 442 Ω, 10 V / 20 mA = 500 Ω: 510 Ω,
    // 10 V / 510 Ω = 19.61 mA; 12.6 V / 484.5 Ω = 26.01 mA; 9.3 V / 535.5 Ω = 17.37 mA.
    QTest::newRow("a short string says its own figures")
        << Car(13) << 3
        << QStringList{"Cada una de las 4 cadenas de 3 LEDs lleva",
                       "La cadena corta de 1 LED lleva 510 Ω: con 12 V y LEDs de 2 V pasan 19.61 "
                       "mA.",
                       "Con 14.4 V, LEDs de 1.8 V y la resistencia en 484.5 Ω (−5 %) la corriente "
                       "sube a 26.01 mA, sin pasar del máximo de 30 mA; con 11.5 V, LEDs de 2.2 V "
                       "y "
                       "la resistencia en 535.5 Ω (+5 %) baja a 17.37 mA."}
        << QStringList{"4 × resistencia de 330 Ω, 1 W — naranja, naranja, marrón, dorado",
                       "1 × resistencia de 510 Ω, 1 W — verde, marrón, marrón, dorado",
                       "13 × LED rojo (2 V, 20 mA)",
                       "1 × fuente de 12 V (11.5 V a 14.4 V), capaz de dar 140.8 mA con 14.4 V"};
    // Strings of 4 need 7.2 V / (0.95 x 30 mA) = 252.6 Ω: 270 Ω; at the bottom
    // (11.5 - 8.8) V / 283.5 Ω = 9.524 mA, under half of 20 mA.
    QTest::newRow("dim at the low end")
        << Car(12) << 4
        << QStringList{"Atención: en el extremo bajo la corriente cae a 9.524 mA, menos de la "
                       "mitad de los 20 mA pedidos: con la fuente baja los LEDs lucirán tenues."}
        << QStringList{"3 × resistencia de 270 Ω, 1/2 W — rojo, violeta, marrón, dorado",
                       "12 × LED rojo (2 V, 20 mA)",
                       "1 × fuente de 12 V (11.5 V a 14.4 V), capaz de dar 84.21 mA con 14.4 V"};
    // Five LEDs of up to 2.4 V need 12 V; the car's battery may give 11.5 V. The resistor:
    // 5.4 V / (0.95 x 30 mA) = 189.5 Ω, so 200 Ω, 5.4² / 190 = 0.153 W (1/2 W).
    QTest::newRow("may not light at the low end")
        << Car(10, 2.4) << 5
        << QStringList{"Atención: con la fuente en 11.5 V y LEDs de hasta 2.4 V, una cadena de 5 "
                       "LEDs "
                       "puede necesitar 12 V, y la fuente no da más que eso: esas cadenas pueden "
                       "quedar apagadas o casi."}
        << QStringList{"2 × resistencia de 200 Ω, 1/2 W — rojo, negro, marrón, dorado",
                       "10 × LED rojo (2 V, 20 mA)",
                       "1 × fuente de 12 V (11.5 V a 14.4 V), capaz de dar 56.84 mA con 14.4 V"};

    // 1 kV at 1 A: one string of 3 on 1 kΩ takes at most (1050 - 5.4)² / 950 = 1149 W; at
    // half of 100 W each that is 23 resistors in parallel of at least 23 kΩ: 24 kΩ.
    QTest::newRow("beyond 100 W, shared")
        << Kilovolt(3) << 3
        << QStringList{"Atención: la resistencia de cada cadena de 3 LEDs disiparía hasta 1.149 "
                       "kW, "
                       "más de lo que aguanta una de 100 W: ponga en su lugar 23 resistencias de "
                       "100 W en paralelo, de 24 kΩ cada una, que se calientan y necesitan un "
                       "disipador."}
        << QStringList{"23 × resistencia de 24 kΩ, 100 W — rojo, amarillo, naranja, dorado",
                       "3 × LED rojo (2 V, 1 A)",
                       "1 × fuente de 1 kV (950 V a 1.05 kV), capaz de dar 1.1 A con 1.05 kV"};
    // Strings of 2 and the short one of 1 each need 24 groups of 24 kΩ: one part, 48 of it.
    QTest::newRow("beyond 100 W, one value for both strings")
        << Kilovolt(3) << 2
        << QStringList{"Atención: la resistencia de la cadena corta disiparía hasta 1.157 kW"}
        << QStringList{"48 × resistencia de 24 kΩ, 100 W — rojo, amarillo, naranja, dorado",
                       "3 × LED rojo (2 V, 1 A)",
                       "1 × fuente de 1 kV (950 V a 1.05 kV), capaz de dar 2.205 A con 1.05 kV"};
    // Six LEDs in three strings of 2, each string's load shared by 24 resistors: 72 of them.
    QTest::newRow("beyond 100 W, several strings each shared")
        << Kilovolt(6) << 2
        << QStringList{"Cada una de las 3 cadenas de 2 LEDs lleva una resistencia de 1 kΩ",
                       "Atención: la resistencia de cada cadena de 2 LEDs disiparía hasta "
                       "1.153 kW"}
        << QStringList{"72 × resistencia de 24 kΩ, 100 W — rojo, amarillo, naranja, dorado",
                       "6 × LED rojo (2 V, 1 A)",
                       "1 × fuente de 1 kV (950 V a 1.05 kV), capaz de dar 3.304 A con 1.05 kV"};

    // 15 LEDs of 1.8 V (1.6 to 2 V) on 24 V (21.6 to 28.8 V): a string of 8 needs
    // 16 V / (0.95 x 30 mA) = 561.4 Ω and the short one of 7 17.6 V / 28.5 mA = 617.5 Ω:
    // 620 Ω for both, dissipating 256 / 589 = 0.435 W (1 W) and 309.8 / 589 = 0.526 W (2 W).
    const Request mixed = Ranged(15, 24, {21.6, 28.8}, 1.8, {1.6, 2}, 20, 30);
    QTest::newRow("one value for both strings, the larger rating")
        << mixed << 8
        << QStringList{"La cadena de 8 LEDs lleva una resistencia de 620 Ω",
                       "La cadena corta de 7 LEDs lleva 620 Ω"}
        << QStringList{"2 × resistencia de 620 Ω, 2 W — azul, rojo, marrón, dorado",
                       "15 × LED rojo (1.8 V, 20 mA)",
                       "1 × fuente de 24 V (21.6 V a 28.8 V), capaz de dar 57.05 mA con 28.8 V"};
}

void WordsTest::whySafeAndComponents()
{
    QFETCH(Request, request);
    QFETCH(int, ledsPerString);
    QFETCH(QStringList, says);
    QFETCH(QStringList, parts);
    const array_design::Design design = array_design::DesignArrangements(request);
    QCOMPARE(design.status, array_design::Status::Ok);
    const array_design::Arrangement a = Find(design, ledsPerString);
    const QString words = array_report::WhySafe(design.conditions, a);
    for (const QString& sentence : says)
        QVERIFY2(words.contains(sentence), qPrintable(words));
    const bool warned = a.note != array_design::Note::Ok;
    QCOMPARE(words.contains("Atención"), warned);
    QCOMPARE(array_report::ComponentList(design.conditions, a, kRed), parts);
}

void WordsTest::notes_data()
{
    QTest::addColumn<Request>("request");
    QTest::addColumn<int>("ledsPerString");
    QTest::addColumn<array_design::Note>("note");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("sentence");

    QTest::newRow("fine") << Car(12) << 3 << array_design::Note::Ok << "¿Por qué es seg&ura?"
                          << "";
    QTest::newRow("dim") << Car(12) << 4 << array_design::Note::Dim
                         << "C&uidado: luz tenue con la fuente baja"
                         << "Tenue: con la fuente baja la corriente cae a menos de la mitad de la "
                            "pedida.";
    // One string of 3 on 1 kV at 1 A, 1.149 kW on its resistor.
    QTest::newRow("hot") << Kilovolt(3) << 3 << array_design::Note::Hot
                         << "C&uidado: resistencias que se calientan"
                         << "Caliente: la resistencia de una cadena disipa hasta 1.149 kW, más de "
                            "lo que aguanta una sola de 100 W: varias resistencias de 100 W en "
                            "paralelo se reparten el calor.";
    // A white LED (2.8 to 3.6 V) on a regulated 3.3 V (3.135 to 3.465 V).
    QTest::newRow("no headroom") << Ranged(1, 3.3, {3.135, 3.465}, 3.2, {2.8, 3.6}, 20, 30) << 1
                                 << array_design::Note::NoHeadroom
                                 << "C&uidado: cadenas que pueden no encender"
                                 << "Sin margen: con la fuente baja y LEDs de tensión alta, alguna "
                                    "cadena puede no encender.";
    QTest::newRow("over the limit")
        << Limited() << 1 << array_design::Note::OverLimit
        << "C&uidado: pide más de lo que da la fuente"
        << "Excede la fuente: con la fuente alta pide hasta 39.47 mA, más de los 30 mA que da.";
    // Ten red LEDs on an ATmega328P's pin in strings of 2: one string may hold the node below
    // the others' LEDs (no headroom, the note), and all of them pass the pin's 20 mA: both said,
    // the worst first.
    const Request pin = LedsOnPreset(10, "atmega328p-pin", "red");
    QTest::newRow("no headroom and over the limit")
        << pin << 2 << array_design::Note::NoHeadroom << "C&uidado: cadenas que pueden no encender"
        << "Sin margen: con la fuente baja y LEDs de tensión alta, alguna cadena puede no "
           "encender. Excede la fuente: con la fuente alta pide hasta 38.34 mA, más de los 20 mA "
           "que da.";
}

void WordsTest::driverWords_data()
{
    QTest::addColumn<Request>("request");
    QTest::addColumn<QString>("driver");
    QTest::addColumn<int>("ledsPerString");
    QTest::addColumn<QStringList>("says");
    QTest::addColumn<QStringList>("neverSays");

    // The car's strings of 3 on LM317s: 68 ohm sets 18.43 mA; at worst 20.22 mA, within the
    // LEDs' 30 mA, which is what the limit is, not the 20 mA asked.
    QTest::newRow("regulator, within the LEDs' maximum")
        << Car(12) << "lm317" << 3
        << QStringList{"sube a 20.22 mA, sin pasar del máximo de 30 mA",
                       "Regula desde 10.9 V de alimentación"}
        << QStringList{"máximo de 20 mA", "Atención"};
    QTest::newRow("CCR, within the LEDs' maximum")
        << Car(12) << "ccr15" << 4 << QStringList{"de 17 mA a 23 mA, sin pasar del máximo de 30 mA"}
        << QStringList{"máximo de 20 mA"};
    // Twelve red LEDs on 12 V behind 40 ohm on CCRs of +-5 %: six strings of 2 need 6.9 V of
    // their own, and the supply sags 6 x 21 mA x 40 ohm = 5.04 V: 11.94 V at the terminals.
    Request sagging = Ranged(12, 12, {12, 12}, 2, {1.8, 2.2}, 20, 30);
    sagging.internalOhms = 40;
    QTest::newRow("regulating from the terminals")
        << sagging << "ccr5" << 2 << QStringList{"Regula desde 11.94 V de alimentación"}
        << QStringList{"6.9 V"};
    // Forty white LEDs on a USB port on LM317s: none regulates even at 5.25 V, where only the
    // ADJ pin's current flows: what it sets is said as what it passes while it regulates, and
    // what it passes as what the supply leaves it, within the port's limit.
    const Request usb = LedsOnPreset(40, "usb", "white");
    QTest::newRow("no headroom")
        << usb << "lm317" << 1
        << QStringList{"Sin margen: necesita 7.9 V de alimentación",
                       "entre OUT y ADJ: mientras regula pasan 18.43 mA",
                       "Con la fuente en 5 V pasan 0.05 mA, y con la fuente en 5.25 V hasta 0.1 "
                       "mA.",
                       // What it sets while it regulates, not the 0 mA of the worst case.
                       "la corriente baja a 16.81 mA"}
        << QStringList{"lucirán tenues", "baja a 0 mA", "ADJ: pasan", "todas las cadenas piden"};
    // On CCRs of +-15 %, which regulate at 5.25 V over 2.8 V LEDs but not at 4.75 V over
    // 3.6 V: 40 x 23 mA pass the port's 500 mA, and both are said.
    QTest::newRow("no headroom and over the limit")
        << usb << "ccr15" << 1
        << QStringList{"Sin margen: necesita 5.4 V de alimentación",
                       "con la fuente alta todas las cadenas piden hasta 920 mA, más de los "
                       "500 mA que da la fuente",
                       "Con la fuente en 5 V pasan 20 mA, y con la fuente en 5.25 V hasta 23 mA."}
        << QStringList{"lucirán tenues"};
}

// A driver's words state its figures and every fault: the LEDs' maximum as the limit of the
// highest current, the supply voltage it regulates from at the terminals, and no headroom and
// the supply's limit together.
void WordsTest::driverWords()
{
    QFETCH(Request, request);
    QFETCH(QString, driver);
    QFETCH(int, ledsPerString);
    QFETCH(QStringList, says);
    QFETCH(QStringList, neverSays);
    const array_design::Design design = array_design::DesignArrangements(request);
    QVERIFY(!array_design::IsMalformed(design.status));
    const std::optional<QString> said =
        DriverWhySafe(design, driver, ledsPerString, array_design::kDefaultAmbientCelsius);
    QVERIFY(said);
    const QString words = *said;
    for (const QString& text : says)
        QVERIFY2(words.contains(text), qPrintable(words));
    for (const QString& text : neverSays)
        QVERIFY2(!words.contains(text), qPrintable(words));
}

// The heading over the words says what to watch for every note but a fine one, the words say
// it after "Atención", and the note's sentence says it in short.
void WordsTest::notes()
{
    QFETCH(Request, request);
    QFETCH(int, ledsPerString);
    QFETCH(array_design::Note, note);
    QFETCH(QString, heading);
    QFETCH(QString, sentence);
    const array_design::Design design = array_design::DesignArrangements(request);
    QCOMPARE(design.status, array_design::Status::Ok);
    const array_design::Arrangement a = Find(design, ledsPerString);
    QCOMPARE(a.note, note);
    QCOMPARE(array_report::WordsHeading(a.note), heading);
    QCOMPARE(array_report::NoteSentence(design.conditions, a), sentence);
    QCOMPARE(array_report::WhySafe(design.conditions, a).contains("Atención"),
             note != array_design::Note::Ok);
}

void WordsTest::sheetRows()
{
    // What was asked, the supply's range at both ends; the short string's own resistor, rating,
    // dissipation and current; then the parts, the supply last. The figures in the number
    // column alone, as a spreadsheet reads them. The dissipations: 9² / 313.5 = 0.2584 W and
    // 12.6² / 484.5 = 0.3277 W; the supply's highest current 4 x 28.71 + 26.01 = 140.8 mA.
    const array_design::Design design = array_design::DesignArrangements(Car(13));
    const QList<array_report::Row> rows =
        array_report::SheetRows(design.conditions, Find(design, 3), 1, kRed);
    QStringList lines;
    for (const array_report::Row& row : rows)
        lines << QStringList{row.label, row.value, row.unit, row.note}.join('\t');
    const QString highest = "con 14.4 V, LEDs de 1.8 V y la resistencia a −5 %";
    const QStringList expected{
        "LEDs\t13\t\trojo",
        "Fuente\t12\tV\tcoche (12 V)",
        "Fuente mínima\t11.5\tV\t",
        "Fuente máxima\t14.4\tV\t",
        "Tensión del LED\t2\tV\t",
        "Tensión mínima del LED\t1.8\tV\t",
        "Tensión máxima del LED\t2.2\tV\t",
        "Corriente pedida\t20\tmA\tpor LED",
        "Corriente máxima del LED\t30\tmA\t",
        "Serie\t\t\tE24, ±5 %",
        "Puesto\t1\t\t",
        "Disposición\t\t\t4 cadenas de 3 LEDs y 1 cadena corta de 1 LED",
        "LEDs por cadena\t3\t\t",
        "Cadenas\t4\t\t",
        "Resistencia\t330\tΩ\tnaranja, naranja, marrón, dorado",
        "Potencia nominal\t1\tW\t1 W",
        "Disipación máxima\t0.2584\tW\t" + highest,
        "LEDs de la cadena corta\t1\t\t",
        "Resistencia de la cadena corta\t510\tΩ\tverde, marrón, marrón, dorado",
        "Potencia nominal de la cadena corta\t1\tW\t1 W",
        "Disipación máxima de la cadena corta\t0.3277\tW\t" + highest,
        "Corriente de la cadena corta\t19.61\tmA\tpor LED",
        "Corriente\t18.18\tmA\tpor LED",
        "Corriente mínima\t14.14\tmA\tcon 11.5 V, LEDs de 2.2 V y la resistencia a +5 %",
        "Corriente máxima\t28.71\tmA\t" + highest,
        "Corriente de la fuente\t92.34\tmA\t",
        "Corriente máxima de la fuente\t140.8\tmA\tcon 14.4 V",
        "Potencia de la fuente\t1.108\tW\t",
        "Eficiencia\t42.92\t%\t",
        "Pieza: resistencia de 330 Ω, 1 W\t4\t\tnaranja, naranja, marrón, dorado",
        "Pieza: resistencia de 510 Ω, 1 W\t1\t\tverde, marrón, marrón, dorado",
        "Pieza: LED rojo (2 V, 20 mA)\t13\t\t",
        "Pieza: fuente de 12 V (11.5 V a 14.4 V)\t1\t\tcapaz de dar 140.8 mA con 14.4 V",
    };
    QCOMPARE(lines, expected);
}

void WordsTest::heatedLedsQuotedAsTaken_data()
{
    QTest::addColumn<QString>("driver"); // empty: the resistors
    QTest::addColumn<int>("ledsPerString");
    QTest::addColumn<QStringList>("says");
    QTest::addColumn<QStringList>("neverSays");

    // Strings of 4 on 300 ohm; each LED's junction Tj = Ta + Vf I x 500 degC/W and
    // Vf = V25 - 0.002 (Tj - 25), with I = (Vs - 4 Vf) / R:
    // - nominal, 25 degC, 2 V: Vf = 1.973 V, I = (12 - 7.892) / 300 = 13.69 mA, Tj = 38.5 degC;
    // - highest, 70 degC, 1.8 V, 285 ohm: Vf = 1.665 V, I = (14.4 - 6.66) / 285 = 27.16 mA,
    //   Tj = 70 + 1.665 x 0.02716 x 500 = 92.6 degC, 1.8 - 0.002 x 67.6 = 1.665 V;
    // - lowest, -20 degC, 2.2 V, 315 ohm: Vf = 2.273 V, I = (11.5 - 9.092) / 315 = 7.649 mA,
    //   Tj = -20 + 2.273 x 0.007649 x 500 = -11.3 degC, 2.2 + 0.002 x 36.3 = 2.273 V.
    QTest::newRow("resistors")
        << QString() << 4
        << QStringList{"con 12 V y LEDs de 1.973 V (25 °C de ambiente) pasan 13.69 mA.",
                       "Con 14.4 V, LEDs de 1.665 V (70 °C de ambiente) y la resistencia en 285 Ω "
                       "(−5 %) la corriente sube a 27.16 mA",
                       "con 11.5 V, LEDs de 2.273 V (-20 °C de ambiente) y la resistencia en "
                       "315 Ω (+5 %) baja a 7.649 mA.",
                       "Corriente máxima\t27.16\tmA\tcon 14.4 V, LEDs de 1.665 V (70 °C de "
                       "ambiente) y la resistencia a −5 %",
                       "Corriente mínima\t7.649\tmA\tcon 11.5 V, LEDs de 2.273 V (-20 °C de "
                       "ambiente) y la resistencia a +5 %",
                       "Disipación máxima\t0.2102\tW\tcon 14.4 V, LEDs de 1.665 V (70 °C de "
                       "ambiente) y la resistencia a −5 %"}
        << QStringList{"LEDs de 2 V", "LEDs de 1.8 V", "LEDs de 2.2 V"};
    // On LM317s the lowest current is 1.20 / 71.4 = 16.81 mA; the highest LED at -20 degC
    // carrying it: Tj = (-20 + 8.405 x 2.25) / 1.01681 = -1.07 degC (h = 500 x 0.01681),
    // Vf = 2.2 + 0.002 x 26.07 = 2.252 V. Three regulate from 3 x 2.252 + 1.3 + 3 = 11.06 V,
    // four would need 13.31 V.
    QTest::newRow("regulators") << "lm317" << 3
                                << QStringList{"Regula desde 11.06 V de alimentación con los LEDs "
                                               "en 2.252 V (-20 °C de ambiente), y la fuente no "
                                               "baja de 11.5 V."}
                                << QStringList{"LEDs en 2.2 V"};
    QTest::newRow("regulators without headroom")
        << "lm317" << 4
        << QStringList{"Sin margen: necesita 13.31 V de alimentación para regular con los LEDs "
                       "en 2.252 V (-20 °C de ambiente)"}
        << QStringList{"LEDs en 2.2 V"};
}

// The LEDs' voltages the words and the sheet quote are those the worst case worked the
// currents out with, at the end of the ambient it took them, which they name.
void WordsTest::heatedLedsQuotedAsTaken()
{
    QFETCH(QString, driver);
    QFETCH(int, ledsPerString);
    QFETCH(QStringList, says);
    QFETCH(QStringList, neverSays);
    const array_design::Design design = array_design::DesignArrangements(HeatedCar());
    QCOMPARE(design.status, array_design::Status::Ok);
    QStringList lines;
    if (driver.isEmpty()) {
        const array_design::Arrangement a = Find(design, ledsPerString);
        lines << array_report::WhySafe(design.conditions, a);
        for (const array_report::Row& row : array_report::SheetRows(design.conditions, a, 1, kRed))
            lines << QStringList{row.label, row.value, row.unit, row.note}.join('\t');
    } else {
        const std::optional<QString> said =
            DriverWhySafe(design, driver, ledsPerString, design.conditions.ambientHigh);
        QVERIFY(said);
        lines << *said;
    }
    const QString all = lines.join('\n');
    for (const QString& sentence : says)
        QVERIFY2(all.contains(sentence), qPrintable(sentence + "\nnot in:\n" + all));
    for (const QString& sentence : neverSays)
        QVERIFY2(!all.contains(sentence), qPrintable(sentence + "\nin:\n" + all));
}

QTEST_GUILESS_MAIN(WordsTest)
#include "words_test.moc"
