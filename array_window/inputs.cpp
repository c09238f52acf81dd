#include "inputs.h"

#include "array_report/texts.h"
#include "numeric/numeric.h"
#include "numeric/readable.h"

#include <QCoreApplication>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <variant>

namespace array_window {

using array_design::Request;
using array_design::Status;
using array_design::VoltRange;
using array_report::Quoted;

namespace {

// The translation context of every text here.
struct ArrayInputs {
    // Gives ArrayInputs a static tr, so the free functions below can translate texts without a
    // QObject.
    Q_DECLARE_TR_FUNCTIONS(ArrayInputs)
};

// Boxes that may stay empty, standing for another box's value.
bool MayBeEmpty(Box box)
{
    // The four boxes left out (Leds, Supply, LedVolts, Milliamps) must hold a number, so Read
    // hands their empty text to ReadBox, which reports it; a Box value listed nowhere also falls
    // through to false.
    switch (box) {
    case Box::SupplyLow:
    case Box::SupplyHigh:
    case Box::LedLow:
    case Box::LedHigh:
    case Box::MaxMilliamps:
    case Box::SupplyLimit:
    case Box::Capacity:
    case Box::InternalOhms:
        return true;
    case Box::Leds:
    case Box::Supply:
    case Box::LedVolts:
    case Box::Milliamps:
        break;
    }
    return false;
}

// A figure in a sentence: "12 V", "20 mA".
QString Figure(double value, numeric::Unit unit)
{
    return QString::fromStdString(numeric::FormatReadable(value, unit));
}

// Builds a Problem tied to a box; the faults that concern the whole request (NotFinite, TooSmall)
// are built with no box instead.
Problem At(Box box, const QString& sentence)
{
    return {box, sentence};
}

// A box's number, or what is wrong with its text, the box named by its caption.
using BoxValue = std::variant<double, QString>;
// The checks run in order and the first failing one gives the message: blank or whitespace-only
// text, text ConvertNumber rejects (quoted back to the user), a value that is not finite, then one
// IsTooSmall flags. Only a finite number that passes all four is returned.
BoxValue ReadBox(const QString& text, const QString& caption)
{
    if (text.trimmed().isEmpty())
        return ArrayInputs::tr("%1: escriba un número.").arg(caption);
    const numeric::NumberText number = numeric::ConvertNumber(text.toStdString());
    if (!number.ok)
        return ArrayInputs::tr("%1: %2 no es un número; escriba cifras, como 12 o 2.5.")
            .arg(caption, Quoted(text));
    if (!std::isfinite(number.value))
        return ArrayInputs::tr("%1: el número es demasiado grande.").arg(caption);
    if (array_design::IsTooSmall(number.value))
        return ArrayInputs::tr("%1: el número es tan pequeño que se leería como 0.").arg(caption);
    return number.value;
}

} // namespace

// The six supply-side boxes, limit, capacity and internal resistance among them, give true; the
// six LED-side boxes give false.
bool IsSupplyBox(Box box)
{
    switch (box) {
    case Box::Supply:
    case Box::SupplyLow:
    case Box::SupplyHigh:
    case Box::SupplyLimit:
    case Box::Capacity:
    case Box::InternalOhms:
        return true;
    case Box::Leds:
    case Box::LedVolts:
    case Box::LedLow:
    case Box::LedHigh:
    case Box::Milliamps:
    case Box::MaxMilliamps:
        break;
    }
    return false;
}

// The caption also starts every message ReadBox writes for the box, so it names the box in the
// sentence the user sees.
QString Caption(Box box)
{
    switch (box) {
    case Box::Leds:
        return ArrayInputs::tr("Número de LEDs");
    case Box::Supply:
        return ArrayInputs::tr("Tensión nominal de la fuente");
    case Box::SupplyLow:
        return ArrayInputs::tr("Tensión mínima de la fuente");
    case Box::SupplyHigh:
        return ArrayInputs::tr("Tensión máxima de la fuente");
    case Box::LedVolts:
        return ArrayInputs::tr("Tensión típica del LED");
    case Box::LedLow:
        return ArrayInputs::tr("Tensión mínima del LED");
    case Box::LedHigh:
        return ArrayInputs::tr("Tensión máxima del LED");
    case Box::Milliamps:
        return ArrayInputs::tr("Corriente del LED");
    case Box::MaxMilliamps:
        return ArrayInputs::tr("Corriente máxima del LED");
    case Box::SupplyLimit:
        return ArrayInputs::tr("Límite de corriente de la fuente");
    case Box::Capacity:
        return ArrayInputs::tr("Capacidad de la batería");
    case Box::InternalOhms:
        return ArrayInputs::tr("Resistencia interna de la fuente");
    }
    // Reached only for a value outside the listed enumerators.
    return {};
}

namespace {

using BoxValues = std::array<std::optional<double>, kAllBoxes.size()>;

// Each box read that still holds the text its preset wrote takes the preset's own figure.
void TakePresetFigures(const Texts& texts, const FilledBy& filledBy, BoxValues& values)
{
    // A value is replaced only when the box parsed, the preset has a figure for it, and its text
    // equals what the preset's filler writes. A box shows its figure rounded by BoxNumber, so
    // reading it back gives the rounded number; this puts back the preset's unrounded one, and any
    // edit to the text keeps what was typed.
    const auto take = [&texts, &values](const Texts& filled, Box box, std::optional<double> exact) {
        std::optional<double>& value = values[std::size_t(box)];
        if (exact && value && texts[box] == filled[box])
            value = *exact;
    };
    // The supply preset is re-filled into a copy of the texts with the nominal as typed, so a
    // regulated supply's range ends are compared against those worked out from that same nominal.
    if (const array_design::SupplyPreset* preset =
            array_design::SupplyPresetNamed(filledBy.supply.toStdString())) {
        Texts filled = texts;
        FillSupply(filled, *preset, texts[Box::Supply]);
        // The regulated supply's nominal is the one typed, its range worked out from it.
        const array_design::Supply supply =
            array_design::SupplyOf(*preset, values[std::size_t(Box::Supply)].value_or(0));
        const array_design::SupplyLimits& limits = preset->limits;
        take(filled, Box::Supply, supply.volts);
        take(filled, Box::SupplyLow, supply.range.low);
        take(filled, Box::SupplyHigh, supply.range.high);
        take(filled, Box::SupplyLimit, limits.milliamps);
        take(filled, Box::Capacity, limits.capacityMilliampHours);
        take(filled, Box::InternalOhms, limits.internalOhms);
    }
    if (const array_design::LedPreset* preset =
            array_design::LedPresetNamed(filledBy.led.toStdString())) {
        // The LED preset writes no text that depends on other boxes, so a plain refill of a copy
        // is enough to compare against.
        Texts filled = texts;
        FillLed(filled, *preset);
        take(filled, Box::LedVolts, preset->volts);
        take(filled, Box::LedLow, preset->range.low);
        take(filled, Box::LedHigh, preset->range.high);
        take(filled, Box::Milliamps, preset->milliamps);
        take(filled, Box::MaxMilliamps, preset->maxMilliamps);
    }
}

} // namespace

Reading Read(const Texts& texts, array_design::Series series, const QString& supplyPreset,
             const FilledBy& filledBy, std::optional<Box> typedIn)
{
    // values holds the number of each box that parsed; unread marks boxes whose text was refused.
    // An empty box that may stay empty is in neither, and later code treats the two cases
    // differently.
    Reading reading;
    BoxValues values;
    std::array<bool, kAllBoxes.size()> unread{};
    for (Box box : kAllBoxes) {
        const QString& text = texts[box];
        // An allowed empty box stays nullopt and raises no problem; the request later gives it its
        // own meaning (the nominal for a range end, no limit, 0 Ω).
        if (text.trimmed().isEmpty() && MayBeEmpty(box))
            continue;
        const BoxValue number = ReadBox(text, Caption(box));
        if (const QString* problem = std::get_if<QString>(&number)) {
            reading.problems.push_back(At(box, *problem));
            unread[std::size_t(box)] = true;
        } else {
            values[std::size_t(box)] = std::get<double>(number);
        }
    }

    // Done before the request is built, so the design works on the presets' exact figures and not
    // on rounded readings of them.
    TakePresetFigures(texts, filledBy, values);
    const auto value = [&values](Box box) { return values[std::size_t(box)]; };
    const auto isUnread = [&unread](Box box) { return unread[std::size_t(box)]; };
    // An empty end of a range stands for the nominal value at that end; a nominal that is no
    // number leaves its range out here (rangeOfItsOwn judges its ends).
    const auto range = [&value](Box nominal, Box low, Box high) -> std::optional<VoltRange> {
        // No range when the nominal is missing, or when both ends are empty. A single empty end
        // takes the nominal: Supply 12, SupplyLow 10, SupplyHigh empty gives {10, 12}.
        if (!value(nominal) || (!value(low) && !value(high)))
            return std::nullopt;
        return VoltRange{value(low).value_or(*value(nominal)),
                         value(high).value_or(*value(nominal))};
    };
    // A box that holds no number stands in with a value the design takes, so that the other
    // boxes are judged: 1 LED, a nominal of 1 V, a current of 1 mA with no maximum of its own
    // (a maximum is judged against the current alone), no limit, capacity or resistance.
    Request request;
    request.leds = value(Box::Leds).value_or(1);
    request.supplyVolts = value(Box::Supply).value_or(1);
    request.supplyRange = range(Box::Supply, Box::SupplyLow, Box::SupplyHigh);
    request.ledVolts = value(Box::LedVolts).value_or(1);
    request.ledRange = range(Box::LedVolts, Box::LedLow, Box::LedHigh);
    request.wantedMilliamps = value(Box::Milliamps).value_or(1);
    request.maxMilliamps = isUnread(Box::Milliamps) ? std::nullopt : value(Box::MaxMilliamps);
    request.series = series;
    request.supplyLimitMilliamps = value(Box::SupplyLimit);
    request.capacityMilliampHours = value(Box::Capacity);
    request.internalOhms = value(Box::InternalOhms).value_or(0);
    // The low-power limit comes from the selected supply preset's name, not from filledBy, and has
    // no box of its own.
    if (const array_design::SupplyPreset* preset =
            array_design::SupplyPresetNamed(supplyPreset.toStdString()))
        request.lowPowerMilliamps = preset->limits.lowPowerMilliamps;
    // The LEDs' thermal figures: their preset's while its voltage fills the box, else those
    // assumed for the voltage typed, as the command line takes them.
    const array_design::LedPreset* ledPreset =
        array_design::LedPresetNamed(filledBy.led.toStdString());
    // The LED preset's thermal figures are kept only while the LedVolts box holds exactly what
    // FillLed writes; otherwise AssumedHeat gets nullptr and works only from the voltage.
    if (ledPreset) {
        Texts filled = texts;
        FillLed(filled, *ledPreset);
        if (texts[Box::LedVolts] != filled[Box::LedVolts])
            ledPreset = nullptr;
    }
    request.ledHeat = array_design::AssumedHeat(ledPreset, request.ledVolts);

    // The ends of a range whose nominal is no number, judged by themselves: a low end not above
    // 0, or ends the wrong way round, worded as for a nominal that lies within them.
    const auto rangeOfItsOwn = [&](Box nominal, Box low, Box high, Status notPositive,
                                   Status reversed, bool supply) {
        // Runs only when the nominal box was refused and a low end is a number, the case where
        // range above gave nullopt. The copy gets a nominal of 1 and the typed ends, with the high
        // end defaulting to the low. For example, Supply "abc" with SupplyLow 0 gives notPositive,
        // and SupplyLow 14 with SupplyHigh 10 gives reversed; ends that pass yield Ok, which
        // Worded turns into nothing.
        if (!isUnread(nominal) || !value(low))
            return;
        Request ends = request;
        const VoltRange typed{*value(low), value(high).value_or(*value(low))};
        (supply ? ends.supplyVolts : ends.ledVolts) = 1;
        (supply ? ends.supplyRange : ends.ledRange) = typed;
        const Status status = !(typed.low > 0)         ? notPositive
                              : typed.high < typed.low ? reversed
                                                       : Status::Ok;
        if (std::optional<Problem> refused = Worded(status, ends, typedIn))
            reading.refused.push_back(*refused);
    };
    rangeOfItsOwn(Box::Supply, Box::SupplyLow, Box::SupplyHigh, Status::SupplyNotPositive,
                  Status::SupplyRangeReversed, true);
    rangeOfItsOwn(Box::LedVolts, Box::LedLow, Box::LedHigh, Status::LedVoltsNotPositive,
                  Status::LedRangeReversed, false);

    // The design names the first fault it meets; each one found is put aside for a value the
    // design takes, and the next is sought, so that every box at fault is named. A value at
    // fault is not judged against the others (a maximum against a current that is none).
    Request probe = request;
    // Each pass replaces one fault, so at most one pass per box plus one is needed; the bound also
    // ends the loop if a replacement failed to clear its fault.
    for (std::size_t faults = 0; faults <= kAllBoxes.size(); ++faults) {
        const Status status = array_design::Checked(probe);
        // Ok and well-formed outcomes such as SupplyTooLow end the search; only malformed values
        // are reported as box faults here.
        if (!array_design::IsMalformed(status))
            break;
        const std::optional<Problem> refused = Worded(status, probe, typedIn);
        if (refused)
            reading.refused.push_back(*refused);
        // A fault with no box (NotFinite, TooSmall) has no value to replace, so the search stops
        // there, as it does when Worded gives no words.
        if (!refused || !refused->box)
            break;
        // Both ranges are taken before probe is changed, because the replacements below are built
        // from the ends as they stood.
        const VoltRange supply = array_design::SupplyRangeOf(probe);
        const VoltRange led = array_design::LedRangeOf(probe);
        switch (status) {
        case Status::LedCountNotWhole:
        case Status::LedCountOutOfRange:
            probe.leds = 1;
            break;
        case Status::SupplyNotPositive:
            if (!(probe.supplyVolts > 0)) {
                probe.supplyVolts = 1;
                probe.supplyRange.reset();
            } else {
                probe.supplyRange = VoltRange{probe.supplyVolts, supply.high};
            }
            break;
        case Status::SupplyRangeReversed:
            probe.supplyRange.reset();
            break;
        case Status::SupplyRangeWrong:
            // The nominal lies outside its range. The end on the right side of the nominal is kept
            // and the other is moved to it: range {10, 11} with nominal 12 becomes {10, 12}, and
            // range {13, 14} becomes {12, 14}.
            probe.supplyRange = supply.low <= probe.supplyVolts
                                    ? VoltRange{supply.low, probe.supplyVolts}
                                    : VoltRange{probe.supplyVolts, supply.high};
            break;
        case Status::LedVoltsNotPositive:
            if (!(probe.ledVolts > 0)) {
                probe.ledVolts = 1;
                probe.ledRange.reset();
            } else {
                // Same rule as the supply case above: a low end not above 0 is raised to the
                // typical voltage.
                probe.ledRange = VoltRange{probe.ledVolts, led.high};
            }
            break;
        case Status::LedRangeReversed:
            probe.ledRange.reset();
            break;
        case Status::LedRangeWrong:
            // Same rule as SupplyRangeWrong: range {2.5, 2.8} with a typical 3.0 becomes {2.5,
            // 3.0}.
            probe.ledRange = led.low <= probe.ledVolts ? VoltRange{led.low, probe.ledVolts}
                                                       : VoltRange{probe.ledVolts, led.high};
            break;
        case Status::CurrentNotPositive:
            probe.wantedMilliamps = 1;
            probe.maxMilliamps.reset();
            break;
        case Status::MaxCurrentBelowWanted:
            probe.maxMilliamps.reset();
            break;
        case Status::SupplyLimitNotPositive:
            // The low-power limit is dropped with the supply limit, so nothing is judged against a
            // limit that was refused.
            probe.supplyLimitMilliamps.reset();
            probe.lowPowerMilliamps.reset();
            break;
        case Status::CapacityNotPositive:
            probe.capacityMilliampHours.reset();
            break;
        case Status::InternalOhmsNegative:
            probe.internalOhms = 0;
            break;
        // Never met: the ambient, the LEDs' heat and the PWM are read and refused in boxes of
        // their own before they reach the request.
        case Status::AmbientWrong:
        case Status::LedHeatWrong:
        case Status::DutyWrong:
        case Status::Ok:
        case Status::NotFinite:
        case Status::TooSmall:
        case Status::SupplyTooLow:
        case Status::NoStandardResistor:
        case Status::FiguresOutOfRange:
            break;
        }
    }
    // The request is set only when every box parsed; faults found by the design go to refused and
    // still leave the request set, so callers check both lists.
    if (reading.problems.empty())
        reading.request = request;
    return reading;
}

// Works out the ranges and the box at fault (FieldAtFault, using the box being typed in) once,
// then picks the sentence for the status; statuses worded elsewhere, or not at all, give nullopt.
std::optional<Problem> Worded(Status status, const Request& r, std::optional<Box> typedIn)
{
    using numeric::Unit;
    const VoltRange supply = array_design::SupplyRangeOf(r);
    const VoltRange led = array_design::LedRangeOf(r);
    const std::optional<Box> box = array_report::FieldAtFault(status, r, typedIn);
    switch (status) {
    // The ambient, the LEDs' heat and the PWM are refused in boxes of their own (see Read).
    case Status::AmbientWrong:
    case Status::LedHeatWrong:
    case Status::DutyWrong:
    case Status::Ok:
        return std::nullopt;
    // Neither fault names a box, which is also what makes Read's search stop at them.
    case Status::NotFinite:
        return Problem{std::nullopt,
                       ArrayInputs::tr("Algún número es demasiado grande para calcular con él.")};
    case Status::TooSmall:
        return Problem{std::nullopt, ArrayInputs::tr("Algún número es tan pequeño que se leería "
                                                     "como 0.")};
    case Status::LedCountNotWhole:
    case Status::LedCountOutOfRange:
        return At(*box, ArrayInputs::tr("El número de LEDs debe ser entero, de 1 a %1.")
                            .arg(array_design::kMostLeds));
    case Status::SupplyNotPositive:
        // The same status covers the nominal and the low end of the supply; the box FieldAtFault
        // names chooses the sentence.
        return At(*box,
                  *box == Box::Supply
                      ? ArrayInputs::tr("La tensión nominal de la fuente debe ser mayor que 0 V.")
                      : ArrayInputs::tr("La tensión mínima de la fuente debe ser mayor que 0 V."));
    case Status::SupplyRangeReversed:
        return At(*box, ArrayInputs::tr("La tensión mínima de la fuente (%1) es mayor "
                                        "que la máxima (%2): están al revés.")
                            .arg(Figure(supply.low, Unit::Volt), Figure(supply.high, Unit::Volt)));
    case Status::SupplyRangeWrong:
        // The sentence names the box at fault and quotes the nominal it is measured against.
        return At(*box, (*box == Box::SupplyLow
                             ? ArrayInputs::tr("La tensión mínima de la fuente no puede pasar de "
                                               "la nominal (%1).")
                             : ArrayInputs::tr("La tensión máxima de la fuente no puede ser "
                                               "menor que la nominal (%1)."))
                            .arg(Figure(r.supplyVolts, Unit::Volt)));
    case Status::LedVoltsNotPositive:
        return At(*box, *box == Box::LedVolts
                            ? ArrayInputs::tr("La tensión típica del LED debe ser mayor que 0 V.")
                            : ArrayInputs::tr("La tensión mínima del LED debe ser mayor que 0 V."));
    case Status::LedRangeReversed:
        return At(*box, ArrayInputs::tr("La tensión mínima del LED (%1) es mayor que la "
                                        "máxima (%2): están al revés.")
                            .arg(Figure(led.low, Unit::Volt), Figure(led.high, Unit::Volt)));
    case Status::LedRangeWrong:
        return At(*box, (*box == Box::LedLow ? ArrayInputs::tr("La tensión mínima del LED no "
                                                               "puede pasar de la típica (%1).")
                                             : ArrayInputs::tr("La tensión máxima del LED no "
                                                               "puede ser menor que la típica "
                                                               "(%1)."))
                            .arg(Figure(r.ledVolts, Unit::Volt)));
    case Status::CurrentNotPositive:
        return At(*box, ArrayInputs::tr("La corriente del LED debe ser mayor que 0 mA."));
    case Status::MaxCurrentBelowWanted:
        if (*box == Box::Milliamps)
            return At(*box, ArrayInputs::tr("La corriente del LED no puede pasar de la "
                                            "corriente máxima del LED (%1).")
                                .arg(Figure(array_design::MaxMilliampsOf(r) / 1000, Unit::Ampere)));
        return At(*box, ArrayInputs::tr("La corriente máxima del LED no puede ser menor que la "
                                        "corriente pedida (%1).")
                            .arg(Figure(r.wantedMilliamps / 1000, Unit::Ampere)));
    case Status::SupplyLimitNotPositive:
        // The low-power limit has no box: only a known supply's, which is sound, reaches it.
        return At(*box, ArrayInputs::tr("El límite de corriente de la fuente debe ser "
                                        "mayor que 0 mA; vacío, no tiene límite."));
    case Status::CapacityNotPositive:
        return At(*box, ArrayInputs::tr("La capacidad de la batería debe ser mayor que "
                                        "0 mAh; vacía, no es una batería."));
    case Status::InternalOhmsNegative:
        return At(*box,
                  ArrayInputs::tr("La resistencia interna de la fuente no puede ser negativa."));
    case Status::SupplyTooLow:
    case Status::NoStandardResistor:
    case Status::FiguresOutOfRange:
        // Well formed: the words for these are the ones the command line shares.
        return std::nullopt;
    }
    return std::nullopt;
}

// Every box figure is first rounded as ReadableFigure rounds a volt figure, whatever its unit,
// then written in the shortest form to_chars gives (12.0 as "12", 2.5 as "2.5"). The output must
// be the same for the same figure each time, because Read and TakePresetFigures compare box texts
// with it.
QString BoxNumber(double value)
{
    const double rounded = numeric::ReadableFigure(value, numeric::Unit::Volt).rounded;
    char text[64];
    const auto written = std::to_chars(text, text + sizeof text, rounded);
    return QString::fromLatin1(text, qsizetype(written.ptr - text));
}

void FillSupply(Texts& texts, const array_design::SupplyPreset& preset, const QString& nominalText)
{
    // The limits come first; the rest depends on whether the preset is fixed or regulated.
    FillLimits(texts, preset);
    double nominal = 0;
    if (!preset.fixed) {
        // The regulated supply's range follows the nominal typed while that is a voltage the
        // range can follow: a number above 0 whose range ends are numbers too. Anything else
        // leaves the range boxes empty, standing for the nominal, so that only the nominal's
        // box is marked and no range of a voltage typed on the way (the 1e40 of 1e400) is left
        // behind.
        const numeric::NumberText typed = numeric::ConvertNumber(nominalText.toStdString());
        const array_design::Supply regulated = array_design::RegulatedSupply(typed.value);
        // A regulated supply's nominal box keeps the text exactly as typed, even when that text is
        // not a usable number.
        texts[Box::Supply] = nominalText;
        if (!typed.ok || !(typed.value > 0) || array_design::IsTooSmall(typed.value) ||
            !std::isfinite(regulated.range.high)) {
            texts[Box::SupplyLow].clear();
            texts[Box::SupplyHigh].clear();
            return;
        }
        // Only a nominal that passed every check above reaches SupplyOf; a fixed preset passes 0.
        nominal = typed.value;
    }
    const array_design::Supply supply = array_design::SupplyOf(preset, nominal);
    // A fixed preset writes its own voltage into the nominal box; a regulated one leaves the typed
    // text in place.
    texts[Box::Supply] = preset.fixed ? BoxNumber(supply.volts) : nominalText;
    texts[Box::SupplyLow] = BoxNumber(supply.range.low);
    texts[Box::SupplyHigh] = BoxNumber(supply.range.high);
}

void FillLimits(Texts& texts, const array_design::SupplyPreset& preset)
{
    const array_design::SupplyLimits& limits = preset.limits;
    // A limit the preset lacks leaves its box empty, which Read reads as no limit.
    const auto text = [](std::optional<double> value) {
        return value ? BoxNumber(*value) : QString();
    };
    texts[Box::SupplyLimit] = text(limits.milliamps);
    texts[Box::Capacity] = text(limits.capacityMilliampHours);
    // An internal resistance of 0 or less is written as an empty box, which Read takes as 0 Ω.
    texts[Box::InternalOhms] =
        text(limits.internalOhms > 0 ? std::optional(limits.internalOhms) : std::nullopt);
}

// Every LED box is overwritten, so Read and TakePresetFigures can tell the boxes still hold the
// preset by comparing them with a fresh fill.
void FillLed(Texts& texts, const array_design::LedPreset& preset)
{
    texts[Box::LedVolts] = BoxNumber(preset.volts);
    texts[Box::LedLow] = BoxNumber(preset.range.low);
    texts[Box::LedHigh] = BoxNumber(preset.range.high);
    texts[Box::Milliamps] = BoxNumber(preset.milliamps);
    texts[Box::MaxMilliamps] = BoxNumber(preset.maxMilliamps);
}

// One temperature when both ends match, else LOW:HIGH, the form ReadDriver splits on ':'. {-20,
// 70} becomes "-20:70" and {25, 25} becomes "25".
QString AmbientText(const led_heat::AmbientRange& range)
{
    if (range.low == range.high)
        return BoxNumber(range.low);
    return BoxNumber(range.low) + QLatin1Char(':') + BoxNumber(range.high);
}

QString ProposedAmbientText(const array_design::SupplyPreset* preset)
{
    return AmbientText(array_design::AmbientProposed(preset));
}

// As in Caption(Box), this text starts each ReadBox message for the driver box.
QString Caption(DriverBox box)
{
    switch (box) {
    case DriverBox::CcrTolerance:
        return ArrayInputs::tr("Tolerancia del regulador propio");
    case DriverBox::CcrVoltsMin:
        return ArrayInputs::tr("Tensión mínima del regulador propio");
    case DriverBox::CcrVoltsMax:
        return ArrayInputs::tr("Tensión máxima del regulador propio");
    case DriverBox::CcrWatts:
        return ArrayInputs::tr("Potencia máxima del regulador propio");
    case DriverBox::Ambient:
        return ArrayInputs::tr("Temperatura ambiente");
    }
    return {};
}

DriverReading ReadDriver(const QString& name, const DriverTexts& texts,
                         std::optional<DriverBox> typedIn)
{
    DriverReading reading;
    // Only the custom regulator reads the four CCR boxes; any other name is handed to ChoosePreset
    // as it stands.
    const bool custom = name == QLatin1String(array_design::kCustomCcrName.data(),
                                              qsizetype(array_design::kCustomCcrName.size()));
    std::array<std::optional<double>, kDriverBoxes.size()> values{};
    // The ambient: one temperature, or a range LOW:HIGH.
    const QStringList ends = texts[DriverBox::Ambient].split(QLatin1Char(':'));
    std::optional<led_heat::AmbientRange> ambientRange;
    // Three or more parts, such as "1:2:3", are refused whole; an empty box is a single empty
    // part, which ReadBox refuses.
    if (ends.size() > 2) {
        reading.problems.push_back(
            {DriverBox::Ambient, ArrayInputs::tr("%1: escriba una temperatura, o dos como -20:70.")
                                     .arg(Caption(DriverBox::Ambient))});
    } else {
        std::vector<double> read;
        for (const QString& end : ends) {
            const BoxValue number = ReadBox(end, Caption(DriverBox::Ambient));
            if (const QString* problem = std::get_if<QString>(&number)) {
                reading.problems.push_back({DriverBox::Ambient, *problem});
                // The first part that fails gives the only message, so one box never gets two
                // messages from a single reading.
                break;
            }
            read.push_back(std::get<double>(number));
        }
        // A range exists only when every part parsed; a single temperature becomes a range whose
        // ends are equal.
        if (read.size() == std::size_t(ends.size()))
            ambientRange = led_heat::AmbientRange{read.front(), read.back()};
    }
    if (ambientRange && led_heat::Checked(*ambientRange) == led_heat::AmbientStatus::Reversed) {
        reading.problems.push_back(
            {DriverBox::Ambient, ArrayInputs::tr("La temperatura ambiente más baja pasa de la más "
                                                 "alta.")});
        ambientRange.reset();
    }
    // The drivers check one temperature: the low end where it leaves their range, so that the
    // box is named, else the high end, where their heat is checked.
    if (ambientRange)
        values[std::size_t(DriverBox::Ambient)] =
            led_heat::Checked({ambientRange->low, ambientRange->low}) == led_heat::AmbientStatus::Ok
                ? ambientRange->high
                : ambientRange->low;
    for (DriverBox box : kDriverBoxes) {
        // The CCR boxes are skipped for preset drivers, so their text is never judged there.
        if (box == DriverBox::Ambient || !custom)
            continue;
        const BoxValue number = ReadBox(texts[box], Caption(box));
        if (const QString* problem = std::get_if<QString>(&number))
            reading.problems.push_back({box, *problem});
        else
            values[std::size_t(box)] = std::get<double>(number);
    }
    const auto value = [&values](DriverBox box) { return values[std::size_t(box)]; };
    // A box that holds no number stands in with a value the driver takes, so that the others
    // are judged; the CCR's voltages are judged against each other only while both are numbers.
    const std::optional<double> least = value(DriverBox::CcrVoltsMin);
    const std::optional<double> most = value(DriverBox::CcrVoltsMax);
    array_design::CustomCcr ccr{value(DriverBox::CcrTolerance).value_or(0), least.value_or(0),
                                most.value_or(std::max(least.value_or(0), 0.0) + 1),
                                value(DriverBox::CcrWatts).value_or(1)};
    if (!least)
        ccr.voltsMax = 1;
    // A refused ambient is judged as the lowest ambient the driver takes, so the other boxes are
    // still checked.
    double ambient = value(DriverBox::Ambient).value_or(array_design::kLowestAmbientCelsius);
    // The driver names the first fault it meets; each one found is put aside for a value the
    // driver takes, and the next is sought, so that every box at fault is named.
    using array_design::DriverStatus;
    for (std::size_t faults = 0; faults <= kDriverBoxes.size(); ++faults) {
        const array_design::DriverChoice choice =
            custom ? array_design::ChooseCustomCcr(ccr, ambient)
                   : array_design::ChoosePreset(name.toStdString(), ambient);
        bool more = true;
        switch (choice.status) {
        case DriverStatus::Ok:
            // Problems are empty only when the ambient parsed and was not reversed, so
            // ambientRange holds a value here.
            if (reading.problems.empty()) {
                reading.choice = choice;
                reading.ambient = *ambientRange;
            }
            more = false;
            break;
        // Neither status can be tied to a box, so the search ends with no message.
        case DriverStatus::UnknownDriver:
        case DriverStatus::NotFinite: // the boxes refuse what is not finite
            more = false;
            break;
        case DriverStatus::ToleranceWrong:
            reading.problems.push_back(
                {DriverBox::CcrTolerance,
                 ArrayInputs::tr("La tolerancia del regulador propio debe estar entre 0 y %1 %.")
                     .arg(array_report::kMostCcrTolerancePercent)});
            ccr.tolerancePercent = 0;
            break;
        case DriverStatus::CcrVoltsWrong:
            // A negative least is named first; otherwise the box being typed in takes the message,
            // and the most is named when neither holds.
            if (ccr.voltsMin < 0)
                reading.problems.push_back(
                    {DriverBox::CcrVoltsMin, ArrayInputs::tr("La tensión mínima del regulador "
                                                             "propio no puede ser negativa.")});
            else if (typedIn == DriverBox::CcrVoltsMin)
                reading.problems.push_back(
                    {DriverBox::CcrVoltsMin,
                     ArrayInputs::tr(
                         "La tensión mínima del regulador propio debe ser menor que la máxima "
                         "(%1).")
                         .arg(Figure(ccr.voltsMax, numeric::Unit::Volt))});
            else
                reading.problems.push_back(
                    {DriverBox::CcrVoltsMax,
                     ArrayInputs::tr(
                         "La tensión máxima del regulador propio debe ser mayor que la mínima "
                         "(%1).")
                         .arg(Figure(ccr.voltsMin, numeric::Unit::Volt))});
            // A least voltage below 0 is not judged against the most.
            ccr.voltsMin = 0;
            ccr.voltsMax = 1;
            break;
        case DriverStatus::CcrWattsWrong:
            reading.problems.push_back(
                {DriverBox::CcrWatts,
                 ArrayInputs::tr("La potencia máxima del regulador propio debe ser mayor "
                                 "que 0 W.")});
            ccr.watts = 1;
            break;
        case DriverStatus::AmbientOutOfRange:
            reading.problems.push_back(
                {DriverBox::Ambient, ArrayInputs::tr("La temperatura ambiente debe estar entre %1 "
                                                     "y %2 °C.")
                                         .arg(array_design::kLowestAmbientCelsius)
                                         .arg(array_design::kHighestAmbientCelsius)});
            // The ambient box is named once; the lowest allowed value then lets the search go on
            // to the other faults.
            ambient = array_design::kLowestAmbientCelsius;
            break;
        }
        if (!more)
            break;
    }
    return reading;
}

// Writes each figure as BoxNumber writes it, so ReadHeatPart can tell untouched boxes by comparing
// texts.
HeatTexts HeatTextsOf(const led_heat::ThermalFigures& figures)
{
    HeatTexts texts;
    texts[HeatBox::MillivoltsPerCelsius] = BoxNumber(figures.millivoltsPerCelsius);
    texts[HeatBox::CelsiusPerWatt] = BoxNumber(figures.celsiusPerWatt);
    texts[HeatBox::MaxJunction] = BoxNumber(figures.maxJunctionCelsius);
    texts[HeatBox::Knee] = BoxNumber(figures.derating.kneeCelsius);
    texts[HeatBox::Zero] = BoxNumber(figures.derating.zeroCelsius);
    return texts;
}

QString Caption(HeatBox box)
{
    switch (box) {
    case HeatBox::MillivoltsPerCelsius:
        return ArrayInputs::tr("Coeficiente de tensión del LED");
    case HeatBox::CelsiusPerWatt:
        return ArrayInputs::tr("Resistencia térmica del LED");
    case HeatBox::MaxJunction:
        return ArrayInputs::tr("Temperatura máxima de la unión");
    case HeatBox::Knee:
        return ArrayInputs::tr("Codo de la reducción de corriente");
    case HeatBox::Zero:
        return ArrayInputs::tr("Temperatura de corriente nula");
    }
    return {};
}

HeatReading ReadHeat(const HeatTexts& texts)
{
    HeatReading reading;
    std::array<double, kHeatBoxes.size()> values{};
    // None of the five boxes may be empty; each refused box gets its own message.
    for (HeatBox box : kHeatBoxes) {
        const BoxValue number = ReadBox(texts[box], Caption(box));
        if (const QString* problem = std::get_if<QString>(&number))
            reading.problems.push_back({box, *problem});
        else
            values[std::size_t(box)] = std::get<double>(number);
    }
    // The figures are judged together only when all five are numbers, so no check runs against a
    // number that was never typed.
    if (!reading.problems.empty())
        return reading;
    const led_heat::ThermalFigures figures{
        {},
        values[std::size_t(HeatBox::MillivoltsPerCelsius)],
        values[std::size_t(HeatBox::CelsiusPerWatt)],
        values[std::size_t(HeatBox::MaxJunction)],
        {values[std::size_t(HeatBox::Knee)], values[std::size_t(HeatBox::Zero)]}};
    const led_heat::FiguresStatus status = led_heat::Checked(figures);
    const QString fault = array_report::LedHeatFaultWords(status);
    // A negative thermal resistance names its own box; every other fault in the figures is put on
    // the Knee box.
    if (status == led_heat::FiguresStatus::Ok)
        reading.figures = figures;
    else
        //: %1 what is wrong with the figures: "la resistencia térmica es negativa".
        reading.problems.push_back({status == led_heat::FiguresStatus::ResistanceNegative
                                        ? HeatBox::CelsiusPerWatt
                                        : HeatBox::Knee,
                                    ArrayInputs::tr("Temperatura de los LED: %1.").arg(fault)});
    return reading;
}

QString Caption(PwmBox box)
{
    switch (box) {
    case PwmBox::Duty:
        return ArrayInputs::tr("Ciclo del PWM");
    case PwmBox::Hertz:
        return ArrayInputs::tr("Frecuencia del PWM");
    }
    return {};
}

PwmReading ReadPwm(const QString& dutyText, const QString& hertzText)
{
    PwmReading reading;
    // Both boxes empty means no PWM and no problem; one empty box alone is refused by ReadBox.
    if (dutyText.trimmed().isEmpty() && hertzText.trimmed().isEmpty())
        return reading;
    std::array<double, kPwmBoxes.size()> values{};
    const std::array<QString, kPwmBoxes.size()> texts{dutyText, hertzText};
    for (PwmBox box : kPwmBoxes) {
        const BoxValue number = ReadBox(texts[std::size_t(box)], Caption(box));
        if (const QString* problem = std::get_if<QString>(&number))
            reading.problems.push_back({box, *problem});
        else
            values[std::size_t(box)] = std::get<double>(number);
    }
    // The pair is judged only when both boxes parsed.
    if (!reading.problems.empty())
        return reading;
    const flicker::Pwm pwm{values[std::size_t(PwmBox::Duty)], values[std::size_t(PwmBox::Hertz)]};
    switch (flicker::Checked(pwm)) {
    case flicker::PwmStatus::Ok:
        reading.pwm = pwm;
        break;
    case flicker::PwmStatus::DutyOutOfRange:
        reading.problems.push_back(
            {PwmBox::Duty, ArrayInputs::tr("El ciclo del PWM debe pasar de 0 % y llegar como "
                                           "mucho a 100 %.")});
        break;
    case flicker::PwmStatus::FrequencyNotPositive:
        reading.problems.push_back(
            {PwmBox::Hertz, ArrayInputs::tr("La frecuencia del PWM debe ser mayor que 0 Hz.")});
        break;
    case flicker::PwmStatus::NotANumber:
    case flicker::PwmStatus::NotFinite:
        break; // ReadBox refused them
    }
    return reading;
}

HeatPartReading ReadHeatPart(const HeatPartTexts& texts, const led_heat::ThermalFigures& assumed)
{
    // The reading starts from the assumed figures, so a closed part, or untouched heat boxes, give
    // exactly those figures.
    HeatPartReading reading{assumed, std::nullopt, {}, {}};
    if (!texts.open)
        return reading;
    // The heat boxes are read only when their text differs from what HeatTextsOf writes for the
    // assumed figures; otherwise the exact figures stay in place of rounded readings.
    if (texts.heat != HeatTextsOf(assumed)) {
        HeatReading heat = ReadHeat(texts.heat);
        reading.heatProblems = std::move(heat.problems);
        // Figures that fail leave the assumed ones in heat, next to the problems that name them.
        if (heat.figures)
            reading.heat = *heat.figures;
    }
    // The PWM boxes are read whenever the part is open, whatever the heat boxes hold.
    PwmReading pwm = ReadPwm(texts.duty, texts.hertz);
    reading.pwmProblems = std::move(pwm.problems);
    reading.pwm = pwm.pwm;
    return reading;
}

} // namespace array_window
