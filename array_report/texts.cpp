#include "texts.h"

#include "array_supplies/presets.h"
#include "flicker/flicker.h"
#include "flicker/pin_pwm.h"
#include "numeric/readable.h"
#include "standard_values/standard_values.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <numeric>
#include <span>

namespace array_report {

namespace {

// The translation context of these texts.
struct ArrayTexts {
    Q_DECLARE_TR_FUNCTIONS(ArrayTexts)
};

// A quoted text is cut here, as the family's messages quote what was typed.
constexpr qsizetype kQuotedCharacters = 40;

QString Readable(double value, numeric::Unit unit)
{
    return QString::fromStdString(numeric::FormatReadable(value, unit));
}

QString FromStd(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The full strings' figure, then the short string's after a comma when there is one.
template <typename Figure>
QString BothStrings(const array_design::Arrangement& arrangement, Figure figure)
{
    QString text = figure(arrangement.full);
    if (arrangement.shortString)
        text += QStringLiteral(", ") + figure(*arrangement.shortString);
    return text;
}

} // namespace

QString NoteWords(array_design::Note note)
{
    switch (note) {
    case array_design::Note::Ok:
        return ArrayTexts::tr("correcta");
    case array_design::Note::Dim:
        return ArrayTexts::tr("tenue");
    case array_design::Note::Hot:
        //: The note of an arrangement whose resistors must share a load beyond the largest
        //: rating: they run hot.
        return ArrayTexts::tr("caliente");
    case array_design::Note::HotLeds:
        //: The note of an arrangement whose LEDs pass their current derated by the ambient, or
        //: their junction's limit: the LEDs run hot.
        return ArrayTexts::tr("LEDs calientes");
    case array_design::Note::NoHeadroom:
        return ArrayTexts::tr("sin margen");
    case array_design::Note::OverLimit:
        //: The note of an arrangement whose supply current at its highest passes the supply's
        //: limit.
        return ArrayTexts::tr("excede la fuente");
    }
    return {};
}

QString LargestRating()
{
    return FromStd(standard_values::RatingLadder().back().label);
}

QString RatingLabel(const std::optional<standard_values::RatingStep>& rating)
{
    if (rating)
        return FromStd(rating->label);
    return ArrayTexts::tr("más de %1").arg(LargestRating());
}

QString RatingWord(const array_design::LedString& string)
{
    if (!string.rating && string.shared)
        //: %1 resistors of the largest rating %2 in parallel.
        return ArrayTexts::tr("%1 × %2").arg(QString::number(string.shared->count),
                                             LargestRating());
    return RatingLabel(string.rating);
}

QString QuotedInFull(const QString& text)
{
    //: A value the user typed, or a file's path, quoted in a message.
    return ArrayTexts::tr("«%1»").arg(text);
}

QString Quoted(const QString& typed)
{
    return QuotedInFull(typed.size() > kQuotedCharacters
                            ? typed.left(kQuotedCharacters) + QStringLiteral("…")
                            : typed);
}

QString LedCount(int leds)
{
    return ArrayTexts::tr("%n LEDs", nullptr, leds);
}

QString VoltsWithRange(double nominal, double low, double high)
{
    if (low == nominal && high == nominal)
        return Readable(nominal, numeric::Unit::Volt);
    //: A nominal voltage %1 and its range from %2 to %3.
    return ArrayTexts::tr("%1 (%2 a %3)")
        .arg(Readable(nominal, numeric::Unit::Volt), Readable(low, numeric::Unit::Volt),
             Readable(high, numeric::Unit::Volt));
}

array_design::DrawingTexts CaptionTexts()
{
    array_design::DrawingTexts texts;
    //: The drawing's caption: %1 strings of %2 LEDs each, on a resistor of %3.
    texts.strings = ArrayTexts::tr("%1 × %2 LEDs, %3").toStdString();
    //: The drawing's caption: %1 strings of one LED each, on a resistor of %2.
    texts.stringsOfOne = ArrayTexts::tr("%1 × 1 LED, %2").toStdString();
    texts.supply = ArrayTexts::tr("Alimentación: %1").toStdString();
    //: The supply's nominal voltage %1, and its range from %2 to %3.
    texts.supplyRange = ArrayTexts::tr("Alimentación: %1 (%2 a %3)").toStdString();
    //: Beside the mark of a long string: %1 LEDs not drawn.
    texts.ledsLeftOut = ArrayTexts::tr("%1 más").toStdString();
    //: The drawing's caption through a low-side switch: the part %1 (a transistor's name),
    //: driven from the microcontroller's pin %2.
    texts.switched = ArrayTexts::tr("Interruptor: %1, desde %2").toStdString();
    //: Beside a microcontroller's output pin in the drawing, when its name is not known.
    texts.pin = ArrayTexts::tr("patilla").toStdString();
    return texts;
}

bool HoldsFigures(Column column)
{
    switch (column) {
    case Column::Rank:
    case Column::Current:
    case Column::SupplyCurrent:
    case Column::SupplyPower:
    case Column::Efficiency:
        return true;
    case Column::Arrangement:
    case Column::Resistors:
    case Column::Rating:
    case Column::Dissipation:
    case Column::CurrentRange:
    case Column::Note:
        return false;
    }
    return false;
}

QString ColumnTitle(Column column)
{
    switch (column) {
    case Column::Rank:
        return ArrayTexts::tr("Nº");
    case Column::Arrangement:
        //: Strings × LEDs in each, as the drawing's caption counts them.
        return ArrayTexts::tr("Cadenas × LEDs");
    case Column::Resistors:
        return ArrayTexts::tr("Resistencia");
    case Column::Rating:
        return ArrayTexts::tr("Potencia nominal");
    case Column::Dissipation:
        //: The most each resistor dissipates, which its rating was chosen for.
        return ArrayTexts::tr("Disipación máx.");
    case Column::Current:
        return ArrayTexts::tr("Corriente");
    case Column::CurrentRange:
        return ArrayTexts::tr("Corriente mín. a máx.");
    case Column::SupplyCurrent:
        return ArrayTexts::tr("Corriente total");
    case Column::SupplyPower:
        return ArrayTexts::tr("Potencia total");
    case Column::Efficiency:
        return ArrayTexts::tr("Eficiencia");
    case Column::Note:
        return ArrayTexts::tr("Nota");
    }
    return {};
}

QString Cell(Column column, int rank, const array_design::Arrangement& arrangement)
{
    using array_design::LedString;
    switch (column) {
    case Column::Rank:
        return QString::number(rank);
    case Column::Arrangement: {
        // Strings × LEDs, and the short string after a "+", as the drawing's caption has them.
        QString text =
            QStringLiteral("%1 × %2").arg(arrangement.fullStrings).arg(arrangement.ledsPerString);
        if (arrangement.shortString)
            text += QStringLiteral(" + 1 × %1").arg(arrangement.shortString->leds);
        return text;
    }
    case Column::Resistors:
        return BothStrings(arrangement,
                           [](const LedString& s) { return Readable(s.ohms, numeric::Unit::Ohm); });
    case Column::Rating:
        return BothStrings(arrangement, [](const LedString& s) { return RatingWord(s); });
    case Column::Dissipation:
        return BothStrings(arrangement, [](const LedString& s) {
            return Readable(s.wattsHighest, numeric::Unit::Watt);
        });
    case Column::Current:
        return Readable(arrangement.full.amperes, numeric::Unit::Ampere);
    case Column::CurrentRange:
        //: From the lowest current %1 to the highest %2.
        return ArrayTexts::tr("%1 a %2").arg(
            Readable(arrangement.amperesLowest, numeric::Unit::Ampere),
            Readable(arrangement.amperesHighest, numeric::Unit::Ampere));
    case Column::SupplyCurrent:
        return Readable(arrangement.supplyAmperes, numeric::Unit::Ampere);
    case Column::SupplyPower:
        return Readable(arrangement.supplyWatts, numeric::Unit::Watt);
    case Column::Efficiency:
        return QString::fromStdString(
            numeric::FormatReadable(arrangement.efficiency * 100, numeric::Unit::Percent));
    case Column::Note:
        return NoteWords(arrangement.note);
    }
    return {};
}

QString NoArrangementSentence(const array_design::Design& design)
{
    const array_design::Conditions& c = design.conditions;
    switch (design.status) {
    case array_design::Status::SupplyTooLow:
        return ArrayTexts::tr("La alimentación (%1) no supera la tensión de un LED (%2): no se "
                              "enciende ni un LED.")
            .arg(Readable(c.supplyVolts, numeric::Unit::Volt),
                 Readable(c.ledVolts, numeric::Unit::Volt));
    case array_design::Status::NoStandardResistor:
        return ArrayTexts::tr("Ninguna disposición sirve: todas necesitarían una resistencia de "
                              "más de %1.")
            .arg(Readable(standard_values::kHighestOhms, numeric::Unit::Ohm));
    case array_design::Status::FiguresOutOfRange:
        return ArrayTexts::tr("Ninguna disposición sirve: sus cifras quedan fuera de lo que se "
                              "puede calcular.");
    default:
        return {};
    }
}

QString LeftOutSentences(const array_design::Design& design)
{
    QStringList sentences;
    if (const int leftOut = design.leftOutNoResistor; leftOut > 0)
        sentences << ArrayTexts::tr("Otros %n largos de cadena quedan fuera: necesitarían una "
                                    "resistencia de más de %1.",
                                    nullptr, leftOut)
                         .arg(Readable(standard_values::kHighestOhms, numeric::Unit::Ohm));
    if (const int leftOut = design.leftOutOutOfRange; leftOut > 0)
        sentences << ArrayTexts::tr("Otros %n largos de cadena quedan fuera: sus cifras quedan "
                                    "fuera de lo que se puede calcular.",
                                    nullptr, leftOut);
    return sentences.join(QLatin1Char(' '));
}

QString PresetName(std::string_view spanishName)
{
    const QByteArray source(spanishName.data(), static_cast<qsizetype>(spanishName.size()));
    return QCoreApplication::translate("Presets", source.constData());
}

QString DriverName(const array_design::Driver& driver)
{
    return PresetName(driver.spanishName);
}

QString CustomCcrName()
{
    // Any valid figures: the name does not depend on them.
    return DriverName(
        array_design::ChooseCustomCcr({0, 0, 1, 1}, array_design::kDefaultAmbientCelsius).driver);
}

QString LeftOutWords(array_design::LeftOut reason)
{
    using array_design::LeftOut;
    switch (reason) {
    case LeftOut::None:
        break;
    case LeftOut::NoResistor:
        return ArrayTexts::tr("resistencia de más de 10 MΩ");
    case LeftOut::OutOfRange:
        return ArrayTexts::tr("cifras incalculables");
    case LeftOut::BelowMinimumLoad:
        return ArrayTexts::tr("corriente bajo la carga mínima");
    case LeftOut::AbovePartCurrent:
        return ArrayTexts::tr("más corriente de la que da");
    case LeftOut::AboveLedCurrent:
        return ArrayTexts::tr("pasa la corriente máxima del LED");
    case LeftOut::AbovePartVolts:
        return ArrayTexts::tr("más tensión de la que aguanta");
    case LeftOut::AbovePartWatts:
        return ArrayTexts::tr("más potencia de la que disipa");
    case LeftOut::NeedsHeatsinkTo92:
        return ArrayTexts::tr("necesita disipador y no lo admite");
    case LeftOut::HeatsinkImpractical:
        return ArrayTexts::tr("disipador de menos de 2 °C/W");
    case LeftOut::NoSenseResistor:
        return ArrayTexts::tr("resistencia de detección de menos de 0,01 Ω");
    case LeftOut::BelowInputMinimum:
        return ArrayTexts::tr("fuente bajo su tensión mínima de entrada");
    case LeftOut::AboveInputLimit:
        return ArrayTexts::tr("fuente sobre su tensión máxima de entrada");
    case LeftOut::CannotStepDown:
        return ArrayTexts::tr("cadena bajo la fuente: un elevador no reduce");
    case LeftOut::AboveOutputLimit:
        return ArrayTexts::tr("cadena sobre su tensión máxima de salida");
    case LeftOut::NoInductor:
        return ArrayTexts::tr("ninguna bobina normalizada sirve");
    case LeftOut::AboveDutyLimit:
        return ArrayTexts::tr("la fuente mínima no cubre la cadena en su ciclo máximo");
    case LeftOut::AboveSwitchLimit:
        return ArrayTexts::tr("pico de corriente sobre el límite de su interruptor");
    case LeftOut::AboveJunction:
        return ArrayTexts::tr("su unión pasa de su temperatura máxima");
    }
    //: No string length at all: the supply does not drive one LED.
    return ArrayTexts::tr("ninguna cadena posible");
}

QString DriverLeftOutSentences(const array_design::LeftOutCounts& counts)
{
    // The reasons by how many lengths each left out, the most first; the enumerators' order
    // on a tie.
    std::array<std::size_t, array_design::kLeftOutReasons> order{};
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&counts](std::size_t a, std::size_t b) { return counts[a] > counts[b]; });
    QStringList sentences;
    for (const std::size_t reason : order)
        if (const int leftOut = counts[reason]; leftOut > 0)
            //: %n string lengths left out, and why in a few words (%1).
            sentences << ArrayTexts::tr("Otros %n largos de cadena quedan fuera: %1.", nullptr,
                                        leftOut)
                             .arg(LeftOutWords(array_design::LeftOut(reason)));
    return sentences.join(QLatin1Char(' '));
}

bool HoldsFigures(DriverColumn column, Fit fit)
{
    if (column == DriverColumn::CurrentRange)
        return fit == Fit::Terminal;
    switch (column) {
    case DriverColumn::Rank:
    case DriverColumn::CurrentRatio:
    case DriverColumn::Efficiency:
    case DriverColumn::EfficiencyAtHighest:
    case DriverColumn::WattsPerString:
    case DriverColumn::WattsTotal:
    case DriverColumn::Heatsink:
    case DriverColumn::PartsPerString:
    case DriverColumn::Parts:
        return true;
    case DriverColumn::Driver:
    case DriverColumn::Arrangement:
    case DriverColumn::CurrentRange: // above
    case DriverColumn::Note:
        return false;
    }
    return false;
}

namespace {

// A terminal's title: two short lines, each about as wide as the column's figures.
QString TerminalTitle(DriverColumn column)
{
    switch (column) {
    case DriverColumn::Driver:
    case DriverColumn::Rank:
    case DriverColumn::Arrangement:
    case DriverColumn::Heatsink:
    case DriverColumn::Parts:
    case DriverColumn::Note:
        return DriverColumnTitle(column, Fit::Window);
    case DriverColumn::CurrentRange:
        //: The lowest to the highest current, on a terminal: two lines as narrow as the figures.
        return ArrayTexts::tr("Corriente\nmín–máx");
    case DriverColumn::CurrentRatio:
        //: The highest current over the lowest, on a terminal: two lines.
        return ArrayTexts::tr("Máx./\nmín.");
    case DriverColumn::Efficiency:
        //: The efficiency at the nominal supply, on a terminal: two lines.
        return ArrayTexts::tr("Efic.\nnominal");
    case DriverColumn::EfficiencyAtHighest:
        //: The efficiency with the supply at its highest voltage, on a terminal: two lines.
        return ArrayTexts::tr("Efic.\na Vmáx");
    case DriverColumn::WattsPerString:
        //: The most the dropping parts of one string dissipate, on a terminal: two lines.
        return ArrayTexts::tr("W por\ncadena");
    case DriverColumn::WattsTotal:
        //: What all strings' dropping parts dissipate, on a terminal: two lines.
        return ArrayTexts::tr("W\ntotal");
    case DriverColumn::PartsPerString:
        //: The parts of one string, on a terminal: two lines.
        return ArrayTexts::tr("Piezas\n/cadena");
    }
    return {};
}

} // namespace

QString DriverColumnTitle(DriverColumn column, Fit fit)
{
    if (fit == Fit::Terminal)
        return TerminalTitle(column);
    switch (column) {
    case DriverColumn::Driver:
        //: The column of the drivers compared: what sets each string's current.
        return ArrayTexts::tr("Excitación");
    case DriverColumn::Rank:
        return ColumnTitle(Column::Rank);
    case DriverColumn::Arrangement:
        //: Strings × LEDs in each, as Column::Arrangement; a title on two lines.
        return ArrayTexts::tr("Cadenas\n× LEDs");
    case DriverColumn::CurrentRange:
        //: The lowest to the highest current; a title on two lines.
        return ArrayTexts::tr("Corriente\nmín. – máx.");
    case DriverColumn::CurrentRatio:
        //: The highest current over the lowest.
        return ArrayTexts::tr("Máx./mín.");
    case DriverColumn::Efficiency:
        return ColumnTitle(Column::Efficiency);
    case DriverColumn::EfficiencyAtHighest:
        //: The efficiency with the supply at its highest voltage; a title on two lines.
        return ArrayTexts::tr("Eficiencia\na fuente máx.");
    case DriverColumn::WattsPerString:
        //: The most the dropping parts of one string dissipate; a title on two lines.
        return ArrayTexts::tr("Disipación\npor cadena");
    case DriverColumn::WattsTotal:
        //: A title on two lines.
        return ArrayTexts::tr("Disipación\ntotal");
    case DriverColumn::Heatsink:
        return ArrayTexts::tr("Disipador");
    case DriverColumn::PartsPerString:
        //: A title on two lines.
        return ArrayTexts::tr("Piezas\npor cadena");
    case DriverColumn::Parts:
        return ArrayTexts::tr("Piezas");
    case DriverColumn::Note:
        return ColumnTitle(Column::Note);
    }
    return {};
}

QString DriverCell(DriverColumn column, const array_design::DriverArrangement& a, Fit fit)
{
    const auto percent = [](double fraction) {
        return QString::fromStdString(
            numeric::FormatReadable(fraction * 100, numeric::Unit::Percent));
    };
    switch (column) {
    case DriverColumn::Driver:
    case DriverColumn::Rank:
        return {};
    case DriverColumn::Arrangement: {
        QString strings = QStringLiteral("%1 × %2").arg(a.fullStrings).arg(a.ledsPerString);
        if (a.shortLeds > 0)
            strings += QStringLiteral(" + 1 × %1").arg(a.shortLeds);
        return strings;
    }
    case DriverColumn::CurrentRange: {
        const numeric::Readable low =
            numeric::ReadableFigure(a.amperesLowest, numeric::Unit::Ampere);
        const numeric::Readable high =
            numeric::ReadableFigure(a.amperesHighest, numeric::Unit::Ampere);
        if (fit == Fit::Terminal && low.finite && high.finite && low.unit == high.unit)
            return QString::fromStdString(low.text + "–" + high.withUnit());
        return QString::fromStdString(low.withUnit()) + QStringLiteral(" – ") +
               QString::fromStdString(high.withUnit());
    }
    case DriverColumn::CurrentRatio: {
        const double ratio = array_design::CurrentRatio(a);
        if (!std::isfinite(ratio))
            return QStringLiteral("∞");
        return QString::fromStdString(numeric::ReadableFigure(ratio, numeric::Unit::Percent).text);
    }
    case DriverColumn::Efficiency:
        return percent(a.efficiency);
    case DriverColumn::EfficiencyAtHighest:
        return percent(a.efficiencyAtHighest);
    case DriverColumn::WattsPerString:
        return Readable(a.wattsPerString, numeric::Unit::Watt);
    case DriverColumn::WattsTotal:
        return Readable(a.wattsTotal, numeric::Unit::Watt);
    case DriverColumn::Heatsink:
        return a.heatsink ? QStringLiteral("%1 °C/W").arg(*a.heatsink, 0, 'f', 1) : QString();
    case DriverColumn::PartsPerString:
        return QString::number(a.partsPerString);
    case DriverColumn::Parts:
        return QString::number(a.parts);
    case DriverColumn::Note:
        return NoteWords(a.note);
    }
    return {};
}

QString RecommendationSentence(const array_design::Recommendation& r, const QString& name)
{
    using Choice = array_design::Recommendation::Choice;
    switch (r.choice) {
    case Choice::Resistor:
        return ArrayTexts::tr("Recomendación: resistencias; su corriente varía a lo sumo %1 "
                              "veces y es lo más sencillo.")
            .arg(array_design::kSteadyRatio);
    case Choice::ConstantCurrent:
        return ArrayTexts::tr("Recomendación: %1, la excitación de corriente constante correcta "
                              "de mayor eficiencia.")
            .arg(name);
    case Choice::ResistorUnsteady:
        //: No constant-current driver works; the resistor's current moves by more than %1
        //: times over the worst case.
        return ArrayTexts::tr("Recomendación: resistencias, con cuidado: ninguna excitación de "
                              "corriente constante da una disposición correcta, y su corriente "
                              "varía más de %1 veces, así que el brillo cambia con la fuente y "
                              "los LEDs.")
            .arg(array_design::kSteadyRatio);
    case Choice::None:
        break;
    }
    return ArrayTexts::tr("Ninguna excitación da una disposición correcta; cada fila dice por "
                          "qué.");
}

namespace {

// The request's currents and capacities are typed in milliamperes.
constexpr double kMilliampsPerAmpere = 1000;

// A temperature in degrees Celsius, to four significant digits.
QString Celsius(double celsius)
{
    return QString::number(celsius, 'g', 4);
}

} // namespace

QString SupplyLimitsSentence(const array_design::Conditions& c)
{
    using numeric::Unit;
    QStringList parts;
    if (c.supplyLimitAmperes)
        parts << ArrayTexts::tr("da hasta %1").arg(Readable(*c.supplyLimitAmperes, Unit::Ampere));
    if (c.lowPowerAmperes)
        //: What a USB port gives before the device asks for more.
        parts << ArrayTexts::tr("%1 antes de que el dispositivo pida más")
                     .arg(Readable(*c.lowPowerAmperes, Unit::Ampere));
    if (c.internalOhms > 0)
        parts
            << ArrayTexts::tr("resistencia interna de %1").arg(Readable(c.internalOhms, Unit::Ohm));
    if (c.capacityAmpereHours)
        parts << ArrayTexts::tr("capacidad de %1 mAh")
                     .arg(*c.capacityAmpereHours * kMilliampsPerAmpere);
    if (parts.isEmpty())
        return {};
    //: The supply's limits, as a list: "da hasta 20 mA, resistencia interna de 40 Ω".
    return ArrayTexts::tr("Fuente: %1.").arg(parts.join(QStringLiteral(", ")));
}

QString LedHeatFaultWords(led_heat::FiguresStatus status)
{
    switch (status) {
    case led_heat::FiguresStatus::ResistanceNegative:
        return ArrayTexts::tr("la resistencia térmica es negativa");
    case led_heat::FiguresStatus::KneeNotBelowZero:
        return ArrayTexts::tr("el codo de la reducción no está por debajo de la temperatura en "
                              "que llega a 0");
    case led_heat::FiguresStatus::Ok:
    case led_heat::FiguresStatus::NotFinite:
        break;
    }
    return {};
}

QString HeatSentence(const array_design::Conditions& c)
{
    using numeric::Unit;
    //: The ambient's range, its low end %1 and its high end %2, in degrees Celsius.
    const QString ambient = c.ambientLow == c.ambientHigh
                                ? ArrayTexts::tr("Ambiente de %1 °C").arg(Celsius(c.ambientHigh))
                                : ArrayTexts::tr("Ambiente de %1 a %2 °C")
                                      .arg(Celsius(c.ambientLow), Celsius(c.ambientHigh));
    if (!std::isfinite(c.amperesDerated))
        return ambient + QLatin1Char('.');
    //: The LED's forward voltage coefficient %1 (mV per degree), its thermal resistance %2
    //: (degrees per watt) and its highest junction temperature %3.
    QString figures = ArrayTexts::tr("LEDs de %1 mV/°C, %2 °C/W, unión hasta %3 °C")
                          .arg(Celsius(c.ledMillivoltsPerCelsius), Celsius(c.ledCelsiusPerWatt),
                               Celsius(c.ledJunctionCelsiusMax));
    if (const array_design::LedPreset* preset = array_design::LedPresetNamed(c.ledHeatName))
        //: Whose thermal figures are taken: "(las cifras de un LED rojo)".
        figures +=
            ArrayTexts::tr(" (las cifras de un LED %1)").arg(PresetName(preset->spanishName));
    //: %1 the ambient's high end, %2 the LED's largest current derated there.
    return ArrayTexts::tr("%1; %2; corriente máxima a %3 °C: %4.")
        .arg(ambient, figures, Celsius(c.ambientHigh), Readable(c.amperesDerated, Unit::Ampere));
}

namespace {

// A frequency in hertz, to four significant digits.
QString Hertz(double hz)
{
    return ArrayTexts::tr("%1 Hz").arg(QString::number(hz, 'g', 4));
}

// "3, 9, 10, 11"; every PWM pin where the group names none.
QString PinNumbers(std::span<const int> pins)
{
    if (pins.empty())
        return ArrayTexts::tr("todas las patillas PWM");
    QStringList numbers;
    for (int pin : pins)
        numbers << QString::number(pin);
    //: The board's pins of one PWM timer: "las patillas 3, 11".
    return ArrayTexts::tr("las patillas %1").arg(numbers.join(QStringLiteral(", ")));
}

// How a switch-mode part takes the PWM signal: on its control pin, no switch of its own.
QString SwitchModePwm(const switch_mode::Part& part)
{
    //: %1 the control pin, %2 the part; %3 the pin's level at or below which the output is
    //: off, %4 the level from which it gives the full current.
    return ArrayTexts::tr("La señal PWM va a la patilla %1 de cada %2, sin transistor aparte: "
                          "apaga la salida a %3 o menos y da toda la corriente desde %4.")
        .arg(QString::fromUtf8(part.dimming.pin.data(), qsizetype(part.dimming.pin.size())),
             QString::fromUtf8(part.displayName.data(), qsizetype(part.displayName.size())),
             Readable(part.dimming.offVolts, numeric::Unit::Volt),
             Readable(part.dimming.fullVolts, numeric::Unit::Volt));
}

} // namespace

QStringList PwmSentences(const array_design::Conditions& c, const flicker::Pwm& pwm,
                         const array_design::DriverKind& driver, std::string_view supplyPreset,
                         bool switched)
{
    using numeric::Unit;
    QStringList sentences;
    //: %1 the duty in per cent, %2 the frequency; %3 the average current per LED, %4 the peak.
    sentences << ArrayTexts::tr("PWM al %1 % a %2: cada LED lleva de media %3, con picos de %4; "
                                "el calor de LEDs, resistencias y reguladores sigue a la media, "
                                "y cada límite de corriente vale para el pico.")
                     .arg(QString::number(pwm.dutyPercent, 'g', 4), Hertz(pwm.hz),
                          Readable(flicker::AverageAmperes(pwm, c.amperes), Unit::Ampere),
                          Readable(c.amperes, Unit::Ampere));
    const array_design::SupplyPreset* supply = array_design::SupplyPresetNamed(supplyPreset);
    const bool pin = supply && supply->pin;
    sentences << std::visit(
        array_design::Overload{
            [&](const array_design::SeriesResistor&) {
                if (switched)
                    return ArrayTexts::tr("La patilla hace el PWM moviendo el interruptor, que "
                                          "enciende y apaga todas las cadenas por su lado bajo.");
                if (pin)
                    return ArrayTexts::tr("La patilla hace el PWM ella misma: enciende y apaga "
                                          "las cadenas.");
                return ArrayTexts::tr("Un transistor en el lado bajo de las cadenas, movido por "
                                      "la señal PWM, las enciende y apaga.");
            },
            [](const array_design::RegulatorPart&) {
                return ArrayTexts::tr("El regulador como fuente de corriente no tiene entrada "
                                      "de control: el PWM solo con un transistor que abra su "
                                      "cadena, en su lado bajo.");
            },
            [](const array_design::CcrPart&) {
                return ArrayTexts::tr("Un transistor en el lado bajo de cada cadena con su "
                                      "regulador de corriente, movido por la señal PWM, la "
                                      "enciende y apaga.");
            },
            [](const array_design::BuckPart& buck) { return SwitchModePwm(*buck.part); },
            [](const array_design::BoostPart& boost) { return SwitchModePwm(*boost.part); },
        },
        driver);
    const double lowRisk = flicker::LowestLowRiskHz(flicker::ModulationPercent(pwm));
    const double noEffect = flicker::LowestNoEffectHz(flicker::ModulationPercent(pwm));
    switch (flicker::BandOf(pwm)) {
    case flicker::Band::NoObservableEffect:
        sentences << ArrayTexts::tr("Parpadeo: sin efecto observable (IEEE 1789-2015).");
        break;
    case flicker::Band::LowRisk:
        //: %1 the lowest frequency without observable effect.
        sentences << ArrayTexts::tr("Parpadeo: de bajo riesgo (IEEE 1789-2015), pero visible "
                                    "en cámara; sin efecto observable desde %1.")
                         .arg(Hertz(noEffect));
        break;
    case flicker::Band::NotLowRisk:
        //: %1 the lowest low-risk frequency, %2 the lowest without observable effect.
        sentences << ArrayTexts::tr("Parpadeo: no es de bajo riesgo por IEEE 1789-2015; de bajo "
                                    "riesgo desde %1, sin efecto observable desde %2.")
                         .arg(Hertz(lowRisk), Hertz(noEffect));
        break;
    }
    if (const flicker::PinPwm* defaults = flicker::PinPwmNamed(supplyPreset)) {
        QStringList groups;
        QStringList changes;
        for (const flicker::PinGroup& group : defaults->groups) {
            //: A PWM timer's default: "490 Hz en las patillas 9, 10".
            groups
                << ArrayTexts::tr("%1 en %2").arg(Hertz(group.defaultHz), PinNumbers(group.pins));
            if (flicker::BandOf(group.defaultHz) == flicker::Band::NoObservableEffect)
                continue;
            const QString change =
                QString::fromUtf8(group.change.data(), qsizetype(group.change.size()));
            changes << (group.changeMovesTimekeeping
                            //: %1 the pins, %2 what to write in the sketch, %3 the frequency then.
                            ? ArrayTexts::tr("en %1, %2 da %3, pero cambia millis() y delay(): "
                                             "mejor otras patillas")
                            : ArrayTexts::tr("en %1, %2 da %3"))
                           .arg(PinNumbers(group.pins), change, Hertz(group.changedHz));
        }
        //: %1 the board or core, %2 its default PWM frequencies by pins.
        sentences << ArrayTexts::tr("Por defecto, con %1, analogWrite da %2.")
                         .arg(QString::fromUtf8(defaults->board.data(),
                                                qsizetype(defaults->board.size())),
                              groups.join(QStringLiteral("; ")));
        if (!changes.isEmpty())
            //: What to change in the sketch for a frequency without observable flicker.
            sentences << ArrayTexts::tr("Para que no parpadee: %1.")
                             .arg(changes.join(QStringLiteral("; ")));
    }
    return sentences;
}

namespace {

// The best over the supply's limit and by how much, or over a USB port's low-power limit.
QStringList LimitSentences(const array_design::Conditions& c,
                           const array_design::DriverArrangement& best)
{
    using numeric::Unit;
    QStringList sentences;
    if (best.faults.overLimit)
        //: The best arrangement's highest supply current %1, by how much %2 it passes the
        //: supply's limit %3.
        sentences << ArrayTexts::tr("La mejor excede la fuente: pide hasta %1, %2 más de los %3 "
                                    "que da.")
                         .arg(Readable(best.supplyAmperesHighest, Unit::Ampere),
                              Readable(best.supplyAmperesHighest - *c.supplyLimitAmperes,
                                       Unit::Ampere),
                              Readable(*c.supplyLimitAmperes, Unit::Ampere));
    else if (best.overLowPower)
        sentences << ArrayTexts::tr("La mejor pide hasta %1: más de los %2 que un puerto USB da "
                                    "antes de que el dispositivo pida más; el dispositivo debe "
                                    "pedírselos.")
                         .arg(Readable(best.supplyAmperesHighest, Unit::Ampere),
                              Readable(*c.lowPowerAmperes, Unit::Ampere));
    return sentences;
}

// A battery's run time at the best arrangement's nominal current; empty for no battery.
QString RunTimeSentence(const array_design::Conditions& c, double supplyAmperes)
{
    using numeric::Unit;
    const std::optional<double> hours =
        array_design::RunTimeHours(c.capacityAmpereHours, supplyAmperes);
    if (!hours)
        return {};
    //: The run time %1 in hours at the best arrangement's nominal current %2; the usable
    //: share %3 (70) of the capacity %4 in mAh.
    return ArrayTexts::tr("Duración de la batería: %1 h a %2 (el %3 % de sus %4 mAh, "
                          "lo que se aprovecha).")
        .arg(QString::number(*hours, 'f', 1), Readable(supplyAmperes, Unit::Ampere))
        .arg(array_design::kUsableCapacityShare * 100)
        .arg(*c.capacityAmpereHours * kMilliampsPerAmpere);
}

} // namespace

QStringList SupplySentences(const array_design::Conditions& c,
                            const array_design::DriverArrangement& best)
{
    QStringList sentences = LimitSentences(c, best);
    sentences << RunTimeSentence(c, best.supplyAmperes);
    sentences.removeAll(QString());
    return sentences;
}

QStringList SupplySentences(const array_design::Conditions& c,
                            const array_design::Arrangement& best)
{
    using numeric::Unit;
    QStringList sentences = LimitSentences(c, array_design::AsDriverArrangement(best));
    if (best.resistors == 0) {
        // Only an arrangement that lights as asked is said to need nothing more.
        if (!best.faults.noHeadroom && !best.faults.dim)
            sentences << ArrayTexts::tr("La mejor no lleva resistencias: la resistencia interna "
                                        "de la fuente, %1, basta para sujetar su corriente.")
                             .arg(Readable(c.internalOhms, Unit::Ohm));
        else
            //: The supply's internal resistance %1 alone holds the current, which comes to
            //: %2 a string, far from what was asked.
            sentences << ArrayTexts::tr("La mejor no lleva resistencias, pero no luce como se "
                                        "pide: la resistencia interna de la fuente, %1, deja "
                                        "pasar solo %2 por cadena.")
                             .arg(Readable(c.internalOhms, Unit::Ohm),
                                  Readable(best.full.amperes, Unit::Ampere));
    }
    sentences << RunTimeSentence(c, best.supplyAmperes);
    sentences.removeAll(QString());
    return sentences;
}

QString SwitchPartName(const array_design::SwitchPreset& part)
{
    return FromStd(part.name).toUpper();
}

namespace {

const array_design::Package& PackageOf(const array_design::SwitchPreset& part)
{
    if (const auto* npn = std::get_if<array_design::NpnPart>(&part.part))
        return npn->package;
    return std::get<array_design::MosfetPart>(part.part).package;
}

} // namespace

QString SwitchPartWithArticle(const array_design::SwitchPreset& part)
{
    return PresetName(part.spanishWithArticle);
}

QStringList SwitchSentences(const array_design::Conditions& pin,
                            const array_design::SwitchProposal& p, double railVolts,
                            std::optional<double> railLimitMilliamps)
{
    using array_design::SwitchStatus;
    using numeric::Unit;
    const QString part = SwitchPartName(*p.part);
    QString railWords = Readable(railVolts, Unit::Volt);
    if (railLimitMilliamps)
        railWords =
            ArrayTexts::tr("%1, hasta %2")
                .arg(railWords, Readable(*railLimitMilliamps / kMilliampsPerAmpere, Unit::Ampere));
    //: The low-side switch %1 (a transistor's name with its article, "un 2N3904") and the
    //: LEDs' own supply %2.
    QStringList sentences{ArrayTexts::tr("Interruptor: la patilla mueve %1 y los LEDs toman su "
                                         "corriente de otra fuente (%2).")
                              .arg(SwitchPartWithArticle(*p.part), railWords)};
    const array_design::Package& package = PackageOf(*p.part);
    switch (p.status) {
    case SwitchStatus::Ok:
        if (array_design::IsNpn(*p.part))
            //: %1 the base resistor; %2 the base current with the pin at its low end, %3 the
            //: collector current, %4 the base current at its highest; %5 VCE(sat).
            sentences << ArrayTexts::tr("Resistencia de base: %1 (corriente de base de %2 con "
                                        "la patilla baja, al menos un décimo de los %3 del "
                                        "colector; hasta %4). VCE(sat) de %5, restados a la "
                                        "tensión nominal y baja de los LEDs.")
                             .arg(Readable(p.baseOhms, Unit::Ohm),
                                  Readable(p.baseAmperesLowest, Unit::Ampere),
                                  Readable(p.switchAmperes, Unit::Ampere),
                                  Readable(p.baseAmperesHighest, Unit::Ampere),
                                  Readable(p.saturationVolts, Unit::Volt));
        else
            sentences << ArrayTexts::tr("Resistencia de puerta: %1 desde la patilla, y %2 de la "
                                        "puerta a masa. R_DS(on) de %3 con %4 en la puerta, en "
                                        "serie con los LEDs.")
                             .arg(Readable(array_design::kGateOhms, Unit::Ohm),
                                  Readable(array_design::kPullDownOhms, Unit::Ohm),
                                  Readable(p.onOhms, Unit::Ohm), Readable(p.gateVolts, Unit::Volt));
        //: The switch's own dissipation %1; the ambient temperature %2, its junction's %3 and
        //: the highest its datasheet allows, %4, in degrees Celsius.
        sentences << ArrayTexts::tr("Disipa hasta %1: con %2 °C de ambiente su unión llega a "
                                    "%3 °C, de los %4 °C que admite.")
                         .arg(Readable(p.watts, Unit::Watt), Celsius(p.ambientCelsius),
                              Celsius(p.junctionCelsius), Celsius(package.junctionCelsiusMax));
        break;
    case SwitchStatus::NoArrangement:
        sentences << ArrayTexts::tr("Con el interruptor no hay ninguna disposición.");
        break;
    case SwitchStatus::AboveSwitchCurrent:
        sentences << ArrayTexts::tr("El %1 no sirve: los LEDs piden hasta %2, más de lo que "
                                    "aguanta.")
                         .arg(part, Readable(p.switchAmperes, Unit::Ampere));
        break;
    case SwitchStatus::BeyondDatasheet:
        //: %2 the LEDs' highest current; %3 the highest collector current the part's
        //: datasheet gives its saturation voltage at.
        sentences
            << ArrayTexts::tr("El %1 no sirve: los LEDs piden hasta %2, más de los %3 "
                              "hasta los que su hoja de datos da VCE(sat).")
                   .arg(part, Readable(p.switchAmperes, Unit::Ampere),
                        Readable(
                            std::get<array_design::NpnPart>(p.part->part).saturation.back().amperes,
                            Unit::Ampere));
        break;
    case SwitchStatus::BaseAbovePin:
        //: %2 the base current at its highest, %3 the collector current, %4 the pin's limit.
        sentences << ArrayTexts::tr("El %1 no sirve: su base pide hasta %2 (un décimo de los %3 "
                                    "del colector, o más), más de los %4 que da la patilla.")
                         .arg(part, Readable(p.baseAmperesHighest, Unit::Ampere),
                              Readable(p.switchAmperes, Unit::Ampere),
                              Readable(pin.supplyLimitAmperes.value_or(0), Unit::Ampere));
        break;
    case SwitchStatus::GateNotSpecified:
        sentences << ArrayTexts::tr("El %1 no sirve: su hoja de datos no da R_DS(on) con los %2 "
                                    "de la patilla.")
                         .arg(part, Readable(p.gateVolts, Unit::Volt));
        break;
    case SwitchStatus::ThresholdTooClose:
        sentences
            << ArrayTexts::tr("El %1 no sirve: su umbral de puerta, hasta %2, no queda "
                              "holgadamente por debajo de los %3 de la patilla.")
                   .arg(part,
                        Readable(std::get<array_design::MosfetPart>(p.part->part).thresholdVoltsMax,
                                 Unit::Volt),
                        Readable(p.gateVolts, Unit::Volt));
        break;
    case SwitchStatus::TooHot:
        //: %2 the switch's dissipation; %3 the ambient temperature, %4 its junction's and %5
        //: the highest its datasheet allows, in degrees Celsius.
        sentences << ArrayTexts::tr("El %1 no sirve: disipa hasta %2, y con %3 °C de ambiente "
                                    "su unión llegaría a %4 °C, más de los %5 °C que admite.")
                         .arg(part, Readable(p.watts, Unit::Watt), Celsius(p.ambientCelsius),
                              Celsius(p.junctionCelsius), Celsius(package.junctionCelsiusMax));
        break;
    }
    return sentences;
}

} // namespace array_report
