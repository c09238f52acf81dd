#include "comparison_model.h"

#include "arrangements_model.h"

#include <QColor>
#include <QFont>

#include <algorithm>

using array_report::DriverColumn;

ComparisonModel::ComparisonModel(QObject* parent)
    : QAbstractTableModel(parent)
{
}

void ComparisonModel::setComparison(array_design::Comparison comparison)
{
    beginResetModel();
    comparison_ = std::move(comparison);
    endResetModel();
}

void ComparisonModel::clear()
{
    setComparison({});
}

int ComparisonModel::section(DriverColumn column)
{
    return int(std::find(kColumns.begin(), kColumns.end(), column) - kColumns.begin());
}

int ComparisonModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(comparison_.rows.size());
}

int ComparisonModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(kColumns.size());
}

bool ComparisonModel::recommended(int row) const
{
    const array_design::Recommendation& r = comparison_.recommendation;
    return r.choice != array_design::Recommendation::Choice::None && r.row == std::size_t(row);
}

QVariant ComparisonModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
        return {};
    const array_design::DriverRow& row = comparison_.rows[std::size_t(index.row())];
    const DriverColumn shown = kColumns[std::size_t(index.column())];
    const auto text = [&]() -> QString {
        if (shown == DriverColumn::Driver)
            return array_report::DriverName(row.driver);
        if (row.best)
            return array_report::DriverCell(shown, *row.best);
        // No arrangement: the note's column says why.
        if (shown == DriverColumn::Note)
            return array_report::LeftOutWords(array_design::MostCommon(row.leftOut));
        return {};
    };
    switch (role) {
    case Qt::DisplayRole:
        return text();
    case Qt::AccessibleTextRole:
        if (shown == DriverColumn::Driver && recommended(index.row()))
            //: A screen reader hears the recommended driver so.
            return tr("%1, recomendado").arg(text());
        return text();
    case Qt::ToolTipRole:
        // A note cut short by the table's width is read whole.
        if (shown == DriverColumn::Note)
            return text();
        return {};
    case Qt::FontRole:
        if (recommended(index.row())) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return {};
    case Qt::ForegroundRole:
        if (!row.best)
            return QColor(0xa0, 0xa0, 0xa0);
        return ArrangementsModel::noteForeground(row.best->note);
    case Qt::TextAlignmentRole:
        return ArrangementsModel::alignment(array_report::HoldsFigures(shown));
    default:
        return {};
    }
}

QVariant ComparisonModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount() ||
        role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    return array_report::DriverColumnTitle(kColumns[std::size_t(section)]);
}
