#pragma once

#include "forms/sheet.h"
#include "numeric/numeric.h"
#include "standard_values/standard_values.h"

#include <QList>
#include <QString>

#include <optional>
#include <vector>

// What the "Valores comerciales" window says about one panel's result: the resistor a
// person can buy, the rating to order, its colour bands and what it does in the circuit.
// Texts only, no widgets: the window lays them out, the clipboard takes the rows. The
// arithmetic is the standard_values library's; this only chooses what to ask it and words
// the answers. Every figure is written as a person writes it (numeric/readable.h).
namespace commercial {

enum class PanelKind {
    OneLed,   // one LED on its resistor
    Series,   // LEDs in series on one resistor
    Parallel, // LEDs in parallel sharing one resistor
    Current,  // one LED on a resistor the user entered (the current calculator)
};

// The values a panel's last successful click stored, as the calculation stored them
// (single precision): volts, milliamperes, ohms, LED counts.
struct StoredValues {
    PanelKind kind = PanelKind::OneLed;
    numeric::Quantity supplyVolts = 0;
    numeric::Quantity ledVolts = 0;  // one LED's; in the series panel the string's total
    numeric::Quantity ledCount = 1;  // LEDs in series or in parallel; 1 for one LED
    numeric::Quantity milliamps = 0; // wanted (parallel: all LEDs together); or the result
    numeric::Quantity ohms = 0;      // the calculated resistor, or the one entered
};

// A standard value with what it does in the circuit: one card of the window.
struct Card {
    QString heading; // "Inferior", "Superior · recomendada", "Normalizada · recomendada", ...
    double ohms = 0;
    std::vector<standard_values::Colour> bands; // empty when the value has no colour code
    QString bandWords;                          // "marrón, gris, marrón, dorado"
    QString figures; // lines: the value, the current, the most it dissipates, its rating
};

// One row of the copy: a figure's name, its number, its unit, words (forms/sheet.h).
using Row = forms::SheetRow;

struct Report {
    QString panel;    // which panel and the values it used, one line
    QString sentence; // when not empty: there are no figures to show, and this says why
    QString calculatedCaption;
    QString calculated;      // "≈ 120 Ω (119.999985)": rounded, and as the result box shows it
    std::vector<Card> cards; // left to right: none, one (a standard value) or two
    QString current;         // the current and its range over the tolerance
    QString efficiency;      // efficiency, the LEDs' power and the supply's
    QString note;            // the advice, which fits the cards; the parallel panel's caution
    QList<Row> rows;         // everything above for the clipboard, header row aside
    QString summary;         // one line for the result box's tooltip
};

// The report for a panel in a series; `stored` is empty when the panel's last click gave
// no result.
Report Describe(const std::optional<StoredValues>& stored, standard_values::Series series);

// The copy for a spreadsheet: the header row, then the rows (forms::SheetText).
QString ClipboardText(const Report& report);

// The series remembered between runs (E24 when none is stored, or a stored value is not
// one we know), and remembering a choice.
standard_values::Series RememberedSeries();
void RememberSeries(standard_values::Series series);

// A resistance as a plain number of ohms: '.' separator, no prefix, no exponent, the
// shortest digits that read back to the same value.
QString PlainOhms(double ohms);
QString PlainOhms(float ohms);

} // namespace commercial
