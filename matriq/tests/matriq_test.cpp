// matriq's command line as a user meets it: the real executable, started with no display of
// any kind (no DISPLAY, no WAYLAND_DISPLAY, no QT_QPA_PLATFORM) and only the locale each
// case sets.
#include "array_design/csv.h"
#include "array_design/driver_design.h"
#include "array_drawing/drawing.h"
#include "array_report/texts.h"
#include "array_supplies/presets.h"
#include "matriq/command_line.h"
#include "spice_netlist/netlist.h"
#include "test_support/preset_requests.h"
#include "test_support/spanish_locale.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <map>

namespace {

enum class Language {
    C,       // LANG=C: the programs as written, in Spanish
    Spanish, // es_ES.UTF-8, compiled for the test: Spanish, and ',' as the C decimal separator
    English, // LANGUAGE=en LANG=en_US.UTF-8
};

struct Run {
    int status = -1;
    QString out;
    QString err;

    QStringList outLines() const { return out.split('\n', Qt::SkipEmptyParts); }
    QStringList errLines() const { return err.split('\n', Qt::SkipEmptyParts); }
};

// A run that succeeded and printed each of `lines`, its runs of spaces (the columns' padding)
// taken as one.
void ShowsLines(const Run& r, const QStringList& lines)
{
    QCOMPARE(r.status, 0);
    QCOMPARE(r.err, QString());
    QStringList out;
    for (const QString& line : r.outLines())
        out << line.simplified();
    for (const QString& line : lines)
        QVERIFY2(out.contains(line), qPrintable(line + "\nnot in:\n" + r.out));
}

// Twenty 2 V LEDs taken without thermal figures: their voltage as typed at every temperature,
// so that the figures worked by hand from it hold whatever the ambient.
const QStringList kBase{"--leds", "20", "--supply", "12", "--led-volts", "2", "--led-heat", "none"};
// The same for the tests whose figures are worked by hand with the voltages as typed and the
// regulators and the switch in 40 degC.
const QStringList kAsTyped{"--ambient", "40", "--led-heat", "none"};

// The SVG's <g> of each class counted as `classes` says ("switch 1"), and `texts` among its
// texts.
void CheckSvg(QFile& written, const QStringList& classes, const QStringList& texts)
{
    QXmlStreamReader xml(&written);
    std::map<QString, int> counted;
    QStringList read;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("g"))
            ++counted[xml.attributes().value("class").toString()];
        if (xml.isStartElement() && xml.name() == QLatin1String("text"))
            read << xml.readElementText();
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    for (const QString& wanted : classes) {
        const QStringList parts = wanted.split(' ');
        QVERIFY2(counted[parts[0]] == parts[1].toInt(),
                 qPrintable(wanted + ": " + QString::number(counted[parts[0]])));
    }
    for (const QString& text : texts)
        QVERIFY2(read.contains(text), qPrintable(text + " not in: " + read.join(" | ")));
}

// The size, two pixels a unit, of a PNG of `drawing`.
QSize PngSize(const array_design::Drawing& drawing)
{
    return {int(std::ceil(2 * drawing.width)), int(std::ceil(2 * drawing.height))};
}

// `leds` red LEDs on a supply preset, as --led red asks for them.
array_design::Request RedOn(double leds, std::string_view supply)
{
    return LedsOnPreset(leds, supply, "red");
}

} // namespace

Q_DECLARE_METATYPE(Language)

class MatriqTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void helpAndVersion_data();
    void helpAndVersion();
    void helpNamesEveryOption();
    void mistakes_data();
    void mistakes();
    void heatAndPwmSaid_data();
    void heatAndPwmSaid();
    void ccrHeadroomFromItsOwnHeat_data();
    void ccrHeadroomFromItsOwnHeat();
    void supplyLimits_data();
    void supplyLimits();
    void supplyOptionsInHelp();
    void csvEndToEnd();
    void csvIsTheSameInEveryLanguage();
    void numbersAsPeopleTypeThem_data();
    void numbersAsPeopleTypeThem();
    void tableHeading_data();
    void tableHeading();
    void tableColumnsAndRows_data();
    void tableColumnsAndRows();
    void tableCappedAtTwentyRows();
    void headingSaysWhatWasLeftOut_data();
    void headingSaysWhatWasLeftOut();
    void driverTable_data();
    void driverTable();
    void driverCsv();
    void compareDrivers_data();
    void compareDrivers();
    void drawingFiles_data();
    void drawingFiles();
    void driverDrawingFiles_data();
    void driverDrawingFiles();
    void netlistFiles_data();
    void netlistFiles();
    void unwritableFile_data();
    void unwritableFile();
    void qtOptionsAccepted_data();
    void qtOptionsAccepted();
    void qtOptionsAloneOpenTheWindow();
    void windowWithoutDisplay_data();
    void windowWithoutDisplay();

private:
    Run run(const QStringList& arguments, Language language = Language::C,
            const QString& display = {}) const;

    SpanishLocale spanish_;
    QTemporaryDir folder_;
};

Run MatriqTest::run(const QStringList& arguments, Language language, const QString& display) const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANGUAGE", "LC_ALL",
                             "LC_MESSAGES", "LANG", "LOCPATH"})
        environment.remove(name);
    switch (language) {
    case Language::C:
        environment.insert("LANG", "C");
        break;
    case Language::Spanish:
        environment.insert("LOCPATH", spanish_.path());
        environment.insert("LC_ALL", SpanishLocale::kName);
        environment.insert("LANG", SpanishLocale::kName);
        break;
    case Language::English:
        environment.insert("LANGUAGE", "en");
        environment.insert("LANG", "en_US.UTF-8");
        break;
    }
    if (!display.isEmpty())
        environment.insert("DISPLAY", display);
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(folder_.path());
    process.start(QStringLiteral(MATRIQ_PROGRAM), arguments);
    process.closeWriteChannel();
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    Run result;
    result.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = QString::fromUtf8(process.readAllStandardOutput());
    result.err = QString::fromUtf8(process.readAllStandardError());
    return result;
}

void MatriqTest::initTestCase()
{
    QVERIFY(QFile::exists(QStringLiteral(MATRIQ_PROGRAM)));
    QVERIFY(folder_.isValid());
    QVERIFY2(spanish_.ok(), "localedef could not compile es_ES.UTF-8 (is `locales` installed?)");
}

void MatriqTest::helpAndVersion_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("firstLine");

    QTest::newRow("--version") << QStringList{"--version"} << Language::C << "matriq 1.0.0";
    QTest::newRow("-v") << QStringList{"-v"} << Language::English << "matriq 1.0.0";
    QTest::newRow("--help") << QStringList{"--help"} << Language::C << "Uso: matriq [opciones]";
    QTest::newRow("-h in Spanish")
        << QStringList{"-h"} << Language::Spanish << "Uso: matriq [opciones]";
    QTest::newRow("--help in English")
        << QStringList{"--help"} << Language::English << "Usage: matriq [options]";
    QTest::newRow("--help among other options")
        << (kBase + QStringList{"--help"}) << Language::C << "Uso: matriq [opciones]";
}

void MatriqTest::helpAndVersion()
{
    QFETCH(QStringList, arguments);
    QFETCH(Language, language);
    QFETCH(QString, firstLine);
    const Run r = run(arguments, language);
    QCOMPARE(r.status, 0);
    QCOMPARE(r.outLines().value(0), firstLine);
    QCOMPARE(r.err, QString());
    if (firstLine.startsWith("matriq "))
        QCOMPARE(r.outLines().size(), 1);
}

void MatriqTest::helpNamesEveryOption()
{
    for (Language language : {Language::C, Language::English}) {
        const Run r = run({"--help"}, language);
        for (const char* option : {"--leds",         "--supply",
                                   "--supply-range", "--led",
                                   "--led-volts",    "--led-volts-range",
                                   "--current",      "--max-current",
                                   "--series",       "--csv",
                                   "--svg",          "--png",
                                   "--compare",      "--ambient",
                                   "--help",         "--version",
                                   "regulated",      "li-ion",
                                   "white",          "E96"})
            QVERIFY2(r.out.contains(QLatin1String(option)), option);
        QVERIFY(r.out.contains(QLatin1String("--spice")));
        for (const QString& line : r.out.split('\n'))
            QVERIFY2(line.size() <= 79, qPrintable("longer than 79 columns: " + line));
    }
    QVERIFY(run({"--help"}, Language::English).out.contains("--version  Shows the version"));
}

void MatriqTest::mistakes_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Language>("language");
    QTest::addColumn<int>("status");
    QTest::addColumn<QStringList>("words"); // the message holds each

    const auto base = [](const QStringList& more) { return kBase + more; };
    const auto red = [](const QStringList& more) {
        return QStringList{"--leds", "20", "--supply", "12", "--led", "red"} + more;
    };
    const Language c = Language::C;
    using L = QStringList;

    // Usage: exit status 2.
    QTest::newRow("unknown option")
        << base({"--frobnicate"}) << c << 2 << L{"opción desconocida: --frobnicate"};
    QTest::newRow("unknown option, in English")
        << L{"--frobnicate=3"} << Language::English << 2 << L{"unknown option: --frobnicate=3"};
    QTest::newRow("one dash on an option of ours")
        << L{"-leds", "20"} << c << 2 << L{"opción desconocida: -leds"};
    QTest::newRow("unexpected argument")
        << L{"somefile"} << c << 2 << L{"argumento inesperado: somefile"};
    QTest::newRow("value missing at the end")
        << L{"--supply", "12", "--led", "red", "--leds"} << c << 2 << L{"--leds: falta su valor"};
    QTest::newRow("value missing before an option")
        << L{"--leds", "--supply", "12", "--led", "red"} << c << 2 << L{"--leds: falta su valor"};
    QTest::newRow("empty value") << red({"--svg="}) << c << 2 << L{"--svg: falta su valor"};
    QTest::newRow("a value for a flag")
        << base({"--csv=yes"}) << c << 2 << L{"--csv: no lleva valor"};
    QTest::newRow("given twice") << base({"--leds", "30"}) << c << 2
                                 << L{"--leds: se da más de una vez"};
    QTest::newRow("--leds missing")
        << L{"--supply", "12", "--led", "red"} << c << 2 << L{"falta la opción --leds"};
    QTest::newRow("--supply missing")
        << L{"--leds", "20", "--led", "red"} << c << 2 << L{"falta la opción --supply"};
    QTest::newRow("no LED") << L{"--leds", "20", "--supply", "12", "--csv"} << c << 2
                            << L{"falta la opción --led o --led-volts"};
    QTest::newRow("--led and --led-volts") << red({"--led-volts", "2"}) << c << 2
                                           << L{"--led-volts: no se puede usar junto con --led"};
    QTest::newRow("two outputs") << base({"--csv", "--svg", "x.svg"}) << c << 2
                                 << L{"--svg: no se puede usar junto con --csv"};
    QTest::newRow("a netlist and a drawing") << base({"--svg", "x.svg", "--spice", "x.cir"}) << c
                                             << 2 << L{"--spice: no se puede usar junto con --svg"};
    QTest::newRow("two outputs, in English")
        << base({"--png", "x.png", "--svg", "x.svg"}) << Language::English << 2
        << L{"--svg: cannot be used together with --png"};
    QTest::newRow("not a number") << L{"--leds", "veinte", "--supply", "12", "--led", "red"} << c
                                  << 2 << L{"--leds: «veinte» no es un número"};
    QTest::newRow("a number beyond a double")
        << red({"--current", "1e999"}) << c << 2 << L{"--current: «1e999» es demasiado grande"};
    QTest::newRow("range without a colon") << red({"--supply-range", "12"}) << c << 2
                                           << L{"--supply-range: «12» no es un margen MÍN:MÁX"};
    QTest::newRow("range of three ends") << base({"--led-volts-range", "1:2:3"}) << c << 2
                                         << L{"--led-volts-range: «1:2:3» no es un margen"};
    QTest::newRow("range end not a number") << red({"--supply-range", "11:doce"}) << c << 2
                                            << L{"--supply-range: «11:doce» no es un margen"};
    QTest::newRow("LEDs not whole")
        << L{"--leds", "20.5", "--supply", "12", "--led", "red"} << c << 2
        << L{"matriq: --leds: «20.5» no es un número entero de 1 a 100000"};
    QTest::newRow("LEDs not whole, in English")
        << L{"--leds", "20.5", "--supply", "12", "--led", "red"} << Language::English << 2
        << L{"matriq: --leds: “20.5” is not a whole number from 1 to 100000"};
    QTest::newRow("no LEDs") << L{"--leds", "0", "--supply", "12", "--led", "red"} << c << 2
                             << L{"--leds: «0» no es un número entero de 1 a 100000"};
    QTest::newRow("more LEDs than the most")
        << L{"--leds", "100001", "--supply", "12", "--led", "red"} << c << 2
        << L{"--leds: «100001» no es un número entero de 1 a 100000"};
    QTest::newRow("supply not above 0")
        << L{"--leds", "20", "--supply", "-12", "--led", "red"} << c << 2
        << L{"--supply: «-12» no es una tensión mayor que 0 V"};
    QTest::newRow("supply range from 0")
        << red({"--supply-range", "0:14"}) << c << 2
        << L{"--supply-range: «0:14» no empieza por encima de 0 V"};
    QTest::newRow("supply outside its range")
        << red({"--supply-range", "13:15"}) << c << 2
        << L{"--supply-range: «13:15» no contiene la tensión nominal, 12 V"};
    QTest::newRow("LED voltage not above 0")
        << L{"--leds", "20", "--supply", "12", "--led-volts", "0"} << c << 2
        << L{"--led-volts: «0» no es una tensión mayor que 0 V"};
    QTest::newRow("LED range from 0") << base({"--led-volts-range", "0:2.2"}) << c << 2
                                      << L{"--led-volts-range: «0:2.2» no empieza por encima"};
    QTest::newRow("LED outside its range")
        << base({"--led-volts-range", "2,5:3"}) << c << 2
        << L{"--led-volts-range: «2,5:3» no contiene la tensión del LED, 2 V"};
    QTest::newRow("current not above 0") << base({"--current", "0"}) << c << 2
                                         << L{"--current: «0» no es una corriente mayor que 0 mA"};
    QTest::newRow("maximum below the current")
        << base({"--max-current", "10"}) << c << 2
        << L{"--max-current: «10» es menor que la corriente pedida, 20 mA"};
    QTest::newRow("current above the LED's maximum")
        << red({"--current", "40"}) << c << 2
        << L{"--current: «40» supera la corriente máxima del LED, 30 mA"};
    QTest::newRow("unknown LED") << L{"--leds", "20", "--supply", "12", "--led", "pink"} << c << 2
                                 << L{"--led: «pink» no es un LED conocido", "white"};
    QTest::newRow("unknown supply")
        << L{"--leds", "20", "--supply", "mains", "--led", "red"} << c << 2
        << L{"--supply: «mains» no es un número ni una fuente conocida", "li-ion"};
    QTest::newRow("regulated needs a voltage")
        << L{"--leds", "20", "--supply", "regulated", "--led", "red"} << c << 2
        << L{"--supply: «regulated»", "--supply-range regulated"};
    QTest::newRow("unknown series")
        << red({"--series", "E6"}) << c << 2 << L{"--series: «E6» no es una serie conocida"};
    QTest::newRow("Qt's option without its value")
        << red({"-platform"}) << c << 2 << L{"-platform: falta su valor"};
    QTest::newRow("supply range the wrong way round")
        << red({"--supply-range", "14:11"}) << c << 2
        << L{"matriq: --supply-range: «14:11» está al revés: el mínimo pasa del máximo"};
    QTest::newRow("supply range the wrong way round, in English")
        << red({"--supply-range", "14:11"}) << Language::English << 2
        << L{"matriq: --supply-range: “14:11” is the wrong way round: the minimum is above the "
             "maximum"};
    QTest::newRow("LED range the wrong way round")
        << base({"--led-volts-range", "2.2:1.8"}) << c << 2
        << L{"--led-volts-range: «2.2:1.8» está al revés"};
    QTest::newRow("so small it would read as 0")
        << L{"--leds", "20", "--supply", "12", "--led-volts", "1e-320"} << c << 2
        << L{"matriq: --led-volts: «1e-320» es tan pequeño que se leería como 0"};
    QTest::newRow("a range end so small")
        << red({"--supply-range", "1e-320:14"}) << c << 2
        << L{"--supply-range: «1e-320:14» es tan pequeño que se leería como 0"};
    QTest::newRow("so small, in English")
        << base({"--current", "1e-310"}) << Language::English << 2
        << L{"matriq: --current: “1e-310” is so small it would read as 0"};
    QTest::newRow("a long value is cut")
        << L{"--leds", QString(60, 'x'), "--supply", "12", "--led", "red"} << c << 2
        << L{"«" + QString(40, 'x') + "…»"};

    QTest::newRow("ambient below -40 degC")
        << red({"--compare", "--ambient", "-40.5"}) << c << 2
        << L{"--ambient: «-40.5» no es una temperatura de -40 a 125 °C"};
    QTest::newRow("ambient above 125 degC, in English")
        << red({"--compare", "--ambient", "125.5"}) << Language::English << 2
        << L{"--ambient: “125.5” is not a temperature from -40 to 125 °C"};
    QTest::newRow("ambient not a number")
        << red({"--ambient", "warm"}) << c << 2 << L{"--ambient: «warm» no es un número"};
    QTest::newRow("ambient range the wrong way round")
        << red({"--ambient", "70:-20"}) << c << 2
        << L{"--ambient: «70:-20» está al revés: el mínimo pasa del máximo"};
    QTest::newRow("ambient range's low end below -40 degC, in English")
        << red({"--ambient", "-45:20"}) << Language::English << 2
        << L{"--ambient: “-45:20” is not a temperature from -40 to 125 °C"};
    QTest::newRow("LED heat of four figures")
        << red({"--led-heat", "-2:500:110:50"}) << c << 2
        << L{"--led-heat: «-2:500:110:50» no es MV/°C:°C/W:TJMÁX:CODO:CERO"};
    QTest::newRow("LED heat of a negative thermal resistance, in English")
        << red({"--led-heat", "-2:-500:110:50:110"}) << Language::English << 2
        << L{"--led-heat: “-2:-500:110:50:110”: the thermal resistance is negative"};
    QTest::newRow("LED heat whose derating does not fall")
        << red({"--led-heat", "-2:500:110:110:50"}) << c << 2
        << L{"--led-heat: «-2:500:110:110:50»: el codo de la reducción no está por debajo"};
    QTest::newRow("PWM of one figure")
        << red({"--pwm", "25"}) << c << 2 << L{"--pwm: «25» no es CICLO:HZ, como 25:3000"};
    QTest::newRow("PWM duty above 100 %, in English")
        << red({"--pwm", "120:3000"}) << Language::English << 2
        << L{"--pwm: “120:3000”: the duty is not between 0 and 100 %"};
    QTest::newRow("PWM of no frequency") << red({"--pwm", "50:0"}) << c << 2
                                         << L{"--pwm: «50:0»: la frecuencia no es mayor que 0 Hz"};
    QTest::newRow("unknown driver")
        << red({"--driver", "lm999"}) << c << 2
        << L{"--driver: «lm999» no es una excitación conocida (resistor, lm317l, lm317, lm338, "
             "ccr15, ccr5, al8860, al8860-msop, pt4115, mt3608)"};
    QTest::newRow("CCR of three figures")
        << red({"--ccr", "10:2:40"}) << c << 2
        << L{"--ccr: «10:2:40» no es TOLERANCIA:VMÍN:VMÁX:VATIOS"};
    QTest::newRow("CCR tolerance above 50 %")
        << red({"--ccr", "50.5:2:40:1"}) << c << 2 << L{"la tolerancia no está entre 0 y 50 %"};
    QTest::newRow("CCR tolerance below 0 %, in English")
        << red({"--ccr", "-1:2:40:1"}) << Language::English << 2
        << L{"--ccr: “-1:2:40:1”: the tolerance is not between 0 and 50 %"};
    QTest::newRow("CCR least voltage at its most")
        << red({"--ccr", "10:40:40:1"}) << c << 2 << L{"VMÍN debe ser al menos 0 y menor que VMÁX"};
    QTest::newRow("CCR of no power")
        << red({"--ccr", "10:2:40:0"}) << c << 2 << L{"la potencia no es mayor que 0 W"};
    QTest::newRow("driver and CCR") << red({"--driver", "lm317", "--ccr", "10:2:40:1"}) << c << 2
                                    << L{"--ccr: no se puede usar junto con --driver"};
    QTest::newRow("compare and CSV") << red({"--csv", "--compare"}) << c << 2
                                     << L{"--compare: no se puede usar junto con --csv"};

    // No arrangement: exit status 1.
    // 48 - 1.8 - 1.2 = 45 V across the regulator, above its 40 V.
    QTest::newRow("regulator over its voltage")
        << L{"--leds", "1", "--supply", "48", "--led", "red", "--driver", "lm317"} << c << 1
        << L{"matriq: ninguna disposición con LM317 (TO-220): más tensión de la que aguanta"};
    // LEDs whose voltage rises 2 mV/degC, 100000 degC/W from junction to air: at a CCR's 19 mA
    // the junction warms 1900 degC per volt, and each degree adds 2 mV, 3.8 degC more (an
    // LM317's 16.81 mA, 3.36): heat faster than the air takes it, no steady state, nothing sure.
    const L runaway{"--leds", "6",     "--supply",   "12",
                    "--led",  "white", "--led-heat", "2:100000:110:50:110"};
    QTest::newRow("CCRs on LEDs whose heat runs away")
        << runaway + L{"--driver", "ccr5"} << c << 1
        << L{"matriq: ninguna disposición con regulador de corriente ±5 %: cifras incalculables"};
    QTest::newRow("regulators on LEDs whose heat runs away")
        << runaway + L{"--driver", "lm317"} << c << 1
        << L{"matriq: ninguna disposición con LM317 (TO-220): cifras incalculables"};
    // Below the boost's least input (2 V) too.
    QTest::newRow("no driver drives one LED")
        << L{"--leds", "20", "--supply", "1.5", "--led-volts", "2", "--compare"} << c << 1
        << L{"matriq: La alimentación (1.5 V) no supera la tensión de un LED (2 V)"};
    QTest::newRow("supply not above one LED")
        << L{"--leds", "20", "--supply", "2", "--led-volts", "2"} << c << 1
        << L{"matriq: La alimentación (2 V) no supera la tensión de un LED (2 V)"};
    QTest::newRow("supply not above one LED, in English")
        << L{"--leds", "20", "--supply", "3", "--led", "blue"} << Language::English << 1
        << L{"matriq: The supply (3 V) does not exceed one LED's voltage (3.2 V)"};
    QTest::newRow("no standard resistor")
        << base({"--current", "0.000001"}) << c << 1 << L{"más de 10 MΩ"};
    QTest::newRow("figures beyond a double")
        << L{"--leds", "1", "--supply", "1e200", "--led-volts", "1", "--current", "1e197"} << c << 1
        << L{"sus cifras quedan fuera de lo que se puede calcular"};
    QTest::newRow("negative supply limit")
        << red({"--supply-limit", "-5"}) << c << 2
        << L{"matriq: --supply-limit: «-5» no es una corriente mayor que 0 mA"};
    QTest::newRow("supply limit not a number") << red({"--supply-limit", "mucho"}) << c << 2
                                               << L{"--supply-limit: «mucho» no es un número"};
    QTest::newRow("zero capacity") << red({"--capacity", "0"}) << c << 2
                                   << L{"--capacity: «0» no es una capacidad mayor que 0 mAh"};
    QTest::newRow("negative internal resistance, in English")
        << red({"--internal-ohms", "-1"}) << Language::English << 2
        << L{"--internal-ohms: “-1” is a negative resistance"};
    QTest::newRow("internal resistance not a number")
        << red({"--internal-ohms", "x"}) << c << 2 << L{"--internal-ohms: «x» no es un número"};
    QTest::newRow("unknown switch")
        << L{"--leds", "10", "--supply", "atmega328p-pin", "--led", "red", "--switch", "relay"} << c
        << 2 << L{"--switch: «relay» no es un interruptor conocido", "2n2222a"};
    // A switch is a pin's: on any other supply either option is refused, with its rail or not.
    QTest::newRow("a switch without a pin")
        << red({"--switch", "npn"}) << c << 2
        << L{"--switch: la fuente no es la patilla de un microcontrolador conocido"};
    QTest::newRow("a switch's supply without a pin")
        << red({"--switch-supply", "5"}) << c << 2
        << L{"--switch-supply: la fuente no es la patilla de un microcontrolador conocido"};
    QTest::newRow("a switch and its supply without a pin, in English")
        << red({"--switch", "irlz44n", "--switch-supply", "uno-5v"}) << Language::English << 2
        << L{"--switch: the supply is not a known microcontroller's pin"};
    QTest::newRow("switch supply not above 0 V")
        << L{"--leds", "10", "--supply", "atmega328p-pin", "--led", "red", "--switch-supply", "0"}
        << c << 2 << L{"--switch-supply: «0» no es una tensión mayor que 0 V"};
}

// Each mistake: the exit status, one line on standard error naming the option and the value,
// nothing on standard output, and no file written.
void MatriqTest::mistakes()
{
    QFETCH(QStringList, arguments);
    QFETCH(Language, language);
    QFETCH(int, status);
    QFETCH(QStringList, words);
    const QStringList before =
        QDir(folder_.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries);
    const Run r = run(arguments, language);
    QCOMPARE(r.status, status);
    QCOMPARE(r.out, QString());
    QCOMPARE(r.errLines().size(), 1);
    QVERIFY2(r.err.startsWith("matriq: ") && r.err.endsWith('\n'), qPrintable(r.err));
    for (const QString& word : words)
        QVERIFY2(r.err.contains(word), qPrintable(r.err));
    QCOMPARE(QDir(folder_.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), before);
}

// Under the table, the ambient and the LEDs' thermal figures with the current derated at its
// high end (the engine's figures are worked by hand in temperature_test), and with --pwm what
// dimming does: the average against the peak, how the driver takes it, the flicker's band by
// IEEE 1789-2015 and the lowest frequencies of the better bands, and a pin's own defaults.
void MatriqTest::heatAndPwmSaid_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("lines"); // the output holds each line, its spaces run together
    using L = QStringList;
    const L car{"--leds", "12", "--supply", "car", "--led", "red"};
    // The car proposes -20 to 70 degC: red's 30 mA from 50 degC down to nothing at 110 degC,
    // 30 x 40 / 60 = 20 mA at 70 degC, which every arrangement passes.
    QTest::newRow("the car's ambient")
        << car
        << L{"Ambiente de -20 a 70 °C; LEDs de -2 mV/°C, 500 °C/W, unión hasta 110 °C (las cifras "
             "de un LED rojo); corriente máxima a 70 °C: 20 mA.",
             "3 4 × 3 360 Ω 1 W 0.2588 W 16.94 mA 12.47 mA a 27.51 mA 67.78 mA 0.8133 W 50 % LEDs "
             "calientes"};
    // Own volts: the figures of the known LED nearest in voltage (3.1 V: green's 3.2 V, before
    // blue's and white's), said; 25 to 40 degC, below any derating knee.
    QTest::newRow("own volts, the nearest LED's figures")
        << L{"--leds", "3", "--supply", "12", "--led-volts", "3.1"}
        << L{"Ambiente de 25 a 40 °C; LEDs de -2.8 mV/°C, 500 °C/W, unión hasta 110 °C (las "
             "cifras de un LED verde); corriente máxima a 40 °C: 20 mA."};
    // An Uno's pin at 490 Hz: on/off is low risk only from 1250 Hz (0.08 x 1250 = 100 %), of no
    // observable effect from 3000 Hz; through the switch the pin does the PWM. Its timers'
    // prescaler at 8: 16 MHz / (8 x 510) = 3922 Hz, timer 0's 16 MHz / (8 x 256) = 7813 Hz.
    QTest::newRow("an Uno's pin at its default")
        << L{"--leds", "10", "--supply", "atmega328p-pin", "--led", "red", "--pwm", "25:490"}
        << L{"PWM al 25 % a 490 Hz: cada LED lleva de media 5 mA, con picos de 20 mA; el calor de "
             "LEDs, resistencias y reguladores sigue a la media, y cada límite de corriente vale "
             "para el pico.",
             "La patilla hace el PWM moviendo el interruptor, que enciende y apaga todas las "
             "cadenas por su lado bajo.",
             "Parpadeo: no es de bajo riesgo por IEEE 1789-2015; de bajo riesgo desde 1250 Hz, sin "
             "efecto observable desde 3000 Hz.",
             "Por defecto, con Arduino Uno, analogWrite da 490 Hz en las patillas 9, 10; 490 Hz en "
             "las patillas 3, 11; 980 Hz en las patillas 5, 6.",
             "Para que no parpadee: en las patillas 9, 10, TCCR1B = (TCCR1B & 0b11111000) | 0b010 "
             "da 3922 Hz; en las patillas 3, 11, TCCR2B = (TCCR2B & 0b11111000) | 0b010 da 3922 "
             "Hz; en las patillas 5, 6, TCCR0B = (TCCR0B & 0b11111000) | 0b010 da 7813 Hz, pero "
             "cambia millis() y delay(): mejor otras patillas."};
    QTest::newRow("an LM317 at 3000 Hz")
        << car + L{"--driver", "lm317", "--pwm", "50:3000"}
        << L{"El regulador como fuente de corriente no tiene entrada de control: el PWM solo con "
             "un transistor que abra su cadena, en su lado bajo.",
             "Parpadeo: sin efecto observable (IEEE 1789-2015)."};
    QTest::newRow("CCRs at 2000 Hz")
        << car + L{"--driver", "ccr15", "--pwm", "50:2000"}
        << L{"Un transistor en el lado bajo de cada cadena con su regulador de corriente, movido "
             "por la señal PWM, la enciende y apaga.",
             "Parpadeo: de bajo riesgo (IEEE 1789-2015), pero visible en cámara; sin efecto "
             "observable desde 3000 Hz."};
    // Always on is no modulation: no flicker at any frequency.
    QTest::newRow("a duty of 100 %")
        << car + L{"--pwm", "100:100"} << L{"Parpadeo: sin efecto observable (IEEE 1789-2015)."};
}

void MatriqTest::heatAndPwmSaid()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, lines);
    ShowsLines(run(arguments), lines);
}

// A constant-current string's headroom from its LEDs' voltage as their own current warms them.
// Four red LEDs (1.8 to 2.2 V at 25 degC, -2 mV/degC, 500 degC/W) on +-5 % CCRs (2.5 V to
// regulate) at 25 to 40 degC. At its lowest, 19 mA, the highest LED at 25 degC warms:
// Tj = 25 + 0.019 x 500 x (2.2 - 0.002 (Tj - 25)), so Tj = (25 + 9.5 x 2.25) / 1.019 = 45.51 degC
// and 2.2 - 0.002 x 20.51 = 2.159 V; four regulate from 4 x 2.159 + 2.5 = 11.136 V, not the
// 4 x 2.2 + 2.5 = 11.3 V of LEDs that stay at 25 degC. From 11.2 V one string of four
// regulates, 19 to 21 mA; the lowest LED at 40 degC under 21 mA, (40 + 10.5 x 1.85) / 1.021 =
// 58.2 degC and 1.7336 V, leaves 13 - 6.934 = 6.066 V x 21 mA = 0.1274 W on the CCR. From
// 11.1 V four cannot; nor from 11.2 V when the LEDs keep their voltage as typed.
void MatriqTest::ccrHeadroomFromItsOwnHeat_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("best");
    using L = QStringList;
    const L four{"--leds", "4", "--supply", "12", "--led", "red", "--driver", "ccr5"};
    QTest::newRow("from 11.2 V, warmed by their current")
        << four + L{"--supply-range", "11.2:13"}
        << "1 1 × 4 19–21 mA 1.105 66.67 % 61.54 % 0.1274 W 0.1274 W 1 correcta";
    QTest::newRow("from 11.1 V") << four + L{"--supply-range", "11.1:13"}
                                 << "1 2 × 2 19–21 mA 1.105 33.33 % 30.77 % 0.2002 W 0.4004 W 1 "
                                    "correcta";
    QTest::newRow("from 11.2 V, their voltage as typed")
        << four + L{"--supply-range", "11.2:13"} + kAsTyped
        << "1 2 × 2 19–21 mA 1.105 33.33 % 30.77 % 0.1974 W 0.3948 W 1 correcta";
    // Twelve red LEDs on PT4115s (sense 0.094 to 0.106 V on 5.1 ohm: 17.55 to 21.88 mA) from a
    // supply down to 9.6 V at -20 to 70 degC. The highest LED at -20 degC under 17.55 mA warms
    // to Tj = (-20 + 8.775 x 2.25) / 1.008775 = -0.26 degC, so 2.2 + 0.002 x 25.26 = 2.2505 V.
    // Four need (4 x 2.2505 + 0.106 + 0.02188 x 5.5 + 0.5) / 0.95 - 0.5 + 0.02188 x 0.9 = 9.76
    // V of the supply (2200 uH of 5.5 ohm; the duty at most 0.95): more than 9.6 V, so strings
    // of three are the longest. With their voltage as typed four need 9.547 V.
    const L buck{"--leds",   "12",     "--supply",       "car",     "--led", "red",
                 "--driver", "pt4115", "--supply-range", "9.6:14.4"};
    QTest::newRow("a buck from 9.6 V, the LEDs cold")
        << buck
        << "1 4 × 3 17.55–21.88 mA 1.246 88.87 % 87.53 % 0.01781 W 0.07124 W 5 LEDs calientes";
    QTest::newRow("a buck from 9.6 V, their voltage as typed")
        << buck + kAsTyped
        << "1 3 × 4 17.55–21.88 mA 1.246 92.24 % 91.02 % 0.01636 W 0.04909 W 5 correcta";
}

void MatriqTest::ccrHeadroomFromItsOwnHeat()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, best);
    ShowsLines(run(arguments), {best});
}

// What the table says of a supply with limits, below it: the figures are array_design's
// (worked by hand in supply_test); here, that each is said, in both languages.
void MatriqTest::supplyLimits_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Language>("language");
    QTest::addColumn<QStringList>("lines"); // each a whole line of the answer
    using L = QStringList;
    const L pin{"--leds", "10", "--supply", "atmega328p-pin", "--led", "red"};
    QTest::newRow("a pin over its limit, and the switch")
        << pin << Language::C
        << L{"Fuente: da hasta 20 mA, resistencia interna de 40 Ω.",
             "La mejor excede la fuente: pide hasta 38.34 mA, 18.34 mA más de los 20 mA que da.",
             "Interruptor: la patilla mueve un IRLZ44N y los LEDs toman su corriente de otra "
             "fuente (5 V, hasta 400 mA).",
             "Resistencia de puerta: 150 Ω desde la patilla, y 10 kΩ de la puerta a masa. "
             "R_DS(on) de 0.035 Ω con 4.75 V en la puerta, en serie con los LEDs.",
             "Disipa hasta 0.002041 W: con 40 °C de ambiente su unión llega a 40.13 °C, de los "
             "175 °C que admite."};
    QTest::newRow("a MOSFET asked for, in English")
        << (pin + L{"--switch", "irlz44n"}) << Language::English
        << L{"Switch: the pin drives an IRLZ44N and the LEDs take their current from another "
             "supply (5 V, up to 400 mA).",
             "Gate resistor: 150 Ω from the pin, and 10 kΩ from the gate to ground. R_DS(on) "
             "0.035 Ω with 4.75 V on the gate, in series with the LEDs."};
    // Two LEDs are within the 2N3904's datasheet (supply_test's npnFigures works it out).
    QTest::newRow("an NPN within its datasheet, in English")
        << L{"--leds", "2", "--supply", "atmega328p-pin", "--led", "red"} << Language::English
        << L{"Switch: the pin drives a 2N3904 and the LEDs take their current from another "
             "supply (5 V, up to 400 mA).",
             "Base resistor: 680 Ω (base current 5.04 mA with the pin low, at least a tenth of "
             "the collector's 48.42 mA; up to 6.778 mA). VCE(sat) 0.3 V, taken off the LEDs' "
             "nominal and low voltage.",
             "It dissipates up to 0.01453 W: in air of 40 °C its junction reaches 42.91 °C, of "
             "the 150 °C it allows."};
    // Each part refused says why: six LEDs draw up to 145.3 mA.
    const L six{"--leds", "6", "--supply", "atmega328p-pin", "--led", "red"};
    QTest::newRow("an NPN past its datasheet")
        << (six + L{"--switch", "2n3904"}) << Language::C
        << L{"El 2N3904 no sirve: los LEDs piden hasta 145.3 mA, más de los 50 mA hasta los "
             "que su hoja de datos da VCE(sat)."};
    QTest::newRow("an NPN's base above the pin, in English")
        << (six + L{"--switch", "2n2222a"}) << Language::English
        << L{"The 2N2222A will not do: its base draws up to 22.04 mA (a tenth of the collector's "
             "145.3 mA, or more), more than the 20 mA the pin gives."};
    QTest::newRow("a MOSFET's threshold too close")
        << (six + L{"--switch", "2n7000"}) << Language::C
        << L{"El 2N7000 no sirve: su umbral de puerta, hasta 3 V, no queda holgadamente por "
             "debajo de los 4.75 V de la patilla."};
    QTest::newRow("a USB port before the device asks for more")
        << L{"--leds", "6", "--supply", "usb", "--led", "white"} << Language::C
        << L{"Fuente: da hasta 500 mA, 100 mA antes de que el dispositivo pida más.",
             "La mejor pide hasta 170 mA: más de los 100 mA que un puerto USB da antes de que el "
             "dispositivo pida más; el dispositivo debe pedírselos."};
    QTest::newRow("a coin cell's run time, in English")
        << L{"--leds",      "1",   "--supply",          "cr2032",
             "--led-volts", "2.8", "--led-volts-range", "2.6:3",
             "--current",   "3",   "--max-current",     "20"}
        << Language::English
        << L{"Battery run time: 59.2 h at 2.778 mA (70 % of its 235 mAh, the share that can be "
             "used)."};
    // (3 - 2.95) / 20 mA and (3.2 - 2.95) / 30 mA are both below the cell's 10 ohm; but at
    // the cell's 2 V the LED of up to 3.1 V does not light, which is said, not praised.
    QTest::newRow("no resistor on a coin cell that cannot light it")
        << L{"--leds",        "1",    "--supply",          "cr2032",
             "--led-volts",   "2.95", "--led-volts-range", "2.95:3.1",
             "--max-current", "30"}
        << Language::C
        << L{"La mejor no lleva resistencias, pero no luce como se pide: la resistencia interna "
             "de la fuente, 10 Ω, deja pasar solo 5 mA por cadena."};
    // (3 - 2.8) / 20 mA is the supply's 10 ohm: it alone holds the current, and lights the LED.
    QTest::newRow("no resistor, lit as asked")
        << L{"--leds",      "1",   "--supply",  "3",  "--internal-ohms", "10",
             "--led-volts", "2.8", "--current", "20", "--max-current",   "30"}
        << Language::C
        << L{"La mejor no lleva resistencias: la resistencia interna de la fuente, 10 Ω, basta "
             "para sujetar su corriente."};
    // Forty white LEDs on USB, each on a CCR of +-15 % it cannot drive at 4.75 V but can at
    // 5.25 V: 40 x 23 mA = 920 mA at worst, over the port's 500 mA; said under the driver's
    // table as under the resistor's, and the lowest current is 0.
    QTest::newRow("a driver over the port's limit, in English")
        << L{"--leds", "40", "--supply", "usb", "--led", "white", "--driver", "ccr15"}
        << Language::English
        << L{"The best is over the supply's limit: it draws up to 920 mA, 420 mA more than the "
             "500 mA it gives."};
    QTest::newRow("a capacity and a limit typed")
        << L{"--leds",     "4",    "--supply",       "12", "--led",           "red",
             "--capacity", "1000", "--supply-limit", "60", "--internal-ohms", "0.5"}
        << Language::C
        << L{"Fuente: da hasta 60 mA, resistencia interna de 0.5 Ω, capacidad de 1000 mAh."};
}

void MatriqTest::supplyLimits()
{
    QFETCH(QStringList, arguments);
    QFETCH(Language, language);
    QFETCH(QStringList, lines);
    const Run r = run(arguments + kAsTyped, language);
    QCOMPARE(r.status, 0);
    QCOMPARE(r.err, QString());
    const QStringList out = r.outLines();
    for (const QString& line : lines)
        QVERIFY2(out.contains(line), qPrintable(line + "\n--- not in ---\n" + r.out));
    // The CSV's run-time column, at the nominal supply current; empty without a
    // capacity.
    const Run csv = run(arguments + kAsTyped + QStringList{"--csv"}, language);
    const QString runTime = csv.outLines().value(1).section(',', 22, 22);
    QCOMPARE(runTime.isEmpty(), !arguments.contains("--capacity") && !arguments.contains("cr2032"));
}

// The options of the supply's limits and the switch, in the help of both languages.
void MatriqTest::supplyOptionsInHelp()
{
    for (Language language : {Language::C, Language::English}) {
        const Run r = run({"--help"}, language);
        for (const char* option : {"--supply-limit", "--capacity", "--internal-ohms", "--switch",
                                   "--switch-supply", "atmega328p-pin", "cr2032", "2n2222a"})
            QVERIFY2(r.out.contains(QLatin1String(option)), option);
        QVERIFY(r.out.contains(QLatin1String("--spice")));
        for (const QString& line : r.out.split('\n'))
            QVERIFY2(line.size() <= 79, qPrintable("longer than 79 columns: " + line));
    }
}

// 20 LEDs of 2.0 V on 12 V at 20 mA, E24: the best is four strings of five on 110 ohm, each
// string 2 V / 110 ohm = 18.1818 mA.
void MatriqTest::csvEndToEnd()
{
    const Run r = run(kBase + QStringList{"--current", "20", "--series", "E24", "--csv"});
    QCOMPARE(r.status, 0);
    QCOMPARE(r.err, QString());
    const QStringList lines = r.out.split('\n');
    QCOMPARE(
        lines.value(0),
        "rank,leds_per_string,strings,short_string_leds,ohms,short_string_ohms,rating_w,"
        "short_string_rating_w,current_ma,current_min_ma,current_max_ma,supply_ma,supply_w,"
        "efficiency_pct,resistors,note,dissipation_w,short_string_dissipation_w,driver,driver_w,"
        "heatsink_c_per_w,regulation_v,run_time_h,led_junction_c,derated_max_ma,inductance_uh,"
        "inductor_peak_a,efficiency_low_pct");
    const QStringList first = lines.value(1).split(',');
    QCOMPARE(first.size(), 28);
    QCOMPARE(first.mid(0, 6), (QStringList{"1", "5", "4", "", "110", ""}));
    // 2 V / 110 ohm and 2² / 104.5 ohm, to 12 significant digits.
    QCOMPARE(first[8], "18.1818181818");
    QCOMPARE(first[14], "4");
    QCOMPARE(first[15], "ok");
    QCOMPARE(first[16], "0.0382775119617");
    QCOMPARE(first[17], "");
    // The driver's columns at the end: the resistor's highest dissipation, no heatsink, no
    // regulation voltage; no run time without a capacity.
    QCOMPARE(first.mid(18, 5), (QStringList{"resistor", "0.0382775119617", "", "", ""}));
    // The LEDs' junction at the ambient's high end, 40 degC, without thermal figures of their
    // own; no derating; no inductor.
    QCOMPARE(first.mid(23), (QStringList{"40", "", "", "", ""}));
    // Strings of 1 to 5 LEDs: five rows, each line ended.
    QCOMPARE(lines.size(), 1 + 5 + 1);
    QCOMPARE(lines.last(), QString());
}

void MatriqTest::csvIsTheSameInEveryLanguage()
{
    const QStringList arguments{"--leds", "23", "--supply", "car", "--led", "red", "--csv"};
    const Run c = run(arguments, Language::C);
    QCOMPARE(c.status, 0);
    QVERIFY(c.out.contains('.'));
    for (Language language : {Language::Spanish, Language::English}) {
        const Run other = run(arguments, language);
        QCOMPARE(other.status, 0);
        QCOMPARE(other.out, c.out);
    }
}

void MatriqTest::numbersAsPeopleTypeThem_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("comma decimals") << QStringList{"--leds",      "20",  "--supply",  "12,0",
                                                   "--led-volts", "2,0", "--current", "20,"};
    QTest::newRow("exponents") << QStringList{"--leds",      "2e1",   "--supply",  "1.2e1",
                                              "--led-volts", "20E-1", "--current", "0,2e2"};
    QTest::newRow("values after =")
        << QStringList{"--leds=20", "--supply=12", "--led-volts=2", "--current=20"};
    QTest::newRow("blanks around")
        << QStringList{"--leds", " 20", "--supply", "12 ", "--led-volts", "\t2", "--series", "e24"};
}

void MatriqTest::numbersAsPeopleTypeThem()
{
    QFETCH(QStringList, arguments);
    const Run expected = run(kBase + QStringList{"--csv"});
    const Run r = run(arguments + QStringList{"--led-heat", "none", "--csv"});
    QCOMPARE(r.status, 0);
    QCOMPARE(r.out, expected.out);
}

void MatriqTest::tableHeading_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("firstLine");

    const QStringList carAndRed{"--leds", "23", "--supply", "car", "--led", "red"};
    QTest::newRow("car and red") << carAndRed << Language::C
                                 << "23 LEDs de 2 V (1.8 V a 2.2 V) a 20 mA (máx. 30 mA); "
                                    "alimentación de 12 V (11.5 V a 14.4 V); serie E24.";
    QTest::newRow("car and red, in Spanish")
        << carAndRed << Language::Spanish
        << "23 LEDs de 2 V (1.8 V a 2.2 V) a 20 mA (máx. 30 mA); alimentación de 12 V (11.5 V a "
           "14.4 V); serie E24.";
    QTest::newRow("car and red, in English")
        << carAndRed << Language::English
        << "23 LEDs of 2 V (1.8 V to 2.2 V) at 20 mA (max. 30 mA); supply 12 V (11.5 V to "
           "14.4 V); E24 series.";
    QTest::newRow("a plain request")
        << kBase << Language::C << "20 LEDs de 2 V a 20 mA; alimentación de 12 V; serie E24.";
    QTest::newRow("one LED") << QStringList{"--leds", "1", "--supply", "12", "--led-volts", "2"}
                             << Language::C
                             << "1 LED de 2 V a 20 mA; alimentación de 12 V; serie E24.";
    QTest::newRow("one LED, in English")
        << QStringList{"--leds", "1", "--supply", "12", "--led-volts", "2"} << Language::English
        << "1 LED of 2 V at 20 mA; supply 12 V; E24 series.";
    QTest::newRow("regulated")
        << (kBase + QStringList{"--supply-range", "regulated"}) << Language::C
        << "20 LEDs de 2 V a 20 mA; alimentación de 12 V (11.4 V a 12.6 V); serie E24.";
    QTest::newRow("a preset's range replaced, its current too")
        << QStringList{"--leds", "4",   "--supply",  "usb", "--supply-range", "4.5:5.5",
                       "--led",  "red", "--current", "10",  "--series",       "e96"}
        << Language::C
        << "4 LEDs de 2 V (1.8 V a 2.2 V) a 10 mA (máx. 30 mA); alimentación de 5 V (4.5 V a "
           "5.5 V); serie E96.";
    QTest::newRow("an LED's spread and maximum")
        << QStringList{"--leds",        "6",   "--supply",          "9v",
                       "--led-volts",   "3.2", "--led-volts-range", "2.8:3.6",
                       "--max-current", "25"}
        << Language::C
        << "6 LEDs de 3.2 V (2.8 V a 3.6 V) a 20 mA (máx. 25 mA); alimentación de 9 V (6 V a "
           "9.5 V); serie E24.";
}

void MatriqTest::tableHeading()
{
    QFETCH(QStringList, arguments);
    QFETCH(Language, language);
    QFETCH(QString, firstLine);
    const Run r = run(arguments, language);
    QCOMPARE(r.status, 0);
    QCOMPARE(r.err, QString());
    QCOMPARE(r.outLines().value(0), firstLine);
}

void MatriqTest::tableColumnsAndRows_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("titles");
    QTest::addColumn<QStringList>("firstRow");

    QTest::newRow("Spanish") << Language::C << "Disposiciones posibles: 5, de la mejor a la peor."
                             << "Nº  Cadenas × LEDs  Resistencia"
                             << QStringList{"1",
                                            "4 × 5",
                                            "110 Ω",
                                            "1/8 W",
                                            "0.03828 W",
                                            "18.18 mA",
                                            "17.32 mA a 19.14 mA",
                                            "72.73 mA",
                                            "0.8727 W",
                                            "83.33 %",
                                            "correcta"};
    QTest::newRow("English") << Language::English << "Possible arrangements: 5, best first."
                             << "No.  Strings × LEDs  Resistor"
                             << QStringList{"1",
                                            "4 × 5",
                                            "110 Ω",
                                            "1/8 W",
                                            "0.03828 W",
                                            "18.18 mA",
                                            "17.32 mA to 19.14 mA",
                                            "72.73 mA",
                                            "0.8727 W",
                                            "83.33 %",
                                            "fine"};
}

// The table under its heading: a line of titles, then the arrangements best first, each cell
// in its column.
void MatriqTest::tableColumnsAndRows()
{
    QFETCH(Language, language);
    QFETCH(QString, second);
    QFETCH(QString, titles);
    QFETCH(QStringList, firstRow);
    const Run r = run(kBase, language);
    QCOMPARE(r.status, 0);
    // The table's lines, before the ambient's at the end.
    const QStringList lines = r.out.split('\n').mid(0, 10);
    QCOMPARE(lines.value(1), second);
    QCOMPARE(lines.value(2), QString());
    QVERIFY2(lines.value(3).startsWith(titles), qPrintable(lines.value(3)));
    // Cells two spaces apart at least, no cell holding two spaces.
    const QStringList cells =
        lines.value(4).trimmed().split(QRegularExpression("\\s{2,}"), Qt::SkipEmptyParts);
    QCOMPARE(cells, firstRow);
    // The rows line up under the titles: the note column starts at one place on every line.
    const qsizetype noteColumn = lines.value(3).lastIndexOf("  ") + 2;
    for (int i = 4; i < 9; ++i)
        QVERIFY2(lines[i].mid(noteColumn - 2, 2) == "  " && lines[i][noteColumn] != ' ',
                 qPrintable(lines[i]));
    QCOMPARE(r.out.split('\n').size(), 4 + 5 + 1 + 2);
    QCOMPARE(r.out.split('\n').value(10),
             language == Language::English ? "Ambient 25 to 40 °C." : "Ambiente de 25 a 40 °C.");
}

// 1000 LEDs on 120 V: strings of 1 to 59 LEDs, of which the table shows the best 20.
void MatriqTest::tableCappedAtTwentyRows()
{
    const Run r = run({"--leds", "1000", "--supply", "120", "--led-volts", "2"});
    QCOMPARE(r.status, 0);
    const QStringList lines = r.outLines();
    QCOMPARE(lines.value(1), "Disposiciones posibles: 59, de la mejor a la peor.");
    QCOMPARE(lines.size(), 2 + 1 + 20 + 1 + 1);
    QVERIFY2(lines[22].startsWith("20  "), qPrintable(lines[22]));
    QCOMPARE(lines.value(23), "… y 39 más; --csv las lista todas.");
}

void MatriqTest::headingSaysWhatWasLeftOut_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Language>("language");
    QTest::addColumn<QStringList>("heading"); // its second and third lines

    // One LED: one arrangement.
    const QStringList one{"--leds", "1", "--supply", "12", "--led-volts", "2"};
    QTest::newRow("one arrangement")
        << one << Language::C << QStringList{"Una sola disposición posible.", ""};
    QTest::newRow("one arrangement, in English")
        << one << Language::English << QStringList{"Only one arrangement is possible.", ""};
    // 0.85 uA: single LEDs would need 12.4 Mohm.
    QTest::newRow("one length without a resistor")
        << QStringList{"--leds", "2", "--supply", "12", "--led-volts", "2", "--current", "0.00085"}
        << Language::C
        << QStringList{"Una sola disposición posible.",
                       "Otro largo de cadena queda fuera: necesitaría una resistencia de más de "
                       "10 MΩ."};
    // 1e154 V at 5e153 A on 2 ohm: from four strings on the supply's power is beyond a double.
    const QStringList huge{"--leds",      "10", "--supply",  "1e154",
                           "--led-volts", "1",  "--current", "5e156"};
    QTest::newRow("lengths beyond a double")
        << huge << Language::C
        << QStringList{"Disposiciones posibles: 7, de la mejor a la peor.",
                       "Otros 3 largos de cadena quedan fuera: sus cifras quedan fuera de lo que "
                       "se puede calcular."};
    QTest::newRow("lengths beyond a double, in English")
        << huge << Language::English
        << QStringList{"Possible arrangements: 7, best first.",
                       "3 other string lengths are left out: their figures are beyond what can be "
                       "calculated."};
}

// After what was asked, the heading counts the arrangements and says which string lengths were
// left out and why, each in a line of its own, in the language's plural forms.
void MatriqTest::headingSaysWhatWasLeftOut()
{
    QFETCH(QStringList, arguments);
    QFETCH(Language, language);
    QFETCH(QStringList, heading);
    const Run r = run(arguments, language);
    QCOMPARE(r.status, 0);
    QCOMPARE(r.out.split('\n').mid(1, 2), heading);
}

void MatriqTest::driverTable_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("lines"); // the output holds each line, its spaces run together

    using L = QStringList;
    const L car{"--leds", "12", "--supply", "car", "--led", "red"};
    // The car's regulators and CCRs as compareDrivers works them out, ranked, the driver named
    // as the reader reads it.
    QTest::newRow("lm317") << car + L{"--driver", "lm317"}
                           << L{"Disposiciones posibles: 5, de la mejor a la peor.",
                                "Excitación: LM317 (TO-220); temperatura ambiente: 40 °C.",
                                "1 4 × 3 16.81–20.22 mA 1.203 50 % 41.67 % 0.1839 W 0.7356 W 2 "
                                "correcta"};
    QTest::newRow("ccr5") << car + L{"--driver", "ccr5"}
                          << L{"Excitación: regulador de corriente ±5 %; temperatura ambiente: "
                               "40 °C.",
                               "1 3 × 4 19–21 mA 1.105 66.67 % 55.56 % 0.1512 W 0.4536 W 1 "
                               "correcta"};
    // A CCR of +-10 % from 2 V: 18 to 22 mA, 22 / 18 = 1.222 times; four LEDs from 8.8 + 2 =
    // 10.8 V; 7.2 V x 22 mA = 0.1584 W, three strings 0.4752 W.
    QTest::newRow("own CCR") << car + L{"--ccr", "10:2:40:1"}
                             << L{"Excitación: regulador de corriente propio; temperatura "
                                  "ambiente: 40 °C.",
                                  "1 3 × 4 18–22 mA 1.222 66.67 % 55.56 % 0.1584 W 0.4752 W 1 "
                                  "correcta"};
    // On 48 V strings of 1 to 3 LEDs leave more than 40 V across the regulator
    // (48 - 3 x 1.8 - 1.2 = 41.4 V): n = 1, 2, 3 and, by their short strings, 5, 9, 10, 11.
    QTest::newRow("lengths left out")
        << L{"--leds", "12", "--supply", "48", "--led", "red", "--driver", "lm317"}
        << L{"Longitudes de cadena descartadas: 7; la mayoría por: más tensión de la que aguanta.",
             "1 1 × 12 16.81–20.22 mA 1.203 50 % 50 % 0.5358 W 0.5358 W 2 correcta"};
}

void MatriqTest::driverTable()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, lines);
    ShowsLines(run(arguments + kAsTyped), lines);
}

// The CSV of a constant-current driver: the same columns, the driver's at the end.
void MatriqTest::driverCsv()
{
    // The car on +-15 % CCRs: 3 strings of 4 at 20 mA (17 to 23), 60 mA and 0.72 W from 12 V,
    // 8 / 12 = 66.67 %, no resistor; 7.2 V x 23 mA = 0.1656 W; regulating from 10.6 V.
    const Run ccr = run(QStringList{"--leds", "12", "--supply", "car", "--led", "red", "--driver",
                                    "ccr15", "--csv"} +
                        kAsTyped);
    QCOMPARE(ccr.status, 0);
    QCOMPARE(ccr.outLines().value(1), "1,4,3,,,,,,20,17,23,60,0.72,66.6666666667,0,ok,0.1656,,"
                                      "ccr15,0.1656,,10.6,,40,,,,");
    // One 3 V LED at 500 mA on 20 V through an LM317: 1.30 / (0.95 x 0.4999) = 2.737 ohm, so
    // 3 ohm; at most 1.30 / 2.85 + 0.1 mA = 456.24 mA with 20 - 3 - 1.2 = 15.8 V across it,
    // 7.2087 W; with the sense resistor's 1.3² / 2.85 = 0.59298 W, 7.8017 W. At 40 degC its
    // heatsink: 85 / 7.2087 - 5 - 0.5 = 6.2913 degC/W. It regulates from 3 + 1.3 + 3 = 7.3 V.
    const Run hot = run(QStringList{"--leds", "1", "--supply", "20", "--led-volts", "3",
                                    "--current", "500", "--driver", "lm317", "--csv"} +
                        kAsTyped);
    QCOMPARE(hot.status, 0);
    const QStringList f = hot.outLines().value(1).split(',');
    QCOMPARE(f.size(), 28);
    QCOMPARE(f.mid(4, 4), (QStringList{"3", "", "2", ""}));
    QCOMPARE(f[14], "1");
    QCOMPARE(f[18], "lm317");
    for (const auto& [column, expected] :
         {std::pair{19, 7.8017}, std::pair{20, 6.2913}, std::pair{21, 7.3}})
        QVERIFY2(std::abs(f[column].toDouble() - expected) < 1e-4 * expected,
                 qPrintable(f[column]));
    QCOMPARE(f.mid(23), (QStringList{"40", "", "", "", ""}));
    // The same 12 red LEDs on the car's supply on AL8860s: strings of four on 5.1 ohm sense
    // resistors (0.1 / 0.02 = 5, 0.105 / (0.95 x 0.03) = 3.68: 5.1 in E24), their inductor,
    // its peak and the efficiency at 11.5 V in the last three columns.
    const Run buck =
        run({"--leds", "12", "--supply", "car", "--led", "red", "--driver", "al8860", "--csv"});
    QCOMPARE(buck.status, 0);
    const QStringList b = buck.outLines().value(1).split(',');
    QCOMPARE(b.size(), 28);
    QCOMPARE(b.mid(1, 2), (QStringList{"4", "3"}));
    QCOMPARE(b[4], "5.1");
    QCOMPARE(b[18], "al8860");
    for (int column : {25, 26, 27})
        QVERIFY2(b[column].toDouble() > 0, qPrintable(b[column]));
    // The supply gives the strings' power over its voltage, less than their 3 x 19.6 mA.
    QVERIFY2(b[11].toDouble() < 3 * 0.1 / 5.1 * 1000, qPrintable(b[11]));
}

// 12 red LEDs (2.0 V, 1.8 to 2.2 V, 20 mA, 30 mA at most) on a car's 12 V (11.5 to 14.4 V),
// E24, worked out by hand:
// - resistor: 4 strings of 3 on 330 ohm, 4.9 / 346.5 = 14.14 mA to 9 / 313.5 = 28.71 mA,
//   2.03 times; 6 / 12 = 50 %, at 14.4 V 6 / 14.4 = 41.67 %; 81 / 313.5 = 0.2584 W a string,
//   1.033 W the four; 1 resistor a string.
// - regulators: 68 ohm sense resistor, 1.20 / 71.4 = 16.81 mA to 1.30 / 64.6 + 0.1 = 20.22 mA,
//   1.203 times; three LEDs regulate from 3 x 2.2 + 1.3 + 3 = 10.9 V, four would need 13.1 V;
//   50 % and 41.67 % as the resistor's; at 40 degC 0.1839 W needs no heatsink, 0.7356 W the
//   four; regulator and sense resistor, 2 parts a string.
// - CCRs: four LEDs regulate (8.8 + 1.8 = 10.6 V, 8.8 + 2.5 = 11.3 V): 3 strings of 4,
//   17 to 23 mA (1.353 times) and 19 to 21 mA (1.105 times); 8 / 12 = 66.67 %, at 14.4 V
//   8 / 14.4 = 55.56 %; 7.2 V x 23 mA = 0.1656 W and x 21 mA = 0.1512 W, 0.4968 W and
//   0.4536 W the three; 1 part a string.
// The resistor's current changes 2.03 times (above 1.5); the CCRs tie on efficiency and parts,
// and the +-5 % one is steadier: regulador de corriente ±5 %. At 125 degC no regulator may
// dissipate at all: the TO-92 takes no heatsink, a TO-220 would need one of 0 / P - 5 - 0.5.
void MatriqTest::compareDrivers_data()
{
    QTest::addColumn<QStringList>("more");
    QTest::addColumn<Language>("language");
    QTest::addColumn<QStringList>("lines"); // the output holds each line, its spaces run together

    using L = QStringList;
    QTest::newRow("car at 40 degC")
        << L{"--ambient", "40"} << Language::C
        << L{"Excitación Cadenas Corriente Máx./ Efic. Efic. W por W Disipador Piezas Nota",
             "× LEDs mín–máx mín. nominal a Vmáx cadena total /cadena",
             "resistencia 4 × 3 14.14–28.71 mA 2.03 50 % 41.67 % 0.2584 W 1.033 W 1 correcta",
             "LM317L (TO-92) 4 × 3 16.81–20.22 mA 1.203 50 % 41.67 % 0.1839 W 0.7356 W 2 correcta",
             "LM338 (TO-220) 4 × 3 16.81–20.22 mA 1.203 50 % 41.67 % 0.1839 W 0.7356 W 2 correcta",
             "regulador de corriente ±15 % 3 × 4 17–23 mA 1.353 66.67 % 55.56 % 0.1656 W "
             "0.4968 W 1 correcta",
             "regulador de corriente ±5 % 3 × 4 19–21 mA 1.105 66.67 % 55.56 % 0.1512 W 0.4536 W "
             "1 correcta",
             "AL8860 (TSOT25), reductor 3 × 4 17.74–21.67 mA 1.222 84.18 % 81.59 % 0.036 W "
             "0.108 W 5 correcta",
             "AL8860 (MSOP-8EP), reductor 3 × 4 17.74–21.67 mA 1.222 84.19 % 81.6 % 0.03599 W "
             "0.108 W 5 correcta",
             "PT4115 (SOT89-5), reductor 3 × 4 17.55–21.88 mA 1.246 92.24 % 91.02 % 0.01636 W "
             "0.04909 W 5 correcta",
             "MT3608 (SOT23-6), elevador 1 × 12 18.67–21.47 mA 1.15 95.13 % 95.05 % 0.02695 W "
             "0.02695 W 6 correcta",
             "Temperatura ambiente: 40 °C.",
             "Recomendación: MT3608 (SOT23-6), elevador, la excitación de corriente constante "
             "correcta de mayor eficiencia."};
    QTest::newRow("car at 125 degC, in English")
        << L{"--ambient", "125"} << Language::English
        << L{"resistor 4 × 3 14.14–28.71 mA 2.03 50 % 41.67 % 0.2584 W 1.033 W 1 fine",
             "LM317L (TO-92) needs a heatsink it cannot take",
             "LM317 (TO-220) heatsink below 2 °C/W",
             "AL8860 (TSOT25), buck its junction passes its highest temperature",
             "PT4115 (SOT89-5), buck its junction passes its highest temperature",
             "MT3608 (SOT23-6), boost string below the supply: a boost cannot step down",
             "Ambient temperature: 125 °C.",
             "Recommended: current regulator ±5 %, the sound constant-current driver of the "
             "highest efficiency."};
}

void MatriqTest::compareDrivers()
{
    QFETCH(QStringList, more);
    QFETCH(Language, language);
    QFETCH(QStringList, lines);
    ShowsLines(run(QStringList{"--leds", "12", "--supply", "car", "--led", "red", "--led-heat",
                               "none", "--compare"} +
                       more,
                   language),
               lines);
}

void MatriqTest::drawingFiles_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("file");
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("said");

    QTest::newRow("svg") << "--svg"
                         << "dibujo.svg" << Language::C << "Dibujo guardado en «%1»";
    QTest::newRow("png") << "--png"
                         << "dibujo.png" << Language::C << "Dibujo guardado en «%1»";
    QTest::newRow("png, in English")
        << "--png"
        << "drawing.png" << Language::English << "Drawing written to “%1”";
    QTest::newRow("a long name, said in full")
        << "--svg"
        << "un-nombre-de-archivo-bastante-largo-para-un-dibujo.svg" << Language::C
        << "Dibujo guardado en «%1»";
    QTest::newRow("svg, given after =") << "--svg="
                                        << "b.svg" << Language::C << "Dibujo guardado en «%1»";
}

// The drawing of the best arrangement, written where asked, relative to the working folder,
// and where it went said on standard output.
void MatriqTest::drawingFiles()
{
    QFETCH(QString, option);
    QFETCH(QString, file);
    QFETCH(Language, language);
    QFETCH(QString, said);
    const QString path = QDir(folder_.path()).absoluteFilePath(file);
    QFile::remove(path);
    const QStringList arguments = option.endsWith('=') ? kBase + QStringList{option + file}
                                                       : kBase + QStringList{option, file};
    const Run r = run(arguments, language);
    QCOMPARE(r.status, 0);
    QCOMPARE(r.err, QString());
    QCOMPARE(r.out, said.arg(path) + '\n');

    QFile written(path);
    QVERIFY(written.open(QIODevice::ReadOnly));
    if (file.endsWith(".svg")) {
        QXmlStreamReader xml(&written);
        int leds = 0;
        QStringList texts;
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement() && xml.name() == QLatin1String("g") &&
                xml.attributes().value("class") == QLatin1String("led"))
                ++leds;
            if (xml.isStartElement() && xml.name() == QLatin1String("text"))
                texts << xml.readElementText();
        }
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        QCOMPARE(leds, 20);
        QVERIFY2(texts.contains("4 × 5 LEDs, 110 Ω"), qPrintable(texts.join(" | ")));
        QVERIFY2(texts.contains("110 Ω"), qPrintable(texts.join(" | ")));
    } else {
        QImage image;
        QVERIFY(image.load(&written, "PNG"));
        // Two pixels a unit, for the drawing this request gives.
        array_design::Request request;
        request.leds = 20;
        request.supplyVolts = 12;
        request.ledVolts = 2;
        request.wantedMilliamps = 20;
        const array_design::Design design = array_design::DesignArrangements(request);
        const array_design::Drawing drawing = array_design::Draw(
            design.conditions, design.arrangements.front(), array_report::CaptionTexts());
        QCOMPARE(image.size(),
                 QSize(int(std::ceil(2 * drawing.width)), int(std::ceil(2 * drawing.height))));
        int lit = 0;
        for (int y = 0; y < image.height(); y += 2)
            for (int x = 0; x < image.width(); x += 2)
                lit += qGray(image.pixel(x, y)) > 100;
        QVERIFY2(lit > 1000, "the picture is almost all black");
    }
}

void MatriqTest::driverDrawingFiles_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("file");
    QTest::addColumn<Language>("language");
    QTest::addColumn<QStringList>("classes"); // each class of <g> wanted, with its count
    QTest::addColumn<QStringList>("texts");   // among the drawing's texts
    QTest::addColumn<QSize>("pngSize");       // for a PNG

    using L = QStringList;
    const L car{"--leds", "12", "--supply", "car", "--led", "red"};
    // The car's 12 red LEDs, as compareDrivers works them out: 4 strings of 3 on LM317s with
    // 68 ohm sense resistors (1/8 W); 3 strings of 4 on CCRs of 20 mA.
    QTest::newRow("lm317, svg")
        << car + L{"--driver", "lm317"} << "lm317.svg" << Language::C
        << L{"regulator 4", "sense-resistor 4", "band 16", "led 12", "resistor 0"}
        << L{"4 × 3 LEDs, LM317 (TO-220)", "LM317", "IN", "OUT", "ADJ", "68 Ω", "1/8 W"} << QSize();
    QTest::newRow("ccr5, svg, in English")
        << car + L{"--driver", "ccr5"} << "ccr5.svg" << Language::English
        << L{"current-regulator 3", "driver-value 3", "led 12", "regulator 0", "resistor 0"}
        << L{"3 × 4 LEDs, current regulator ±5 %", "20 mA"} << QSize();
    QTest::newRow("own CCR, svg") << car + L{"--ccr", "10:2:40:1"} << "propio.svg" << Language::C
                                  << L{"current-regulator 3", "led 12"}
                                  << L{"3 × 4 LEDs, regulador de corriente propio", "20 mA"}
                                  << QSize();
    const array_design::Design onCar = array_design::DesignArrangements(RedOn(12, "car"));
    const array_design::Driver& lm317l = *array_design::DriverPresetNamed("lm317l");
    const array_design::DriverDesign driverDesign =
        array_design::DesignWith(onCar.conditions, *array_design::SourceOf(lm317l.kind),
                                 array_design::kDefaultAmbientCelsius);
    QTest::newRow("lm317l, png") << car + L{"--driver", "lm317l"} << "lm317l.png" << Language::C
                                 << L{} << L{}
                                 << PngSize(array_design::Draw(onCar.conditions, lm317l,
                                                               driverDesign,
                                                               driverDesign.arrangements.front(),
                                                               array_report::CaptionTexts()));

    // With a pin's supply whose best arrangement passes its limit, or with --switch, the
    // LEDs on the rail through the switch that the pin drives. Two red LEDs pass the
    // ATmega328P pin's 20 mA, so the pin drives a 2N3904 on 680 ohm and the LEDs take the
    // Uno's 5 V, two strings of one on 150 ohm.
    const L pin{"--supply", "atmega328p-pin", "--led", "red"};
    QTest::newRow("over the pin's limit, svg")
        << pin + L{"--leds", "2"} << "npn.svg" << Language::C
        << L{"switch 1", "base-resistor 1", "pin 1", "pull-down 0", "gate-resistor 0"}
        << L{"2 × 1 LED, 150 Ω", "Interruptor: 2N3904, desde patilla de ATmega328P (5 V)", "2N3904",
             "680 Ω", "patilla de ATmega328P (5 V)"}
        << QSize();
    QTest::newRow("--switch mosfet, in English")
        << pin + L{"--leds", "10", "--switch", "mosfet"} << "mosfet.svg" << Language::English
        << L{"switch 1", "gate-resistor 1", "pull-down 2", "pin 1", "base-resistor 0"}
        << L{"Switch: IRLZ44N, from ATmega328P pin (5 V)", "IRLZ44N", "150 Ω", "10 kΩ",
             "ATmega328P pin (5 V)"}
        << QSize();
    // One LED at 10 mA is within the pin's limit: drawn on the pin, unless --switch asks for
    // a switch.
    QTest::newRow("within the limit")
        << pin + L{"--leds", "1", "--current", "10"} << "pin.svg" << Language::C
        << L{"switch 0", "pin 0", "led 1"} << L{"1 × 1 LED, 270 Ω"} << QSize();
    QTest::newRow("within the limit, --switch npn")
        << pin + L{"--leds", "1", "--current", "10", "--switch", "npn"} << "switched.svg"
        << Language::C << L{"switch 1", "base-resistor 1", "led 1"} << L{"2N3904"} << QSize();
    // The rail's own supply in the caption, not the pin's range.
    QTest::newRow("a rail in volts")
        << pin + L{"--leds", "10", "--switch-supply", "5"} << "volts.svg" << Language::C
        << L{"switch 1"} << L{"Alimentación: 5 V", "IRLZ44N"} << QSize();
    const array_design::Design onPin =
        array_design::DesignArrangements(RedOn(10, "atmega328p-pin"));
    const std::optional<array_design::SwitchProposal> proposal = array_design::ProposeSwitchNamed(
        onPin.conditions, "auto", RedOn(10, "uno-5v"), array_design::kDefaultAmbientCelsius);
    QVERIFY(proposal && proposal->status == array_design::SwitchStatus::Ok);
    array_design::DrawingTexts words = array_report::CaptionTexts();
    words.pinName = "patilla de ATmega328P (5 V)";
    QTest::newRow("through the switch, png")
        << pin + L{"--leds", "10"} << "auto.png" << Language::C << L{} << L{}
        << PngSize(array_design::Draw(*proposal, proposal->design.arrangements.front(), words));
}

// With a constant-current driver the drawing shows the best arrangement on that driver; on a
// pin that cannot drive the LEDs, the LEDs through the switch.
void MatriqTest::driverDrawingFiles()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, file);
    QFETCH(Language, language);
    QFETCH(QStringList, classes);
    QFETCH(QStringList, texts);
    QFETCH(QSize, pngSize);
    const QString path = QDir(folder_.path()).absoluteFilePath(file);
    QFile::remove(path);
    const QString option = file.endsWith(".svg") ? "--svg" : "--png";
    const Run r = run(arguments + QStringList{option, file}, language);
    QCOMPARE(r.status, 0);
    QCOMPARE(r.err, QString());
    QVERIFY2(r.out.contains(path), qPrintable(r.out));
    QFile written(path);
    QVERIFY(written.open(QIODevice::ReadOnly));
    if (option == "--png") {
        QImage image;
        QVERIFY(image.load(&written, "PNG"));
        QCOMPARE(image.size(), pngSize);
        return;
    }
    CheckSvg(written, classes, texts);
}

void MatriqTest::netlistFiles_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Language>("language");
    QTest::addColumn<std::string>("netlist");

    using L = QStringList;
    using namespace array_design;
    const Design twenty = DesignArrangements(RedOn(20, "car"));
    const L car{"--leds", "20", "--supply", "car", "--led", "red"};
    QTest::newRow("resistors") << car << Language::C
                               << spice_netlist::Netlist(twenty.conditions,
                                                         twenty.arrangements.front());
    // On a driver, its best arrangement; in English, the netlist the same.
    for (const char* name : {"lm317", "ccr15"}) {
        const CurrentSource source = *SourceOf(DriverPresetNamed(name)->kind);
        const DriverDesign drivers = DesignWith(twenty.conditions, source, kDefaultAmbientCelsius);
        const DriverArrangement& best = drivers.arrangements.front();
        QTest::newRow(name) << car + L{"--driver", name} << Language::English
                            << spice_netlist::Netlist(twenty.conditions, source, best,
                                                      FullString(drivers, best),
                                                      ShortString(drivers, best));
    }
    const CurrentSource own =
        *SourceOf(ChooseCustomCcr({10, 2, 40, 1}, kDefaultAmbientCelsius).driver.kind);
    const DriverDesign ownDesign = DesignWith(twenty.conditions, own, kDefaultAmbientCelsius);
    const DriverArrangement& ownBest = ownDesign.arrangements.front();
    QTest::newRow("own CCR") << car + L{"--ccr", "10:2:40:1"} << Language::C
                             << spice_netlist::Netlist(twenty.conditions, own, ownBest,
                                                       FullString(ownDesign, ownBest),
                                                       ShortString(ownDesign, ownBest));
    // Ten red LEDs pass the ATmega328P pin's limit: the LEDs through the switch, as drawn.
    const Design onPin = DesignArrangements(RedOn(10, "atmega328p-pin"));
    const std::optional<SwitchProposal> proposal =
        ProposeSwitchNamed(onPin.conditions, "auto", RedOn(10, "uno-5v"), kDefaultAmbientCelsius);
    QVERIFY(proposal && proposal->status == SwitchStatus::Ok);
    QTest::newRow("through the switch")
        << L{"--leds", "10", "--supply", "atmega328p-pin", "--led", "red"} << Language::C
        << spice_netlist::Netlist(*proposal);
}

// The best arrangement's netlist, as the command line's own design gives it, written where
// asked and said.
void MatriqTest::netlistFiles()
{
    QFETCH(QStringList, arguments);
    QFETCH(Language, language);
    QFETCH(std::string, netlist);
    const QString path = QDir(folder_.path()).absoluteFilePath("best.cir");
    QFile::remove(path);
    const Run r = run(arguments + kAsTyped + QStringList{"--spice", "best.cir"}, language);
    QCOMPARE(r.status, 0);
    QCOMPARE(r.err, QString());
    QCOMPARE(r.out,
             (language == Language::English ? QStringLiteral("SPICE netlist written to “%1”")
                                            : QStringLiteral("Netlist SPICE guardado en «%1»"))
                     .arg(path) +
                 '\n');
    QFile written(path);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(written.readAll(), QByteArray::fromStdString(netlist));
}

void MatriqTest::unwritableFile_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("file");
    QTest::newRow("svg in a folder that does not exist") << "--svg"
                                                         << "no-such-folder/a.svg";
    QTest::newRow("png in a folder that does not exist") << "--png"
                                                         << "no-such-folder/a.png";
    QTest::newRow("svg onto a folder") << "--svg"
                                       << "a-folder";
    QTest::newRow("netlist in a folder that does not exist") << "--spice"
                                                             << "no-such-folder/a.cir";
}

void MatriqTest::unwritableFile()
{
    QFETCH(QString, option);
    QFETCH(QString, file);
    QVERIFY(QDir(folder_.path()).mkpath("a-folder"));
    const QStringList before =
        QDir(folder_.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries);
    const Run r = run(kBase + QStringList{option, file});
    QCOMPARE(r.status, 1);
    QCOMPARE(r.out, QString());
    QCOMPARE(r.errLines().size(), 1);
    const QString path = QDir(folder_.path()).absoluteFilePath(file);
    QVERIFY2(r.err.startsWith("matriq: no se pudo escribir «" + path + "»: "), qPrintable(r.err));
    QCOMPARE(QDir(folder_.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), before);
    QVERIFY(QDir(folder_.filePath("a-folder")).isEmpty());
}

void MatriqTest::qtOptionsAccepted_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("-platform offscreen") << QStringList{"-platform", "offscreen"};
    QTest::newRow("--platform=offscreen") << QStringList{"--platform=offscreen"};
    QTest::newRow("-reverse -style Fusion") << QStringList{"-reverse", "-style", "Fusion"};
    QTest::newRow("-display on a display that is not there") << QStringList{"-display", ":99"};
}

// Qt's standard options, among matriq's own, are not mistakes; the answer is the same.
void MatriqTest::qtOptionsAccepted()
{
    QFETCH(QStringList, arguments);
    const Run expected = run(kBase + QStringList{"--csv"});
    const Run r = run(arguments + kBase + QStringList{"--csv"});
    QCOMPARE(r.status, 0);
    QCOMPARE(r.err, QString());
    QCOMPARE(r.out, expected.out);
}

void MatriqTest::qtOptionsAloneOpenTheWindow()
{
    const ProgramIdentity identity{"matriq", "1.0.0", "Diseña"};
    for (const QStringList& arguments :
         {QStringList{"matriq"}, QStringList{"matriq", "-platform", "offscreen"},
          QStringList{"matriq", "-reverse", "--style=Fusion", "-display", ":0"}}) {
        const matriq::Reading reading = matriq::ReadCommandLine(arguments, identity);
        QVERIFY2(std::holds_alternative<matriq::OpenWindow>(reading),
                 qPrintable(arguments.join(' ')));
    }
}

void MatriqTest::windowWithoutDisplay_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("says");
    QTest::newRow("no display, Spanish") << Language::C << QString() << "no hay una pantalla";
    QTest::newRow("no display, English") << Language::English << QString() << "no graphical";
    QTest::newRow("a display that is not there") << Language::C << ":987"
                                                 << "no hay una pantalla";
}

void MatriqTest::windowWithoutDisplay()
{
    // With no option the window opens; with nowhere to show it, one line and status 1, never
    // Qt's abort.
    QFETCH(Language, language);
    QFETCH(QString, display);
    QFETCH(QString, says);
    const Run result = run({}, language, display);
    QCOMPARE(result.status, 1);
    QCOMPARE(result.out, QString());
    QCOMPARE(result.errLines().size(), 1);
    QVERIFY2(result.err.contains(says) && result.err.contains("ssh -X"), qPrintable(result.err));
}

QTEST_GUILESS_MAIN(MatriqTest)
#include "matriq_test.moc"
