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
    QTest::addColumn<Box>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("sentence");

    const QString whole = "El número de LEDs debe ser entero, de 1 a 100000.";
    QTest::newRow("N with a fraction") << Box::Leds << "20.5" << whole;
    QTest::newRow("N of 0") << Box::Leds << "0" << whole;
    QTest::newRow("N above 100000") << Box::Leds << "100001" << whole;
    QTest::newRow("supply of 0 V") << Box::Supply << "0"
                                   << "La tensión nominal de la fuente debe ser mayor que 0 V.";
    QTest::newRow("low end of the supply below 0 V")
        << Box::SupplyLow << "-1"
        << "La tensión mínima de la fuente debe ser mayor que 0 V.";
    QTest::newRow("range above the nominal")
        << Box::SupplyLow << "13"
        << "La tensión mínima de la fuente no puede pasar de la nominal (12 V).";
    QTest::newRow("range below the nominal")
        << Box::SupplyHigh << "11.5"
        << "La tensión máxima de la fuente no puede ser menor que la nominal (12 V).";
    QTest::newRow("LED of 0 V") << Box::LedVolts << "0"
                                << "La tensión típica del LED debe ser mayor que 0 V.";
    QTest::newRow("LED spread starting at 0 V")
        << Box::LedLow << "0"
        << "La tensión mínima del LED debe ser mayor que 0 V.";
    QTest::newRow("LED spread above the typical")
        << Box::LedLow << "2.1"
        << "La tensión mínima del LED no puede pasar de la típica (2 V).";
    QTest::newRow("LED spread below the typical")
        << Box::LedHigh << "1.9"
        << "La tensión máxima del LED no puede ser menor que la típica (2 V).";
    QTest::newRow("no current") << Box::Milliamps << "0"
                                << "La corriente del LED debe ser mayor que 0 mA.";
    QTest::newRow("maximum below the wanted current")
        << Box::MaxMilliamps << "19.9"
        << "La corriente máxima del LED no puede ser menor que la corriente pedida (20 mA).";
}

void InputsTest::refusedValue()
{
    QFETCH(Box, box);
    QFETCH(QString, text);
    QFETCH(QString, sentence);
    Texts texts = Example();
    texts[box] = text;
    const array_window::Reading reading = array_window::Read(texts, Series::E24);
    QVERIFY(reading.problems.empty());
    const array_design::Design design = array_design::DesignArrangements(*reading.request);
    QVERIFY(array_design::IsMalformed(design.status));
    const std::optional<array_window::Problem> problem =
        array_window::Worded(design.status, *reading.request);
    QVERIFY(problem.has_value());
    QCOMPARE(problem->box, std::optional(box));
    QCOMPARE(problem->sentence, sentence);
}

void InputsTest::presets()
{
    // The figures as people write them, not as the arithmetic leaves them (12 x 0.95 is
    // 11.399999999999999 in a double); the regulated supply keeps its nominal as typed.
    Texts texts = Example();
    array_window::FillSupply(texts, *array_design::SupplyPresetNamed("regulated"), "12,0");
    QCOMPARE(texts[Box::Supply], QString("12,0"));
    QCOMPARE(texts[Box::SupplyLow], QString("11.4"));
    QCOMPARE(texts[Box::SupplyHigh], QString("12.6"));
    // Without a number to follow, the range stays as it was.
    array_window::FillSupply(texts, *array_design::SupplyPresetNamed("regulated"), "doce");
    QCOMPARE(texts[Box::Supply], QString("12,0"));
    QCOMPARE(texts[Box::SupplyLow], QString("11.4"));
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

QTEST_APPLESS_MAIN(InputsTest)
#include "inputs_test.moc"
