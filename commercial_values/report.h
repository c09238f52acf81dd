#pragma once

#include "numeric/numeric.h"
#include "standard_values/standard_values.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// What the "Valores comerciales" window says about one panel's result: the resistor a
// person can buy, the rating to order, its colour bands and what it does in the circuit.
// Texts only, no widgets: the window lays them out, the clipboard takes the rows. The
// arithmetic is the standard_values library's; this only chooses what to ask it and words
// the answers.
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

// A standard value with what it does in the circuit.
struct Card {
    QString heading; // "Inferior", "Superior · recomendada", ...
    double ohms = 0;
    standard_values::Series series = standard_values::Series::E24; // whose bands these are
    std::vector<standard_values::Colour> bands;
    QString bandWords; // "marrón, gris, marrón, dorado"
    QString figures;   // several lines: value, current, dissipation, rating
};

struct Report {
    QString panel;    // which panel and the values it used, one line
    QString sentence; // when not empty: there are no figures to show, and this says why
    QString calculatedCaption;
    QString calculated;
    std::optional<Card> lower; // absent when the value is standard itself
    std::optional<Card> upper;
    QString current;    // the current over the tolerance
    QString efficiency; // efficiency and supply power
    QString note;       // the parallel panel's caution and per-LED advice, or a remark
    // The whole content for the clipboard: one row a line, its name first.
    QList<QStringList> rows;
    QString summary; // one line for the result box's tooltip
};

// The report for a panel in a series; `stored` is empty when the panel's last click gave
// no result.
Report Describe(const std::optional<StoredValues>& stored, standard_values::Series series);

// The rows as plain text: columns joined by tabs, rows by newlines.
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
