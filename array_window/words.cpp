#include "words.h"

#include "numeric/readable.h"
#include "standard_values/standard_values.h"
#include "texts.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

namespace array_window {

using array_design::LedString;
using array_design::Note;
using array_design::OperatingPoint;
using array_design::ResistorPart;
using forms::SheetRow;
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

// A resistance for the clipboard: the plain number of ohms, shortest digits, '.'.
QString PlainOhms(double ohms)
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

// "Con 14.4 V, LEDs de 1.8 V y la resistencia en 104.5 Ω (−5 %)": the conditions at one
// end.
QString AtPoint(const Conditions& c, const OperatingPoint& point, bool high)
{
    return (high ? ArrayWords::tr("con %1, LEDs de %2 y la resistencia en %3 (−%4)")
                 : ArrayWords::tr("con %1, LEDs de %2 y la resistencia en %3 (+%4)"))
        .arg(Text(point.supplyVolts, Unit::Volt), Text(point.ledVolts, Unit::Volt),
             Text(point.ohms, Unit::Ohm), ToleranceText(c));
}

// The same conditions for every string, the resistance left out: "con 14.4 V, LEDs de 1.8 V
// y la resistencia a −5 %".
QString AtEnd(const Conditions& c, bool high)
{
    return (high ? ArrayWords::tr("con %1, LEDs de %2 y la resistencia a −%3")
                 : ArrayWords::tr("con %1, LEDs de %2 y la resistencia a +%3"))
        .arg(Text(high ? c.supplyVoltsHigh : c.supplyVoltsLow, Unit::Volt),
             Text(high ? c.ledVoltsLow : c.ledVoltsHigh, Unit::Volt), ToleranceText(c));
}

// The highest and lowest current of one string, at the conditions that give them.
QString Ends(const Conditions& c, const LedString& s)
{
    const OperatingPoint highest = array_design::HighestPoint(c, s);
    const OperatingPoint lowest = array_design::LowestPoint(c, s);
    QString text = ArrayWords::tr("%1 la corriente sube a %2, sin pasar del máximo de %3; %4 "
                                  "baja a %5.")
                       .arg(AtPoint(c, highest, true), Text(highest.amperes, Unit::Ampere),
                            Text(c.amperesMax, Unit::Ampere), AtPoint(c, lowest, false),
                            Text(lowest.amperes, Unit::Ampere));
    text[0] = text[0].toUpper();
    return text;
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
            .arg(Text(c.supplyVoltsLow, Unit::Volt), Text(c.ledVoltsHigh, Unit::Volt),
                 LedCount(s->leds), Text(s->leds * c.ledVoltsHigh, Unit::Volt));
    }
    if (a.dim)
        return ArrayWords::tr("Atención: en el extremo bajo la corriente cae a %1, menos de la "
                              "mitad de los %2 pedidos: con la fuente baja los LEDs lucirán "
                              "tenues.")
            .arg(Text(a.amperesLowest, Unit::Ampere), Text(c.amperes, Unit::Ampere));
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

SheetRow NumberRow(const QString& name, double value, Unit unit, const QString& details = {})
{
    const numeric::Readable figure = numeric::ReadableFigure(value, unit);
    if (!figure.finite)
        return {name, {}, {}, QString::fromStdString(figure.text)};
    return {name, QString::fromStdString(figure.text), FromStd(figure.unit), details};
}

SheetRow CountRow(const QString& name, long long count, const QString& details = {})
{
    return {name, Count(count), {}, details};
}

SheetRow WordsRow(const QString& name, const QString& details)
{
    return {name, {}, {}, details};
}

SheetRow RatingRow(const QString& name, const LedString& s)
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

// What the supply must give: "190.2 mA con 14.4 V".
QString SupplyDemand(const Conditions& c, const Arrangement& a)
{
    //: The current %1 the supply must give at its highest voltage %2.
    return ArrayWords::tr("%1 con %2")
        .arg(Text(a.supplyAmperesHighest, Unit::Ampere), Text(c.supplyVoltsHigh, Unit::Volt));
}

} // namespace

QString ArrangementWords(const Arrangement& a)
{
    const QString full =
        ArrayWords::tr("%n cadenas de %1", nullptr, a.fullStrings).arg(LedCount(a.ledsPerString));
    if (!a.shortString)
        return full;
    return ArrayWords::tr("%1 y 1 cadena corta de %2").arg(full, LedCount(a.shortString->leds));
}

QString NoteSentence(const Arrangement& a)
{
    switch (a.note) {
    case Note::Ok:
        return {};
    case Note::Dim:
        return ArrayWords::tr("Tenue: con la fuente baja la corriente cae a menos de la mitad de "
                              "la pedida.");
    case Note::Hot: {
        double watts = 0;
        for (const LedString* s : StringsOf(a))
            watts = std::max(watts, s->wattsHighest);
        return ArrayWords::tr("Caliente: la resistencia de una cadena disipa hasta %1, más de lo "
                              "que aguanta una sola de %2: varias resistencias de %2 en paralelo "
                              "se reparten el calor.")
            .arg(Text(watts, Unit::Watt), LargestRating());
    }
    case Note::NoHeadroom:
        return ArrayWords::tr(
            "Sin margen: con la fuente baja y LEDs de tensión alta, alguna cadena "
            "puede no encender.");
    }
    return {};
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
    case Note::NoHeadroom:
        return ArrayWords::tr("C&uidado: cadenas que pueden no encender");
    }
    return {};
}

QString WhySafe(const Conditions& c, const Arrangement& a)
{
    QStringList sentences;
    const QString resistor =
        ArrayWords::tr("%1 (%2, ±%3)")
            .arg(Text(a.full.ohms, Unit::Ohm), SeriesText(c), ToleranceText(c));
    const QString nominal = ArrayWords::tr("con %1 y LEDs de %2 pasan %3")
                                .arg(Text(c.supplyVolts, Unit::Volt), Text(c.ledVolts, Unit::Volt),
                                     Text(a.full.amperes, Unit::Ampere));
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
                         .arg(LedCount(s->leds), Text(s->ohms, Unit::Ohm),
                              Text(c.supplyVolts, Unit::Volt), Text(c.ledVolts, Unit::Volt),
                              Text(s->amperes, Unit::Ampere));
        sentences << Ends(c, *s);
    }
    sentences << LowEnd(c, a);
    for (const LedString* s : StringsOf(a))
        sentences << SharingWords(a, *s);
    sentences.removeAll(QString());
    return sentences.join(QLatin1Char(' '));
}

QStringList ComponentList(const Conditions& c, const Arrangement& a, const Names& names)
{
    QStringList lines;
    for (const ResistorPart& part : array_design::ResistorParts(a))
        lines << ArrayWords::tr("%1 × resistencia de %2, %3 — %4")
                     .arg(Count(part.count), Text(part.ohms, Unit::Ohm), RatingLabel(part.rating),
                          BandWords(part.ohms, c));
    lines << ArrayWords::tr("%1 × %2").arg(Count(c.leds), LedComponent(c, names));
    //: The supply to order: its voltage and range %1, and what it must give, %2.
    lines << ArrayWords::tr("1 × fuente de %1, capaz de dar %2")
                 .arg(SupplyVolts(c), SupplyDemand(c, a));
    return lines;
}

QList<SheetRow> SheetRows(const Conditions& c, const Arrangement& a, int rank, const Names& names)
{
    QList<SheetRow> rows;
    // What was asked.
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

    // The arrangement.
    rows << CountRow(ArrayWords::tr("Puesto"), rank);
    rows << WordsRow(ArrayWords::tr("Disposición"), ArrangementWords(a));
    rows << CountRow(ArrayWords::tr("LEDs por cadena"), a.ledsPerString);
    rows << CountRow(ArrayWords::tr("Cadenas"), a.fullStrings);
    rows << SheetRow{ArrayWords::tr("Resistencia"), PlainOhms(a.full.ohms), QStringLiteral("Ω"),
                     BandWords(a.full.ohms, c)};
    rows << RatingRow(ArrayWords::tr("Potencia nominal"), a.full);
    rows << NumberRow(ArrayWords::tr("Disipación máxima"), a.full.wattsHighest, Unit::Watt,
                      AtEnd(c, true));
    if (const std::optional<LedString>& s = a.shortString) {
        rows << CountRow(ArrayWords::tr("LEDs de la cadena corta"), s->leds);
        rows << SheetRow{ArrayWords::tr("Resistencia de la cadena corta"), PlainOhms(s->ohms),
                         QStringLiteral("Ω"), BandWords(s->ohms, c)};
        rows << RatingRow(ArrayWords::tr("Potencia nominal de la cadena corta"), *s);
        rows << NumberRow(ArrayWords::tr("Disipación máxima de la cadena corta"), s->wattsHighest,
                          Unit::Watt, AtEnd(c, true));
        rows << NumberRow(ArrayWords::tr("Corriente de la cadena corta"), s->amperes, Unit::Ampere,
                          ArrayWords::tr("por LED"));
    }
    rows << NumberRow(ArrayWords::tr("Corriente"), a.full.amperes, Unit::Ampere,
                      ArrayWords::tr("por LED"));
    rows << NumberRow(ArrayWords::tr("Corriente mínima"), a.amperesLowest, Unit::Ampere,
                      AtEnd(c, false));
    rows << NumberRow(ArrayWords::tr("Corriente máxima"), a.amperesHighest, Unit::Ampere,
                      AtEnd(c, true));
    rows << NumberRow(ArrayWords::tr("Corriente de la fuente"), a.supplyAmperes, Unit::Ampere);
    rows << NumberRow(ArrayWords::tr("Corriente máxima de la fuente"), a.supplyAmperesHighest,
                      Unit::Ampere,
                      ArrayWords::tr("con %1").arg(Text(c.supplyVoltsHigh, Unit::Volt)));
    rows << NumberRow(ArrayWords::tr("Potencia de la fuente"), a.supplyWatts, Unit::Watt);
    rows << NumberRow(ArrayWords::tr("Eficiencia"), a.efficiency * 100, Unit::Percent);
    if (a.note != Note::Ok)
        rows << WordsRow(ArrayWords::tr("Nota"), NoteSentence(a));

    // What to order.
    for (const ResistorPart& part : array_design::ResistorParts(a))
        rows << CountRow(ArrayWords::tr("Pieza: resistencia de %1, %2")
                             .arg(Text(part.ohms, Unit::Ohm), RatingLabel(part.rating)),
                         part.count, BandWords(part.ohms, c));
    rows << CountRow(ArrayWords::tr("Pieza: %1").arg(LedComponent(c, names)), c.leds);
    rows << CountRow(ArrayWords::tr("Pieza: fuente de %1").arg(SupplyVolts(c)), 1,
                     ArrayWords::tr("capaz de dar %1").arg(SupplyDemand(c, a)));
    return rows;
}

} // namespace array_window
