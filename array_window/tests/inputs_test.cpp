// The boxes' texts read as a request: numbers as the family reads them, empty ends of a range
// standing for the nominal, and every text that cannot be used worded at its own box, with
// the design's refusals named at the box they concern.
#include "array_window/inputs.h"

#include <QTest>

using array_design::Request;
using array_design::Series;
using array_design::VoltRange;
using array_window::Box;
using array_window::Texts;

Q_DECLARE_METATYPE(Box)

namespace {

// 20 LEDs of 2 V at 20 mA on 12 V, their own values: the ranges left empty.
Texts Example()
{
    Texts texts;
    texts[Box::Leds] = "20";
    texts[Box::Supply] = "12";
    texts[Box::LedVolts] = "2";
    texts[Box::Milliamps] = "20";
    return texts;
}

} // namespace

class InputsTest : public QObject {
    Q_OBJECT

private slots:
    void read_data();
    void read();
    void unusableText_data();
    void unusableText();
    void refusedValue_data();
    void refusedValue();
    void presets();
    void regulatedRangeFollows_data();
    void regulatedRangeFollows();
};

void InputsTest::read_data()
{
    QTest::addColumn<Box>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Request>("request");

    Request example;
    example.leds = 20;
    example.supplyVolts = 12;
    example.ledVolts = 2;
    example.wantedMilliamps = 20;
    example.series = Series::E48;

    QTest::newRow("empty ranges and maximum stand for the nominal") << Box::Leds << "20" << example;
    Request low = example;
    low.supplyRange = VoltRange{11.5, 12};
    QTest::newRow("only the low end typed: the high end is the nominal")
        << Box::SupplyLow << "11,5" << low;
    Request high = example;
    high.ledRange = VoltRange{2, 2.2};
    QTest::newRow("only the high end typed") << Box::LedHigh << " 2.2 " << high;
    Request maximum = example;
    maximum.maxMilliamps = 30;
    QTest::newRow("maximum current typed") << Box::MaxMilliamps << "3e1" << maximum;
    Request fraction = example;
    fraction.leds = 20.5;
    QTest::newRow("a fraction of a LED reaches the design") << Box::Leds << "20,5" << fraction;
}

void InputsTest::read()
{
    QFETCH(Box, box);
    QFETCH(QString, text);
    QFETCH(Request, request);
    Texts texts = Example();
    texts[box] = text;
    const array_window::Reading reading = array_window::Read(texts, Series::E48);
    QVERIFY(reading.problems.empty());
    QVERIFY(reading.request.has_value());
    const Request& r = *reading.request;
    QCOMPARE(r.leds, request.leds);
    QCOMPARE(r.supplyVolts, request.supplyVolts);
    QCOMPARE(r.supplyRange.has_value(), request.supplyRange.has_value());
    if (r.supplyRange) {
        QCOMPARE(r.supplyRange->low, request.supplyRange->low);
        QCOMPARE(r.supplyRange->high, request.supplyRange->high);
    }
    QCOMPARE(r.ledVolts, request.ledVolts);
    QCOMPARE(r.ledRange.has_value(), request.ledRange.has_value());
    if (r.ledRange) {
        QCOMPARE(r.ledRange->low, request.ledRange->low);
        QCOMPARE(r.ledRange->high, request.ledRange->high);
    }
    QCOMPARE(r.wantedMilliamps, request.wantedMilliamps);
    QCOMPARE(r.maxMilliamps, request.maxMilliamps);
    QCOMPARE(r.series, Series::E48);
}

void InputsTest::unusableText_data()
{
    QTest::addColumn<QList<Box>>("boxes");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QStringList>("sentences");

    QTest::newRow("not a number, quoted")
        << QList<Box>{Box::Supply} << QStringList{"12 V"}
        << QStringList{"Tensión nominal de la fuente: «12 V» no es un número; escriba cifras, "
                       "como 12 o 2.5."};
    QTest::newRow("a long text quoted up to its 40th character")
        << QList<Box>{Box::Leds} << QStringList{QString(45, 'x')}
        << QStringList{"Número de LEDs: «" + QString(40, 'x') +
                       "…» no es un número; escriba cifras, como 12 o 2.5."};
    QTest::newRow("a box that needs a number left empty")
        << QList<Box>{Box::Milliamps} << QStringList{"  "}
        << QStringList{"Corriente del LED: escriba un número."};
    QTest::newRow("beyond what a double holds")
        << QList<Box>{Box::LedVolts} << QStringList{"1e400"}
        << QStringList{"Tensión típica del LED: el número es demasiado grande."};
    QTest::newRow("so small it would read as 0")
        << QList<Box>{Box::LedVolts} << QStringList{"1e-320"}
        << QStringList{"Tensión típica del LED: el número es tan pequeño que se leería como 0."};
    QTest::newRow("so small, below 0")
        << QList<Box>{Box::SupplyLow} << QStringList{"-2e-310"}
        << QStringList{"Tensión mínima de la fuente: el número es tan pequeño que se leería "
                       "como 0."};
    QTest::newRow("two boxes at once, each at its own")
        << QList<Box>{Box::Leds, Box::MaxMilliamps} << QStringList{"", "3O"}
        << QStringList{"Número de LEDs: escriba un número.",
                       "Corriente máxima del LED: «3O» no es un número; escriba cifras, como 12 "
                       "o 2.5."};
}

void InputsTest::unusableText()
{
    QFETCH(QList<Box>, boxes);
    QFETCH(QStringList, texts);
    QFETCH(QStringList, sentences);
    Texts typed = Example();
    for (qsizetype i = 0; i < boxes.size(); ++i)
        typed[boxes[i]] = texts[i];
    const array_window::Reading reading = array_window::Read(typed, Series::E24);
    QVERIFY(!reading.request.has_value());
    QCOMPARE(qsizetype(reading.problems.size()), boxes.size());
    for (qsizetype i = 0; i < boxes.size(); ++i) {
        QCOMPARE(reading.problems[std::size_t(i)].box, std::optional(boxes[i]));
        QCOMPARE(reading.problems[std::size_t(i)].sentence, sentences[i]);
    }
}

void InputsTest::refusedValue_data()
{
    // The boxes typed in, in turn, and what each got; the box worded, and its sentence.
    QTest::addColumn<QList<Box>>("typedIn");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<Box>("box");
    QTest::addColumn<QString>("sentence");

    const QString whole = "El número de LEDs debe ser entero, de 1 a 100000.";
    QTest::newRow("N with a fraction")
        << QList<Box>{Box::Leds} << QStringList{"20.5"} << Box::Leds << whole;
    QTest::newRow("N of 0") << QList<Box>{Box::Leds} << QStringList{"0"} << Box::Leds << whole;
    QTest::newRow("N above 100000")
        << QList<Box>{Box::Leds} << QStringList{"100001"} << Box::Leds << whole;
    QTest::newRow("supply of 0 V") << QList<Box>{Box::Supply} << QStringList{"0"} << Box::Supply
                                   << "La tensión nominal de la fuente debe ser mayor que 0 V.";
    QTest::newRow("low end of the supply below 0 V")
        << QList<Box>{Box::SupplyLow} << QStringList{"-1"} << Box::SupplyLow
        << "La tensión mínima de la fuente debe ser mayor que 0 V.";
    QTest::newRow("range above the nominal")
        << QList<Box>{Box::SupplyLow} << QStringList{"13"} << Box::SupplyLow
        << "La tensión mínima de la fuente no puede pasar de la nominal (12 V).";
    QTest::newRow("range below the nominal")
        << QList<Box>{Box::SupplyHigh} << QStringList{"11.5"} << Box::SupplyHigh
        << "La tensión máxima de la fuente no puede ser menor que la nominal (12 V).";
    QTest::newRow("LED of 0 V") << QList<Box>{Box::LedVolts} << QStringList{"0"} << Box::LedVolts
                                << "La tensión típica del LED debe ser mayor que 0 V.";
    QTest::newRow("LED spread starting at 0 V")
        << QList<Box>{Box::LedLow} << QStringList{"0"} << Box::LedLow
        << "La tensión mínima del LED debe ser mayor que 0 V.";
    QTest::newRow("LED spread above the typical")
        << QList<Box>{Box::LedLow} << QStringList{"2.1"} << Box::LedLow
        << "La tensión mínima del LED no puede pasar de la típica (2 V).";
    QTest::newRow("LED spread below the typical")
        << QList<Box>{Box::LedHigh} << QStringList{"1.9"} << Box::LedHigh
        << "La tensión máxima del LED no puede ser menor que la típica (2 V).";
    QTest::newRow("no current") << QList<Box>{Box::Milliamps} << QStringList{"0"} << Box::Milliamps
                                << "La corriente del LED debe ser mayor que 0 mA.";
    QTest::newRow("maximum below the wanted current")
        << QList<Box>{Box::MaxMilliamps} << QStringList{"19.9"} << Box::MaxMilliamps
        << "La corriente máxima del LED no puede ser menor que la corriente pedida (20 mA).";
    // A current raised past the maximum is the current's fault, where it was typed.
    QTest::newRow("the current typed above the maximum")
        << QList<Box>{Box::MaxMilliamps, Box::Milliamps} << QStringList{"30", "40"}
        << Box::Milliamps
        << "La corriente del LED no puede pasar de la corriente máxima del LED (30 mA).";
    QTest::newRow("the maximum typed below the current")
        << QList<Box>{Box::Milliamps, Box::MaxMilliamps} << QStringList{"40", "30"}
        << Box::MaxMilliamps
        << "La corriente máxima del LED no puede ser menor que la corriente pedida (40 mA).";
    // Ends swapped around the nominal, whichever was typed last, are said at the low end.
    const QString swapped =
        "La tensión mínima de la fuente (14 V) es mayor que la máxima (11 V): están al revés.";
    QTest::newRow("supply range the wrong way round")
        << QList<Box>{Box::SupplyLow, Box::SupplyHigh} << QStringList{"14", "11"} << Box::SupplyLow
        << swapped;
    QTest::newRow("supply range the wrong way round, the low end typed last")
        << QList<Box>{Box::SupplyHigh, Box::SupplyLow} << QStringList{"11", "14"} << Box::SupplyLow
        << swapped;
    QTest::newRow("LED range the wrong way round")
        << QList<Box>{Box::LedLow, Box::LedHigh} << QStringList{"2.2", "1.8"} << Box::LedLow
        << "La tensión mínima del LED (2.2 V) es mayor que la máxima (1.8 V): están al revés.";
}

void InputsTest::refusedValue()
{
    QFETCH(QList<Box>, typedIn);
    QFETCH(QStringList, texts);
    QFETCH(Box, box);
    QFETCH(QString, sentence);
    Texts typed = Example();
    for (qsizetype i = 0; i < typedIn.size(); ++i)
        typed[typedIn[i]] = texts[i];
    const array_window::Reading reading = array_window::Read(typed, Series::E24);
    QVERIFY(reading.problems.empty());
    const array_design::Design design = array_design::DesignArrangements(*reading.request);
    QVERIFY(array_design::IsMalformed(design.status));
    const std::optional<array_window::Problem> problem =
        array_window::Worded(design.status, *reading.request, typedIn.last());
    QVERIFY(problem.has_value());
    QCOMPARE(problem->box, std::optional(box));
    QCOMPARE(problem->sentence, sentence);
}

void InputsTest::presets()
{
    // The figures as people write them, not as the arithmetic leaves them (12 x 0.95 is
    // 11.399999999999999 in a double).
    Texts texts = Example();
    array_window::FillSupply(texts, *array_design::SupplyPresetNamed("usb"), "doce");
    QCOMPARE(texts[Box::Supply], QString("5"));
    QCOMPARE(texts[Box::SupplyLow], QString("4.75"));
    QCOMPARE(texts[Box::SupplyHigh], QString("5.25"));
    array_window::FillLed(texts, *array_design::LedPresetNamed("ir"));
    QCOMPARE(texts[Box::LedVolts], QString("1.2"));
    QCOMPARE(texts[Box::LedLow], QString("1.1"));
    QCOMPARE(texts[Box::LedHigh], QString("1.5"));
    QCOMPARE(texts[Box::Milliamps], QString("20"));
    QCOMPARE(texts[Box::MaxMilliamps], QString("50"));
    QCOMPARE(texts[Box::Leds], QString("20"));
}

void InputsTest::regulatedRangeFollows_data()
{
    QTest::addColumn<QString>("nominal");
    QTest::addColumn<QString>("low");
    QTest::addColumn<QString>("high");

    QTest::newRow("12 V, with a comma") << "12,0"
                                        << "11.4"
                                        << "12.6";
    QTest::newRow("a voltage beyond the boxes' digits") << "1e300"
                                                        << "9.5e+299"
                                                        << "1.05e+300";
    // Anything that is no voltage above 0 leaves nothing to follow: the range boxes are
    // emptied, standing for the nominal, and only the nominal's box will be marked.
    QTest::newRow("not a number") << "doce"
                                  << ""
                                  << "";
    QTest::newRow("below 0") << "-12"
                             << ""
                             << "";
    QTest::newRow("0") << "0"
                       << ""
                       << "";
    QTest::newRow("beyond a double") << "1e400"
                                     << ""
                                     << "";
    // 1.75e308 V is a double, but 5 % above it is not.
    QTest::newRow("a high end beyond a double") << "1.75e308"
                                                << ""
                                                << "";
    QTest::newRow("so small it would read as 0") << "1e-320"
                                                 << ""
                                                 << "";
}

// The regulated supply's range follows the nominal typed while that is a voltage above 0; the
// nominal stays as it was typed.
void InputsTest::regulatedRangeFollows()
{
    QFETCH(QString, nominal);
    QFETCH(QString, low);
    QFETCH(QString, high);
    Texts texts = Example();
    texts[Box::SupplyLow] = "7";
    texts[Box::SupplyHigh] = "8";
    array_window::FillSupply(texts, *array_design::SupplyPresetNamed("regulated"), nominal);
    QCOMPARE(texts[Box::Supply], nominal);
    QCOMPARE(texts[Box::SupplyLow], low);
    QCOMPARE(texts[Box::SupplyHigh], high);
}

QTEST_APPLESS_MAIN(InputsTest)
#include "inputs_test.moc"
