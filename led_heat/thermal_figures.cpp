#include "thermal_figures.h"

#include "numeric/numeric.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace led_heat {

namespace {

// Where the figures come from. The presets are typical 5 mm through-hole lamps, not one part,
// so each figure is one datasheet's, named beside it, and taken for the whole colour.
//
// Junction to ambient, every visible colour: 500 degC/W, Vishay TLLR540./TLLY540./TLLG540.
// ("Low Current LED in 5 mm Tinted Diffused Package", document 83030, rev. 1.9), absolute
// maximum ratings (Tamb = 25 degC), RthJA = 500 K/W. It is the package's figure (leads and
// epoxy in still air), the same for any chip inside; Avago draws its 2 x 5 mm lamps at 412 and
// 618 degC/W (HLMA-SH05 data sheet, figure 4), on either side of it.
constexpr double kFiveMillimetreCelsiusPerWatt = 500;

// Red, orange and yellow (AlGaInP):
// - The forward voltage falls about 2 mV per degree: -2 mV/degC, the figure usually quoted
//   for AlInGaP lamps. No copy of a datasheet read here gives it (those of Avago's HLMP-EGxx
//   AlInGaP lamps found here showed only their first page), so it is not read from one.
// - The junction at most 110 degC, and the 30 mA DC current derated linearly from 50 degC at
//   0.5 mA/degC, so to nothing at 110 degC: Agilent HLMP-1320/-1420/-1520 T-1 lamps
//   (technical data, absolute maximum ratings at TA = 25 degC, note 2 for red and green). Those
//   are 3 mm lamps of the same 30 mA rating; their yellow's 0.2 mA/degC belongs to a 20 mA
//   part, so the AlGaInP yellow preset, rated 30 mA like red, takes red's line.
constexpr double kAlGaInPMillivoltsPerCelsius = -2.0;
constexpr double kLampMaxJunctionCelsius = 110;
constexpr Derating kAlGaInPDerating{50, 110};

// Green, blue, white and ultraviolet (InGaN):
// - The forward voltage falls more: -2.8 mV/degC, LED Engin LZ1-00NW05 datasheet, table 7
//   (electrical characteristics at TC = 25 degC), an InGaN white emitter; the coefficient
//   belongs to the chip, not the package. 5 mm InGaN lamp datasheets seen here give none.
// - The junction at most 110 degC: Agilent HLMP-Cxxx T-1 3/4 (5 mm) InGaN lamps, data sheet
//   description ("maximum LED junction temperature limit of +110 degC").
// - No 5 mm InGaN lamp's derating curve could be read here, so the line is drawn as Avago
//   draws its own (HLMA-SH05, figure 4, "derating based on TJ MAX = 110 degC"): the current
//   that brings the junction to its limit, (TJmax - TA) / (RthJA x VF), a straight line in
//   TA. At the presets' 30 mA and typical VF, the junction reaches 110 degC at
//   TA = 110 - 500 x VF x 0.030: 62 degC at 3.2 V (green, blue, white), 59 degC at 3.4 V
//   (ultraviolet); the line falls from there to nothing at 110 degC.
constexpr double kInGaNMillivoltsPerCelsius = -2.8;

constexpr ThermalFigures AlGaInP(std::string_view name)
{
    return {name, kAlGaInPMillivoltsPerCelsius, kFiveMillimetreCelsiusPerWatt,
            kLampMaxJunctionCelsius, kAlGaInPDerating};
}

// An InGaN lamp whose junction reaches its limit at 30 mA at kneeCelsius.
constexpr ThermalFigures InGaN(std::string_view name, double kneeCelsius)
{
    return {name,
            kInGaNMillivoltsPerCelsius,
            kFiveMillimetreCelsiusPerWatt,
            kLampMaxJunctionCelsius,
            {kneeCelsius, kLampMaxJunctionCelsius}};
}

// Infrared (GaAs, 940 nm): Vishay TSAL6200 (5 mm infrared emitter) datasheet, absolute
// maximum ratings and basic characteristics: RthJA 230 K/W, Tj 100 degC, the forward
// voltage's temperature coefficient -1.8 mV/K. Those three are not read in a copy here but
// taken from that datasheet as usually quoted. The derating line drawn as for InGaN at the
// preset's 50 mA and 1.2 V: the junction reaches 100 degC at TA = 100 - 230 x 1.2 x 0.050 =
// 86.2 degC.
constexpr std::array<ThermalFigures, 8> kFigures{{
    {"ir", -1.8, 230, 100, {86.2, 100}},
    AlGaInP("red"),
    AlGaInP("orange"),
    AlGaInP("yellow"),
    InGaN("green", 62),
    InGaN("blue", 62),
    InGaN("uv", 59),
    InGaN("white", 62),
}};

} // namespace

std::span<const ThermalFigures> LedThermalFigures()
{
    return kFigures;
}

const ThermalFigures* ThermalFiguresNamed(std::string_view name)
{
    const auto found = std::find_if(kFigures.begin(), kFigures.end(),
                                    [name](const ThermalFigures& f) { return f.name == name; });
    return found == kFigures.end() ? nullptr : &*found;
}

double DeratedMilliamps(const Derating& derating, double maxMilliamps, double ambientCelsius)
{
    if (std::isnan(ambientCelsius))
        return ambientCelsius;
    if (ambientCelsius <= derating.kneeCelsius)
        return maxMilliamps;
    if (ambientCelsius >= derating.zeroCelsius)
        return 0;
    return maxMilliamps * (derating.zeroCelsius - ambientCelsius) /
           (derating.zeroCelsius - derating.kneeCelsius);
}

FiguresStatus Checked(const ThermalFigures& f)
{
    for (double figure : {f.millivoltsPerCelsius, f.celsiusPerWatt, f.maxJunctionCelsius,
                          f.derating.kneeCelsius, f.derating.zeroCelsius})
        if (!std::isfinite(figure))
            return FiguresStatus::NotFinite;
    if (f.celsiusPerWatt < 0)
        return FiguresStatus::ResistanceNegative;
    if (!(f.derating.kneeCelsius < f.derating.zeroCelsius))
        return FiguresStatus::KneeNotBelowZero;
    return FiguresStatus::Ok;
}

ParsedFigures ParseThermalFigures(std::string_view text)
{
    std::vector<double> figures;
    for (std::size_t start = 0;;) {
        const std::size_t colon = text.find(':', start);
        const numeric::NumberText read = numeric::ConvertNumber(text.substr(start, colon - start));
        if (!read.ok || read.overflow)
            return {};
        figures.push_back(read.value);
        if (colon == std::string_view::npos)
            break;
        start = colon + 1;
    }
    if (figures.size() != 5)
        return {};
    ParsedFigures parsed;
    parsed.fiveNumbers = true;
    parsed.figures = {{}, figures[0], figures[1], figures[2], {figures[3], figures[4]}};
    parsed.status = Checked(parsed.figures);
    return parsed;
}

} // namespace led_heat
