/*
 * Turns a program's arguments into one of three outcomes: a signal to open the window, a ready
 * answer (help, version or a usage message), or a Job that Carry then performs. ReadCommandLine
 * matches each argument against kOptions and collects the texts in a map keyed by option name,
 * refusing clashes, repeats and absent required options. RequestOf and the Read* helpers then turn
 * those texts into an array_design::Request and the rest of the Job. Carry designs the
 * arrangements and, by the job's output, prints a table, CSV or comparison, or writes a drawing or
 * SPICE netlist. RunCommandLine reads the arguments twice: once before any Qt application exists,
 * to choose between window and command line, and again once translations are loaded, so its
 * messages come in the user's language.
 */
#include "command_line.h"

#include "array_design/comparison.h"
#include "array_design/csv.h"
#include "array_drawing/drawing.h"
#include "array_report/fields.h"
#include "array_report/terminal.h"
#include "array_report/texts.h"
#include "array_report/words.h"
#include "array_supplies/low_side_switch.h"
#include "array_supplies/presets.h"
#include "array_window/painter.h"
#include "led_heat/ambient.h"
#include "led_heat/thermal_figures.h"
#include "numeric/numeric.h"
#include "numeric/readable.h"
#include "spice_netlist/netlist.h"
#include "translations/translations.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <span>
#include <vector>

namespace matriq {

namespace {

using array_design::Status;
using array_design::VoltRange;

// The translation context of the messages below.
struct MatriqCommandLine {
    // The struct exists only to give the messages a static tr() in the "MatriqCommandLine"
    // context; nothing ever creates one.
    Q_DECLARE_TR_FUNCTIONS(MatriqCommandLine)
};

// Texts the programs' command lines share, in their context.
QString Shared(const char* text)
{
    // The text must be a literal marked with QT_TRANSLATE_NOOP in the "CommandLine" context so the
    // translation tools collect it; with no translation loaded, translate returns the text as
    // written.
    return QCoreApplication::translate("CommandLine", text);
}

// "--leds", as messages name an option.
QString Dashed(const QString& name)
{
    return QStringLiteral("--") + name;
}

using array_report::Quoted;
using array_report::QuotedInFull;

// Every usage problem takes this shape: nothing on standard output, the usage status, and on the
// error stream "<command>: <problem>" ending in a newline.
Answer Mistake(const ProgramIdentity& identity, const QString& problem)
{
    return {kUsageErrorStatus, QString(),
            QString::fromUtf8(identity.command) + QStringLiteral(": ") + problem +
                QLatin1Char('\n')};
}

// The supplies --supply knows by name: those with figures of their own ("regulated" takes
// the voltage typed, through --supply-range).
QString Names(std::span<const array_design::SupplyPreset> presets)
{
    // Only presets with fixed figures are offered, although ReadSupply still recognises the others
    // by name so it can point the user to --supply-range regulated.
    QStringList names;
    for (const auto& preset : presets)
        if (preset.fixed)
            names << QString::fromUtf8(preset.name.data(), qsizetype(preset.name.size()));
    return names.join(QStringLiteral(", "));
}

// Every LED preset is listed, in the presets' order, separated by ", ", for both the help text and
// the unknown-LED message.
QString Names(std::span<const array_design::LedPreset> presets)
{
    QStringList names;
    for (const auto& preset : presets)
        names << QString::fromUtf8(preset.name.data(), qsizetype(preset.name.size()));
    return names.join(QStringLiteral(", "));
}

// The drivers --driver knows.
QString DriverNames()
{
    // Lists every driver preset's machine name, both for --driver's help and for the message that
    // refuses an unknown driver.
    QStringList names;
    for (const array_design::Driver& driver : array_design::DriverPresets())
        names << QString::fromUtf8(driver.name.data(), qsizetype(driver.name.size()));
    return names.join(QStringLiteral(", "));
}

// Takes volts as a plain number and leaves the choice of prefix and digits to
// numeric::FormatReadable.
QString Volts(double volts)
{
    return QString::fromStdString(numeric::FormatReadable(volts, numeric::Unit::Volt));
}

// Takes amperes, so a caller holding milliamperes divides by kMilliampsPerAmpere first; for
// example, 20 mA becomes 0.02.
QString Amperes(double amperes)
{
    return QString::fromStdString(numeric::FormatReadable(amperes, numeric::Unit::Ampere));
}

// The request's currents are typed in milliamperes.
constexpr double kMilliampsPerAmpere = 1000;

// The switches --switch knows: a kind, or a part.
QString SwitchNames()
{
    // The same names that ReadSwitch accepts, in the order it tests them: the automatic choice,
    // the two kinds, then each part preset.
    QStringList names{QString::fromUtf8(array_design::kAutomaticSwitch.data(),
                                        qsizetype(array_design::kAutomaticSwitch.size())),
                      QStringLiteral("npn"), QStringLiteral("mosfet")};
    for (const array_design::SwitchPreset& part : array_design::SwitchPresets())
        names << QString::fromUtf8(part.name.data(), qsizetype(part.name.size()));
    return names.join(QStringLiteral(", "));
}
// The current of an LED given by its voltage alone, the usual indicator LED's.
constexpr double kMilliampsWithLedVolts = 20;

// Breaks a text into lines of at most 79 columns, the lines after the first indented by
// `indent` spaces; `first` columns of the first line are already taken.
QString Wrapped(const QString& text, qsizetype indent, qsizetype first = 0)
{
    // Counts the columns already used on the current line; it starts at `first` because the caller
    // has already written that many characters before the text.
    QString out;
    qsizetype column = first;
    bool lineEmpty = true;
    // Splitting on single spaces with empty parts skipped turns a run of spaces into one space; a
    // newline inside the text stays part of a word and does not count as a break.
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // The test includes the space that would go before the word. At column 75, a four-letter
        // word needs 75 + 1 + 4 = 80 columns, so it starts a new line. A line's first word is
        // never moved, so a word wider than the space left runs past 79 columns instead of being
        // cut.
        if (!lineEmpty && column + 1 + word.size() > 79) {
            out += QLatin1Char('\n') + QString(indent, QLatin1Char(' '));
            column = indent;
            // After a break the new line counts as empty, so the next word gets no leading space
            // and only the indent comes before it.
            lineEmpty = true;
        }
        if (!lineEmpty) {
            out += QLatin1Char(' ');
            ++column;
        }
        out += word;
        column += word.size();
        lineEmpty = false;
    }
    // Always ends with a newline, even for an empty text, which comes back as "\n" alone; HelpText
    // relies on this and adds no newline after a wrapped description.
    return out + QLatin1Char('\n');
}

// The help's example, indented under its sentence: the command after "$ ", then the lines it
// prints, as it prints them in the reader's language; a line cut short ends in " …", and a
// line of "…" alone stands for the lines left out. The tests run the example and compare.
QString Example(const QString& command)
{
    //: The help's example: the command, then the first lines it prints in this language, one
    //: to a line, cut short with " …" where longer than the help's 79 columns; a line of "…"
    //: alone stands for the rest. A test runs the command and compares.
    const QString example = MatriqCommandLine::tr(
        "$ %1 --leds 20 --supply car --led red\n"
        "20 LEDs de 2 V (1.8 V a 2.2 V) a 20 mA (máx. 30 mA); alimentación de 12 V …\n"
        "Disposiciones posibles: 5, de la mejor a la peor.\n"
        "…");
    // The translation's %1 takes the command. Each line, including the closing "…", is indented
    // two spaces and ends with a newline, so the example sits under its sentence in the help.
    QString indented;
    for (const QString& line : example.arg(command).split(QLatin1Char('\n')))
        indented += QStringLiteral("  ") + line + QLatin1Char('\n');
    return indented;
}

// matriq's options, in the order --help lists them, each with the placeholder of its value
// (none for an option that takes none) and its help text in the user's language.
struct Option {
    // The long name without its dashes; OptionNamed and the clash checks in ReadCommandLine
    // compare against it exactly.
    const char* name;
    // Only help and version have one, and ReadCommandLine relies on that when it reads a
    // one-letter option.
    char shortName; // '\0' for none
    // A placeholder marked for translation in the "MatriqCommandLine" context and translated when
    // the help is built; null means the option takes no value, and ReadCommandLine refuses one
    // given with '='.
    const char* argument;
    // A function instead of a text, so that the help is translated when asked for, after
    // translations load, and not when the table is initialised; the lambdas capture nothing and so
    // convert to plain function pointers, which lets the table be constexpr.
    QString (*help)();
};

// The order here is the order --help prints. Both lookups scan the table from the top, so adding
// an option means adding a row and, if it needs a value, a reader in RequestOf or ReadCommandLine.
constexpr Option kOptions[] = {
    {"help", 'h', nullptr,
     [] { return Shared(QT_TRANSLATE_NOOP("CommandLine", "Muestra esta ayuda y termina.")); }},
    {"version", 'v', nullptr,
     [] { return Shared(QT_TRANSLATE_NOOP("CommandLine", "Muestra la versión y termina.")); }},
    {"leds", '\0', QT_TRANSLATE_NOOP("MatriqCommandLine", "N"),
     [] {
         return MatriqCommandLine::tr("El número de LEDs, de 1 a %1.").arg(array_design::kMostLeds);
     }},
    {"supply", '\0', QT_TRANSLATE_NOOP("MatriqCommandLine", "V|NOMBRE"),
     [] {
         return MatriqCommandLine::tr("La tensión de la fuente, en voltios, o una fuente conocida: "
                                      "%1 (su tensión y su margen).")
             .arg(Names(array_design::SupplyPresets()));
     }},
    {"supply-range", '\0', QT_TRANSLATE_NOOP("MatriqCommandLine", "MÍN:MÁX"),
     [] {
         return MatriqCommandLine::tr("Lo que la fuente puede dar en uso, en voltios, o "
                                      "«regulated»: la tensión de --supply ±5 %, como una fuente "
                                      "regulada. Sin él, la tensión de --supply o el margen de su "
                                      "fuente conocida.");
     }},
    {"led", '\0', QT_TRANSLATE_NOOP("MatriqCommandLine", "COLOR"),
     [] {
         return MatriqCommandLine::tr("Un LED conocido: %1. Da la tensión típica y su margen, la "
                                      "corriente típica y la máxima.")
             .arg(Names(array_design::LedPresets()));
     }},
    {"led-volts", '\0', QT_TRANSLATE_NOOP("MatriqCommandLine", "V"),
     [] {
         return MatriqCommandLine::tr(
             "La tensión de trabajo de un LED, en voltios, en lugar de --led.");
     }},
    {"led-volts-range", '\0', QT_TRANSLATE_NOOP("MatriqCommandLine", "MÍN:MÁX"),
     [] {
         return MatriqCommandLine::tr("La dispersión de esa tensión entre los LEDs, en voltios.");
     }},
    {"current", '\0', QT_TRANSLATE_NOOP("MatriqCommandLine", "MA"),
     [] {
         return MatriqCommandLine::tr("La corriente por LED, en miliamperios: la típica del LED "
                                      "con --led, %1 con --led-volts.")
             .arg(Amperes(kMilliampsWithLedVolts / kMilliampsPerAmpere));
     }},
    {"max-current", '\0', QT_TRANSLATE_NOOP("MatriqCommandLine", "MA"),
     [] {
         return MatriqCommandLine::tr("La corriente que un LED no debe pasar nunca: la máxima del "
                                      "LED con --led, la de --current con --led-volts.");
     }},
    {"series", '\0', QT_TRANSLATE_NOOP("MatriqCommandLine", "SERIE"),
     [] {
         return MatriqCommandLine::tr(
             "La serie de las resistencias: E12, E24, E48 o E96 (E24 si no se da).");
     }},
    {"csv", '\0', nullptr,
     [] {
         return MatriqCommandLine::tr("Todas las disposiciones en CSV, para hojas de cálculo y "
                                      "scripts, con '.' decimal.");
     }},
    {"svg", '\0', QT_TRANSLATE_NOOP("MatriqCommandLine", "ARCHIVO"),
     [] { return MatriqCommandLine::tr("Guarda el dibujo de la mejor disposición en SVG."); }},
    {"png", '\0', QT_TRANSLATE_NOOP("MatriqCommandLine", "ARCHIVO"),
     [] { return MatriqCommandLine::tr("Guarda el dibujo de la mejor disposición en PNG."); }},
    {"spice", '\0', QT_TRANSLATE_NOOP("MatriqCommandLine", "ARCHIVO"),
     [] {
         return MatriqCommandLine::tr("Guarda la mejor disposición como netlist SPICE para "
                                      "ngspice o LTspice, con las esquinas del peor caso que "
                                      "simular.");
     }},
    {"driver", '\0', QT_TRANSLATE_NOOP("MatriqCommandLine", "NOMBRE"),
     [] {
         return MatriqCommandLine::tr("Lo que fija la corriente de cada cadena: %1 (resistor si "
                                      "no se da).")
             .arg(DriverNames());
     }},
    {"ccr", '\0', QT_TRANSLATE_NOOP("MatriqCommandLine", "TOL:VMÍN:VMÁX:W"),
     [] {
         return MatriqCommandLine::tr("Un regulador de corriente propio: su tolerancia en %, la "
                                      "tensión mínima y máxima entre sus patas y la potencia que "
                                      "disipa.");
     }},
    {"compare", '\0', nullptr,
     [] {
         return MatriqCommandLine::tr("Compara la mejor disposición de cada excitación: "
                                      "resistencias, reguladores LM317L, LM317 y LM338, "
                                      "reguladores de corriente de ±15 % y ±5 %, reductores "
                                      "conmutados AL8860 y PT4115 y el elevador MT3608; y "
                                      "recomienda una.");
     }},
    {"ambient", '\0', QT_TRANSLATE_NOOP("MatriqCommandLine", "MÍN:MÁX"),
     [] {
         return MatriqCommandLine::tr("La temperatura alrededor de los LEDs, los reguladores y el "
                                      "interruptor, en °C, de %1 a %2; un valor solo vale por "
                                      "los dos extremos. Sin ella, %3 a %4 °C con --supply car, "
                                      "%5 a %6 °C con cualquier otra. La corriente más alta se "
                                      "toma con el extremo caliente, la más baja con el frío.")
             .arg(led_heat::kLowestAmbientCelsius)
             .arg(led_heat::kHighestAmbientCelsius)
             .arg(array_design::kCarAmbient.low)
             .arg(array_design::kCarAmbient.high)
             .arg(array_design::kIndoorAmbient.low)
             .arg(array_design::kIndoorAmbient.high);
     }},
    {"led-heat", '\0', QT_TRANSLATE_NOOP("MatriqCommandLine", "MV/°C:°C/W:TJ:CODO:CERO"),
     [] {
         return MatriqCommandLine::tr("Las cifras térmicas del LED: cuánto cambia su tensión por "
                                      "grado (mV/°C, negativa), su resistencia térmica de la "
                                      "unión al aire (°C/W), la temperatura más alta de su unión, "
                                      "y la reducción de su corriente máxima: plena hasta el "
                                      "codo, a 0 en CERO (°C); o «none», ninguna: la tensión "
                                      "tecleada a cualquier temperatura. Sin ella, las de --led, "
                                      "o con --led-volts las del LED conocido de tensión más "
                                      "cercana.");
     }},
    {"pwm", '\0', QT_TRANSLATE_NOOP("MatriqCommandLine", "CICLO:HZ"),
     [] {
         return MatriqCommandLine::tr("Atenúa con PWM: el ciclo de trabajo en % y la frecuencia "
                                      "en Hz. El calor sigue a la corriente media; dice cómo lo "
                                      "toma la excitación y el parpadeo por IEEE 1789-2015.");
     }},
    {"supply-limit", '\0', QT_TRANSLATE_NOOP("MatriqCommandLine", "MA"),
     [] {
         return MatriqCommandLine::tr("Lo más que da la fuente, en miliamperios: la disposición "
                                      "que lo pase a su corriente más alta «excede la fuente» y "
                                      "va después de todas las demás. Las fuentes conocidas "
                                      "traen el suyo.");
     }},
    {"capacity", '\0', QT_TRANSLATE_NOOP("MatriqCommandLine", "MAH"),
     [] {
         return MatriqCommandLine::tr("La capacidad de la batería, en mAh: da su duración a la "
                                      "corriente nominal, con el %1 % de ella, lo que se "
                                      "aprovecha.")
             .arg(array_design::kUsableCapacityShare * 100);
     }},
    {"internal-ohms", '\0', QT_TRANSLATE_NOOP("MatriqCommandLine", "OHM"),
     [] {
         return MatriqCommandLine::tr("La resistencia interna de la fuente, en ohmios, que "
                                      "comparten todas las cadenas: una pila de botón, la "
                                      "patilla de un microcontrolador.");
     }},
    {"switch", '\0', QT_TRANSLATE_NOOP("MatriqCommandLine", "NOMBRE"),
     [] {
         return MatriqCommandLine::tr("El interruptor que mueve la patilla cuando los LEDs "
                                      "excederían la fuente: %1 (auto, el primero que sirve, si "
                                      "no se da). Con él, se propone siempre.")
             .arg(SwitchNames());
     }},
    {"switch-supply", '\0', QT_TRANSLATE_NOOP("MatriqCommandLine", "V|NOMBRE"),
     [] {
         return MatriqCommandLine::tr("La fuente de la que los LEDs toman su corriente a través "
                                      "del interruptor: una tensión o una fuente conocida (la de "
                                      "la placa de la patilla si no se da).");
     }},
};

// Compares the name as typed, without dashes, with each long name exactly, case included; null
// means it is not one of ours, and it may still be one of Qt's.
const Option* OptionNamed(const QString& name)
{
    for (const Option& option : kOptions)
        if (name == QLatin1String(option.name))
            return &option;
    return nullptr;
}

// Rows without a letter are skipped, so '\0' can never match.
const Option* OptionShort(QChar shortName)
{
    for (const Option& option : kOptions)
        if (option.shortName != '\0' && shortName == QLatin1Char(option.shortName))
            return &option;
    return nullptr;
}

QString HelpText(const ProgramIdentity& identity)
{
    // The command's name goes into the usage line and the example, so the help shows whatever name
    // the identity gives.
    const QString command = QString::fromUtf8(identity.command);
    // With the two leading spaces, "  --leds N" is 10 characters and is padded to column 27; "
    // --supply-range MÍN:MÁX" is 24 and still fits with its one space of gap.
    constexpr qsizetype kDescription = 27;      // the column the options' descriptions start at
    // "  -h, --help" is 12 characters and is padded to 17. These short descriptions are not
    // wrapped, which holds as long as they stay short.
    constexpr qsizetype kShortDescription = 17; // the same for the options of one letter
    // The summary goes through Shared, so identity.summary must be a literal marked in the
    // "CommandLine" context.
    QString help = Shared(QT_TRANSLATE_NOOP("CommandLine", "Uso: %1 [opciones]")).arg(command) +
                   QLatin1Char('\n') + Wrapped(Shared(identity.summary), 0) + QLatin1Char('\n') +
                   Shared(QT_TRANSLATE_NOOP("CommandLine", "Opciones:")) + QLatin1Char('\n');
    // The options of one letter first, then a blank line and the rest.
    for (const Option& option : kOptions)
        if (option.shortName != '\0')
            help += (QStringLiteral("  -") + QLatin1Char(option.shortName) +
                     QStringLiteral(", --") + QLatin1String(option.name))
                        .leftJustified(kShortDescription) +
                    option.help() + QLatin1Char('\n');
    // A blank line separates the one-letter options from the rest.
    help += QLatin1Char('\n');
    for (const Option& option : kOptions) {
        if (option.shortName != '\0')
            continue;
        QString start = QStringLiteral("  --") + QLatin1String(option.name);
        // The placeholder is translated here, so its length, and with it the choice made just
        // below, can change with the language.
        if (option.argument)
            start += QLatin1Char(' ') + MatriqCommandLine::tr(option.argument);
        // When the option and its placeholder, plus one space of gap, would pass column 27, the
        // description moves to the next line, indented 27. "  --led-heat MV/°C:°C/W:TJ:CODO:CERO"
        // goes this way. In both cases Wrapped is told that 27 columns are already taken.
        help += start.size() + 1 > kDescription
                    ? start + QLatin1Char('\n') + QString(kDescription, QLatin1Char(' ')) +
                          Wrapped(option.help(), kDescription, kDescription)
                    : start.leftJustified(kDescription) +
                          Wrapped(option.help(), kDescription, kDescription);
    }
    // The closing notes: how many rows the table shows, the number forms accepted, the window when
    // no options are given, the example, and Qt's standard options.
    help +=
        QLatin1Char('\n') +
        Wrapped(MatriqCommandLine::tr(
                    "Sin --csv, --svg, --png ni --spice muestra una tabla de las %1 mejores "
                    "disposiciones. Los números admiten '.' o ',' decimal y exponente "
                    "(1.2e1). Sin opciones abre la ventana.")
                    .arg(kRowsShown),
                0) +
        Wrapped(MatriqCommandLine::tr("Ejemplo: las disposiciones de 20 LEDs rojos en un coche, y "
                                      "las primeras líneas de la respuesta:"),
                0) +
        Example(command) + QLatin1Char('\n') +
        Wrapped(Shared(QT_TRANSLATE_NOOP("CommandLine",
                                         "También acepta las opciones estándar de Qt, como "
                                         "-platform, -display, -style y -reverse.")),
                0);
    return help;
}

// Used by both ReadNumber and ReadRange once array_design::IsTooSmall accepts a value, so both say
// the same thing about such numbers.
QString TooSmallMessage(const QString& option, const QString& text)
{
    return MatriqCommandLine::tr("%1: %2 es tan pequeño que se leería como 0")
        .arg(Dashed(option), Quoted(text));
}

// A reader's result: the value, or a message in the user's language naming the option; the value
// is 0 whenever a problem is set.
struct Number {
    double value = 0;
    std::optional<QString> problem; // set when the text is not a number we can use
};

// Checks only that the text is a usable number: first whether it reads at all, then overflow, then
// IsTooSmall. Sign, range and whole-number rules are left to DesignArrangements, whose status
// MalformedMessage turns into words. For example, "--leds -3" reads here as -3.
Number ReadNumber(const QString& option, const QString& text)
{
    const numeric::NumberText read = numeric::ConvertNumber(text.toStdString());
    if (!read.ok)
        return {0,
                MatriqCommandLine::tr("%1: %2 no es un número").arg(Dashed(option), Quoted(text))};
    if (read.overflow)
        return {
            0,
            MatriqCommandLine::tr("%1: %2 es demasiado grande").arg(Dashed(option), Quoted(text))};
    if (array_design::IsTooSmall(read.value))
        return {0, TooSmallMessage(option, text)};
    return {read.value, std::nullopt};
}

// A pair of ends read from MÍN:MÁX, or the message; the range is left empty when a problem is set.
struct Range {
    VoltRange range;
    std::optional<QString> problem;
};

// Splits on ':', so either decimal mark works inside an end: "11,5:14,4" gives 11.5 and 14.4. The
// ends are not compared here; a reversed range reaches the design as SupplyRangeReversed or
// LedRangeReversed.
Range ReadRange(const QString& option, const QString& text)
{
    const QStringList ends = text.split(QLatin1Char(':'));
    const auto malformed = [&] {
        return Range{{},
                     MatriqCommandLine::tr("%1: %2 no es un margen MÍN:MÁX, como 11.5:14.4")
                         .arg(Dashed(option), Quoted(text))};
    };
    // "12" and "1:2:3" both land here, since only exactly two parts make a range.
    if (ends.size() != 2)
        return malformed();
    const numeric::NumberText low = numeric::ConvertNumber(ends[0].toStdString());
    const numeric::NumberText high = numeric::ConvertNumber(ends[1].toStdString());
    if (!low.ok || !high.ok)
        return malformed();
    // One too-large end refuses the whole text, and the message quotes the whole text.
    if (low.overflow || high.overflow)
        return {
            {},
            MatriqCommandLine::tr("%1: %2 es demasiado grande").arg(Dashed(option), Quoted(text))};
    if (array_design::IsTooSmall(low.value) || array_design::IsTooSmall(high.value))
        return {{}, TooSmallMessage(option, text)};
    return {{low.value, high.value}, std::nullopt};
}

// --ccr TOLERANCE:VMIN:VMAX:WATTS, the tolerance in per cent; or the problem.
std::variant<array_design::Driver, QString> ReadCcr(const QString& text, double ambientCelsius)
{
    // The option name is built once because every message below quotes it.
    const QString option = Dashed(QStringLiteral("ccr"));
    const QStringList parts = text.split(QLatin1Char(':'));
    std::vector<double> figures;
    // Reading stops at the first part that is not a number, or is too large, so a bad part leaves
    // fewer than four figures.
    for (const QString& part : parts) {
        const numeric::NumberText read = numeric::ConvertNumber(part.toStdString());
        if (!read.ok || read.overflow)
            break;
        figures.push_back(read.value);
    }
    // Both counts must be four: "10:2:40:1:5" reads five figures and "10:x:40:1" reads one, and
    // both are refused with the example. "10:2:40:1" means a tolerance of 10 %, 2 V to 40 V across
    // the regulator, and 1 W.
    if (parts.size() != 4 || figures.size() != 4)
        return MatriqCommandLine::tr("%1: %2 no es TOLERANCIA:VMÍN:VMÁX:VATIOS, como 10:2:40:1")
            .arg(option, Quoted(text));
    // The ambient is the job's high end, the same temperature the preset drivers are chosen at in
    // ReadCommandLine.
    const array_design::DriverChoice choice = array_design::ChooseCustomCcr(
        {figures[0], figures[1], figures[2], figures[3]}, ambientCelsius);
    // Statuses without a message of their own fall out of the switch to the general sentence that
    // follows it.
    switch (choice.status) {
    case array_design::DriverStatus::Ok:
        return choice.driver;
    case array_design::DriverStatus::ToleranceWrong:
        return MatriqCommandLine::tr("%1: %2: la tolerancia no está entre 0 y %3 %")
            .arg(option, Quoted(text))
            .arg(array_report::kMostCcrTolerancePercent);
    case array_design::DriverStatus::CcrVoltsWrong:
        return MatriqCommandLine::tr("%1: %2: VMÍN debe ser al menos 0 y menor que VMÁX")
            .arg(option, Quoted(text));
    case array_design::DriverStatus::CcrWattsWrong:
        return MatriqCommandLine::tr("%1: %2: la potencia no es mayor que 0 W")
            .arg(option, Quoted(text));
    case array_design::DriverStatus::UnknownDriver:
    case array_design::DriverStatus::NotFinite:
    case array_design::DriverStatus::AmbientOutOfRange:
        break;
    }
    return MatriqCommandLine::tr("un número no es finito");
}

// --led-heat MV/C:C/W:TJMAX:KNEE:ZERO, the LED's own thermal figures; or the problem.
std::variant<led_heat::ThermalFigures, QString> ReadLedHeat(const QString& text)
{
    // The figures come back without a name. When the text is not five numbers, the status is
    // NotFinite and fiveNumbers is false.
    const led_heat::ParsedFigures parsed = led_heat::ParseThermalFigures(text.toStdString());
    const QString option = Dashed(QStringLiteral("led-heat"));
    const QString fault = array_report::LedHeatFaultWords(parsed.status);
    if (parsed.status == led_heat::FiguresStatus::Ok)
        return parsed.figures;
    // When LedHeatFaultWords has no words for the status, the text is treated as malformed and the
    // message shows the form with an example. The example, -2:500:110:50:110, is the red, orange
    // and yellow presets' own figures: -2 mV/°C, 500 °C/W, 110 °C, a knee at 50 °C and zero at 110
    // °C.
    if (fault.isEmpty())
        return MatriqCommandLine::tr("%1: %2 no es MV/°C:°C/W:TJMÁX:CODO:CERO, como "
                                     "-2:500:110:50:110")
            .arg(option, Quoted(text));
    //: %3 what is wrong with the figures: "la resistencia térmica es negativa".
    return MatriqCommandLine::tr("%1: %2: %3").arg(option, Quoted(text), fault);
}

// A supply typed as volts or as a known supply's name, into the request (a preset brings its
// range and limits); or the problem.
std::optional<QString> ReadSupply(const QString& option, const QString& text,
                                  array_design::Request& request)
{
    // Any text that ConvertNumber reads counts as volts, even one too large, which ReadNumber then
    // reports as too large. Only a text that does not read as a number is looked up as a preset
    // name.
    if (numeric::ConvertNumber(text.toStdString()).ok) {
        const Number supply = ReadNumber(option, text);
        if (supply.problem)
            return supply.problem;
        // Only the voltage is set here; the range, limits and capacity keep what the request
        // already holds unless other options set them.
        request.supplyVolts = supply.value;
        return std::nullopt;
    }
    const array_design::SupplyPreset* preset = array_design::SupplyPresetNamed(text.toStdString());
    // A preset without fixed figures has no voltage of its own, so it is refused with the way to
    // type one.
    if (preset && !preset->fixed)
        return MatriqCommandLine::tr("%1: %2 no da una tensión: escriba la tensión con --supply y "
                                     "añada --supply-range regulated")
            .arg(Dashed(option), Quoted(text));
    if (!preset)
        return MatriqCommandLine::tr("%1: %2 no es un número ni una fuente conocida (%3)")
            .arg(Dashed(option), Quoted(text), Names(array_design::SupplyPresets()));
    // The preset's figures are written into the request. Because RequestOf reads the supply before
    // --supply-limit, --capacity, --internal-ohms and --supply-range, those options replace
    // whatever the preset brought.
    array_design::ApplySupply(*preset, 0, request);
    return std::nullopt;
}

// --switch and --switch-supply into the job, the pin's board rail by default; or the problem.
std::optional<QString> ReadSwitch(const QMap<QString, QString>& given, Job& job)
{
    // The name is lowercased both for the check and for the stored value, so "NPN" and "npn"
    // choose the same switch; the message still quotes the text as typed.
    if (given.contains(QStringLiteral("switch"))) {
        const QString name = given.value(QStringLiteral("switch")).toLower();
        if (name != QLatin1String(array_design::kAutomaticSwitch.data(),
                                  qsizetype(array_design::kAutomaticSwitch.size())) &&
            name != QLatin1String("npn") && name != QLatin1String("mosfet") &&
            !array_design::SwitchPresetNamed(name.toStdString()))
            return MatriqCommandLine::tr("%1: %2 no es un interruptor conocido (%3)")
                .arg(Dashed(QStringLiteral("switch")),
                     Quoted(given.value(QStringLiteral("switch"))), SwitchNames());
        job.switchName = name;
    }
    // A switch is the pin's: either option on any other supply is refused.
    const array_design::SupplyPreset* pin =
        array_design::SupplyPresetNamed(given.value(QStringLiteral("supply")).toStdString());
    // A supply that is not a pin's leaves job.switchRail unset, and SwitchFor then proposes
    // nothing.
    if (!pin || !pin->pin) {
        for (const QString& option : {QStringLiteral("switch"), QStringLiteral("switch-supply")})
            if (given.contains(option))
                return MatriqCommandLine::tr("%1: la fuente no es la patilla de un "
                                             "microcontrolador conocido")
                    .arg(Dashed(option));
        return std::nullopt;
    }
    // With no --switch-supply, the pin's board supply name is read as if it had been typed.
    QString railText = given.value(QStringLiteral("switch-supply"));
    if (railText.isEmpty())
        railText = QString::fromUtf8(pin->pin->boardSupply.data(),
                                     qsizetype(pin->pin->boardSupply.size()));
    // The LEDs as requested, on the rail's supply alone.
    array_design::Request rail = job.request;
    rail.supplyRange.reset();
    rail.supplyLimitMilliamps.reset();
    rail.lowPowerMilliamps.reset();
    rail.capacityMilliampHours.reset();
    rail.internalOhms = 0;
    const QString option = QStringLiteral("switch-supply");
    if (const std::optional<QString> problem = ReadSupply(option, railText, rail))
        return problem;
    // ReadSupply does not check the sign, so the rail's voltage is checked here; the test also
    // refuses NaN.
    if (!(rail.supplyVolts > 0))
        return MatriqCommandLine::tr("%1: %2 no es una tensión mayor que 0 V")
            .arg(Dashed(option), Quoted(railText));
    job.switchRail = rail;
    return std::nullopt;
}

// The request from the options given, the defaults filled in; or the first problem found.
std::variant<array_design::Request, QString> RequestOf(const QMap<QString, QString>& given)
{
    using array_design::Request;
    // The request starts from its own defaults, and each option read below replaces a field. The
    // order matters: supply before what the supply can give, and the LED before what refines the
    // LED.
    Request request;

    // Its absence is ruled out by ReadCommandLine before this call. Whether the count is whole and
    // within range is judged later, by DesignArrangements.
    const Number leds = ReadNumber(QStringLiteral("leds"), given.value(QStringLiteral("leds")));
    if (leds.problem)
        return *leds.problem;
    request.leds = leds.value;

    // The supply: a number, or a preset's nominal and range.
    if (const std::optional<QString> problem =
            ReadSupply(QStringLiteral("supply"), given.value(QStringLiteral("supply")), request))
        return *problem;
    // What the supply can give, beyond or in place of its preset's figures.
    for (const auto& [option, field] : {std::pair{"supply-limit", &Request::supplyLimitMilliamps},
                                        std::pair{"capacity", &Request::capacityMilliampHours}}) {
        if (!given.contains(QLatin1String(option)))
            continue;
        const Number read = ReadNumber(QLatin1String(option), given.value(QLatin1String(option)));
        if (read.problem)
            return *read.problem;
        request.*field = read.value;
    }
    if (given.contains(QStringLiteral("internal-ohms"))) {
        const Number read = ReadNumber(QStringLiteral("internal-ohms"),
                                       given.value(QStringLiteral("internal-ohms")));
        if (read.problem)
            return *read.problem;
        request.internalOhms = read.value;
    }
    if (given.contains(QStringLiteral("supply-range"))) {
        const QString text = given.value(QStringLiteral("supply-range"));
        if (text == QLatin1String("regulated")) {
            // Uses request.supplyVolts, which ReadSupply has just set from the number typed or
            // from the preset's nominal.
            request.supplyRange = array_design::RegulatedSupply(request.supplyVolts).range;
        } else {
            const Range range = ReadRange(QStringLiteral("supply-range"), text);
            if (range.problem)
                return *range.problem;
            request.supplyRange = range.range;
        }
    }

    // The LED: a preset's figures, or a voltage and the defaults that go with it.
    if (given.contains(QStringLiteral("led"))) {
        const QString name = given.value(QStringLiteral("led"));
        const array_design::LedPreset* preset = array_design::LedPresetNamed(name.toStdString());
        if (!preset)
            return MatriqCommandLine::tr("%1: %2 no es un LED conocido (%3)")
                .arg(Dashed(QStringLiteral("led")), Quoted(name),
                     Names(array_design::LedPresets()));
        // A preset sets the voltage, its spread, the typical and largest currents, and the thermal
        // figures; options read later may replace any of these.
        request.ledVolts = preset->volts;
        request.ledRange = preset->range;
        request.wantedMilliamps = preset->milliamps;
        request.maxMilliamps = preset->maxMilliamps;
        request.ledHeat = array_design::AssumedHeat(preset, preset->volts);
    } else {
        // ReadCommandLine has ensured that --led-volts is present when --led is not.
        const Number volts =
            ReadNumber(QStringLiteral("led-volts"), given.value(QStringLiteral("led-volts")));
        if (volts.problem)
            return *volts.problem;
        request.ledVolts = volts.value;
        // Only the typical current gets a default here; maxMilliamps keeps the request's own value
        // unless --max-current is given.
        request.wantedMilliamps = kMilliampsWithLedVolts;
        // With no preset given, AssumedHeat chooses the figures from the voltage alone; the help
        // says these are the figures of the known LED whose voltage is closest.
        request.ledHeat = array_design::AssumedHeat(nullptr, volts.value);
    }
    // Read after the LED so that it replaces the figures the preset or AssumedHeat supplied.
    if (given.contains(QStringLiteral("led-heat"))) {
        // "none": the LEDs' voltage as typed at every temperature, their current not derated.
        if (given.value(QStringLiteral("led-heat")) == QLatin1String("none")) {
            request.ledHeat.reset();
        } else {
            const auto heat = ReadLedHeat(given.value(QStringLiteral("led-heat")));
            if (const QString* problem = std::get_if<QString>(&heat))
                return *problem;
            request.ledHeat = std::get<led_heat::ThermalFigures>(heat);
        }
    }
    // The ambient as typed, else as the supply proposes it.
    const QString supplyText = given.value(QStringLiteral("supply"));
    // The supply's text is looked up as a preset again because the request does not keep which
    // preset it came from. A supply typed as volts finds none, and AmbientProposed receives null.
    request.ambient =
        array_design::AmbientProposed(array_design::SupplyPresetNamed(supplyText.toStdString()));
    if (given.contains(QStringLiteral("ambient"))) {
        const QString text = given.value(QStringLiteral("ambient"));
        const led_heat::ParsedAmbient ambient = led_heat::ParseAmbient(text.toStdString());
        // The statuses are checked in turn: not a number, then reversed; any other status that is
        // not Ok means the value lies outside the allowed temperatures.
        if (ambient.status == led_heat::AmbientStatus::NotANumber)
            return MatriqCommandLine::tr("%1: %2 no es un número")
                .arg(Dashed(QStringLiteral("ambient")), Quoted(text));
        if (ambient.status == led_heat::AmbientStatus::Reversed)
            return MatriqCommandLine::tr("%1: %2 está al revés: el mínimo pasa del máximo")
                .arg(Dashed(QStringLiteral("ambient")), Quoted(text));
        if (ambient.status != led_heat::AmbientStatus::Ok)
            return MatriqCommandLine::tr("%1: %2 no es una temperatura de %3 a %4 °C")
                .arg(Dashed(QStringLiteral("ambient")), Quoted(text))
                .arg(led_heat::kLowestAmbientCelsius)
                .arg(led_heat::kHighestAmbientCelsius);
        request.ambient = ambient.range;
    }
    // These three are read after the LED so that a typed spread or current replaces the preset's.
    if (given.contains(QStringLiteral("led-volts-range"))) {
        const Range range = ReadRange(QStringLiteral("led-volts-range"),
                                      given.value(QStringLiteral("led-volts-range")));
        if (range.problem)
            return *range.problem;
        request.ledRange = range.range;
    }
    if (given.contains(QStringLiteral("current"))) {
        const Number current =
            ReadNumber(QStringLiteral("current"), given.value(QStringLiteral("current")));
        if (current.problem)
            return *current.problem;
        request.wantedMilliamps = current.value;
    }
    if (given.contains(QStringLiteral("max-current"))) {
        const Number most =
            ReadNumber(QStringLiteral("max-current"), given.value(QStringLiteral("max-current")));
        if (most.problem)
            return *most.problem;
        request.maxMilliamps = most.value;
    }
    if (given.contains(QStringLiteral("series"))) {
        const QString name = given.value(QStringLiteral("series"));
        // Uppercased before the lookup, so "e24" names the same series as "E24".
        const std::optional<standard_values::Series> series =
            standard_values::SeriesNamed(name.toUpper().toStdString());
        if (!series)
            return MatriqCommandLine::tr("%1: %2 no es una serie conocida (E12, E24, E48, E96)")
                .arg(Dashed(QStringLiteral("series")), Quoted(name));
        request.series = *series;
    }
    return request;
}

// The option that gives a field of the request: a range's ends share theirs.
QString OptionOf(array_report::Field field)
{
    using array_report::Field;
    // Both ends of a range map to the range's option, so a message can quote the text the user
    // typed for that option.
    switch (field) {
    case Field::Leds:
        return QStringLiteral("leds");
    case Field::Supply:
        return QStringLiteral("supply");
    case Field::SupplyLow:
    case Field::SupplyHigh:
        return QStringLiteral("supply-range");
    case Field::SupplyLimit:
        return QStringLiteral("supply-limit");
    case Field::Capacity:
        return QStringLiteral("capacity");
    case Field::InternalOhms:
        return QStringLiteral("internal-ohms");
    case Field::LedVolts:
        return QStringLiteral("led-volts");
    case Field::LedLow:
    case Field::LedHigh:
        return QStringLiteral("led-volts-range");
    case Field::Milliamps:
        return QStringLiteral("current");
    case Field::MaxMilliamps:
        return QStringLiteral("max-current");
    }
    // Unreached for the fields listed; an empty name makes job.typed give an empty text.
    return {};
}

// What a malformed status says, naming the option that holds the faulty value.
QString MalformedMessage(const Job& job, Status status)
{
    using array_report::Field;
    // The request as built is read here for the values some messages quote.
    const array_design::Request& r = job.request;
    // Of the current and its maximum, the maximum when it was typed: else the current typed
    // passes the LED's own.
    const std::optional<Field> field = array_report::FieldAtFault(
        status, r,
        job.typed.contains(QStringLiteral("max-current")) ? Field::MaxMilliamps : Field::Milliamps);
    // Without a field, both the option and the quoted text are empty.
    const QString option = field ? Dashed(OptionOf(*field)) : QString();
    const QString typed = field ? Quoted(job.typed.value(OptionOf(*field))) : QString();
    switch (status) {
    case Status::LedCountNotWhole:
    case Status::LedCountOutOfRange:
        return MatriqCommandLine::tr("%1: %2 no es un número entero de 1 a %3")
            .arg(option, typed)
            .arg(array_design::kMostLeds);
    case Status::SupplyNotPositive:
    case Status::LedVoltsNotPositive:
        // When the voltage field itself is at fault, the message speaks of a voltage. Otherwise
        // the fault is a range's low end, and the message says the range does not start above 0 V,
        // as for --supply-range 0:12.
        if (field == Field::Supply || field == Field::LedVolts)
            return MatriqCommandLine::tr("%1: %2 no es una tensión mayor que 0 V")
                .arg(option, typed);
        return MatriqCommandLine::tr("%1: %2 no empieza por encima de 0 V").arg(option, typed);
    case Status::SupplyRangeReversed:
    case Status::LedRangeReversed:
        return MatriqCommandLine::tr("%1: %2 está al revés: el mínimo pasa del máximo")
            .arg(option, typed);
    case Status::SupplyRangeWrong:
        // Quotes the nominal voltage the range was expected to contain, for example 12 V against a
        // typed range of 13:14.
        return MatriqCommandLine::tr("%1: %2 no contiene la tensión nominal, %3")
            .arg(option, typed, Volts(r.supplyVolts));
    case Status::LedRangeWrong:
        return MatriqCommandLine::tr("%1: %2 no contiene la tensión del LED, %3")
            .arg(option, typed, Volts(r.ledVolts));
    case Status::CurrentNotPositive:
    case Status::SupplyLimitNotPositive:
        return MatriqCommandLine::tr("%1: %2 no es una corriente mayor que 0 mA")
            .arg(option, typed);
    case Status::MaxCurrentBelowWanted:
        // With --max-current typed, its value is compared with the wanted current. Otherwise the
        // typed current is compared with the request's largest current from MaxMilliampsOf; with
        // the red preset's 30 mA, "--current 40" takes this second message.
        if (field == Field::MaxMilliamps)
            return MatriqCommandLine::tr("%1: %2 es menor que la corriente pedida, %3")
                .arg(option, typed, Amperes(r.wantedMilliamps / kMilliampsPerAmpere));
        return MatriqCommandLine::tr("%1: %2 supera la corriente máxima del LED, %3")
            .arg(option, typed, Amperes(array_design::MaxMilliampsOf(r) / kMilliampsPerAmpere));
    case Status::CapacityNotPositive:
        return MatriqCommandLine::tr("%1: %2 no es una capacidad mayor que 0 mAh")
            .arg(option, typed);
    case Status::InternalOhmsNegative:
        return MatriqCommandLine::tr("%1: %2 es una resistencia negativa").arg(option, typed);
    case Status::TooSmall:
        // The readers refuse such a number at its option; a request made otherwise lands here.
        return MatriqCommandLine::tr("un número es tan pequeño que se leería como 0");
    // Refused as their options are read, before the request is made.
    case Status::AmbientWrong:
    case Status::LedHeatWrong:
    case Status::DutyWrong:
    case Status::NotFinite:
    case Status::Ok:
    case Status::SupplyTooLow:
    case Status::NoStandardResistor:
    case Status::FiguresOutOfRange:
        break;
    }
    // The sentence for the statuses that have none of their own.
    return MatriqCommandLine::tr("un número no es finito");
}

// The drivers to compare: the presets, and the user's CCR when one is given.
std::vector<array_design::Driver> DriversToCompare(const Job& job)
{
    // Every preset is copied, in order, into a vector that the user's own driver can join.
    const auto presets = array_design::DriverPresets();
    std::vector<array_design::Driver> drivers(presets.begin(), presets.end());
    // A driver whose name is a preset's adds nothing, so a chosen preset does not appear twice. A
    // custom CCR has a name that no preset has, so it is added at the end.
    if (!array_design::DriverPresetNamed(job.driver.name))
        drivers.push_back(job.driver);
    return drivers;
}

// The switch proposed when the pin's supply cannot drive the best arrangement, or --switch asks
// for one; none without a rail for it.
std::optional<array_report::SwitchShown> SwitchFor(const Job& job,
                                                   const array_design::Design& design)
{
    // ReadSwitch sets the rail only when the supply is a microcontroller pin, so any other supply
    // proposes nothing.
    if (!job.switchRail)
        return std::nullopt;
    // The last argument tells ProposeSwitch whether --switch was typed; the help says that with it
    // a switch is always proposed.
    return array_report::ProposeSwitch(design, *job.switchRail, QString(), job.switchName,
                                       job.ambientCelsius,
                                       job.typed.contains(QStringLiteral("switch")));
}

// The best arrangement drawn; through the switch, its rail's best, when one is proposed and
// works.
array_design::Drawing BestDrawing(const Job& job, const array_design::Design& design)
{
    // The same choice BestNetlist makes, so the drawing and the netlist show the same circuit.
    // Carry calls this only once the design's status is Ok.
    const std::optional<array_report::SwitchShown> shown = SwitchFor(job, design);
    if (shown && shown->proposal.status == array_design::SwitchStatus::Ok)
        return array_report::ArrangementDrawing(
            shown->proposal.design.conditions, shown->proposal.design.arrangements.front(),
            &shown->proposal, job.typed.value(QStringLiteral("supply")));
    return array_report::ArrangementDrawing(design.conditions, design.arrangements.front(), nullptr,
                                            job.typed.value(QStringLiteral("supply")));
}

// The drawing saved as the job asks, and where it went said; or why it could not be written.
Answer WriteDrawing(const Job& job, const array_design::Drawing& drawing,
                    const ProgramIdentity& identity)
{
    QString error;
    // Only SVG and PNG reach here, so anything other than SVG is written as PNG.
    const bool written = job.output == Output::Svg
                             ? array_window::SaveSvg(drawing, job.file, &error)
                             : array_window::SavePng(drawing, job.file, 2, &error);
    // The path is made absolute for both messages, so the user sees where the file went or where
    // it would have gone.
    const QString path = QFileInfo(job.file).absoluteFilePath();
    if (!written)
        return {
            // Status 1, not the usage status: the arguments were fine and the writing failed. The
            // message carries the saver's error text.
            1, QString(),
            QString::fromUtf8(identity.command) + QStringLiteral(": ") +
                MatriqCommandLine::tr("no se pudo escribir %1: %2").arg(QuotedInFull(path), error) +
                QLatin1Char('\n')};
    return {0,
            MatriqCommandLine::tr("Dibujo guardado en %1").arg(QuotedInFull(path)) +
                QLatin1Char('\n'),
            QString()};
}

// The netlist written where the job asks, and where it went said; or why it could not be.
Answer WriteNetlist(const Job& job, const std::string& netlist, const ProgramIdentity& identity)
{
    QFile file(job.file);
    // Each step runs only if the one before succeeded: open and truncate, write every byte, then
    // flush. A short write counts as a failure, and errorString reports the last step tried.
    const bool written =
        file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
        file.write(netlist.data(), qint64(netlist.size())) == qint64(netlist.size()) &&
        file.flush();
    const QString path = QFileInfo(job.file).absoluteFilePath();
    if (!written)
        return {1, QString(),
                QString::fromUtf8(identity.command) + QStringLiteral(": ") +
                    MatriqCommandLine::tr("no se pudo escribir %1: %2")
                        .arg(QuotedInFull(path), file.errorString()) +
                    QLatin1Char('\n')};
    return {0,
            MatriqCommandLine::tr("Netlist SPICE guardado en %1").arg(QuotedInFull(path)) +
                QLatin1Char('\n'),
            QString()};
}

// The best arrangement's netlist; through the switch when one is proposed and works, as the
// drawing shows it.
std::string BestNetlist(const Job& job, const array_design::Design& design)
{
    const std::optional<array_report::SwitchShown> shown = SwitchFor(job, design);
    if (shown && shown->proposal.status == array_design::SwitchStatus::Ok)
        return spice_netlist::Netlist(shown->proposal);
    return spice_netlist::Netlist(design.conditions, design.arrangements.front());
}

// With --pwm, what the PWM does, a line each; nothing without it.
QString PwmLines(const Job& job, const array_design::Conditions& conditions, bool switched)
{
    if (!job.pwm)
        return {};
    QString lines;
    // The supply is passed as typed, and `switched` says whether the LEDs run through a working
    // switch; PwmSentences builds the sentences from these.
    for (const QString& sentence : array_report::PwmSentences(
             conditions, *job.pwm, job.driver.kind,
             job.typed.value(QStringLiteral("supply")).toStdString(), switched))
        lines += sentence + QLatin1Char('\n');
    return lines;
}

// A constant-current driver's arrangements, as the CSV, as a table, or the best one's drawing.
Answer CarryDriver(const Job& job, const array_design::CurrentSource& source,
                   const array_design::Design& design, const ProgramIdentity& identity)
{
    // The driver's arrangements are designed at the ambient's high end, the same temperature the
    // driver was chosen at.
    const array_design::DriverDesign driverDesign =
        array_design::DesignWith(design.conditions, source, job.ambientCelsius);
    int leftOut = 0;
    for (int count : driverDesign.leftOut)
        leftOut += count;
    // Only the reason given most often, among those in leftOut, goes into the failure message.
    const QString why = array_report::LeftOutWords(array_design::MostCommon(driverDesign.leftOut));
    // A driver with no arrangement ends with status 1 and the reason on the error stream; nothing
    // is written to the output file.
    if (driverDesign.status != array_design::DriverDesignStatus::Ok)
        return {1, QString(),
                QString::fromUtf8(identity.command) + QStringLiteral(": ") +
                    MatriqCommandLine::tr("ninguna disposición con %1: %2")
                        .arg(array_report::DriverName(job.driver), why) +
                    QLatin1Char('\n')};
    // Compare never reaches this function, since Carry answers it first; the remaining outputs are
    // tried in turn, and the table is the last case.
    if (job.output == Output::Csv)
        return {0,
                QString::fromStdString(array_design::Csv(driverDesign, job.driver.name,
                                                         design.conditions.capacityAmpereHours,
                                                         design.conditions.amperesDerated)),
                QString()};
    if (job.output == Output::Spice) {
        // Both the netlist and the drawing use the first arrangement, the best.
        const array_design::DriverArrangement& best = driverDesign.arrangements.front();
        return WriteNetlist(job,
                            spice_netlist::Netlist(design.conditions, source, best,
                                                   array_design::FullString(driverDesign, best),
                                                   array_design::ShortString(driverDesign, best)),
                            identity);
    }
    if (job.output == Output::Svg || job.output == Output::Png) {
        array_design::DrawingTexts texts = array_report::CaptionTexts();
        // The caption names the driver in the user's language, in place of the default text from
        // CaptionTexts.
        texts.driverName = array_report::DriverName(job.driver).toStdString();
        return WriteDrawing(job,
                            array_design::Draw(design.conditions, job.driver, driverDesign,
                                               driverDesign.arrangements.front(), texts),
                            identity);
    }
    return {0,
            array_report::DriverDesignText(design, job.driver, job.ambientCelsius, driverDesign) +
                PwmLines(job, design.conditions, false),
            QString()};
}

// The handler that was in place before OnlyQtErrors replaced it. It receives the errors passed on,
// and stays null when there was none.
QtMessageHandler gQtHandler = nullptr;

// A command-line answer is the program's own lines alone: Qt's notes about its surroundings
// (a missing runtime folder on the offscreen platform, say) are left out; its errors are not.
void OnlyQtErrors(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // Debug, info and warning messages are dropped; only critical and fatal messages go on.
    if (type != QtCriticalMsg && type != QtFatalMsg)
        return;
    // Passes the message to the earlier handler, or writes it to standard error when there is
    // none. Qt still ends the program after a fatal message once this returns.
    if (gQtHandler)
        gQtHandler(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

void Write(std::FILE* stream, const QString& text)
{
    // The text is written as UTF-8 bytes with no conversion to the locale; an empty text writes
    // nothing.
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
}

} // namespace

Reading ReadCommandLine(const QStringList& arguments, const ProgramIdentity& identity)
{
    QMap<QString, QString> given;
    bool ours = false; // anything beside Qt's options: the command line, not the window
    bool help = false;
    bool version = false;
    QString output; // the output option given, for a second one
    // Starts at 1 to skip the program's own name.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString argument = arguments[i];
        // Only an argument of exactly two characters such as "-h" or "-v" is read as a one-letter
        // option. Anything else that starts with a single dash, "-hv" for one, goes to the Qt
        // options check below.
        if (const Option* letter = argument.size() == 2 && argument[0] == QLatin1Char('-')
                                       ? OptionShort(argument[1])
                                       : nullptr) {
            ours = true;
            (QLatin1String(letter->name) == QLatin1String("help") ? help : version) = true;
            continue;
        }
        // A word without a dash, or a lone "-", is refused; no option takes its value that way
        // except after its name.
        if (!argument.startsWith(QLatin1Char('-')) || argument.size() == 1)
            return Mistake(
                identity,
                Shared(QT_TRANSLATE_NOOP("CommandLine", "argumento inesperado: %1")).arg(argument));
        const bool twoDashes = argument.startsWith(QLatin1String("--"));
        // "--leds=20" gives the name "leds" and the value "20"; "--leds 20" gives no value here,
        // and the value is taken from the next argument below.
        const QString bare = argument.mid(twoDashes ? 2 : 1);
        const qsizetype equals = bare.indexOf(QLatin1Char('='));
        const QString name = equals < 0 ? bare : bare.left(equals);
        const std::optional<QString> inlineValue =
            equals < 0 ? std::nullopt : std::optional<QString>(bare.mid(equals + 1));

        // A single-dash name is never one of ours, so "-leds 20" is only accepted if Qt knows
        // "-leds".
        const Option* option = twoDashes ? OptionNamed(name) : nullptr;
        if (!option) {
            const QtOption qt = QtStandardOption(name);
            if (qt == QtOption::None) {
                return Mistake(identity,
                               Shared(QT_TRANSLATE_NOOP("CommandLine", "opción desconocida: %1"))
                                   .arg(argument));
            }
            // Qt's own, left for the application; its value goes with it.
            if (qt == QtOption::WithValue && !inlineValue) {
                if (i + 1 >= arguments.size())
                    return Mistake(
                        identity,
                        MatriqCommandLine::tr("%1: falta su valor").arg(QLatin1Char('-') + name));
                ++i;
            }
            continue;
        }

        ours = true;
        QString value;
        // The next argument is taken as the value unless it starts with "--", so "--ambient -5"
        // reads -5.
        if (option->argument) {
            if (inlineValue) {
                value = *inlineValue;
            } else if (i + 1 < arguments.size() &&
                       !arguments[i + 1].startsWith(QLatin1String("--"))) {
                value = arguments[++i];
            }
            // An empty value counts as a missing one: "--leds=", a trailing "--leds", and "--leds
            // --supply 12" all end here.
            if (value.isEmpty())
                return Mistake(identity,
                               MatriqCommandLine::tr("%1: falta su valor").arg(Dashed(name)));
        } else if (inlineValue) {
            return Mistake(identity, MatriqCommandLine::tr("%1: no lleva valor").arg(Dashed(name)));
        }
        // Help and version never enter the map, so repeating them is not refused.
        if (name == QLatin1String("help")) {
            help = true;
            continue;
        }
        if (name == QLatin1String("version")) {
            version = true;
            continue;
        }
        // Each option may be given once. Options without a value are stored with an empty text,
        // and their presence is what counts.
        if (given.contains(name))
            return Mistake(identity,
                           MatriqCommandLine::tr("%1: se da más de una vez").arg(Dashed(name)));
        // Options that exclude each other: the outputs, and the two ways to give the LED.
        if (name == QLatin1String("csv") || name == QLatin1String("svg") ||
            name == QLatin1String("png") || name == QLatin1String("spice") ||
            name == QLatin1String("compare")) {
            // At most one of the outputs and --compare; output remembers the first, so the message
            // names both options.
            if (!output.isEmpty())
                return Mistake(identity, MatriqCommandLine::tr("%1: no se puede usar junto con %2")
                                             .arg(Dashed(name), Dashed(output)));
            output = name;
        }
        // Each pair appears in both orders because either option may come first on the line.
        for (const auto& [one, other] :
             {std::pair{"led", "led-volts"}, std::pair{"led-volts", "led"},
              std::pair{"driver", "ccr"}, std::pair{"ccr", "driver"}}) {
            if (name == QLatin1String(one) && given.contains(QLatin1String(other)))
                return Mistake(identity, MatriqCommandLine::tr("%1: no se puede usar junto con %2")
                                             .arg(Dashed(name), Dashed(QLatin1String(other))));
        }
        // Stored as typed, without trimming; readers later in the flow convert the text.
        given.insert(name, value);
    }

    // Only Qt's options, or none at all, means the window.
    if (!ours)
        return OpenWindow{};
    // Help comes before version, and both come before the checks that follow, so "--help --csv"
    // prints the help; problems already found inside the loop still come first.
    if (help)
        return Answer{0, HelpText(identity), QString()};
    if (version)
        return Answer{0,
                      QString::fromUtf8(identity.command) + QLatin1Char(' ') +
                          QString::fromUtf8(identity.version) + QLatin1Char('\n'),
                      QString()};
    // These come after help and version, so those two need neither option.
    for (const char* required : {"leds", "supply"})
        if (!given.contains(QLatin1String(required)))
            return Mistake(identity,
                           MatriqCommandLine::tr("falta la opción %1").arg(Dashed(required)));
    if (!given.contains(QStringLiteral("led")) && !given.contains(QStringLiteral("led-volts")))
        return Mistake(identity, MatriqCommandLine::tr("falta la opción --led o --led-volts"));

    auto request = RequestOf(given);
    if (const QString* problem = std::get_if<QString>(&request))
        return Mistake(identity, *problem);

    Job job;
    // The request is complete here, and ReadSwitch copies it later, after the PWM has set the
    // duty.
    job.request = std::get<array_design::Request>(request);
    job.typed = given;
    // The drivers' and the switch's heat at the ambient's high end.
    job.ambientCelsius = job.request.ambient.high;
    // The duty also goes into the request, so the design's heat follows the average current, as
    // the help for --pwm says.
    if (given.contains(QStringLiteral("pwm"))) {
        const QString text = given.value(QStringLiteral("pwm"));
        const flicker::ParsedPwm pwm = flicker::ParsePwm(text.toStdString());
        // Each failed status returns its message, so only Ok leaves the switch and reaches the
        // lines that store the PWM.
        switch (pwm.status) {
        case flicker::PwmStatus::Ok:
            break;
        case flicker::PwmStatus::NotANumber:
        case flicker::PwmStatus::NotFinite:
            return Mistake(identity, MatriqCommandLine::tr("%1: %2 no es CICLO:HZ, como 25:3000")
                                         .arg(Dashed(QStringLiteral("pwm")), Quoted(text)));
        case flicker::PwmStatus::DutyOutOfRange:
            return Mistake(identity,
                           MatriqCommandLine::tr("%1: %2: el ciclo no está entre 0 y 100 %")
                               .arg(Dashed(QStringLiteral("pwm")), Quoted(text)));
        case flicker::PwmStatus::FrequencyNotPositive:
            return Mistake(identity,
                           MatriqCommandLine::tr("%1: %2: la frecuencia no es mayor que 0 Hz")
                               .arg(Dashed(QStringLiteral("pwm")), Quoted(text)));
        }
        job.pwm = pwm.pwm;
        job.request.dutyPercent = pwm.pwm.dutyPercent;
    }
    if (given.contains(QStringLiteral("driver"))) {
        const QString name = given.value(QStringLiteral("driver"));
        // Any status other than Ok is reported as an unknown driver, with the list of known ones.
        const array_design::DriverChoice choice =
            array_design::ChoosePreset(name.toStdString(), job.ambientCelsius);
        if (choice.status != array_design::DriverStatus::Ok)
            return Mistake(identity,
                           MatriqCommandLine::tr("%1: %2 no es una excitación conocida (%3)")
                               .arg(Dashed(QStringLiteral("driver")), Quoted(name), DriverNames()));
        job.driver = choice.driver;
    }
    // --driver and --ccr exclude each other, so at most one of them sets job.driver; with neither,
    // the Job keeps its own default.
    if (given.contains(QStringLiteral("ccr"))) {
        const std::variant<array_design::Driver, QString> ccr =
            ReadCcr(given.value(QStringLiteral("ccr")), job.ambientCelsius);
        if (const QString* problem = std::get_if<QString>(&ccr))
            return Mistake(identity, *problem);
        job.driver = std::get<array_design::Driver>(ccr);
    }
    // Runs last because the rail it builds is a copy of the finished request.
    if (const std::optional<QString> problem = ReadSwitch(given, job))
        return Mistake(identity, *problem);
    // With no output option, job.output keeps the Job's default. The file options keep their file
    // name as their value in the map.
    if (output == QLatin1String("compare")) {
        job.output = Output::Compare;
    } else if (output == QLatin1String("csv")) {
        job.output = Output::Csv;
    } else if (output == QLatin1String("svg") || output == QLatin1String("png")) {
        job.output = output == QLatin1String("svg") ? Output::Svg : Output::Png;
        job.file = given.value(output);
    } else if (output == QLatin1String("spice")) {
        job.output = Output::Spice;
        job.file = given.value(output);
    }
    return job;
}

Answer Carry(const Job& job, const ProgramIdentity& identity)
{
    // The arrangements are designed from the request alone. A malformed status is a usage problem
    // and names the option whose value caused it.
    const array_design::Design design = array_design::DesignArrangements(job.request);
    if (array_design::IsMalformed(design.status))
        return Mistake(identity, MalformedMessage(job, design.status));
    // The comparison is made before the resistor's status is checked, so it can still answer when
    // only the constant-current drivers have arrangements.
    if (job.output == Output::Compare) {
        // The resistor may have no arrangement where a constant-current driver has one.
        const QString text =
            array_report::ComparisonText(design, DriversToCompare(job), job.ambientCelsius);
        // An empty comparison means no driver had any arrangement; the answer then has status 1
        // and the design's sentence.
        if (text.isEmpty())
            return {1, QString(),
                    QString::fromUtf8(identity.command) + QStringLiteral(": ") +
                        array_report::NoArrangementSentence(design) + QLatin1Char('\n')};
        // The request and the supply alone: the resistor's count of arrangements is its row's.
        return {0,
                array_report::ConditionsLine(design.conditions) + QLatin1Char('\n') +
                    array_report::SupplyLimitsLine(design.conditions) + QLatin1Char('\n') + text +
                    array_report::HeatLine(design.conditions),
                QString()};
    }
    // A driver with a current source takes its own path, unless the supply is too low for the
    // LEDs. A driver that steps the voltage up takes that path even then.
    if (const std::optional<array_design::CurrentSource> source =
            array_design::SourceOf(job.driver.kind);
        source && (design.status != Status::SupplyTooLow || array_design::StepsUp(job.driver.kind)))
        return CarryDriver(job, *source, design, identity);
    // The resistor's path needs an Ok status, so every case below can use the first arrangement.
    if (design.status != Status::Ok)
        return {1, QString(),
                QString::fromUtf8(identity.command) + QStringLiteral(": ") +
                    array_report::NoArrangementSentence(design) + QLatin1Char('\n')};
    switch (job.output) {
    // Carry has already answered Compare above, so here it only shares the CSV case and is never
    // reached.
    case Output::Compare: // answered above
    case Output::Csv:
        return {0,
                QString::fromStdString(array_design::Csv(design.arrangements,
                                                         design.conditions.capacityAmpereHours,
                                                         design.conditions.amperesDerated)),
                QString()};
    case Output::Svg:
    case Output::Png:
        return WriteDrawing(job, BestDrawing(job, design), identity);
    case Output::Spice:
        return WriteNetlist(job, BestNetlist(job, design), identity);
    case Output::Table:
        break;
    }
    // The table shows the proposed switch, when there is one, and the PWM lines say whether the
    // LEDs run through it.
    const std::optional<array_report::SwitchShown> shown = SwitchFor(job, design);
    return {0,
            array_report::DesignText(design, shown) +
                PwmLines(job, design.conditions,
                         shown && shown->proposal.status == array_design::SwitchStatus::Ok),
            QString()};
}

// Returns no value when the window should open, and leaves that to the caller; otherwise it
// returns the exit status, once the answer has been written.
std::optional<int> RunCommandLine(int argc, char* argv[], const ProgramIdentity& identity)
{
    QStringList arguments;
    // The arguments are decoded from the local 8-bit encoding, as the system hands them over.
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    // This first reading runs before any application or translation exists, so its messages would
    // be in the source language. It only decides between the window and the command line, and
    // whether a PNG needs the GUI application.
    const Reading first = ReadCommandLine(arguments, identity);
    if (std::holds_alternative<OpenWindow>(first))
        return std::nullopt;

    // The PNG's texts need fonts, so a GUI application; on the offscreen platform, which
    // needs no display, whatever platform the arguments name. Anything else needs only a
    // core application.
    gQtHandler = qInstallMessageHandler(OnlyQtErrors);
    // Null when the first reading was an answer instead of a job; a core application is enough
    // then.
    const Job* job = std::get_if<Job>(&first);
    std::unique_ptr<QCoreApplication> application;
    // Static because a Qt application keeps the argc and argv it was given and uses them for as
    // long as it exists; the list ends in a null pointer, like argv.
    static int offscreenArgc = 3;
    static char platform[] = "-platform";
    static char offscreen[] = "offscreen";
    static char* offscreenArgv[] = {argv[0], platform, offscreen, nullptr};
    // Only a PNG needs fonts. Its application sees only "-platform offscreen", so any Qt options
    // the user typed are not passed to it; the other outputs get the real arguments.
    if (job && job->output == Output::Png)
        application = std::make_unique<QGuiApplication>(offscreenArgc, offscreenArgv);
    else
        application = std::make_unique<QCoreApplication>(argc, argv);
    // The translations for the user's preferred languages are held until the function returns, so
    // every message made below can use them.
    const Translations translations(PreferredUiLanguages());

    // Read again, so that a message is in the user's language.
    const Reading reading = ReadCommandLine(arguments, identity);
    const Answer answer = std::holds_alternative<Job>(reading)
                              ? Carry(std::get<Job>(reading), identity)
                              : std::get<Answer>(reading);
    // Output first, then errors; either may be empty, and an empty text writes nothing.
    Write(stdout, answer.output);
    Write(stderr, answer.errors);
    return answer.exitStatus;
}

} // namespace matriq
