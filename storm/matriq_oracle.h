#pragma once

#include "array_design/comparison.h"
#include "array_design/design.h"
#include "array_design/driver_design.h"
#include "array_drawing/drawing.h"
#include "array_supplies/low_side_switch.h"

#include <QString>

#include <span>

class QAbstractItemModel;

// What the storm knows of matriq's window without asking the functions that make what it
// shows: the table's cells, the drawing, the words and the copied sheet are read back as a
// person reads them and held against the arrangement's own figures, as the design computed
// them. A fault inside the wording, the drawing or the sheet (a wrong rank, a figure from the
// wrong end of the range, too few resistors to order) fails here although the window shows
// faithfully what those functions say. Each check returns what is wrong, or nothing.
namespace matriq_oracle {

using array_design::Arrangement;
using array_design::Conditions;

// How many resistors the arrangement needs: one per string, or, for a string whose load is
// beyond one part, as many as share it.
int ResistorsNeeded(const Conditions& conditions, const Arrangement& arrangement);

// The table's row `row` (from 0): its rank is `rank` (row + 1 when 0), and its arrangement
// reads "strings × LEDs", with "+ 1 × k" for a short string, and " · interruptor" after it for
// a row of a switch's rail.
QString CheckRow(const QAbstractItemModel& table, int row, const Arrangement& arrangement,
                 int rank = 0, bool switched = false);

// Every LED and string is drawn or counted in a mark: the LEDs drawn and left out add up to
// n × strings plus the short string's.
QString CheckDrawing(const array_design::Drawing& drawing, const Conditions& conditions,
                     const Arrangement& arrangement);

// Why it is safe names the full strings' resistor and their highest and lowest current.
QString CheckWhySafe(const QString& words, const Arrangement& arrangement);

// The list of parts orders every resistor needed, and the LEDs; with a switch proposed that can
// take the LEDs (the arrangement one on its rail), the switch's resistors too: an NPN's base
// resistor, or a MOSFET's gate resistor and pull-down.
QString CheckComponents(const QString& listed, const Conditions& conditions,
                        const Arrangement& arrangement,
                        const array_design::SwitchProposal* proposed = nullptr);

// The copied sheet of row `row`: the request as the conditions hold it, the arrangement's
// figures, the resistors and LEDs to order. Numbers are read in the user's locale; a figure
// written to four significant digits must be within half its last digit.
// A battery's run time, in hours to a tenth: 70 % of its capacity over the arrangement's
// nominal supply current. The switch proposed, if any, as CheckComponents.
QString CheckSheet(const QString& copied, const Conditions& conditions,
                   const Arrangement& arrangement, int row,
                   const array_design::SwitchProposal* proposed = nullptr);

// The words under the table for the best arrangement: the over-limit said with the limit's
// figure when the best passes it, and a battery's run time in hours to a tenth, 70 % of its
// capacity over the best's nominal supply current.
QString CheckSupplyNotes(const QString& notes, const Conditions& conditions,
                         const Arrangement& best);

// A constant-current driver's table row `row` (from 0): its rank is row + 1; its arrangement
// reads "strings × LEDs" (with "+ 1 × k" for a short string) and counts every LED of the
// request; its current range holds the driver's own figures: a CCR's wanted current less and
// more its tolerance; a regulator's lowest reference over its sense resistor `senseOhms` at the
// high end of its tolerance, to its highest reference over the low end plus the most the ADJ
// pin gives, each within half its last printed digit. Where the supply may leave the strings
// too little to regulate at its low end the lowest reads 0, and at its high end the highest
// reads at most that.
QString CheckDriverRow(const QAbstractItemModel& table, int row,
                       const array_design::DriverArrangement& arrangement,
                       const Conditions& conditions, const array_design::Driver& driver,
                       double senseOhms);

// The comparison's table: one row per driver compared, in their order, each named; the
// resistors' row holds the resistor design's best arrangement (empty when it has none).
QString CheckComparison(const QAbstractItemModel& table,
                        std::span<const array_design::Driver> drivers,
                        const array_design::Design& resistorDesign);

} // namespace matriq_oracle
