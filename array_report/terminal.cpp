#include "terminal.h"

#include "numeric/readable.h"
#include "standard_values/standard_values.h"
#include "texts.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <vector>

namespace array_report {

namespace {

// The translation context of the texts here, the command line's.
struct MatriqCommandLine {
    Q_DECLARE_TR_FUNCTIONS(MatriqCommandLine)
};

// A figure as a person writes it: "18.18 mA".
QString Readable(double value, numeric::Unit unit)
{
    return QString::fromStdString(numeric::FormatReadable(value, unit));
}

} // namespace

QString ConditionsLine(const array_design::Conditions& c)
{
    using array_report::VoltsWithRange;
    QString current = Readable(c.amperes, numeric::Unit::Ampere);
    if (c.amperesMax != c.amperes)
        //: The current wanted %1 and the largest one allowed %2.
        current = MatriqCommandLine::tr("%1 (máx. %2)")
                      .arg(current, Readable(c.amperesMax, numeric::Unit::Ampere));
    const QString series = QString::fromUtf8(standard_values::Name(c.series).data(),
                                             qsizetype(standard_values::Name(c.series).size()));
    //: The LEDs counted ("20 LEDs"), their voltage %2, current %3, the supply %4, the series %5.
    return MatriqCommandLine::tr("%1 de %2 a %3; alimentación de %4; serie %5.")
        .arg(array_report::LedCount(c.leds),
             VoltsWithRange(c.ledVolts, c.ledVoltsLow, c.ledVoltsHigh), current,
             VoltsWithRange(c.supplyVolts, c.supplyVoltsLow, c.supplyVoltsHigh), series);
}

QString HeatLine(const array_design::Conditions& c)
{
    return QLatin1Char('\n') + array_report::HeatSentence(c) + QLatin1Char('\n');
}

// What the supply can give, as a line of the heading; empty for an ideal supply.
QString SupplyLimitsLine(const array_design::Conditions& c)
{
    const QString sentence = array_report::SupplyLimitsSentence(c);
    return sentence.isEmpty() ? sentence : sentence + QLatin1Char('\n');
}

namespace {

QString ArrangementsLine(int count)
{
    return MatriqCommandLine::tr("Disposiciones posibles: %n, de la mejor a la peor.", nullptr,
                                 count);
}

// The first lines of the table: what was designed, how many arrangements there are, and
// how many string lengths were left out and why.
QString Heading(const array_design::Design& design)
{
    QString heading = ConditionsLine(design.conditions) + QLatin1Char('\n') +
                      SupplyLimitsLine(design.conditions) +
                      ArrangementsLine(int(design.arrangements.size())) + QLatin1Char('\n');
    if (const QString leftOut = array_report::LeftOutSentences(design); !leftOut.isEmpty())
        heading += leftOut + QLatin1Char('\n');
    return heading;
}

// Rows of cells in columns as wide as their widest cell, two spaces apart; the columns marked
// in `right` flush right, the others left; no spaces at the ends of lines.
QString Aligned(const std::vector<QStringList>& rows, const std::vector<bool>& right)
{
    std::vector<qsizetype> widths(rows.front().size(), 0);
    for (const QStringList& row : rows)
        for (qsizetype c = 0; c < row.size(); ++c)
            widths[size_t(c)] = std::max(widths[size_t(c)], row[c].size());
    QString text;
    for (const QStringList& row : rows) {
        QString line;
        for (qsizetype c = 0; c < row.size(); ++c) {
            const qsizetype width = widths[size_t(c)];
            if (c > 0)
                line += QStringLiteral("  ");
            line += size_t(c) < right.size() && right[size_t(c)] ? row[c].rightJustified(width)
                                                                 : row[c].leftJustified(width);
        }
        while (line.endsWith(QLatin1Char(' ')))
            line.chop(1);
        text += line + QLatin1Char('\n');
    }
    return text;
}

// A cell of the table: the note of an arrangement over the supply's limit in words, and the
// resistor's cells of one whose strings need none (the supply's internal resistance holds
// their current).
QString NoteAware(Column column, int rank, const array_design::Arrangement& a)
{
    using array_report::Column;
    if (column == Column::Note)
        return array_report::NoteWords(a.note);
    const bool noResistor = a.full.ohms == 0 && (!a.shortString || a.shortString->ohms == 0);
    if (noResistor && column == Column::Resistors)
        //: In the resistor's column: the supply's internal resistance alone holds the current.
        return MatriqCommandLine::tr("ninguna");
    if (noResistor && (column == Column::Rating || column == Column::Dissipation))
        return QString();
    return array_report::Cell(column, rank, a);
}

// The table: a line of titles, then one line per arrangement, in aligned columns.
QString Table(const array_design::Design& design)
{
    using array_report::Column;
    const qsizetype shown =
        std::min<qsizetype>(kTerminalRows, qsizetype(design.arrangements.size()));
    std::vector<QStringList> rows;
    QStringList titles;
    for (Column column : array_report::kColumns)
        titles << array_report::ColumnTitle(column);
    rows.push_back(titles);
    for (qsizetype i = 0; i < shown; ++i) {
        QStringList cells;
        for (Column column : array_report::kColumns)
            cells << NoteAware(column, int(i + 1), design.arrangements[size_t(i)]);
        rows.push_back(cells);
    }
    std::vector<bool> right;
    for (Column column : array_report::kColumns)
        right.push_back(array_report::HoldsFigures(column));
    QString table = Aligned(rows, right);
    const qsizetype more = qsizetype(design.arrangements.size()) - shown;
    if (more > 0)
        table += MatriqCommandLine::tr("… y %n más; --csv las lista todas.", nullptr, int(more)) +
                 QLatin1Char('\n');
    return table;
}

// The titles of a driver table's columns, in two lines of text: `first` (Driver or Rank) and
// then the driver's figures.
std::vector<QStringList> DriverTitles(array_report::DriverColumn first)
{
    std::vector<QStringList> rows(2);
    for (const array_report::DriverColumn column : array_report::LedBy(first)) {
        const QStringList lines =
            array_report::DriverColumnTitle(column, array_report::Fit::Terminal)
                .split(QLatin1Char('\n'));
        rows[0] << lines.value(0);
        rows[1] << lines.value(1);
    }
    return rows;
}

// Which of a driver table's columns are flush right: `first`'s as `firstRight` says, then
// those of figures.
std::vector<bool> DriverRightColumns(bool firstRight)
{
    std::vector<bool> right{firstRight};
    for (const array_report::DriverColumn column : array_report::kDriverFigureColumns)
        right.push_back(array_report::HoldsFigures(column, array_report::Fit::Terminal));
    return right;
}

// A constant-current or resistor arrangement's cells, as DriverTitles names them.
QStringList DriverCells(const array_design::DriverArrangement& a)
{
    QStringList cells;
    for (const array_report::DriverColumn column : array_report::kDriverFigureColumns)
        cells << array_report::DriverCell(column, a, array_report::Fit::Terminal);
    return cells;
}

} // namespace

// Every driver's best arrangement side by side, in aligned columns, and the recommendation;
// empty when no driver has an arrangement.
QString ComparisonText(const array_design::Design& design,
                       const std::vector<array_design::Driver>& drivers, double ambientCelsius)
{
    const array_design::Comparison comparison =
        array_design::Compare(design, drivers, ambientCelsius);
    if (std::none_of(comparison.rows.begin(), comparison.rows.end(),
                     [](const array_design::DriverRow& row) { return row.best.has_value(); }))
        return {};
    std::vector<QStringList> rows = DriverTitles(array_report::DriverColumn::Driver);
    for (const array_design::DriverRow& row : comparison.rows) {
        QStringList cells{array_report::DriverName(row.driver)};
        if (!row.best) {
            // Blank figures, and why in the note's column.
            for (qsizetype c = 1; c < rows.front().size() - 1; ++c)
                cells << QString();
            cells << array_report::LeftOutWords(array_design::MostCommon(row.leftOut));
            rows.push_back(cells);
            continue;
        }
        rows.push_back(cells + DriverCells(*row.best));
    }
    const QString text = Aligned(rows, DriverRightColumns(false));
    const array_design::Recommendation& r = comparison.recommendation;
    const QString sentence = array_report::RecommendationSentence(
        r, r.choice == array_design::Recommendation::Choice::None
               ? QString()
               : array_report::DriverName(comparison.rows[r.row].driver));
    //: The temperature around the regulators in the comparison.
    return text + QLatin1Char('\n') +
           MatriqCommandLine::tr("Temperatura ambiente: %1 °C.").arg(ambientCelsius) +
           QLatin1Char('\n') + sentence + QLatin1Char('\n');
}

namespace {

// The switch proposed: its part, its base or gate, and the LEDs' arrangements through it.
QString SwitchText(const array_design::Conditions& pin, const array_report::SwitchShown& shown)
{
    using array_design::SwitchStatus;
    const array_design::SwitchProposal& p = shown.proposal;
    const QStringList sentences =
        array_report::SwitchSentences(pin, p, shown.railVolts, shown.railLimitMilliamps);
    QString text = sentences.join(QLatin1Char('\n'));
    if (p.status == SwitchStatus::ThresholdTooClose)
        return text;
    text += QLatin1Char('\n');
    if (p.status != SwitchStatus::Ok && p.status != SwitchStatus::AboveSwitchCurrent)
        return text;
    const array_design::Conditions railFigures = p.design.conditions;
    text += QLatin1Char('\n') + MatriqCommandLine::tr("Con el interruptor:") + QLatin1Char('\n') +
            ConditionsLine(railFigures) + QLatin1Char('\n') + SupplyLimitsLine(railFigures) +
            QLatin1Char('\n') + Table(p.design);
    return text;
}

} // namespace

QString DesignText(const array_design::Design& design, const std::optional<SwitchShown>& proposed)
{
    QString answer = Heading(design) + QLatin1Char('\n') + Table(design);
    if (const QString supply = SupplyText(design, proposed); !supply.isEmpty())
        answer += QLatin1Char('\n') + supply;
    return answer + HeatLine(design.conditions);
}

QString SupplyText(const array_design::Design& design, const std::optional<SwitchShown>& proposed)
{
    const array_design::Conditions& c = design.conditions;
    const array_design::Arrangement& best = design.arrangements.front();
    QString text;
    for (const QString& sentence : SupplySentences(c, best))
        text += sentence + QLatin1Char('\n');
    if (proposed)
        text += QLatin1Char('\n') + SwitchText(c, *proposed);
    return text;
}

QString DriverDesignText(const array_design::Design& design, const array_design::Driver& driver,
                         double ambientCelsius, const array_design::DriverDesign& driverDesign)
{
    int leftOut = 0;
    for (int count : driverDesign.leftOut)
        leftOut += count;
    const QString why = LeftOutWords(array_design::MostCommon(driverDesign.leftOut));
    QString heading = ConditionsLine(design.conditions) + QLatin1Char('\n') +
                      SupplyLimitsLine(design.conditions) +
                      ArrangementsLine(int(driverDesign.arrangements.size())) + QLatin1Char('\n') +
                      MatriqCommandLine::tr("Excitación: %1; temperatura ambiente: %2 °C.")
                          .arg(array_report::DriverName(driver))
                          .arg(ambientCelsius) +
                      QLatin1Char('\n');
    if (leftOut > 0)
        //: How many string lengths were left out %1, and the reason for most of them %2.
        heading +=
            MatriqCommandLine::tr("Longitudes de cadena descartadas: %1; la mayoría por: %2.")
                .arg(leftOut)
                .arg(why) +
            QLatin1Char('\n');
    std::vector<QStringList> rows = DriverTitles(array_report::DriverColumn::Rank);
    const qsizetype shown =
        std::min<qsizetype>(kTerminalRows, qsizetype(driverDesign.arrangements.size()));
    for (qsizetype i = 0; i < shown; ++i)
        rows.push_back(QStringList{QString::number(i + 1)} +
                       DriverCells(driverDesign.arrangements[size_t(i)]));
    QString table = Aligned(rows, DriverRightColumns(true));
    if (const qsizetype more = qsizetype(driverDesign.arrangements.size()) - shown; more > 0)
        table += MatriqCommandLine::tr("… y %n más; --csv las lista todas.", nullptr, int(more)) +
                 QLatin1Char('\n');
    QString supply;
    for (const QString& sentence :
         array_report::SupplySentences(design.conditions, driverDesign.arrangements.front()))
        supply += sentence + QLatin1Char('\n');
    if (!supply.isEmpty())
        table += QLatin1Char('\n') + supply;
    // A switch-mode part's best arrangement in words: its efficiency over the supply's range,
    // its inductor, the IC's heat and how it dims; and its parts to order.
    if (array_design::IsSwitchMode(driver.kind)) {
        const DriverShown shown{driver, ambientCelsius, driverDesign};
        const array_design::DriverArrangement& best = driverDesign.arrangements.front();
        table += QLatin1Char('\n') + WhySafe(design.conditions, shown, best) + QLatin1Char('\n');
        table += MatriqCommandLine::tr("Piezas de la mejor:") + QLatin1Char('\n');
        for (const QString& line : ComponentList(design.conditions, shown, best, Names{}))
            table += QStringLiteral("  ") + line + QLatin1Char('\n');
    }
    return heading + QLatin1Char('\n') + table + HeatLine(design.conditions);
}

} // namespace array_report
