#include "words.h"

#include "numeric/readable.h"
#include "standard_values/standard_values.h"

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
using forms::SheetRow;
using numeric::Unit;
using standard_values::SharedLoad;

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

QString Count(int count)
{
    return QString::number(count);
}

// "1 LED", "5 LEDs".
QString Leds(int count)
{
    return count == 1 ? ArrayWords::tr("1 LED") : ArrayWords::tr("%1 LEDs").arg(Count(count));
}

// "100 W", the largest part people order.
QString LargestRating()
{
    return FromStd(standard_values::RatingLadder().back().label);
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

// The strings of an arrangement, each with how many of it there are.
struct Strings {
    const LedString* string;
    int count;
    bool isShort;
};
QList<Strings> StringsOf(const Arrangement& a)
{
    QList<Strings> strings{{&a.full, a.fullStrings, false}};
    if (a.shortString)
        strings.push_back({&*a.shortString, 1, true});
    return strings;
}

std::optional<SharedLoad> Shared(const Conditions& c, const LedString& s)
{
    return array_design::Sharing(c, s);
}

// The rating of one string's resistor in a word: "1/8 W", "3 × 100 W", "más de 100 W".
QString RatingWord(const Conditions& c, const LedString& s)
{
    if (s.rating)
        return FromStd(s.rating->label);
    if (const std::optional<SharedLoad> shared = Shared(c, s))
        return ArrayWords::tr("%1 × %2").arg(QString::number(shared->count), LargestRating());
    return ArrayWords::tr("más de %1").arg(LargestRating());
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
    if (a.note == Note::NoHeadroom) {
        // The strings that may stay dark: the longer ones first.
        for (const Strings& s : StringsOf(a)) {
            if (s.string->headroom)
                continue;
            return ArrayWords::tr("Atención: con la fuente en %1 y LEDs de hasta %2, una cadena de "
                                  "%3 puede necesitar %4, y la fuente no da más que eso: "
                                  "esas cadenas pueden quedar apagadas o casi.")
                .arg(Text(c.supplyVoltsLow, Unit::Volt), Text(c.ledVoltsHigh, Unit::Volt),
                     Leds(s.string->leds), Text(s.string->leds * c.ledVoltsHigh, Unit::Volt));
        }
    }
    if (a.note == Note::Dim)
        return ArrayWords::tr("Atención: en el extremo bajo la corriente cae a %1, menos de la "
                              "mitad de los %2 pedidos: con la fuente baja los LEDs lucirán "
                              "tenues.")
            .arg(Text(a.amperesLowest, Unit::Ampere), Text(c.amperes, Unit::Ampere));
    return {};
}

// How to take a load beyond the largest rating, for one string; empty within the ladder.
QString SharingWords(const Conditions& c, const Strings& s)
{
    if (s.string->rating)
        return {};
    const QString which =
        s.isShort ? ArrayWords::tr("La resistencia de la cadena corta")
                  : ArrayWords::tr("La resistencia de cada cadena de %1").arg(Leds(s.string->leds));
    const QString load = Text(s.string->wattsHighest, Unit::Watt);
    if (const std::optional<SharedLoad> shared = Shared(c, *s.string))
        return ArrayWords::tr("%1 disiparía hasta %2, más de lo que aguanta una de %3: ponga en "
                              "su lugar %4 resistencias de %3 en paralelo, de %5 cada una.")
            .arg(which, load, LargestRating(), QString::number(shared->count),
                 Text(shared->eachOhms, Unit::Ohm));
    return ArrayWords::tr("%1 disiparía hasta %2, más de lo que aguanta una de %3, y no hay "
                          "resistencias comunes para esa carga: baje la tensión o la corriente.")
        .arg(which, load, LargestRating());
}

SheetRow NumberRow(const QString& name, double value, Unit unit, const QString& details = {})
{
    const numeric::Readable figure = numeric::ReadableFigure(value, unit);
    if (!figure.finite)
        return {name, {}, {}, QString::fromStdString(figure.text)};
    return {name, QString::fromStdString(figure.text), FromStd(figure.unit), details};
}

SheetRow CountRow(const QString& name, int count, const QString& details = {})
{
    return {name, QString::number(count), {}, details};
}

SheetRow WordsRow(const QString& name, const QString& details)
{
    return {name, {}, {}, details};
}

SheetRow RatingRow(const QString& name, const Conditions& c, const LedString& s)
{
    if (s.rating)
        return NumberRow(name, s.rating->watts, Unit::Watt, FromStd(s.rating->label));
    return {name, {}, QStringLiteral("W"), RatingWord(c, s)};
}

// One resistor to order: its value, how many, the rating.
struct Component {
    double ohms;
    int count;
    const standard_values::RatingStep* rating; // null: beyond the ladder, `ratingText` says
    QString ratingText;
};

QList<Component> Resistors(const Conditions& c, const Arrangement& a)
{
    QList<Component> found;
    for (const Strings& s : StringsOf(a)) {
        if (s.string->rating)
            found.push_back({s.string->ohms, s.count, s.string->rating, {}});
        else if (const std::optional<SharedLoad> shared = Shared(c, *s.string))
            found.push_back({shared->eachOhms,
                             int(shared->count) * s.count,
                             &standard_values::RatingLadder().back(),
                             {}});
        else
            found.push_back({s.string->ohms, s.count, nullptr, RatingWord(c, *s.string)});
    }
    // One value is one component, ordered at the largest rating any of its places needs.
    QList<Component> components;
    for (const Component& component : found) {
        const auto same =
            std::find_if(components.begin(), components.end(), [&component](const Component& p) {
                return p.ohms == component.ohms && p.rating && component.rating;
            });
        if (same == components.end()) {
            components.push_back(component);
            continue;
        }
        same->count += component.count;
        if (component.rating->watts > same->rating->watts)
            same->rating = component.rating;
    }
    for (Component& component : components)
        if (component.rating)
            component.ratingText = FromStd(component.rating->label);
    return components;
}

QString LedComponent(const Conditions& c, const Names& names)
{
    const QString figures =
        ArrayWords::tr("%1, %2").arg(Text(c.ledVolts, Unit::Volt), Text(c.amperes, Unit::Ampere));
    return names.led.isEmpty() ? ArrayWords::tr("LED de %1").arg(figures)
                               : ArrayWords::tr("LED %1 (%2)").arg(names.led, figures);
}

} // namespace

QString ArrangementWords(const Arrangement& a)
{
    const QString full =
        a.fullStrings == 1
            ? ArrayWords::tr("1 cadena de %1").arg(Leds(a.ledsPerString))
            : ArrayWords::tr("%1 cadenas de %2").arg(Count(a.fullStrings), Leds(a.ledsPerString));
    if (!a.shortString)
        return full;
    return ArrayWords::tr("%1 y 1 cadena corta de %2").arg(full, Leds(a.shortString->leds));
}

QString NoteSentence(Note note)
{
    switch (note) {
    case Note::Ok:
        return {};
    case Note::Dim:
        return ArrayWords::tr("Tenue: con la fuente baja la corriente cae a menos de la mitad de "
                              "la pedida.");
    case Note::NoHeadroom:
        return ArrayWords::tr(
            "Sin margen: con la fuente baja y LEDs de tensión alta, alguna cadena "
            "puede no encender.");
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
                            .arg(Leds(a.ledsPerString), resistor, nominal)
                      : ArrayWords::tr("Cada una de las %1 cadenas de %2 lleva una resistencia de "
                                       "%3: %4.")
                            .arg(Count(a.fullStrings), Leds(a.ledsPerString), resistor, nominal));
    sentences << Ends(c, a.full);
    if (const std::optional<LedString>& s = a.shortString) {
        sentences << ArrayWords::tr("La cadena corta de %1 lleva %2: con %3 y LEDs de %4 pasan %5.")
                         .arg(Leds(s->leds), Text(s->ohms, Unit::Ohm),
                              Text(c.supplyVolts, Unit::Volt), Text(c.ledVolts, Unit::Volt),
                              Text(s->amperes, Unit::Ampere));
        sentences << Ends(c, *s);
    }
    sentences << LowEnd(c, a);
    for (const Strings& s : StringsOf(a))
        sentences << SharingWords(c, s);
    sentences.removeAll(QString());
    return sentences.join(QLatin1Char(' '));
}

QStringList ComponentList(const Conditions& c, const Arrangement& a, const Names& names)
{
    QStringList lines;
    for (const Component& component : Resistors(c, a))
        lines << ArrayWords::tr("%1 × resistencia de %2, %3 — %4")
                     .arg(Count(component.count), Text(component.ohms, Unit::Ohm),
                          component.ratingText, BandWords(component.ohms, c));
    lines << ArrayWords::tr("%1 × %2").arg(Count(c.leds), LedComponent(c, names));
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
    rows << RatingRow(ArrayWords::tr("Potencia nominal"), c, a.full);
    if (const std::optional<LedString>& s = a.shortString) {
        rows << CountRow(ArrayWords::tr("LEDs de la cadena corta"), s->leds);
        rows << SheetRow{ArrayWords::tr("Resistencia de la cadena corta"), PlainOhms(s->ohms),
                         QStringLiteral("Ω"), BandWords(s->ohms, c)};
        rows << RatingRow(ArrayWords::tr("Potencia nominal de la cadena corta"), c, *s);
        rows << NumberRow(ArrayWords::tr("Corriente de la cadena corta"), s->amperes, Unit::Ampere,
                          ArrayWords::tr("por LED"));
    }
    rows << NumberRow(ArrayWords::tr("Corriente"), a.amperes, Unit::Ampere,
                      ArrayWords::tr("por LED"));
    rows << NumberRow(ArrayWords::tr("Corriente mínima"), a.amperesLowest, Unit::Ampere,
                      AtEnd(c, false));
    rows << NumberRow(ArrayWords::tr("Corriente máxima"), a.amperesHighest, Unit::Ampere,
                      AtEnd(c, true));
    rows << NumberRow(ArrayWords::tr("Corriente de la fuente"), a.supplyAmperes, Unit::Ampere);
    rows << NumberRow(ArrayWords::tr("Potencia de la fuente"), a.supplyWatts, Unit::Watt);
    rows << NumberRow(ArrayWords::tr("Eficiencia"), a.efficiency * 100, Unit::Percent);
    if (a.note != Note::Ok)
        rows << WordsRow(ArrayWords::tr("Nota"), NoteSentence(a.note));

    // What to order.
    for (const Component& component : Resistors(c, a))
        rows << CountRow(ArrayWords::tr("Pieza: resistencia de %1, %2")
                             .arg(Text(component.ohms, Unit::Ohm), component.ratingText),
                         component.count, BandWords(component.ohms, c));
    rows << CountRow(ArrayWords::tr("Pieza: %1").arg(LedComponent(c, names)), c.leds);
    return rows;
}

} // namespace array_window
