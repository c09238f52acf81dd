// The current calculation, driven by typing into the real boxes and clicking Command1.
#include "ampiq1/form1.h"
#include "test_support/program_test.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <limits>

namespace {
constexpr float kInf = std::numeric_limits<float>::infinity();
} // namespace

class CurrentTest : public ProgramTest {
    Q_OBJECT
public:
    CurrentTest()
        : ProgramTest(ampiq1::Profile(), ampiq1::MakeForm1)
    {
    }

private slots:
    void init();
    void click_data();
    void click();

private:
    void clickWith(const QStringList& entries)
    {
        for (int i = 0; i < 3; ++i)
            ProgramFixture::typeInto(find<QLineEdit>(&form(), QString("Text%1").arg(i + 1)),
                                     entries[i]);
        ProgramFixture::click(find<QPushButton>(&form(), "Command1"));
    }
    QLineEdit* box(const char* name) { return find<QLineEdit>(&form(), name); }
};

void CurrentTest::init()
{
    ProgramTest::init();
    box("Text4")->setText(kUntouched);
    box("Text5")->setText(kUntouched);
}

void CurrentTest::click_data()
{
    // entries: supply (V), LED (V), resistor (ohm); members: SupplyVoltage, LedVoltage,
    // Resistance, Current; result: the current (mA).
    addClickColumns();

    using L = QList<float>;
    const QStringList none;
    const QString& same = kUntouched;
    const QStringList main{"Form1"}, zeroDivisor{"Dialog1", "Form1"}, range{"Dialog", "Form1"},
        both{"Dialog", "Dialog1", "Form1"};

    QTest::newRow("12 V, 2 V, 500 ohm")
        << none << QStringList{"12", "2", "500"} << L{12, 2, 500, 20} << "20"
        << "0.24" << main << false;
    QTest::newRow("9 V, 3.2 V, 270 ohm")
        << none << QStringList{"9", "3.2", "270"} << L{9, 3.2f, 270, 21.481482f} << "21.481482"
        << "0.19333333" << main << false;
    QTest::newRow("difference of exactly 0")
        << none << QStringList{"2", "2", "100"} << L{2, 2, 100, 0} << "0"
        << "0" << main << false;
    QTest::newRow("negative resistor")
        << none << QStringList{"12", "2", "-500"} << L{12, 2, -500, -20} << "-20"
        << "-0.24" << main << false;
    QTest::newRow("range window stores the current, writes nothing")
        << none << QStringList{"1", "2", "100"} << L{1, 2, 100, -10} << same << same << range
        << false;
    QTest::newRow("zero resistor and range, zero-divisor window first")
        << none << QStringList{"1", "2", "0"} << L{1, 2, 0, 0} << same << same << both << false;
    QTest::newRow("zero resistor writes no result box")
        << none << QStringList{"12", "2", "0"} << L{12, 2, 0, 0} << same << same << zeroDivisor
        << false;
    // Showing the earlier current, and a power made from it and this supply, would be a
    // wrong answer: the boxes keep what the earlier click wrote.
    QTest::newRow("zero resistor after a click writes nothing")
        << QStringList{"12", "2", "500"} << QStringList{"9", "2", "0"} << L{9, 2, 0, 20} << "20"
        << "0.24" << zeroDivisor << false;
    QTest::newRow("1e-50 ohm narrows to a zero resistor")
        << none << QStringList{"12", "2", "1e-50"} << L{12, 2, 0, 0} << same << same << zeroDivisor
        << false;
    QTest::newRow("1e-40 ohm is not zero, the current overflows")
        << none << QStringList{"12", "2", "1e-40"} << L{12, 2, 9.99995e-41f, kInf} << same << same
        << main << true;
    QTest::newRow("1e39 ohm fails on the narrowed resistor")
        << none << QStringList{"12", "2", "1e39"} << L{12, 2, kInf, 0} << same << same << main
        << true;
    QTest::newRow("1e39 V supply shows infinity")
        << none << QStringList{"1e39", "2", "500"} << L{kInf, 2, 500, kInf} << "Infinito"
        << "Infinito" << main << false;
    QTest::newRow("unreadable resistor") << none << QStringList{"12", "2", "500 ohm"}
                                         << L{12, 2, 0, 0} << same << same << main << true;
}

void CurrentTest::click()
{
    runClickRow([this](const QStringList& entries) { clickWith(entries); },
                [this]() -> QList<float> {
                    const auto& m = static_cast<ampiq1::Form1&>(form()).members();
                    return {m.SupplyVoltage, m.LedVoltage, m.Resistance, m.Current};
                },
                "Text4", "Text5");
}

QTEST_MAIN(CurrentTest)
#include "current_test.moc"
