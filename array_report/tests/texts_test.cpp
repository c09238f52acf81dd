#include "array_report/texts.h"
#include "array_supplies/presets.h"
#include "test_support/preset_requests.h"
#include "translations/translations.h"

#include <QCoreApplication>
#include <QTest>

#include <memory>

using namespace array_design;
using array_report::Column;

Q_DECLARE_METATYPE(array_report::Column)
Q_DECLARE_METATYPE(array_design::Request)

namespace {

Request Plain(int leds, double supplyVolts, double milliamps = 20)
{
    Request r;
    r.leds = leds;
    r.supplyVolts = supplyVolts;
    r.ledVolts = 2;
    r.wantedMilliamps = milliamps;
    return r;
}

// `leds` red LEDs as a preset supply gives them, as the command line asks for them.
Request RedOn(double leds, std::string_view supply)
{
    return LedsOnPreset(leds, supply, "red");
}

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
    void leftOut_data();
    void leftOut();
    void counts_data();
    void counts();
    void quoted_data();
    void quoted();
    void switchRefused_data();
    void switchRefused();
    void partArticle_data();
    void partArticle();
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
    QTest::newRow("rank") << false << twentyThree << 5 << Column::Rank << "7";
    QTest::newRow("arrangement with a short string")
        << false << twentyThree << 5 << Column::Arrangement << "4 × 5 + 1 × 3";
    QTest::newRow("arrangement without")
        << false << Plain(20, 12) << 5 << Column::Arrangement << "4 × 5";
    QTest::newRow("resistors") << false << twentyThree << 5 << Column::Resistors << "110 Ω, 330 Ω";
    QTest::newRow("ratings") << false << twentyThree << 5 << Column::Rating << "1/8 W, 1/4 W";
    // 2² / 104.5 = 0.03828 W and 6² / 313.5 = 0.1148 W, what the ratings were chosen for.
    QTest::newRow("dissipations") << false << twentyThree << 5 << Column::Dissipation
                                  << "0.03828 W, 0.1148 W";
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
    // One LED on 1000 V at 1 A: 1.1 kohm dissipating up to 998² / 1045 = 953.1 W, twice that
    // taken by 20 resistors of 100 W.
    QTest::newRow("beyond the largest rating, shared")
        << false << Plain(1, 1000, 1000) << 1 << Column::Rating << "20 × 100 W";
    QTest::newRow("beyond the largest rating, shared, in English")
        << true << Plain(1, 1000, 1000) << 1 << Column::Rating << "20 × 100 W";
    QTest::newRow("hot") << false << Plain(1, 1000, 1000) << 1 << Column::Note << "caliente";
    QTest::newRow("hot, in English") << true << Plain(1, 1000, 1000) << 1 << Column::Note << "hot";
    // One LED on 30 kV at 3 mA: 10 Mohm taking 94.73 W, which two resistors could share only
    // at 20 Mohm each, beyond the series: no part.
    Request unshareable = Plain(1, 30000, 3);
    unshareable.maxMilliamps = 4;
    QTest::newRow("beyond the largest rating, no part")
        << false << unshareable << 1 << Column::Rating << "más de 100 W";
    QTest::newRow("beyond the largest rating, no part, in English")
        << true << unshareable << 1 << Column::Rating << "over 100 W";
}

void TextsTest::cells()
{
    QFETCH(bool, english);
    QFETCH(Request, request);
    QFETCH(int, ledsPerString);
    QFETCH(Column, column);
    QFETCH(QString, expected);
    const Translations translations(english ? QStringList{"en"} : QStringList{});
    QCOMPARE(translations.english(), english);
    QCOMPARE(array_report::Cell(column, 7, Pick(request, ledsPerString)), expected);
}

void TextsTest::noArrangement_data()
{
    QTest::addColumn<Request>("request");
    QTest::addColumn<QString>("expected");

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
    QCOMPARE(array_report::NoArrangementSentence(DesignArrangements(request)), expected);
}

void TextsTest::leftOut_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<Request>("request");
    QTest::addColumn<QString>("expected");

    // 0.85 uA: single LEDs would need 12.4 Mohm; with three LEDs, strings of 2 leave a short
    // string of 1 that would need it too.
    QTest::newRow("one for want of a resistor")
        << false << Plain(2, 12, 0.00085)
        << "Otro largo de cadena queda fuera: necesitaría una resistencia de más de 10 MΩ.";
    QTest::newRow("two for want of a resistor")
        << false << Plain(3, 12, 0.00085)
        << "Otros 2 largos de cadena quedan fuera: necesitarían una resistencia de más de 10 MΩ.";
    QTest::newRow("one for want of a resistor, in English")
        << true << Plain(2, 12, 0.00085)
        << "1 other string length is left out: it would need a resistor above 10 MΩ.";
    // 1e154 V at 5e153 A, on 2 ohm: a string draws 5e307 W, and from four strings on the
    // supply's power is beyond a double. Ten LEDs: strings of 1, 2 and 3 are left out.
    Request huge = Plain(10, 1e154, 5e156);
    huge.ledVolts = 1;
    QTest::newRow("figures beyond a double")
        << false << huge
        << "Otros 3 largos de cadena quedan fuera: sus cifras quedan fuera de lo que se puede "
           "calcular.";
    huge.leds = 4;
    QTest::newRow("one, figures beyond a double")
        << false << huge
        << "Otro largo de cadena queda fuera: sus cifras quedan fuera de lo que se puede "
           "calcular.";
    QTest::newRow("one, figures beyond a double, in English")
        << true << huge
        << "1 other string length is left out: its figures are beyond what can be calculated.";
    QTest::newRow("none") << false << Plain(20, 12) << "";
}

void TextsTest::leftOut()
{
    QFETCH(bool, english);
    QFETCH(Request, request);
    QFETCH(QString, expected);
    const Translations translations(english ? QStringList{"en"} : QStringList{});
    const Design design = DesignArrangements(request);
    QCOMPARE(design.status, Status::Ok);
    QCOMPARE(array_report::LeftOutSentences(design), expected);
}

void TextsTest::counts_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<int>("leds");
    QTest::addColumn<QString>("expected");
    QTest::newRow("one") << false << 1 << "1 LED";
    QTest::newRow("two") << false << 2 << "2 LEDs";
    QTest::newRow("none") << false << 0 << "0 LEDs";
    QTest::newRow("one, in English") << true << 1 << "1 LED";
    QTest::newRow("many, in English") << true << 100000 << "100000 LEDs";
}

// Counts take the language's plural forms, Spanish's from its own file of them.
void TextsTest::counts()
{
    QFETCH(bool, english);
    QFETCH(int, leds);
    QFETCH(QString, expected);
    const Translations translations(english ? QStringList{"en"} : QStringList{});
    QCOMPARE(array_report::LedCount(leds), expected);
}

void TextsTest::quoted_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("quoted");
    QTest::newRow("short") << false << "12 V"
                           << "«12 V»";
    QTest::newRow("in English") << true << "12 V"
                                << "“12 V”";
    QTest::newRow("40 characters, whole")
        << false << QString(40, 'x') << "«" + QString(40, 'x') + "»";
    QTest::newRow("41 characters, cut")
        << false << QString(41, 'x') << "«" + QString(40, 'x') + "…»";
}

// What a person typed, quoted as the window and the command line quote it.
void TextsTest::quoted()
{
    QFETCH(bool, english);
    QFETCH(QString, typed);
    QFETCH(QString, quoted);
    const Translations translations(english ? QStringList{"en"} : QStringList{});
    QCOMPARE(array_report::Quoted(typed), quoted);
    QCOMPARE(array_report::QuotedInFull(typed + typed).size(), 2 * typed.size() + 2);
}

QTEST_GUILESS_MAIN(TextsTest)
#include "texts_test.moc"

void TextsTest::switchRefused_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("supply"); // a pin's preset; its board's rail the LEDs'
    QTest::addColumn<double>("leds");
    QTest::addColumn<QString>("part");
    QTest::addColumn<double>("ambient");
    QTest::addColumn<double>("pinLow");    // the pin's low end moved, or 0
    QTest::addColumn<QString>("expected"); // the sentence after the one that names the part

    // Red LEDs on the ATmega328P's pin, the Uno's 5 V their rail (supply_test works the
    // figures out). Six draw up to 145.3 mA.
    const QString atmega = "atmega328p-pin";
    QTest::newRow("past its datasheet")
        << false << atmega << 6.0 << "2n3904" << 40.0 << 0.0
        << "El 2N3904 no sirve: los LEDs piden hasta 145.3 mA, más de los 50 mA hasta los que "
           "su hoja de datos da VCE(sat).";
    QTest::newRow("past its datasheet, in English")
        << true << atmega << 6.0 << "2n3904" << 40.0 << 0.0
        << "The 2N3904 will not do: the LEDs draw up to 145.3 mA, more than the 50 mA up to "
           "which its datasheet gives VCE(sat).";
    QTest::newRow("its base above the pin")
        << false << atmega << 6.0 << "2n2222a" << 40.0 << 0.0
        << "El 2N2222A no sirve: su base pide hasta 22.04 mA (un décimo de los 145.3 mA del "
           "colector, o más), más de los 20 mA que da la patilla.";
    // A pin of 9 V switches the 2N7000: eight LEDs, 187.9 mA through its 5.3 ohm, 0.1871 W;
    // at 312.5 °C/W its junction 58.47 °C over the air. Nine draw 204 mA, past its 200 mA.
    QTest::newRow("too hot")
        << false << atmega << 8.0 << "2n7000" << 125.0 << 9.0
        << "El 2N7000 no sirve: disipa hasta 0.1871 W, y con 125 °C de ambiente su unión "
           "llegaría a 183.5 °C, más de los 150 °C que admite.";
    QTest::newRow("too hot, in English")
        << true << atmega << 8.0 << "2n7000" << 125.0 << 9.0
        << "The 2N7000 will not do: it dissipates up to 0.1871 W, and in air of 125 °C its "
           "junction would reach 183.5 °C, more than the 150 °C it allows.";
    QTest::newRow("above its current")
        << false << atmega << 9.0 << "2n7000" << 40.0 << 9.0
        << "El 2N7000 no sirve: los LEDs piden hasta 204 mA, más de lo que aguanta.";
    QTest::newRow("its gate not given at the pin's voltage")
        << false << "rp2040-pin" << 10.0 << "irlz44n" << 40.0 << 0.0
        << "El IRLZ44N no sirve: su hoja de datos no da R_DS(on) con los 3.135 V de la patilla.";
    QTest::newRow("its threshold too close, in English")
        << true << atmega << 6.0 << "2n7000" << 40.0 << 0.0
        << "The 2N7000 will not do: its gate threshold, up to 3 V, is not comfortably below the "
           "pin's 4.75 V.";
}

// Each reason a part is refused, in words of its own, in both languages.
void TextsTest::switchRefused()
{
    QFETCH(bool, english);
    QFETCH(QString, supply);
    QFETCH(double, leds);
    QFETCH(QString, part);
    QFETCH(double, ambient);
    QFETCH(double, pinLow);
    QFETCH(QString, expected);
    const Translations translations(english ? QStringList{"en"} : QStringList{});
    Conditions pin = DesignArrangements(RedOn(leds, supply.toStdString())).conditions;
    if (pinLow > 0)
        pin.supplyVoltsLow = pinLow;
    const Request rail = RedOn(leds, SupplyPresetNamed(supply.toStdString())->pin->boardSupply);
    const SwitchProposal p =
        ProposeSwitch(pin, *SwitchPresetNamed(part.toStdString()), rail, ambient);
    const QStringList sentences =
        array_report::SwitchSentences(pin, p, rail.supplyVolts, rail.supplyLimitMilliamps);
    QCOMPARE(sentences.size(), 2);
    QCOMPARE(sentences[1], expected);
}

void TextsTest::partArticle_data()
{
    QTest::addColumn<QString>("part");
    QTest::addColumn<QString>("spanish");
    QTest::addColumn<QString>("english");
    // "Un" for every one in Spanish (un transistor); in English by how the name is read:
    // "a two-en...", "a bee-see...", but "an eye-ar...", "an ay-oh...".
    QTest::newRow("2N3904") << "2n3904"
                            << "un 2N3904"
                            << "a 2N3904";
    QTest::newRow("2N2222A") << "2n2222a"
                             << "un 2N2222A"
                             << "a 2N2222A";
    QTest::newRow("BC337") << "bc337"
                           << "un BC337"
                           << "a BC337";
    QTest::newRow("2N7000") << "2n7000"
                            << "un 2N7000"
                            << "a 2N7000";
    QTest::newRow("IRLZ44N") << "irlz44n"
                             << "un IRLZ44N"
                             << "an IRLZ44N";
    QTest::newRow("AO3400A") << "ao3400a"
                             << "un AO3400A"
                             << "an AO3400A";
}

void TextsTest::partArticle()
{
    QFETCH(QString, part);
    QFETCH(QString, spanish);
    QFETCH(QString, english);
    const SwitchPreset& preset = *SwitchPresetNamed(part.toStdString());
    {
        const Translations translations(QStringList{});
        QCOMPARE(array_report::SwitchPartWithArticle(preset), spanish);
    }
    const Translations translations(QStringList{"en"});
    QCOMPARE(array_report::SwitchPartWithArticle(preset), english);
}
