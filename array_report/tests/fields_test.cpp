// The custom CCR's tolerance limit as the window and the command line word it is the one the
// designer applies: the limit itself is taken, the next double above it refused.
#include "array_drivers/driver.h"
#include "array_report/fields.h"

#include <QTest>

#include <cmath>
#include <limits>

class FieldsTest : public QObject {
    Q_OBJECT

private slots:
    void ccrToleranceLimitIsTheDesigners_data();
    void ccrToleranceLimitIsTheDesigners();
};

void FieldsTest::ccrToleranceLimitIsTheDesigners_data()
{
    QTest::addColumn<double>("tolerance");
    QTest::addColumn<bool>("taken");
    const double most = array_report::kMostCcrTolerancePercent;
    QTest::newRow("the limit") << most << true;
    QTest::newRow("just above") << std::nextafter(most, std::numeric_limits<double>::infinity())
                                << false;
    QTest::newRow("0") << 0.0 << true;
    QTest::newRow("just below 0") << -std::numeric_limits<double>::denorm_min() << false;
}

void FieldsTest::ccrToleranceLimitIsTheDesigners()
{
    QFETCH(double, tolerance);
    QFETCH(bool, taken);
    const array_design::DriverChoice choice =
        array_design::ChooseCustomCcr({tolerance, 2, 40, 1}, array_design::kDefaultAmbientCelsius);
    QCOMPARE(choice.status == array_design::DriverStatus::Ok, taken);
    if (!taken)
        QCOMPARE(choice.status, array_design::DriverStatus::ToleranceWrong);
}

QTEST_GUILESS_MAIN(FieldsTest)
#include "fields_test.moc"
