// The boxes' texts read as a request: numbers as the family reads them, empty ends of a range
// standing for the nominal, and every text that cannot be used worded at its own box, with
// the design's refusals named at the box they concern.
#include "array_window/inputs.h"

#include <QTest>

using array_design::Request;
using array_design::Series;
using array_design::VoltRange;
using array_window::Box;
using array_window::DriverBox;
using array_window::Texts;

Q_DECLARE_METATYPE(Box)
Q_DECLARE_METATYPE(DriverBox)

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
    void everyFaultAtOnce_data();
    void everyFaultAtOnce();
    void everyDriverFaultAtOnce_data();
    void everyDriverFaultAtOnce();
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
    // Read names it too, alone.
    const array_window::Reading typedLast =
        array_window::Read(typed, Series::E24, {}, {}, typedIn.last());
    QCOMPARE(typedLast.refused.size(), std::size_t(1));
    QCOMPARE(typedLast.refused.front().box, std::optional(box));
    QCOMPARE(typedLast.refused.front().sentence, sentence);
}

void InputsTest::everyFaultAtOnce_data()
{
    // The boxes typed in, in turn, and what each got; every box named, in the order named, with
    // its sentence: those that hold no number first, then the values refused.
    QTest::addColumn<QList<Box>>("typedIn");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QList<Box>>("named");
    QTest::addColumn<QStringList>("sentences");

    const QString whole = "El número de LEDs debe ser entero, de 1 a 100000.";
    const QString notANumber = "Tensión nominal de la fuente: «abc» no es un número; escriba "
                               "cifras, como 12 o 2.5.";
    QTest::newRow("a count below 0 and a nominal that is no number")
        << QList<Box>{Box::Leds, Box::Supply} << QStringList{"-5", "abc"}
        << QList<Box>{Box::Supply, Box::Leds} << QStringList{notANumber, whole};
    QTest::newRow("a value refused in each group")
        << QList<Box>{Box::Leds,      Box::SupplyLow, Box::LedHigh,
                      Box::Milliamps, Box::Capacity,  Box::InternalOhms}
        << QStringList{"20.5", "13", "1.9", "0", "0", "-1"}
        << QList<Box>{Box::Leds,      Box::SupplyLow, Box::LedHigh,
                      Box::Milliamps, Box::Capacity,  Box::InternalOhms}
        << QStringList{whole,
                       "La tensión mínima de la fuente no puede pasar de la nominal (12 V).",
                       "La tensión máxima del LED no puede ser menor que la típica (2 V).",
                       "La corriente del LED debe ser mayor que 0 mA.",
                       "La capacidad de la batería debe ser mayor que 0 mAh; vacía, no es una "
                       "batería.",
                       "La resistencia interna de la fuente no puede ser negativa."};
    QTest::newRow("two faults in one range, each at its end")
        << QList<Box>{Box::SupplyLow, Box::SupplyHigh} << QStringList{"-1", "5"}
        << QList<Box>{Box::SupplyLow, Box::SupplyHigh}
        << QStringList{"La tensión mínima de la fuente debe ser mayor que 0 V.",
                       "La tensión máxima de la fuente no puede ser menor que la nominal (12 V)."};
    // A range's ends are judged by themselves while the nominal is no number: below 0, or the
    // wrong way round, but not against a nominal there is none of.
    QTest::newRow("the ends of a nominal that is no number, below 0")
        << QList<Box>{Box::Supply, Box::SupplyLow} << QStringList{"abc", "-1"}
        << QList<Box>{Box::Supply, Box::SupplyLow}
        << QStringList{notANumber, "La tensión mínima de la fuente debe ser mayor que 0 V."};
    QTest::newRow("the ends of a nominal that is no number, the wrong way round")
        << QList<Box>{Box::LedVolts, Box::LedLow, Box::LedHigh} << QStringList{"", "2.2", "1.8"}
        << QList<Box>{Box::LedVolts, Box::LedLow}
        << QStringList{"Tensión típica del LED: escriba un número.",
                       "La tensión mínima del LED (2.2 V) es mayor que la máxima (1.8 V): están "
                       "al revés."};
    QTest::newRow("the ends of a nominal that is no number, in order")
        << QList<Box>{Box::Supply, Box::SupplyLow, Box::SupplyHigh}
        << QStringList{"abc", "13", "14"} << QList<Box>{Box::Supply} << QStringList{notANumber};
    // A value at fault is not judged against the others: a maximum against a current that is
    // none, a range against a nominal below 0.
    QTest::newRow("a maximum beside a current that is no number")
        << QList<Box>{Box::Milliamps, Box::MaxMilliamps} << QStringList{"x", "0.5"}
        << QList<Box>{Box::Milliamps}
        << QStringList{"Corriente del LED: «x» no es un número; escriba cifras, como 12 o 2.5."};
    QTest::newRow("a range beside a nominal below 0")
        << QList<Box>{Box::Supply, Box::SupplyLow, Box::SupplyHigh}
        << QStringList{"-12", "11", "13"} << QList<Box>{Box::Supply}
        << QStringList{"La tensión nominal de la fuente debe ser mayor que 0 V."};
    // Two boxes that share one fault: named once, where it was typed, beside another fault.
    QTest::newRow("a shared fault beside another")
        << QList<Box>{Box::MaxMilliamps, Box::Leds, Box::Milliamps} << QStringList{"30", "0", "40"}
        << QList<Box>{Box::Leds, Box::Milliamps}
        << QStringList{whole, "La corriente del LED no puede pasar de la corriente máxima del "
                              "LED (30 mA)."};
}

// Every box at fault is named at once, each with its own sentence, whatever the others hold.
void InputsTest::everyFaultAtOnce()
{
    QFETCH(QList<Box>, typedIn);
    QFETCH(QStringList, texts);
    QFETCH(QList<Box>, named);
    QFETCH(QStringList, sentences);
    Texts typed = Example();
    for (qsizetype i = 0; i < typedIn.size(); ++i)
        typed[typedIn[i]] = texts[i];
    const array_window::Reading reading =
        array_window::Read(typed, Series::E24, {}, {}, typedIn.last());
    std::vector<array_window::Problem> all = reading.problems;
    all.insert(all.end(), reading.refused.begin(), reading.refused.end());
    QList<Box> boxes;
    QStringList said;
    for (const array_window::Problem& problem : all) {
        QVERIFY(problem.box.has_value());
        boxes << *problem.box;
        said << problem.sentence;
    }
    QCOMPARE(said, sentences);
    QCOMPARE(boxes, named);
    // The request is there exactly when every box holds a number.
    QCOMPARE(reading.request.has_value(), reading.problems.empty());
}

void InputsTest::everyDriverFaultAtOnce_data()
{
    QTest::addColumn<QList<DriverBox>>("typedIn");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QList<DriverBox>>("named");
    QTest::addColumn<QStringList>("sentences");

    const QString tolerance = "La tolerancia del regulador propio debe estar entre 0 y 50 %.";
    const QString watts = "La potencia máxima del regulador propio debe ser mayor que 0 W.";
    const QString ambient = "La temperatura ambiente debe estar entre -40 y 125 °C.";
    QTest::newRow("each figure refused")
        << QList<DriverBox>{DriverBox::CcrTolerance, DriverBox::CcrWatts, DriverBox::Ambient}
        << QStringList{"60", "0", "200"}
        << QList<DriverBox>{DriverBox::CcrTolerance, DriverBox::CcrWatts, DriverBox::Ambient}
        << QStringList{tolerance, watts, ambient};
    QTest::newRow("no number beside a figure refused")
        << QList<DriverBox>{DriverBox::CcrTolerance, DriverBox::CcrVoltsMin}
        << QStringList{"abc", "-1"}
        << QList<DriverBox>{DriverBox::CcrTolerance, DriverBox::CcrVoltsMin}
        << QStringList{"Tolerancia del regulador propio: «abc» no es un número; escriba cifras, "
                       "como 12 o 2.5.",
                       "La tensión mínima del regulador propio no puede ser negativa."};
    QTest::newRow("the voltages are not judged against one that is no number")
        << QList<DriverBox>{DriverBox::CcrVoltsMin, DriverBox::CcrVoltsMax} << QStringList{"5", "x"}
        << QList<DriverBox>{DriverBox::CcrVoltsMax}
        << QStringList{"Tensión máxima del regulador propio: «x» no es un número; escriba cifras, "
                       "como 12 o 2.5."};
    QTest::newRow("the voltages the wrong way round, beside the power")
        << QList<DriverBox>{DriverBox::CcrWatts, DriverBox::CcrVoltsMin} << QStringList{"-1", "50"}
        << QList<DriverBox>{DriverBox::CcrVoltsMin, DriverBox::CcrWatts}
        << QStringList{
               "La tensión mínima del regulador propio debe ser menor que la máxima (40 V).",
               watts};
}

// The custom CCR's boxes: every one at fault at once, as the request's.
void InputsTest::everyDriverFaultAtOnce()
{
    QFETCH(QList<DriverBox>, typedIn);
    QFETCH(QStringList, texts);
    QFETCH(QList<DriverBox>, named);
    QFETCH(QStringList, sentences);
    array_window::DriverTexts typed;
    typed[DriverBox::CcrTolerance] = "10";
    typed[DriverBox::CcrVoltsMin] = "2";
    typed[DriverBox::CcrVoltsMax] = "40";
    typed[DriverBox::CcrWatts] = "0.5";
    typed[DriverBox::Ambient] = "40";
    for (qsizetype i = 0; i < typedIn.size(); ++i)
        typed[typedIn[i]] = texts[i];
    const QString custom = QString::fromLatin1(array_design::kCustomCcrName.data(),
                                               qsizetype(array_design::kCustomCcrName.size()));
    const array_window::DriverReading reading =
        array_window::ReadDriver(custom, typed, typedIn.last());
    QList<DriverBox> boxes;
    QStringList said;
    for (const array_window::DriverProblem& problem : reading.problems) {
        boxes << problem.box;
        said << problem.sentence;
    }
    QCOMPARE(said, sentences);
    QCOMPARE(boxes, named);
    QVERIFY(!reading.choice.has_value());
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
