/*
 * Turns a panel's stored values into the Report shown by the commercial values window, its
 * clipboard text and a result box tooltip summary. Describe first rejects values that do not
 * apply. It then hands entered resistances to DescribeCurrentPanel and calculated ones to
 * DescribeResistorPanel. Both find the neighbouring standard values in the series, evaluate the
 * circuit with each one, and fill cards, table rows, the calculated line, a summary and advice.
 * Whenever a check finds the figures unusable, Fail writes the reason as the sentence, a "Nota"
 * row and the summary, and the description stops there. The chosen series is kept in QSettings as
 * its name, and E24 is used when nothing readable is stored.
 */
#include "report.h"

#include "numeric/ohms_law.h"
#include "numeric/readable.h"

#include <QCoreApplication>
#include <QSettings>
#include <QStringList>

#include <charconv>
#include <cmath>
#include <optional>

namespace commercial {

using namespace standard_values;
using numeric::Unit;

namespace {

// The translation context of every text here.
struct CommercialValues {
    // Gives the struct a static tr() whose context is "CommercialValues", so every string here is
    // translated in one context without a QObject.
    Q_DECLARE_TR_FUNCTIONS(CommercialValues)
};

// RememberedSeries reads this key and RememberSeries writes it; the value is the series name as
// text.
const QString kSettingsKey = QStringLiteral("ValoresComerciales/Serie");

QString FromStd(std::string_view text)
{
    // Passes the length explicitly, because a string_view need not end in a null.
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// "100 W", the largest part people order.
QString LargestRating()
{
    // Assumes the rating ladder is not empty and ends with its largest entry.
    return FromStd(RatingLadder().back().label);
}

// A figure as the window writes it: "19.61 mA", "4.7 kΩ", "Infinito".
QString Text(double value, Unit unit)
{
    return QString::fromStdString(numeric::FormatReadable(value, unit));
}

double Amperes(numeric::Quantity milliamps)
{
    // Both operands are converted to double before dividing. With 1000 milliamperes per ampere,
    // 19.61 becomes 0.01961.
    return double(milliamps) / double(kMilliamperesPerAmpere);
}

// A stored quantity exactly as its result box shows it.
QString Shown(numeric::Quantity value)
{
    return QString::fromStdString(numeric::FormatSingle(value));
}

// A resistance the main window showed: rounded as a person writes it, and beside it the
// result box's exact text wherever the two differ: "500 Ω", "1.02 kΩ (1020)",
// "≈ 166.7 Ω (166.66667)".
QString Exactly(numeric::Quantity ohms)
{
    const numeric::Readable rounded = numeric::ReadableFigure(ohms, Unit::Ohm);
    const QString text = QString::fromStdString(rounded.withUnit());
    const QString exact = Shown(ohms);
    // Non-finite values, and values whose rounded text already equals the box's text (such as
    // "500"), get no bracket.
    if (!rounded.finite || rounded.text == exact.toStdString())
        return text;
    // Equal as the stored single: 0.15 is not "about" the single nearest to 0.15.
    const bool same = static_cast<numeric::Quantity>(rounded.rounded) == ohms;
    const QString approximately = same ? QString() : QStringLiteral("≈ ");
    return approximately + text + QStringLiteral(" (") + exact + QLatin1Char(')');
}

QString SeriesName(Series series)
{
    return FromStd(Name(series));
}

QString ToleranceText(Series series)
{
    // Tolerance is a fraction, so it is scaled to percent: 0.05 becomes "±5 %".
    return QStringLiteral("±") + Text(Tolerance(series) * 100, Unit::Percent);
}

QString RatingText(const Rating& rating)
{
    switch (rating.status) {
    case Rating::Status::Found:
        return FromStd(rating.label);
    case Rating::Status::AboveLargest:
        return CommercialValues::tr("más de %1 (ver consejo)").arg(LargestRating());
    case Rating::Status::Invalid:
        break;
    }
    // Invalid and any status outside the switch show a dash.
    return QStringLiteral("—");
}

QString BandWords(const std::vector<Colour>& bands)
{
    QStringList words;
    for (Colour colour : bands)
        words << QCoreApplication::translate("Colours", std::string(SpanishName(colour)).c_str());
    return words.join(QStringLiteral(", "));
}

Row NumberRow(const QString& name, double value, Unit unit, const QString& details = {})
{
    const numeric::Readable figure = numeric::ReadableFigure(value, unit);
    // A non-finite figure leaves the number and unit empty and puts its readable text (such as
    // "Infinito") where the details were, dropping the passed details.
    if (!figure.finite)
        return {name, {}, {}, QString::fromStdString(figure.text)};
    return {name, QString::fromStdString(figure.text), FromStd(figure.unit), details};
}

// A resistance as the plain number of ohms; a stored single keeps its own shortest digits.
template <class Ohms> Row OhmsRow(const QString& name, Ohms ohms, const QString& details)
{
    if (!std::isfinite(ohms))
        return {name, {}, QStringLiteral("Ω"), Text(ohms, Unit::Ohm)};
    return {name, PlainOhms(ohms), QStringLiteral("Ω"), details};
}

Row WordsRow(const QString& name, const QString& details)
{
    return {name, {}, {}, details};
}

Row RatingRow(const QString& name, const Rating& rating)
{
    // Only a found rating has a wattage to show as a number; other statuses keep the W unit column
    // and explain themselves in the details.
    if (rating.status == Rating::Status::Found)
        return NumberRow(name, rating.watts, Unit::Watt, RatingText(rating));
    return {name, {}, QStringLiteral("W"), RatingText(rating)};
}

bool Finite(const Figures& f)
{
    // A single NaN or infinity among these eight figures makes the whole circuit unusable.
    for (double value : {f.resistorAmperes, f.ledAmperes, f.resistorWatts, f.ledWatts,
                         f.supplyWatts, f.efficiency, f.ledAmperesLowest, f.ledAmperesHighest}) {
        if (!std::isfinite(value))
            return false;
    }
    return true;
}

// Negative voltages, fewer than one LED, or a value that is not a number: the circuit has no
// figures at all.
QString NotApplicable()
{
    return CommercialValues::tr(
        "Las cifras no se aplican: la tensión de alimentación o la del LED es "
        "negativa, o hay menos de 1 LED.");
}

bool Applicable(const StoredValues& s)
{
    // NaN voltages or LED counts fail the comparisons, and NaN current or resistance is tested
    // directly. Infinite values and negative resistances pass here and are reported later by
    // UnusableOhms and UnusableVoltages.
    return s.supplyVolts >= 0 && s.ledVolts >= 0 && s.ledCount >= 1 && !std::isnan(s.milliamps) &&
           !std::isnan(s.ohms);
}

// Why a circuit's figures cannot be shown, or empty when they can.
QString Unusable(const Figures& figures)
{
    switch (figures.status) {
    case Figures::Status::Ok:
        // Even an Ok status is unusable when some figure overflowed to infinity or NaN.
        return Finite(figures)
                   ? QString()
                   : CommercialValues::tr("Las cifras de este circuito no son finitas: los valores "
                                          "guardados son demasiado grandes para calcularlas.");
    case Figures::Status::NotApplicable:
        return NotApplicable();
    case Figures::Status::NoHeadroom:
        return CommercialValues::tr(
            "La alimentación no supera la tensión de los LEDs: no circula corriente "
            "y no hay resistencia que elegir.");
    case Figures::Status::InvalidResistance:
        return CommercialValues::tr(
            "La resistencia no es un valor positivo y finito: no hay cifras que "
            "mostrar.");
    }
    return {};
}

// One standard value in the circuit.
Figures EvaluateValue(const Circuit& circuit, double ohms, Series series)
{
    // Passing the series tolerance lets Evaluate work out the lowest and highest currents and the
    // highest dissipation.
    return Evaluate(circuit, ohms, Tolerance(series));
}

// The card shows the most the resistor dissipates, at the low end of its tolerance: the
// figure its rating is chosen for, so the two lines agree.
Card MakeCard(const QString& heading, double ohms, Series series, const Figures& f, bool perLed)
{
    Card card;
    card.heading = heading;
    card.ohms = ohms;
    card.bands = Bands(ohms, series);
    card.bandWords = BandWords(card.bands);
    const QString current = perLed ? CommercialValues::tr("Corriente por LED: %1")
                                   : CommercialValues::tr("Corriente: %1");
    // Four lines joined by newlines: the value, the current, the highest dissipation, and the
    // rating to order.
    card.figures =
        QStringList{Text(ohms, Unit::Ohm), current.arg(Text(f.ledAmperes, Unit::Ampere)),
                    CommercialValues::tr("Disipa: hasta %1")
                        .arg(Text(f.resistorLoad.wattsHighest, Unit::Watt)),
                    CommercialValues::tr("Pedir de: %1").arg(RatingText(f.resistorLoad.rating))}
            .join(QLatin1Char('\n'));
    return card;
}

// "con la tolerancia de ±5 %": what a figure at an end of the tolerance says of itself.
QString WithTolerance(Series series)
{
    return CommercialValues::tr("con la tolerancia de %1").arg(ToleranceText(series));
}

// A card that is not the one the totals describe: its value and bands, then what it does.
void CardRows(Report& r, const QString& name, const Card& card, const Figures& f, Series series)
{
    // The value row carries the colour bands as details, followed by that card's current, maximum
    // dissipation and rating.
    r.rows << OhmsRow(name, card.ohms, card.bandWords);
    r.rows << NumberRow(CommercialValues::tr("%1: corriente").arg(name), f.ledAmperes,
                        Unit::Ampere);
    r.rows << NumberRow(CommercialValues::tr("%1: disipación máxima").arg(name),
                        f.resistorLoad.wattsHighest, Unit::Watt, WithTolerance(series));
    r.rows << RatingRow(CommercialValues::tr("%1: potencia nominal").arg(name),
                        f.resistorLoad.rating);
}

QString PanelLine(const StoredValues& s)
{
    const QString supply = Text(s.supplyVolts, Unit::Volt);
    const QString led = Text(s.ledVolts, Unit::Volt);
    const QString current = Text(Amperes(s.milliamps), Unit::Ampere);
    // For the series kind, ledVolts is the string's total, hence "en total". For the parallel
    // kind, the current is the total over all LEDs. The current kind shows the entered resistance
    // instead of a current.
    switch (s.kind) {
    case PanelKind::OneLed:
        return CommercialValues::tr("Panel de 1 LED: %1, LED de %2, %3").arg(supply, led, current);
    case PanelKind::Series:
        return CommercialValues::tr("Panel de LEDs en serie: %1 LEDs, %2, %3 en total, %4")
            .arg(Shown(s.ledCount), supply, led, current);
    case PanelKind::Parallel:
        return CommercialValues::tr("Panel de LEDs en paralelo: %1 LEDs, %2, LED de %3, %4 en total")
            .arg(Shown(s.ledCount), supply, led, current);
    case PanelKind::Current:
        return CommercialValues::tr("%1, LED de %2, resistencia de %3")
            .arg(supply, led, Text(s.ohms, Unit::Ohm));
    }
    return {};
}

Circuit CircuitOf(const StoredValues& s)
{
    // Starts as a single LED, one in series and one in parallel. A series string of 3 LEDs storing
    // 9 V becomes 3 V per LED with ledsInSeries 3, while the parallel kind only sets its count.
    Circuit circuit{double(s.supplyVolts), double(s.ledVolts), 1, 1};
    if (s.kind == PanelKind::Series) {
        // The panel stores the string's total voltage; the library wants one LED's.
        circuit.ledVolts = double(s.ledVolts) / double(s.ledCount);
        circuit.ledsInSeries = s.ledCount;
    } else if (s.kind == PanelKind::Parallel) {
        circuit.ledsInParallel = s.ledCount;
    }
    return circuit;
}

// Why the calculation gave 0 Ω. The supply equal to the LEDs' voltage leaves nothing for a
// resistor; otherwise the divisor was so large that the quotient came out as 0: an LED count
// beyond the single range (Infinito), or a current so large that the resistor underflowed.
QString ZeroOhms(const StoredValues& s)
{
    // Checked first: only the parallel calculation divides by the LED count, so an infinite count
    // gives 0 Ω even when the voltages differ.
    if (s.kind == PanelKind::Parallel && std::isinf(s.ledCount))
        return CommercialValues::tr(
            "La resistencia calculada es 0 Ω porque el número de LEDs es demasiado grande "
            "(Infinito): no hay valor comercial para ella.");
    if (s.supplyVolts == s.ledVolts)
        return CommercialValues::tr(
            "La resistencia calculada es 0 Ω: la alimentación es igual a la tensión "
            "de los LEDs y no queda tensión para una resistencia.");
    return CommercialValues::tr(
        "La resistencia calculada es 0 Ω porque la corriente pedida es demasiado grande: no "
        "hay valor comercial para ella.");
}

// Why a resistance has no standard value, or empty when it may have one.
QString UnusableOhms(const StoredValues& s)
{
    // The wording depends on whether the user typed the resistance (current kind) or the panel
    // calculated it. The checks run in order: infinite, zero, negative. NaN never reaches here
    // because Applicable rejects it.
    const bool entered = s.kind == PanelKind::Current;
    if (std::isinf(s.ohms))
        return entered ? CommercialValues::tr(
                             "La resistencia ingresada no es un número finito: no hay valor "
                             "comercial para ella.")
                       : CommercialValues::tr(
                             "La resistencia calculada no es un número finito (Infinito): los "
                             "valores guardados son demasiado grandes y no hay valor comercial "
                             "para ella.");
    if (s.ohms == 0)
        return ZeroOhms(s);
    if (s.ohms < 0)
        return entered ? CommercialValues::tr(
                             "La resistencia ingresada es negativa: no existe un valor "
                             "comercial así.")
                       : CommercialValues::tr(
                             "La resistencia calculada es negativa (la corriente pedida es "
                             "negativa): no existe un valor comercial así.");
    return {};
}

// A supply or LED voltage too large to work with (an entry beyond the single range).
QString UnusableVoltages(const StoredValues& s)
{
    if (std::isfinite(s.supplyVolts) && std::isfinite(s.ledVolts))
        return {};
    return CommercialValues::tr(
        "Las cifras de este circuito no son finitas: la tensión guardada es "
        "demasiado grande (Infinito) para calcularlas.");
}

QString OutOfRange(const Neighbours& found, numeric::Quantity ohms)
{
    // Any other status means the value lies within the normalised range, and the result is empty.
    if (found.status == Neighbours::Status::BelowRange)
        return CommercialValues::tr(
                   "%1 está por debajo de 0.1 Ω, el menor valor normalizado: no hay valor "
                   "comercial para ella.")
            .arg(Exactly(ohms));
    if (found.status == Neighbours::Status::AboveRange)
        return CommercialValues::tr(
                   "%1 está por encima de 10 MΩ, el mayor valor normalizado: no hay valor "
                   "comercial para ella.")
            .arg(Exactly(ohms));
    if (found.status == Neighbours::Status::NotANumber)
        return CommercialValues::tr(
            "La resistencia no es un número: no hay valor comercial para ella.");
    return {};
}

void Fail(Report& report, const QString& sentence, const QString& seriesName)
{
    // Rows added before the failure, such as Panel and Serie, stay in front of the note. The note
    // field stays empty, so Describe adds no Consejo row.
    report.sentence = sentence;
    report.rows << WordsRow(CommercialValues::tr("Nota"), sentence);
    report.summary =
        CommercialValues::tr("Comercial %1: sin valor normalizado — doble clic para más")
            .arg(seriesName);
}

// What the recommended (or entered) resistor does: its dissipation and rating, the current
// over the tolerance, the efficiency.
void Totals(Report& r, const Figures& f, Series series, bool perLed, bool oneLed)
{
    const QString tolerance = ToleranceText(series);
    // Every figure comes from the one Figures passed in. The recommended or entered value
    // describes the totals, and the other cards only get their own rows.
    r.current = (perLed ? CommercialValues::tr("%1 por LED (de %2 a %3 con la tolerancia de %4)")
                        : CommercialValues::tr("%1 (de %2 a %3 con la tolerancia de %4)"))
                    .arg(Text(f.ledAmperes, Unit::Ampere), Text(f.ledAmperesLowest, Unit::Ampere),
                         Text(f.ledAmperesHighest, Unit::Ampere), tolerance);
    r.efficiency =
        (oneLed ? CommercialValues::tr("%1 (el LED toma %2 de los %3 que da la fuente)")
                : CommercialValues::tr("%1 (los LEDs toman %2 de los %3 que da la fuente)"))
            .arg(Text(f.efficiency * 100, Unit::Percent), Text(f.ledWatts, Unit::Watt),
                 Text(f.supplyWatts, Unit::Watt));

    const QString each = perLed ? CommercialValues::tr("por LED") : QString();
    const QString withTolerance = WithTolerance(series);
    // Joins with "; " only when both parts are present. Per LED this gives "por LED; con la
    // tolerancia de ±5 %"; otherwise only the tolerance text remains.
    const auto joined = [](const QString& a, const QString& b) {
        return a.isEmpty() || b.isEmpty() ? a + b : a + QStringLiteral("; ") + b;
    };
    r.rows << NumberRow(CommercialValues::tr("Disipación máxima"), f.resistorLoad.wattsHighest,
                        Unit::Watt, withTolerance);
    r.rows << RatingRow(CommercialValues::tr("Potencia nominal"), f.resistorLoad.rating);
    r.rows << NumberRow(CommercialValues::tr("Corriente"), f.ledAmperes, Unit::Ampere, each);
    r.rows << NumberRow(CommercialValues::tr("Corriente mínima"), f.ledAmperesLowest,
                        Unit::Ampere, joined(each, withTolerance));
    r.rows << NumberRow(CommercialValues::tr("Corriente máxima"), f.ledAmperesHighest,
                        Unit::Ampere, joined(each, withTolerance));
    // Efficiency is a fraction and is scaled to percent.
    r.rows << NumberRow(CommercialValues::tr("Eficiencia"), f.efficiency * 100, Unit::Percent);
    r.rows << NumberRow(oneLed ? CommercialValues::tr("Potencia del LED")
                               : CommercialValues::tr("Potencia de los LEDs"),
                        f.ledWatts, Unit::Watt);
    r.rows << NumberRow(CommercialValues::tr("Potencia de la fuente"), f.supplyWatts, Unit::Watt);
}

// Beyond the largest rating the load is shared among several of the largest parts, in
// parallel; empty within the ladder, or when no standard value will do.
std::optional<SharedLoad> Sharing(double ohms, const Figures& f, Series series)
{
    // Returns empty in two cases: within the ladder, or when ShareLoad finds no sharing.
    // SharedLoadAdvice checks the status first to tell these apart.
    if (f.resistorLoad.rating.status != Rating::Status::AboveLargest)
        return std::nullopt;
    return ShareLoad(ohms, f.resistorLoad.wattsHighest, series);
}

// How the load beyond the largest rating is shared, in the rows and in words; empty within
// the ladder.
QString SharedLoadAdvice(Report& r, double ohms, const Figures& f, Series series)
{
    if (f.resistorLoad.rating.status != Rating::Status::AboveLargest)
        return {};
    const std::optional<SharedLoad> shared = Sharing(ohms, f, series);
    // Reaching here means the load is above the ladder and ShareLoad had no answer, so the advice
    // is to lower the voltage or the current.
    if (!shared)
        return CommercialValues::tr(
            "Más de %1: no hay resistencias comunes para esa carga; baje la tensión o la "
            "corriente.")
            .arg(LargestRating());
    // The count and each part's value, with its bands, are added as rows after the totals.
    r.rows << Row{CommercialValues::tr("Reparto"), QString::number(shared->count), {},
                  CommercialValues::tr("resistencias de %1 en paralelo").arg(LargestRating())};
    r.rows << OhmsRow(CommercialValues::tr("Reparto: cada una"), shared->eachOhms,
                      BandWords(Bands(shared->eachOhms, series)));
    return CommercialValues::tr("Más de %1: reparta la carga entre %2 resistencias de %1 en "
                                "paralelo, de %3 cada una, en lugar de una de %4.")
        .arg(LargestRating(), QString::number(shared->count), Text(shared->eachOhms, Unit::Ohm),
             Text(ohms, Unit::Ohm));
}

// What to order, in a few words: "510 Ω · 1/2 W", or the shared parts beyond the ladder.
QString OrderText(double ohms, const Figures& f, Series series)
{
    // Uses the same Sharing call as SharedLoadAdvice, so the summary and the advice never disagree
    // about sharing.
    if (const std::optional<SharedLoad> shared = Sharing(ohms, f, series))
        return CommercialValues::tr("%1 × %2 de %3 en paralelo")
            .arg(QString::number(shared->count), Text(shared->eachOhms, Unit::Ohm),
                 LargestRating());
    return Text(ohms, Unit::Ohm) + QStringLiteral(" · ") + RatingText(f.resistorLoad.rating);
}

QString Joined(const QString& first, const QString& second)
{
    // Joins with a space, and returns the other part alone when either is empty.
    return first.isEmpty() || second.isEmpty() ? first + second
                                               : first + QLatin1Char(' ') + second;
}

// The standard values next to the stored resistor, or nothing when there are none, and then
// `r` holds the sentence that says why.
std::optional<Neighbours> StandardNeighbours(Report& r, const StoredValues& s, Series series)
{
    // Checks run in order: the resistance itself, then the voltages, then whether Nearest placed
    // it in range. The first reason found is reported through Fail, which leaves r filled.
    QString why = UnusableOhms(s);
    if (why.isEmpty())
        why = UnusableVoltages(s);
    const Neighbours found = Nearest(s.ohms, series);
    if (why.isEmpty())
        why = OutOfRange(found, s.ohms);
    if (!why.isEmpty()) {
        Fail(r, why, SeriesName(series));
        return std::nullopt;
    }
    return found;
}

// The parallel panel's caution, and one resistor per LED instead.
QString PerLedAdvice(Report& r, const StoredValues& s, Series series)
{
    const QString caution = CommercialValues::tr(
        "Atención: los LEDs en paralelo con una sola resistencia no se reparten la "
        "corriente por igual; el de menor tensión se lleva más y puede quemarse.");
    // One resistor per LED: each LED gets the wanted current whatever its own voltage.
    const double perLedMilliamps = double(s.milliamps) / double(s.ledCount);
    const auto perLedOhms = numeric::Quantity((double(s.supplyVolts) - double(s.ledVolts)) *
                                              double(kMilliamperesPerAmpere) / perLedMilliamps);
    const Neighbours single = Nearest(perLedOhms, series);
    // The upper neighbour is evaluated as a lone LED with its own resistor, so its rating fits one
    // branch.
    const Figures alone =
        EvaluateValue({double(s.supplyVolts), double(s.ledVolts), 1, 1}, single.upper, series);
    r.rows << OhmsRow(CommercialValues::tr("Por LED"), perLedOhms,
                      CommercialValues::tr("calculada"));
    // If the per-LED value is outside the range or its figures are unusable, only the caution and
    // a line without a value are returned. The "Por LED" row is still added.
    if (OutOfRange(single, perLedOhms).isEmpty() && Unusable(alone).isEmpty()) {
        r.rows << OhmsRow(CommercialValues::tr("Por LED: recomendada"), single.upper,
                          BandWords(Bands(single.upper, series)));
        r.rows << RatingRow(CommercialValues::tr("Por LED: potencia nominal"),
                            alone.resistorLoad.rating);
        return caution + QLatin1Char(' ') +
               CommercialValues::tr(
                   "Más seguro: una resistencia por LED, de %1 calculados; pida %2 de %3.")
                   .arg(Exactly(perLedOhms), Text(single.upper, Unit::Ohm),
                        RatingText(alone.resistorLoad.rating));
    }
    return caution + QLatin1Char(' ') +
           CommercialValues::tr(
               "Más seguro: una resistencia por LED, aunque para estos valores no hay "
               "un valor normalizado.");
}

void DescribeResistorPanel(Report& r, const StoredValues& s, Series series)
{
    const QString seriesName = SeriesName(series);
    const std::optional<Neighbours> neighbours = StandardNeighbours(r, s, series);
    if (!neighbours)
        return;
    const Neighbours found = *neighbours;

    // For parallel panels, currents are shown per LED on the cards and in the totals.
    const bool parallel = s.kind == PanelKind::Parallel;
    const Circuit circuit = CircuitOf(s);
    const Figures upper = EvaluateValue(circuit, found.upper, series);
    const Figures lower = EvaluateValue(circuit, found.lower, series);
    // Both neighbours must give usable figures, even though only the upper one is recommended.
    for (const Figures* f : {&upper, &lower}) {
        if (const QString why = Unusable(*f); !why.isEmpty())
            return Fail(r, why, seriesName);
    }

    r.calculatedCaption = CommercialValues::tr("Calculada");
    r.calculated = Exactly(s.ohms);
    r.rows << OhmsRow(CommercialValues::tr("Calculada"), s.ohms, r.calculated);
    QString advice;
    // exact() means both neighbours are the calculated value, so a single card is shown.
    if (found.exact()) {
        // One card: the calculated value is itself standard.
        const Card card = MakeCard(CommercialValues::tr("Normalizada · recomendada"), found.upper,
                                   series, upper, parallel);
        r.cards = {card};
        r.rows << OhmsRow(CommercialValues::tr("Recomendada"), card.ohms, card.bandWords);
        advice = CommercialValues::tr("El valor calculado es un valor de la serie %1: pida ese "
                                      "mismo, y la corriente queda en lo pedido.")
                     .arg(seriesName);
    } else {
        const Card lowerCard =
            MakeCard(CommercialValues::tr("Inferior"), found.lower, series, lower, parallel);
        const Card upperCard = MakeCard(CommercialValues::tr("Superior · recomendada"),
                                        found.upper, series, upper, parallel);
        r.cards = {lowerCard, upperCard};
        CardRows(r, CommercialValues::tr("Inferior"), lowerCard, lower, series);
        r.rows << OhmsRow(CommercialValues::tr("Superior"), upperCard.ohms, upperCard.bandWords);
        r.rows << OhmsRow(CommercialValues::tr("Recomendada"), upperCard.ohms,
                          CommercialValues::tr("Superior"));
        // The larger neighbour gives the current requested or less, which is why the upper one is
        // the recommendation.
        advice = CommercialValues::tr("Se recomienda el valor superior: deja la corriente en lo "
                                      "pedido o por debajo.");
    }
    // The totals, the sharing advice and the summary all describe the upper value.
    Totals(r, upper, series, parallel, s.kind == PanelKind::OneLed);
    const QString shared = SharedLoadAdvice(r, found.upper, upper, series);
    r.summary = CommercialValues::tr("Comercial %1: %2 — doble clic para más")
                    .arg(seriesName, OrderText(found.upper, upper, series));
    // For parallel panels the per-LED advice replaces advice. It is called last, so its rows come
    // after the totals and sharing rows.
    r.note = Joined(parallel ? PerLedAdvice(r, s, series) : advice, shared);
}

void DescribeCurrentPanel(Report& r, const StoredValues& s, Series series)
{
    const QString seriesName = SeriesName(series);
    const double ohms = s.ohms;
    const std::optional<Neighbours> neighbours = StandardNeighbours(r, s, series);
    if (!neighbours)
        return;
    const Neighbours found = *neighbours;

    const Circuit circuit = CircuitOf(s);
    const Figures entered = EvaluateValue(circuit, ohms, series);
    const Figures upper = EvaluateValue(circuit, found.upper, series);
    const Figures lower = EvaluateValue(circuit, found.lower, series);
    // The entered value and both neighbours must all give usable figures.
    for (const Figures* f : {&entered, &upper, &lower}) {
        if (const QString why = Unusable(*f); !why.isEmpty())
            return Fail(r, why, seriesName);
    }

    const std::optional<Series> holding = SmallestSeriesHolding(ohms);
    const QString holder = holding ? SeriesName(*holding) : CommercialValues::tr("ninguna");
    r.calculatedCaption = CommercialValues::tr("Resistencia");
    // The calculated line names the series that SmallestSeriesHolding returns, or says that no
    // series holds the value.
    r.calculated =
        holding ? CommercialValues::tr("%1, de la serie %2").arg(Exactly(s.ohms), holder)
                : CommercialValues::tr("%1, de ninguna serie normalizada").arg(Exactly(s.ohms));

    if (found.exact()) {
        // When exact, the card is built from the entered resistance itself and its figures.
        const Card card = MakeCard(CommercialValues::tr("La ingresada, en %1").arg(seriesName),
                                   ohms, series, entered, false);
        r.cards = {card};
        r.rows << OhmsRow(CommercialValues::tr("Resistencia"), s.ohms,
                          holder + QStringLiteral("; ") + card.bandWords);
        r.note = CommercialValues::tr("La resistencia ingresada es un valor de la serie %1.")
                     .arg(seriesName);
    } else {
        r.rows << OhmsRow(CommercialValues::tr("Resistencia"), s.ohms, holder);
        const Card lowerCard =
            MakeCard(CommercialValues::tr("Inferior"), found.lower, series, lower, false);
        const Card upperCard =
            MakeCard(CommercialValues::tr("Superior"), found.upper, series, upper, false);
        r.cards = {lowerCard, upperCard};
        CardRows(r, CommercialValues::tr("Inferior"), lowerCard, lower, series);
        CardRows(r, CommercialValues::tr("Superior"), upperCard, upper, series);
        r.note =
            CommercialValues::tr("La resistencia ingresada no es un valor de la serie %1: los más "
                                 "cercanos son %2 y %3.")
                .arg(seriesName, Text(found.lower, Unit::Ohm), Text(found.upper, Unit::Ohm));
    }
    // The totals describe the entered resistor, never a neighbour. The current is never per LED,
    // and a single LED is assumed.
    Totals(r, entered, series, false, true);
    r.note = Joined(r.note, SharedLoadAdvice(r, ohms, entered, series));
    // The summary offers one value when exact, otherwise "lower o upper", always with the entered
    // resistor's rating.
    r.summary =
        CommercialValues::tr("Comercial %1: %2 · %3 — doble clic para más")
            .arg(seriesName,
                 found.exact() ? Text(ohms, Unit::Ohm)
                               : CommercialValues::tr("%1 o %2").arg(Text(found.lower, Unit::Ohm),
                                                                     Text(found.upper, Unit::Ohm)),
                 RatingText(entered.resistorLoad.rating));
}

template <class Number> QString Plain(Number value)
{
    char text[400];
    // Fixed notation without a precision writes the shortest digits that read back as the same
    // number: 1020.0 becomes "1020". The largest double needs about 310 characters, which fits in
    // 400. Non-finite values are filtered out by OhmsRow before reaching here.
    const auto written = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed);
    return QString::fromLatin1(text, int(written.ptr - text));
}

} // namespace

QString PlainOhms(double ohms)
{
    return Plain(ohms);
}

QString PlainOhms(float ohms)
{
    return Plain(ohms);
}

Report Describe(const std::optional<StoredValues>& stored, Series series)
{
    Report r;
    const QString seriesName = SeriesName(series);
    // The Panel row exists only when there are stored values. The Serie row is always added, even
    // for a failure.
    if (stored) {
        r.panel = PanelLine(*stored);
        r.rows << WordsRow(CommercialValues::tr("Panel"), r.panel);
    }
    r.rows << Row{CommercialValues::tr("Serie"), seriesName, {}, ToleranceText(series)};
    if (!stored) {
        Fail(
            r,
            CommercialValues::tr("El último cálculo de este panel no dio resultado: no hay valores "
                                 "comerciales que mostrar."),
            seriesName);
        return r;
    }
    const StoredValues& s = *stored;
    // Negative voltages, fewer than one LED, or NaN stop here before any standard value is looked
    // up.
    if (!Applicable(s)) {
        Fail(r, NotApplicable(), seriesName);
        return r;
    }
    if (s.kind == PanelKind::Current)
        DescribeCurrentPanel(r, s, series);
    else
        DescribeResistorPanel(r, s, series);
    // Advice is added as the last row, after everything the describers added.
    if (!r.note.isEmpty())
        r.rows << WordsRow(CommercialValues::tr("Consejo"), r.note);
    return r;
}

QString ClipboardText(const Report& report)
{
    return forms::SheetText(report.rows);
}

Series RememberedSeries()
{
    // QSettings() takes its organisation and application from the application object, so this
    // depends on those being set first.
    const QVariant stored = QSettings().value(kSettingsKey);
    // Anything but one of the four names (another program's value, a damaged file) is
    // ignored: the default is a sensible choice, and the next change writes a good one.
    if (stored.typeId() == QMetaType::QString) {
        if (const auto series = SeriesNamed(stored.toString().toStdString()))
            return *series;
    }
    // E24 is used when the key is missing or unreadable.
    return Series::E24;
}

void RememberSeries(Series series)
{
    // Writes the same name that SeriesNamed in RememberedSeries reads back.
    QSettings().setValue(kSettingsKey, SeriesName(series));
}

} // namespace commercial
