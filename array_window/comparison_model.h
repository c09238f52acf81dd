#pragma once

#include "array_design/comparison.h"
#include "array_report/texts.h"

#include <QAbstractTableModel>

#include <array>

// Every driver's best arrangement side by side (array_design::Compare), a row per driver in
// the order compared: the resistors first, the user's own CCR last when it is valid. A driver
// with no arrangement says why in its note's column. The recommended row is bold, and each row
// takes its note's colour, as the arrangements' table.
class ComparisonModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ComparisonModel(QObject* parent = nullptr);

    void setComparison(array_design::Comparison comparison);
    // Empty: nothing to compare (the request cannot be worked out).
    void clear();
    const array_design::Comparison& comparison() const { return comparison_; }

    // The table's columns, left to right.
    static constexpr std::array kColumns = array_report::kComparisonColumns;
    static int section(array_report::DriverColumn column);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    bool recommended(int row) const;

    array_design::Comparison comparison_;
};
