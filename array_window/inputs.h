#pragma once

#include "array_design/design.h"
#include "array_drivers/driver.h"
#include "array_report/fields.h"
#include "array_supplies/presets.h"
#include "flicker/pwm.h"
#include "led_heat/thermal_figures.h"

#include <QString>

#include <array>
#include <optional>
#include <vector>

// The window's entry boxes: their texts read as a request for the designer, and what is
// wrong with them worded for the person, each sentence at the box it concerns. Numbers are
// read with the family's reader (numeric::ConvertNumber): '.' or ',' and an exponent.
namespace array_window {

// The entry boxes, in the order the window shows them: one for each of the request's figures.
using Box = array_report::Field;
inline constexpr std::array kAllBoxes{Box::Leds,         Box::Supply,      Box::SupplyLow,
                                      Box::SupplyHigh,   Box::SupplyLimit, Box::Capacity,
                                      Box::InternalOhms, Box::LedVolts,    Box::LedLow,
                                      Box::LedHigh,      Box::Milliamps,   Box::MaxMilliamps};

// Every box's text exactly as typed.
struct Texts {
    std::array<QString, kAllBoxes.size()> text;
    QString& operator[](Box box) { return text[std::size_t(box)]; }
    const QString& operator[](Box box) const { return text[std::size_t(box)]; }
    bool operator==(const Texts&) const = default;
};

// Whether the box holds one of the supply's figures, which a supply preset fills: typing in it
// makes them the user's own.
bool IsSupplyBox(Box box);

// The box's caption as the window labels it, without a mnemonic: "Número de LEDs".
QString Caption(Box box);

// Something to put right at one box, or, without a box, about the request as a whole.
struct Problem {
    std::optional<Box> box;
    QString sentence;
};

// The texts as a request. The request is empty when some box holds no number (nothing, a
// text that is not a number, or one too large to compute with), and then `problems` names
// every such box. `refused` names every value the design refuses (array_design::IsMalformed)
// among the boxes that hold numbers, all at once, each worded at its box as Worded words it:
// empty exactly when the request is present and well formed, or when every fault lies with a
// box that holds no number (a range's ends are not judged against a nominal that is none).
struct Reading {
    std::optional<array_design::Request> request;
    std::vector<Problem> problems;
    std::vector<Problem> refused;
};
// The presets whose figures were last written into the boxes, by machine name (empty, or
// kOwnValues, for none): a box that still holds exactly the text its preset wrote reads as the
// preset's own figure, which the box shows to four significant digits (BoxNumber), so that the
// design is the one the command line makes from the preset; a box typed in reads as typed.
struct FilledBy {
    QString supply;
    QString led;
    bool operator==(const FilledBy&) const = default;
};

// The supply's limit, capacity and internal resistance are the boxes'; the low-power limit,
// which has no box, is the one of the supply preset of that machine name (a USB port's), while
// that preset is chosen and so its figures fill the boxes. `typedIn` is Worded's.
Reading Read(const Texts& texts, array_design::Series series, const QString& supplyPreset = {},
             const FilledBy& filledBy = {}, std::optional<Box> typedIn = std::nullopt);

// A value the design refuses (array_design::IsMalformed), worded at the box it concerns:
// "El número de LEDs debe ser entero, de 1 a 100000.". Nothing for Ok and for a well-formed
// request that no arrangement meets (array_report/texts.h NoArrangementSentence words those).
// `typedIn`, the box the person typed in last, decides between two boxes that share the fault
// (array_report::FieldAtFault): a current above the maximum is worded at the current's box
// when that is where it was typed, else at the maximum's.
std::optional<Problem> Worded(array_design::Status status, const array_design::Request& request,
                              std::optional<Box> typedIn = std::nullopt);

// A number for a box, as the presets fill them: rounded to four significant digits (a
// regulated 12 V gives 11.4 and 12.6, not 11.399999999999999) and written with '.'.
QString BoxNumber(double value);

// The texts of the supply's boxes for a preset, its limits as FillLimits; `nominalText` is the
// regulated supply's nominal as typed, kept as it is. The regulated supply's range boxes are
// emptied while the nominal is no voltage above 0 (not a number, 0 or below, or too large for its
// range).
void FillSupply(Texts& texts, const array_design::SupplyPreset& preset, const QString& nominalText);
// The texts of the supply's limit, capacity and internal resistance for a preset: empty where
// it has none, the internal resistance empty for 0 ohms.
void FillLimits(Texts& texts, const array_design::SupplyPreset& preset);
// The texts of the LED's boxes for a preset.
void FillLed(Texts& texts, const array_design::LedPreset& preset);

// The boxes of the driver: a CCR of the user's own figures, and the air around the regulators.
enum class DriverBox {
    CcrTolerance, // per cent, 0 to 50
    CcrVoltsMin,  // volts across it from which it regulates
    CcrVoltsMax,  // volts it takes at most
    CcrWatts,     // watts it dissipates at most
    Ambient,      // degrees Celsius
};
inline constexpr std::array kDriverBoxes{DriverBox::CcrTolerance, DriverBox::CcrVoltsMin,
                                         DriverBox::CcrVoltsMax, DriverBox::CcrWatts,
                                         DriverBox::Ambient};

// Every driver box's text exactly as typed.
struct DriverTexts {
    std::array<QString, kDriverBoxes.size()> text;
    QString& operator[](DriverBox box) { return text[std::size_t(box)]; }
    const QString& operator[](DriverBox box) const { return text[std::size_t(box)]; }
    bool operator==(const DriverTexts&) const = default;
};

// The ambient box's text for a range: "25:40", or one temperature where both ends are one.
QString AmbientText(const led_heat::AmbientRange& range);
// The ambient box's text the supply chosen proposes, as the command line's default:
// array_design::AmbientProposed, a supply of the user's own values (nullptr) included.
QString ProposedAmbientText(const array_design::SupplyPreset* preset);

// The driver box's caption as the window labels it, without a mnemonic.
QString Caption(DriverBox box);

// The driver the person chose, `name` a preset's machine name or
// array_design::kCustomCcrName, from the texts: the ambient temperature always, the CCR's
// figures for the custom CCR alone. The choice is empty when some box it reads cannot be
// used, and `problems` then says why, at every such box at once; of the CCR's two voltages, a
// least one not below the most is worded at `typedIn` when that is one of them, else at the
// most, and not judged while either holds no number.
struct DriverProblem {
    DriverBox box;
    QString sentence;
};
struct DriverReading {
    // The driver at the high end of the ambient, which `ambient` holds whole.
    std::optional<array_design::DriverChoice> choice;
    led_heat::AmbientRange ambient;
    std::vector<DriverProblem> problems;
};
DriverReading ReadDriver(const QString& name, const DriverTexts& texts,
                         std::optional<DriverBox> typedIn = std::nullopt);

// The boxes of the LEDs' own thermal figures, as the command line's --led-heat takes them, in
// its order.
enum class HeatBox {
    MillivoltsPerCelsius, // the forward voltage's change per degree of the junction
    CelsiusPerWatt,       // junction to ambient
    MaxJunction,          // degrees Celsius
    Knee,                 // the ambient from which the largest current falls
    Zero,                 // the ambient at which it reaches 0
};
inline constexpr std::array kHeatBoxes{HeatBox::MillivoltsPerCelsius, HeatBox::CelsiusPerWatt,
                                       HeatBox::MaxJunction, HeatBox::Knee, HeatBox::Zero};
struct HeatTexts {
    std::array<QString, kHeatBoxes.size()> text;
    QString& operator[](HeatBox box) { return text[std::size_t(box)]; }
    const QString& operator[](HeatBox box) const { return text[std::size_t(box)]; }
    bool operator==(const HeatTexts&) const = default;
};
// The boxes' texts for figures, each as BoxNumber writes it.
HeatTexts HeatTextsOf(const led_heat::ThermalFigures& figures);
// The heat box's caption as the window labels it, without a mnemonic.
QString Caption(HeatBox box);

struct HeatProblem {
    HeatBox box;
    QString sentence;
};
// The figures of the boxes, checked as --led-heat checks them (led_heat::Checked); empty with
// every box at fault named when some box holds no number or the figures are refused.
struct HeatReading {
    std::optional<led_heat::ThermalFigures> figures;
    std::vector<HeatProblem> problems;
};
HeatReading ReadHeat(const HeatTexts& texts);

// The PWM's boxes: both empty, no PWM.
enum class PwmBox { Duty, Hertz };
inline constexpr std::array kPwmBoxes{PwmBox::Duty, PwmBox::Hertz};
struct PwmProblem {
    PwmBox box;
    QString sentence;
};
struct PwmReading {
    std::optional<flicker::Pwm> pwm;
    std::vector<PwmProblem> problems;
};
// The duty in % and the frequency in Hz, checked as --pwm checks them (flicker::Checked).
PwmReading ReadPwm(const QString& dutyText, const QString& hertzText);
QString Caption(PwmBox box);

// The LEDs' figures and the PWM of the part that opens on demand: closed, the figures assumed
// and no PWM; open, the heat boxes' figures where they differ from the assumed ones' texts
// (HeatTextsOf), read by ReadHeat, and the PWM's boxes read by ReadPwm.
struct HeatPartTexts {
    bool open = false;
    HeatTexts heat;
    QString duty;
    QString hertz;
    bool operator==(const HeatPartTexts&) const = default;
};
struct HeatPartReading {
    led_heat::ThermalFigures heat; // the assumed figures, or the user's own
    std::optional<flicker::Pwm> pwm;
    std::vector<HeatProblem> heatProblems;
    std::vector<PwmProblem> pwmProblems;
};
HeatPartReading ReadHeatPart(const HeatPartTexts& texts, const led_heat::ThermalFigures& assumed);

} // namespace array_window
