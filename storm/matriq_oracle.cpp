#include "matriq_oracle.h"

#include "array_report/texts.h"
#include "array_window/arrangements_model.h"
#include "array_window/comparison_model.h"
#include "numeric/readable.h"

#include <QAbstractItemModel>
#include <QLocale>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <set>

namespace matriq_oracle {

namespace {

using array_design::LedString;

// Strings of one kind in an arrangement: the full ones, then the short one.
struct StringsOfKind {
    const LedString* string;
    int count;
};
std::vector<StringsOfKind> Kinds(const Arrangement& a)
{
    std::vector<StringsOfKind> kinds{{&a.full, a.fullStrings}};
    if (a.shortString)
        kinds.push_back({&*a.shortString, 1});
    return kinds;
}

int ResistorsPerString(const Conditions&, const LedString& s)
{
    // No resistor where the supply's internal resistance alone holds the current.
    if (s.ohms == 0)
        return 0;
    if (s.rating)
        return 1;
    const std::optional<standard_values::SharedLoad> shared = s.shared;
    return shared ? int(shared->count) : 1;
}

// What a unit symbol of the sheet stands for, in the plain unit.
std::optional<double> UnitFactor(const QString& unit)
{
    static const std::map<QString, double> kFactors{
        {QStringLiteral("Ω"), 1},     {QStringLiteral("kΩ"), 1e3}, {QStringLiteral("MΩ"), 1e6},
        {QStringLiteral("GΩ"), 1e9},  {QStringLiteral("V"), 1},    {QStringLiteral("kV"), 1e3},
        {QStringLiteral("mA"), 1e-3}, {QStringLiteral("A"), 1},    {QStringLiteral("kA"), 1e3},
        {QStringLiteral("W"), 1},     {QStringLiteral("kW"), 1e3}, {QStringLiteral("%"), 1}};
    const auto found = kFactors.find(unit);
    if (found == kFactors.end())
        return std::nullopt;
    return found->second;
}

// A figure written to four significant digits stands within half its last digit of the
// value; values below a millionth of the smallest unit may read 0.
bool Near(double shown, double value, double smallest)
{
    return std::abs(shown - value) <= 5.001e-4 * std::abs(value) + 1e-6 * smallest;
}

struct Row {
    QString number;
    QString unit;
    QString details;
};

class Sheet {
public:
    explicit Sheet(const QString& copied)
    {
        const QStringList lines = copied.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const QStringList cells = lines[i].split(QLatin1Char('\t'));
            if (cells.size() != 4) {
                problems_ << QStringLiteral("line %1 has %2 cells").arg(i + 1).arg(cells.size());
                continue;
            }
            rows_.push_back({cells[0], {cells[1], cells[2], cells[3]}});
        }
    }

    QStringList problems() const { return problems_; }

    std::optional<Row> row(const QString& name) const
    {
        for (const auto& [each, row] : rows_)
            if (each == name)
                return row;
        return std::nullopt;
    }

    // Rows whose names start so, e.g. every part to order.
    std::vector<Row> rowsStarting(const QString& start) const
    {
        std::vector<Row> found;
        for (const auto& [each, row] : rows_)
            if (each.startsWith(start))
                found.push_back(row);
        return found;
    }

    void count(const QString& name, int value)
    {
        const std::optional<Row> found = row(name);
        if (!found)
            problems_ << QStringLiteral("no row %1").arg(name);
        else if (found->number != QString::number(value))
            problems_ << QStringLiteral("%1 is %2, not %3").arg(name, found->number).arg(value);
    }

    // A figure, in a unit of its quantity; not finite, a sheet has no number but words.
    void figure(const QString& name, double value, double smallestUnit)
    {
        const std::optional<Row> found = row(name);
        if (!found) {
            problems_ << QStringLiteral("no row %1").arg(name);
            return;
        }
        if (!std::isfinite(value)) {
            if (!found->number.isEmpty())
                problems_ << QStringLiteral("%1 is %2 for %3").arg(name, found->number).arg(value);
            return;
        }
        bool read = false;
        const double number = QLocale().toDouble(found->number, &read);
        const std::optional<double> factor = UnitFactor(found->unit);
        if (!read || !factor || !Near(number * *factor, value, smallestUnit))
            problems_ << QStringLiteral("%1 is %2 %3, not %4")
                             .arg(name, found->number, found->unit)
                             .arg(value, 0, 'g', 17);
    }

    // A figure written to a tenth, in that unit.
    void tenths(const QString& name, double value, const QString& unit)
    {
        const std::optional<Row> found = row(name);
        bool read = false;
        const double number = found ? QLocale().toDouble(found->number, &read) : 0;
        if (!found || !read || found->unit != unit || !(std::abs(number - value) <= 0.05001))
            problems_ << QStringLiteral("%1 is %2 %3, not %4 %5")
                             .arg(name, found ? found->number : QStringLiteral("missing"),
                                  found ? found->unit : QString())
                             .arg(value, 0, 'g', 17)
                             .arg(unit);
    }

    // A resistance, written exactly in ohms.
    void ohms(const QString& name, double value)
    {
        const std::optional<Row> found = row(name);
        bool read = false;
        if (!found)
            problems_ << QStringLiteral("no row %1").arg(name);
        else if (QLocale().toDouble(found->number, &read) != value || !read ||
                 found->unit != QStringLiteral("Ω"))
            problems_ << QStringLiteral("%1 is %2 %3, not %4 Ω")
                             .arg(name, found->number, found->unit)
                             .arg(value, 0, 'g', 17);
    }

    void absent(const QString& name)
    {
        if (row(name))
            problems_ << QStringLiteral("a row %1 without such a string").arg(name);
    }

    // The counts of rows that start so, added up.
    int total(const QString& start) const
    {
        int sum = 0;
        for (const Row& each : rowsStarting(start))
            sum += each.number.toInt();
        return sum;
    }

private:
    std::vector<std::pair<QString, Row>> rows_;
    QStringList problems_;
};

constexpr double kAmpere = 1e-3; // the smallest unit a current is written in: mA
constexpr double kPlain = 1;

} // namespace

int ResistorsNeeded(const Conditions& c, const Arrangement& a)
{
    int needed = 0;
    for (const StringsOfKind& kind : Kinds(a))
        needed += kind.count * ResistorsPerString(c, *kind.string);
    return needed;
}

QString CheckRow(const QAbstractItemModel& table, int row, const Arrangement& a, int rankShown,
                 bool switched)
{
    const auto cell = [&](array_report::Column column) {
        return table.index(row, ArrangementsModel::section(column)).data().toString();
    };
    const QString rank = cell(array_report::Column::Rank);
    if (rank != QString::number(rankShown > 0 ? rankShown : row + 1))
        return QStringLiteral("row %1 is ranked %2").arg(row).arg(rank);
    static const QRegularExpression kStrings(
        QStringLiteral("^(\\d+) × (\\d+)(?: \\+ 1 × (\\d+))?$"));
    QString arrangement = cell(array_report::Column::Arrangement);
    const QString mark = QStringLiteral(" · interruptor");
    if (switched != arrangement.endsWith(mark))
        return QStringLiteral("row %1 reads %2, %3 through the switch")
            .arg(row)
            .arg(arrangement, switched ? QStringLiteral("yet it is") : QStringLiteral("not"));
    if (switched)
        arrangement.chop(mark.size());
    const QRegularExpressionMatch match = kStrings.match(arrangement);
    const bool right = match.hasMatch() && match.captured(1).toInt() == a.fullStrings &&
                       match.captured(2).toInt() == a.ledsPerString &&
                       match.captured(3).isEmpty() == !a.shortString &&
                       (!a.shortString || match.captured(3).toInt() == a.shortString->leds);
    if (!right)
        return QStringLiteral("row %1 reads %2 for %3 strings of %4 and a short one of %5")
            .arg(row)
            .arg(arrangement)
            .arg(a.fullStrings)
            .arg(a.ledsPerString)
            .arg(a.shortString ? a.shortString->leds : 0);
    return {};
}

QString CheckDrawing(const array_design::Drawing& drawing, const Conditions& c,
                     const Arrangement& a)
{
    int ledsDrawn = 0;
    int ledsLeftOut = 0;
    int stringsLeftOut = 0;
    std::set<int> stringsDrawn;
    for (const array_design::Group& group : drawing.groups) {
        switch (group.depicts) {
        case array_design::Depicts::Led:
            ++ledsDrawn;
            stringsDrawn.insert(group.string);
            break;
        case array_design::Depicts::LedsLeftOut:
            ledsLeftOut += group.leftOut;
            break;
        case array_design::Depicts::StringsLeftOut:
            stringsLeftOut += group.leftOut;
            break;
        default:
            break;
        }
    }
    const int strings = a.fullStrings + (a.shortString ? 1 : 0);
    const int leds = ledsDrawn + ledsLeftOut + stringsLeftOut * a.ledsPerString;
    if (leds != c.leds || int(stringsDrawn.size()) + stringsLeftOut != strings)
        return QStringLiteral("the drawing has %1 LEDs drawn, %2 and %3 strings of %4 left out, "
                              "in %5 strings drawn, for %6 LEDs in %7 strings")
            .arg(ledsDrawn)
            .arg(ledsLeftOut)
            .arg(stringsLeftOut)
            .arg(a.ledsPerString)
            .arg(stringsDrawn.size())
            .arg(c.leds)
            .arg(strings);
    return {};
}

QString CheckWhySafe(const QString& words, const Arrangement& a)
{
    QStringList missing;
    for (const auto& [value, unit] : {std::pair{a.full.ohms, numeric::Unit::Ohm},
                                      std::pair{a.full.amperesHighest, numeric::Unit::Ampere},
                                      std::pair{a.full.amperesLowest, numeric::Unit::Ampere}}) {
        const QString figure = QString::fromStdString(numeric::FormatReadable(value, unit));
        if (!words.contains(figure))
            missing << figure;
    }
    if (!missing.isEmpty())
        return QStringLiteral("why it is safe does not say %1")
            .arg(missing.join(QStringLiteral(", ")));
    return {};
}

namespace {

// The resistors a switch proposed brings: an NPN's base resistor, a MOSFET's gate resistor
// and pull-down.
int SwitchResistors(const array_design::SwitchProposal* proposed)
{
    if (!proposed || proposed->status != array_design::SwitchStatus::Ok)
        return 0;
    return array_design::IsNpn(*proposed->part) ? 1 : 2;
}

// The resistors to order: the arrangement's strings' (through a switch that can take the LEDs,
// one on its rail's), and the switch's own.
int ResistorsToOrder(const Conditions& c, const Arrangement& a,
                     const array_design::SwitchProposal* proposed)
{
    if (SwitchResistors(proposed) == 0)
        return ResistorsNeeded(c, a);
    return ResistorsNeeded(proposed->design.conditions, a) + SwitchResistors(proposed);
}

// A battery's run time as the words or the sheet give it: the share of its capacity that can
// be used (70 %) over the supply's nominal current, in hours.
double RunTime(const Conditions& c, double supplyAmperes)
{
    return *c.capacityAmpereHours * 0.7 / supplyAmperes;
}

} // namespace

QString CheckComponents(const QString& listed, const Conditions& c, const Arrangement& a,
                        const array_design::SwitchProposal* proposed)
{
    static const QRegularExpression kCounted(QStringLiteral("^(\\d+) × (.*)$"));
    int resistors = 0;
    int leds = 0;
    for (const QString& line : listed.split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch match = kCounted.match(line);
        if (!match.hasMatch())
            continue;
        if (match.captured(2).startsWith(QStringLiteral("resistencia")))
            resistors += match.captured(1).toInt();
        else if (match.captured(2).startsWith(QStringLiteral("LED")))
            leds += match.captured(1).toInt();
    }
    const int needed = ResistorsToOrder(c, a, proposed);
    if (resistors != needed || leds != c.leds)
        return QStringLiteral("the parts order %1 resistors and %2 LEDs, not %3 and %4")
            .arg(resistors)
            .arg(leds)
            .arg(needed)
            .arg(c.leds);
    return {};
}

QString CheckSheet(const QString& copied, const Conditions& c, const Arrangement& a, int row,
                   const array_design::SwitchProposal* proposed)
{
    Sheet sheet(copied);
    // What was asked.
    sheet.count(QStringLiteral("LEDs"), c.leds);
    sheet.figure(QStringLiteral("Fuente"), c.supplyVolts, kPlain);
    sheet.figure(QStringLiteral("Fuente mínima"), c.supplyVoltsLow, kPlain);
    sheet.figure(QStringLiteral("Fuente máxima"), c.supplyVoltsHigh, kPlain);
    sheet.figure(QStringLiteral("Tensión del LED"), c.ledVolts, kPlain);
    sheet.figure(QStringLiteral("Tensión mínima del LED"), c.ledVoltsLow, kPlain);
    sheet.figure(QStringLiteral("Tensión máxima del LED"), c.ledVoltsHigh, kPlain);
    sheet.figure(QStringLiteral("Corriente pedida"), c.amperes, kAmpere);
    sheet.figure(QStringLiteral("Corriente máxima del LED"), c.amperesMax, kAmpere);

    // The arrangement.
    sheet.count(QStringLiteral("Puesto"), row + 1);
    sheet.count(QStringLiteral("LEDs por cadena"), a.ledsPerString);
    sheet.count(QStringLiteral("Cadenas"), a.fullStrings);
    sheet.ohms(QStringLiteral("Resistencia"), a.full.ohms);
    sheet.figure(QStringLiteral("Disipación máxima"), a.full.wattsHighest, kPlain);
    if (a.full.rating) {
        sheet.figure(QStringLiteral("Potencia nominal"), a.full.rating->watts, kPlain);
        if (!(a.full.rating->watts >= 2 * a.full.wattsHighest))
            return QStringLiteral("a rating of %1 W for up to %2 W")
                .arg(a.full.rating->watts)
                .arg(a.full.wattsHighest);
    }
    const QString shortLeds = QStringLiteral("LEDs de la cadena corta");
    const QString shortOhms = QStringLiteral("Resistencia de la cadena corta");
    if (a.shortString) {
        sheet.count(shortLeds, a.shortString->leds);
        sheet.ohms(shortOhms, a.shortString->ohms);
        sheet.figure(QStringLiteral("Corriente de la cadena corta"), a.shortString->amperes,
                     kAmpere);
    } else {
        sheet.absent(shortLeds);
        sheet.absent(shortOhms);
    }
    sheet.figure(QStringLiteral("Corriente"), a.full.amperes, kAmpere);
    sheet.figure(QStringLiteral("Corriente mínima"), a.amperesLowest, kAmpere);
    sheet.figure(QStringLiteral("Corriente máxima"), a.amperesHighest, kAmpere);
    sheet.figure(QStringLiteral("Corriente de la fuente"), a.supplyAmperes, kAmpere);
    // At its highest voltage the supply gives every string's highest current at once.
    double highestTotal = 0;
    for (const StringsOfKind& kind : Kinds(a))
        highestTotal += kind.count * kind.string->amperesHighest;
    // On a supply of internal resistance the strings together sag it: the total is what the
    // design's operating point gives, never above the strings' highest currents added up.
    if (c.internalOhms > 0 && a.supplyAmperesHighest > highestTotal * (1 + 1e-12))
        return QStringLiteral("the supply's highest current %1 A passes the strings' %2 A")
            .arg(a.supplyAmperesHighest, 0, 'g', 17)
            .arg(highestTotal, 0, 'g', 17);
    sheet.figure(QStringLiteral("Corriente máxima de la fuente"),
                 c.internalOhms > 0 ? a.supplyAmperesHighest : highestTotal, kAmpere);
    sheet.figure(QStringLiteral("Potencia de la fuente"), a.supplyWatts, kPlain);
    sheet.figure(QStringLiteral("Eficiencia"), a.efficiency * 100, kPlain);
    const QString runTime = QStringLiteral("Duración de la batería");
    if (c.capacityAmpereHours)
        sheet.tenths(runTime, RunTime(c, a.supplyAmperes), QStringLiteral("h"));
    else
        sheet.absent(runTime);

    // What to order.
    QStringList problems = sheet.problems();
    const int resistors = sheet.total(QStringLiteral("Pieza: resistencia"));
    const int needed = ResistorsToOrder(c, a, proposed);
    if (resistors != needed)
        problems << QStringLiteral("%1 resistors to order, not %2").arg(resistors).arg(needed);
    if (const int leds = sheet.total(QStringLiteral("Pieza: LED")); leds != c.leds)
        problems << QStringLiteral("%1 LEDs to order, not %2").arg(leds).arg(c.leds);
    return problems.join(QStringLiteral("; "));
}

QString CheckSupplyNotes(const QString& notes, const Conditions& c, const Arrangement& best)
{
    QStringList problems;
    // Past the limit by more than rounding: the best's own highest current against it.
    if (c.supplyLimitAmperes && best.supplyAmperesHighest > *c.supplyLimitAmperes * (1 + 1e-9)) {
        const QString limit = QString::fromStdString(
            numeric::FormatReadable(*c.supplyLimitAmperes, numeric::Unit::Ampere));
        if (!notes.contains(QStringLiteral("La mejor excede la fuente")) ||
            !notes.contains(QStringLiteral("de los %1 que da").arg(limit)))
            problems << QStringLiteral("the best passes the %1 limit, unsaid").arg(limit);
    }
    static const QRegularExpression kRunTime(
        QStringLiteral("Duración de la batería: ([0-9]+\\.[0-9]) h"));
    const QRegularExpressionMatch match = kRunTime.match(notes);
    if (c.capacityAmpereHours) {
        const double hours = RunTime(c, best.supplyAmperes);
        if (!match.hasMatch() || !(std::abs(match.captured(1).toDouble() - hours) <= 0.05001))
            problems << QStringLiteral("the run time reads %1, not %2 h")
                            .arg(match.hasMatch() ? match.captured(1) : QStringLiteral("nothing"))
                            .arg(hours, 0, 'g', 17);
    } else if (match.hasMatch()) {
        problems << QStringLiteral("a run time without a battery");
    }
    return problems.join(QStringLiteral("; "));
}

namespace {

// "16.81 mA" as amperes; empty when it is not a figure with a unit.
std::optional<double> Amperes(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char(' '));
    if (parts.size() != 2)
        return std::nullopt;
    bool number = false;
    const double value = parts[0].toDouble(&number);
    const std::optional<double> factor = UnitFactor(parts[1]);
    if (!number || !factor)
        return std::nullopt;
    return value * *factor;
}

// "n × k" or "n × k + 1 × s": how many LEDs, or -1 when it does not read so.
int LedsIn(const QString& cell, const array_design::DriverArrangement& a)
{
    static const QRegularExpression kStrings(
        QStringLiteral("^(\\d+) × (\\d+)(?: \\+ 1 × (\\d+))?$"));
    const QRegularExpressionMatch match = kStrings.match(cell);
    if (!match.hasMatch() || match.captured(1).toInt() != a.fullStrings ||
        match.captured(2).toInt() != a.ledsPerString || match.captured(3).toInt() != a.shortLeds)
        return -1;
    return match.captured(1).toInt() * match.captured(2).toInt() + match.captured(3).toInt();
}

// One LED's forward voltage, volts25 at a 25 degC junction, carrying `amperes` for the PWM's
// on-fraction of the time in `ambient` degC: its junction warms by the average power times the
// thermal resistance, T = ambient + h V(T) with h = d I Rth and V(T) = volts25 + c (T - 25).
// The power is linear in T, so T (1 - h c) = ambient + h (volts25 - 25 c). Where 1 - h c is
// not above 0 (a rising coefficient that heats faster than the air cools) the junction has no
// steady state and nothing about the string is sure: +infinity.
double WarmedLedVolts(const Conditions& c, double volts25, double amperes, double ambient)
{
    const double perCelsius = c.ledMillivoltsPerCelsius / 1000;
    const double h = c.onFraction * amperes * c.ledCelsiusPerWatt;
    const double cools = 1 - h * perCelsius;
    const double junction = (ambient + h * (volts25 - 25 * perCelsius)) / cools;
    if (!(cools > 0) || !std::isfinite(junction))
        return std::numeric_limits<double>::infinity();
    return volts25 + perCelsius * (junction - 25);
}

} // namespace

QString CheckDriverRow(const QAbstractItemModel& table, int row,
                       const array_design::DriverArrangement& a, const Conditions& c,
                       const array_design::Driver& driver, double senseOhms)
{
    using array_report::DriverColumn;
    const auto cell = [&](DriverColumn column) {
        return table.index(row, ArrangementsModel::section(column)).data().toString();
    };
    if (cell(DriverColumn::Rank) != QString::number(row + 1))
        return QStringLiteral("row %1 is ranked %2").arg(row).arg(cell(DriverColumn::Rank));
    const QString strings = cell(DriverColumn::Arrangement);
    if (LedsIn(strings, a) != c.leds)
        return QStringLiteral("row %1 reads %2 for %3 LEDs as %4 strings of %5 and %6")
            .arg(row)
            .arg(strings)
            .arg(c.leds)
            .arg(a.fullStrings)
            .arg(a.ledsPerString)
            .arg(a.shortLeds);
    // The string's current while its part regulates, and what the part needs across it to
    // regulate; none for the resistor, whose currents the table checks elsewhere.
    struct Regulating {
        double lowest = 0;
        double highest = 0;
        double needs = 0;
        // A switch-mode string regulates wherever its part was designed to (every length it
        // cannot drive is left out); on a supply of internal resistance its node follows from
        // every string's power, which the table does not show: its lowest is then either.
        bool switchMode = false;
    };
    const auto switchMode = [&](const switch_mode::Part& p) -> std::optional<Regulating> {
        const double t = c.tolerance;
        return Regulating{p.senseVolts.low / (senseOhms * (1 + t)),
                          p.senseVolts.high / (senseOhms * (1 - t)), 0, true};
    };
    const std::optional<Regulating> regulating = std::visit(
        array_design::Overload{
            [](const array_design::SeriesResistor&) -> std::optional<Regulating> { return {}; },
            [&](const array_design::RegulatorPart& regulator) -> std::optional<Regulating> {
                return Regulating{regulator.referenceVoltsLow / (senseOhms * (1 + c.tolerance)),
                                  regulator.referenceVoltsHigh / (senseOhms * (1 - c.tolerance)) +
                                      regulator.adjustAmperesMax,
                                  regulator.referenceVoltsHigh + regulator.headroomVolts};
            },
            [&](const array_design::CcrPart& ccr) -> std::optional<Regulating> {
                return Regulating{c.amperes * (1 - ccr.tolerance), c.amperes * (1 + ccr.tolerance),
                                  ccr.voltsMin};
            },
            [&](const array_design::BuckPart& buck) { return switchMode(*buck.part); },
            [&](const array_design::BoostPart& boost) { return switchMode(*boost.part); },
        },
        driver.kind);
    if (!regulating)
        return {};
    double lowest = regulating->lowest;
    const double highest = regulating->highest;
    const double needs = regulating->needs;
    // The LEDs as the string's heat leaves them: the highest at the ambient's low end, warmed
    // by the string's lowest current; the lowest at its high end, warmed by its highest.
    const double ledVoltsCold = WarmedLedVolts(c, c.ledVoltsHigh, lowest, c.ambientLow);
    const double ledVoltsHot = WarmedLedVolts(c, c.ledVoltsLow, highest, c.ambientHigh);
    // The longest string at its LEDs' highest voltage, with every string's highest current
    // sagging the supply: below that at the supply's low end, nothing is sure to flow.
    const int stringCount = a.fullStrings + (a.shortLeds > 0 ? 1 : 0);
    const double regulation =
        a.ledsPerString * ledVoltsCold + needs + c.internalOhms * stringCount * highest;
    if (!regulating->switchMode && c.supplyVoltsLow < regulation * (1 - 1e-9))
        lowest = 0;
    // At the supply's high end the longest string, its LEDs at their lowest voltage, regulates
    // at its highest when the supply leaves it what its part needs after the most every string
    // may sag it (a CCR that needs no voltage still reaches its current over a millivolt);
    // below that, out of regulation, it passes less, and maybe nothing.
    const bool regulatesAtHighest =
        c.supplyVoltsHigh - c.internalOhms * stringCount * highest >=
        (a.ledsPerString * ledVoltsHot + std::max(needs, array_design::kLeastCcrRampVolts)) *
            (1 + 1e-9);
    const QStringList ends = cell(DriverColumn::CurrentRange).split(QStringLiteral(" – "));
    const std::optional<double> low = ends.size() == 2 ? Amperes(ends[0]) : std::nullopt;
    const std::optional<double> high = ends.size() == 2 ? Amperes(ends[1]) : std::nullopt;
    const bool lowRight = low && (Near(*low, lowest, 1e-3) ||
                                  (regulating->switchMode && c.internalOhms > 0 && *low == 0));
    // A switch-mode string's highest is its sense resistor's, whatever the supply.
    const bool highRight = high && (regulatesAtHighest || regulating->switchMode
                                        ? Near(*high, highest, 1e-3)
                                        : *high <= highest * (1 + 5.001e-4) + 1e-9);
    if (!lowRight || !highRight)
        return QStringLiteral("row %1's current reads %2, not %3 to %4 A")
            .arg(row)
            .arg(cell(DriverColumn::CurrentRange))
            .arg(lowest, 0, 'g', 6)
            .arg(highest, 0, 'g', 6);
    return {};
}

QString CheckComparison(const QAbstractItemModel& table,
                        std::span<const array_design::Driver> drivers,
                        const array_design::Design& resistorDesign)
{
    using array_report::DriverColumn;
    if (table.rowCount() != int(drivers.size()))
        return QStringLiteral("the comparison has %1 rows for %2 drivers")
            .arg(table.rowCount())
            .arg(drivers.size());
    const auto cell = [&](int row, DriverColumn column) {
        return table.index(row, ComparisonModel::section(column)).data().toString();
    };
    for (int row = 0; row < table.rowCount(); ++row)
        if (cell(row, DriverColumn::Driver) != array_report::DriverName(drivers[std::size_t(row)]))
            return QStringLiteral("the comparison's row %1 names %2")
                .arg(row)
                .arg(cell(row, DriverColumn::Driver));
    const auto isResistor = array_design::Overload{
        [](const array_design::SeriesResistor&) { return true; },
        [](const array_design::RegulatorPart&) { return false; },
        [](const array_design::CcrPart&) { return false; },
        [](const array_design::BuckPart&) { return false; },
        [](const array_design::BoostPart&) { return false; },
    };
    const auto resistors =
        std::find_if(drivers.begin(), drivers.end(),
                     [&](const array_design::Driver& d) { return std::visit(isResistor, d.kind); });
    if (resistors == drivers.end())
        return {};
    const int row = int(resistors - drivers.begin());
    QString best;
    if (!resistorDesign.arrangements.empty()) {
        const Arrangement& a = resistorDesign.arrangements.front();
        best = QStringLiteral("%1 × %2").arg(a.fullStrings).arg(a.ledsPerString);
        if (a.shortString)
            best += QStringLiteral(" + 1 × %1").arg(a.shortString->leds);
    }
    if (cell(row, DriverColumn::Arrangement) != best)
        return QStringLiteral("the comparison's resistors read %1, their best is %2")
            .arg(cell(row, DriverColumn::Arrangement), best);
    return {};
}

} // namespace matriq_oracle
