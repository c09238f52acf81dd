/*
 * Checks the strings the arrangement table shows, cell by cell, and the sentence shown when no
 * arrangement works. Each `cells` row builds a request, picks the arrangement with a given string
 * length and formats one column at rank 7, in Spanish or in English. `noArrangement` feeds
 * requests that cannot be met straight to `NoArrangementSentence`.
 */
#include "array_window/texts.h"
#include "translations/translations.h"

#include <QCoreApplication>
#include <QTest>

#include <memory>

using namespace array_design;
using array_window::Column;

// Registered so that `Column` and `Request` can be used as columns in the data-driven rows and
// read back with `QFETCH`.
Q_DECLARE_METATYPE(array_window::Column)
Q_DECLARE_METATYPE(array_design::Request)

namespace {

// LED voltage is fixed at 2 V; the current is in milliamperes, defaulting to 20.
Request Plain(int leds, double supplyVolts, double milliamps = 20)
{
    Request r;
    r.leds = leds;
    r.supplyVolts = supplyVolts;
    r.ledVolts = 2;
    r.wantedMilliamps = milliamps;
    return r;
}

// Returns the first arrangement with `n` LEDs per string and aborts the run if there is none.
Arrangement Pick(const Request& request, int n)
{
    for (const Arrangement& a : DesignArrangements(request).arrangements)
        if (a.ledsPerString == n)
            return a;
    qFatal("no strings of %d", n);
}

} // namespace

class TextsTest : public QObject {
    Q_OBJECT

private slots:
    void cells_data();
    void cells();
    void noArrangement_data();
    void noArrangement();
};

void TextsTest::cells_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<Request>("request");
    QTest::addColumn<int>("ledsPerString");
    QTest::addColumn<Column>("column");
    QTest::addColumn<QString>("expected");

    // 23 LEDs of 2 V on 12 V at 20 mA, E24: four strings of five on 110 ohm (2 V across it,
    // 38.3 mW at most: 1/8 W) and one of three on 330 ohm (6 V, 115 mW: 1/4 W). Each string
    // 18.18 mA, from 2 V / (110 x 1.05) = 17.32 mA to 2 V / (110 x 0.95) = 19.14 mA; five
    // strings 90.91 mA and 1.091 W, of which the 23 LEDs take 46 V x 18.18 mA: 76.67 %.
    const Request twentyThree = Plain(23, 12);
    // Every row is formatted at rank 7, so the rank column must echo that number unchanged.
    QTest::newRow("rank") << false << twentyThree << 5 << Column::Rank << "7";
    QTest::newRow("arrangement with a short string")
        << false << twentyThree << 5 << Column::Arrangement << "4 × 5 + 1 × 3";
    // Twenty LEDs divide into whole strings of five, so the short-string part is absent.
    QTest::newRow("arrangement without")
        << false << Plain(20, 12) << 5 << Column::Arrangement << "4 × 5";
    QTest::newRow("resistors") << false << twentyThree << 5 << Column::Resistors << "110 Ω, 330 Ω";
    QTest::newRow("ratings") << false << twentyThree << 5 << Column::Rating << "1/8 W, 1/4 W";
    QTest::newRow("current") << false << twentyThree << 5 << Column::Current << "18.18 mA";
    QTest::newRow("current range")
        << false << twentyThree << 5 << Column::CurrentRange << "17.32 mA a 19.14 mA";
    QTest::newRow("current range in English")
        << true << twentyThree << 5 << Column::CurrentRange << "17.32 mA to 19.14 mA";
    QTest::newRow("supply current")
        << false << twentyThree << 5 << Column::SupplyCurrent << "90.91 mA";
    QTest::newRow("supply power") << false << twentyThree << 5 << Column::SupplyPower << "1.091 W";
    QTest::newRow("efficiency") << false << twentyThree << 5 << Column::Efficiency << "76.67 %";
    QTest::newRow("note") << false << twentyThree << 5 << Column::Note << "correcta";
    QTest::newRow("note in English") << true << twentyThree << 5 << Column::Note << "fine";
    // One LED on 1000 V at 1 A: 1.1 kohm dissipating up to 955 W.
    QTest::newRow("beyond the largest rating")
        << false << Plain(1, 1000, 1000) << 1 << Column::Rating << "más de 100 W";
    QTest::newRow("beyond the largest rating, in English")
        << true << Plain(1, 1000, 1000) << 1 << Column::Rating << "over 100 W";
}

void TextsTest::cells()
{
    QFETCH(bool, english);
    QFETCH(Request, request);
    QFETCH(int, ledsPerString);
    QFETCH(Column, column);
    QFETCH(QString, expected);
    // An empty language list leaves the Spanish source texts; the object is kept alive through the
    // `Cell` call below.
    const Translations translations(english ? QStringList{"en"} : QStringList{});
    // Confirms the English catalogue actually loaded, so an English row cannot pass by accident
    // with Spanish text.
    QCOMPARE(translations.english(), english);
    QCOMPARE(array_window::Cell(column, 7, Pick(request, ledsPerString)), expected);
}

void TextsTest::noArrangement_data()
{
    QTest::addColumn<Request>("request");
    QTest::addColumn<QString>("expected");

    // Three 2 V LEDs on a 2 V supply: the supply does not exceed even one LED's voltage.
    QTest::newRow("supply too low") << Plain(3, 2)
                                    << "La alimentación (2 V) no supera la tensión de un LED "
                                       "(2 V): no se enciende ni un LED.";
    QTest::newRow("no standard resistor")
        << Plain(1, 12, 1e-6)
        << "Ninguna disposición sirve: todas necesitarían una resistencia de más de 10 MΩ.";
}

void TextsTest::noArrangement()
{
    QFETCH(Request, request);
    QFETCH(QString, expected);
    QCOMPARE(array_window::NoArrangementSentence(DesignArrangements(request)), expected);
}

// Only text formatting is tested, so a core application without a GUI is enough.
QTEST_GUILESS_MAIN(TextsTest)
#include "texts_test.moc"
