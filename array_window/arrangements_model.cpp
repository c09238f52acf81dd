#include "arrangements_model.h"

#include "array_report/words.h"

#include <QColor>

#include <algorithm>

using array_design::Arrangement;
using array_design::DriverArrangement;
using array_design::Note;
using array_report::Column;
using array_report::DriverColumn;

using array_report::kDriverTableColumns;

ArrangementsModel::ArrangementsModel(QObject* parent)
    : QAbstractTableModel(parent)
{
}

void ArrangementsModel::setDesign(array_design::Design design,
                                  std::optional<array_report::DriverShown> driver,
                                  std::optional<array_report::SwitchShown> proposed)
{
    beginResetModel();
    design_ = std::move(design);
    driver_ = std::move(driver);
    proposed_ = std::move(proposed);
    endResetModel();
}

const array_report::SwitchShown* ArrangementsModel::switching() const
{
    if (driver_ || !proposed_ || proposed_->proposal.status != array_design::SwitchStatus::Ok)
        return nullptr;
    return &*proposed_;
}

int ArrangementsModel::ownRows() const
{
    return int(driver_ ? driver_->design.arrangements.size() : design_.arrangements.size());
}

bool ArrangementsModel::switched(int row) const
{
    return row >= ownRows();
}

Arrangement ArrangementsModel::arrangement(int row) const
{
    if (switched(row))
        return switching()->proposal.design.arrangements[std::size_t(row - ownRows())];
    return design_.arrangements[std::size_t(row)];
}

int ArrangementsModel::rank(int row) const
{
    return (switched(row) ? row - ownRows() : row) + 1;
}

std::optional<int> ArrangementsModel::rowOf(int ledsPerString, bool switched) const
{
    // Found without working out, or putting in order, every arrangement before it.
    if (switched) {
        const array_report::SwitchShown* rail = switching();
        if (!rail)
            return std::nullopt;
        const std::optional<std::size_t> rank =
            rail->proposal.design.arrangements.rankOf(ledsPerString);
        if (!rank)
            return std::nullopt;
        return ownRows() + int(*rank);
    }
    const std::optional<std::size_t> rank = driver_
                                                ? driver_->design.arrangements.rankOf(ledsPerString)
                                                : design_.arrangements.rankOf(ledsPerString);
    if (!rank)
        return std::nullopt;
    return int(*rank);
}

int ArrangementsModel::ledsPerString(int row) const
{
    if (driver_)
        return driver_->design.arrangements.ledsPerString(std::size_t(row));
    if (switched(row))
        return switching()->proposal.design.arrangements.ledsPerString(
            std::size_t(row - ownRows()));
    return design_.arrangements.ledsPerString(std::size_t(row));
}

Note ArrangementsModel::note(int row) const
{
    return driver_ ? driver_->design.arrangements[std::size_t(row)].note : arrangement(row).note;
}

int ArrangementsModel::section(DriverColumn column)
{
    return int(std::find(kDriverTableColumns.begin(), kDriverTableColumns.end(), column) -
               kDriverTableColumns.begin());
}

int ArrangementsModel::section(Column column)
{
    const auto& all = array_report::kColumns;
    return int(std::find(all.begin(), all.end(), column) - all.begin());
}

Column ArrangementsModel::column(int section)
{
    return array_report::kColumns[std::size_t(section)];
}

int ArrangementsModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    const array_report::SwitchShown* rail = switching();
    return ownRows() + (rail ? int(rail->proposal.design.arrangements.size()) : 0);
}

int ArrangementsModel::columnCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    return int(driver_ ? kDriverTableColumns.size() : array_report::kColumns.size());
}

std::optional<QColor> ArrangementsModel::noteColour(Note note)
{
    switch (note) {
    case Note::Ok:
        return std::nullopt;
    case Note::Dim:
        return QColor(0xff, 0xd8, 0x4d);
    case Note::Hot:
    case Note::HotLeds:
        return QColor(0xff, 0x99, 0x33);
    case Note::NoHeadroom:
    case Note::OverLimit:
        return QColor(0xff, 0x66, 0x66);
    }
    return std::nullopt;
}

QVariant ArrangementsModel::noteForeground(Note note)
{
    if (const std::optional<QColor> colour = noteColour(note))
        return *colour;
    return {};
}

QVariant ArrangementsModel::alignment(bool figures)
{
    return int((figures ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
}

QVariant ArrangementsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
        return {};
    if (driver_)
        return driverData(index, role);
    const Arrangement& a = arrangement(index.row());
    const int rank = this->rank(index.row());
    const Column shown = column(index.column());
    // The rail's rows, through the switch, say so beside their arrangement.
    const array_report::SwitchShown* rail = switched(index.row()) ? switching() : nullptr;
    const array_design::Conditions& c =
        rail ? rail->proposal.design.conditions : design_.conditions;
    const auto text = [&] {
        const QString cell = array_report::Cell(shown, rank, a);
        if (rail && shown == Column::Arrangement)
            //: A row of the table through the low-side switch: its arrangement %1.
            return tr("%1 · interruptor").arg(cell);
        return cell;
    };
    switch (role) {
    case Qt::DisplayRole:
        return text();
    case Qt::AccessibleTextRole:
        // A screen reader hears the arrangement and the note in words.
        if (shown == Column::Arrangement)
            return rail ? tr("%1, a través del interruptor").arg(array_report::ArrangementWords(a))
                        : array_report::ArrangementWords(a);
        if (shown == Column::Note && a.note != Note::Ok)
            return array_report::NoteSentence(c, a);
        return text();
    case Qt::ToolTipRole:
        if (a.note != Note::Ok)
            return array_report::NoteSentence(c, a);
        if (rail)
            //: The tooltip of a row through the switch: the part %1 and the LEDs' supply %2.
            return tr("A través del interruptor %1: los LEDs toman su corriente de %2.")
                .arg(array_report::SwitchPartName(*rail->proposal.part), rail->railName);
        return {};
    case Qt::ForegroundRole:
        return noteForeground(a.note);
    case Qt::TextAlignmentRole:
        return alignment(array_report::HoldsFigures(shown));
    default:
        return {};
    }
}

QVariant ArrangementsModel::driverData(const QModelIndex& index, int role) const
{
    const DriverArrangement& a = driver_->design.arrangements[std::size_t(index.row())];
    const DriverColumn shown = kDriverTableColumns[std::size_t(index.column())];
    const auto text = [&] {
        return shown == DriverColumn::Rank ? QString::number(index.row() + 1)
                                           : array_report::DriverCell(shown, a);
    };
    switch (role) {
    case Qt::DisplayRole:
        return text();
    case Qt::AccessibleTextRole:
        if (shown == DriverColumn::Arrangement)
            return array_report::ArrangementWords(a);
        return text();
    case Qt::ForegroundRole:
        return noteForeground(a.note);
    case Qt::TextAlignmentRole:
        return alignment(array_report::HoldsFigures(shown));
    default:
        return {};
    }
}

QVariant ArrangementsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return QAbstractTableModel::headerData(section, orientation, role);
    if (driver_) {
        if (role == Qt::DisplayRole)
            return array_report::DriverColumnTitle(kDriverTableColumns[std::size_t(section)]);
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    switch (role) {
    case Qt::DisplayRole:
        return array_report::ColumnTitle(column(section));
    case Qt::ToolTipRole:
        switch (column(section)) {
        case Column::Rank:
            return tr("Puesto en la clasificación: la primera es la recomendada");
        case Column::Arrangement:
            return tr("Número de cadenas × LEDs en serie en cada una, + 1 × los LEDs de la "
                      "cadena corta");
        case Column::Resistors:
            return tr("Resistencia de cada cadena, y la de la cadena corta");
        case Column::Rating:
            return tr("Potencia nominal de las resistencias que pedir: al menos el doble de lo "
                      "que disipan");
        case Column::Dissipation:
            return tr("Lo más que disipa cada resistencia: con la fuente en su tensión más alta, "
                      "los LEDs en la más baja y la resistencia en el extremo bajo de su "
                      "tolerancia");
        case Column::Current:
            return tr("Corriente por LED con la fuente y los LEDs en sus valores nominales");
        case Column::CurrentRange:
            return tr("Corriente mínima y máxima por LED, con el rango de la fuente, la "
                      "dispersión de los LEDs y la tolerancia de la resistencia");
        case Column::SupplyCurrent:
            return tr("Corriente que da la fuente");
        case Column::SupplyPower:
            return tr("Potencia que da la fuente");
        case Column::Efficiency:
            return tr("Parte de la potencia de la fuente que llega a los LEDs");
        case Column::Note:
            return tr("Tenue: con la fuente baja la corriente cae a menos de la mitad; "
                      "caliente: alguna resistencia pasa de lo que aguanta una sola de %1 y "
                      "varias se reparten la carga; sin margen: alguna cadena puede no encender")
                .arg(array_report::LargestRating());
        }
        return {};
    default:
        return QAbstractTableModel::headerData(section, orientation, role);
    }
}
