#include "array_design/csv.h"

#include "array_design/driver_design.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace array_design {

namespace {

constexpr double kMilliampsPerAmpere = 1000;
constexpr double kPerCent = 100;

// The value rounded to kCsvDigits significant digits, as a double: the decimal digits are
// written and read back.
double Rounded(double value)
{
    char text[64];
    const auto written = std::to_chars(text, text + sizeof text, value,
                                       std::chars_format::scientific, kCsvDigits - 1);
    double rounded = value;
    std::from_chars(text, written.ptr, rounded);
    return rounded;
}

// Plain notation where it stays short enough to read; exponent notation for magnitudes that
// would otherwise spell out long runs of zeros. The shortest digits of the rounded value are
// at most kCsvDigits of them, as those read back as it.
void AppendNumber(std::string& out, double value)
{
    char text[400];
    const double rounded = Rounded(value);
    const double magnitude = std::abs(rounded);
    const bool plain = rounded == 0 || (magnitude >= 1e-6 && magnitude < 1e15);
    const auto written =
        plain ? std::to_chars(text, text + sizeof text, rounded, std::chars_format::fixed)
              : std::to_chars(text, text + sizeof text, rounded, std::chars_format::scientific);
    out.append(text, written.ptr);
}

void AppendCount(std::string& out, long long count)
{
    char text[24];
    const auto written = std::to_chars(text, text + sizeof text, count);
    out.append(text, written.ptr);
}

// One arrangement's figures as the CSV's columns take them, whichever drives its strings;
// empty where the column has nothing to say.
struct Line {
    long long rank = 0;
    long long ledsPerString = 0;
    long long strings = 0;
    std::optional<long long> shortLeds;
    std::optional<double> ohms, shortOhms;
    std::optional<double> ratingWatts, shortRatingWatts;
    double amperes = 0, amperesLowest = 0, amperesHighest = 0;
    double supplyAmperes = 0, supplyWatts = 0, efficiency = 0;
    long long resistors = 0;
    Note note = Note::Ok;
    double watts = 0;
    std::optional<double> shortWatts;
    std::string_view driver;
    double wattsPerString = 0;
    std::optional<double> heatsink, regulationVolts, runTimeHours;
    double ledJunctionCelsius = 0;
    std::optional<double> deratedMilliamps;
    std::optional<double> microhenries, inductorPeakAmperes, efficiencyLow;
};

void AppendNumber(std::string& out, const std::optional<double>& value)
{
    if (value)
        AppendNumber(out, *value);
}

// The columns, in kCsvHeader's order: each its name and how it writes a line's cell.
struct Column {
    std::string_view name;
    void (*write)(std::string& out, const Line& line);
};
constexpr Column kColumns[] = {
    {"rank", [](std::string& out, const Line& l) { AppendCount(out, l.rank); }},
    {"leds_per_string", [](std::string& out, const Line& l) { AppendCount(out, l.ledsPerString); }},
    {"strings", [](std::string& out, const Line& l) { AppendCount(out, l.strings); }},
    {"short_string_leds",
     [](std::string& out, const Line& l) {
         if (l.shortLeds)
             AppendCount(out, *l.shortLeds);
     }},
    {"ohms", [](std::string& out, const Line& l) { AppendNumber(out, l.ohms); }},
    {"short_string_ohms", [](std::string& out, const Line& l) { AppendNumber(out, l.shortOhms); }},
    {"rating_w", [](std::string& out, const Line& l) { AppendNumber(out, l.ratingWatts); }},
    {"short_string_rating_w",
     [](std::string& out, const Line& l) { AppendNumber(out, l.shortRatingWatts); }},
    {"current_ma",
     [](std::string& out, const Line& l) { AppendNumber(out, l.amperes * kMilliampsPerAmpere); }},
    {"current_min_ma",
     [](std::string& out, const Line& l) {
         AppendNumber(out, l.amperesLowest * kMilliampsPerAmpere);
     }},
    {"current_max_ma",
     [](std::string& out, const Line& l) {
         AppendNumber(out, l.amperesHighest * kMilliampsPerAmpere);
     }},
    {"supply_ma", [](std::string& out,
                     const Line& l) { AppendNumber(out, l.supplyAmperes * kMilliampsPerAmpere); }},
    {"supply_w", [](std::string& out, const Line& l) { AppendNumber(out, l.supplyWatts); }},
    {"efficiency_pct",
     [](std::string& out, const Line& l) { AppendNumber(out, l.efficiency * kPerCent); }},
    {"resistors", [](std::string& out, const Line& l) { AppendCount(out, l.resistors); }},
    {"note", [](std::string& out, const Line& l) { out += NoteName(l.note); }},
    {"dissipation_w", [](std::string& out, const Line& l) { AppendNumber(out, l.watts); }},
    {"short_string_dissipation_w",
     [](std::string& out, const Line& l) { AppendNumber(out, l.shortWatts); }},
    {"driver", [](std::string& out, const Line& l) { out += l.driver; }},
    {"driver_w", [](std::string& out, const Line& l) { AppendNumber(out, l.wattsPerString); }},
    {"heatsink_c_per_w", [](std::string& out, const Line& l) { AppendNumber(out, l.heatsink); }},
    {"regulation_v", [](std::string& out, const Line& l) { AppendNumber(out, l.regulationVolts); }},
    {"run_time_h", [](std::string& out, const Line& l) { AppendNumber(out, l.runTimeHours); }},
    {"led_junction_c",
     [](std::string& out, const Line& l) { AppendNumber(out, l.ledJunctionCelsius); }},
    {"derated_max_ma",
     [](std::string& out, const Line& l) { AppendNumber(out, l.deratedMilliamps); }},
    {"inductance_uh", [](std::string& out, const Line& l) { AppendNumber(out, l.microhenries); }},
    {"inductor_peak_a",
     [](std::string& out, const Line& l) { AppendNumber(out, l.inductorPeakAmperes); }},
    {"efficiency_low_pct",
     [](std::string& out, const Line& l) {
         if (l.efficiencyLow)
             AppendNumber(out, *l.efficiencyLow * kPerCent);
     }},
};

// Whether the columns' names, comma-separated, are exactly the header.
constexpr bool NamesAreTheHeader()
{
    std::string_view header = kCsvHeader;
    for (std::size_t c = 0; c < std::size(kColumns); ++c) {
        if (!header.starts_with(kColumns[c].name))
            return false;
        header.remove_prefix(kColumns[c].name.size());
        const bool last = c + 1 == std::size(kColumns);
        if (last != header.empty() || (!last && !header.starts_with(',')))
            return false;
        if (!last)
            header.remove_prefix(1);
    }
    return true;
}
static_assert(NamesAreTheHeader(), "the CSV's columns are its header's, in its order");

void AppendLine(std::string& out, const Line& line)
{
    for (std::size_t c = 0; c < std::size(kColumns); ++c) {
        if (c > 0)
            out += ',';
        kColumns[c].write(out, line);
    }
    out += '\n';
}

// The figures every driver's arrangement has alike.
template <typename AnyArrangement>
Line Common(long long rank, const AnyArrangement& a, std::optional<double> capacityAmpereHours,
            double amperesDerated)
{
    Line line;
    line.rank = rank;
    line.ledsPerString = a.ledsPerString;
    line.strings = a.fullStrings;
    line.amperesLowest = a.amperesLowest;
    line.amperesHighest = a.amperesHighest;
    line.supplyAmperes = a.supplyAmperes;
    line.supplyWatts = a.supplyWatts;
    line.efficiency = a.efficiency;
    line.note = a.note;
    line.runTimeHours = RunTimeHours(capacityAmpereHours, a.supplyAmperes);
    line.ledJunctionCelsius = a.ledJunctionCelsius;
    if (std::isfinite(amperesDerated))
        line.deratedMilliamps = amperesDerated * kMilliampsPerAmpere;
    return line;
}

std::optional<double> RatingWatts(const LedString& string)
{
    if (string.rating)
        return string.rating->watts;
    return std::nullopt;
}

// A string's sense resistor: its value and the rating to order, when it has one.
struct Sense {
    double ohms = 0;
    std::optional<double> ratingWatts;
};
std::optional<double> FoundWatts(const standard_values::Rating& rating)
{
    if (rating.status == standard_values::Rating::Status::Found)
        return rating.watts;
    return std::nullopt;
}
// The string's sense resistor: a regulator's or a switch-mode part's; empty for a kind without
// one.
std::optional<Sense> SenseOf(const StringFigures& s)
{
    return std::visit(Overload{
                          [](const LedString&) { return std::optional<Sense>(); },
                          [](const RegulatorFigures& f) {
                              return std::optional(Sense{f.senseOhms, FoundWatts(f.senseRating)});
                          },
                          [](const CcrFigures&) { return std::optional<Sense>(); },
                          [](const SwitchModeFigures& f) {
                              return std::optional(
                                  Sense{f.design.senseOhms, FoundWatts(SenseRatingOf(f.design))});
                          },
                      },
                      s.part);
}

// A switch-mode string's inductor and its efficiency at the supply's lowest.
void AddSwitchMode(const StringFigures& s, Line& line)
{
    if (const auto* f = std::get_if<SwitchModeFigures>(&s.part)) {
        line.microhenries = f->design.microhenries;
        line.inductorPeakAmperes = f->design.inductorPeakAmperes;
        line.efficiencyLow = f->design.At(switch_mode::Supply::Low).efficiency;
    }
}

} // namespace

std::string Csv(const Ranked<Arrangement>& arrangements, std::optional<double> capacityAmpereHours,
                double amperesDerated)
{
    std::string out(kCsvHeader);
    out += '\n';
    long long rank = 0;
    for (const Arrangement& a : arrangements) {
        Line line = Common(++rank, a, capacityAmpereHours, amperesDerated);
        const std::optional<LedString>& shortString = a.shortString;
        line.ohms = a.full.ohms;
        line.ratingWatts = RatingWatts(a.full);
        line.amperes = a.full.amperes;
        line.resistors = a.resistors;
        line.watts = a.full.wattsHighest;
        line.driver = "resistor";
        line.wattsPerString = a.full.wattsHighest;
        if (shortString) {
            line.shortLeds = shortString->leds;
            line.shortOhms = shortString->ohms;
            line.shortRatingWatts = RatingWatts(*shortString);
            line.shortWatts = shortString->wattsHighest;
            line.wattsPerString = std::max(line.wattsPerString, shortString->wattsHighest);
        }
        AppendLine(out, line);
    }
    return out;
}

std::string Csv(const DriverDesign& design, std::string_view driverName,
                std::optional<double> capacityAmpereHours, double amperesDerated)
{
    std::string out(kCsvHeader);
    out += '\n';
    long long rank = 0;
    for (const DriverArrangement& a : design.arrangements) {
        Line line = Common(++rank, a, capacityAmpereHours, amperesDerated);
        const StringFigures full = FullString(design, a);
        const std::optional<StringFigures> shortString = ShortString(design, a);
        const std::optional<Sense> fullSense = SenseOf(full);
        const std::optional<Sense> shortSense = shortString ? SenseOf(*shortString) : std::nullopt;
        if (fullSense) {
            line.ohms = fullSense->ohms;
            line.ratingWatts = fullSense->ratingWatts;
        }
        line.amperes = full.amperes;
        line.resistors = fullSense ? a.fullStrings + (shortString ? 1 : 0) : 0;
        line.watts = full.wattsHighest;
        line.driver = driverName;
        line.wattsPerString = a.wattsPerString;
        line.heatsink = a.heatsink;
        line.regulationVolts = a.regulationVolts;
        if (shortString) {
            line.shortLeds = shortString->leds;
            if (shortSense) {
                line.shortOhms = shortSense->ohms;
                line.shortRatingWatts = shortSense->ratingWatts;
            }
            line.shortWatts = shortString->wattsHighest;
        }
        AddSwitchMode(full, line);
        AppendLine(out, line);
    }
    return out;
}

} // namespace array_design
