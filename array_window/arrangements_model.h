#pragma once

#include "array_design/design.h"
#include "texts.h"

#include <QAbstractTableModel>

#include <optional>

// The ranked arrangements of one design as a table, best first: a row per arrangement, read
// straight from the design's vector when the view asks, so that 100000 rows cost nothing
// until shown. Dim rows, hot rows and rows that may not light carry their note in words and
// in a colour that reads on the window's black.
class ArrangementsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ArrangementsModel(QObject* parent = nullptr);

    // Shows a new design; its arrangements are empty unless its status is Ok.
    void setDesign(array_design::Design design);
    const array_design::Design& design() const { return design_; }
    // The row of the arrangement with strings of that many LEDs, if the design has it.
    std::optional<int> rowOf(int ledsPerString) const;
    // The model's column for one of the table's columns, and back.
    static int section(array_window::Column column);
    static array_window::Column column(int section);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // The text colours of the notes on black: amber for dim, orange for hot, red for may not
    // light; none for a fine one.
    static std::optional<QColor> noteColour(array_design::Note note);

private:
    array_design::Design design_;
};
