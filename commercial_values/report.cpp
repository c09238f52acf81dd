#include "report.h"

#include <QCoreApplication>
#include <QSettings>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

namespace commercial {

using namespace standard_values;

namespace {

// The translation context of every text here.
struct CommercialValues {
    Q_DECLARE_TR_FUNCTIONS(CommercialValues)
};

// The stored currents are milliamperes; the library works in amperes.
constexpr double kMilliampsPerAmpere = 1000;

const QString kSettingsKey = QStringLiteral("ValoresComerciales/Serie");

QString Significant(double value, int digits)
{
    char text[64];
    const auto written =
        std::to_chars(text, text + sizeof text, value, std::chars_format::general, digits);
    return QString::fromLatin1(text, int(written.ptr - text));
}

// At least `digits` significant digits, and every digit before the point: 1213, not 1.21e+03.
QString Rounded(double value, int digits)
{
    const double magnitude = std::abs(value);
    if (std::isfinite(magnitude) && magnitude >= 1)
        digits = std::clamp(int(std::floor(std::log10(magnitude))) + 1, digits, 17);
    return Significant(value, digits);
}

QString Milliamps(double amperes)
{
    return Rounded(amperes * kMilliampsPerAmpere, 4) + QStringLiteral(" mA");
}

QString Watts(double watts)
{
    return Rounded(watts, 3) + QStringLiteral(" W");
}

QString Ohms(double ohms)
{
    return QString::fromStdString(FormatOhms(ohms));
}

// A stored quantity as its result box shows it.
QString Shown(numeric::Quantity value)
{
    return QString::fromStdString(numeric::FormatSingle(value));
}

QString SeriesName(Series series)
{
    return QString::fromLatin1(Name(series).data(), int(Name(series).size()));
}

QString ToleranceText(Series series)
{
    return QStringLiteral("±") + Significant(Tolerance(series) * 100, 3) + QStringLiteral(" %");
}

QString RatingText(const Rating& rating)
{
    switch (rating.status) {
    case Rating::Status::Found:
        return QString::fromUtf8(rating.label.data(), int(rating.label.size()));
    case Rating::Status::AboveLargest:
        return CommercialValues::tr("más de 10 W");
    case Rating::Status::Invalid:
        break;
    }
    return QStringLiteral("—");
}

QString BandWords(const std::vector<Colour>& bands)
{
    QStringList words;
    for (Colour colour : bands)
        words << QCoreApplication::translate("Colours", std::string(SpanishName(colour)).c_str());
    return words.join(QStringLiteral(", "));
}

bool Finite(const Figures& f)
{
    for (double value : {f.resistorAmperes, f.ledAmperes, f.resistorWatts, f.ledWatts,
                         f.supplyWatts, f.efficiency, f.ledAmperesLowest, f.ledAmperesHighest}) {
        if (!std::isfinite(value))
            return false;
    }
    return true;
}

// Why a circuit's figures cannot be shown, or empty when they can.
QString Unusable(const Figures& figures)
{
    switch (figures.status) {
    case Figures::Status::Ok:
        return Finite(figures)
                   ? QString()
                   : CommercialValues::tr("Las cifras de este circuito no son finitas: los valores "
                                          "guardados son demasiado grandes para calcularlas.");
    case Figures::Status::NotApplicable:
        return CommercialValues::tr(
            "Las cifras no se aplican: la tensión de alimentación o la del LED es "
            "negativa, o hay menos de 1 LED.");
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

// One standard value in the circuit, with its row for the clipboard.
struct Evaluated {
    Figures figures;
    Rating rating;
};

Evaluated EvaluateValue(const Circuit& circuit, double ohms, Series series)
{
    Evaluated e;
    e.figures = Evaluate(circuit, ohms, Tolerance(series));
    e.rating = RatingFor(e.figures.resistorWatts);
    return e;
}

Card MakeCard(const QString& heading, double ohms, Series series, const Evaluated& e, bool perLed)
{
    Card card;
    card.heading = heading;
    card.ohms = ohms;
    card.series = series;
    card.bands = Bands(ohms, series);
    card.bandWords = BandWords(card.bands);
    const QString current = perLed ? CommercialValues::tr("Corriente por LED: %1")
                                   : CommercialValues::tr("Corriente: %1");
    card.figures =
        QStringList{Ohms(ohms), current.arg(Milliamps(e.figures.ledAmperes)),
                    CommercialValues::tr("Disipa: %1").arg(Watts(e.figures.resistorWatts)),
                    CommercialValues::tr("Pedir de: %1").arg(RatingText(e.rating))}
            .join(QLatin1Char('\n'));
    return card;
}

QStringList CardRow(const QString& name, const Card& card, const Evaluated& e)
{
    return {name,
            PlainOhms(card.ohms),
            Ohms(card.ohms),
            card.bandWords,
            Milliamps(e.figures.ledAmperes),
            Watts(e.figures.resistorWatts),
            RatingText(e.rating)};
}

QString PanelLine(const StoredValues& s)
{
    switch (s.kind) {
    case PanelKind::OneLed:
        return CommercialValues::tr("Panel de 1 LED: %1 V, LED de %2 V, %3 mA")
            .arg(Shown(s.supplyVolts), Shown(s.ledVolts), Shown(s.milliamps));
    case PanelKind::Series:
        return CommercialValues::tr("Panel de LEDs en serie: %1 LEDs, %2 V, %3 V en total, %4 mA")
            .arg(Shown(s.ledCount), Shown(s.supplyVolts), Shown(s.ledVolts), Shown(s.milliamps));
    case PanelKind::Parallel:
        return CommercialValues::tr(
                   "Panel de LEDs en paralelo: %1 LEDs, %2 V, LED de %3 V, %4 mA en total")
            .arg(Shown(s.ledCount), Shown(s.supplyVolts), Shown(s.ledVolts), Shown(s.milliamps));
    case PanelKind::Current:
        return CommercialValues::tr("%1 V, LED de %2 V, resistencia de %3 Ω")
            .arg(Shown(s.supplyVolts), Shown(s.ledVolts), Shown(s.ohms));
    }
    return {};
}

Circuit CircuitOf(const StoredValues& s)
{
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

// Why a resistance has no standard value, or empty when it may have one.
QString UnusableOhms(double ohms, bool entered)
{
    if (std::isnan(ohms) || std::isinf(ohms))
        return entered ? CommercialValues::tr(
                             "La resistencia ingresada no es un número finito: no hay valor "
                             "comercial para ella.")
                       : CommercialValues::tr(
                             "La resistencia calculada no es un número finito (Infinito): los "
                             "valores guardados son demasiado grandes y no hay valor comercial "
                             "para ella.");
    if (ohms == 0)
        return CommercialValues::tr(
            "La resistencia calculada es 0 Ω: la alimentación es igual a la tensión "
            "de los LEDs y no queda tensión para una resistencia.");
    if (ohms < 0)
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

QString OutOfRange(const Neighbours& found, double ohms)
{
    if (found.status == Neighbours::Status::BelowRange)
        return CommercialValues::tr(
                   "%1 está por debajo de 0.1 Ω, el menor valor normalizado: no hay valor "
                   "comercial para ella.")
            .arg(Ohms(ohms));
    if (found.status == Neighbours::Status::AboveRange)
        return CommercialValues::tr(
                   "%1 está por encima de 10 MΩ, el mayor valor normalizado: no hay valor "
                   "comercial para ella.")
            .arg(Ohms(ohms));
    if (found.status == Neighbours::Status::NotANumber)
        return CommercialValues::tr(
            "La resistencia no es un número: no hay valor comercial para ella.");
    return {};
}

void Fail(Report& report, const QString& sentence, const QString& seriesName)
{
    report.sentence = sentence;
    report.rows << QStringList{CommercialValues::tr("Nota"), sentence};
    report.summary =
        CommercialValues::tr("Comercial %1: sin valor normalizado — doble clic para más")
            .arg(seriesName);
}

// The figures shared by both kinds of panel: current range, efficiency, rating.
void Totals(Report& r, const Evaluated& e, Series series, bool perLed, bool oneLed)
{
    const Figures& f = e.figures;
    r.current = (perLed ? CommercialValues::tr("%1 por LED (de %2 a %3 con la tolerancia de %4)")
                        : CommercialValues::tr("%1 (de %2 a %3 con la tolerancia de %4)"))
                    .arg(Milliamps(f.ledAmperes), Milliamps(f.ledAmperesLowest),
                         Milliamps(f.ledAmperesHighest), ToleranceText(series));
    r.efficiency =
        (oneLed ? CommercialValues::tr("%1 (el LED toma %2 de los %3 que da la fuente)")
                : CommercialValues::tr("%1 (los LEDs toman %2 de los %3 que da la fuente)"))
            .arg(Significant(f.efficiency * 100, 3) + QStringLiteral(" %"), Watts(f.ledWatts),
                 Watts(f.supplyWatts));
    r.rows << QStringList{CommercialValues::tr("Potencia nominal"), RatingText(e.rating),
                          Watts(f.resistorWatts)};
    r.rows << QStringList{CommercialValues::tr("Corriente"), Milliamps(f.ledAmperes),
                          Milliamps(f.ledAmperesLowest), Milliamps(f.ledAmperesHighest)};
    r.rows << QStringList{CommercialValues::tr("Eficiencia"),
                          Significant(f.efficiency * 100, 3) + " %", Watts(f.ledWatts),
                          Watts(f.supplyWatts)};
}

// The standard values next to the stored resistor (`entered`: typed by the user, not
// calculated), or nothing when there are none, and then `r` holds the sentence that says why.
std::optional<Neighbours> StandardNeighbours(Report& r, const StoredValues& s, Series series,
                                             bool entered)
{
    QString why = UnusableOhms(s.ohms, entered);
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

void DescribeResistorPanel(Report& r, const StoredValues& s, Series series)
{
    const QString seriesName = SeriesName(series);
    const std::optional<Neighbours> neighbours = StandardNeighbours(r, s, series, false);
    if (!neighbours)
        return;
    const Neighbours found = *neighbours;

    const bool parallel = s.kind == PanelKind::Parallel;
    const Circuit circuit = CircuitOf(s);
    const Evaluated upper = EvaluateValue(circuit, found.upper, series);
    const Evaluated lower = EvaluateValue(circuit, found.lower, series);
    for (const Evaluated* e : {&upper, &lower}) {
        if (const QString why = Unusable(e->figures); !why.isEmpty())
            return Fail(r, why, seriesName);
    }

    r.calculatedCaption = CommercialValues::tr("Calculada");
    r.calculated = Shown(s.ohms) + QStringLiteral(" Ω");
    r.rows << QStringList{CommercialValues::tr("Calculada"), PlainOhms(s.ohms), r.calculated};
    const Card upperCard =
        MakeCard(found.exact() ? CommercialValues::tr("Normalizada · recomendada")
                               : CommercialValues::tr("Superior · recomendada"),
                 found.upper, series, upper, parallel);
    const Card lowerCard =
        MakeCard(CommercialValues::tr("Inferior"), found.lower, series, lower, parallel);
    if (!found.exact())
        r.lower = lowerCard;
    r.upper = upperCard;
    r.rows << CardRow(CommercialValues::tr("Inferior"), lowerCard, lower);
    r.rows << CardRow(CommercialValues::tr("Superior"), upperCard, upper);
    r.rows << QStringList{CommercialValues::tr("Recomendada"), PlainOhms(found.upper),
                          Ohms(found.upper), RatingText(upper.rating)};
    Totals(r, upper, series, parallel, s.kind == PanelKind::OneLed);
    r.summary = CommercialValues::tr("Comercial %1: %2 · %3 — doble clic para más")
                    .arg(seriesName, Ohms(found.upper), RatingText(upper.rating));

    if (!parallel) {
        r.note = CommercialValues::tr(
            "Se recomienda el valor superior: deja la corriente en lo pedido o por "
            "debajo.");
        return;
    }
    // One resistor per LED: each LED gets the wanted current whatever its own voltage.
    const QString caution = CommercialValues::tr(
        "Atención: los LEDs en paralelo con una sola resistencia no se reparten la "
        "corriente por igual; el de menor tensión se lleva más y puede quemarse.");
    const double perLedMilliamps = double(s.milliamps) / double(s.ledCount);
    const auto perLedOhms = numeric::Quantity((double(s.supplyVolts) - double(s.ledVolts)) *
                                              kMilliampsPerAmpere / perLedMilliamps);
    const Neighbours single = Nearest(perLedOhms, series);
    const Evaluated alone =
        EvaluateValue({double(s.supplyVolts), double(s.ledVolts), 1, 1}, single.upper, series);
    if (OutOfRange(single, perLedOhms).isEmpty() && Unusable(alone.figures).isEmpty()) {
        r.note = caution + QLatin1Char(' ') +
                 CommercialValues::tr(
                     "Más seguro: una resistencia por LED, de %1 calculados; pida %2 de %3.")
                     .arg(Shown(perLedOhms) + QStringLiteral(" Ω"), Ohms(single.upper),
                          RatingText(alone.rating));
        r.rows << QStringList{CommercialValues::tr("Por LED"), PlainOhms(perLedOhms),
                              Shown(perLedOhms) + QStringLiteral(" Ω"), Ohms(single.upper),
                              RatingText(alone.rating)};
    } else {
        r.note = caution + QLatin1Char(' ') +
                 CommercialValues::tr(
                     "Más seguro: una resistencia por LED, aunque para estos valores no hay "
                     "un valor normalizado.");
        r.rows << QStringList{CommercialValues::tr("Por LED"), PlainOhms(perLedOhms),
                              Shown(perLedOhms) + QStringLiteral(" Ω")};
    }
}

void DescribeCurrentPanel(Report& r, const StoredValues& s, Series series)
{
    const QString seriesName = SeriesName(series);
    const double ohms = s.ohms;
    const std::optional<Neighbours> neighbours = StandardNeighbours(r, s, series, true);
    if (!neighbours)
        return;
    const Neighbours found = *neighbours;

    const Circuit circuit = CircuitOf(s);
    const Evaluated entered = EvaluateValue(circuit, ohms, series);
    const Evaluated upper = EvaluateValue(circuit, found.upper, series);
    const Evaluated lower = EvaluateValue(circuit, found.lower, series);
    for (const Evaluated* e : {&entered, &upper, &lower}) {
        if (const QString why = Unusable(e->figures); !why.isEmpty())
            return Fail(r, why, seriesName);
    }

    const std::optional<Series> holding = SmallestSeriesHolding(ohms);
    const QString holder = holding ? SeriesName(*holding) : CommercialValues::tr("ninguna");
    r.calculatedCaption = CommercialValues::tr("Resistencia");
    r.calculated =
        holding ? CommercialValues::tr("%1 Ω, de la serie %2").arg(Shown(s.ohms), holder)
                : CommercialValues::tr("%1 Ω, de ninguna serie normalizada").arg(Shown(s.ohms));
    r.rows << QStringList{CommercialValues::tr("Resistencia"), PlainOhms(s.ohms),
                          Shown(s.ohms) + " Ω", holder};

    if (found.exact()) {
        r.upper = MakeCard(CommercialValues::tr("La ingresada, en %1").arg(seriesName), ohms,
                           series, entered, false);
        r.note = CommercialValues::tr("La resistencia ingresada es un valor de la serie %1.")
                     .arg(seriesName);
    } else {
        const Card lowerCard =
            MakeCard(CommercialValues::tr("Inferior"), found.lower, series, lower, false);
        const Card upperCard =
            MakeCard(CommercialValues::tr("Superior"), found.upper, series, upper, false);
        r.lower = lowerCard;
        r.upper = upperCard;
        r.rows << CardRow(CommercialValues::tr("Inferior"), lowerCard, lower);
        r.rows << CardRow(CommercialValues::tr("Superior"), upperCard, upper);
        r.note =
            CommercialValues::tr("La resistencia ingresada no es un valor de la serie %1: los más "
                                 "cercanos son %2 y %3.")
                .arg(seriesName, Ohms(found.lower), Ohms(found.upper));
    }
    Totals(r, entered, series, false, true);
    r.summary = CommercialValues::tr("Comercial %1: %2 · %3 — doble clic para más")
                    .arg(seriesName,
                         found.exact() ? Ohms(ohms)
                                       : CommercialValues::tr("%1 o %2").arg(Ohms(found.lower),
                                                                             Ohms(found.upper)),
                         RatingText(entered.rating));
}

template <class Number> QString Plain(Number value)
{
    char text[400];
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
    r.rows << QStringList{CommercialValues::tr("Serie"), seriesName, ToleranceText(series)};
    if (!stored) {
        Fail(
            r,
            CommercialValues::tr("El último cálculo de este panel no dio resultado: no hay valores "
                                 "comerciales que mostrar."),
            seriesName);
        return r;
    }
    const StoredValues& s = *stored;
    r.panel = PanelLine(s);
    const bool applicable = s.supplyVolts >= 0 && s.ledVolts >= 0 && s.ledCount >= 1 &&
                            !std::isnan(s.milliamps) && !std::isnan(s.ohms);
    if (!applicable) {
        Fail(r,
             CommercialValues::tr(
                 "Las cifras no se aplican: la tensión de alimentación o la del LED es "
                 "negativa, o hay menos de 1 LED."),
             seriesName);
        return r;
    }
    if (s.kind == PanelKind::Current)
        DescribeCurrentPanel(r, s, series);
    else
        DescribeResistorPanel(r, s, series);
    return r;
}

QString ClipboardText(const Report& report)
{
    QStringList lines;
    for (const QStringList& row : report.rows)
        lines << row.join(QLatin1Char('\t'));
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

Series RememberedSeries()
{
    const QVariant stored = QSettings().value(kSettingsKey);
    // Anything but one of the four names (another program's value, a damaged file) is
    // ignored: the default is a sensible choice, and the next change writes a good one.
    if (stored.typeId() == QMetaType::QString) {
        if (const auto series = SeriesNamed(stored.toString().toStdString()))
            return *series;
    }
    return Series::E24;
}

void RememberSeries(Series series)
{
    QSettings().setValue(kSettingsKey, SeriesName(series));
}

} // namespace commercial
