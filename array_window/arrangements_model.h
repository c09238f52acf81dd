#pragma once

#include "array_design/design.h"
#include "array_report/texts.h"
#include "array_report/words.h"

#include <QAbstractTableModel>

#include <optional>

// The ranked arrangements of one design as a table, best first: a row per arrangement, read
// straight from the design's vector when the view asks, so that 100000 rows cost nothing
// until shown. The resistors' arrangements, or, when a constant-current driver is shown, that
// driver's, in its own columns. Dim rows, hot rows and rows that may not light carry their note in
// words and in a colour that reads on the window's black.
class ArrangementsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ArrangementsModel(QObject* parent = nullptr);

    // Shows a new design; its arrangements are empty unless its status is Ok. With a driver,
    // the rows are the driver's arrangements; the design then gives the request's conditions.
    // Without one, a low-side switch proposed for the pin that takes the LEDs adds its rail's
    // arrangements after the design's, as rows of their own marked as through the switch.
    void setDesign(array_design::Design design,
                   std::optional<array_report::DriverShown> driver = std::nullopt,
                   std::optional<array_report::SwitchShown> proposed = std::nullopt);
    const array_design::Design& design() const { return design_; }
    const std::optional<array_report::DriverShown>& driver() const { return driver_; }
    // The switch proposed for the pin, whether it takes the LEDs or not.
    const std::optional<array_report::SwitchShown>& proposedSwitch() const { return proposed_; }
    // The switch whose rail's arrangements are rows, if there is one.
    const array_report::SwitchShown* switching() const;
    // Whether the row is one of the rail's, through the switch.
    bool switched(int row) const;
    // The resistors' arrangement of a row (not a driver's): the design's or the rail's.
    array_design::Arrangement arrangement(int row) const;
    // The row's rank among its own: the design's, or the rail's; 1 for the best.
    int rank(int row) const;
    // The row of the arrangement with strings of that many LEDs, the rail's when `switched`,
    // if there is one.
    std::optional<int> rowOf(int ledsPerString, bool switched = false) const;
    // The row's strings' length and note, whichever driver is shown.
    int ledsPerString(int row) const;
    array_design::Note note(int row) const;
    // The model's column for one of the table's columns, and back.
    static int section(array_report::Column column);
    static array_report::Column column(int section);
    // The same for a driver's table.
    static int section(array_report::DriverColumn column);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // The text colours of the notes on black: amber for dim, orange for hot, red for may not
    // light; none for a fine one.
    static std::optional<QColor> noteColour(array_design::Note note);
    // The same as Qt::ForegroundRole gives it: nothing for a fine one.
    static QVariant noteForeground(array_design::Note note);
    // For Qt::TextAlignmentRole: figures to the right, words to the left.
    static QVariant alignment(bool figures);

private:
    QVariant driverData(const QModelIndex& index, int role) const;

    // The rows of the design (or the driver's design), before the rail's.
    int ownRows() const;

    array_design::Design design_;
    std::optional<array_report::DriverShown> driver_;
    std::optional<array_report::SwitchShown> proposed_;
};
