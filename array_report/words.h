#pragma once

#include "array_design/design.h"
#include "array_design/driver_design.h"
#include "array_drawing/drawing.h"
#include "array_drivers/driver.h"
#include "array_report/row.h"
#include "array_supplies/low_side_switch.h"

#include <QList>
#include <QString>

// What the window says about one arrangement, in words, beyond the table's cells (texts.h):
// why it is safe over the supply's range, the LEDs' spread and the resistor's tolerance, the parts
// to order, and the rows Copiar puts on the clipboard. Texts only, no widgets. Every figure is
// written as a person writes it (numeric/readable.h): '.' as the decimal separator, as in the
// boxes; the clipboard's numbers follow the user's locale (array_window/clipboard.h).
namespace array_report {

using array_design::Arrangement;
using array_design::Conditions;

// What the person chose, in words, for the texts that name it.
struct Names {
    QString supply; // the supply preset's display name, or "valores propios"
    QString led;    // the LED preset's display name ("rojo"), or empty for own values
};

// The low-side switch proposed for a pin the LEDs would draw too much from: the proposal and the
// supply the LEDs take their current from, its display name and voltage.
struct SwitchShown {
    array_design::SwitchProposal proposal;
    QString railName;
    double railVolts = 0;
    std::optional<double> railLimitMilliamps;
};

// The switch for a pin, the LEDs as `rail` asks for them on the supply named `railName`: the
// part of that machine name, or "npn", "mosfet" or array_design::kAutomaticSwitch (the first
// part that does), as array_design::ProposeSwitchNamed chooses, the part in air of
// ambientCelsius. Proposed when the best resistor arrangement of `pinDesign` passes the pin's
// limit, or whenever `always` (the part was asked for); empty otherwise, or when `pinDesign`
// has no arrangement.
std::optional<SwitchShown> ProposeSwitch(const array_design::Design& pinDesign,
                                         const array_design::Request& rail, const QString& railName,
                                         const QString& switchPart, double ambientCelsius,
                                         bool always = false);

// The LEDs as `request` asks for them on the board rail of the pin of the supply preset of
// that machine name, the rail's figures and limits its preset's, and the rail's display name;
// empty for a supply that is not a microcontroller's pin.
struct BoardRail {
    array_design::Request request;
    QString name;
};
std::optional<BoardRail> BoardRailOf(const QString& supplyPreset,
                                     const array_design::Request& request);

// The switch proposed when the supply of the preset of that machine name is a microcontroller's
// pin whose limit the best resistor arrangement of `design` passes: ProposeSwitch on the pin's
// board rail (BoardRailOf). Empty for any other supply or design.
std::optional<SwitchShown> ProposedSwitch(const QString& supplyPreset,
                                          const array_design::Request& request,
                                          const array_design::Design& design,
                                          const QString& switchPart, double ambientCelsius);

// The drawing of `arrangement` under `conditions`; with a switch proposed that can take the LEDs,
// `arrangement` is one on its rail, drawn through the switch (the LEDs hang from the rail, not
// from the pin), the pin named as the supply preset of that machine name. The window's drawing
// and the command line's --svg and --png.
array_design::Drawing ArrangementDrawing(const Conditions& conditions,
                                         const Arrangement& arrangement,
                                         const array_design::SwitchProposal* proposal,
                                         const QString& supplyPreset);

// The arrangement for a screen reader: "4 cadenas de 5 LEDs y 1 cadena corta de 2 LEDs".
QString ArrangementWords(const Arrangement& arrangement);
// What the note means, in a sentence, for the tooltip, screen readers and the clipboard;
// empty for ok. A hot arrangement's says how much its hottest string's resistor dissipates.
// One over the supply's limit says by how much (the limit is the conditions').
QString NoteSentence(const Conditions& conditions, const Arrangement& arrangement);

// The heading over WhySafe's words, with its mnemonic: "¿Por qué es seg&ura?" for a fine
// arrangement; for the others what to watch ("C&uidado: luz tenue con la fuente baja").
QString WordsHeading(array_design::Note note);

// Why the arrangement is safe, in a few sentences: the current at the nominal voltages, its
// highest and lowest over the supply's range, the LEDs' spread and the resistor's tolerance,
// for the full strings and the short one; then, each after "Atención", what happens at the low
// end when the arrangement is dim or may not light, and how to share a load beyond the
// largest rating.
// With a switch proposed, its sentences follow (texts.h SwitchSentences), and the arrangement on
// its rail (RailSentences). On a supply of internal resistance each current is the design's
// operating point with every string in place, and the words say the voltage the strings get
// there.
QString WhySafe(const Conditions& conditions, const Arrangement& arrangement,
                const SwitchShown* proposed = nullptr);
// Why an arrangement on the rail of a switch that takes the LEDs is safe: WhySafe under the
// rail's conditions, then the switch's sentences for the pin's conditions.
QString SwitchedWhySafe(const Conditions& pin, const SwitchShown& shown,
                        const Arrangement& arrangement);

// The parts to order, one line each: every resistor value with its count, rating and colour
// bands (array_design::ResistorParts), the LEDs, then the supply: its voltage and range, and
// the current it must give at its highest voltage.
// With a switch proposed that can take the LEDs, `arrangement` is one on its rail (`conditions`
// the rail's), and the switch's parts and the LEDs' supply take the supply's place.
QStringList ComponentList(const Conditions& conditions, const Arrangement& arrangement,
                          const Names& names, const SwitchShown* proposed = nullptr);

// Everything the clipboard takes for one arrangement (its rank, 1 for the best): the request,
// the arrangement's figures, then the parts list (the clipboard adds a header row). With a
// switch proposed that can take the LEDs, `arrangement` is one on its rail: the switch is named
// after the request (`conditions`, the pin's), the figures are the rail's and the switch's
// parts are ordered.
QList<Row> SheetRows(const Conditions& conditions, const Arrangement& arrangement, int rank,
                     const Names& names, const SwitchShown* proposed = nullptr);

// A constant-current driver's design as the window shows it: the driver, the regulators'
// ambient temperature, and every arrangement on it with its strings.
struct DriverShown {
    array_design::Driver driver;
    double ambientCelsius = 0;
    array_design::DriverDesign design;
};

// A driver's arrangement for a screen reader, as ArrangementWords.
QString ArrangementWords(const array_design::DriverArrangement& arrangement);

// Why a driver's arrangement is safe: for each kind of string, its regulator and sense
// resistor or its CCR, the nominal current and its lowest and highest and why, the supply
// voltage from which it regulates (or that the supply may fall below it), and what the part
// dissipates at worst, with the regulator's heatsink at the ambient temperature.
QString WhySafe(const Conditions& conditions, const DriverShown& shown,
                const array_design::DriverArrangement& arrangement);

// The parts to order: the regulators with their package and heatsinks and their sense
// resistors (count, rating and colour bands), or the CCRs; the LEDs; the supply and the
// current it must give at its highest voltage.
QStringList ComponentList(const Conditions& conditions, const DriverShown& shown,
                          const array_design::DriverArrangement& arrangement, const Names& names);

// Everything the clipboard takes for a driver's arrangement, as SheetRows for a resistor's.
QList<Row> SheetRows(const Conditions& conditions, const DriverShown& shown,
                     const array_design::DriverArrangement& arrangement, int rank,
                     const Names& names);

// Through a switch that can take the LEDs, where they then hang from: how many arrangements its
// rail allows (rows of the table after the pin's), and the best with its resistors, its currents
// and what the rail gives at most; its note, if any. Nothing for a part that does not do.
QStringList RailSentences(const array_design::SwitchProposal& proposal);

// The switch's parts to order, one line each: the part, its base resistor or its gate resistor
// and pull-down, and the LEDs' supply; nothing when the part proposed does not do.
QStringList SwitchComponents(const SwitchShown& shown);
// The same for the clipboard.
QList<Row> SwitchRows(const SwitchShown& shown);

} // namespace array_report
