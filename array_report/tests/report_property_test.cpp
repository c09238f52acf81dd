// The three views of a design state the same figures: over a few hundred random requests (a
// fixed seed; every driver, supplies with ranges, limits, internal resistance and capacity,
// LEDs with a spread), for the best, the worst and a random arrangement of each driver, the
// CSV's row, the window's table row (array_window's model) and the report's rows and words of
// that arrangement are compared figure by figure, each written as the views write it; and the
// parts list beside the drawing orders what the clipboard's rows order.
#include "array_design/csv.h"
#include "array_design/design.h"
#include "array_design/driver_design.h"
#include "array_drivers/driver.h"
#include "array_report/texts.h"
#include "array_report/words.h"
#include "array_window/arrangements_model.h"
#include "numeric/readable.h"

#include <QTest>

#include <charconv>
#include <map>
#include <random>
#include <string>
#include <vector>

using array_design::Request;
using array_report::Column;
using array_report::DriverColumn;
using numeric::Unit;

namespace {

// One CSV line by its header's names; a cell empty where the CSV leaves it so.
using CsvRow = std::map<std::string, std::string>;

std::vector<CsvRow> ReadCsv(const std::string& csv)
{
    std::vector<std::vector<std::string>> lines;
    std::size_t start = 0;
    while (start < csv.size()) {
        const std::size_t end = csv.find('\n', start);
        std::vector<std::string> cells;
        std::size_t cell = start;
        for (;;) {
            const std::size_t comma = csv.find(',', cell);
            if (comma == std::string::npos || comma > end) {
                cells.push_back(csv.substr(cell, end - cell));
                break;
            }
            cells.push_back(csv.substr(cell, comma - cell));
            cell = comma + 1;
        }
        lines.push_back(cells);
        start = end + 1;
    }
    std::vector<CsvRow> rows;
    for (std::size_t l = 1; l < lines.size(); ++l) {
        CsvRow row;
        for (std::size_t c = 0; c < lines[0].size(); ++c)
            row[lines[0][c]] = lines[l].at(c);
        rows.push_back(row);
    }
    return rows;
}

double Number(const CsvRow& row, const std::string& name)
{
    const std::string& text = row.at(name);
    double value = 0;
    const auto read = std::from_chars(text.data(), text.data() + text.size(), value);
    if (read.ec != std::errc() || read.ptr != text.data() + text.size())
        qFatal("the CSV's %s is not a number: \"%s\"", name.c_str(), text.c_str());
    return value;
}

// A CSV figure as the window and the words write it: in `unit`, the CSV's milliamperes as
// amperes.
QString Shown(double value, Unit unit)
{
    return QString::fromStdString(numeric::FormatReadable(value, unit));
}
QString Milliamps(const CsvRow& row, const std::string& name)
{
    return Shown(Number(row, name) / 1000, Unit::Ampere);
}

// "4 × 3 + 1 × 2", from the CSV's counts.
QString ArrangementOf(const CsvRow& row)
{
    QString text = QStringLiteral("%1 × %2").arg(QString::fromStdString(row.at("strings")),
                                                 QString::fromStdString(row.at("leds_per_string")));
    if (!row.at("short_string_leds").empty())
        text += QStringLiteral(" + 1 × ") + QString::fromStdString(row.at("short_string_leds"));
    return text;
}

array_design::Note NoteNamed(const std::string& name)
{
    for (const array_design::Note note :
         {array_design::Note::Ok, array_design::Note::Dim, array_design::Note::Hot,
          array_design::Note::OverLimit, array_design::Note::NoHeadroom})
        if (array_design::NoteName(note) == name)
            return note;
    qFatal("the CSV's note \"%s\" names no note", name.c_str());
}

// A random request: LEDs with a spread, supplies with ranges, and now and then a limit, an
// internal resistance and a capacity.
Request RandomRequest(std::mt19937& random)
{
    const auto uniform = [&random](double low, double high) {
        return std::uniform_real_distribution<double>(low, high)(random);
    };
    const auto chance = [&random](double p) { return std::bernoulli_distribution(p)(random); };
    Request r;
    r.leds = std::uniform_int_distribution<int>(1, 40)(random);
    r.supplyVolts = uniform(3, 48);
    if (chance(0.7))
        r.supplyRange = array_design::VoltRange{r.supplyVolts * uniform(0.8, 1),
                                                r.supplyVolts * uniform(1, 1.25)};
    r.ledVolts = uniform(1.7, 3.5);
    if (chance(0.7))
        r.ledRange =
            array_design::VoltRange{r.ledVolts - uniform(0, 0.3), r.ledVolts + uniform(0, 0.3)};
    r.wantedMilliamps = uniform(2, 400);
    r.maxMilliamps = r.wantedMilliamps * uniform(1, 1.6);
    constexpr std::array kSeries{standard_values::Series::E12, standard_values::Series::E24,
                                 standard_values::Series::E48, standard_values::Series::E96};
    r.series = kSeries[std::uniform_int_distribution<std::size_t>(0, 3)(random)];
    if (chance(0.3))
        r.supplyLimitMilliamps = uniform(20, 3000);
    if (chance(0.3))
        r.internalOhms = uniform(0.1, 30);
    if (chance(0.3))
        r.capacityMilliampHours = uniform(100, 5000);
    return r;
}

// The report's row of that label, or a failure that names it.
const array_report::Row* RowLabelled(const QList<array_report::Row>& rows, const QString& label)
{
    for (const array_report::Row& row : rows)
        if (row.label == label)
            return &row;
    return nullptr;
}

// The parts list and the report's "Pieza:" rows name the same parts, in the same order, with
// the same counts and words.
void CompareParts(const QStringList& lines, const QList<array_report::Row>& rows)
{
    QStringList fromRows;
    for (const array_report::Row& row : rows) {
        if (!row.label.startsWith(QStringLiteral("Pieza: ")))
            continue;
        QString line = row.value + QStringLiteral(" × ") + row.label.mid(7);
        if (!row.note.isEmpty())
            line += (row.note.startsWith(QStringLiteral("capaz de dar")) ? QStringLiteral(", ")
                                                                         : QStringLiteral(" — ")) +
                    row.note;
        fromRows << line;
    }
    QCOMPARE(fromRows, lines);
}

class ReportPropertyTest : public QObject {
    Q_OBJECT

private slots:
    void viewsAgree();

private:
    // The table's cell of `row` in the column given.
    static QString Cell(const ArrangementsModel& model, int row, int section)
    {
        return model.data(model.index(row, section), Qt::DisplayRole).toString();
    }
    // A report row's figure as written: its number and its unit.
    static QString Figure(const QList<array_report::Row>& rows, const QString& label)
    {
        const array_report::Row* row = RowLabelled(rows, label);
        return row ? row->value + QLatin1Char(' ') + row->unit
                   : QStringLiteral("(no row \"%1\")").arg(label);
    }
    static QString ReadableFigure(double value, Unit unit)
    {
        const numeric::Readable figure = numeric::ReadableFigure(value, unit);
        return QString::fromStdString(figure.text) + QLatin1Char(' ') +
               QString::fromUtf8(figure.unit.data(), qsizetype(figure.unit.size()));
    }

    void CheckResistor(const array_design::Design& design, std::size_t index);
    void CheckDriver(const array_design::Design& design, const array_design::Driver& driver,
                     const array_design::DriverDesign& driverDesign, std::size_t index);

    int checked_ = 0;
};

// A resistor arrangement: the CSV row, the window's row and the clipboard's rows.
void ReportPropertyTest::CheckResistor(const array_design::Design& design, std::size_t index)
{
    const std::vector<CsvRow> csv =
        ReadCsv(array_design::Csv(design.arrangements, design.conditions.capacityAmpereHours));
    QCOMPARE(csv.size(), design.arrangements.size());
    const CsvRow& line = csv[index];
    ArrangementsModel model;
    model.setDesign(design);
    const int row = int(index);
    const auto cell = [&](Column column) {
        return Cell(model, row, ArrangementsModel::section(column));
    };
    QCOMPARE(cell(Column::Rank), QString::fromStdString(line.at("rank")));
    QCOMPARE(cell(Column::Arrangement), ArrangementOf(line));
    QString ohms = Shown(Number(line, "ohms"), Unit::Ohm);
    if (!line.at("short_string_ohms").empty())
        ohms += QStringLiteral(", ") + Shown(Number(line, "short_string_ohms"), Unit::Ohm);
    QCOMPARE(cell(Column::Resistors), ohms);
    QString watts = Shown(Number(line, "dissipation_w"), Unit::Watt);
    if (!line.at("short_string_dissipation_w").empty())
        watts +=
            QStringLiteral(", ") + Shown(Number(line, "short_string_dissipation_w"), Unit::Watt);
    QCOMPARE(cell(Column::Dissipation), watts);
    QCOMPARE(cell(Column::Current), Milliamps(line, "current_ma"));
    QCOMPARE(cell(Column::CurrentRange),
             Milliamps(line, "current_min_ma") + " a " + Milliamps(line, "current_max_ma"));
    QCOMPARE(cell(Column::SupplyCurrent), Milliamps(line, "supply_ma"));
    QCOMPARE(cell(Column::SupplyPower), Shown(Number(line, "supply_w"), Unit::Watt));
    QCOMPARE(cell(Column::Efficiency), Shown(Number(line, "efficiency_pct"), Unit::Percent));
    QCOMPARE(cell(Column::Note), array_report::NoteWords(NoteNamed(line.at("note"))));

    const array_design::Arrangement& a = design.arrangements[index];
    const QList<array_report::Row> rows = array_report::SheetRows(
        design.conditions, a, row + 1, {QStringLiteral("valores propios"), {}});
    QCOMPARE(RowLabelled(rows, "Puesto")->value, QString::fromStdString(line.at("rank")));
    QCOMPARE(RowLabelled(rows, "LEDs por cadena")->value,
             QString::fromStdString(line.at("leds_per_string")));
    QCOMPARE(RowLabelled(rows, "Cadenas")->value, QString::fromStdString(line.at("strings")));
    const array_report::Row* shortLeds = RowLabelled(rows, "LEDs de la cadena corta");
    QCOMPARE(shortLeds ? shortLeds->value : QString(),
             QString::fromStdString(line.at("short_string_leds")));
    QCOMPARE(RowLabelled(rows, "Resistencia")->value.toDouble(), Number(line, "ohms"));
    QCOMPARE(Figure(rows, "Corriente"),
             ReadableFigure(Number(line, "current_ma") / 1000, Unit::Ampere));
    QCOMPARE(Figure(rows, "Corriente mínima"),
             ReadableFigure(Number(line, "current_min_ma") / 1000, Unit::Ampere));
    QCOMPARE(Figure(rows, "Corriente máxima"),
             ReadableFigure(Number(line, "current_max_ma") / 1000, Unit::Ampere));
    QCOMPARE(Figure(rows, "Corriente de la fuente"),
             ReadableFigure(Number(line, "supply_ma") / 1000, Unit::Ampere));
    QCOMPARE(Figure(rows, "Potencia de la fuente"),
             ReadableFigure(Number(line, "supply_w"), Unit::Watt));
    QCOMPARE(Figure(rows, "Eficiencia"),
             ReadableFigure(Number(line, "efficiency_pct"), Unit::Percent));
    QCOMPARE(Figure(rows, "Disipación máxima"),
             ReadableFigure(Number(line, "dissipation_w"), Unit::Watt));
    const array_report::Row* runTime = RowLabelled(rows, "Duración de la batería");
    QCOMPARE(runTime ? runTime->value : QString(),
             line.at("run_time_h").empty() ? QString()
                                           : QString::number(Number(line, "run_time_h"), 'f', 1));
    CompareParts(
        array_report::ComponentList(design.conditions, a, {QStringLiteral("valores propios"), {}}),
        rows);
    if (QTest::currentTestFailed())
        return;
    // The words say the nominal current, and its lowest and highest.
    const QString words = array_report::WhySafe(design.conditions, a);
    QVERIFY2(words.contains(QStringLiteral("pasan ") + Milliamps(line, "current_ma")),
             qPrintable(words));
    QVERIFY2(words.contains(QStringLiteral("baja a ") + Milliamps(line, "current_min_ma")) ||
                 a.shortString,
             qPrintable(words));
    ++checked_;
}

// A constant-current driver's arrangement, likewise.
void ReportPropertyTest::CheckDriver(const array_design::Design& design,
                                     const array_design::Driver& driver,
                                     const array_design::DriverDesign& driverDesign,
                                     std::size_t index)
{
    const std::vector<CsvRow> csv = ReadCsv(
        array_design::Csv(driverDesign, driver.name, design.conditions.capacityAmpereHours));
    QCOMPARE(csv.size(), driverDesign.arrangements.size());
    const CsvRow& line = csv[index];
    const array_report::DriverShown shown{driver, 40, driverDesign};
    ArrangementsModel model;
    model.setDesign(design, shown);
    const int row = int(index);
    const auto cell = [&](DriverColumn column) {
        return Cell(model, row, ArrangementsModel::section(column));
    };
    QCOMPARE(cell(DriverColumn::Rank), QString::fromStdString(line.at("rank")));
    QCOMPARE(cell(DriverColumn::Arrangement), ArrangementOf(line));
    QCOMPARE(cell(DriverColumn::CurrentRange),
             Milliamps(line, "current_min_ma") + " – " + Milliamps(line, "current_max_ma"));
    QCOMPARE(cell(DriverColumn::Efficiency), Shown(Number(line, "efficiency_pct"), Unit::Percent));
    QCOMPARE(cell(DriverColumn::WattsPerString), Shown(Number(line, "driver_w"), Unit::Watt));
    QCOMPARE(cell(DriverColumn::Heatsink),
             line.at("heatsink_c_per_w").empty()
                 ? QString()
                 : QStringLiteral("%1 °C/W").arg(Number(line, "heatsink_c_per_w"), 0, 'f', 1));
    QCOMPARE(cell(DriverColumn::Note), array_report::NoteWords(NoteNamed(line.at("note"))));

    const array_design::DriverArrangement& a = driverDesign.arrangements[index];
    const QList<array_report::Row> rows = array_report::SheetRows(
        design.conditions, shown, a, row + 1, {QStringLiteral("valores propios"), {}});
    QCOMPARE(RowLabelled(rows, "Puesto")->value, QString::fromStdString(line.at("rank")));
    QCOMPARE(RowLabelled(rows, "LEDs por cadena")->value,
             QString::fromStdString(line.at("leds_per_string")));
    QCOMPARE(RowLabelled(rows, "Cadenas")->value, QString::fromStdString(line.at("strings")));
    const array_report::Row* shortLeds = RowLabelled(rows, "LEDs de la cadena corta");
    QCOMPARE(shortLeds ? shortLeds->value : QString(),
             QString::fromStdString(line.at("short_string_leds")));
    const array_report::Row* sense = RowLabelled(rows, "Resistencia de ajuste");
    QCOMPARE(sense ? sense->value.toDouble() : 0.0,
             line.at("ohms").empty() ? 0.0 : Number(line, "ohms"));
    QCOMPARE(Figure(rows, "Corriente"),
             ReadableFigure(Number(line, "current_ma") / 1000, Unit::Ampere));
    QCOMPARE(Figure(rows, "Corriente mínima"),
             ReadableFigure(Number(line, "current_min_ma") / 1000, Unit::Ampere));
    QCOMPARE(Figure(rows, "Corriente máxima"),
             ReadableFigure(Number(line, "current_max_ma") / 1000, Unit::Ampere));
    // The supply's current, where the strings pass what the supply leaves them, can fall on a
    // tie of the readable figure's last digit (78.575 mA as 0.078574999999999992 A): the rows
    // show the arrangement's own figure, and the CSV's reads back as it to its 12 digits
    // (within half the twelfth, 5e-12 of the figure).
    QCOMPARE(Figure(rows, "Corriente de la fuente"), ReadableFigure(a.supplyAmperes, Unit::Ampere));
    QVERIFY(std::abs(Number(line, "supply_ma") - a.supplyAmperes * 1000) <=
            5.001e-12 * a.supplyAmperes * 1000);
    QCOMPARE(Figure(rows, "Potencia de la fuente"),
             ReadableFigure(Number(line, "supply_w"), Unit::Watt));
    QCOMPARE(Figure(rows, "Eficiencia"),
             ReadableFigure(Number(line, "efficiency_pct"), Unit::Percent));
    CompareParts(array_report::ComponentList(design.conditions, shown, a,
                                             {QStringLiteral("valores propios"), {}}),
                 rows);
    if (QTest::currentTestFailed())
        return;
    // The words say the nominal current of the full strings.
    const QString words = array_report::WhySafe(design.conditions, shown, a);
    QVERIFY2(words.contains(Milliamps(line, "current_ma")), qPrintable(words));
    ++checked_;
}

void ReportPropertyTest::viewsAgree()
{
    std::mt19937 random(20261214);
    std::vector<array_design::Driver> drivers;
    for (const array_design::Driver& driver : array_design::DriverPresets())
        if (array_design::IsConstantCurrent(driver.kind))
            drivers.push_back(driver);
    const array_design::DriverChoice custom = array_design::ChooseCustomCcr({10, 2, 40, 1}, 40);
    QCOMPARE(custom.status, array_design::DriverStatus::Ok);
    drivers.push_back(custom.driver);

    constexpr int kRequests = 300;
    int designs = 0;
    for (int r = 0; r < kRequests; ++r) {
        const Request request = RandomRequest(random);
        const array_design::Design design = array_design::DesignArrangements(request);
        if (array_design::IsMalformed(design.status) ||
            design.status == array_design::Status::SupplyTooLow)
            continue;
        // The best, the worst, and one at random.
        const auto chosen = [&random](std::size_t count) {
            return std::vector<std::size_t>{
                0, count - 1, std::uniform_int_distribution<std::size_t>(0, count - 1)(random)};
        };
        if (design.status == array_design::Status::Ok) {
            ++designs;
            for (const std::size_t index : chosen(design.arrangements.size())) {
                CheckResistor(design, index);
                if (QTest::currentTestFailed())
                    return;
            }
        }
        for (const array_design::Driver& driver : drivers) {
            const array_design::DriverDesign driverDesign = array_design::DesignWith(
                design.conditions, *array_design::SourceOf(driver.kind), 40);
            if (driverDesign.status != array_design::DriverDesignStatus::Ok)
                continue;
            ++designs;
            for (const std::size_t index : chosen(driverDesign.arrangements.size())) {
                CheckDriver(design, driver, driverDesign, index);
                if (QTest::currentTestFailed()) {
                    qWarning("request %d, driver %s, row %zu", r, driver.name.data(), index);
                    return;
                }
            }
        }
    }
    // Enough of the requests give arrangements for the check to mean something.
    QVERIFY2(designs > kRequests, qPrintable(QString::number(designs)));
    qInfo("%d arrangements of %d designs checked", checked_, designs);
}

} // namespace

QTEST_GUILESS_MAIN(ReportPropertyTest)
#include "report_property_test.moc"
