#include "words.h"

#include "array_report/texts.h"
#include "array_supplies/presets.h"
#include "numeric/readable.h"
#include "standard_values/standard_values.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

namespace array_report {

using array_design::LedString;
using array_design::Note;
using array_design::OperatingPoint;
using array_design::ResistorPart;
using Row = array_report::Row;
using numeric::Unit;

namespace {

// The translation context of every text here.
struct ArrayWords {
    Q_DECLARE_TR_FUNCTIONS(ArrayWords)
};

QString FromStd(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// A figure as a person writes it: "18.18 mA", "110 Ω", "Infinito".
QString Text(double value, Unit unit)
{
    return QString::fromStdString(numeric::FormatReadable(value, unit));
}

QString Count(long long count)
{
    return QString::number(count);
}

QString ToleranceText(const Conditions& c)
{
    return Text(c.tolerance * 100, Unit::Percent);
}

QString SeriesText(const Conditions& c)
{
    return FromStd(standard_values::Name(c.series));
}

QString Celsius(double value)
{
    return ArrayWords::tr("%1 °C").arg(value);
}

// One LED's forward voltage as the design took it at an end of the ambient: "1.665 V (70 °C de
// ambiente)" for LEDs whose voltage follows their junction, which that ambient and the string's
// own current warm; "1.8 V" for LEDs without thermal figures, their voltage as typed at any
// temperature.
QString LedVoltsAt(const Conditions& c, double volts, double ambientCelsius)
{
    if (c.ledMillivoltsPerCelsius == 0)
        return Text(volts, Unit::Volt);
    //: One LED's forward voltage %1 where the ambient is %2 (with "°C").
    return ArrayWords::tr("%1 (%2 de ambiente)")
        .arg(Text(volts, Unit::Volt), Celsius(ambientCelsius));
}

QString BandWords(double ohms, const Conditions& c)
{
    QStringList words;
    for (standard_values::Colour colour : standard_values::Bands(ohms, c.series))
        words << QCoreApplication::translate(
            "Colours", std::string(standard_values::SpanishName(colour)).c_str());
    if (words.isEmpty())
        return ArrayWords::tr("sin código de colores");
    return words.join(QStringLiteral(", "));
}

// A number for the clipboard (ohms, mAh): plain, shortest digits, '.'.
QString PlainNumber(double ohms)
{
    char text[400];
    const auto written = std::to_chars(text, text + sizeof text, ohms, std::chars_format::fixed);
    return QString::fromLatin1(text, qsizetype(written.ptr - text));
}

// The arrangement's strings: the full ones, then the short one when there is one.
std::vector<const LedString*> StringsOf(const Arrangement& a)
{
    std::vector<const LedString*> strings{&a.full};
    if (a.shortString)
        strings.push_back(&*a.shortString);
    return strings;
}

// The voltage after the supply's internal resistance where a string of `leds` LEDs of
// `ledVolts` passes `amperes` through `ohms`, as the design's operating point with every string
// in place gives it: the LEDs' voltage and the resistor's drop. Empty on an ideal supply, and
// where the string passes nothing, which leaves the voltage below its LEDs' unsaid.
std::optional<double> SaggedVolts(const Conditions& c, int leds, double ledVolts, double ohms,
                                  double amperes)
{
    if (!(c.internalOhms > 0) || !(amperes > 0))
        return std::nullopt;
    return leds * ledVolts + amperes * ohms;
}

// The supply's voltage as a string gets it: "5.25 V", or on a supply of internal resistance
// "5.25 V, que los 40 Ω de resistencia interna bajan a 4.93 V con todas las cadenas".
QString SupplyAt(const Conditions& c, double supplyVolts, std::optional<double> sagged)
{
    if (!sagged)
        return Text(supplyVolts, Unit::Volt);
    //: The supply's voltage %1 that its internal resistance %2 brings down to %3 at the
    //: strings, all of them drawing their current.
    return ArrayWords::tr("%1, que los %2 de resistencia interna bajan a %3 con todas las cadenas")
        .arg(Text(supplyVolts, Unit::Volt), Text(c.internalOhms, Unit::Ohm),
             Text(*sagged, Unit::Volt));
}

// "Con 14.4 V, LEDs de 1.8 V y la resistencia en 104.5 Ω (−5 %)": the conditions at one
// end of a string of `leds` LEDs.
QString AtPoint(const Conditions& c, int leds, const OperatingPoint& point, bool high)
{
    const QString supply = SupplyAt(
        c, point.supplyVolts, SaggedVolts(c, leds, point.ledVolts, point.ohms, point.amperes));
    return (high ? ArrayWords::tr("con %1, LEDs de %2 y la resistencia en %3 (−%4)")
                 : ArrayWords::tr("con %1, LEDs de %2 y la resistencia en %3 (+%4)"))
        .arg(supply, LedVoltsAt(c, point.ledVolts, high ? c.ambientHigh : c.ambientLow),
             Text(point.ohms, Unit::Ohm), ToleranceText(c));
}

// The same conditions for string s, the resistance left out: "con 14.4 V, LEDs de 1.8 V y la
// resistencia a −5 %".
QString AtEnd(const Conditions& c, const LedString& s, bool high)
{
    return (high ? ArrayWords::tr("con %1, LEDs de %2 y la resistencia a −%3")
                 : ArrayWords::tr("con %1, LEDs de %2 y la resistencia a +%3"))
        .arg(Text(high ? c.supplyVoltsHigh : c.supplyVoltsLow, Unit::Volt),
             high ? LedVoltsAt(c, s.ledVoltsHighest, c.ambientHigh)
                  : LedVoltsAt(c, s.ledVoltsLowest, c.ambientLow),
             ToleranceText(c));
}

// The string of the arrangement whose current is its highest (`high`) or lowest: the short
// one where it is the one that reaches it, else the full ones.
const LedString& StringAtEnd(const Arrangement& a, bool high)
{
    const std::optional<LedString>& s = a.shortString;
    if (s && (high ? s->amperesHighest > a.full.amperesHighest
                   : s->amperesLowest < a.full.amperesLowest))
        return *s;
    return a.full;
}

// The highest and lowest current of one string, at the conditions that give them.
QString Ends(const Conditions& c, const LedString& s)
{
    const OperatingPoint highest = array_design::HighestPoint(c, s);
    const OperatingPoint lowest = array_design::LowestPoint(c, s);
    QString text = ArrayWords::tr("%1 la corriente sube a %2, sin pasar del máximo de %3; %4 "
                                  "baja a %5.")
                       .arg(AtPoint(c, s.leds, highest, true), Text(highest.amperes, Unit::Ampere),
                            Text(c.amperesMax, Unit::Ampere), AtPoint(c, s.leds, lowest, false),
                            Text(lowest.amperes, Unit::Ampere));
    text[0] = text[0].toUpper();
    return text;
}

// The warnings every driver's words share: a lowest current below half the wanted one, and a
// supply current beyond the supply's limit.
QString DimWarning(const Conditions& c, double amperesLowest)
{
    return ArrayWords::tr("Atención: en el extremo bajo la corriente cae a %1, menos de la "
                          "mitad de los %2 pedidos: con la fuente baja los LEDs lucirán "
                          "tenues.")
        .arg(Text(amperesLowest, Unit::Ampere), Text(c.amperes, Unit::Ampere));
}

QString OverLimitWarning(const Conditions& c, double supplyAmperesHighest)
{
    return ArrayWords::tr("Atención: con la fuente alta todas las cadenas piden hasta "
                          "%1, más de los %2 que da la fuente: elija una disposición "
                          "que no la exceda o una fuente mayor.")
        .arg(Text(supplyAmperesHighest, Unit::Ampere),
             Text(c.supplyLimitAmperes.value_or(0), Unit::Ampere));
}

// What happens at the low end when some string may not light, or lights dimly.
QString LowEnd(const Conditions& c, const Arrangement& a)
{
    // The strings that may stay dark: the longer ones first.
    for (const LedString* s : StringsOf(a)) {
        if (s->headroom)
            continue;
        return ArrayWords::tr("Atención: con la fuente en %1 y LEDs de hasta %2, una cadena de "
                              "%3 puede necesitar %4, y la fuente no da más que eso: "
                              "esas cadenas pueden quedar apagadas o casi.")
            .arg(Text(c.supplyVoltsLow, Unit::Volt), LedVoltsAt(c, s->ledVoltsLowest, c.ambientLow),
                 LedCount(s->leds), Text(s->leds * s->ledVoltsLowest, Unit::Volt));
    }
    if (a.faults.dim)
        return DimWarning(c, a.amperesLowest);
    return {};
}

// How to take a load beyond the largest rating, for one string; empty within the ladder.
QString SharingWords(const Arrangement& a, const LedString& s)
{
    if (s.rating)
        return {};
    const QString which =
        &s != &a.full ? ArrayWords::tr("la resistencia de la cadena corta")
                      : ArrayWords::tr("la resistencia de cada cadena de %1").arg(LedCount(s.leds));
    const QString load = Text(s.wattsHighest, Unit::Watt);
    if (s.shared)
        return ArrayWords::tr("Atención: %1 disiparía hasta %2, más de lo que aguanta una de %3: "
                              "ponga en su lugar %4 resistencias de %3 en paralelo, de %5 cada "
                              "una, que se calientan y necesitan un disipador.")
            .arg(which, load, LargestRating(), Count(s.shared->count),
                 Text(s.shared->eachOhms, Unit::Ohm));
    return ArrayWords::tr("Atención: %1 disiparía hasta %2, más de lo que aguanta una de %3, y "
                          "no hay resistencias comunes para esa carga: baje la tensión o la "
                          "corriente.")
        .arg(which, load, LargestRating());
}

Row NumberRow(const QString& name, double value, Unit unit, const QString& details = {})
{
    const numeric::Readable figure = numeric::ReadableFigure(value, unit);
    if (!figure.finite)
        return {name, {}, {}, QString::fromStdString(figure.text)};
    return {name, QString::fromStdString(figure.text), FromStd(figure.unit), details};
}

Row CountRow(const QString& name, long long count, const QString& details = {})
{
    return {name, Count(count), {}, details};
}

Row WordsRow(const QString& name, const QString& details)
{
    return {name, {}, {}, details};
}

Row RatingRow(const QString& name, const LedString& s)
{
    if (s.rating)
        return NumberRow(name, s.rating->watts, Unit::Watt, FromStd(s.rating->label));
    return {name, {}, QStringLiteral("W"), RatingWord(s)};
}

QString LedComponent(const Conditions& c, const Names& names)
{
    const QString figures =
        ArrayWords::tr("%1, %2").arg(Text(c.ledVolts, Unit::Volt), Text(c.amperes, Unit::Ampere));
    return names.led.isEmpty() ? ArrayWords::tr("LED de %1").arg(figures)
                               : ArrayWords::tr("LED %1 (%2)").arg(names.led, figures);
}

QString SupplyVolts(const Conditions& c)
{
    return VoltsWithRange(c.supplyVolts, c.supplyVoltsLow, c.supplyVoltsHigh);
}

// What the supply must give, `amperes` at its highest voltage: "190.2 mA con 14.4 V".
QString SupplyDemand(const Conditions& c, double amperes, std::optional<double> atVolts = {})
{
    //: The current %1 the supply must give at its highest voltage %2 (at its lowest, for
    //: switch-mode drivers, which draw the most there).
    return ArrayWords::tr("%1 con %2")
        .arg(Text(amperes, Unit::Ampere), Text(atVolts.value_or(c.supplyVoltsHigh), Unit::Volt));
}

// One part to order: how many, what, and words beside it; the parts list writes the words
// after a dash, or after a comma where they finish the sentence ("capaz de dar …").
struct Part {
    long long count = 0;
    QString what;
    QString details;
    bool afterComma = false;
};

// A part as a line of the parts list: "4 × resistencia de 330 Ω, 1/4 W — naranja, …".
QString PartLine(const Part& part)
{
    if (part.details.isEmpty())
        return ArrayWords::tr("%1 × %2").arg(Count(part.count), part.what);
    if (part.afterComma)
        return ArrayWords::tr("%1 × %2, %3").arg(Count(part.count), part.what, part.details);
    return ArrayWords::tr("%1 × %2 — %3").arg(Count(part.count), part.what, part.details);
}

// The same part as a row of the report: the count its figure, the words its note.
Row PartRow(const Part& part)
{
    return CountRow(ArrayWords::tr("Pieza: %1").arg(part.what), part.count, part.details);
}

// The resistors of a resistor arrangement, by value.
std::vector<Part> ResistorPartsOf(const Conditions& c, const Arrangement& a)
{
    std::vector<Part> parts;
    for (const ResistorPart& part : array_design::ResistorParts(a))
        parts.push_back({part.count,
                         ArrayWords::tr("resistencia de %1, %2")
                             .arg(Text(part.ohms, Unit::Ohm), RatingLabel(part.rating)),
                         BandWords(part.ohms, c)});
    return parts;
}

Part LedPart(const Conditions& c, const Names& names)
{
    return {c.leds, LedComponent(c, names), {}};
}

// The supply to order: its voltage and range, and what it must give at its highest voltage.
Part SupplyPart(const Conditions& c, double amperesHighest, std::optional<double> atVolts = {})
{
    return {1, ArrayWords::tr("fuente de %1").arg(SupplyVolts(c)),
            ArrayWords::tr("capaz de dar %1").arg(SupplyDemand(c, amperesHighest, atVolts)), true};
}

// The switch's parts: the part, its base resistor or its gate resistor and pull-down.
std::vector<Part> SwitchPartsOf(const array_design::SwitchProposal& p)
{
    std::vector<Part> parts{
        {1, ArrayWords::tr("%1 (interruptor)").arg(SwitchPartName(*p.part)), {}}};
    if (array_design::IsNpn(*p.part)) {
        parts.push_back(
            {1,
             ArrayWords::tr("resistencia de %1 a la base").arg(Text(p.baseOhms, Unit::Ohm)),
             {}});
    } else {
        parts.push_back({1,
                         ArrayWords::tr("resistencia de %1 a la puerta")
                             .arg(Text(array_design::kGateOhms, Unit::Ohm)),
                         {}});
        parts.push_back({1,
                         ArrayWords::tr("resistencia de %1 de la puerta a masa")
                             .arg(Text(array_design::kPullDownOhms, Unit::Ohm)),
                         {}});
    }
    return parts;
}

// "4 cadenas de 5 LEDs y 1 cadena corta de 2 LEDs"; no short string when shortLeds is 0.
QString StringsWords(int fullStrings, int ledsPerString, int shortLeds)
{
    const QString full =
        ArrayWords::tr("%n cadenas de %1", nullptr, fullStrings).arg(LedCount(ledsPerString));
    if (shortLeds == 0)
        return full;
    return ArrayWords::tr("%1 y 1 cadena corta de %2").arg(full, LedCount(shortLeds));
}

// The rows of what was asked, the first rows of every sheet.
QList<Row> RequestRows(const Conditions& c, const Names& names)
{
    QList<Row> rows;
    rows << CountRow(ArrayWords::tr("LEDs"), c.leds, names.led);
    rows << NumberRow(ArrayWords::tr("Fuente"), c.supplyVolts, Unit::Volt, names.supply);
    rows << NumberRow(ArrayWords::tr("Fuente mínima"), c.supplyVoltsLow, Unit::Volt);
    rows << NumberRow(ArrayWords::tr("Fuente máxima"), c.supplyVoltsHigh, Unit::Volt);
    rows << NumberRow(ArrayWords::tr("Tensión del LED"), c.ledVolts, Unit::Volt);
    rows << NumberRow(ArrayWords::tr("Tensión mínima del LED"), c.ledVoltsLow, Unit::Volt);
    rows << NumberRow(ArrayWords::tr("Tensión máxima del LED"), c.ledVoltsHigh, Unit::Volt);
    rows << NumberRow(ArrayWords::tr("Corriente pedida"), c.amperes, Unit::Ampere,
                      ArrayWords::tr("por LED"));
    rows << NumberRow(ArrayWords::tr("Corriente máxima del LED"), c.amperesMax, Unit::Ampere);
    rows << WordsRow(ArrayWords::tr("Serie"),
                     ArrayWords::tr("%1, ±%2").arg(SeriesText(c), ToleranceText(c)));
    if (c.supplyLimitAmperes)
        rows << NumberRow(ArrayWords::tr("Límite de la fuente"), *c.supplyLimitAmperes,
                          Unit::Ampere);
    if (c.lowPowerAmperes)
        rows << NumberRow(ArrayWords::tr("Límite de la fuente antes de pedir más"),
                          *c.lowPowerAmperes, Unit::Ampere);
    if (c.capacityAmpereHours)
        rows << Row{ArrayWords::tr("Capacidad de la batería"),
                    PlainNumber(*c.capacityAmpereHours * 1000),
                    QStringLiteral("mAh"),
                    {}};
    if (c.internalOhms > 0)
        rows << Row{ArrayWords::tr("Resistencia interna de la fuente"),
                    PlainNumber(c.internalOhms),
                    QStringLiteral("Ω"),
                    {}};
    return rows;
}

// The switch proposed when it takes the LEDs: `arrangement` is then one on its rail.
const SwitchShown* Taking(const SwitchShown* proposed)
{
    return proposed && proposed->proposal.status == array_design::SwitchStatus::Ok ? proposed
                                                                                   : nullptr;
}

} // namespace

QStringList RailSentences(const array_design::SwitchProposal& p)
{
    if (p.status != array_design::SwitchStatus::Ok)
        return {};
    const Conditions& c = p.design.conditions;
    const Arrangement& best = p.design.arrangements.front();
    QString resistors = Text(best.full.ohms, Unit::Ohm);
    if (best.shortString)
        resistors = ArrayWords::tr("%1 (la corta, %2)")
                        .arg(resistors, Text(best.shortString->ohms, Unit::Ohm));
    QStringList sentences;
    //: With the switch the strings take their current from the rail, not from the pin: how
    //: many arrangements that supply allows.
    sentences << ArrayWords::tr("Con el interruptor las cadenas cuelgan de esa fuente, no de la "
                                "patilla, y esa fuente admite %n disposiciones.",
                                nullptr, int(p.design.arrangements.size()));
    //: The rail's best arrangement %1, its resistors %2, its nominal current per LED %3,
    //: lowest %4 and highest %5, and what the rail must give at its highest, %6. The rail's
    //: arrangements are rows of the table after the pin's, marked as through the switch.
    sentences << ArrayWords::tr("Están en la tabla tras las de la patilla, marcadas «interruptor»; "
                                "la mejor: %1 con %2; %3 por LED (de %4 a %5) y hasta %6 de esa "
                                "fuente.")
                     .arg(ArrangementWords(best), resistors, Text(best.full.amperes, Unit::Ampere),
                          Text(best.amperesLowest, Unit::Ampere),
                          Text(best.amperesHighest, Unit::Ampere),
                          Text(best.supplyAmperesHighest, Unit::Ampere));
    sentences << NoteSentence(c, best);
    sentences.removeAll(QString());
    return sentences;
}

QString ArrangementWords(const Arrangement& a)
{
    return StringsWords(a.fullStrings, a.ledsPerString, a.shortString ? a.shortString->leds : 0);
}

namespace {

// What passes the LEDs' limits at the high ambient, and by how much.
QString HotLedsWarning(const Conditions& c, double amperesHighest, double junctionCelsius)
{
    QStringList sentences;
    if (!array_design::AtMost(amperesHighest, c.amperesDerated))
        //: %1 the highest ambient; %2 the LED's largest current derated there; %3 the
        //: arrangement's highest current; %4 by how much it passes it.
        sentences << ArrayWords::tr("LEDs calientes: con %1 de ambiente el LED admite hasta %2, "
                                    "y la corriente sube a %3, %4 de más.")
                         .arg(Celsius(c.ambientHigh), Text(c.amperesDerated, Unit::Ampere),
                              Text(amperesHighest, Unit::Ampere),
                              Text(amperesHighest - c.amperesDerated, Unit::Ampere));
    if (!array_design::AtMost(junctionCelsius, c.ledJunctionCelsiusMax))
        //: %1 the highest ambient; %2 the LEDs' hottest junction; %3 by how much it passes
        //: %4, the highest the LED allows.
        sentences << ArrayWords::tr("LEDs calientes: con %1 de ambiente la unión de los LEDs "
                                    "llega a %2, %3 más de los %4 que admite.")
                         .arg(Celsius(c.ambientHigh), Celsius(junctionCelsius),
                              Celsius(junctionCelsius - c.ledJunctionCelsiusMax),
                              Celsius(c.ledJunctionCelsiusMax));
    return sentences.join(QLatin1Char(' '));
}

} // namespace

QString NoteSentence(const Conditions& c, const Arrangement& a)
{
    // Every fault, the note's first: the worst, then the others by severity.
    QStringList sentences;
    if (a.faults.noHeadroom)
        sentences << ArrayWords::tr(
            "Sin margen: con la fuente baja y LEDs de tensión alta, alguna cadena "
            "puede no encender.");
    if (a.faults.overLimit)
        sentences << ArrayWords::tr("Excede la fuente: con la fuente alta pide hasta %1, más de "
                                    "los %2 que da.")
                         .arg(Text(a.supplyAmperesHighest, Unit::Ampere),
                              Text(c.supplyLimitAmperes.value_or(0), Unit::Ampere));
    if (a.faults.hot) {
        double watts = 0;
        for (const LedString* s : StringsOf(a))
            watts = std::max(watts, s->wattsHighest);
        sentences << ArrayWords::tr("Caliente: la resistencia de una cadena disipa hasta %1, más "
                                    "de lo que aguanta una sola de %2: varias resistencias de %2 "
                                    "en paralelo se reparten el calor.")
                         .arg(Text(watts, Unit::Watt), LargestRating());
    }
    if (a.faults.hotLeds)
        sentences << HotLedsWarning(c, a.amperesHighest, a.ledJunctionCelsius);
    // A string that may not light is dimmer than dim: said once.
    if (a.faults.dim && !a.faults.noHeadroom)
        sentences << ArrayWords::tr("Tenue: con la fuente baja la corriente cae a menos de la "
                                    "mitad de la pedida.");
    return sentences.join(QLatin1Char(' '));
}

QString WordsHeading(Note note)
{
    switch (note) {
    case Note::Ok:
        return ArrayWords::tr("¿Por qué es seg&ura?");
    case Note::Dim:
        return ArrayWords::tr("C&uidado: luz tenue con la fuente baja");
    case Note::Hot:
        return ArrayWords::tr("C&uidado: resistencias que se calientan");
    case Note::HotLeds:
        return ArrayWords::tr("C&uidado: LEDs que se calientan");
    case Note::NoHeadroom:
        return ArrayWords::tr("C&uidado: cadenas que pueden no encender");
    case Note::OverLimit:
        return ArrayWords::tr("C&uidado: pide más de lo que da la fuente");
    }
    return {};
}

QString WhySafe(const Conditions& c, const Arrangement& a, const SwitchShown* proposed)
{
    QStringList sentences;
    const QString resistor =
        ArrayWords::tr("%1 (%2, ±%3)")
            .arg(Text(a.full.ohms, Unit::Ohm), SeriesText(c), ToleranceText(c));
    // At the nominal voltages, on a supply of internal resistance, every string at its nominal
    // current sags the supply.
    const auto nominalSupply = [&c](const LedString& s) {
        return SupplyAt(c, c.supplyVolts, SaggedVolts(c, s.leds, s.ledVolts, s.ohms, s.amperes));
    };
    const auto nominalLeds = [&c](const LedString& s) {
        return LedVoltsAt(c, s.ledVolts, c.ambientNominal);
    };
    const QString nominal =
        ArrayWords::tr("con %1 y LEDs de %2 pasan %3")
            .arg(nominalSupply(a.full), nominalLeds(a.full), Text(a.full.amperes, Unit::Ampere));
    sentences << (a.fullStrings == 1
                      ? ArrayWords::tr("La cadena de %1 lleva una resistencia de %2: %3.")
                            .arg(LedCount(a.ledsPerString), resistor, nominal)
                      : ArrayWords::tr("Cada una de las %1 cadenas de %2 lleva una resistencia de "
                                       "%3: %4.")
                            .arg(Count(a.fullStrings), LedCount(a.ledsPerString), resistor,
                                 nominal));
    sentences << Ends(c, a.full);
    if (const std::optional<LedString>& s = a.shortString) {
        sentences << ArrayWords::tr("La cadena corta de %1 lleva %2: con %3 y LEDs de %4 pasan %5.")
                         .arg(LedCount(s->leds), Text(s->ohms, Unit::Ohm), nominalSupply(*s),
                              nominalLeds(*s), Text(s->amperes, Unit::Ampere));
        sentences << Ends(c, *s);
    }
    sentences << LowEnd(c, a);
    for (const LedString* s : StringsOf(a))
        sentences << SharingWords(a, *s);
    if (a.faults.overLimit)
        sentences << OverLimitWarning(c, a.supplyAmperesHighest);
    sentences.removeAll(QString());
    QString words = sentences.join(QLatin1Char(' '));
    if (proposed)
        words += QLatin1Char('\n') + (SwitchSentences(c, proposed->proposal, proposed->railVolts,
                                                      proposed->railLimitMilliamps)
                                      << RailSentences(proposed->proposal))
                                         .join(QLatin1Char(' '));
    return words;
}

QString SwitchedWhySafe(const Conditions& pin, const SwitchShown& shown,
                        const Arrangement& arrangement)
{
    return WhySafe(shown.proposal.design.conditions, arrangement) + QLatin1Char('\n') +
           SwitchSentences(pin, shown.proposal, shown.railVolts, shown.railLimitMilliamps)
               .join(QLatin1Char(' '));
}

QStringList ComponentList(const Conditions& c, const Arrangement& a, const Names& names,
                          const SwitchShown* proposed)
{
    QStringList lines;
    const SwitchShown* switched = Taking(proposed);
    for (const Part& part : ResistorPartsOf(c, a))
        lines << PartLine(part);
    lines << PartLine(LedPart(c, names));
    // Through a switch the LEDs' supply is the rail, which the switch's parts name.
    if (!switched)
        lines << PartLine(SupplyPart(c, a.supplyAmperesHighest));
    else
        lines << SwitchComponents(*switched);
    return lines;
}

namespace {
QList<Row> ArrangementRows(const Conditions& c, const Arrangement& a, int rank, const Names& names,
                           const SwitchShown* switched);
} // namespace

QList<Row> SheetRows(const Conditions& c, const Arrangement& a, int rank, const Names& names,
                     const SwitchShown* proposed)
{
    // The request as asked, on the pin; through a switch the arrangement's figures are the
    // rail's.
    const SwitchShown* switched = Taking(proposed);
    QList<Row> rows = RequestRows(c, names);
    if (switched) {
        rows << WordsRow(ArrayWords::tr("Interruptor"), SwitchPartName(*switched->proposal.part));
        return rows +
               ArrangementRows(switched->proposal.design.conditions, a, rank, names, switched);
    }
    return rows + ArrangementRows(c, a, rank, names, nullptr);
}

namespace {

QList<Row> ArrangementRows(const Conditions& c, const Arrangement& a, int rank, const Names& names,
                           const SwitchShown* switched)
{
    QList<Row> rows;
    // The arrangement.
    rows << CountRow(ArrayWords::tr("Puesto"), rank);
    rows << WordsRow(ArrayWords::tr("Disposición"), ArrangementWords(a));
    rows << CountRow(ArrayWords::tr("LEDs por cadena"), a.ledsPerString);
    rows << CountRow(ArrayWords::tr("Cadenas"), a.fullStrings);
    rows << Row{ArrayWords::tr("Resistencia"), PlainNumber(a.full.ohms), QStringLiteral("Ω"),
                BandWords(a.full.ohms, c)};
    rows << RatingRow(ArrayWords::tr("Potencia nominal"), a.full);
    rows << NumberRow(ArrayWords::tr("Disipación máxima"), a.full.wattsHighest, Unit::Watt,
                      AtEnd(c, a.full, true));
    if (const std::optional<LedString>& s = a.shortString) {
        rows << CountRow(ArrayWords::tr("LEDs de la cadena corta"), s->leds);
        rows << Row{ArrayWords::tr("Resistencia de la cadena corta"), PlainNumber(s->ohms),
                    QStringLiteral("Ω"), BandWords(s->ohms, c)};
        rows << RatingRow(ArrayWords::tr("Potencia nominal de la cadena corta"), *s);
        rows << NumberRow(ArrayWords::tr("Disipación máxima de la cadena corta"), s->wattsHighest,
                          Unit::Watt, AtEnd(c, *s, true));
        rows << NumberRow(ArrayWords::tr("Corriente de la cadena corta"), s->amperes, Unit::Ampere,
                          ArrayWords::tr("por LED"));
    }
    rows << NumberRow(ArrayWords::tr("Corriente"), a.full.amperes, Unit::Ampere,
                      ArrayWords::tr("por LED"));
    rows << NumberRow(ArrayWords::tr("Corriente mínima"), a.amperesLowest, Unit::Ampere,
                      AtEnd(c, StringAtEnd(a, false), false));
    rows << NumberRow(ArrayWords::tr("Corriente máxima"), a.amperesHighest, Unit::Ampere,
                      AtEnd(c, StringAtEnd(a, true), true));
    rows << NumberRow(ArrayWords::tr("Corriente de la fuente"), a.supplyAmperes, Unit::Ampere);
    rows << NumberRow(ArrayWords::tr("Corriente máxima de la fuente"), a.supplyAmperesHighest,
                      Unit::Ampere,
                      ArrayWords::tr("con %1").arg(Text(c.supplyVoltsHigh, Unit::Volt)));
    rows << NumberRow(ArrayWords::tr("Potencia de la fuente"), a.supplyWatts, Unit::Watt);
    rows << NumberRow(ArrayWords::tr("Eficiencia"), a.efficiency * 100, Unit::Percent);
    if (const std::optional<double> hours =
            array_design::RunTimeHours(c.capacityAmpereHours, a.supplyAmperes))
        rows << Row{ArrayWords::tr("Duración de la batería"), QString::number(*hours, 'f', 1),
                    QStringLiteral("h"),
                    ArrayWords::tr("el %1 % de la capacidad, con la corriente de la fuente")
                        .arg(array_design::kUsableCapacityShare * 100)};
    if (a.note != Note::Ok)
        rows << WordsRow(ArrayWords::tr("Nota"), NoteSentence(c, a));

    // What to order: through a switch, its parts and the LEDs' supply.
    for (const Part& part : ResistorPartsOf(c, a))
        rows << PartRow(part);
    rows << PartRow(LedPart(c, names));
    if (!switched)
        rows << PartRow(SupplyPart(c, a.supplyAmperesHighest));
    else
        rows << SwitchRows(*switched);
    return rows;
}

} // namespace

namespace {

using array_design::BoostPart;
using array_design::BuckPart;
using array_design::CcrFigures;
using array_design::CcrPart;
using array_design::DriverArrangement;
using array_design::Overload;
using array_design::RegulatorFigures;
using array_design::RegulatorPart;
using array_design::SeriesResistor;
using array_design::StringFigures;
using array_design::SwitchModeFigures;

// The strings of a driver's arrangement, the full ones first, each with how many of it.
struct StringsOfKind {
    StringFigures string;
    int count;
    bool isShort;
};
std::vector<StringsOfKind> StringsOf(const DriverShown& shown, const DriverArrangement& a)
{
    std::vector<StringsOfKind> strings{{FullString(shown.design, a), a.fullStrings, false}};
    if (std::optional<StringFigures> s = ShortString(shown.design, a))
        strings.push_back({std::move(*s), 1, true});
    return strings;
}

// The sense resistor's rating as the ladder's step, when it has one.
std::optional<standard_values::RatingStep> SenseRating(const RegulatorFigures& f)
{
    if (f.senseRating.status != standard_values::Rating::Status::Found)
        return std::nullopt;
    return standard_values::RatingStep{f.senseRating.watts, f.senseRating.label};
}

QString CelsiusPerWatt(double value)
{
    //: A heatsink's thermal resistance, in degrees Celsius per watt.
    return ArrayWords::tr("%1 °C/W").arg(value, 0, 'f', 1);
}

// Who carries the figures that follow: "Cada cadena de 3 LEDs", "La cadena corta de 2 LEDs".
QString Lead(const StringsOfKind& kind)
{
    return kind.isShort ? ArrayWords::tr("La cadena corta de %1").arg(LedCount(kind.string.leds))
                        : ArrayWords::tr("Cada cadena de %1").arg(LedCount(kind.string.leds));
}

// What every string of the arrangement draws at its highest while it regulates.
double RegulatingAmperesHighest(const DriverShown& shown, const DriverArrangement& a);

// From which supply voltage the string regulates, at the supply's terminals, or that the
// supply may fall below it: on a supply of internal resistance, the string's own need plus the
// sag of every string of the arrangement at its highest current while it regulates; for
// switch-mode strings, a constant-power load, TerminalVolts of their power.
double RegulationVolts(const Conditions& c, const DriverShown& shown, const StringFigures& s,
                       const DriverArrangement& a)
{
    double watts = 0;
    for (const StringsOfKind& kind : StringsOf(shown, a))
        watts += kind.count * kind.string.inputWattsHighest;
    return array_design::TerminalVolts(s.regulationVolts.value_or(0), c.internalOhms,
                                       RegulatingAmperesHighest(shown, a), watts);
}

// `leds`: one LED's voltage as the string's regulation was worked out with it, its highest.
QString Regulation(const Conditions& c, const DriverShown& shown, const StringFigures& s,
                   const DriverArrangement& a, const QString& leds)
{
    const double volts = RegulationVolts(c, shown, s, a);
    if (s.headroom && array_design::AtLeast(c.supplyVoltsLow, volts))
        return ArrayWords::tr("Regula desde %1 de alimentación con los LEDs en %2, y la fuente no "
                              "baja de %3.")
            .arg(Text(volts, Unit::Volt), leds, Text(c.supplyVoltsLow, Unit::Volt));
    //: %1 and %3 the supply's nominal and highest voltage, %2 and %4 what the string passes
    //: there.
    const QString passes =
        ArrayWords::tr("Con la fuente en %1 pasan %2, y con la fuente en %3 "
                       "hasta %4.")
            .arg(Text(c.supplyVolts, Unit::Volt), Text(s.amperes, Unit::Ampere),
                 Text(c.supplyVoltsHigh, Unit::Volt), Text(s.amperesHighest, Unit::Ampere));
    return ArrayWords::tr("Sin margen: necesita %1 de alimentación para regular con los LEDs en "
                          "%2, y la fuente puede bajar a %3; por debajo la corriente cae y la "
                          "cadena puede no encender.")
               .arg(Text(volts, Unit::Volt), leds, Text(c.supplyVoltsLow, Unit::Volt)) +
           QLatin1Char(' ') + passes;
}

QStringList RegulatorSentences(const Conditions& c, const DriverShown& shown,
                               const DriverArrangement& a, const StringsOfKind& kind,
                               const RegulatorPart& p, const RegulatorFigures& f)
{
    const StringFigures& s = kind.string;
    QStringList sentences;
    // What the sense resistor sets; a string without headroom passes it only while it
    // regulates.
    //: %1 who (each string of 3 LEDs), %2 the regulator, %3 the sense resistor, %4 its series
    //: and tolerance, %5 the current, %6 the reference voltage, %7 the ADJ pin's current.
    QString sets = ArrayWords::tr("%1 lleva un %2 como fuente de corriente, con una resistencia "
                                  "de %3 (%4) entre OUT y ADJ: pasan %5, %6 entre %3 más %7 del "
                                  "pin ADJ.");
    if (!s.headroom)
        //: As the sentence before, for a string that may not regulate: %5 the current it sets
        //: while it regulates.
        sets = ArrayWords::tr("%1 lleva un %2 como fuente de corriente, con una resistencia de "
                              "%3 (%4) entre OUT y ADJ: mientras regula pasan %5, %6 entre %3 "
                              "más %7 del pin ADJ.");
    sentences << sets.arg(Lead(kind), DriverName(shown.driver), Text(f.senseOhms, Unit::Ohm),
                          ArrayWords::tr("%1, ±%2").arg(SeriesText(c), ToleranceText(c)),
                          Text(p.referenceVolts / f.senseOhms + p.adjustAmperes, Unit::Ampere),
                          Text(p.referenceVolts, Unit::Volt), Text(p.adjustAmperes, Unit::Ampere));
    sentences << ArrayWords::tr("Con la referencia en %1 y la resistencia a +%2 la corriente baja "
                                "a %3; con %4, la resistencia a −%2 y %5 del pin ADJ sube a %6, "
                                "sin pasar del máximo de %7.")
                     .arg(Text(p.referenceVoltsLow, Unit::Volt), ToleranceText(c),
                          Text(f.amperesRegulating, Unit::Ampere),
                          Text(p.referenceVoltsHigh, Unit::Volt),
                          Text(p.adjustAmperesMax, Unit::Ampere),
                          Text(s.amperesHighestRegulating, Unit::Ampere),
                          Text(c.amperesMax, Unit::Ampere));
    // Its highest LEDs at the ambient's low end, warmed by its lowest current.
    sentences << Regulation(c, shown, s, a, LedVoltsAt(c, s.ledVoltsLeast, c.ambientLow));
    const QString heat = f.heatsink ? ArrayWords::tr("necesita un disipador de %1 como máximo")
                                          .arg(CelsiusPerWatt(*f.heatsink))
                                    : ArrayWords::tr("no necesita disipador");
    sentences << ArrayWords::tr("Con la fuente en %1 el regulador cae hasta %2 y disipa hasta %3: "
                                "con %4 de ambiente %5.")
                     .arg(Text(c.supplyVoltsHigh, Unit::Volt), Text(f.voltsHighest, Unit::Volt),
                          Text(f.wattsHighest, Unit::Watt), Celsius(shown.ambientCelsius), heat);
    return sentences;
}

QStringList CcrSentences(const Conditions& c, const DriverShown& shown, const DriverArrangement& a,
                         const StringsOfKind& kind, const CcrPart& p, const CcrFigures& f)
{
    const StringFigures& s = kind.string;
    QStringList sentences;
    sentences << ArrayWords::tr("%1 lleva un %2 de %3: por su tolerancia de ±%4 la corriente va "
                                "de %5 a %6, sin pasar del máximo de %7.")
                     .arg(Lead(kind), DriverName(shown.driver), Text(c.amperes, Unit::Ampere),
                          Text(p.tolerance * 100, Unit::Percent),
                          Text(f.amperesRegulating, Unit::Ampere),
                          Text(s.amperesHighestRegulating, Unit::Ampere),
                          Text(c.amperesMax, Unit::Ampere));
    // Its highest LEDs at the ambient's low end, warmed by its lowest current.
    sentences << Regulation(c, shown, s, a, LedVoltsAt(c, s.ledVoltsLeast, c.ambientLow));
    sentences << ArrayWords::tr("Con la fuente en %1 el regulador cae hasta %2 (aguanta %3) y "
                                "disipa hasta %4 (aguanta %5).")
                     .arg(Text(c.supplyVoltsHigh, Unit::Volt), Text(f.voltsHighest, Unit::Volt),
                          Text(p.voltsMax, Unit::Volt), Text(f.wattsHighest, Unit::Watt),
                          Text(p.wattsMax, Unit::Watt));
    return sentences;
}

// The part's pin that dims it, and how: by PWM, and by a DC level where it takes one.
QString DimmingSentence(const switch_mode::Part& p)
{
    const switch_mode::Dimming& d = p.dimming;
    const QString pin = QString::fromUtf8(d.pin.data(), static_cast<qsizetype>(d.pin.size()));
    //: %1 the pin, %2 the level at or below which it is off, %3 the level from which a PWM
    //: pulse gives full current, %4 the most the pin takes.
    QString sentence = ArrayWords::tr("Se atenúa por PWM en su pin %1: apagado en %2 o menos, "
                                      "corriente plena desde %3, sin pasar de %4")
                           .arg(pin, Text(d.offVolts, Unit::Volt), Text(d.fullVolts, Unit::Volt),
                                Text(d.pinVoltsMax, Unit::Volt));
    if (d.dcHighVolts > 0)
        sentence += ArrayWords::tr("; o con una tensión continua en el mismo pin, de %1 a %2 "
                                   "en proporción")
                        .arg(Text(d.dcLowVolts, Unit::Volt), Text(d.dcHighVolts, Unit::Volt));
    return sentence + QLatin1Char('.');
}

QStringList SwitchModeSentences(const Conditions& c, const DriverShown& shown,
                                const DriverArrangement& a, const StringsOfKind& kind,
                                const SwitchModeFigures& f)
{
    using switch_mode::Supply;
    const switch_mode::Part& p = *f.part;
    const switch_mode::Design& d = f.design;
    const StringFigures& s = kind.string;
    const bool buck = p.topology == switch_mode::Topology::Buck;
    QStringList sentences;
    //: %1 who (each string of 3 LEDs), %2 the part, %3 the sense resistor, %4 its series and
    //: tolerance, %5 the current, %6 the sense voltage.
    sentences << (buck ? ArrayWords::tr("%1 lleva un %2 con una resistencia de %3 (%4) en serie: "
                                        "pasan %5, %6 entre %3.")
                       : ArrayWords::tr("%1 lleva un %2 con una resistencia de %3 (%4) de la "
                                        "cadena a masa: pasan %5, %6 entre %3."))
                     .arg(Lead(kind), DriverName(shown.driver), Text(d.senseOhms, Unit::Ohm),
                          ArrayWords::tr("%1, ±%2").arg(SeriesText(c), ToleranceText(c)),
                          Text(s.amperes, Unit::Ampere), Text(p.senseVolts.typical, Unit::Volt));
    sentences << ArrayWords::tr("Con la tensión de referencia entre %1 y %2 y la resistencia a ±%3 "
                                "la corriente va de %4 a %5, sin pasar del máximo de %6.")
                     .arg(Text(p.senseVolts.low, Unit::Volt), Text(p.senseVolts.high, Unit::Volt),
                          ToleranceText(c), Text(d.amperesLowest, Unit::Ampere),
                          Text(d.amperesHighest, Unit::Ampere), Text(c.amperesMax, Unit::Ampere));
    const auto percent = [&](Supply at) { return Text(d.At(at).efficiency * 100, Unit::Percent); };
    //: %1 to %3 the efficiency at the supply's lowest, nominal and highest voltage, %4 to %6
    //: those voltages, %7 the current it takes from the supply at the nominal voltage.
    sentences << ArrayWords::tr("Rinde un %1 con la fuente en %4, un %2 en %5 y un %3 en %6; de "
                                "la fuente toma %7, su potencia entre su tensión.")
                     .arg(percent(Supply::Low), percent(Supply::Nominal), percent(Supply::High),
                          Text(c.supplyVoltsLow, Unit::Volt), Text(c.supplyVolts, Unit::Volt),
                          Text(c.supplyVoltsHigh, Unit::Volt), Text(s.supplyAmperes, Unit::Ampere));
    sentences << Regulation(c, shown, s, a, LedVoltsAt(c, s.ledVoltsLeast, c.ambientLow));
    //: %1 the inductor, %2 its saturation current to order, %3 its highest peak current.
    sentences << ArrayWords::tr("La bobina de %1 µH debe saturar en %2 o más (su pico llega a %3).")
                     .arg(QString::number(d.microhenries), Text(d.saturationAmperes, Unit::Ampere),
                          Text(d.inductorPeakAmperes, Unit::Ampere));
    //: %1 the IC's dissipation at worst, %2 its junction, %3 the ambient, %4 its highest.
    sentences << ArrayWords::tr("El circuito integrado disipa hasta %1: su unión llega a %2 con %3 "
                                "de ambiente (admite %4), sin disipador.")
                     .arg(Text(d.icWatts, Unit::Watt),
                          ArrayWords::tr("%1 °C").arg(d.junctionCelsius, 0, 'f', 1),
                          Celsius(shown.ambientCelsius), Celsius(p.junctionCelsiusMax));
    sentences << DimmingSentence(p);
    return sentences;
}

// The supply voltage at which the driver's strings draw the most: a linear string its highest
// current at the supply's highest; a switch-mode string, a constant-power load, at its lowest.
double MostDrawnAt(const Conditions& c, const DriverShown& shown)
{
    return array_design::IsSwitchMode(shown.driver.kind) ? c.supplyVoltsLow : c.supplyVoltsHigh;
}

double RegulatingAmperesHighest(const DriverShown& shown, const DriverArrangement& a)
{
    double amperes = 0;
    for (const StringsOfKind& kind : StringsOf(shown, a))
        amperes += kind.count * kind.string.amperesHighestRegulating;
    return amperes;
}

// The most degrees Celsius per watt of the heatsink the string's driver is bolted to; empty
// when it needs none, or its kind takes none.
std::optional<double> HeatsinkOf(const StringFigures& s)
{
    return std::visit(Overload{
                          [](const LedString&) { return std::optional<double>(); },
                          [](const RegulatorFigures& f) { return f.heatsink; },
                          [](const CcrFigures&) { return std::optional<double>(); },
                          [](const SwitchModeFigures&) { return std::optional<double>(); },
                      },
                      s.part);
}

// A switch-mode string's parts besides the IC: the inductor, the catch diode, the input
// capacitor, a boost's output capacitor and the sense resistor, `count` of each.
void AddSwitchModeParts(const Conditions& c, long long count, const SwitchModeFigures& f,
                        std::vector<Part>& parts)
{
    const switch_mode::Design& d = f.design;
    const switch_mode::Diode& diode = switch_mode::CatchDiode();
    parts.push_back(
        {count,
         ArrayWords::tr("bobina de %1 µH, saturación de %2 o más")
             .arg(QString::number(d.microhenries), Text(d.saturationAmperes, Unit::Ampere)),
         {}});
    parts.push_back(
        {count,
         ArrayWords::tr("diodo Schottky %1 (%2, %3)")
             .arg(QString::fromUtf8(diode.name.data(), static_cast<qsizetype>(diode.name.size())),
                  Text(diode.amperes, Unit::Ampere), Text(diode.reverseVolts, Unit::Volt)),
         {}});
    parts.push_back(
        {count,
         ArrayWords::tr("condensador cerámico de %1 µF, %2 o más")
             .arg(QString::number(d.inputMicrofarads), Text(d.inputCapacitorVolts, Unit::Volt)),
         {}});
    if (d.outputMicrofarads > 0)
        parts.push_back({count,
                         ArrayWords::tr("condensador cerámico de %1 µF a la salida, %2 o más")
                             .arg(QString::number(d.outputMicrofarads),
                                  Text(d.outputCapacitorVolts, Unit::Volt)),
                         {}});
    const standard_values::Rating rating = array_design::SenseRatingOf(d);
    const std::optional<standard_values::RatingStep> step =
        rating.status == standard_values::Rating::Status::Found
            ? std::optional(standard_values::RatingStep{rating.watts, rating.label})
            : std::nullopt;
    parts.push_back({count,
                     ArrayWords::tr("resistencia de %1, %2")
                         .arg(Text(d.senseOhms, Unit::Ohm), RatingLabel(step)),
                     BandWords(d.senseOhms, c)});
}

std::vector<Part> DriverParts(const Conditions& c, const DriverShown& shown,
                              const DriverArrangement& a)
{
    std::vector<Part> parts;
    const std::vector<StringsOfKind> strings = StringsOf(shown, a);
    long long count = 0;
    for (const StringsOfKind& kind : strings)
        count += kind.count;
    const StringFigures& full = strings.front().string;
    // One part of the driver's name and current for each string.
    const auto single = [&] {
        parts.push_back({count,
                         ArrayWords::tr("%1 de %2")
                             .arg(DriverName(shown.driver), Text(full.amperes, Unit::Ampere)),
                         {}});
    };
    std::visit(Overload{
                   [&](const LedString&) { single(); },
                   [&](const RegulatorFigures& f) {
                       parts.push_back({count, DriverName(shown.driver), {}});
                       // The heatsinks, one a regulator that needs one, by the most each may
                       // be.
                       for (const StringsOfKind& kind : strings) {
                           const std::optional<double> heatsink = HeatsinkOf(kind.string);
                           if (!heatsink)
                               continue;
                           const QString what = ArrayWords::tr("disipador de %1 como máximo")
                                                    .arg(CelsiusPerWatt(*heatsink));
                           if (!parts.empty() && parts.back().what == what)
                               parts.back().count += kind.count;
                           else
                               parts.push_back({kind.count, what, {}});
                       }
                       parts.push_back(
                           {count,
                            ArrayWords::tr("resistencia de %1, %2")
                                .arg(Text(f.senseOhms, Unit::Ohm), RatingLabel(SenseRating(f))),
                            BandWords(f.senseOhms, c)});
                   },
                   [&](const CcrFigures&) { single(); },
                   [&](const SwitchModeFigures& f) {
                       parts.push_back({count, DriverName(shown.driver), {}});
                       AddSwitchModeParts(c, count, f, parts);
                   },
               },
               full.part);
    return parts;
}

} // namespace

QString ArrangementWords(const DriverArrangement& a)
{
    return StringsWords(a.fullStrings, a.ledsPerString, a.shortLeds);
}

QString WhySafe(const Conditions& c, const DriverShown& shown, const DriverArrangement& a)
{
    QStringList sentences;
    if (!IsConstantCurrent(shown.driver.kind))
        return {};
    for (const StringsOfKind& kind : StringsOf(shown, a)) {
        sentences << VisitWithFigures(
            shown.driver.kind, kind.string,
            Overload{
                [](const SeriesResistor&, const LedString&) { return QStringList(); },
                [&](const RegulatorPart& p, const RegulatorFigures& f) {
                    return RegulatorSentences(c, shown, a, kind, p, f);
                },
                [&](const CcrPart& p, const CcrFigures& f) {
                    return CcrSentences(c, shown, a, kind, p, f);
                },
                [&](const BuckPart&, const SwitchModeFigures& f) {
                    return SwitchModeSentences(c, shown, a, kind, f);
                },
                [&](const BoostPart&, const SwitchModeFigures& f) {
                    return SwitchModeSentences(c, shown, a, kind, f);
                },
            });
    }
    if (a.faults.overLimit)
        sentences << OverLimitWarning(c, a.supplyAmperesHighest);
    if (a.faults.hotLeds)
        sentences << HotLedsWarning(c, a.amperesHighest, a.ledJunctionCelsius);
    if (a.faults.dim && !a.faults.noHeadroom)
        sentences << DimWarning(c, a.amperesLowest);
    return sentences.join(QLatin1Char(' '));
}

QStringList ComponentList(const Conditions& c, const DriverShown& shown, const DriverArrangement& a,
                          const Names& names)
{
    QStringList lines;
    for (const Part& part : DriverParts(c, shown, a))
        lines << PartLine(part);
    lines << PartLine(LedPart(c, names));
    lines << PartLine(SupplyPart(c, a.supplyAmperesHighest, MostDrawnAt(c, shown)));
    return lines;
}

QList<Row> SheetRows(const Conditions& c, const DriverShown& shown, const DriverArrangement& a,
                     int rank, const Names& names)
{
    QList<Row> rows = RequestRows(c, names);
    rows << WordsRow(ArrayWords::tr("Excitación"), DriverName(shown.driver));
    rows << Row{ArrayWords::tr("Temperatura ambiente"),
                QString::number(shown.ambientCelsius),
                QStringLiteral("°C"),
                {}};

    // The arrangement.
    rows << CountRow(ArrayWords::tr("Puesto"), rank);
    rows << WordsRow(ArrayWords::tr("Disposición"), ArrangementWords(a));
    rows << CountRow(ArrayWords::tr("LEDs por cadena"), a.ledsPerString);
    rows << CountRow(ArrayWords::tr("Cadenas"), a.fullStrings);
    if (a.shortLeds > 0)
        rows << CountRow(ArrayWords::tr("LEDs de la cadena corta"), a.shortLeds);
    for (const StringsOfKind& kind : StringsOf(shown, a)) {
        const StringFigures& s = kind.string;
        const QString which = kind.isShort
                                  ? ArrayWords::tr("cadena corta")
                                  : ArrayWords::tr("cada cadena de %1").arg(LedCount(s.leds));
        // The string's dissipation, and a regulator's sense resistor and heatsink.
        const auto dissipation = [&] {
            rows << NumberRow(ArrayWords::tr("Disipación máxima del regulador"), s.wattsHighest,
                              Unit::Watt, which);
        };
        std::visit(
            Overload{
                [&](const LedString&) { dissipation(); },
                [&](const RegulatorFigures& f) {
                    rows << Row{ArrayWords::tr("Resistencia de ajuste"), PlainNumber(f.senseOhms),
                                QStringLiteral("Ω"), BandWords(f.senseOhms, c)};
                    const std::optional<standard_values::RatingStep> rating = SenseRating(f);
                    rows << (rating ? NumberRow(ArrayWords::tr("Potencia nominal de la "
                                                               "resistencia de ajuste"),
                                                rating->watts, Unit::Watt, FromStd(rating->label))
                                    : Row{ArrayWords::tr("Potencia nominal de la resistencia de "
                                                         "ajuste"),
                                          {},
                                          QStringLiteral("W"),
                                          RatingLabel(rating)});
                    rows << NumberRow(ArrayWords::tr("Disipación máxima del regulador"),
                                      f.wattsHighest, Unit::Watt, which);
                    if (f.heatsink)
                        rows << Row{ArrayWords::tr("Disipador máximo"),
                                    QString::number(*f.heatsink, 'f', 1), QStringLiteral("°C/W"),
                                    which};
                    else
                        rows << WordsRow(ArrayWords::tr("Disipador máximo"),
                                         ArrayWords::tr("%1: no necesita").arg(which));
                },
                [&](const CcrFigures&) { dissipation(); },
                [&](const SwitchModeFigures& f) {
                    const switch_mode::Design& d = f.design;
                    rows << Row{ArrayWords::tr("Resistencia de ajuste"), PlainNumber(d.senseOhms),
                                QStringLiteral("Ω"), BandWords(d.senseOhms, c)};
                    rows << Row{ArrayWords::tr("Bobina"), QString::number(d.microhenries),
                                QStringLiteral("µH"), which};
                    rows << NumberRow(ArrayWords::tr("Pico de corriente de la bobina"),
                                      d.inductorPeakAmperes, Unit::Ampere, which);
                    rows << NumberRow(ArrayWords::tr("Eficiencia con la fuente mínima"),
                                      d.At(switch_mode::Supply::Low).efficiency * 100,
                                      Unit::Percent, which);
                    rows << NumberRow(ArrayWords::tr("Pérdidas máximas"), s.wattsHighest,
                                      Unit::Watt, which);
                    rows << Row{ArrayWords::tr("Unión del circuito integrado"),
                                QString::number(d.junctionCelsius, 'f', 1), QStringLiteral("°C"),
                                which};
                },
            },
            s.part);
        rows << NumberRow(ArrayWords::tr("Regula desde"), RegulationVolts(c, shown, s, a),
                          Unit::Volt, which);
    }
    rows << NumberRow(ArrayWords::tr("Corriente"), FullString(shown.design, a).amperes,
                      Unit::Ampere, ArrayWords::tr("por LED"));
    rows << NumberRow(ArrayWords::tr("Corriente mínima"), a.amperesLowest, Unit::Ampere);
    rows << NumberRow(ArrayWords::tr("Corriente máxima"), a.amperesHighest, Unit::Ampere);
    rows << NumberRow(ArrayWords::tr("Corriente de la fuente"), a.supplyAmperes, Unit::Ampere);
    rows << NumberRow(ArrayWords::tr("Corriente máxima de la fuente"), a.supplyAmperesHighest,
                      Unit::Ampere,
                      ArrayWords::tr("con %1").arg(Text(MostDrawnAt(c, shown), Unit::Volt)));
    rows << NumberRow(ArrayWords::tr("Potencia de la fuente"), a.supplyWatts, Unit::Watt);
    rows << NumberRow(ArrayWords::tr("Eficiencia"), a.efficiency * 100, Unit::Percent);
    rows << NumberRow(ArrayWords::tr("Eficiencia con la fuente máxima"),
                      a.efficiencyAtHighest * 100, Unit::Percent);
    rows << NumberRow(ArrayWords::tr("Disipación total"), a.wattsTotal, Unit::Watt);
    rows << CountRow(ArrayWords::tr("Piezas por cadena"), a.partsPerString);
    if (a.note != Note::Ok)
        rows << WordsRow(ArrayWords::tr("Nota"), NoteWords(a.note));

    // What to order.
    for (const Part& part : DriverParts(c, shown, a))
        rows << PartRow(part);
    rows << PartRow(LedPart(c, names));
    rows << PartRow(SupplyPart(c, a.supplyAmperesHighest, MostDrawnAt(c, shown)));
    return rows;
}

QStringList SwitchComponents(const SwitchShown& shown)
{
    const array_design::SwitchProposal& p = shown.proposal;
    if (p.status != array_design::SwitchStatus::Ok)
        return {};
    QStringList lines;
    for (const Part& part : SwitchPartsOf(p))
        lines << PartLine(part);
    //: The supply the LEDs take their current from through the switch, named %1, of %2 volts.
    lines << ArrayWords::tr("Los LEDs, de %1 (%2)")
                 .arg(shown.railName, Text(shown.railVolts, Unit::Volt));
    return lines;
}

QList<Row> SwitchRows(const SwitchShown& shown)
{
    const array_design::SwitchProposal& p = shown.proposal;
    if (p.status != array_design::SwitchStatus::Ok)
        return {};
    QList<Row> rows;
    for (const Part& part : SwitchPartsOf(p))
        rows << PartRow(part);
    rows << NumberRow(ArrayWords::tr("Fuente de los LEDs"), shown.railVolts, Unit::Volt,
                      shown.railName);
    return rows;
}

std::optional<SwitchShown> ProposeSwitch(const array_design::Design& pinDesign,
                                         const array_design::Request& rail, const QString& railName,
                                         const QString& switchPart, double ambientCelsius,
                                         bool always)
{
    if (pinDesign.arrangements.empty() ||
        (!always && !pinDesign.arrangements.front().faults.overLimit))
        return std::nullopt;
    std::optional<array_design::SwitchProposal> proposal = array_design::ProposeSwitchNamed(
        pinDesign.conditions, switchPart.toStdString(), rail, ambientCelsius);
    if (!proposal)
        return std::nullopt;
    return SwitchShown{std::move(*proposal), railName, rail.supplyVolts, rail.supplyLimitMilliamps};
}

std::optional<BoardRail> BoardRailOf(const QString& supplyPreset,
                                     const array_design::Request& request)
{
    const array_design::SupplyPreset* pin =
        array_design::SupplyPresetNamed(supplyPreset.toStdString());
    const array_design::SupplyPreset* board =
        pin && pin->pin ? array_design::SupplyPresetNamed(pin->pin->boardSupply) : nullptr;
    if (!board)
        return std::nullopt;
    // The LEDs as requested, on the board's rail alone: its voltages and limits.
    BoardRail rail{request, PresetName(board->spanishName)};
    array_design::ApplySupply(*board, 0, rail.request);
    return rail;
}

std::optional<SwitchShown> ProposedSwitch(const QString& supplyPreset,
                                          const array_design::Request& request,
                                          const array_design::Design& design,
                                          const QString& switchPart, double ambientCelsius)
{
    const std::optional<BoardRail> rail = BoardRailOf(supplyPreset, request);
    if (!rail)
        return std::nullopt;
    return ProposeSwitch(design, rail->request, rail->name, switchPart, ambientCelsius);
}

array_design::Drawing ArrangementDrawing(const Conditions& conditions,
                                         const Arrangement& arrangement,
                                         const array_design::SwitchProposal* proposal,
                                         const QString& supplyPreset)
{
    array_design::DrawingTexts texts = CaptionTexts();
    if (!proposal || proposal->status != array_design::SwitchStatus::Ok)
        return array_design::Draw(conditions, arrangement, texts);
    if (const array_design::SupplyPreset* pin =
            array_design::SupplyPresetNamed(supplyPreset.toStdString());
        pin && pin->pin)
        texts.pinName = PresetName(pin->spanishName).toStdString();
    return array_design::Draw(*proposal, arrangement, texts);
}

} // namespace array_report
