#pragma once

#include "array_design/comparison.h"
#include "array_design/design.h"
#include "array_design/driver_design.h"
#include "array_drawing/drawing.h"
#include "array_drivers/driver.h"
#include "array_supplies/low_side_switch.h"
#include "flicker/pwm.h"
#include "led_heat/thermal_figures.h"

#include <QString>

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

// The words the LED array designer's window and its command line share, in the language of
// the translators installed when they are asked for (Spanish as written, or English).
namespace array_report {

// An arrangement's note in words: "correcta", "tenue", "caliente", "sin margen".
QString NoteWords(array_design::Note note);

// A rating's label, "1/8 W"; for none, "más de 100 W" (beyond the ladder's largest).
QString RatingLabel(const std::optional<standard_values::RatingStep>& rating);
// The rating to order for one string's resistor, in a word: its label; for a load shared
// among resistors of the largest rating "23 × 100 W"; "más de 100 W" when no part takes it.
QString RatingWord(const array_design::LedString& string);
// "100 W", the ladder's largest rating.
QString LargestRating();

// A text the user typed, in the language's quotation marks: «12 V», “12 V”; cut after its
// first 40 characters, as the family's messages quote what was typed.
QString Quoted(const QString& typed);
// A path or a value the program names itself, in the quotation marks, uncut.
QString QuotedInFull(const QString& text);

// "1 LED", "5 LEDs".
QString LedCount(int leds);

// A voltage and its range: "12 V (11.5 V a 14.4 V)", or "12 V" alone when the range is the
// nominal at both ends.
QString VoltsWithRange(double nominal, double low, double high);

// The caption's and the marks' words for array_design::Draw.
array_design::DrawingTexts CaptionTexts();

// The columns of the table of arrangements, left to right.
enum class Column {
    Rank,
    Arrangement,  // "4 × 5 + 1 × 3": full strings × LEDs in each, + 1 × the short string's LEDs
    Resistors,    // "110 Ω", or "110 Ω, 56 Ω" with the short string's
    Rating,       // the power rating to order, likewise
    Dissipation,  // what each resistor dissipates at its highest current, likewise
    Current,      // the full strings' nominal current
    CurrentRange, // the lowest to the highest current over all strings
    SupplyCurrent, // drawn from the supply
    SupplyPower,
    Efficiency,
    Note,
};
inline constexpr std::array kColumns{
    Column::Rank,        Column::Arrangement, Column::Resistors,    Column::Rating,
    Column::Dissipation, Column::Current,     Column::CurrentRange, Column::SupplyCurrent,
    Column::SupplyPower, Column::Efficiency,  Column::Note,
};
// Whether the column holds figures, which read best aligned to the right.
bool HoldsFigures(Column column);

QString ColumnTitle(Column column);
// The cell of an arrangement ranked `rank` (from 1), its figures as numeric::FormatReadable
// writes them.
QString Cell(Column column, int rank, const array_design::Arrangement& arrangement);

// Why a well-formed request gives no arrangement, in one sentence: for the statuses
// SupplyTooLow, NoStandardResistor and FiguresOutOfRange (empty for the others).
QString NoArrangementSentence(const array_design::Design& design);

// The string lengths a design left out and why, a sentence for each reason that applies:
// no standard resistor is high enough, or some figure is beyond what can be worked out.
// Empty when none was left out.
QString LeftOutSentences(const array_design::Design& design);

// A preset's display name (array_design::SupplyPreset::spanishName or
// LedPreset::spanishName), translated.
QString PresetName(std::string_view spanishName);

// A driver's display name, translated: "LM317 (TO-220)".
QString DriverName(const array_design::Driver& driver);
// The display name of a CCR of the user's figures, whatever its figures.
QString CustomCcrName();

// Why string lengths were left out for a driver, in a few words: "más tensión de la que
// aguanta"; for None, that no string is possible at all.
QString LeftOutWords(array_design::LeftOut reason);

// The string lengths a driver left out, a sentence for each reason that applies, the most
// common first: "Otros 3 largos de cadena quedan fuera: más tensión de la que aguanta.".
// Empty when none was left out.
QString DriverLeftOutSentences(const array_design::LeftOutCounts& counts);

// The columns of a driver's arrangements and of the comparison of drivers.
enum class DriverColumn {
    Driver,       // the driver's display name (the comparison's rows)
    Rank,         // from 1 for the best
    Arrangement,  // "4 × 3 + 1 × 2", as Column::Arrangement
    CurrentRange, // "16.81 mA – 20.22 mA": the lowest to the highest over all strings
    CurrentRatio, // the highest current over the lowest, "1.203"; "∞" when it may not light
    Efficiency,   // at the nominal supply
    EfficiencyAtHighest, // at the supply's highest voltage
    WattsPerString,      // the most one string's dropping parts dissipate
    WattsTotal,          // all strings' dropping parts
    Heatsink,            // "8.5 °C/W"; empty when no string needs one
    PartsPerString,      // the most one string takes
    Parts,               // all strings'
    Note,
};

// The figures of a driver's arrangement side by side: the comparison's columns after the
// driver's name, in the window and on the command line, and the command line's table of one
// driver's arrangements after the rank.
inline constexpr std::array kDriverFigureColumns{
    DriverColumn::Arrangement,         DriverColumn::CurrentRange,
    DriverColumn::CurrentRatio,        DriverColumn::Efficiency,
    DriverColumn::EfficiencyAtHighest, DriverColumn::WattsPerString,
    DriverColumn::WattsTotal,          DriverColumn::Heatsink,
    DriverColumn::PartsPerString,      DriverColumn::Note,
};
// `first`, then kDriverFigureColumns: the comparison's columns (led by Driver) or the command
// line's table of a driver's arrangements (led by Rank).
constexpr std::array<DriverColumn, kDriverFigureColumns.size() + 1> LedBy(DriverColumn first)
{
    std::array<DriverColumn, kDriverFigureColumns.size() + 1> columns{first};
    std::copy(kDriverFigureColumns.begin(), kDriverFigureColumns.end(), columns.begin() + 1);
    return columns;
}
inline constexpr std::array kComparisonColumns = LedBy(DriverColumn::Driver);
// The window's table of one driver's arrangements, narrower than the comparison: the drawing
// and the words beside it say the rest.
inline constexpr std::array kDriverTableColumns{
    DriverColumn::Rank,       DriverColumn::Arrangement,         DriverColumn::CurrentRange,
    DriverColumn::Efficiency, DriverColumn::EfficiencyAtHighest, DriverColumn::WattsPerString,
    DriverColumn::Heatsink,   DriverColumn::PartsPerString,      DriverColumn::Note,
};

// Where a table is shown: a window's, with room for its titles, or a terminal's, where each
// column is about as narrow as its figures so that the comparison's rows fit 80 columns.
enum class Fit { Window, Terminal };

// Whether the column holds figures, which read best aligned to the right; on a terminal the
// current's range too, so that its units line up.
bool HoldsFigures(DriverColumn column, Fit fit = Fit::Window);
// The column's title, the longer ones on two lines; on a terminal every title but the first
// column's (Driver, Rank) abbreviated on two lines.
QString DriverColumnTitle(DriverColumn column, Fit fit = Fit::Window);
// A driver arrangement's cell, its figures as numeric::FormatReadable writes them; empty for
// Driver and Rank, which the arrangement does not hold. On a terminal the current's range
// writes a unit both ends share once: "16.81–20.22 mA".
QString DriverCell(DriverColumn column, const array_design::DriverArrangement& arrangement,
                   Fit fit = Fit::Window);

// The comparison's recommendation in one sentence, the recommended driver named `name`.
QString RecommendationSentence(const array_design::Recommendation& recommendation,
                               const QString& name);

// What the supply can give, in one sentence: "Fuente: da hasta 20 mA, resistencia interna de
// 40 Ω."; empty for an ideal supply.
QString SupplyLimitsSentence(const array_design::Conditions& conditions);
// The ambient and the LEDs' thermal figures with the largest current derated at its high end:
// "Ambiente de -20 a 70 °C; LEDs de −2 mV/°C, 500 °C/W, unión hasta 110 °C (las cifras de un LED
// rojo); corriente máxima a 70 °C: 20 mA." Without thermal figures, the ambient alone.
QString HeatSentence(const array_design::Conditions& conditions);
// What is wrong with an LED's own thermal figures, as a clause: "la resistencia térmica es
// negativa"; empty for Ok and NotFinite (a figure that is no number is said where it is read).
QString LedHeatFaultWords(led_heat::FiguresStatus status);
// Dimming by PWM at the conditions' duty: the average current per LED against the peak, how
// the driver takes the PWM (on a pin, the pin's own or the switch it drives when
// `switched`), the flicker's band by IEEE 1789-2015 and the lowest frequencies low-risk and
// without observable effect, and, on a microcontroller's pin preset (`supplyPreset`, a machine
// name), its default PWM frequencies and what to change. One sentence each.
QStringList PwmSentences(const array_design::Conditions& conditions, const flicker::Pwm& pwm,
                         const array_design::DriverKind& driver, std::string_view supplyPreset,
                         bool switched);

// What the supply's limits mean for the best arrangement of any driver, a sentence each where
// it applies: the best over the limit and by how much, the USB port's low-power limit passed
// (said, not an error), no resistor where the internal resistance alone holds the current (and
// whether that lights the LEDs as asked), and a battery's run time at the nominal current.
QStringList SupplySentences(const array_design::Conditions& conditions,
                            const array_design::DriverArrangement& best);
QStringList SupplySentences(const array_design::Conditions& conditions,
                            const array_design::Arrangement& best);

// The low-side switch proposed for a pin whose limit the LEDs pass, in sentences: the part and
// the LEDs' supply of `railVolts` (up to railLimitMilliamps when it has a limit); then its base
// or gate resistors and what the part takes off the LEDs' voltage, and what it dissipates and
// how hot its junction gets; or why the part does not do, or that the LEDs have no arrangement
// on the switch's supply.
QStringList SwitchSentences(const array_design::Conditions& pin,
                            const array_design::SwitchProposal& proposal, double railVolts,
                            std::optional<double> railLimitMilliamps);
// The part's name as a catalogue writes it: "2N2222A".
QString SwitchPartName(const array_design::SwitchPreset& part);
// The part with its indefinite article in the user's language: "un IRLZ44N", "an IRLZ44N".
QString SwitchPartWithArticle(const array_design::SwitchPreset& part);

} // namespace array_report
